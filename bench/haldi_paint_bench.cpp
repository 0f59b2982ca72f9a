// One move of the haldi spreader and of the mehndi cone on the offscreen GL: a 1000-unit stroke
// of erasing stamps into the paint layer, the probe and the walk over the check points (26 on
// the bride, 34 on the hands), side by side with drawing one window-sized sprite into the same
// layer.
// Run: build/<preset>/bench/haldi_paint_bench   (no display needed)
#include "core/Painting.h"

#include <sdl/SdlPlatform.h>

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

// The haldi scene's check points; the stroke below ends far from all of them, so every move
// walks the whole list.
constexpr Vec2 kCheckPoints[] = {
    {491, 638}, {536, 638}, {512, 614}, {512, 576}, {491, 545}, {530, 543}, {548, 580},
    {417, 419}, {418, 385}, {437, 346}, {451, 293}, {605, 425}, {602, 390}, {585, 350},
    {563, 286}, {456, 147}, {461, 119}, {450, 84},  {474, 68},  {446, 53},  {554, 146},
    {565, 120}, {548, 99},  {571, 81},  {543, 68},  {569, 55},
};
constexpr PaintTool kSpreader{{-35, -50}, 4};
// The mehndi scene's hand points (the stroke below misses them too).
constexpr Vec2 kHandPoints[] = {
    {272, 552}, {328, 620}, {328, 620}, {366, 656}, {435, 648}, {478, 494}, {496, 584},
    {604, 560}, {700, 530}, {700, 662}, {802, 560}, {284, 471}, {338, 387}, {368, 495},
    {416, 393}, {638, 495}, {800, 489}, {431, 147}, {413, 177}, {377, 189}, {431, 213},
    {371, 243}, {407, 243}, {659, 155}, {617, 197}, {701, 215}, {605, 257}, {713, 287},
    {629, 317}, {677, 353}, {761, 353}, {605, 373}, {674, 430}, {752, 434},
};
constexpr PaintTool kCone{{-20, 90}, 6};
constexpr Vec2 kConeFrom{12, 640}, kConeTo{1012, 640};  // its stamps run along y 730
constexpr PaintingOptions kConePaint{.stampScale = 2, .probeScale = 2};
constexpr Vec2 kStrokeFrom{12, 740}, kStrokeTo{1012, 740};  // 1000 units

// The process's headless surface, design-sized, with the stamp (40 x 40, as the game's) and a
// window-sized picture.
SdlPlatform& platform() {
    static const std::unique_ptr<SdlPlatform> instance = [] {
        auto p = SdlPlatform::create(
            {.title = "bench", .surface = {1024, 768}, .headless = true, .offscreenFrames = true});
        if (!p) std::abort();
        Director::instance().setDesignResolution({1024, 768});
        TextureCache& cache = TextureCache::instance();
        cache.add("BurnSprite.png",
                  Texture::create(Image::filled(40, 40, {255, 255, 255, 255}), "BurnSprite.png"));
        cache.add("Picture.png",
                  Texture::create(Image::filled(1024, 768, {240, 190, 60, 255}), "Picture.png"));
        return p;
    }();
    return *instance;
}

// A scene layer holding the paint layer, covered with the picture.
struct PaintScene {
    explicit PaintScene(PaintingOptions options = {}) {
        platform();
        layer = Node::create();
        layer->retain();
        picture = Sprite::create("Picture.png");
        picture->setPosition(512, 384);
        layer->addChild(picture);
        painting.addTo(layer, options);
        painting.cover({picture});
        AutoreleasePool::instance().drain();
    }
    ~PaintScene() { layer->release(); }

    Node* layer = nullptr;
    Sprite* picture = nullptr;
    Painting painting;
};

void SpreaderMove1000(benchmark::State& state) {
    PaintScene scene;
    scene.painting.setCheckPoints(kCheckPoints);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.painting.stroke(kStrokeFrom, kStrokeTo, kSpreader));
        glFinish();
    }
    state.counters["stamps"] = 1000;
}

void ConeMove1000(benchmark::State& state) {
    PaintScene scene(kConePaint);
    scene.painting.setCheckPoints(kHandPoints);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.painting.stroke(kConeFrom, kConeTo, kCone));
        glFinish();
    }
    state.counters["stamps"] = 1000;
}

// The yardstick: one window-sized sprite drawn into the paint layer.
void FullWindowSprite(benchmark::State& state) {
    PaintScene scene;
    RenderTarget* paint = scene.painting.paintLayer();
    for (auto _ : state) {
        paint->begin();
        paint->visit(scene.picture);
        paint->end();
        glFinish();
    }
}

}  // namespace

BENCHMARK(SpreaderMove1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConeMove1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullWindowSprite)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
