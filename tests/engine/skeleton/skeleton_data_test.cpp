// Skeleton JSON: the format versions, curves, durations, skipped attachments, malformed files.
#include "SkeletonTestSupport.h"

#include <engine/SkeletonPose.h>

#include <cmath>

namespace skeleton_test {
namespace {

using engine::SkeletonPose;

// The region has the same 4 x 2 size as attachment "a" in the skeletons below and is not trimmed,
// so the attachment's corners follow from its own fields alone.
constexpr std::string_view kTinyAtlas = "p.png\nsize: 8, 8\na\nbounds: 0, 0, 4, 2\n";

// One tiny skeleton as 3.7 (object skins, array curve), 3.8 (number curve) and 4.x (value
// fields, absolute curves, rgba) would export it.
constexpr std::string_view kVersion37 = R"({
  "skeleton": {"spine": "3.7.94"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 30}],
  "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
  "skins": {"default": {"s": {"a": {"x": 5, "width": 4, "height": 2}}}},
  "animations": {"turn": {
    "bones": {"arm": {
      "rotate": [{"time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1]}, {"time": 1, "angle": 90}],
      "translate": [{"time": 0, "x": 0, "curve": "stepped"}, {"time": 1, "x": 10}]}},
    "slots": {"s": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}}}}
})";
// The curve is spread over curve, c2, c3 and c4. With c2 left out as 0 and c4 as 1, this is the
// same 0.25, 0, 0.75, 1 as the 3.7 array. A key without a time is at 0, and a translate key
// without x is at 0 too.
constexpr std::string_view kVersion38 = R"({
  "skeleton": {"spine": "3.8.99"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 30}],
  "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
  "skins": [{"name": "default", "attachments": {"s": {"a": {"x": 5, "width": 4, "height": 2}}}}],
  "animations": {"turn": {
    "bones": {"arm": {
      "rotate": [{"angle": 0, "curve": 0.25, "c3": 0.75}, {"time": 1, "angle": 90}],
      "translate": [{"curve": "stepped"}, {"time": 1, "x": 10}]}},
    "slots": {"s": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "00000000"}]}}}}
})";
// Curve handles are given in seconds and in the units of the value, not as fractions of the
// segment. This segment runs over 1 s and from 0 to 90, so the handle 0.75, 1 of the older forms
// becomes 0.75, 90. The translation uses the single-axis translatex with a value field, and the
// slot colour is called rgba.
constexpr std::string_view kVersion4 = R"({
  "skeleton": {"spine": "4.2.43"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 30, "inherit": "normal"}],
  "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
  "skins": [{"name": "default", "attachments": {"s": {"a": {"x": 5, "width": 4, "height": 2}}}}],
  "animations": {"turn": {
    "bones": {"arm": {
      "rotate": [{"value": 0, "curve": [0.25, 0, 0.75, 90]}, {"time": 1, "value": 90}],
      "translatex": [{"curve": "stepped"}, {"time": 1, "value": 10}]}},
    "slots": {"s": {"rgba": [{"color": "ffffffff"}, {"time": 1, "color": "00000000"}]}}}}
})";

TEST(SkeletonDataTest, EveryFormatVersionGivesTheSamePose) {
    // The 4.x form is the yardstick, and the two older ones are compared with it and not with each
    // other.
    Parsed reference = parse(kVersion4, kTinyAtlas);
    ASSERT_TRUE(reference.data);
    for (const std::string_view json : {kVersion37, kVersion38}) {
        SCOPED_TRACE(json.substr(0, 40));
        Parsed other = parse(json, kTinyAtlas);
        ASSERT_TRUE(other.data);
        // Checked first, because the corners of attachment 0 are read below without a further
        // test.
        ASSERT_EQ(other.data->attachments().size(), 1u);
        for (std::size_t i = 0; i < 4; ++i) {
            expectNear(other.data->attachments()[0].corners[i],
                       reference.data->attachments()[0].corners[i]);
        }
        SkeletonPose expected(*reference.data);
        SkeletonPose actual(*other.data);
        // Covers the first key, the inside of the curve, the moment just before the stepped
        // translation jumps, the last key where it does jump, and a time past the end.
        for (const float time : {0.0f, 0.3f, 0.5f, 0.99f, 1.0f, 2.0f}) {
            SCOPED_TRACE(time);
            for (SkeletonPose* pose : {&expected, &actual}) {
                pose->apply(pose->data().animations()[0], time, true);
                // apply() sets the local values, and the world values compared below come from
                // this call, so it has to follow each apply().
                pose->updateWorldTransform();
            }
            // Bone 1 is "arm", the one the animation keys. Its world matrix and position bring
            // together the parent, the setup values and the keyed ones.
            const engine::SkeletonBone& e = expected.bones()[1];
            const engine::SkeletonBone& a = actual.bones()[1];
            EXPECT_NEAR(a.a, e.a, 1e-4f);
            EXPECT_NEAR(a.b, e.b, 1e-4f);
            EXPECT_NEAR(a.c, e.c, 1e-4f);
            EXPECT_NEAR(a.d, e.d, 1e-4f);
            expectNear({a.worldX, a.worldY}, {e.worldX, e.worldY});
            // The keys fade from ffffffff to 00000000, so alpha and red both have to move from 1
            // to 0 at the same pace.
            EXPECT_NEAR(actual.slots()[0].color.a, expected.slots()[0].color.a, 1e-5f);
            EXPECT_NEAR(actual.slots()[0].color.r, expected.slots()[0].color.r, 1e-5f);
        }
    }
}

// A one-bone skeleton with the given rotate keys.
std::string rotating(std::string_view version, std::string_view keys) {
    // The keys must be a complete JSON array, written with the field names of the version passed
    // in: angle for 3.8, value for 4.x. The setup rotation of 5 is not zero, so a test can tell a
    // keyed value added to the setup pose from one that replaces it.
    return R"({"skeleton": {"spine": ")" + std::string(version) +
           R"("}, "bones": [{"name": "b", "rotation": 5}], "animations": {"a": {"bones": {"b": {"rotate": )" +
           std::string(keys) + "}}}}}";
}

// Each row poses one bone at one time and checks its rotation. The time usually falls inside a
// segment, where the kind of curve decides the result, and in a few rows on or outside the end
// keys.
TEST(SkeletonDataTest, CurvesShapeTheSegmentFromTheirKey) {
    struct Case {
        const char* name;
        const char* version;
        const char* keys;
        float time;
        float rotation;  // setup 5 + keyed value
    };
    // Linear at 0.25 s: 5 + 25 = 30. Ease-in: with handle times at thirds the curve parameter
    // equals the time, and with both handle values at 0 the result is 100 * 0.5^3 = 12.5, so 17.5
    // with the setup. The later segment has the same shape moved to 2 s, so its handle times are
    // 2.33 and 2.67, not 0.33 and 0.67. From 170 to -170 the short way is 20 degrees through 180,
    // so half way gives 185; taken as written it passes through 0 and gives 5.
    const Case cases[] = {
        {"linear", "4.1", R"([{"value": 0}, {"time": 1, "value": 100}])", 0.25f, 30},
        {"stepped holds", "4.1", R"([{"value": 0, "curve": "stepped"}, {"time": 1, "value": 100}])",
         0.99f, 5},
        {"stepped reaches", "4.1",
         R"([{"value": 0, "curve": "stepped"}, {"time": 1, "value": 100}])", 1, 105},
        {"before the first key is setup", "4.1",
         R"([{"time": 0.5, "value": 40}, {"time": 1, "value": 100}])", 0.25f, 5},
        {"after the last key holds", "4.1", R"([{"value": 0}, {"time": 1, "value": 100}])", 7, 105},
        {"absolute bezier on the diagonal is linear", "4.1",
         R"([{"value": 0, "curve": [0.33333333, 33.333333, 0.66666667, 66.666667]}, {"time": 1, "value": 100}])",
         0.25f, 30},
        {"absolute bezier ease-in", "4.1",
         R"([{"value": 0, "curve": [0.33333333, 0, 0.66666667, 0]}, {"time": 1, "value": 100}])",
         0.5f, 17.5f},
        {"normalised bezier ease-in", "3.8.99",
         R"([{"angle": 0, "curve": 0.33333333, "c3": 0.66666667, "c4": 0}, {"time": 1, "angle": 100}])",
         0.5f, 17.5f},
        {"absolute bezier on a later segment", "4.1",
         R"([{"value": 0}, {"time": 2, "value": 0, "curve": [2.3333333, 0, 2.6666667, 0]}, {"time": 3, "value": 100}])",
         2.5f, 17.5f},
        {"3.8 turns the short way", "3.8.99", R"([{"angle": 170}, {"time": 1, "angle": -170}])",
         0.5f, 185},
        {"4.x turns as written", "4.0.64", R"([{"value": 170}, {"time": 1, "value": -170}])", 0.5f,
         5},
        {"keys out of order are sorted", "4.1", R"([{"time": 1, "value": 10}, {"value": 0}])", 0.5f,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed parsed = parse(rotating(c.version, c.keys));
        ASSERT_TRUE(parsed.data);
        SkeletonPose pose(*parsed.data);
        pose.apply(parsed.data->animations()[0], c.time, true);
        // Rotations that differ by whole turns show the same pose, so the difference is brought
        // into -180 to 180 before the check: -175 would match an expected 185.
        const float turned = std::remainder(pose.bones()[0].rotation - c.rotation, 360.0f);
        EXPECT_NEAR(turned, 0, 1e-3f) << pose.bones()[0].rotation;
    }
}

// The duration is what tells a track when an entry ends, so keys must count even in timelines that
// do not change what is drawn.
TEST(SkeletonDataTest, DurationIsTheLastKeyOverEveryTimeline) {
    struct Case {
        const char* name;
        const char* animation;
        float duration;
    };
    // The longest timeline wins whatever its kind: in the mixed row, alpha at 2.5 s beats rotate
    // at 1, drawOrder at 0.7, scale at 0.5 and attachment at 0.2. Events, deform keys and an
    // unrecognised bone timeline count as well. With keys at 2 and then 1 the answer is 2, the
    // latest time and not the last one listed.
    const Case cases[] = {
        {"empty", "{}", 0},
        {"mixed kinds",
         R"({"bones": {"b": {"rotate": [{"time": 1}], "scale": [{"time": 0.5}]}},
             "slots": {"s": {"alpha": [{"time": 2.5}], "attachment": [{"time": 0.2, "name": null}]}},
             "drawOrder": [{"time": 0.7}]})",
         2.5f},
        {"events only", R"({"events": [{"time": 3, "name": "hit"}]})", 3},
        {"deform only (4.0)", R"({"deform": {"default": {"s": {"m": [{"time": 1.5}]}}}})", 1.5f},
        {"deform under attachments (4.1)",
         R"({"attachments": {"default": {"s": {"m": {"deform": [{"time": 4}]}}}}})", 4},
        {"unknown timeline still counts",
         R"({"bones": {"b": {"inherit": [{"time": 6, "inherit": "noScale"}]}}})", 6},
        {"keys out of order", R"({"bones": {"b": {"rotate": [{"time": 2}, {"time": 1}]}}})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declares the bone, slot and event that the rows name, because an undeclared one makes
        // the whole file fail to load. The skin and the attachment "m" of the deform rows are not
        // declared, and those rows must load all the same.
        const std::string json =
            R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}], "events": {"hit": {}},
                "animations": {"a": )" +
            std::string(c.animation) + "}}";
        Parsed parsed = parse(json);
        ASSERT_TRUE(parsed.data);
        EXPECT_FLOAT_EQ(parsed.data->findAnimation("a")->duration, c.duration);
    }
}

TEST(SkeletonDataTest, ScaleMultipliesLengthsButNotAngles) {
    // The last argument is the scale, here 2. It belongs to parsing, so the definition itself
    // already holds scaled lengths and a pose needs no further factor.
    Parsed parsed = parse(kVersion4, kTinyAtlas, 2);
    ASSERT_TRUE(parsed.data);
    EXPECT_FLOAT_EQ(parsed.data->bones()[1].x, 20);
    // Still the 30 of the file, since an angle is the same at any scale.
    EXPECT_FLOAT_EQ(parsed.data->bones()[1].rotation, 30);
    // Attachment x 5 and 4 x 2 size, doubled.
    expectNear(parsed.data->attachments()[0].corners[0], {6, -2});
    // Scaled, the centre is at x 10 and the size is 8 x 4, so the corners reach from 10 - 4 = 6 to
    // 10 + 4 = 14 and from -2 to 2. Corner 0 is the bottom left and corner 2 the top right.
    expectNear(parsed.data->attachments()[0].corners[2], {14, 2});
    // The second timeline is translatex. Its last key of 10 is a length and so is doubled, like
    // the bone's own x.
    EXPECT_FLOAT_EQ(parsed.data->animations()[0].bones[1].keys.values[1], 20);
}

TEST(SkeletonDataTest, UndrawableAttachmentsAreSkippedWithAWarningEach) {
    const std::string json = R"({
      "bones": [{"name": "b"}],
      "slots": [{"name": "mesh", "bone": "b", "attachment": "m"}, {"name": "lost", "bone": "b", "attachment": "x"},
                {"name": "box", "bone": "b", "attachment": "bb"}, {"name": "odd", "bone": "b", "attachment": "o"},
                {"name": "ok", "bone": "b", "attachment": "a"}],
      "skins": [{"name": "default", "attachments": {
        "mesh": {"m": {"type": "mesh", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0, 0, 0]}},
        "lost": {"x": {"width": 4, "height": 4}},
        "box": {"bb": {"type": "boundingbox", "vertexCount": 1, "vertices": [0, 0]}},
        "odd": {"o": {"type": "sparkle"}},
        "ok": {"a": {"width": 4, "height": 2}}}}]
    })";
    // Has to exist before parse(), as the warnings are given while the file is read.
    LogCapture warnings;
    Parsed parsed = parse(json, kTinyAtlas);
    ASSERT_TRUE(parsed.data);
    // Four attachments cannot be drawn but only three warnings are due: a bounding box is a known
    // type that has no image, so it is dropped silently.
    ASSERT_EQ(warnings.lines.size(), 3u) << warnings.joined();
    // Slots come in name order.
    EXPECT_NE(warnings.lines[0].find("region 'x' not found in atlas inline.atlas"),
              std::string::npos)
        << warnings.joined();
    EXPECT_NE(warnings.lines[1].find("'m' of slot 'mesh' is a mesh"), std::string::npos)
        << warnings.joined();
    EXPECT_NE(warnings.lines[2].find("unknown type 'sparkle'"), std::string::npos)
        << warnings.joined();
    // The slots themselves keep the order of the file, unlike the warnings, so indices 0 to 3 are
    // the four without a drawable attachment and 4 is "ok".
    const auto& slots = parsed.data->slots();
    // An index of -1 stands for no attachment. The slot stays in the definition, so bones, draw
    // order and animations can still refer to it.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(slots[i].attachment, -1) << slots[i].name;
    // Skipped attachments take up no place in the list, so the only one kept has index 0 though it
    // was listed last.
    EXPECT_EQ(slots[4].attachment, 0);
}

TEST(SkeletonDataTest, SequenceDrawsItsSetupFrame) {
    // The region name is the attachment name plus a frame number: start 1 plus setup 1 is 2,
    // padded to 2 digits, which gives "eye02".
    const std::string json =
        R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "eye"}],
      "skins": [{"name": "default", "attachments": {"s": {"eye": {"width": 2, "height": 2,
        "sequence": {"count": 3, "start": 1, "digits": 2, "setup": 1}}}}}]})";
    // Three frames are declared but just two are packed. The setup frame is among them, and the
    // definition must load with that one alone.
    Parsed parsed =
        parse(json, "p.png\nsize: 8, 8\neye01\nbounds: 0, 0, 2, 2\neye02\nbounds: 4, 0, 2, 2\n");
    ASSERT_TRUE(parsed.data);
    ASSERT_EQ(parsed.data->attachments().size(), 1u);
    // The bottom left of "eye02", which starts at 4, 0 and measures 2 x 2 on an 8 x 8 page: 4 / 8
    // = 0.5 and 2 / 8 = 0.25. Frame "eye01" would give 0 for u.
    expectNear(parsed.data->attachments()[0].uvs[0], {0.5f, 0.25f});
}

TEST(SkeletonDataTest, ConstraintsAreIgnoredWithOneWarning) {
    // The file has both an ik and a transform constraint, so a count of 1 shows that the warning
    // is given once for the skeleton and not for each constraint or kind.
    LogCapture warnings;
    Parsed parsed =
        parse(R"({"bones": [{"name": "b"}], "ik": [{"name": "k", "bones": ["b"], "target": "b"}],
                             "transform": [{"name": "t"}]})");
    EXPECT_TRUE(parsed.data);
    EXPECT_EQ(warnings.lines.size(), 1u) << warnings.joined();
}

TEST(SkeletonDataTest, LegacyExportPlaysDrawOrderAndColourKeys) {
    LogCapture warnings;
    // A fixture that cannot be opened reads as empty text, which is not valid JSON, so a missing
    // file shows up at the check of the definition below.
    Parsed parsed = parse(readFixture("legacy.json"), readFixture("legacy.atlas"));
    ASSERT_TRUE(parsed.data);
    EXPECT_EQ(warnings.lines.size(), 1u) << warnings.joined();  // the linked mesh is not drawn
    SkeletonPose pose(*parsed.data);
    const engine::SkeletonAnimation& shuffle = *parsed.data->findAnimation("shuffle");
    struct Order {
        float time;
        std::vector<int> slots;
    };
    // "front" moves two places back at 0.5 s; the key at 1 s restores the setup order.
    const Order orders[] = {
        {0.25f, {0, 1, 2}}, {0.5f, {2, 0, 1}}, {0.75f, {2, 0, 1}}, {1, {0, 1, 2}}};
    // Order keys are not blended: each holds until the next, so 0.75 s shows the same order as 0.5
    // s. At 0.25 s no key has been reached and the setup order applies.
    for (const Order& o : orders) {
        SCOPED_TRACE(o.time);
        // The same pose is used for all the times, so the key at 1 s has to undo the order left by
        // the one at 0.5 s.
        pose.apply(shuffle, o.time, true);
        EXPECT_EQ(pose.drawOrder(), o.slots);
    }

    const engine::SkeletonAnimation& tint = *parsed.data->findAnimation("tint");
    // With a duration of 1 s, the 0.5 s used below is the half time that the symmetric ease relies
    // on.
    EXPECT_FLOAT_EQ(tint.duration, 1);
    pose.apply(tint, 0.5f, true);
    // A symmetric ease is halfway at half time; the two-colour key tints with its light colour.
    const engine::Color4F front = pose.slots()[2].color;
    EXPECT_NEAR(front.r, 0.5f, 1e-4f);
    EXPECT_NEAR(front.b, 0.5f, 1e-4f);
    EXPECT_EQ(pose.slots()[1].color, (engine::Color4F{0, 1, 0, 1}));
}

// A fault in the file gives no definition at all, unlike an attachment that cannot be drawn, which
// only costs that attachment.
TEST(SkeletonDataTest, MalformedSkeletonIsOneWarningAndNoDefinition) {
    struct Case {
        const char* json;
        // Part of the expected warning. It names the element and the field where there is one, so
        // that the fault can be found in a large export.
        const char* mentions;
    };
    // In the first row the text is 11 characters long, so the error is at column 12. A parent must
    // be listed before its child, so "b" counts as not found though it comes later. 1e39 fits a
    // double but not a float, whose largest value is about 3.4e38, while 1e999 is too large even
    // for a double and fails in the JSON parser. A curve on translate needs four numbers for each
    // of x and y, hence 8. With a single slot, a draw order offset of 3 points past the end.
    const Case cases[] = {
        {R"({"bones": [)", "parse error at line 1, column 12"},
        {"", "parse error"},
        {"[]", "not a JSON object"},
        {R"({"bones": {}})", "bones: expected an array"},
        {R"({"bones": [{"x": 1}]})", "bone #0, field 'name': missing"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bone 'a', field 'parent': bone 'b' not found"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone 'a' is listed twice"},
        {R"({"bones": [{"name": "a", "x": "1o"}]})", "bone 'a', field 'x': expected a number"},
        {R"({"bones": [{"name": "a", "y": 1e39}]})",
         "bone 'a', field 'y': the number is out of range"},
        {R"({"bones": [{"name": "a", "x": 1e999}]})", "number overflow"},
        {R"({"bones": [{"name": "a", "transform": "wobbly"}]})", "unknown mode 'wobbly'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})",
         "slot 's', field 'bone': bone 'z' not found"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}]})",
         "slot 's', field 'bone': missing"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "ff00zz00"}]})",
         "slot 's', field 'color': 'ff00zz00' is not a hex colour"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "fff"}]})",
         "field 'color'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "blend": "glow"}]})",
         "unknown blend"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": [{"name": "default", "attachments": {"s": {"r": {"width": 4}}}}]})",
         "'r' of slot 's': width and height are required"},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "default", "attachments": {"zz": {}}}]})",
         "slot 'zz' not found"},
        {R"({"skins": 5})", "skins: expected an array"},
        {R"({"animations": {"a": {"bones": {"nope": {"rotate": [{"time": 0}]}}}}})",
         "bone 'nope': no such bone"},
        {R"({"animations": {"a": {"slots": {"nope": {}}}}})", "slot 'nope': no such slot"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [{"time": -1}]}}}}})",
         "a key time cannot be negative"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": {"time": 1}}}}}})",
         "rotate: expected an array"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"translate": [
            {"curve": [0, 0, 1, 1]}, {"time": 1}]}}}}})",
         "expected 8 numbers"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [
            {"curve": "bouncy"}, {"time": 1}]}}}}})",
         "unknown curve"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [
            {"curve": [0, "x", 1, 1]}, {"time": 1}]}}}}})",
         "field '[1]': expected a number"},
        {R"({"animations": {"a": {"events": [{"time": 1, "name": "boom"}]}}})",
         "event 'boom' is not declared"},
        {R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}],
            "animations": {"a": {"drawOrder": [{"offsets": [{"slot": "s", "offset": 3}]}]}}})",
         "offset of slot 's' is out of range"},
        {R"({"animations": {"a": 7}})", "animation 'a': expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture warnings;
        // Parsed against an empty atlas. The row with a missing height must therefore fail on the
        // size before the region is looked up, since a missing region would be a mere warning.
        Parsed parsed = parse(c.json);
        EXPECT_FALSE(parsed.data);
        // Exactly one, so loading has to stop at the first fault and not report others that follow
        // from it.
        ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
        // The name in the prefix is the one the parse() helper passes in, and it tells which file
        // is at fault when several are loaded.
        EXPECT_NE(warnings.lines[0].find("skeleton inline.json: "), std::string::npos)
            << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.mentions), std::string::npos) << warnings.lines[0];
    }
}

}  // namespace
}  // namespace skeleton_test
