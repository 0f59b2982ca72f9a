// Base64 decoding, gzip/zlib inflation with a size bound, and image-signature checks for the
// images embedded in particle files.
#include "particles/EmbeddedImage.h"

#include "formats/Inflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far above any particle image; stops a hostile file from inflating without end.
constexpr std::size_t kMaxInflatedBytes = 64u << 20;

// Turns base64 text into an image in fixed stages: text to bytes, inflation if the bytes look
// compressed, a signature check, then decodeImage(). Each stage works on the bytes of the one
// before, and the first to fail ends the run with a message and no image. The signature check
// follows inflation because compressed bytes begin with their wrapper's header, not the image's.
// The negative markers share a table with the symbol values 0 to 63, so they cannot be mistaken
// for data.
constexpr int kNotBase64 = -1;
constexpr int kPadding = -2;
constexpr int kSkipped = -3;

constexpr std::array<int, 256> makeBase64Table() {
    std::array<int, 256> table{};
    table.fill(kNotBase64);
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    for (char space : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(space)] = kSkipped;
    table['='] = kPadding;
    return table;
}

constexpr std::array<int, 256> kBase64 = makeBase64Table();

// Whitespace anywhere is ignored; padding is optional but only at the end.
std::optional<Bytes> fromBase64(std::string_view text) {
    Bytes out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        const int value = kBase64[static_cast<unsigned char>(c)];
        if (value == kSkipped) continue;
        if (value == kNotBase64) return std::nullopt;
        if (value == kPadding) {
            ++padding;
            continue;
        }
        // A symbol after padding is an error, so two padded encodings joined together are
        // rejected.
        if (padding > 0) return std::nullopt;
        ++symbols;
        // Bits already written out drift upward and fall off the top; only the low bitCount bits
        // still matter. "TWFu" reads as 19, 22, 5 and 46 and yields the bytes 77, 97 and 110.
        bits = (bits << 6U) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> static_cast<unsigned>(bitCount)));
        }
    }
    // A single leftover symbol holds 6 bits, too few for a byte, so it is refused. "TWE" and
    // "TWE=" both pass with a tail of 3, while "TWE==" fails because 3 + 2 is not 4.
    const std::size_t tail = symbols % 4;
    const bool paddingFits = padding == 0 || (tail != 0 && tail + padding == 4);
    if (tail == 1 || !paddingFits) return std::nullopt;
    return out;
}

bool isCompressed(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return false;
    // For zlib, 0x78 0x9C passes: 0x78 * 256 + 0x9C is 30876, which is 31 * 996.
    const bool gzip = bytes[0] == 0x1F && bytes[1] == 0x8B;
    // A zlib header: deflate with a 32 KiB window (0x78), header checksum a multiple of 31.
    const bool zlib = bytes[0] == 0x78 && (bytes[0] * 256U + bytes[1]) % 31U == 0;
    return gzip || zlib;
}

// The name goes into error messages, and an empty one means no known signature. Length is tested
// first, so short or empty input matches nothing.
std::string_view formatOf(std::span<const std::uint8_t> bytes) {
    const auto startsWith = [&](std::initializer_list<std::uint8_t> magic) {
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    if (startsWith({0x89, 0x50, 0x4E, 0x47})) return "PNG";
    if (startsWith({0xFF, 0xD8, 0xFF})) return "JPEG";
    // TIFF has two signatures, one for each byte order.
    if (startsWith({0x49, 0x49, 0x2A, 0x00}) || startsWith({0x4D, 0x4D, 0x00, 0x2A})) return "TIFF";
    return {};
}

EmbeddedImage failed(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

EmbeddedImage decodeEmbeddedImage(std::string_view base64) {
    std::optional<Bytes> bytes = fromBase64(base64);
    if (!bytes) return failed("textureImageData is not valid base64");
    if (isCompressed(*bytes)) {
        bytes = inflateBounded(*bytes, kMaxInflatedBytes);
        if (!bytes) return failed("textureImageData holds corrupt compressed data");
    }
    const std::string_view format = formatOf(*bytes);
    if (format.empty()) return failed("textureImageData is not a PNG, JPEG or TIFF image");
    std::string problem;
    std::optional<Image> image = decodeImage(*bytes, problem);
    // The signature matched but decoding did not succeed, so the message joins the format name
    // with the reason from decodeImage().
    if (!image) return failed("the embedded " + std::string(format) + " image: " + problem);
    return {std::move(image), {}};
}

}  // namespace engine
