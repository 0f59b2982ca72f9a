// Painting by erasing on the real GL renderer, in the haldi and mehndi scenes: what a stroke
// leaves in the paint layer, the clearing when a tool is done, and the cost of a move in draw
// calls.
#include "HaldiPlay.h"
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "rituals/HaldiView.h"
#include "rituals/MehndiView.h"

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Screenshot.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <span>
#include <string>

namespace {

using engine::Vec2;
using game_test::GameHarness;

// A scene that paints by erasing, opened with its paint layer on show, and how a stroke starts.
struct PaintScene {
    const char* name;
    void (*open)(GameHarness& game);
    void (*fingerOnTool)(GameHarness& game);
    // Quads that other emitters add while a stroke is measured.
    int streamQuads;
    // At most the screens its paint layer fills a frame: the cells its copy differs in.
    double paintScreens;
    // Shows straight, with the paint layer hidden, what its untouched copy shows.
    void (*showCopyStraight)(GameHarness& game);
};

void PrintTo(const PaintScene& scene, std::ostream* out) {
    *out << scene.name;
}

const PaintScene kHaldi{
    "Haldi",
    [](GameHarness& game) {
        SubNo = 1;
        game.run(HaldiView::createScene());
        game.wait(0.6);
    },
    [](GameHarness& game) { game.press(haldi_test::kSpreaderIcon); },
    0,
    0.15,                    // the bride
    [](GameHarness& game) {  // the plain bride over the haldi one, the eyes not blinking
        const engine::Sprite* plain = game.sprite("HaldiGirl.png");
        engine::Sprite* again = engine::Sprite::create("HaldiGirl.png");
        again->setPosition(plain->position());
        plain->parent()->addChild(again);
    },
};

const PaintScene kMehndi{
    "Mehndi",
    [](GameHarness& game) {
        SubNo = 1;
        isHandMehndi = true;
        SelectedMehndi = 3;
        game.run(MehndiView::createScene());
    },
    [](GameHarness& game) { mehndi_test::pick(game, 1); },
    20,    // the drier's and the shower's streams
    0.35,  // the design's lines on both hands, not the room around them
    [](GameHarness& game) {
        for (const char* design : {"HMGmehndi3.png", "HMNailMehndi.png"}) {
            game.sprite(design)->setOpacity(120);
        }
    },
};

class PaintPixels : public testing::Test {
protected:
    void open(const PaintScene& scene) {
        if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
        scene.open(game);
        paint = game.findType<engine::RenderTarget>();
        ASSERT_NE(paint, nullptr);
    }
    // The paint layer's alpha at a design point (one texel a unit, top row first; nothing
    // outside the layer).
    int alphaAt(Vec2 p) {
        const engine::Image pixels = paint->readPixels();
        const engine::Size size = paint->contentSize();
        const int x = static_cast<int>(p.x - (paint->position().x - size.width / 2));
        const int y = static_cast<int>(p.y - (paint->position().y - size.height / 2));
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return 0;
        return pixels.at(x, pixels.height - 1 - y).a;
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

class PaintStroke : public PaintPixels, public testing::WithParamInterface<PaintScene> {
protected:
    void SetUp() override { open(GetParam()); }
};

TEST_P(PaintStroke, MoveIsOneDrawCallHoweverLongTheStroke) {
    GetParam().fingerOnTool(game);
    game.move({20, 420});
    game.step();
    const engine::RenderStats still = lastFrame();
    game.move({22, 420});  // two stamps
    const engine::RenderStats shortMove = lastFrame();
    game.move({1022, 420});  // a thousand stamps
    const engine::RenderStats longMove = lastFrame();

    EXPECT_EQ(shortMove.drawCalls, still.drawCalls + 1);
    EXPECT_EQ(longMove.drawCalls, shortMove.drawCalls);
    EXPECT_NEAR(static_cast<double>(longMove.vertices - shortMove.vertices), 4 * (1000 - 2),
                4 * GetParam().streamQuads);
}

TEST_P(PaintStroke, PaintLayerFillsOnlyWhereItsCopyDiffersFromBelow) {
    const auto filled = [this] {
        game.step();
        engine::captureFrame();
        return lastFrame().pixelsFilled / (1024.0 * 768.0);
    };
    const double withLayer = filled();
    paint->setVisible(false);
    const double paintScreens = withLayer - filled();
    EXPECT_GT(paintScreens, 0.05);
    EXPECT_LT(paintScreens, GetParam().paintScreens);
}

// The copy, drawn only in its cells, looks as what it copies drawn straight: no cell that the
// picture below could show through is left out.
TEST_P(PaintStroke, UntouchedCopyLooksAsItsPicturesDrawnStraight) {
    game.step();
    const engine::Image painted = *engine::captureFrame();
    paint->setVisible(false);
    GetParam().showCopyStraight(game);
    game.step();
    const engine::Image straight = *engine::captureFrame();
    // Over the paint layer's box (a tool's icon beside it pulses).
    const engine::Rect box = paint->boundingBox();
    int differing = 0;
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            const engine::Color4B a = painted.at(x, painted.height - 1 - y);
            const engine::Color4B b = straight.at(x, straight.height - 1 - y);
            differing +=
                std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3;
        }
    }
    EXPECT_GT(box.size.width * box.size.height, 50000);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PaintStroke, testing::Values(kHaldi, kMehndi),
                         [](const testing::TestParamInfo<PaintScene>& row) {
                             return std::string(row.param.name);
                         });

class HaldiPixelsTest : public PaintPixels {
protected:
    void SetUp() override { open(kHaldi); }
};

TEST_F(HaldiPixelsTest, StrokeErasesThePaintLayerAlongItsPath) {
    using namespace haldi_test;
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
    using namespace haldi_test;
    game.press(kSpreaderIcon);
    paintOver(game, std::span(kDummyPoints).first(21), kSpreaderStamp);
    ASSERT_GT(opaquePixels(), 10000) << "parts of the bride are still plain";
    paintOver(game, std::span(kDummyPoints).subspan(21, 1), kSpreaderStamp);
    EXPECT_EQ(opaquePixels(), 0);

    game.release(kDummyPoints[21] - kSpreaderStamp);
    game.wait(0.3);  // after the fly-back the haldi bride's copy waits for the towel
    EXPECT_EQ(alphaAt({500, 450}), 255);
}

class MehndiPixelsTest : public PaintPixels {
protected:
    void SetUp() override { open(kMehndi); }
};

TEST_F(MehndiPixelsTest, ConeErasesAtItsTipAndClearsTheCopyWhenDone) {
    using namespace mehndi_test;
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

}  // namespace
