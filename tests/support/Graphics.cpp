// The test process's offscreen GL context and renderer, the image codec, and fixture folders.
#include <harness/Graphics.h>

#include <engine/FontRasterizer.h>
#include <sdl/SdlFont.h>
#include <sdl/SdlImageCodec.h>
#include <sdl/SdlPlatform.h>

#include <engine/FileSystem.h>
#include <engine/Screenshot.h>
#include <engine/TextureCache.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace harness {
namespace fs = std::filesystem;

// Gives tests a shared offscreen renderer, the SDL codec and font rasterizer, and temporary asset
// folders. The platform is created on the first call and kept; if that fails, every later call
// returns null too, which GraphicsHarness turns into empty frames. AssetFolder points the
// FileSystem singleton at its own directory and resets it on destruction, so only one should be
// live at a time.
engine::Renderer* graphicsRenderer() {
    // Never destroyed: the GL driver stays loaded until the process ends, so leak reports from
    // inside it still name it (and match the driver suppressions).
    static engine::SdlPlatform* const platform =
        engine::SdlPlatform::create(
            {.title = "tests", .surface = {64, 64}, .headless = true, .offscreenFrames = true})
            .release();
    return platform ? &platform->renderer() : nullptr;
}

void installImageCodec() {
    // Safe to repeat: an SDL codec already there is kept, and any other codec is replaced. The
    // rasterizer differs, as one of any kind is left in place.
    if (!dynamic_cast<engine::SdlImageCodec*>(engine::ImageCodec::instance())) {
        engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    }
    // Labels measure and draw through the font rasterizer: scene tests need real text sizes.
    if (!engine::FontRasterizer::instance()) {
        engine::FontRasterizer::install(std::make_unique<engine::SdlFontRasterizer>());
    }
}

GraphicsHarness::GraphicsHarness(engine::Size surface, bool drawOnDemand)
    : Harness({surface, graphicsRenderer(), drawOnDemand}), renderer_(graphicsRenderer()) {}

engine::Image GraphicsHarness::frame() const {
    std::optional<engine::Image> image = renderer_ ? engine::captureFrame() : std::nullopt;
    return image ? std::move(*image) : engine::Image{};
}

AssetFolder::AssetFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, the counter separates folders
    // within one. A leftover from an earlier process with the same id is deleted below.
    path_ = fs::temp_directory_path() /
            ("engine-assets-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    installImageCodec();
    // Fixtures reuse file names, so a texture cached from a previous folder must not answer for
    // this one.
    engine::TextureCache::instance().reset();
    engine::FileSystem& files = engine::FileSystem::instance();
    files.reset();
    files.setAssetRoot(path_.string());
    files.setWritableFolder(path_.string());
}

AssetFolder::~AssetFolder() {
    engine::TextureCache::instance().reset();
    engine::FileSystem::instance().reset();
    std::error_code ignored;
    // A test may have taken permissions off the folder; without them back, its contents could not
    // be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void AssetFolder::writePng(std::string_view name, const engine::Image& image) const {
    if (!engine::savePng(image, (path_ / name).string())) {
        throw std::runtime_error("cannot write fixture " + std::string(name));
    }
    // Drops remembered lookups, so a name asked for before the file was written is searched for
    // again.
    engine::FileSystem::instance().purgeCache();
}

// Folders within the name must already exist, since opening the stream creates none.
void AssetFolder::writeBytes(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write fixture " + std::string(name));
    engine::FileSystem::instance().purgeCache();
}

int differingPixels(const engine::Image& a, const engine::Image& b, int tolerance, bool withAlpha) {
    const std::size_t channels = withAlpha ? 4 : 3;
    int count = 0;
    // Stops at the end of the shorter image, so surplus pixels are not counted; compare the sizes
    // separately.
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < channels; ++c) {
            // The difference must exceed the tolerance: at 2, channels 10 and 12 match, 10 and 13
            // do not. The break counts a pixel once however many channels differ.
            if (std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}) > tolerance) {
                ++count;
                break;
            }
        }
    }
    return count;
}

}  // namespace harness
