#pragma once

#include <QColor>

// The colours that the windows and the pictures drawn for them share.
namespace zorvalta::colours {

constexpr QColor white{255, 255, 255};
constexpr QColor black{0, 0, 0};
constexpr QColor blue{0, 80, 230};   ///< tiles, strips and labels at rest
constexpr QColor green{20, 180, 30}; ///< under the mouse, or pressed
constexpr QColor red{230, 40, 40};
constexpr QColor brightRed{240, 40, 40};
constexpr QColor pureRed{255, 0, 0};
constexpr QColor pureGreen{0, 255, 0};
constexpr QColor pureBlue{0, 0, 255};
constexpr QColor yellow{255, 255, 0};
constexpr QColor lightRed{255, 128, 128};
constexpr QColor ink{0, 0, 64}; ///< phrases and themes in their boxes
constexpr QColor lightGrey{224, 224, 224};
constexpr QColor grey{192, 192, 192};
constexpr QColor darkGrey{64, 64, 64};

} // namespace zorvalta::colours
