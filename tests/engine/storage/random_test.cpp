// The seedable 32-bit random source.
#include <engine/Random.h>

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// Pins Random to one fixed sequence per seed, by comparing its draws with known values, with its
// own earlier output or with a twin generator.
TEST(Random, MatchesThePublishedPcg32Sequence) {
    // The reference output of PCG32 seeded with 42 on stream 54: the same on every platform.
    Random random(42);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected) EXPECT_EQ(random.next(), value);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random random(7);
    const std::uint32_t first = random.next();
    const std::uint32_t second = random.next();
    random.seed(7);
    EXPECT_EQ(random.next(), first);
    EXPECT_EQ(random.next(), second);
    EXPECT_NE(Random(8).next(), first);
}

TEST(Random, BelowIsNextModuloN) {
    Random random(2024);
    Random twin(2024);
    std::array<int, 7> seen{};
    // 700 draws over 7 values average 100 each, so a count of zero would mean a value is never
    // reached; the fixed seed keeps the result repeatable.
    for (int draw = 0; draw < 700; ++draw) {
        const std::uint32_t value = random.below(7);
        // The twin advances once per draw, so this also holds below() to using exactly one next().
        ASSERT_EQ(value, twin.next() % 7);
        ++seen.at(value);
    }
    for (const int count : seen) EXPECT_GT(count, 0);
}

TEST(Random, BelowZeroIsZeroNotADivisionByZero) {
    Random random(1);
    EXPECT_EQ(random.below(0), 0U);
    EXPECT_EQ(random.below(1), 0U);
}

TEST(Random, SharedInstanceIsSeedable) {
    Random::instance().seed(42);
    EXPECT_EQ(Random::instance().next(), 0xa15c02b7U);
}

}  // namespace
}  // namespace engine
