// World transforms through the bone chain, the inheritance modes, and region corners.
#include "SkeletonTestSupport.h"

#include <engine/SkeletonPose.h>

namespace skeleton_test {
namespace {

using engine::SkeletonBone;
using engine::SkeletonPose;
using engine::Vec2;

struct WorldCase {
    const char* bone;
    float a, b, c, d, x, y;
};

void expectWorld(const SkeletonPose& pose, const WorldCase& expected) {
    SCOPED_TRACE(expected.bone);
    const int index = pose.data().findBone(expected.bone);
    ASSERT_GE(index, 0);
    const SkeletonBone& bone = pose.bones()[static_cast<std::size_t>(index)];
    EXPECT_NEAR(bone.a, expected.a, 1e-5f);
    EXPECT_NEAR(bone.b, expected.b, 1e-5f);
    EXPECT_NEAR(bone.c, expected.c, 1e-5f);
    EXPECT_NEAR(bone.d, expected.d, 1e-5f);
    expectNear({bone.worldX, bone.worldY}, {expected.x, expected.y});
}

Parsed chain() {
    Parsed parsed = parse(readFixture("chain.json"), readFixture("chain.atlas"));
    EXPECT_TRUE(parsed.data);
    return parsed;
}

TEST(SkeletonPoseTest, WorldTransformsComposeRotationScaleAndTranslationDownTheChain) {
    Parsed parsed = chain();
    ASSERT_TRUE(parsed.data);
    const SkeletonPose pose(*parsed.data);
    const WorldCase cases[] = {
        {"root", 1, 0, 0, 1, 0, 0},
        {"body", 1, 0, 0, 1, 100, 50},
        // Turned 90 degrees counter-clockwise with its x axis doubled: x now points up, twice as
        // long.
        {"arm", 0, -1, 2, 0, 120, 50},
        // 10 along the arm's doubled, upward x axis.
        {"hand", 0, -1, 2, 0, 120, 70},
        {"flip", -1, 0, 0, 1, 70, 50},
    };
    for (const WorldCase& c : cases) expectWorld(pose, c);
}

TEST(SkeletonPoseTest, RotatedRootCarriesItsChild) {
    Parsed parsed = parse(
        R"({"bones": [{"name": "root", "rotation": 90}, {"name": "child", "parent": "root", "x": 10}]})");
    ASSERT_TRUE(parsed.data);
    expectWorld(SkeletonPose(*parsed.data), {"child", 0, -1, 1, 0, 0, 10});
}

TEST(SkeletonPoseTest, InheritanceModesDropWhatTheyName) {
    Parsed parsed = parse(R"({"bones": [
        {"name": "root"},
        {"name": "turned", "parent": "root", "rotation": 90, "scaleX": 2},
        {"name": "normal", "parent": "turned", "x": 1},
        {"name": "onlyTranslation", "parent": "turned", "x": 1, "transform": "onlyTranslation"},
        {"name": "noRotation", "parent": "turned", "x": 1, "transform": "noRotationOrReflection"},
        {"name": "noScale", "parent": "turned", "x": 1, "inherit": "noScale"},
        {"name": "mirrored", "parent": "root", "scaleY": -1},
        {"name": "keepsReflection", "parent": "mirrored", "inherit": "noScale"},
        {"name": "dropsReflection", "parent": "mirrored", "inherit": "noScaleOrReflection"}]})");
    ASSERT_TRUE(parsed.data);
    const SkeletonPose pose(*parsed.data);
    const WorldCase cases[] = {
        {"normal", 0, -1, 2, 0, 0, 2},
        {"onlyTranslation", 1, 0, 0, 1, 0, 2},
        // The parent's doubled axis now points up: the scale stays, the turn goes.
        {"noRotation", 1, 0, 0, 2, 0, 2},
        {"noScale", 0, -1, 1, 0, 0, 2},
        {"keepsReflection", 1, 0, 0, -1, 0, 0},
        {"dropsReflection", 1, 0, 0, 1, 0, 0},
    };
    for (const WorldCase& c : cases) expectWorld(pose, c);
}

TEST(SkeletonPoseTest, RegionCornersAreTrimmedRotatedAndMappedThroughTheBone) {
    Parsed parsed = chain();
    ASSERT_TRUE(parsed.data);
    const SkeletonPose pose(*parsed.data);
    struct Case {
        const char* slot;
        std::array<Vec2, 4> corners;  // skeleton space: BL, TL, TR, BR
        std::array<Vec2, 4> uvs;
    };
    const Case cases[] = {
        // Bone at (100, 50); x 10, rotation 90, 20 x 10, untrimmed.
        {"body",
         {{{115, 40}, {105, 40}, {105, 60}, {115, 60}}},
         {{{0, 10.0f / 64}, {0, 0}, {20.0f / 64, 0}, {20.0f / 64, 10.0f / 64}}}},
        // 8 x 16 stored of a 12 x 24 original, 2 trimmed on the left and 4 at the bottom,
        // packed turned; the arm bone turns it up and doubles its x.
        {"arm",
         {{{128, 42}, {112, 42}, {112, 58}, {128, 58}}},
         {{{36.0f / 64, 8.0f / 64}, {20.0f / 64, 8.0f / 64}, {20.0f / 64, 0}, {36.0f / 64, 0}}}},
        // A bone with negative x scale mirrors the image.
        {"badge",
         {{{74, 46}, {74, 54}, {66, 54}, {66, 46}}},
         {{{0.5f, 40.0f / 64}, {0.5f, 0.5f}, {40.0f / 64, 0.5f}, {40.0f / 64, 40.0f / 64}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto slot = static_cast<std::size_t>(parsed.data->findSlot(c.slot));
        const engine::RegionAttachment& region =
            parsed.data->attachments()[static_cast<std::size_t>(pose.slots()[slot].attachment)];
        const SkeletonBone& bone =
            pose.bones()[static_cast<std::size_t>(parsed.data->slots()[slot].bone)];
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            expectNear(bone.toSkeleton(region.corners[i]), c.corners[i]);
            expectNear(region.uvs[i], c.uvs[i], 1e-6f);
        }
    }
}

}  // namespace
}  // namespace skeleton_test
