// Every scene of the route table (each activity level in its four variants, and the menus) and
// every scene a level hands over to (HandOver/LEVEL/N), built and played with scripted input,
// its costs side by side with their floors:
//   ms_frame      the engine's own CPU per frame with a null renderer (goal under 2 ms)
//   calls, runs   draw calls per frame on the GL renderer, and the runs of equal texture, blend
//                 and clip its draws make (the floor: one call a run)
//   screens       screens' worth of pixels filled per frame; screens_before with the draws
//                 hidden under an opaque full-screen backdrop counted too; opaque: the quads a
//                 frame draws with blending off
//   build_ms, decode_ms, build_x   building the scene (and its first frame) against decoding
//                 the image files it loaded alone (goal within 1.2x)
//   tex_MB, drawn_MB, tex_x        texture memory alive against the textures it drew over the
//                 play (goal within 1.1x)
// and, once, the start-up to the splash's first frame against a bare GL context start (goal
// within 2x). Scenes added to the route or hand-over table join by themselves.
// Run: SDL_VIDEODRIVER=offscreen taskset -c 0,1 build/release/bench/scene_bench
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "core/ScreenMetrics.h"
#include "main/Routes.h"
#include "main/SceneName.h"

#include <game/GameHarness.h>
#include <sdl/SdlPlatform.h>

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

constexpr Size kSurface{1024, 768};
constexpr int kScriptFrames = 120;  // one round of the scripted input
constexpr int kSettleFrames = 90;   // the scene's entrance, before measuring
constexpr int kBuildSamples = 3;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The scripted input, one step a frame in a round of two seconds: a circular stroke through
// the middle of the picture (painting, dragging), then a second of nothing.
void scriptFrame(game_test::GameHarness& game, int frame) {
    const int f = frame % kScriptFrames;
    const float angle = static_cast<float>(f) * 0.11f;
    const Vec2 at{512 + 150 * std::cos(angle), 384 + 150 * std::sin(angle)};
    if (f == 0) {
        game.press(at);
    } else if (f < 59) {
        game.move(at);
    } else if (f == 59) {
        game.release(at);
    } else {
        game.step();
    }
}

// A scene of the route table, or one its level's first scene hands over to; `play` brings it
// to a later state before it is measured.
struct Target {
    int code;
    const HandOver* handOver = nullptr;
    void (*play)(game_test::GameHarness&) = nullptr;
};

// The baraat once the bride's mother has taken the aarti.
void bringTheAarti(game_test::GameHarness& game) {
    game.tapSprite("BaratTool6.png");
    game.wait(4);
}

// Runs the target's scene in the variant the way the router (or the level's first scene, for a
// hand-over) builds it, and steps its first frame.
void openScene(game_test::GameHarness& game, const Target& target, int variant) {
    computeScreenMetrics(kSurface.width, kSurface.height);
    isSplashScreen = false;
    seedSetItem();  // the items on show from launch, which every dress-up and the mandap draw
    SubNo = variant;
    if (target.code >= 1 && target.code <= 12) ViewNo = target.code;
    if (target.handOver) {
        isMainScreen = false;
        if (target.handOver->beforeBuilding) target.handOver->beforeBuilding();
        Director::instance().replaceScene(target.handOver->createScene(), 0);
    } else {
        tempNext = target.code;
        NextScene1();
    }
    game.step();
}

// Steps one frame of the script; when the input has left the scene (a tap on a menu tile, a
// hand-over), builds it again so that only the scene itself is measured.
void playFrame(game_test::GameHarness& game, int frame, const Target& target, int variant,
               Scene*& scene) {
    scriptFrame(game, frame);
    if (Director::instance().runningScene() == scene && !Director::instance().isInTransition()) {
        return;
    }
    openScene(game, target, variant);
    if (target.play) target.play(game);
    scene = Director::instance().runningScene();
}

// Forwards to a renderer and counts what a perfect batcher could not avoid: the runs of equal
// texture, blend and clip in drawing order (stable by global z), per surface; and the textures
// drawn.
class RunCounter final : public Renderer {
public:
    explicit RunCounter(Renderer& inner) : inner_(inner) {}

    void beginFrame(Size framePixels, Size design) override {
        runs = 0;
        surfaces_.assign(1, {});
        inner_.beginFrame(framePixels, design);
    }
    void endFrame() override {
        runs += countRuns(surfaces_.front());
        inner_.endFrame();
    }
    void submit() override { inner_.submit(); }
    void drawQuads(Texture* texture, std::span<const Quad> quads, BlendFunc blend,
                   float globalZ) override {
        note(texture, blend, globalZ);
        if (blend == kBlendOpaque) opaqueDraws += static_cast<int>(quads.size());
        inner_.drawQuads(texture, quads, blend, globalZ);
    }
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, BlendFunc blend,
                       float globalZ) override {
        note(texture, blend, globalZ);
        inner_.drawTriangles(texture, vertices, indices, blend, globalZ);
    }
    void hideQueued(float globalZ) override { inner_.hideQueued(globalZ); }
    void pushClip(const Rect& rect) override {
        clips_.push_back(++lastClip_);
        inner_.pushClip(rect);
    }
    void popClip() override {
        if (!clips_.empty()) clips_.pop_back();
        inner_.popClip();
    }
    void flush() override {
        runs += countRuns(surfaces_.back());
        surfaces_.back().clear();
        inner_.flush();
    }
    bool pushTarget(Texture& target) override {
        if (!inner_.pushTarget(target)) return false;
        surfaces_.emplace_back();
        return true;
    }
    void popTarget() override {
        if (surfaces_.size() > 1) {
            runs += countRuns(surfaces_.back());
            surfaces_.pop_back();
        }
        inner_.popTarget();
    }
    void clearTarget(Texture& target, Color4F color) override { inner_.clearTarget(target, color); }
    std::optional<Image> readTarget(Texture& target) override { return inner_.readTarget(target); }
    std::optional<Image> readFrame() override { return inner_.readFrame(); }
    RenderStats lastFrameStats() const override { return inner_.lastFrameStats(); }
    int maxTextureSize() const override { return inner_.maxTextureSize(); }

    int runs = 0;
    int opaqueDraws = 0;  // quads drawn with blending off, over the whole play
    std::map<const Texture*, std::size_t> drawn;  // bytes, noted while they are alive

private:
    struct Draw {
        Texture* texture;
        BlendFunc blend;
        int clip;
        float z;
    };
    void note(Texture* texture, BlendFunc blend, float z) {
        if (surfaces_.empty()) surfaces_.emplace_back();
        surfaces_.back().push_back({texture, blend, clips_.empty() ? 0 : clips_.back(), z});
        if (texture) drawn[texture] = texture->bytes();
    }
    static int countRuns(std::vector<Draw>& draws) {
        std::stable_sort(draws.begin(), draws.end(),
                         [](const Draw& a, const Draw& b) { return a.z < b.z; });
        int count = 0;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const bool same = i > 0 && draws[i].texture == draws[i - 1].texture &&
                              draws[i].blend == draws[i - 1].blend &&
                              draws[i].clip == draws[i - 1].clip;
            count += same ? 0 : 1;
        }
        return count;
    }

    Renderer& inner_;
    std::vector<std::vector<Draw>> surfaces_{1};
    std::vector<int> clips_;
    int lastClip_ = 0;
};

struct Build {
    double buildMs;
    double decodeMs;
};

// Builds the scene afresh (nothing cached) and times it, then decodes the files it loaded.
Build timeBuild(const Target& target, int variant) {
    Build best{1e9, 1e9};
    for (int sample = 0; sample < kBuildSamples; ++sample) {
        game_test::GameHarness game{{.surface = kSurface}};
        const auto start = Clock::now();
        openScene(game, target, variant);
        const double build = msSince(start);
        const std::vector<std::string> names = TextureCache::instance().fileNames();
        const auto decodeStart = Clock::now();
        for (const std::string& name : names) {
            const auto bytes = FileSystem::instance().readBytes(name);
            if (bytes) benchmark::DoNotOptimize(ImageCodec::instance()->decode(*bytes));
        }
        best = {std::min(best.buildMs, build), std::min(best.decodeMs, msSince(decodeStart))};
    }
    return best;
}

struct Drawing {
    double calls = 0, runs = 0, screens = 0, screensBefore = 0;
    double textureMB = 0, drawnMB = 0;
    double opaque = 0;
};

// Counts as drawn the textures a still picture shows in place of its nodes over moving art: those
// nodes are not visited while the picture stands in (the opaque stack's own nodes are still
// queued and hidden each frame, so they count from the frames already).
void noteDrawnByPictures(Node* node, bool byPicture, std::map<const Texture*, std::size_t>& drawn) {
    if (!node->isVisible()) return;
    byPicture = byPicture || node->drawnBy();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); byPicture && sprite) {
        if (const Texture* texture = sprite->texture()) drawn[texture] = texture->bytes();
    }
    for (Node* child : node->children()) noteDrawnByPictures(child, byPicture, drawn);
}

// Plays the scene on the real renderer, every frame drawn, and averages what the frames cost.
Drawing measureDrawing(const Target& target, int variant) {
    // Frames go to the window's own surface: no frame texture joins the scene's.
    auto platform = SdlPlatform::create({.title = "bench", .surface = kSurface, .headless = true});
    if (!platform) std::abort();
    RunCounter counter(platform->renderer());
    Drawing d;
    {
        game_test::GameHarness game{
            {.surface = kSurface, .renderer = &counter, .drawOnDemand = false}};
        openScene(game, target, variant);
        if (target.play) target.play(game);
        Scene* scene = Director::instance().runningScene();
        for (int f = 0; f < kSettleFrames; ++f) game.step();
        counter.drawn.clear();
        counter.opaqueDraws = 0;
        const double screen = kSurface.width * kSurface.height;
        for (int f = 0; f < kScriptFrames; ++f) {
            const Scene* before = scene;
            playFrame(game, f, target, variant, scene);
            if (scene != before) counter.drawn.clear();  // built again: its own textures count
            const RenderStats stats = counter.lastFrameStats();
            d.calls += stats.drawCalls;
            d.runs += counter.runs;
            d.screens += stats.pixelsFilled / screen;
            d.screensBefore += (stats.pixelsFilled + stats.pixelsHidden) / screen;
        }
        d.opaque = counter.opaqueDraws;
        for (double* v : {&d.calls, &d.runs, &d.screens, &d.screensBefore, &d.opaque}) {
            *v /= kScriptFrames;
        }
        noteDrawnByPictures(scene, false, counter.drawn);
        std::size_t drawnBytes = 0;
        for (const auto& [texture, bytes] : counter.drawn) drawnBytes += bytes;
        d.textureMB = static_cast<double>(Texture::liveBytes()) / (1 << 20);
        d.drawnMB = static_cast<double>(drawnBytes) / (1 << 20);
    }
    return d;
}

void sceneBench(benchmark::State& state, const Target& target, int variant) {
    const Build build = timeBuild(target, variant);
    const Drawing drawing = measureDrawing(target, variant);

    game_test::GameHarness game{{.surface = kSurface}};
    openScene(game, target, variant);
    if (target.play) target.play(game);
    Scene* scene = Director::instance().runningScene();
    state.SetLabel(sceneLayerName(scene));
    for (int f = 0; f < kSettleFrames; ++f) game.step();
    int frame = 0;
    for (auto _ : state) {
        scriptFrame(game, frame++);
        if (Director::instance().runningScene() != scene) {
            state.PauseTiming();
            openScene(game, target, variant);
            if (target.play) target.play(game);
            scene = Director::instance().runningScene();
            state.ResumeTiming();
        }
    }

    state.counters["calls"] = drawing.calls;
    state.counters["runs"] = drawing.runs;
    state.counters["screens"] = drawing.screens;
    state.counters["screens_before"] = drawing.screensBefore;
    state.counters["opaque"] = drawing.opaque;
    state.counters["build_ms"] = build.buildMs;
    state.counters["decode_ms"] = build.decodeMs;
    state.counters["build_x"] = build.buildMs / std::max(build.decodeMs, 1e-3);
    state.counters["tex_MB"] = drawing.textureMB;
    state.counters["drawn_MB"] = drawing.drawnMB;
    state.counters["tex_x"] = drawing.textureMB / std::max(drawing.drawnMB, 1e-3);
}

// A bare GL context: video, a hidden window, the context, one cleared and finished frame.
void BM_BareContextStart(benchmark::State& state) {
    for (auto _ : state) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            state.SkipWithError("no GL context");
            break;
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The game's start: the platform (window, context, renderer), the launch sequence and the
// splash's first frame drawn and finished.
void BM_StartToSplashFrame(benchmark::State& state) {
    for (auto _ : state) {
        game_test::GameHarness game{{.surface = kSurface}};
        auto platform = SdlPlatform::create(
            {.title = "bench", .surface = kSurface, .headless = true, .offscreenFrames = true});
        if (!platform) {
            state.SkipWithError("no GL context");
            break;
        }
        Director::instance().setRenderer(&platform->renderer());
        Director::instance().setDrawOnDemand(false);
        game.launch();
        glFinish();
        Director::instance().reset();
        Director::instance().setRenderer(nullptr);
    }
}

BENCHMARK(BM_BareContextStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Registers a target's rows: NAME/VARIANT for each of the four weddings, or NAME alone for a menu,
// then the state's name, if any.
void registerScene(const std::string& name, const Target& target, bool activity,
                   const std::string& state = "") {
    for (int variant = 1; variant <= (activity ? 4 : 1); ++variant) {
        const std::string row = name + (activity ? "/" + std::to_string(variant) : "") + state;
        benchmark::RegisterBenchmark(row.c_str(), [target, variant](benchmark::State& s) {
            sceneBench(s, target, variant);
        })->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Route& route : gameRoutes()) {
        registerScene("Scene/" + std::to_string(route.code), {route.code},
                      route.code >= 1 && route.code <= 12);
    }
    registerScene("Scene/8", {8, nullptr, &bringTheAarti}, true, "/aarti");
    // HandOver/LEVEL/N: the level's N-th scene after its first.
    std::map<int, int> handOvers;
    for (const HandOver& handOver : gameHandOvers()) {
        const int n = ++handOvers[handOver.level];
        registerScene("HandOver/" + std::to_string(handOver.level) + "/" + std::to_string(n),
                      {handOver.level, &handOver}, true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
