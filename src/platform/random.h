#pragma once

namespace zorvalta {

/// Mixes the clock into the generator's state, so that draws within one tick of the clock stay independent.
void reseedFromClock();

/// A uniform value in [0, 1).
float randomFraction();

} // namespace zorvalta
