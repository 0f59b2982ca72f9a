// The mehndi cone on the real GL renderer: what a stroke erases from the faint copy, the copy
// cleared when the cone is done, and the cost of a move in draw calls.
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "rituals/MehndiView.h"

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using game_test::GameHarness;
using namespace mehndi_test;

class MehndiPixelsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
        SubNo = 1;
        isHandMehndi = true;
        SelectedMehndi = 3;
        game.run(MehndiView::createScene());
        paint = game.findType<engine::RenderTarget>();
        ASSERT_NE(paint, nullptr);
    }
    int alphaAt(Vec2 p) {
        const engine::Image pixels = paint->readPixels();
        return pixels.at(static_cast<int>(p.x), pixels.height - 1 - static_cast<int>(p.y)).a;
    }
    engine::RenderStats lastFrame() const {
        return engine::Director::instance().renderer()->lastFrameStats();
    }

    GameHarness game{{.renderer = harness::graphicsRenderer()}};
    engine::RenderTarget* paint = nullptr;
};

TEST_F(MehndiPixelsTest, ConeErasesAtItsTipAndClearsTheCopyWhenDone) {
    constexpr Vec2 kFrom{340, 300}, kTo{420, 300};  // tip points across the left palm
    ASSERT_EQ(alphaAt(kFrom), 255);
    pick(game, 1);
    probeAt(game, 1, kFrom);
    probeAt(game, 1, kTo);
    for (float x = kFrom.x; x <= kTo.x; x += 20) EXPECT_EQ(alphaAt({x, 300}), 0) << x;
    EXPECT_EQ(alphaAt({340, 210}), 255) << "the finger, 90 below the tip, erases nothing";

    trace(game, std::span(kHandPoints).first(28));
    EXPECT_EQ(alphaAt({700, 600}), 0);
    EXPECT_EQ(alphaAt({534, 358}), 0);
}

TEST_F(MehndiPixelsTest, MoveIsOneDrawCallHoweverLongTheStroke) {
    pick(game, 1);
    game.move({20, 420});
    game.step();
    const engine::RenderStats still = lastFrame();
    game.move({22, 420});  // two stamps
    const engine::RenderStats shortMove = lastFrame();
    game.move({1022, 420});  // a thousand stamps
    const engine::RenderStats longMove = lastFrame();

    EXPECT_EQ(shortMove.drawCalls, still.drawCalls + 1);
    EXPECT_EQ(longMove.drawCalls, shortMove.drawCalls);
    // The tools' drier and shower streams emit meanwhile: a few quads more or less.
    EXPECT_NEAR(static_cast<double>(longMove.vertices - shortMove.vertices), 4 * (1000 - 2),
                4 * 20);
}

}  // namespace
