// What headless runs skip and free: frames drawn to the screen only when read, and cached
// textures let go once a scene switch is over.
#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/TransformActions.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

constexpr Color4B kWhite{255, 255, 255, 255};

// A scene whose picture depends on every frame: a sprite moving across, and a render target
// that gets one stamp a frame along a line (skipping a frame's painting would leave a gap).
Scene* paintingScene() {
    Scene* scene = Scene::create();
    Sprite* mover = Sprite::create("Quadrants.png");
    mover->setPosition({100, 300});
    mover->setScale(4);
    mover->runAction(MoveBy::create(1, {600, 0}));
    scene->addChild(mover);

    RenderTarget* paint = RenderTarget::create(1024, 768);
    paint->setPosition({512, 384});
    scene->addChild(paint);
    // The stamp belongs to the tree under a hidden holder; the target draws it on its own.
    Node* holder = Node::create();
    holder->setVisible(false);
    scene->addChild(holder);
    Sprite* stamp = Sprite::create("Stamp.png");
    holder->addChild(stamp);
    stamp->setPosition({8, 600});
    paint->schedule(
        [paint, stamp](float) {
            stamp->setPosition(stamp->position() + Vec2{12, 0});
            paint->begin();
            paint->visit(stamp);
            paint->end();
        },
        "stamp");
    return scene;
}

Image shotAfter(bool drawOnDemand, int frames) {
    harness::GraphicsHarness h({320, 240}, drawOnDemand);
    if (!h.renderer()) return {};
    h.run(paintingScene());
    h.step(frames);
    return h.frame();
}

TEST(DrawOnDemand, ShotAfterSkippedFramesEqualsOneFromARunThatDrewEveryFrame) {
    harness::AssetFolder assets;
    assets.writePng("Quadrants.png", rendertest::quadrants(16, 16));
    assets.writePng("Stamp.png", Image::filled(6, 6, kWhite));
    const Image everyFrame = shotAfter(false, 40);
    if (everyFrame.rgba.empty()) GTEST_SKIP() << "no offscreen GL context here";
    const Image onDemand = shotAfter(true, 40);
    ASSERT_EQ(onDemand.width, everyFrame.width);
    ASSERT_EQ(onDemand.height, everyFrame.height);
    EXPECT_TRUE(onDemand.rgba == everyFrame.rgba);
    // The painting has kept going: a stamp from frame 30 is on it (x 380, y 600).
    EXPECT_EQ(everyFrame.at(380 * 320 / 1024, 239 - 600 * 240 / 768), kWhite);
}

class SwitchTextures : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Old.png", "New.png", "Both.png"}) {
            assets.writePng(name, Image::filled(4, 4, kWhite));
        }
        TextureCache::instance().add("Generated", Texture::create(Image::filled(2, 2, kWhite)));
    }
    static Scene* sceneOf(std::initializer_list<const char*> files) {
        Scene* scene = Scene::create();
        for (const char* file : files) scene->addChild(Sprite::create(file));
        return scene;
    }
    static bool cached(const char* name) { return TextureCache::instance().find(name) != nullptr; }

    harness::AssetFolder assets;
    harness::Harness h;
};

TEST_F(SwitchTextures, InstantSwitchFreesWhatTheNewSceneDoesNotDraw) {
    h.run(sceneOf({"Old.png", "Both.png"}));
    Director::instance().replaceScene(sceneOf({"New.png", "Both.png"}));
    h.step();
    EXPECT_FALSE(cached("Old.png"));
    EXPECT_TRUE(cached("New.png"));
    EXPECT_TRUE(cached("Both.png"));
    EXPECT_TRUE(cached("Generated")) << "a generated texture has no file to come back from";
    // A freed texture loads again on its next lookup.
    EXPECT_NE(TextureCache::instance().get("Old.png"), nullptr);
}

TEST_F(SwitchTextures, FadeKeepsTheOldTexturesUntilItEnds) {
    h.run(sceneOf({"Old.png"}));
    Director::instance().replaceScene(sceneOf({"New.png"}), 1.0f);
    h.wait(0.75);  // past the switch at half time
    ASSERT_EQ(static_cast<Sprite*>(h.scene()->children().front())->fileName(), "New.png");
    EXPECT_TRUE(cached("Old.png"));
    EXPECT_TRUE(cached("New.png"));
    h.wait(0.3);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_FALSE(cached("Old.png"));
    EXPECT_TRUE(cached("New.png"));
}

}  // namespace
