// The seedable source of uniform 32-bit random numbers (PCG32: the same sequence for a seed on
// every platform). One shared instance for the game; tests may make their own.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 1;

    static Random& instance();

    explicit Random(std::uint32_t seedValue = kDefaultSeed) { seed(seedValue); }

    // Restarts the sequence.
    void seed(std::uint32_t value);
    std::uint32_t next();
    // next() % n, modulo bias and all, as the game's choices expect; 0 when n is 0.
    std::uint32_t below(std::uint32_t n);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
