// The Skeleton node over the committed fixture: what it hands the renderer, how it follows the
// director's clock, and how it copes with unknown names and missing or broken files.
#include "SkeletonTestSupport.h"

#include <harness/Graphics.h>
#include <harness/Harness.h>

#include <engine/FileSystem.h>
#include <engine/Scene.h>
#include <engine/Skeleton.h>
#include <engine/SkeletonCache.h>
#include <engine/TextureCache.h>

#include <limits>

namespace skeleton_test {
namespace {

using engine::Color4B;
using engine::Skeleton;
using engine::Vec2;

// Gives each test a fresh asset folder holding the chain skeleton, its atlas and both pages. gtest
// builds a new fixture object per test, so a file that one test removes or adds does not reach the
// next, and TearDown clears the process-wide pool and skeleton cache that would otherwise carry
// over.
class SkeletonNodeTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"chain.json", "chain.atlas"})
            assets_.writeBytes(file, readFixture(file));
        assets_.writePng("chain.png", engine::Image::filled(64, 64, {255, 255, 255, 255}));
        assets_.writePng("chain2.png", engine::Image::filled(32, 32, {255, 255, 255, 255}));
    }
    void TearDown() override {
        // Drain first: skeletons and scenes that a test created and never released go before the
        // cache that served them is reset.
        engine::AutoreleasePool::instance().drain();
        engine::SkeletonCache::instance().reset();
    }

    // Checks with EXPECT because gtest's ASSERT macros need a function returning void. After a
    // failed load the test therefore runs on with an empty skeleton.
    Skeleton* chain() {
        Skeleton* skeleton = Skeleton::create({.json = "chain.json", .atlas = "chain.atlas"});
        EXPECT_TRUE(skeleton->isLoaded());
        return skeleton;
    }
    // Looks the page up without loading it, so null means that the texture cache does not hold it.
    static engine::Texture* page(const char* file) {
        return engine::TextureCache::instance().find(file);
    }

    harness::AssetFolder assets_;
};

// Slots draw body, arm, glow (additive), hat (second page), badge.
TEST_F(SkeletonNodeTest, EachRunOfEqualTextureAndBlendIsOneCall) {
    Skeleton* skeleton = chain();
    skeleton->setGlobalZOrder(3);
    RecordingRenderer renderer;
    skeleton->visit(renderer, {}, engine::kOpaque);
    struct Run {
        const char* page;
        engine::BlendFunc blend;
        std::size_t quads;
    };
    // Five quads make four calls. Body and arm share page and blend, glow changes the blend, and
    // hat changes the page. Badge matches the first run again but must stay a call of its own,
    // since joining it would draw it beneath glow and hat.
    const Run runs[] = {{"chain.png", engine::kBlendNormal, 2},
                        {"chain.png", engine::kBlendAdditive, 1},
                        {"chain2.png", engine::kBlendNormal, 1},
                        {"chain.png", engine::kBlendNormal, 1}};
    ASSERT_EQ(renderer.calls.size(), std::size(runs));
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(renderer.calls[i].texture, page(runs[i].page));
        // Without this, a page missing from the cache would compare equal to a null texture in the
        // call.
        EXPECT_NE(renderer.calls[i].texture, nullptr);
        EXPECT_EQ(renderer.calls[i].blend, runs[i].blend);
        EXPECT_EQ(renderer.calls[i].quads.size(), runs[i].quads);
        EXPECT_EQ(renderer.calls[i].globalZ, 3);
    }
    EXPECT_EQ(renderer.triangleCalls, 0);
}

TEST_F(SkeletonNodeTest, QuadsAreInWorldSpaceThroughTheNodeTransform) {
    Skeleton* skeleton = chain();
    skeleton->setPosition(200, 100);
    skeleton->setScale(2);
    skeleton->setRotation(90);  // clockwise: (x, y) turns to (y, -x)
    RecordingRenderer renderer;
    skeleton->visit(renderer, {}, engine::kOpaque);
    ASSERT_FALSE(renderer.calls.empty());
    const engine::Quad& body = renderer.calls[0].quads[0];
    // The body's corners in skeleton space are BL (115, 40), TL (105, 40), TR (105, 60),
    // BR (115, 60); a quad lists BL, BR, TL, TR.
    const Vec2 skeletonSpace[] = {{115, 40}, {115, 60}, {105, 40}, {105, 60}};
    // In the order of the quad, BL, BR, TL, TR. The body fills 20 x 10 at the page's top left
    // corner and v grows downwards, so the bottom corners have v = 10/64 and the top ones 0.
    const Vec2 uvs[] = {{0, 10.0f / 64}, {20.0f / 64, 10.0f / 64}, {0, 0}, {20.0f / 64, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vec2 p = skeletonSpace[i];
        // Scale, then turn, then move: BL (115, 40) doubles to (230, 80), turns to (80, -230) and
        // lands on (280, -130). The tolerance is wider than for the uvs because floats in the
        // hundreds round more coarsely.
        expectNear(body.corners[i].position, {200 + 2 * p.y, 100 - 2 * p.x}, 1e-3f);
        expectNear(body.corners[i].uv, uvs[i], 1e-6f);
        EXPECT_EQ(body.corners[i].color, (Color4B{255, 255, 255, 255}));
    }
}

TEST_F(SkeletonNodeTest, SlotColourNodeColourAndOpacityMultiplyPremultiplied) {
    Skeleton* skeleton = chain();
    // No green, so that channel must come out as 0 whatever the slot holds. In the badge, blue is
    // halved by its slot as well as multiplied by the alpha, giving 16 where red gives 32.
    skeleton->setColor({255, 0, 255});
    skeleton->setOpacity(128);
    RecordingRenderer renderer;
    skeleton->visit(renderer, {}, engine::kOpaque);
    ASSERT_EQ(renderer.calls.size(), 4u);
    // Badge: slot FF808080, attachment alpha 80, node opacity 128: alpha 0.5^3 of 255.
    EXPECT_EQ(renderer.calls[3].quads[0].corners[0].color, (Color4B{32, 0, 16, 32}));
    // The body's alpha comes from the node's opacity alone, and red and blue are multiplied by it:
    // 255 * 128/255 = 128.
    EXPECT_EQ(renderer.calls[0].quads[0].corners[0].color, (Color4B{128, 0, 128, 128}));
}

TEST_F(SkeletonNodeTest, SlotAlphaHidesAndShowsItsAttachmentThroughAnimations) {
    RecordingRenderer renderer;
    harness::Harness h({.renderer = &renderer});
    engine::Scene* scene = engine::Scene::create();
    Skeleton* skeleton = chain();
    scene->addChild(skeleton);
    h.run(scene);
    // A looping animation keeps being applied in every frame below, so the test also shows that it
    // does not write the slot's alpha back.
    ASSERT_TRUE(skeleton->setAnimation(1, "wave", true));
    engine::SkeletonSlot* hat = skeleton->findSlot("hat");
    ASSERT_NE(hat, nullptr);
    hat->color.a = 0;
    h.wait(0.5);
    // The recorder adds up calls over frames; clearing it just before a single step leaves exactly
    // one frame to count.
    renderer.calls.clear();
    h.step();
    for (const auto& call : renderer.calls) EXPECT_NE(call.texture, page("chain2.png"));
    // Body with arm, glow, and badge. Glow and badge become neighbours without the hat but differ
    // in blend, so they do not merge.
    EXPECT_EQ(renderer.calls.size(), 3u);

    hat->color.a = 1;
    renderer.calls.clear();
    h.step();
    ASSERT_EQ(renderer.calls.size(), 4u);
    EXPECT_EQ(renderer.calls[2].texture, page("chain2.png"));
}

TEST_F(SkeletonNodeTest, AnimationTimeFollowsTheDirectorClockOnceOnStage) {
    harness::Harness h;
    // No scene holds the skeleton during the first part, so this reference keeps it alive while
    // frames run.
    const engine::RefPtr<Skeleton> skeleton = chain();
    ASSERT_TRUE(skeleton->setAnimation(1, "blink", false));
    ASSERT_TRUE(skeleton->addAnimation(1, "walk", false));
    // Off stage nothing moves.
    h.run(engine::Scene::create());
    h.wait(1);
    EXPECT_FLOAT_EQ(skeleton->state().current(1)->trackTime, 0);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(skeleton.get());
    h.run(scene);
    // Starting the scene may already have advanced the track, so the check below measures the
    // difference from here.
    const float started = skeleton->state().current(1)->trackTime;
    h.wait(0.25);
    EXPECT_NEAR(skeleton->state().current(1)->trackTime - started, 0.25f, 1e-4f);
    EXPECT_EQ(skeleton->state().current(1)->animation->name, "blink");
    // At least 1.25 s have now passed, beyond blink's 0.5 s but short of the end of the 2 s walk
    // that follows it.
    h.wait(1);
    EXPECT_EQ(skeleton->state().current(1)->animation->name, "walk");
    // walk: the body moves 10 right and 4 down over 2 s.
    const float walked = skeleton->state().current(1)->trackTime;
    // Starts from (100, 50) and moves 5 right and 2 down per second: 0.75 s into walk it would be
    // at (103.75, 48.5).
    const engine::SkeletonBone& body = skeleton->pose()->bones()[1];
    EXPECT_NEAR(body.worldX, 100 + 5 * walked, 1e-3f);
    EXPECT_NEAR(body.worldY, 50 - 2 * walked, 1e-3f);
}

TEST_F(SkeletonNodeTest, DurationsByName) {
    Skeleton* skeleton = chain();
    // All five lengths differ, so a lookup that lands on the wrong animation cannot pass by
    // chance.
    const std::pair<const char*, float> durations[] = {
        {"wave", 1}, {"blink", 0.5f}, {"drop", 0.25f}, {"walk", 2}, {"steps", 3}};
    for (const auto& [name, seconds] : durations) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(skeleton->animationDuration(name), seconds);
        EXPECT_EQ(skeleton->findAnimation(name)->name, name);
    }
}

TEST_F(SkeletonNodeTest, UnknownNamesWarnOnceEachAndChangeNothing) {
    Skeleton* skeleton = chain();
    ASSERT_TRUE(skeleton->setAnimation(0, "wave", false));
    // Capturing starts after the load and the valid call, so only the four failing lookups are
    // counted.
    LogCapture warnings;
    EXPECT_FALSE(skeleton->setAnimation(0, "nope", false));
    EXPECT_FALSE(skeleton->addAnimation(0, "nope", false));
    EXPECT_FLOAT_EQ(skeleton->animationDuration("nope"), 0);
    EXPECT_EQ(skeleton->findSlot("nope"), nullptr);
    // One line per call, although three of the calls ask for the same missing animation.
    ASSERT_EQ(warnings.lines.size(), 4u) << warnings.joined();
    EXPECT_NE(warnings.lines[0].find("chain.json has no animation 'nope'"), std::string::npos);
    EXPECT_NE(warnings.lines[3].find("chain.json has no slot 'nope'"), std::string::npos);
    EXPECT_EQ(skeleton->state().current(0)->animation->name, "wave");
    EXPECT_EQ(skeleton->state().queued(0), 0u);
}

TEST_F(SkeletonNodeTest, MissingOrBrokenFilesGiveAnEmptySkeletonAfterOneWarning) {
    assets_.writeBytes("broken.json", R"({"bones": [{"name": "root"}], "slots": [)");
    assets_.writeBytes("broken.atlas", "chain.png\nsize: 64, 64\nbody\nbounds: 0, 0, 20\n");
    struct Case {
        const char* json;
        const char* atlas;
        const char* mentions;
        float scale = 1;
    };
    const Case cases[] = {
        {"absent.json", "chain.atlas", "absent.json"},
        {"chain.json", "absent.atlas", "absent.atlas"},
        {"broken.json", "chain.atlas",
         "skeleton broken.json: [json.exception.parse_error.101] parse error at line 1"},
        {"chain.json", "broken.atlas", "atlas broken.atlas: line 4, field 'bounds'"},
        {"chain.json", "chain.atlas", "is not a positive number", 0},
        {"chain.json", "chain.atlas", "is not a positive number",
         std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json + std::string(" + ") + c.atlas);
        // A new capture per case keeps the counts apart; it spans both creations.
        LogCapture warnings;
        Skeleton* skeleton = Skeleton::create({.json = c.json, .atlas = c.atlas, .scale = c.scale});
        ASSERT_NE(skeleton, nullptr);
        EXPECT_FALSE(skeleton->isLoaded());
        // Every later call is ignored quietly.
        EXPECT_FALSE(skeleton->setAnimation(0, "wave", false));
        EXPECT_FALSE(skeleton->addAnimation(0, "wave", false));
        EXPECT_FLOAT_EQ(skeleton->animationDuration("wave"), 0);
        EXPECT_EQ(skeleton->findSlot("hat"), nullptr);
        skeleton->update(0.5f);
        RecordingRenderer renderer;
        skeleton->visit(renderer, {}, engine::kOpaque);
        EXPECT_TRUE(renderer.calls.empty());
        // Built again, as a scene is, after the purge of a scene switch: a broken file is not
        // warned about again (a bad scale is the caller's, every time).
        engine::SkeletonCache::instance().purge();
        EXPECT_FALSE(
            Skeleton::create({.json = c.json, .atlas = c.atlas, .scale = c.scale})->isLoaded());
        // NaN > 0 is false, so both bad scales expect two warnings, one per creation, while a bad
        // file expects one.
        ASSERT_EQ(warnings.lines.size(), c.scale > 0 ? 1u : 2u) << warnings.joined();
        EXPECT_NE(warnings.lines[0].find(c.mentions), std::string::npos) << warnings.lines[0];
    }
}

TEST_F(SkeletonNodeTest, MissingPageIsOneWarningAndOnlyItsSlotsVanish) {
    std::filesystem::remove(assets_.path() / "chain2.png");
    // Purged after the removal, so that nothing cached about the page earlier can stand in for the
    // deleted file.
    engine::FileSystem::instance().purgeCache();
    LogCapture warnings;
    Skeleton* skeleton = chain();
    ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
    EXPECT_NE(warnings.lines[0].find("chain2.png"), std::string::npos);
    RecordingRenderer renderer;
    skeleton->visit(renderer, {}, engine::kOpaque);
    // Only the hat's run is gone; the skeleton still counts as loaded, which chain() has checked.
    ASSERT_EQ(renderer.calls.size(), 3u);
    for (const auto& call : renderer.calls) EXPECT_EQ(call.texture, page("chain.png"));
}

TEST_F(SkeletonNodeTest, SkeletonsOfTheSameFilesShareOneDefinition) {
    Skeleton* first = chain();
    Skeleton* second = chain();
    EXPECT_EQ(first->data(), second->data());
    // The definition is shared but each node has its own pose, so animating one does not move the
    // other.
    EXPECT_NE(first->pose(), second->pose());
    Skeleton* scaled = Skeleton::create({.json = "chain.json", .atlas = "chain.atlas", .scale = 2});
    // Scale is part of what tells definitions apart, yet both scales still use the same atlas
    // object.
    EXPECT_NE(scaled->data(), first->data());
    EXPECT_EQ(&scaled->data()->atlas(), &first->data()->atlas());
}

// A scene switch lets go of the definitions no skeleton on stage uses, and with them their pages.
TEST_F(SkeletonNodeTest, SceneSwitchFreesThePagesOfSkeletonsOffStage) {
    harness::Harness h;
    engine::Scene* first = engine::Scene::create();
    first->addChild(chain());
    h.run(first);
    // Proves that the page was cached before the switch; otherwise the null check at the end would
    // show nothing.
    ASSERT_NE(page("chain.png"), nullptr);
    engine::Director::instance().replaceScene(engine::Scene::create());
    // The switch happens during this step, which must also release the old scene, its skeleton,
    // the unused definition and then the page. The old scene pointer must not be used after it.
    h.step();
    EXPECT_EQ(engine::SkeletonCache::instance().size(), 0u);
    EXPECT_EQ(page("chain.png"), nullptr);
}

}  // namespace
}  // namespace skeleton_test
