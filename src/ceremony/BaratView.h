// BaratView: level 8, the groom's procession at the gate. Five guests stand behind a ribbon,
// two drummers play at the sides, and the side panels hold six tools. Each tool plays its own
// show once: party poppers, a shower of petals, the aarti thali handed to the bride's mother, the
// swinging umbrella, the bouquet circling the groom, and the scissors that the child drags onto
// the ribbon to cut it. A used tool is left dimmed; when all are used the level is complete.
#pragma once

#include "core/GameLayer.h"
#include "core/Layout.h"

#include <array>
#include <vector>

namespace engine {
class FlatStack;
class Layer;
class Node;
class ParticleSystem;
class Skeleton;
class Sprite;
}  // namespace engine

class CommonClass;
struct HintStep;

class BaratView : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<BaratView>(); }
    bool init() override;

    // The completion check: plays the celebration once every tool is used.
    void ToolDone();

private:
    static const SpriteRow<BaratView> kStillPanel[];
    static const SpriteRow<BaratView> kTools[];
    static const SpriteRow<BaratView> kScissors[];
    static const SpriteRow<BaratView> kProps[];

    // A panel tool and what a tap on it does, in the order taps are tested.
    struct ToolUse {
        engine::Sprite* BaratView::*tool;
        void (BaratView::*use)(engine::Vec2 p);
    };
    static const ToolUse kToolUses[];

    void addDrummers();
    void addProcession();
    void drawStill();
    void addEyes();
    void addTools();
    void keepToolsStill();
    void addParticles();
    void addRibbonHint();
    void startBlinking();
    HintStep nextStep() const;

    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;

    void popParty(engine::Vec2);
    void throwPetals(engine::Vec2);
    void bringAarti(engine::Vec2);
    void swingUmbrella(engine::Vec2);
    void circleBouquet(engine::Vec2);
    void pickScissors(engine::Vec2 p);
    void cutRibbon();

    // The first half of every tap show: the chime, a pulse, and the tool left dimmed.
    void spend(engine::Sprite* tool);
    void scheduleToolDone(float seconds);
    // A show that ends checks at once, instead of any check still waiting.
    void showEnded();
    void handOverAarti();

    static constexpr int kHoldingScissors = 4;

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    std::vector<engine::Node*> behindGroom;  // the background, the shadow, the guests behind him
    engine::FlatStack* still = nullptr;      // what is drawn once
    std::array<engine::Sprite*, 5> guests{};
    std::array<engine::Sprite*, 5> eyes{};
    engine::Layer* procession = nullptr;
    engine::Skeleton* welcome = nullptr;  // from the aarti on
    engine::Sprite* ribbon = nullptr;
    engine::Sprite* leftPanel = nullptr;
    engine::Sprite* rightPanel = nullptr;
    engine::Sprite* popper = nullptr;          // "BaratTool1.png"
    engine::Sprite* umbrella = nullptr;        // "BaratTool2.png"
    engine::Sprite* petalBasket = nullptr;     // "BaratTool3.png"
    engine::Sprite* scissors = nullptr;        // "BaratTool4.png", at rest on the panel
    engine::Sprite* scissorsInHand = nullptr;  // "BaratTool41.png"
    engine::Sprite* aarti = nullptr;           // "BaratTool6.png"
    engine::Sprite* bouquet = nullptr;         // "BaratTool5.png"
    engine::Sprite* aartiGlow = nullptr;
    engine::Sprite* aartiThali = nullptr;
    engine::Sprite* circlingBouquet = nullptr;
    engine::Sprite* swingingUmbrella = nullptr;
    engine::ParticleSystem* petals = nullptr;
    std::array<engine::ParticleSystem*, 3> party{};
    engine::Sprite* ribbonHint = nullptr;

    int dragState = 0;  // kHoldingScissors while the scissors are dragged, else 0
};
