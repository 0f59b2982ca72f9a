// Image helpers, the process-wide codec slot, and writing PNG files.
#include <engine/Image.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace engine {
namespace {
// The static lives inside the function, so it is built on first use and a codec can be installed
// even from another file's static initialiser. It holds null until then.
std::unique_ptr<ImageCodec>& codecSlot() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}

// PNG stores its integers most significant byte first: 00 00 01 02 reads as 258. Each byte is
// widened before its shift, as a promoted int would overflow when a first byte of 128 or more
// moves up by 24.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// What readChunks found, still unchecked against the image: decodeImage tests the canvas and
// partsOf the parts. An absent chunk is nullopt, whereas a parts chunk of a bad length is an empty
// vector, which partsOf refuses.
struct Chunks {
    std::optional<ImageCanvas> canvas;
    std::optional<std::vector<std::uint32_t>> parts;  // four values a part, as stored
};

// The canvas and parts chunks of a PNG, if it has them (the codec has checked the chunks'
// lengths against the data already). A canvas chunk of the wrong length is not one; a canvas
// with a side or offset no int holds is refused.
Chunks readChunks(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunks found;
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return found;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes
    // surround the data. The loop condition guarantees those 12 are there, which keeps the
    // subtraction below from wrapping.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) break;
        const std::uint8_t* type = bytes.data() + at + 4;
        // Both chunks count only ahead of the pixel data, so the walk ends at the first IDAT and
        // never steps through the compressed pixels.
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "caNV", 4) == 0 && length == 16 && !found.canvas) {
            std::uint32_t v[4];
            for (std::size_t i = 0; i < 4; ++i) v[i] = bigEndian32(type + 4 + 4 * i);
            constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
            // A refused canvas still fills the slot, so a later one cannot replace it. Its offset
            // of -1 then fails the fit test in decodeImage, and the whole image with it.
            found.canvas = v[0] > kMax || v[1] > kMax || v[2] > kMax || v[3] > kMax
                               ? ImageCanvas{0, 0, -1, -1}  // refused
                               : ImageCanvas{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                             static_cast<int>(v[2]), static_cast<int>(v[3])};
        }
        if (std::memcmp(type, "paRT", 4) == 0 && !found.parts) {
            // A length that is not a multiple of 16 leaves the list empty but present, so decoding
            // fails instead of ignoring the chunk. 32 bytes give 8 values, which is two parts.
            std::vector<std::uint32_t> values(length % 16 == 0 ? length / 4 : 0);
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = bigEndian32(type + 4 + 4 * i);
            found.parts = std::move(values);
        }
        at += 12 + length;
    }
    return found;
}

std::string describe(const ImagePart& p) {
    return std::to_string(p.width) + "x" + std::to_string(p.height) + " at " + std::to_string(p.x) +
           "," + std::to_string(p.y);
}

// The comparisons are strict, so parts that only share an edge do not overlap: with x 0 and width
// 4 against x 4, the test 4 < 4 fails. The sums stay within the image, since partsOf checks bounds
// first.
bool overlap(const ImagePart& a, const ImagePart& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The parts the values name, when each holds pixels of the image and none overlap; else
// nullopt with the reason in `problem`.
std::optional<std::vector<ImagePart>> partsOf(const std::vector<std::uint32_t>& values,
                                              const Image& image, std::string& problem) {
    const std::size_t count = values.size() / 4;
    if (count == 0 || count > kMaxImageParts) {
        problem = "a parts chunk naming " + std::to_string(count) + " parts (1 to " +
                  std::to_string(kMaxImageParts) + " of 16 bytes each)";
        return std::nullopt;
    }
    std::vector<ImagePart> parts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t* v = &values[4 * i];
        const auto w = static_cast<std::uint32_t>(image.width);
        const auto h = static_cast<std::uint32_t>(image.height);
        // The values are unsigned and may be huge, so the size is compared with the room left
        // instead of adding it to the offset, which could wrap. The offset tests must come first
        // to keep w - v[0] above zero. In an image 10 wide, a part at 7 may be at most 3 wide.
        if (v[2] == 0 || v[3] == 0 || v[0] >= w || v[1] >= h || v[2] > w - v[0] ||
            v[3] > h - v[1]) {
            problem = "part " + std::to_string(i + 1) + " (" + std::to_string(v[2]) + "x" +
                      std::to_string(v[3]) + " at " + std::to_string(v[0]) + "," +
                      std::to_string(v[1]) + ") outside the pixels of " +
                      std::to_string(image.width) + "x" + std::to_string(image.height);
            return std::nullopt;
        }
        const ImagePart part{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                             static_cast<int>(v[3])};
        for (const ImagePart& other : parts) {
            if (!overlap(part, other)) continue;
            problem = "parts " + describe(other) + " and " + describe(part) + " overlap";
            return std::nullopt;
        }
        parts.push_back(part);
    }
    return parts;
}
}  // namespace

Image Image::filled(int width, int height, Color4B color) {
    Image image{width, height, {}};
    const auto count = static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0);
    image.rgba.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

// Restores the full picture around trimmed pixels, transparent wherever none were stored. The
// pixels must lie within the canvas, as decodeImage ensures, because the row copies check no
// bounds.
Image Image::onCanvas() const {
    if (canvas.empty()) return *this;
    Image whole = filled(canvas.width, canvas.height, {0, 0, 0, 0});
    const auto row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * row;
        // Byte offset of the row's first pixel in the canvas: with a canvas 4 wide and an offset
        // of 1,1, row 0 lands at (1 * 4 + 1) * 4 = 20.
        const std::size_t to =
            (static_cast<std::size_t>(y + canvas.y) * static_cast<std::size_t>(canvas.width) +
             static_cast<std::size_t>(canvas.x)) *
            4;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), row,
                    whole.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
    // Parts are relative to the stored pixels, so they move by the same offset to keep naming the
    // same picture content.
    for (ImagePart part : parts) {
        part.x += canvas.x;
        part.y += canvas.y;
        whole.parts.push_back(part);
    }
    return whole;
}

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)) *
                   4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

ImageCodec* ImageCodec::instance() {
    return codecSlot().get();
}

// Destroys the codec installed before, so a pointer obtained from instance() must not be kept
// across this call. Installing null leaves none, and decodeImage and savePng then fail with a
// message.
void ImageCodec::install(std::unique_ptr<ImageCodec> codec) {
    codecSlot() = std::move(codec);
}

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes, std::string& problem) {
    ImageCodec* codec = ImageCodec::instance();
    if (!codec) {
        problem = "cannot decode without an image codec";
        return std::nullopt;
    }
    // Measuring first lets an oversized image be turned down before its pixels are decoded.
    const std::optional<ImageExtent> extent = codec->measure(bytes);
    if (!extent) {
        problem = "not a readable image";
        return std::nullopt;
    }
    const Renderer* renderer = activeRenderer();
    const int largest = renderer ? renderer->maxTextureSize() : kPortableMaxTextureSize;
    if (extent->width > largest || extent->height > largest) {
        problem = "an image of " + std::to_string(extent->width) + "x" +
                  std::to_string(extent->height) + " is larger than the largest texture (" +
                  std::to_string(largest) + "), not loaded";
        return std::nullopt;
    }
    std::optional<Image> image = codec->decode(bytes);
    if (!image) {
        problem = "not a readable image";
        return std::nullopt;
    }
    const Chunks chunks = readChunks(bytes);
    if (const std::optional<ImageCanvas>& canvas = chunks.canvas) {
        // Subtracting cannot overflow once the offsets are known not to be negative, while adding
        // offset and size could. Pixels 4 wide at x 7 on a canvas 10 wide fail, as 4 > 3.
        const bool fits = canvas->x >= 0 && canvas->y >= 0 &&
                          image->width <= canvas->width - canvas->x &&
                          image->height <= canvas->height - canvas->y;
        if (!fits) {
            problem = "pixels of " + std::to_string(image->width) + "x" +
                      std::to_string(image->height) + " at " + std::to_string(canvas->x) + "," +
                      std::to_string(canvas->y) + " outside their canvas of " +
                      std::to_string(canvas->width) + "x" + std::to_string(canvas->height);
            return std::nullopt;
        }
        image->canvas = *canvas;
    }
    if (chunks.parts) {
        // Checked against the decoded pixels, not the canvas. On failure partsOf has already
        // filled in `problem`.
        std::optional<std::vector<ImagePart>> parts = partsOf(*chunks.parts, *image, problem);
        if (!parts) return std::nullopt;
        image->parts = std::move(*parts);
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    ImageCodec* codec = ImageCodec::instance();
    if (!codec) {
        logWarning("cannot write " + path + ": no image codec is installed");
        return false;
    }
    if (image.width <= 0 || image.height <= 0) {
        logWarning("cannot write " + path + ": the image is empty");
        return false;
    }
    // Encoding finishes before the path is touched, so a failure here leaves an existing file as
    // it was.
    const auto bytes = codec->encodePng(image);
    if (!bytes) {
        logWarning("cannot write " + path + ": PNG encoding failed");
        return false;
    }
    return writeFileAtomically(path, *bytes);
}

}  // namespace engine
