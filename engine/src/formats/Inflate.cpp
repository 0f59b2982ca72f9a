// gzip and zlib framing around stb_image's raw deflate decoder.
#include "formats/Inflate.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kFirstGuess = 64u << 10;

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint32_t, 256> kTable = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) c = kTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t littleEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// The deflate data, decoded into a buffer that doubles until it holds it or reaches the bound.
// The stream's trailer stays on the input: stb's decoder reads ahead a few bytes past the last
// code, and stops at the final block whatever follows.
std::optional<Bytes> rawInflate(std::span<const std::uint8_t> deflate, std::size_t maxBytes) {
    if (deflate.empty() || deflate.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    maxBytes = std::min(maxBytes, static_cast<std::size_t>(INT_MAX));
    const auto* in = reinterpret_cast<const char*>(deflate.data());
    for (std::size_t size = std::min(std::max(kFirstGuess, deflate.size() * 4), maxBytes);;
         size = std::min(size * 2, maxBytes)) {
        Bytes out(size);
        const int got = stbi_zlib_decode_noheader_buffer(reinterpret_cast<char*>(out.data()),
                                                         static_cast<int>(size), in,
                                                         static_cast<int>(deflate.size()));
        if (got >= 0) {
            out.resize(static_cast<std::size_t>(got));
            return out;
        }
        // Only a full buffer is worth a bigger one; any other failure is corrupt data.
        if (std::string_view(stbi_failure_reason()) != "output buffer limit" || size == maxBytes) {
            return std::nullopt;
        }
    }
}

// RFC 1950: two header bytes (no preset dictionary), deflate, Adler-32 of the output.
std::optional<Bytes> inflateZlib(std::span<const std::uint8_t> in, std::size_t maxBytes) {
    if (in.size() < 6 || (in[1] & 0x20u) != 0) return std::nullopt;
    std::optional<Bytes> out = rawInflate(in.subspan(2), maxBytes);
    if (!out || adler32(*out) != bigEndian32(in.data() + in.size() - 4)) return std::nullopt;
    return out;
}

// RFC 1952: a ten-byte header with optional fields, deflate, CRC-32 and length of the output.
std::optional<Bytes> inflateGzip(std::span<const std::uint8_t> in, std::size_t maxBytes) {
    constexpr std::uint8_t kExtra = 4, kName = 8, kComment = 16, kHeaderCrc = 2;
    if (in.size() < 18 || in[2] != 8) return std::nullopt;
    const std::uint8_t flags = in[3];
    std::size_t at = 10;
    const std::size_t end = in.size() - 8;
    if (flags & kExtra) {
        if (at + 2 > end) return std::nullopt;
        at += 2 + (std::size_t{in[at]} | std::size_t{in[at + 1]} << 8);
    }
    for (const std::uint8_t field : {kName, kComment}) {
        if (!(flags & field)) continue;
        while (at < end && in[at] != 0) ++at;
        ++at;  // the terminator
    }
    if (flags & kHeaderCrc) at += 2;
    if (at >= end) return std::nullopt;
    std::optional<Bytes> out = rawInflate(in.subspan(at), maxBytes);
    if (!out || crc32(*out) != littleEndian32(in.data() + end) ||
        static_cast<std::uint32_t>(out->size()) != littleEndian32(in.data() + end + 4)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<Bytes> inflateBounded(std::span<const std::uint8_t> compressed,
                                    std::size_t maxBytes) {
    if (compressed.size() >= 2 && compressed[0] == 0x1F && compressed[1] == 0x8B) {
        return inflateGzip(compressed, maxBytes);
    }
    return inflateZlib(compressed, maxBytes);
}

}  // namespace engine
