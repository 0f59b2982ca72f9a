// Dragging a copy through the harness: only a pickable tool is taken; its copy floats above the
// finger and drops on a hidden target it covers; released elsewhere it flies back and the tool is
// pickable again once it lands.
#include "core/DragCopy.h"
#include "core/GameLayer.h"
#include "core/Helpers.h"
#include "core/NodeState.h"
#include "core/ToolInHand.h"

#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

using namespace engine;
using game_test::GameHarness;

namespace {

constexpr Vec2 kToolAt[] = {{100, 400}, {100, 600}};
constexpr Vec2 kTargetAt{600, 400};
// The default settings. The tests take the lift and the return time from here, so most of their
// distances and waits follow a change of the defaults.
constexpr DragCopy kDrag;

// Two tools, each with its copy, and one target.
class DragScene : public GameLayer {
public:
    bool init() override {
        if (!GameLayer::init()) return false;
        for (int i = 0; i < 2; ++i) {
            tools[i] = createSprite(this, "RFtool1.png", kToolAt[i]);
            copies[i] = createSprite(this, "RFtool1.png", kOffStage);
        }
        target = createSprite(this, "RFtool1.png", kTargetAt);
        // Hidden means still free: a target already on show refuses the drop.
        target->setOpacity(kHidden);
        listenForTouches();
        return true;
    }
    Sprite* tools[2]{};
    Sprite* copies[2]{};
    Sprite* target = nullptr;
    // The tool in hand counted from 1, or 0 for none; tool() and copy() subtract 1 and must not be
    // called at 0.
    int held = 0;
    int drops = 0;

private:
    bool touchDown(Vec2 p) override {
        held = pickableAt(tools, p);
        if (held != 0) {
            // Hiding the tool also makes it unpickable, so it cannot be taken twice while its copy
            // is out.
            tool()->setOpacity(kHidden);
            copy()->setPosition(p);
        }
        return true;
    }
    void touchMove(Vec2 p) override {
        // The test for 0 comes first because copy() would index -1. carryOnto moves the copy on
        // each call and returns true when it lands on the target.
        if (held == 0 || !kDrag.carryOnto(copy(), p, target)) return;
        ++drops;
        // Cleared while the finger is still down, so further moves count no second drop and
        // touchUp sends nothing back.
        held = 0;
        target->setOpacity(kOpaque);
        park(copies[0]);
        park(copies[1]);
    }
    void touchUp(Vec2) override {
        if (held == 0) return;
        // Must come before held is cleared, since both arguments are looked up through it.
        kDrag.sendBack(copy(), tool());
        held = 0;
    }
    Sprite* tool() const { return tools[held - 1]; }
    Sprite* copy() const { return copies[held - 1]; }
};

class DragCopyTest : public testing::Test {
protected:
    void SetUp() override {
        game.run(GameLayer::createSceneWith<DragScene>());
        scene = static_cast<DragScene*>(game.layer());
    }
    GameHarness game;
    DragScene* scene = nullptr;
};

TEST_F(DragCopyTest, TheCopyFloatsAboveTheFingerAndDropsOnTheHiddenTarget) {
    game.press(kToolAt[0]);
    EXPECT_EQ(scene->held, 1);
    game.move({300, 200});
    // The finger is at y 200 and the lift is 50, so the copy is at 250.
    EXPECT_EQ(scene->copies[0]->position(), (Vec2{300, 250}));
    // The finger is on the target's centre and the copy 50 above it, which still covers enough to
    // drop.
    game.move(kTargetAt);
    EXPECT_EQ(scene->drops, 1);
    game.release(kTargetAt);
    EXPECT_EQ(scene->copies[0]->position(), kOffStage);
}

TEST_F(DragCopyTest, ATargetOnShowTakesNoDrop) {
    scene->target->setOpacity(kOpaque);
    // Taking the lift off puts the copy exactly on the target, so a refusal can come from the
    // opacity and not from a near miss.
    game.drag(kToolAt[0], kTargetAt - kDrag.lift);
    EXPECT_EQ(scene->drops, 0);
}

TEST_F(DragCopyTest, OnlyAPickableToolIsTaken) {
    for (Opacity state : {kDimmed, kMarked, kHidden}) {
        scene->tools[1]->setOpacity(state);
        game.press(kToolAt[1]);
        EXPECT_EQ(scene->held, 0) << int{state};
        game.release(kToolAt[1]);
    }
    scene->tools[1]->setOpacity(kPickable);
    game.press(kToolAt[1]);
    EXPECT_EQ(scene->held, 2);
}

TEST_F(DragCopyTest, ReleasedElsewhereItFliesBackAndTheToolIsPickableOnceItLands) {
    game.drag(kToolAt[0], {400, 100});
    EXPECT_FALSE(isPickable(scene->tools[0]));
    // Stops 0.05 s short of the landing; the later wait of 0.1 s carries it past.
    game.wait(kDrag.returnTime - 0.05);
    EXPECT_NE(scene->copies[0]->position(), kOffStage);
    game.press(kToolAt[0]);
    EXPECT_EQ(scene->held, 0) << "the tool is taken again only once its copy has landed";
    // Nothing is held, so this release starts no second flight.
    game.release(kToolAt[0]);
    game.wait(0.1);
    EXPECT_EQ(scene->copies[0]->position(), kOffStage);
    EXPECT_TRUE(isPickable(scene->tools[0]));
    EXPECT_TRUE(scene->tools[0]->isVisible());
}

}  // namespace
