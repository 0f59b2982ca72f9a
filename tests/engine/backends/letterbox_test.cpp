// The frame's place in a window of another shape, and a launch size that fits the screen.
#include <sdl/Letterbox.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(LetterboxTest, TheFrameKeepsItsShapeCentredWithBarsOnTwoSides) {
    const struct {
        int width, height;
        double aspect;
        PixelRect expected;
    } cases[] = {
        {1024, 768, 4.0 / 3, {0, 0, 1024, 768}},      // same shape: no bars
        {1920, 1080, 4.0 / 3, {240, 0, 1440, 1080}},  // wider: bars left and right
        {1024, 1024, 4.0 / 3, {0, 128, 1024, 768}},   // taller: bars above and below
        {2340, 1080, 19.5 / 9, {0, 0, 2340, 1080}},
        {1366, 768, 2340.0 / 1080, {0, 69, 1366, 630}},
        {1025, 768, 4.0 / 3, {0, 0, 1024, 768}},  // odd remainder: the bar on the right is wider
        {0, 0, 4.0 / 3, {0, 0, 1, 1}},            // a window of no size still has a pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const PixelRect r = letterbox(c.width, c.height, c.aspect);
        EXPECT_TRUE(r == c.expected) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST(LetterboxTest, ALaunchSizeTooBigForTheScreenShrinksToFitKeepingItsShape) {
    const struct {
        int width, height, roomWidth, roomHeight;
        PixelRect expected;
    } cases[] = {
        {1024, 768, 1920, 1016, {0, 0, 1024, 768}},  // fits: unchanged
        {1024, 768, 1350, 704, {0, 0, 939, 704}},    // a 1366 x 768 screen less its panels
        {2340, 1080, 1904, 1016, {0, 0, 1904, 879}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.roomWidth) + "x" + std::to_string(c.roomHeight));
        const PixelRect r = fitInside(c.width, c.height, c.roomWidth, c.roomHeight);
        EXPECT_TRUE(r == c.expected) << r.width << "x" << r.height;
    }
}

}  // namespace
