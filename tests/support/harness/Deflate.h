// Data compressed by zlib itself, as gzip or zlib streams (or left as it is), for the tests of
// the engine's readers of compressed data. Link ZLIB::ZLIB.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

namespace harness {

enum class Wrapping { Gzip, Zlib, None };

inline std::vector<std::uint8_t> compressed(std::span<const std::uint8_t> bytes,
                                            Wrapping wrapping) {
    if (wrapping == Wrapping::None) return {bytes.begin(), bytes.end()};
    z_stream stream{};
    const int windowBits = wrapping == Wrapping::Gzip ? 15 + 16 : 15;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace harness
