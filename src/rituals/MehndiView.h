// MehndiView: levels 2 and 3, the mehndi itself, built straight by MehndiSelection. The child
// traces the chosen design with the cone (painting by erasing: the faint copy gives way to the
// paste), dries it with the drier, rubs it with the lemon-sugar pad and washes it with the
// shower, which turns the paste into the dried stain; then the ornament scene follows.
#pragma once

#include "core/GameLayer.h"
#include "core/Painting.h"
#include "rituals/RepeatSound.h"

#include <array>

namespace engine {
class Sprite;
}

class CommonClass;
struct HintStep;

class MehndiView : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<MehndiView>(); }
    bool init() override;

    // Refills the cone's check points for the limb on show.
    void DummyPushBack();
    void playRepetSound(const char* file, float interval);

private:
    // A tool of the left panel: where its sprite in the hand sits from the finger, where its
    // moves are tested (tools 2 to 4), and the sound it loops while held.
    struct Tool {
        engine::Vec2 iconAt;  // x − iDiffX
        float iconScale;
        bool placedOnDown;  // the sprite in the hand comes to the finger at once
        engine::Vec2 handOnDown;
        engine::Vec2 handOnMove;
        engine::Vec2 probeOnMove;
        const char* loop;
    };
    static const Tool kTools[4];
    static constexpr int kNoTool = 0, kCone = 1, kDrier = 2, kPad = 3, kShower = 4;

    void addLimb();
    void addTools();
    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;
    void onExit() override;
    void pickTool(int number, engine::Vec2 p);
    void trace(engine::Vec2 p);
    void rub(engine::Vec2 probe);
    void finishTool(int number);
    bool inZone(engine::Vec2 probe) const;
    HintStep nextStep() const;
    engine::Sprite* icon(int number) const { return icons[static_cast<std::size_t>(number - 1)]; }
    engine::Sprite* hand(int number) const { return hands[static_cast<std::size_t>(number - 1)]; }

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* limb = nullptr;
    engine::Sprite* pasteDesign = nullptr;
    engine::Sprite* finalDesign = nullptr;
    engine::Sprite* nailDesign = nullptr;
    engine::Sprite* nails = nullptr;
    std::array<engine::Sprite*, 4> icons{};
    std::array<engine::Sprite*, 4> hands{};

    int currentTool = kNoTool;
    engine::Vec2 previousPoint;
    engine::Rect leftZone, rightZone;
    std::array<int, 2> progress{};  // the drier's and the pad's counting moves, 2 each
    Painting painting;
    RepeatSound repeatSound;
};
