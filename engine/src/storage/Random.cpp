// PCG32 (XSH-RR variant, 64-bit state) on the fixed stream 54.
#include <engine/Random.h>

namespace engine {
namespace {

// Produces a repeatable 32-bit sequence: seed() fixes the starting state, next() advances it by a
// multiply-add modulo 2^64 and scrambles the state from before that step, and below() reduces one
// draw to a range. shared() returns one generator for the process, so a draw by one caller shifts
// what the others receive.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kStream = 54;

}  // namespace

Random& Random::instance() {
    static Random random;
    return random;
}

void Random::seed(std::uint32_t value) {
    state_ = 0;
    // The low bit makes the increment odd, which the generator needs for its full period: 54
    // becomes 109.
    increment_ = (kStream << 1U) | 1U;
    next();
    state_ += value;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // A rotation to the right; the mask turns the left shift into 0 when rotation is 0, where a
    // shift by 32 would be undefined.
    return (shifted >> rotation) | (shifted << ((32U - rotation) & 31U));
}

std::uint32_t Random::below(std::uint32_t n) {
    const std::uint32_t value = next();
    // The draw above happens even for n == 0, so the sequence advances by one step either way.
    return n == 0 ? 0 : value % n;
}

}  // namespace engine
