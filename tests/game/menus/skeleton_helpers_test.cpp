// Slot visibility and animation lengths of a skeleton, through the shared helpers.
#include "core/Helpers.h"

#include <engine/Skeleton.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SkeletonHelpers, HideSloatShowsOnlyForOne) {
    game_test::GameHarness game;
    Skeleton* couple = Skeleton::create({.json = "mandap.json", .atlas = "mandap.atlas"});
    ASSERT_TRUE(couple->isLoaded());
    struct Case {
        int on;
        float alpha;
    };
    // Only 1 shows the slot; 0, 2 and -1 all hide it. Returning to 1 after 2 proves that hiding
    // can be undone.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{1, 1}, Case{-1, 0}}) {
        SCOPED_TRACE(c.on);
        hideSloat(couple, "21", c.on);
        EXPECT_EQ(couple->findSlot("21")->color.a, c.alpha);
    }
    // Hiding works through the alpha alone, so the attachment survives and the slot can be shown
    // again.
    EXPECT_NE(couple->findSlot("21")->attachment, -1) << "the slot keeps what it draws";
    hideSloat(couple, "no such slot", 0);  // warned about, nothing else
    // A null skeleton must be tolerated: the test passes here simply by returning from the call.
    hideSloat(nullptr, "21", 0);
}

TEST(SkeletonHelpers, AnimationDurationByName) {
    game_test::GameHarness game;
    Skeleton* couple = Skeleton::create({.json = "mandap.json", .atlas = "mandap.atlas"});
    EXPECT_FLOAT_EQ(getAnimationDuration(couple, "animation"),
                    couple->findAnimation("animation")->duration);
    EXPECT_GT(getAnimationDuration(couple, "animation"), getAnimationDuration(couple, "eb"));
    // An unknown name and a null skeleton both give a length of 0, so callers get a number in
    // either case.
    EXPECT_EQ(getAnimationDuration(couple, "no such animation"), 0);
    EXPECT_EQ(getAnimationDuration(nullptr, "animation"), 0);
}

}  // namespace
