#include "platform/random.h"

#include "platform/host.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace zorvalta {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

void reseedFromClock() { generator().seed(generator()() ^ static_cast<std::uint64_t>(host().now().count())); }

// Only as many bits as a float holds exactly: with more, rounding could reach 1.
float randomFraction() {
    constexpr int bits = std::numeric_limits<float>::digits;
    return std::ldexp(static_cast<float>(generator()() >> (64 - bits)), -bits);
}

} // namespace zorvalta
