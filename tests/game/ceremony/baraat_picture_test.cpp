// The baraat's finished picture on the real renderer at each screen shape: the groom's face is
// not hidden by his guests, and the drummers are not hidden behind the side panels. What a node
// shows is measured as the pixels that change when it alone is hidden.
#include "BaraatRingPlay.h"

#include "ceremony/BaratView.h"

#include <engine/Director.h>
#include <engine/Screenshot.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

struct Shape {
    const char* name;
    Size surface;  // 768 high: one design unit a pixel
};
constexpr Shape kShapes[] = {
    {"4:3", {1024, 768}}, {"16:10", {1229, 768}}, {"16:9", {1366, 768}}, {"19.5:9", {1664, 768}}};
constexpr double kSplash = 2.6;  // the launch computes the shape's metrics
constexpr double kFlowersGone = 4.5;
constexpr double kFaceShown = 0.9;     // of the groom's face
constexpr double kDrummerShown = 0.8;  // of what a drummer shows on the widest screen

// A launch on the game's surface, then the baraat.
void openBaraat(game_test::GameHarness& game) {
    game.launch();
    game.wait(kSplash);
    game.run(BaratView::createScene());
    game.step();
}

// A frame of the paused scene, drawn afresh.
engine::Image frame(game_test::GameHarness& game) {
    game.step();
    std::optional<engine::Image> image = engine::captureFrame();
    EXPECT_TRUE(image);
    return image ? *image : engine::Image{};
}

// How many pixels inside `region` (design units, y up; the whole frame when empty) the node
// draws on top.
int shownPixels(game_test::GameHarness& game, Node* node, Rect region = {}) {
    const engine::Image shown = frame(game);
    node->setVisible(false);
    const engine::Image hidden = frame(game);
    node->setVisible(true);
    if (region.size.width == 0) region = {{0, 0}, {float(shown.width), float(shown.height)}};
    const int x0 = std::max(0, int(region.minX())), x1 = std::min(shown.width, int(region.maxX()));
    const int y0 = std::max(0, int(region.minY())), y1 = std::min(shown.height, int(region.maxY()));
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int row = shown.height - 1 - y;  // top row first
            count += shown.at(x, row) != hidden.at(x, row);
        }
    }
    return count;
}

// The groom's face in frame pixels, around his eyes' sprite: from cheek to cheek, from his brows
// to his chin.
Rect faceOf(const engine::Sprite* eyes) {
    const Size size = eyes->contentSize();
    const Vec2 low = eyes->convertToWorldSpace({-0.2f * size.width, -1.4f * size.height});
    const Vec2 high = eyes->convertToWorldSpace({1.2f * size.width, size.height});
    const float sx = engine::Director::instance().frameSize().width / 1024;  // design to pixels
    return {{low.x * sx, low.y}, {(high.x - low.x) * sx, high.y - low.y}};
}

class BaratPicture : public testing::TestWithParam<Shape> {
protected:
    BaratPicture()
        : game({.surface = GetParam().surface, .renderer = harness::graphicsRenderer()}) {}

    // The scene played to its end, the celebration's flowers gone, then held still.
    void finish() {
        openBaraat(game);
        ceremony_test::playBaraat(game);
        game.wait(kFlowersGone);
        engine::Director::instance().pause();
    }
    void TearDown() override { engine::Director::instance().resume(); }
    engine::Sprite* guestSprite(const std::string& image) const { return game.sprite(image); }

    game_test::GameHarness game;
};

TEST_P(BaratPicture, TheGroomsFaceShows) {
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context";
    finish();
    engine::Sprite* groom = guestSprite("BaratChar4.png");
    auto* eyes = static_cast<engine::Sprite*>(game.spriteNear("BaratCharEye4.png", {532, 862}));
    ASSERT_TRUE(groom && eyes);
    eyes->stopAllActions();  // his blinking eyelids are his too
    eyes->setVisible(false);
    const Rect face = faceOf(eyes);
    const double area = double(face.size.width) * face.size.height;
    EXPECT_GE(shownPixels(game, groom, face) / area, kFaceShown);
}

// What each drummer (the skeletons on the scene layer) draws on top at the scene's start.
std::vector<int> drummersShown(Size surface) {
    game_test::GameHarness game({.surface = surface, .renderer = harness::graphicsRenderer()});
    openBaraat(game);
    engine::Director::instance().pause();
    std::vector<int> shown;
    for (Node* drummer : game.findAll([&game](Node& n) {
             return dynamic_cast<engine::Skeleton*>(&n) && n.parent() == game.layer();
         })) {
        shown.push_back(shownPixels(game, drummer));
    }
    engine::Director::instance().resume();
    return shown;
}

TEST(BaratDrummers, ShowAtEveryShapeAsMuchAsOnTheWidestScreen) {
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context";
    const std::vector<int> widest = drummersShown(std::end(kShapes)[-1].surface);
    ASSERT_EQ(widest.size(), 2u);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const std::vector<int> shown = drummersShown(shape.surface);
        ASSERT_EQ(shown.size(), widest.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i], kDrummerShown * widest[i]) << "drummer " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BaratPicture, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             std::string name = shape.param.name;
                             std::replace(name.begin(), name.end(), ':', 'x');
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
