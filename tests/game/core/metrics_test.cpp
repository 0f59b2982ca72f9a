// Screen metrics for the surfaces the layouts were worked out on, and relaunch on another shape.
#include "core/Globals.h"
#include "core/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenMetrics, WorkedSurfaces) {
    struct Case {
        float w, h, iSx, iSy, iDiffX, iDiffBtnX, bgS;
    };
    // Worked for 2340x1080: the aspect is 2.1667, so iSx = 1.3333 / 2.1667 = 0.6154 and bgS is its
    // inverse, 1.625. The width becomes 1024 * 1.625 = 1664, leaving iDiffX = 640 / 2 = 320, while
    // the button shift stops at 260. The narrower 1280x1024 squeezes the height instead: 1.25 /
    // 1.3333 = 0.9375.
    const Case cases[] = {
        {1024, 768, 1, 1, 0, 0, 1},
        {1280, 1024, 1, 0.9375f, 0, 0, 1},
        {2560, 1600, 0.8333f, 1, 102.4f, 102.4f, 1.2f},
        {1920, 1080, 0.75f, 1, 170.67f, 170.67f, 1.3333f},
        {2160, 1080, 0.6667f, 1, 256, 256, 1.5f},
        {2340, 1080, 0.6154f, 1, 320, 260, 1.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        computeScreenMetrics(c.w, c.h);
        EXPECT_NEAR(iSx, c.iSx, 1e-4);
        EXPECT_NEAR(iSy, c.iSy, 1e-4);
        EXPECT_NEAR(iDiffX, c.iDiffX, 1e-2);
        EXPECT_NEAR(iDiffBtnX, c.iDiffBtnX, 1e-2);
        EXPECT_NEAR(bgS, c.bgS, 1e-4);
    }
}

TEST(ScreenMetrics, ExactlyFourThreeIsNotWide) {
    computeScreenMetrics(2048, 1536);
    // Compared exactly, since the boundary case must leave no rounding residue in the scales or
    // the offset.
    EXPECT_EQ(iSx, 1.0f);
    EXPECT_EQ(iSy, 1.0f);
    EXPECT_EQ(iDiffX, 0.0f);
}

TEST(ScreenMetrics, RelaunchOnANarrowerSurfaceForgetsTheWideSqueeze) {
    // The metrics are globals that survive a relaunch, so the second call has to write back every
    // value that this one changed.
    computeScreenMetrics(2340, 1080);
    computeScreenMetrics(1280, 1024);
    EXPECT_EQ(iSx, 1.0f);
    EXPECT_EQ(iDiffX, 0.0f);
    EXPECT_EQ(bgS, 1.0f);
}

}  // namespace
