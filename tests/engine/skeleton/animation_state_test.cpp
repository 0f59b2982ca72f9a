// Tracks: when queued entries start, what a finished entry holds, what a replaced one leaves.
#include "SkeletonTestSupport.h"

#include <engine/SkeletonAnimationState.h>
#include <engine/SkeletonPose.h>

#include <variant>

namespace skeleton_test {
namespace {

using engine::SkeletonAnimationState;
using engine::SkeletonPose;

// "one" lasts 1 s, "half" 0.5 s, "zero" nothing; "fade" keys the alpha of slot "s";
// "late" keys the bone from 0.5 s on.
constexpr std::string_view kTracks = R"({
  "bones": [{"name": "b"}],
  "slots": [{"name": "s", "bone": "b", "color": "ffffff80"}],
  "animations": {
    "one": {"bones": {"b": {"rotate": [{"value": 0}, {"time": 1, "value": 90}]}}},
    "half": {"bones": {"b": {"translate": [{"x": 0}, {"time": 0.5, "x": 10}]}}},
    "zero": {},
    "fade": {"slots": {"s": {"alpha": [{"value": 1}, {"time": 0.5, "value": 0}]}}},
    "late": {"bones": {"b": {"rotate": [{"time": 0.5, "value": -30}, {"time": 1, "value": -30}]}}}
  }
})";

// Each test gets its own definition, pose and state. The definition is declared first and so
// destroyed last, because the pose is built on it and the track entries point at its animations.
class SkeletonStateTest : public testing::Test {
protected:
    void SetUp() override {
        // No atlas text is needed, since the definition has slots but no attachments to look up.
        parsed_ = parse(kTracks);
        ASSERT_TRUE(parsed_.data);
        // The pose is optional because it can only be built once the definition has been parsed.
        pose_.emplace(*parsed_.data);
    }
    // The lookup result is dereferenced unchecked, so the name must be one that kTracks defines.
    const engine::SkeletonAnimation& animation(std::string_view name) const {
        return *parsed_.data->findAnimation(name);
    }
    // One frame as the node runs it.
    void step(float dt) {
        // Time moves first, then the pose is written, so after step(dt) the pose shows the entry
        // at its new time, including an entry that started within this step.
        state_.update(dt);
        state_.apply(*pose_);
    }

    Parsed parsed_;
    std::optional<SkeletonPose> pose_;
    SkeletonAnimationState state_;
};

// Set, Add, Advance and Expect are the steps of a small script. A case lists them in order and the
// loop in the test plays them against one state.
struct Set {
    const char* name;
    bool loop = false;
};
struct Add {
    const char* name;
    float delay = 0;
    bool loop = false;
};
// Advances the state without applying it to a pose, since these cases check timing alone.
struct Advance {
    float seconds;
};
// The track's current entry after the steps so far, and how many wait behind it.
struct Expect {
    const char* current;
    float trackTime;
    std::size_t queued = 0;
};
using Op = std::variant<Set, Add, Advance, Expect>;

TEST_F(SkeletonStateTest, QueuedEntriesStartWhenTheirTimeComes) {
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    // All times are multiples of 1/8, which floats hold exactly, so an entry's end is hit without
    // rounding. Negative delay: "one" would end at 1, so -0.25 starts "half" at 0.75, and at 0.875
    // it is 0.125 in. Loop: added at 2.25, "half" waits for the cycle to end at 3 and is 0.125 in
    // at 3.125. Chain: "half" runs to 0.5, "one" to 1.5, "half" to 2, so "zero" is 0.25 in at
    // 2.25. On an empty track the added entry is current at once but stays at time 0 until its
    // delay has passed.
    const Case cases[] = {
        {"delay 0 starts exactly at the end of a non-looping entry",
         {Set{"one"}, Add{"half"}, Advance{0.75f}, Expect{"one", 0.75f, 1}, Advance{0.25f},
          Expect{"half", 0}, Advance{0.375f}, Expect{"half", 0.375f}}},
        {"the overshoot of a long step carries into the next entry",
         {Set{"one"}, Add{"half"}, Advance{1.25f}, Expect{"half", 0.25f}}},
        {"a positive delay counts from the start of the entry before",
         {Set{"one"}, Add{"half", 1.5f}, Advance{1.25f}, Expect{"one", 1.25f, 1}, Advance{0.5f},
          Expect{"half", 0.25f}}},
        {"a positive delay shorter than the entry before cuts it short",
         {Set{"one"}, Add{"half", 0.25f}, Advance{0.375f}, Expect{"half", 0.125f}}},
        {"a negative delay starts that much before the end",
         {Set{"one"}, Add{"half", -0.25f}, Advance{0.625f}, Expect{"one", 0.625f, 1},
          Advance{0.25f}, Expect{"half", 0.125f}}},
        {"a negative delay never starts before the entry before",
         {Set{"one"}, Add{"half", -5}, Advance{0.125f}, Expect{"half", 0.125f}}},
        {"after a looping entry, delay 0 waits for the end of the current cycle",
         {Set{"one", true}, Advance{2.25f}, Add{"half"}, Advance{0.5f}, Expect{"one", 2.75f, 1},
          Advance{0.375f}, Expect{"half", 0.125f}}},
        {"entries queued behind queued ones follow each other",
         {Set{"half"}, Add{"one"}, Add{"half"}, Add{"zero"}, Advance{0.75f},
          Expect{"one", 0.25f, 2}, Advance{1.5f}, Expect{"zero", 0.25f}}},
        {"after a zero-length entry the next starts on the next step",
         {Set{"zero"}, Advance{0.25f}, Add{"half"}, Advance{0.125f}, Expect{"half", 0.125f}}},
        {"on an empty track a positive delay is waited out first",
         {Add{"one", 0.5f}, Advance{0.25f}, Expect{"one", 0}, Advance{0.5f}, Expect{"one", 0.25f}}},
        {"setAnimation drops the queue",
         {Set{"one"}, Add{"half"}, Add{"one"}, Set{"zero"}, Expect{"zero", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, so no queue or track time leaks from one script into the
        // next. The fixture's own state_ is not used here.
        SkeletonAnimationState state;
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            // Adds the index of the step to a failure, as one script may hold several Expect
            // steps.
            SCOPED_TRACE(i);
            const Op& op = c.ops[i];
            if (const auto* set = std::get_if<Set>(&op)) {
                ASSERT_TRUE(state.setAnimation(1, animation(set->name), set->loop));
            } else if (const auto* add = std::get_if<Add>(&op)) {
                ASSERT_TRUE(state.addAnimation(1, animation(add->name), add->loop, add->delay));
            } else if (const auto* advance = std::get_if<Advance>(&op)) {
                state.update(advance->seconds);
            } else {
                // Expect is the one alternative left. A new kind of step needs its own branch
                // above, or std::get throws here.
                const auto& expect = std::get<Expect>(op);
                const engine::TrackEntry* current = state.current(1);
                ASSERT_NE(current, nullptr);
                EXPECT_EQ(current->animation->name, expect.current);
                EXPECT_FLOAT_EQ(current->trackTime, expect.trackTime);
                EXPECT_EQ(state.queued(1), expect.queued);
            }
        }
    }
}

TEST_F(SkeletonStateTest, FinishedEntryHoldsItsLastPoseAndLoopsWrap) {
    state_.setAnimation(0, animation("one"), false);
    // Five seconds into a 1 s animation that does not loop, the bone stays at the last key, 90.
    step(5);
    EXPECT_FLOAT_EQ(pose_->bones()[0].rotation, 90);
    state_.setAnimation(0, animation("one"), true);
    // The looping entry starts again from 0, so 1.25 s wraps to 0.25 s and gives 0.25 * 90 = 22.5.
    step(1.25f);
    EXPECT_FLOAT_EQ(pose_->bones()[0].rotation, 22.5f);
}

TEST_F(SkeletonStateTest, WhatAReplacedAnimationKeyedReturnsToTheSetupPose) {
    state_.setAnimation(0, animation("fade"), false);
    step(0.5f);
    EXPECT_FLOAT_EQ(pose_->slots()[0].color.a, 0);
    state_.setAnimation(0, animation("one"), false);
    step(0.25f);
    // "one" does not key the slot, so its alpha falls back to the setup colour ffffff80, whose
    // last byte 80 is 128 of 255.
    EXPECT_FLOAT_EQ(pose_->slots()[0].color.a, 128.0f / 255);
    // Bones are posed from the setup pose each frame: a replaced animation's bones go back too.
    state_.setAnimation(0, animation("zero"), false);
    step(0.25f);
    // "zero" has no timelines at all, so nothing but the setup pose can supply this rotation.
    EXPECT_FLOAT_EQ(pose_->bones()[0].rotation, 0);
}

TEST_F(SkeletonStateTest, GameSetAlphaSurvivesAnimationsThatDoNotKeyIt) {
    // Written straight into the pose, as game code would do it. Neither "one" nor "half" keys the
    // slot, so the value has to last through both and through the change between them.
    pose_->slots()[0].color.a = 0;
    state_.setAnimation(1, animation("one"), false);
    state_.addAnimation(1, animation("half"), false, 0);
    step(0.5f);
    step(1);
    EXPECT_EQ(state_.current(1)->animation->name, "half");
    EXPECT_FLOAT_EQ(pose_->slots()[0].color.a, 0);
    // An animation keying the slot that is replaced before it ever applied leaves it alone.
    state_.setAnimation(1, animation("fade"), false);
    // No step runs between the two calls, so "fade" never wrote the alpha and there is nothing to
    // undo. Resetting it anyway would bring back 128/255 in place of the 0 set by hand.
    state_.setAnimation(1, animation("one"), false);
    step(0.25f);
    EXPECT_FLOAT_EQ(pose_->slots()[0].color.a, 0);
    // A second value, set while "one" is already playing, shows that the slot is also left alone
    // on later frames and not just at the change of animation.
    pose_->slots()[0].color.a = 1;
    step(0.25f);
    EXPECT_FLOAT_EQ(pose_->slots()[0].color.a, 1);
}

TEST_F(SkeletonStateTest, HigherTrackOverridesFromItsFirstKeyOn) {
    state_.setAnimation(0, animation("one"), false);
    // The first key of "late" is at 0.5 s. At 0.25 s track 1 has no say yet and track 0 gives 0.25
    // * 90 = 22.5. At 0.75 s track 0 alone would give 67.5, but track 1 is applied over it and
    // sets -30.
    state_.setAnimation(1, animation("late"), false);
    step(0.25f);
    EXPECT_FLOAT_EQ(pose_->bones()[0].rotation, 22.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(pose_->bones()[0].rotation, -30);
}

TEST_F(SkeletonStateTest, TrackOutsideTheRangeIsIgnoredWithAWarning) {
    // The two nearest values outside the range: valid tracks run from 0 to kMaxTracks - 1.
    for (const int track : {-1, SkeletonAnimationState::kMaxTracks}) {
        SCOPED_TRACE(track);
        // Created inside the loop, so each track is counted from zero: one warning for the set and
        // one for the add.
        LogCapture warnings;
        EXPECT_FALSE(state_.setAnimation(track, animation("one"), false));
        EXPECT_FALSE(state_.addAnimation(track, animation("one"), false, 0));
        EXPECT_EQ(warnings.lines.size(), 2u);
        // Asking for the current entry of such a track gives null, the same as for an empty track.
        EXPECT_EQ(state_.current(track), nullptr);
    }
}

}  // namespace
}  // namespace skeleton_test
