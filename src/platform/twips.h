#pragma once

#include <QRect>

namespace zorvalta {

constexpr int twipsPerPixel = 15;

/// Logical pixels: a HiDPI screen scales them, and with them the whole window.
constexpr int toPixels(int twips) { return qRound(static_cast<double>(twips) / twipsPerPixel); }

/// A point in twips.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    QPoint pixels() const { return {toPixels(x), toPixels(y)}; }
};

/// A rectangle in twips, measured from the corner of its container.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
    QRect pixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
};

} // namespace zorvalta
