// Fuzzes the particle plist reader and its embedded image (base64, gzip or zlib, then the image
// codec) through the path the game takes: the input is the file a ParticleSystem is made from,
// which then emits, moves and draws for a few frames. Seeds: the generated particle files and
// fuzz/seeds/particle (one with an embedded image).
#include <engine/FileSystem.h>
#include <engine/ParticleSystem.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/TextureCache.h>
#include <sdl/SdlImageCodec.h>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include "FuzzQuiet.h"

namespace {

constexpr float kSteps[] = {0, 1.0f / 60, 0.25f, 3};
const std::filesystem::path& folder() {
    static const std::filesystem::path path = fuzz::scratchFolder("particle-fuzz");
    return path;
}

void setUpOnce() {
    fuzz::silenceLog();
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    engine::FileSystem::instance().setAssetRoot(folder().string());
}

}  // namespace

// SDL keeps one error buffer per thread, allocated on the first error and freed only by
// SDL_Quit: made here, before the leak checks of the runs begin.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("none");
    SDL_ClearError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (setUpOnce(), true);
    (void)ready;
    std::ofstream(folder() / "fuzz.plist", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    const engine::RefPtr<engine::ParticleSystem> system =
        engine::ParticleSystem::create({.file = "fuzz.plist"});
    // Updated here rather than scheduled: nothing ticks the scheduler between runs.
    engine::NullRenderer renderer;
    for (const float dt : kSteps) {
        system->update(dt);
        system->draw(renderer, engine::AffineTransform::scaling(2, -1), engine::kOpaque);
    }
    engine::ParticleSystem::purgeDefinitions();
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::instance().reset();
    return 0;
}
