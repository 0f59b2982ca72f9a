// Image decoding and PNG encoding through SDL2_image, in memory.
#include <sdl/SdlImageCodec.h>

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// A write-only RWops that appends to a byte vector.
std::vector<std::uint8_t>& sink(SDL_RWops* rw) {
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    sink(rw).insert(sink(rw).end(), bytes, bytes + size * count);
    return count;
}

Sint64 sinkSize(SDL_RWops* rw) { return static_cast<Sint64>(sink(rw).size()); }

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is meaningful for an append-only sink.
    return whence == RW_SEEK_CUR && offset == 0 ? sinkSize(rw) : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeSink(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* openSink(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = &sinkSize;
    rw->seek = &sinkSeek;
    rw->read = &readNothing;
    rw->write = &appendBytes;
    rw->close = &closeSink;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    return rw;
}

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// A PNG whose chunks run past the end of the data is refused before libpng sees it: libpng
// spends a second on each such file trying to read a chunk that is not there.
bool chunksFit(std::span<const std::uint8_t> bytes) {
    std::size_t at = sizeof kPngSignature;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

}  // namespace

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

SdlImageCodec::~SdlImageCodec() { IMG_Quit(); }

std::optional<Image> SdlImageCodec::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (isPng(bytes) && !chunksFit(bytes)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    const SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Image image{rgba->w, rgba->h, {}};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::optional<std::vector<std::uint8_t>> SdlImageCodec::encodePng(const Image& image) {
    const auto expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                          static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    if (expected == 0 || image.rgba.size() != expected) return std::nullopt;
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32,
                                                            SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_LockSurface(surface.get()) != 0) return std::nullopt;
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(target + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    SDL_UnlockSurface(surface.get());
    std::vector<std::uint8_t> png;
    SDL_RWops* rw = openSink(png);
    if (!rw) return std::nullopt;
    const bool saved = IMG_SavePNG_RW(surface.get(), rw, 1) == 0;
    if (!saved || png.empty()) return std::nullopt;
    return png;
}

}  // namespace engine
