// Skeleton costs per frame: 20 skeletons of 30 bones, each looping an animation that keys every
// bone (bezier rotations, translations, slot alphas): posing alone, posing and building the
// quads (null renderer), and whole frames drawn by the offscreen GL renderer.
// Run: build/<preset>/bench/skeleton_bench   (no display needed)
#include <sdl/SdlPlatform.h>

#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Skeleton.h>
#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>
#include <engine/TextureCache.h>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSkeletons = 20;
constexpr int kBones = 30;

// Four 16 x 16 regions, one of them stored rotated and one trimmed with offsets, so building the
// quads meets those cases as well as the plain one. The page name has to match the texture name
// that definition() puts in the cache.
constexpr const char* kAtlas =
    "bench_skeleton.png\nsize: 64, 64\nr0\nbounds: 0, 0, 16, 16\nr1\nbounds: 16, 0, 16, 16\n"
    "r2\nbounds: 0, 16, 16, 16\n  rotate: 90\nr3\nbounds: 16, 16, 12, 12\n  offsets: 2, 2, 16, "
    "16\n";

// A tree of bones (each the child of bone (i - 1) / 2), one slot and region per bone, and a
// one-second loop keying every bone's rotation, every third bone's translation and every
// fifth slot's alpha.
std::string skeletonJson() {
    // The root is written apart because it has no parent. Each later bone's parent has a lower
    // index, so parents are listed before their children: bone 7 hangs from bone 3.
    std::string bones = R"({"name": "b0"})";
    std::string slots;
    std::string skin;
    std::string rotations;
    std::string alphas;
    for (int i = 0; i < kBones; ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) {
            bones += R"(, {"name": "b)" + n + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
                     R"(", "x": 12, "rotation": )" + std::to_string(i * 7) + "}";
        }
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n + R"(", "bone": "b)" + n +
                 R"(", "attachment": "a"})";
        // Each slot names its attachment "a", and the path picks the region in turn: slot 6 draws
        // r2, the rotated one.
        skin += std::string(i ? ", " : "") + R"("s)" + n + R"(": {"a": {"path": "r)" +
                std::to_string(i % 4) + R"(", "x": 4, "width": 16, "height": 16}})";
        // The first and last keys are equal, so the loop restarts without a jump. Only the segment
        // from 0 to 0.5 s is a bezier.
        rotations += std::string(i ? ", " : "") + R"("b)" + n + R"(": {"rotate": [
            {"value": 0, "curve": [0.2, 0, 0.3, 20]}, {"time": 0.5, "value": 20},
            {"time": 1, "value": 0}])";
        if (i % 3 == 0) {
            rotations +=
                R"(, "translate": [{"x": 0}, {"time": 0.5, "x": 3, "y": -2}, {"time": 1}])";
        }
        rotations += "}";
        // Slots 0, 5, 10 and so on up to 25 are keyed. The separator depends on what is already
        // written, since most slots add nothing here.
        if (i % 5 == 0) {
            alphas +=
                std::string(alphas.empty() ? "" : ", ") + R"("s)" + n +
                R"(": {"alpha": [{"value": 1}, {"time": 0.5, "value": 0.5}, {"time": 1, "value": 1}]})";
        }
    }
    return R"({"skeleton": {"spine": "4.1.24"}, "bones": [)" + bones + R"(], "slots": [)" + slots +
           R"(], "skins": [{"name": "default", "attachments": {)" + skin +
           R"(}}], "animations": {"dance": {"bones": {)" + rotations + R"(}, "slots": {)" + alphas +
           "}}}}";
}

// Built on the first call and kept until the process exits, so repeated runs share one GL context.
// Without a platform there is nothing to measure, hence the abort.
SdlPlatform& platform() {
    static const std::unique_ptr<SdlPlatform> instance = [] {
        auto p = SdlPlatform::create(
            {.title = "bench", .surface = {1024, 768}, .headless = true, .offscreenFrames = true});
        if (!p) std::abort();
        Director::instance().setDesignResolution({1024, 768});
        return p;
    }();
    return *instance;
}

// Parsed once and shared by the skeletons of every benchmark. The white texture enters the cache
// before loadPages runs, under the page's own name.
SkeletonData& definition() {
    static const RefPtr<SkeletonData> data = [] {
        TextureCache::instance().add(
            "bench_skeleton.png",
            Texture::create(Image::filled(64, 64, {255, 255, 255, 255}), "bench_skeleton.png"));
        RefPtr<SkeletonAtlas> atlas = SkeletonAtlas::parse(kAtlas, "bench.atlas");
        if (!atlas) std::abort();
        atlas->loadPages("");
        RefPtr<SkeletonData> parsed = SkeletonData::parse(skeletonJson(), *atlas, 1, "bench.json");
        // A definition with fewer bones would still run but give misleadingly low times, so a
        // wrong count ends the program.
        if (!parsed || parsed->bones().size() != kBones) std::abort();
        return parsed;
    }();
    return *data;
}

// Twenty skeletons spread over the screen, each at its own point of the loop.
std::vector<RefPtr<Skeleton>> skeletons() {
    std::vector<RefPtr<Skeleton>> out;
    for (int i = 0; i < kSkeletons; ++i) {
        RefPtr<Skeleton> skeleton = Skeleton::createWithData(&definition());
        // Five columns 200 apart and four rows 170 apart: skeleton 7 is in column 2, row 1, at
        // (500, 320).
        skeleton->setPosition(static_cast<float>(100 + (i % 5) * 200),
                              static_cast<float>(150 + (i / 5) * 170));
        skeleton->setAnimation(0, "dance", true);
        // Start times run from 0 to 0.95 s of the one-second loop, so the skeletons don't all
        // cross the same keys in the same frame.
        skeleton->update(0.05f * static_cast<float>(i));
        out.push_back(skeleton);
    }
    return out;
}

void SkeletonPose20x30(benchmark::State& state) {
    // Created before the timed loop, so parsing and setup don't count.
    const std::vector<RefPtr<Skeleton>> all = skeletons();
    for (auto _ : state) {
        for (const RefPtr<Skeleton>& skeleton : all) skeleton->update(kFrame);
    }
}

void SkeletonPoseAndQuads20x30(benchmark::State& state) {
    const std::vector<RefPtr<Skeleton>> all = skeletons();
    NullRenderer renderer;
    for (auto _ : state) {
        for (const RefPtr<Skeleton>& skeleton : all) {
            skeleton->update(kFrame);
            // The update is the same as in SkeletonPose20x30, so the difference between the two
            // results is the cost of the visit.
            skeleton->visit(renderer, {}, kOpaque);
        }
    }
}

// Whole frames: scheduler, posing, queueing and the GL draw, against the same frame empty.
void SkeletonFrameGL(benchmark::State& state) {
    // Called for its side effect: the platform and design resolution must be in place before the
    // scene is built.
    platform();
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    // The argument only switches the skeletons on: any positive value adds all kSkeletons. The
    // temporary vector is gone after the loop, leaving the scene to keep them alive.
    if (state.range(0) > 0) {
        for (const RefPtr<Skeleton>& skeleton : skeletons()) scene->addChild(skeleton.get());
    }
    director.runWithScene(scene);
    // One untimed frame, so work done only on the first frame stays out of the result.
    director.step(kFrame);
    for (auto _ : state) {
        director.step(kFrame);
        // GL calls may return before the drawing is done; waiting here puts the drawing itself
        // inside the measured time.
        glFinish();
    }
    state.counters["draw_calls"] = platform().renderer().lastFrameStats().drawCalls;
    // The director is a singleton that outlives this run, so the scene is dropped before the next
    // run starts its own. The counter above is read first.
    director.reset();
}

}  // namespace

BENCHMARK(SkeletonPose20x30)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkeletonPoseAndQuads20x30)->Unit(benchmark::kMicrosecond);
// The run with 0 is the baseline: subtract it from the other to get what the skeletons add to a
// frame.
BENCHMARK(SkeletonFrameGL)
    ->ArgName("skeletons")
    ->Arg(0)
    ->Arg(kSkeletons)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
