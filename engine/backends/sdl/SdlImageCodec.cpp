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

// Reads image sizes straight from PNG, JPEG and TIFF headers, decodes those formats to tightly
// packed RGBA bytes, and writes PNG into a byte vector. Both measuring and decoding start at
// readHeader, which picks a format by signature and yields its extent, so data whose size cannot
// be read never reaches a loader. Decoding then goes through the one matching SDL2_image loader, a
// conversion to RGBA32 and a row-by-row copy. Encoding runs the other way, with a custom RWops
// collecting what SDL2_image writes. Failures come back as nullopt.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// A write-only RWops that appends to a byte vector.
std::vector<std::uint8_t>& sink(SDL_RWops* rw) {
    // openSink stores the vector's address here, so this cast holds just for an RWops made by
    // openSink.
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
}

// SDL counts in objects, not bytes, so the return value is count: 3 objects of 4 bytes append 12
// bytes and return 3.
size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    sink(rw).insert(sink(rw).end(), bytes, bytes + size * count);
    return count;
}

Sint64 sinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(sink(rw).size());
}

// The write position is the end of the vector, so a tell answers with the current size; real seeks
// fail with -1.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is meaningful for an append-only sink.
    return whence == RW_SEEK_CUR && offset == 0 ? sinkSize(rw) : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Frees the RWops alone. The vector belongs to the caller and keeps its bytes after the close.
int closeSink(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The RWops borrows `out`, which must outlive it. Null means SDL could not allocate one; otherwise
// closing it is what releases it.
SDL_RWops* openSink(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // SDL_AllocRW leaves the callbacks for the caller to fill in, so the five are set before the
    // RWops is handed out.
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
    // The bytes are widened to unsigned before the shift: a first byte of 0x80 or more shifted as
    // a plain int would reach the sign bit.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

std::uint32_t bigEndian16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]);
}

// A PNG whose chunks run past the end of the data is refused before libpng sees it: libpng
// spends a second on each such file trying to read a chunk that is not there.
bool chunksFit(std::span<const std::uint8_t> bytes) {
    // Walks chunk by chunk from just after the signature and succeeds on reaching an IEND that
    // fits. Bytes after IEND are not looked at, and running out of data without one is a refusal.
    std::size_t at = sizeof kPngSignature;
    // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. This test also
    // keeps the subtraction below from wrapping round.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        // An IHDR at 8 with 13 data bytes puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return false;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
    return bytes.size() >= magic.size() &&
           std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// The formats read, each with the SDL2_image loader that reads it and its header's extent.
enum class Format { Png, Jpeg, Tiff };

struct Header {
    Format format;
    ImageExtent extent;
};

std::optional<ImageExtent> extentOf(std::uint32_t width, std::uint32_t height) {
    // Zero sizes are refused, and larger ones must fit the int fields of ImageExtent. A TIFF
    // without usable size tags also ends here, with its zeros.
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return ImageExtent{static_cast<int>(width), static_cast<int>(height)};
}

// The first chunk of a PNG is its header: width and height, big-endian.
std::optional<ImageExtent> pngExtent(std::span<const std::uint8_t> bytes) {
    // The signature takes 8 bytes and the chunk length 4, so the type sits at 12, width at 16 and
    // height at 20, ending at 24.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return extentOf(bigEndian32(bytes.data() + 16), bigEndian32(bytes.data() + 20));
}

// A JPEG's frame header (the first start-of-frame segment) holds height, then width.
std::optional<ImageExtent> jpegExtent(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian16(bytes.data() + at + 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return extentOf(bigEndian16(bytes.data() + at + 7), bigEndian16(bytes.data() + at + 5));
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// A TIFF's first directory holds the width (tag 256) and length (tag 257) of its first image.
std::optional<ImageExtent> tiffExtent(std::span<const std::uint8_t> bytes) {
    const bool little = bytes[0] == 'I';
    const auto read = [&](std::size_t at, int size) -> std::uint32_t {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint32_t byte =
                bytes[at + static_cast<std::size_t>(little ? size - 1 - i : i)];
            value = value << 8 | byte;
        }
        return value;
    };
    if (bytes.size() < 8) return std::nullopt;
    const std::size_t directory = read(4, 4);
    if (directory > bytes.size() - 2 || directory < 8) return std::nullopt;
    const std::size_t entries = read(directory, 2);
    std::uint32_t width = 0, height = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        if (entry + 12 > bytes.size()) return std::nullopt;
        const std::uint32_t tag = read(entry, 2);
        const std::uint32_t type = read(entry + 2, 2);
        constexpr std::uint32_t kShort = 3, kLong = 4;
        if ((tag != 256 && tag != 257) || (type != kShort && type != kLong)) continue;
        const std::uint32_t value = read(entry + 8, type == kShort ? 2 : 4);
        (tag == 256 ? width : height) = value;
    }
    return extentOf(width, height);
}

std::optional<Header> readHeader(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    constexpr std::uint8_t kTiffLittle[] = {'I', 'I', 0x2A, 0x00};
    constexpr std::uint8_t kTiffBig[] = {'M', 'M', 0x00, 0x2A};
    std::optional<ImageExtent> extent;
    Format format = Format::Png;
    if (startsWith(bytes, kPngSignature)) {
        extent = pngExtent(bytes);
    } else if (startsWith(bytes, kJpeg)) {
        format = Format::Jpeg;
        extent = jpegExtent(bytes);
    } else if (startsWith(bytes, kTiffLittle) || startsWith(bytes, kTiffBig)) {
        format = Format::Tiff;
        extent = tiffExtent(bytes);
    }
    // Covers both an unknown signature, where `format` still has its starting value, and a known
    // one whose header could not be read.
    if (!extent) return std::nullopt;
    return Header{format, *extent};
}

// The loader of one format. IMG_LoadTyped_RW would not do: it tries every format whose
// signature the bytes match, whatever type it is given (a JPEG-looking file holding "<svg" went
// to the SVG reader, which leaks on malformed input).
SDL_Surface* loadAs(Format format, SDL_RWops* rw) {
    switch (format) {
        case Format::Png:
            return IMG_LoadPNG_RW(rw);
        case Format::Jpeg:
            return IMG_LoadJPG_RW(rw);
        case Format::Tiff:
            return IMG_LoadTIF_RW(rw);
    }
    return nullptr;
}

}  // namespace

SdlImageCodec::SdlImageCodec() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageCodec::~SdlImageCodec() {
    IMG_Quit();
}

std::optional<ImageExtent> SdlImageCodec::measure(std::span<const std::uint8_t> bytes) {
    const std::optional<Header> header = readHeader(bytes);
    if (!header) return std::nullopt;
    return header->extent;
}

std::optional<Image> SdlImageCodec::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    // Only what the header was read of is decoded, by the loader of that format alone.
    const std::optional<Header> header = readHeader(bytes);
    if (!header || (header->format == Format::Png && !chunksFit(bytes))) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SurfacePtr loaded(loadAs(header->format, rw));
    SDL_RWclose(rw);
    if (!loaded) return std::nullopt;
    // Converted only when it is not RGBA already, and the loaded surface let go before the
    // copy is made: at most two copies of a picture at once.
    const bool isRgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32 &&
                        SDL_HasColorKey(loaded.get()) == SDL_FALSE;
    const SurfacePtr rgba(isRgba
                              ? loaded.release()
                              : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    loaded.reset();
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
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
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
