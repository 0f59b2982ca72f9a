// Painting by erasing on the real GL renderer: what a stroke leaves in the paint layer, the
// clearing when a tool is done, and the cost of a move in draw calls.
#include "HaldiPlay.h"

#include "core/Globals.h"
#include "rituals/HaldiView.h"

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <span>

namespace {

using engine::Vec2;
using game_test::GameHarness;
using namespace haldi_test;

class HaldiPixelsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
        SubNo = 1;
        game.run(HaldiView::createScene());
        game.wait(0.6);
        paint = game.findType<engine::RenderTarget>();
        ASSERT_NE(paint, nullptr);
    }
    // The paint layer's alpha at a design point (the layer is design-sized, top row first).
    int alphaAt(Vec2 p) {
        const engine::Image pixels = paint->readPixels();
        return pixels.at(static_cast<int>(p.x), pixels.height - 1 - static_cast<int>(p.y)).a;
    }
    int opaquePixels() {
        const engine::Image pixels = paint->readPixels();
        int count = 0;
        for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) count += pixels.rgba[i] != 0;
        return count;
    }
    engine::RenderStats lastFrame() const {
        return engine::Director::instance().renderer()->lastFrameStats();
    }

    GameHarness game{{.renderer = harness::graphicsRenderer()}};
    engine::RenderTarget* paint = nullptr;
};

TEST_F(HaldiPixelsTest, StrokeErasesThePaintLayerAlongItsPath) {
    constexpr Vec2 kFrom{440, 300}, kTo{580, 300};  // stamp points, across the bride's dress
    ASSERT_EQ(alphaAt(kFrom), 255) << "the plain bride's copy covers her";
    ASSERT_EQ(alphaAt({500, 450}), 255);
    ASSERT_EQ(alphaAt({30, 700}), 0) << "nothing drawn outside her";

    game.press(kSpreaderIcon);
    game.move(kFrom - kSpreaderStamp);
    game.move(kTo - kSpreaderStamp);
    for (float x = kFrom.x; x <= kTo.x; x += 20) {
        SCOPED_TRACE(testing::Message() << "x " << x);
        EXPECT_EQ(alphaAt({x, 300}), 0);
    }
    EXPECT_EQ(alphaAt({500, 450}), 255) << "away from the stroke";
}

TEST_F(HaldiPixelsTest, FinishingAToolClearsThePaintLayerAtOnce) {
    game.press(kSpreaderIcon);
    paintOver(game, std::span(kDummyPoints).first(21), kSpreaderStamp);
    ASSERT_GT(opaquePixels(), 10000) << "parts of the bride are still plain";
    paintOver(game, std::span(kDummyPoints).subspan(21, 1), kSpreaderStamp);
    EXPECT_EQ(opaquePixels(), 0);

    game.release(kDummyPoints[21] - kSpreaderStamp);
    game.wait(0.3);  // after the fly-back the haldi bride's copy waits for the towel
    EXPECT_EQ(alphaAt({500, 450}), 255);
}

TEST_F(HaldiPixelsTest, MoveIsOneDrawCallHoweverLongTheStroke) {
    game.press(kSpreaderIcon);
    game.move({20, 420});
    game.step();
    const engine::RenderStats still = lastFrame();
    game.move({22, 420});  // two stamps
    const engine::RenderStats shortMove = lastFrame();
    game.move({1022, 420});  // a thousand stamps
    const engine::RenderStats longMove = lastFrame();

    EXPECT_EQ(shortMove.drawCalls, still.drawCalls + 1);
    EXPECT_EQ(longMove.drawCalls, shortMove.drawCalls);
    EXPECT_EQ(longMove.vertices - shortMove.vertices, 4 * (1000 - 2));
}

}  // namespace
