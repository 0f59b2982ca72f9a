// Image: decoded pixels in memory (RGBA8, straight alpha, top row first), and the codec seam
// through which the engine decodes image files and encodes PNGs. The SDL backend installs the
// codec; without one, decoding fails (and images draw nothing).
#pragma once

#include <engine/Geometry.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Where an image's pixels lie in the picture they were cut from: a picture stored trimmed to
// what it shows keeps its whole size (the canvas) and the top-left corner of its pixels in it.
// An empty canvas: the pixels are the whole picture.
struct ImageCanvas {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const ImageCanvas&, const ImageCanvas&) = default;
};

// A rectangle of an image's pixels (origin top-left, y down).
struct ImagePart {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ImagePart&, const ImagePart&) = default;
};

// The most parts a picture may name: a sprite draws one quad for each.
constexpr std::size_t kMaxImageParts = 32;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    ImageCanvas canvas{};
    // A sparse picture (a garland, a ring of lights) names the rectangles of its pixels that
    // can show anything: none overlap, and every pixel outside them and its neighbours are
    // transparent, so drawing only them gives the same picture. Empty: draw all of it.
    std::vector<ImagePart> parts{};

    // A width x height image filled with one colour.
    static Image filled(int width, int height, Color4B color);
    // The pixel at column x, row y counted from the top.
    Color4B at(int x, int y) const;
    // The whole picture: the pixels on their canvas, transparent around, its parts moved with
    // them (itself when not cut).
    Image onCanvas() const;
};

// An image's width and height in pixels.
struct ImageExtent {
    int width = 0;
    int height = 0;
};

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // The extent an image's header claims, read without decoding any pixel; nullopt when the
    // data is not an image of a format the codec reads.
    virtual std::optional<ImageExtent> measure(std::span<const std::uint8_t> bytes) = 0;
    // Image bytes to pixels; nullopt when the data is not a readable image.
    virtual std::optional<Image> decode(std::span<const std::uint8_t> bytes) = 0;
    // Pixels to PNG bytes (with alpha); nullopt on failure.
    virtual std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) = 0;

    // The process-wide codec (null until a backend installs one).
    static ImageCodec* instance();
    static void install(std::unique_ptr<ImageCodec> codec);
};

// Decodes an image file's bytes with the installed codec for use as a texture. An image wider
// or taller than the renderer's largest texture is refused from its header, before its pixels
// take any memory. A PNG stored trimmed (a "caNV" chunk: canvas width, height, then the pixels'
// left and top offset, each 4 bytes big-endian) gets its canvas; one whose pixels do not fit in
// the canvas it names is refused. A PNG drawn by parts (a "paRT" chunk: for each part its left,
// top, width and height in the stored pixels, 4 bytes big-endian each) gets its parts; one whose
// parts are empty, overlap, reach past the pixels or are too many is refused. On failure `problem`
// says why, for the caller's warning naming the file.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes, std::string& problem);

// Encodes the image as PNG with alpha and writes it at `path` atomically (see
// writeFileAtomically). False with a warning naming the path when there is no codec, the image
// is empty or the write fails.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
