// Particles on the real offscreen GL renderer: emitted particles land in a render target with
// the file's blend.
#include <engine/Node.h>
#include <engine/ParticleSystem.h>
#include <engine/RenderTarget.h>
#include <engine/Scene.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include "ParticleFixture.h"

using namespace engine;
using particletest::Plist;

namespace {

// Renders a live system into a 64 by 64 target on a real GL context, once per blend pair, and
// reads single pixels back. The scene is stepped first so that particles exist, then the target is
// cleared and the system drawn into it separately. Without a context the test is skipped.
constexpr int kSide = 64;

// Pixel at (x, y) with y counted up from the bottom, as the target's space is.
Color4B pixel(const Image& image, int x, int y) {
    // Image rows are counted from the top: in a 64 high image, y = 4 is row 59.
    return image.at(x, image.height - 1 - y);
}

TEST(ParticlePixelTest, EmittedParticlesShowInARenderTargetWithTheFileBlend) {
    harness::AssetFolder assets;
    harness::GraphicsHarness h;
    if (h.renderer() == nullptr) GTEST_SKIP() << "no offscreen GL context here";
    ParticleSystem::purgeDefinitions();
    assets.writePng("spark.png", Image::filled(4, 4, {255, 255, 255, 255}));
    Scene* scene = Scene::create();
    Node* layer = Node::create();
    scene->addChild(layer);
    h.run(scene);
    RefPtr<RenderTarget> target = RenderTarget::create(kSide, kSide);

    struct Case {
        const char* what;
        int source, destination;
        Color4F background;
        Color4B centre;
    };
    // With 770/1 both factors become One, so red is added to the blue background and gives 255, 0,
    // 255; the summed alpha is clamped at 255.
    const Case cases[] = {
        {"normal", 770, 771, {0, 0, 0, 0}, {255, 0, 0, 255}},
        {"additive over blue", 770, 1, {0, 0, 1, 1}, {255, 0, 255, 255}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name per row keeps the second system from being given the first one's cached
        // definition, as nothing is purged inside the loop.
        const std::string file = "Red" + std::to_string(n++) + ".plist";
        assets.writeBytes(file, Plist::complete()
                                    .real("startParticleSize", 16)
                                    .real("startColorGreen", 0)
                                    .real("startColorBlue", 0)
                                    .real("finishColorGreen", 0)
                                    .real("finishColorBlue", 0)
                                    .integer("blendFuncSource", c.source)
                                    .integer("blendFuncDestination", c.destination)
                                    .xml());
        ParticleSystem* system = ParticleSystem::create({.file = file});
        system->setPosition(kSide / 2, kSide / 2);
        layer->addChild(system);
        // The particles are at rest and all sit on the centre, so the 16-point square covers 24 to
        // 40 on both axes: the pixel at 32 lies inside and the one at 4 outside, where the
        // background must be untouched.
        h.step(10);
        ASSERT_GT(system->particleCount(), 0u);

        target->clear(c.background);
        target->begin();
        target->visit(system);
        target->end();
        const Image drawn = target->readPixels();
        EXPECT_EQ(pixel(drawn, kSide / 2, kSide / 2), c.centre);
        const Color4B outside = pixel(drawn, 4, 4);
        EXPECT_EQ(outside.b, c.background.b * 255);
        EXPECT_EQ(outside.r, 0);
        system->removeFromParent();
    }
}

}  // namespace
