#pragma once

#include "state/look.h"

// The colours that only the board uses.
namespace zorvalta::colours {

constexpr QColor hit{0, 192, 0}; ///< a right letter, and the win
constexpr QColor miss = pureRed; ///< a wrong letter, the death, and time running out
constexpr QColor darkRed{192, 0, 0};
constexpr QColor navy{0, 0, 128};
constexpr QColor status{0, 0, 192};
constexpr QColor freshStrikeBox{0, 120, 240};
constexpr QColor freshPlayerStrip{20, 80, 230};

} // namespace zorvalta::colours
