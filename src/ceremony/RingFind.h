// RingFind: level 10, the ring-finding game. The child first sets out the bowl, pours milk into
// it and scatters petals, with three tools from the side panel; in the close-up she pours from
// the jug and drops the ring into the bowl, chooses to play the groom or the bride, and then,
// for three turns of 8 s, searches the bowl with that hand while the other hand searches too.
// Each turn's winner is drawn by chance, whatever the hands did; after the third turn both sides
// cheer and the level is complete.
#pragma once

#include "core/DragCopy.h"
#include "core/GameLayer.h"
#include "core/Layout.h"

#include <engine/AudioEngine.h>
#include <engine/FlatStack.h>

#include <array>
#include <span>

namespace engine {
class Label;
class Layer;
class Skeleton;
class Sprite;
}  // namespace engine

class CommonClass;
struct HintStep;

class RingFind : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<RingFind>(); }
    bool init() override;

    // Opens the close-up with the bowl.
    void showPlayView();
    // One turn: both hands search for 8 s, then showResult.
    void startPlaying();
    void showResult();

private:
    static const SpriteRow<RingFind> kCloseUp[];
    static const SpriteRow<RingFind> kCharacterPopup[];
    static const SpriteRow<RingFind> kResultPopup[];
    static const SpriteRow<RingFind> kPreparation[];

    // A tool that is dragged onto the picture: its icon, the copy the finger drags, where that
    // copy floats from the finger, and where it goes.
    struct DragTool {
        int state;
        engine::Sprite* RingFind::*tool;
        engine::Sprite* RingFind::*copy;
        DragCopy drag;
        engine::Sprite* RingFind::*target;
    };
    static const DragTool kPrepTools[];
    static const DragTool kBowlTools[];

    // The groom (player 1) or the bride (player 2): the icon, the hand and where it rests in
    // the bowl, the top of its band, the hint over it, and how the other hand searches meanwhile.
    struct Side {
        engine::Sprite* RingFind::*icon;
        engine::Sprite* RingFind::*hand;
        engine::Vec2 handHome;
        float bandTop;
        engine::Vec2 hintFrom, hintTo;
        std::array<engine::Vec2, 4> otherHandSquare;
    };
    static const Side kSides[];

    engine::Layer* addOverlay(std::span<const SpriteRow<RingFind>> rows);
    engine::Label* addLabel(engine::Node* parent, const char* text, engine::Vec2 at);
    // The room and the couple; the room's still bottom drawn once (its stack, or null).
    engine::FlatStack* addRoom();
    // The loop of a pour ends with the scene, however it is left.
    void onExit() override;

    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;
    void chooseCharacter(engine::Vec2 q);
    void touchCloseUp(engine::Vec2 q);
    void pickPrepTool(engine::Vec2 p);
    void pick(const DragTool& t, engine::Vec2 at);
    void dragPrepTool(const DragTool& t, engine::Vec2 p);
    void dragBowlTool(const DragTool& t, engine::Vec2 q);
    void moveHand(engine::Vec2 p, engine::Vec2 q);

    void placePrepTool(const DragTool& t);
    void pourMilk();
    void finishPour();
    void dropJug();
    void pourIntoBowl();
    void dropRing();
    void raiseHands();
    void cheerBothSides();
    void endTurn();

    const DragTool* dragged() const;
    HintStep nextStep() const;
    const Side& side() const { return kSides[player - 1]; }
    engine::Vec2 inLayer(const engine::Node* layer, engine::Vec2 p) const;

    CommonClass* hud = nullptr;
    engine::Layer* closeUp = nullptr;
    engine::Layer* characterPopup = nullptr;
    engine::Layer* resultPopup = nullptr;

    // Preparation.
    engine::Sprite* panel = nullptr;
    engine::Sprite* tool1 = nullptr;
    engine::Sprite* tool2 = nullptr;
    engine::Sprite* tool3 = nullptr;
    engine::Sprite* target1 = nullptr;
    engine::Sprite* milkFill = nullptr;
    engine::Sprite* target3 = nullptr;
    engine::Sprite* target2 = nullptr;
    engine::Sprite* stream = nullptr;
    engine::Sprite* copy1 = nullptr;
    engine::Sprite* copy2 = nullptr;
    engine::Sprite* copy3 = nullptr;
    engine::Skeleton* couple = nullptr;

    // Close-up.
    engine::Sprite* milk = nullptr;
    engine::Sprite* bowlTarget = nullptr;
    engine::Sprite* groomHand = nullptr;
    engine::Sprite* brideHand = nullptr;
    engine::Sprite* groomRising = nullptr;
    engine::Sprite* brideRising = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* ringBox = nullptr;
    engine::Sprite* jug = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* jugCopy = nullptr;
    engine::Sprite* ringCopy = nullptr;

    // The popups.
    engine::Sprite* groomIcon = nullptr;
    engine::Sprite* brideIcon = nullptr;
    engine::Sprite* choiceCue = nullptr;
    engine::Sprite* resultText = nullptr;
    engine::Sprite* resultGroom = nullptr;
    engine::Sprite* resultBride = nullptr;
    engine::Label* groomLabel = nullptr;
    engine::Label* brideLabel = nullptr;

    // What the finger holds: 0 nothing, a preparation tool, a close-up tool, or the hand.
    int dragState = 0;
    static constexpr int kBowl = 1, kMilk = 2, kPetals = 3;
    static constexpr int kJug = 11, kRing = 12, kHand = 20;
    engine::EffectId pourSound = 0;
    int player = 0;  // 0 not chosen, 1 groom, 2 bride
    float handBandTop = 0;
    int turnWinner = 0;
    std::array<int, 2> scores{};  // groom, bride
    int turnsPlayed = 0;
};
