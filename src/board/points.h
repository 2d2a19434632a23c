#pragma once

// What a round is worth. Both throw std::range_error for a round that cannot be, such as one without letters.
namespace zorvalta {

/// 100 points a character, shared among the strikes.
int winPoints(int revealed, int strikes);

/// 1000 points, less the share of the phrase that was uncovered.
int lossPenalty(int revealed, int letterTotal);

} // namespace zorvalta
