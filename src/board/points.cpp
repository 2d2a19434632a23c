/*
 * Works out the points of a round in floating point and rounds them to a whole number.
 */
#include "board/points.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace zorvalta {
namespace {

// Halves go to the even neighbour under the default rounding mode: 1 revealed with 7 strikes is
// 12.5 and gives 12.
int roundHalfEven(double points) {
    const double nearest = std::nearbyint(points);
    // A loss without letters divides 0 by 0 and is caught here as not finite.
    if (!std::isfinite(nearest) || std::abs(nearest) > std::numeric_limits<std::int16_t>::max())
        throw std::range_error("the points of a round are out of range");
    return static_cast<int>(nearest);
}

} // namespace

int winPoints(int revealed, int strikes) { return roundHalfEven(100.0 * revealed / (strikes + 1)); }

int lossPenalty(int revealed, int letterTotal) { return roundHalfEven(1000 - 1000.0 * revealed / letterTotal); }

} // namespace zorvalta
