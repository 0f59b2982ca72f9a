// Rendering costs on the offscreen GL: sprites in a scene against the same quads handed straight
// to the renderer, erasing stamps into a render target, and capturing a frame as PNG.
// Run: build/<preset>/bench/render_bench   (no display needed)
#include <sdl/SdlPlatform.h>

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

using namespace engine;

namespace {

// Every director step gets this fixed time, so a frame advances the scene by the same amount
// however long it took to draw.
constexpr float kFrame = 1.0f / 60;

// The process's headless surface, design-sized, with a 16x16 sprite texture and a stamp.
SdlPlatform& platform() {
    // Built on the first call and shared by every benchmark after that. Each benchmark calls
    // platform() before its timed loop, which keeps the setup out of the measurement and puts the
    // textures in the cache before a sprite asks for them by name.
    static const std::unique_ptr<SdlPlatform> instance = [] {
        auto p = SdlPlatform::create(
            {.title = "bench", .surface = {1024, 768}, .headless = true, .offscreenFrames = true});
        if (!p) std::abort();
        Director::instance().setDesignResolution({1024, 768});
        TextureCache& cache = TextureCache::instance();
        cache.add("Dot.png", Texture::create(Image::filled(16, 16, {200, 80, 40, 255}), "Dot.png"));
        cache.add("BurnSprite.png",
                  Texture::create(Image::filled(32, 32, {255, 255, 255, 255}), "BurnSprite.png"));
        return p;
    }();
    return *instance;
}

std::vector<Vec2> positions(std::int64_t count) {
    // The fixed seed gives equal points for equal counts, so SceneSprites and RendererFloor draw
    // the same layout. The ranges keep a 16-unit sprite inside the 1024 x 768 surface: a centre at
    // x 1016 reaches 1016 + 8 = 1024.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(8, 1016), y(8, 760);
    std::vector<Vec2> out;
    for (std::int64_t i = 0; i < count; ++i) out.push_back({x(random), y(random)});
    return out;
}

void SceneSprites(benchmark::State& state) {
    platform();
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    for (Vec2 at : positions(state.range(0))) {
        Sprite* sprite = Sprite::create("Dot.png");
        sprite->setPosition(at);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    // One untimed step takes the first frame's one-off work out of the loop.
    director.step(kFrame);
    for (auto _ : state) {
        director.step(kFrame);
        // Waits until GL has carried out the frame's commands, so the time covers the drawing and
        // not just the queuing.
        glFinish();
    }
    // The count belongs to the last frame alone, not to the sum over the iterations.
    state.counters["draw_calls"] = platform().renderer().lastFrameStats().drawCalls;
    director.reset();
}

// The floor: the same quads, already in world space, handed to the renderer in one call.
void RendererFloor(benchmark::State& state) {
    platform();
    Renderer& renderer = platform().renderer();
    Texture* texture = TextureCache::instance().get("Dot.png");
    std::vector<Quad> quads;
    const Color4B white{255, 255, 255, 255};
    for (Vec2 at : positions(state.range(0))) {
        // Half of the 16-unit sprite on each side: a point at (100, 50) spans x 92 to 108 and y 42
        // to 58. The texture's v runs against y, 1 at y0 and 0 at y1.
        const float x0 = at.x - 8, y0 = at.y - 8, x1 = at.x + 8, y1 = at.y + 8;
        quads.push_back({{{{x0, y0}, {0, 1}, white},
                          {{x1, y0}, {1, 1}, white},
                          {{x0, y1}, {0, 0}, white},
                          {{x1, y1}, {1, 0}, white}}});
    }
    for (auto _ : state) {
        renderer.beginFrame(Director::instance().frameSize(), Director::instance().designSize());
        renderer.drawQuads(texture, quads, kBlendNormal, 0);
        renderer.endFrame();
        glFinish();
    }
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
}

// A stroke of the painting scenes: new stamp sprites, erasing, drawn in one begin/end.
void EraseStamps(benchmark::State& state) {
    platform();
    RenderTarget* target = RenderTarget::create(1024, 768);
    // Holds the target through the pool drain that ends each pass; the release after the loop
    // pairs with it.
    target->retain();
    const std::vector<Vec2> along = positions(1000);
    for (auto _ : state) {
        target->begin();
        for (Vec2 at : along) {
            // Created inside the timed loop on purpose: the cost of 1000 new sprites is part of
            // the stroke.
            Sprite* stamp = Sprite::create("BurnSprite.png");
            stamp->setScale(2);
            stamp->setBlendFunc(kBlendErase);
            stamp->setPosition(at);
            target->visit(stamp);
        }
        target->end();
        glFinish();
        // Drained on each pass, after end(), so that the stamps do not pile up over the
        // iterations.
        AutoreleasePool::instance().drain();
    }
    target->release();
}

void CaptureFramePng(benchmark::State& state) {
    platform();
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    Sprite* background = Sprite::create("Dot.png");
    background->setPosition(512, 384);
    // Stretches the 16 x 16 texture to 16 * 64 = 1024 by 16 * 48 = 768, the whole design area.
    background->setScale(64, 48);
    scene->addChild(background);
    director.runWithScene(scene);
    // Draws the frame to be captured. The loop does not step again, so each pass saves the same
    // picture to the same path.
    director.step(kFrame);
    const std::string path = (std::filesystem::temp_directory_path() / "bench-shot.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(saveFrame(path));
    std::filesystem::remove(path);
    director.reset();
}

}  // namespace

// The counts match those of RendererFloor, so rows compare pair by pair and the difference is the
// cost of the scene.
BENCHMARK(SceneSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RendererFloor)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EraseStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureFramePng)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
