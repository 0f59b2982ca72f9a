// Labels drawn by the real renderer on the offscreen GL context.
#include "TextFixture.h"

#include <harness/Graphics.h>

#include <engine/Scene.h>

#include <cstdlib>

namespace text_test {
namespace {

using engine::Color4B;
using engine::Image;
using engine::Label;

using LabelScreenTest = TextTest;

bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The alert message as the popup shows it, on a 1024 x 768 surface (one pixel per design unit).
TEST_F(LabelScreenTest, OutlinedMessageLandsInsideItsBoxAsRasterised) {
    harness::GraphicsHarness screen;
    if (screen.renderer() == nullptr) GTEST_SKIP() << "no GL context here";
    Label* message = label({.text = "Are you sure you want to exit?",
                            .fontSize = 50,
                            .dimensions = {350, 250},
                            .alignment = engine::TextAlignment::Center,
                            .textColor = {255, 252, 59, 255},
                            .outlineColor = {160, 26, 20, 255},
                            .outlineWidth = 5,
                            .shadow = engine::TextShadow{}});
    message->setPosition(512, 304);
    // Copied now: the pending pixels are dropped once the renderer has uploaded them.
    const Image image = imageOf(*message);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(message);
    screen.run(scene);
    const Image frame = screen.frame();
    ASSERT_EQ(frame.width, 1024);
    ASSERT_EQ(frame.height, 768);

    // The texture spans x 337..689 and y 177..429 (shadow included): frame rows 339..591.
    const int left = 337;
    const int top = 768 - 429;
    const Color4B background = pixel(frame, 0, 0);
    int compared = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool inside =
                x >= left && x < left + image.width && y >= top && y < top + image.height;
            if (!inside) {
                ASSERT_TRUE(near(pixel(frame, x, y), background)) << x << ", " << y;
                continue;
            }
            const Color4B texel = pixel(image, x - left, y - top);
            if (texel.a != 255) continue;
            EXPECT_TRUE(near(pixel(frame, x, y), texel)) << x << ", " << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace text_test
