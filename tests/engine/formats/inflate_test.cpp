/*
 * Compresses known bytes as gzip or zlib and checks that engine::inflateBounded gives back exactly
 * those bytes, or no value at all. Damaged input is made by editing a good stream, so each failure
 * comes from one known change. Where size is not the point, a generous shared bound is passed; the
 * last test sets tight ones.
 */
#include "formats/Inflate.h"

#include <harness/Deflate.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

using harness::Wrapping;

Bytes deflated(const Bytes& data, Wrapping wrapping) {
    return harness::compressed(data, wrapping);
}

// Bytes that compress somewhat: a repeating ramp with a little noise.
Bytes sample(std::size_t size) {
    Bytes data(size);
    // A fixed seed gives the same bytes on each run. The unsigned product wraps by definition, and
    // its top three bits add 0 to 7 to a ramp of 0 to 96.
    std::uint32_t noise = 7;
    for (std::size_t i = 0; i < size; ++i) {
        noise = noise * 1103515245u + 12345u;
        data[i] = static_cast<std::uint8_t>(i % 97 + (noise >> 29));
    }
    return data;
}

// 64 MiB, far above the largest sample, so the bound cannot be what makes a stream fail.
constexpr std::size_t kBound = 64u << 20;

TEST(InflateTest, ReadsWhatZlibWritesAtEverySize) {
    // Sizes around the first buffer (64 KiB) and the tiny streams whose last code sits at the end.
    for (const std::size_t size : {0u, 1u, 10u, 4096u, 65536u, 65537u, 300000u}) {
        for (const Wrapping wrapping : {Wrapping::Gzip, Wrapping::Zlib}) {
            SCOPED_TRACE(testing::Message()
                         << size << (wrapping == Wrapping::Gzip ? " gzip" : " zlib"));
            const Bytes data = sample(size);
            const auto out = engine::inflateBounded(deflated(data, wrapping), kBound);
            // For size 0 the result is an empty vector, which is not the same as no value.
            ASSERT_TRUE(out.has_value());
            EXPECT_EQ(*out, data);
        }
    }
}

TEST(InflateTest, GzipHeaderFieldsAreSkipped) {
    const Bytes data = sample(1000);
    Bytes stream = deflated(data, Wrapping::Gzip);
    // The same member with a file name and a comment (FNAME | FCOMMENT) in its header.
    stream[3] = 8 | 16;
    // Each field ends with a zero byte, and the name comes before the comment. They belong right
    // after the fixed ten-byte header, hence the offset below.
    const Bytes fields = {'a', '.', 'p', 'n', 'g', 0, 'h', 'i', 0};
    stream.insert(stream.begin() + 10, fields.begin(), fields.end());
    const auto out = engine::inflateBounded(stream, kBound);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, data);
}

TEST(InflateTest, DamagedStreamsFailRatherThanYieldGarbage) {
    const Bytes data = sample(20000);
    for (const Wrapping wrapping : {Wrapping::Gzip, Wrapping::Zlib}) {
        const Bytes good = deflated(data, wrapping);
        struct Case {
            const char* what;
            Bytes bytes;
        };
        Bytes flipped = good;
        flipped[flipped.size() / 2] ^= 0x10;
        Bytes badChecksum = good;
        // A gzip stream ends in a four-byte CRC and a four-byte length, so the sixth byte from the
        // end lies in the CRC. A zlib stream ends in its four-byte checksum.
        badChecksum[badChecksum.size() - (wrapping == Wrapping::Gzip ? 6 : 1)] ^= 0xFF;
        // Dropping four bytes removes gzip's length but leaves its CRC, while zlib loses its whole
        // checksum.
        const Case cases[] = {
            {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
            {"without its trailer", Bytes(good.begin(), good.end() - 4)},
            {"a flipped bit", flipped},
            {"a wrong checksum", badChecksum},
            {"two bytes", Bytes(good.begin(), good.begin() + 2)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_FALSE(engine::inflateBounded(c.bytes, kBound).has_value());
        }
    }
}

TEST(InflateTest, OutputPastTheBoundIsRefused) {
    const Bytes zeros(1u << 20, 0);
    const Bytes bomb = deflated(zeros, Wrapping::Zlib);
    // The 1048576 zeros shrink to a small stream, so the refusal has to come from counting output,
    // not input.
    EXPECT_FALSE(engine::inflateBounded(bomb, 100000).has_value());
    EXPECT_TRUE(engine::inflateBounded(bomb, zeros.size()).has_value()) << "exactly the bound fits";
}

}  // namespace
