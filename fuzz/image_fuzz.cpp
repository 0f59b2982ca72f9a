// Fuzzes the image decoding the game uses for its own files: the header check that refuses
// images beyond the largest texture, then SDL2_image; an image that decodes is encoded to PNG
// and decoded again unchanged. Seeds: small generated PNG and JPEG files and fuzz/seeds/image.
#include <engine/Image.h>
#include <sdl/SdlImageCodec.h>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "FuzzQuiet.h"

namespace {
// Round trips cost an encode and a decode: kept to images small enough to stay fast.
constexpr int kRoundTripPixels = 64 * 64;
}  // namespace

// SDL keeps one error buffer per thread, allocated on the first error and freed only by
// SDL_Quit: made here, before the leak checks of the runs begin.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("none");
    SDL_ClearError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready =
        (fuzz::silenceLog(), engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>()),
         true);
    (void)ready;
    std::string problem;
    const std::optional<engine::Image> image = engine::decodeImage(std::span(bytes, size), problem);
    if (!image) {
        if (problem.empty()) std::abort();  // every refusal says why
        return 0;
    }
    const auto pixels =
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
    if (image->width <= 0 || image->height <= 0 || image->rgba.size() != pixels * 4) std::abort();
    if (pixels > kRoundTripPixels) return 0;
    const auto png = engine::ImageCodec::instance()->encodePng(*image);
    if (!png) std::abort();
    const std::optional<engine::Image> again = engine::decodeImage(*png, problem);
    if (!again || again->width != image->width || again->height != image->height ||
        again->rgba != image->rgba) {
        std::abort();
    }
    return 0;
}
