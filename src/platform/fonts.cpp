/*
 * Creates fonts with sizes in pixels, swapping known faces for substitutes where they are missing,
 * and shrinks a font until a text fits a width.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zorvalta {
namespace {

struct StandIn {
    const char* face;
    const char* substitute;
    QFont::Weight leastWeight;
};

constexpr std::array standIns{
    StandIn{"Arial Rounded MT Bold", "Quicksand", QFont::Bold},
    StandIn{"Comic Sans MS", "Comic Neue", QFont::Normal},
    StandIn{"Calibri", "Carlito", QFont::Normal},
};

// A point is 1/72 inch, taken at 96 pixels per inch: 12 points give 16 pixels.
constexpr double pixelsPerPoint = 4.0 / 3.0;
constexpr int smallestLegiblePixels = 9;

} // namespace

QFont makeFont(const QString& face, double points, QFont::Weight weight, QFont::Style style) {
    // Listed once: asking about a missing face searches the system's aliases each time, and every control asks.
    static const QStringList installed = QFontDatabase::families();
    QString family = face;
    const auto* standIn = std::ranges::find(standIns, face, &StandIn::face);
    if (standIn != standIns.end() && !installed.contains(face)) {
        family = standIn->substitute;
        // Raises a lighter request to the substitute's least weight, but keeps a heavier one.
        weight = std::max(weight, standIn->leastWeight);
    }
    QFont font(family);
    font.setPixelSize(qRound(points * pixelsPerPoint));
    font.setWeight(weight);
    font.setStyle(style);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont fitted(QFont font, const QString& text, int width) {
    while (font.pixelSize() > smallestLegiblePixels) {
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        if (needed <= width)
            break;
        // Scales by the overshoot: 20 pixels needing 200 for a width of 150 become 15. Widths
        // don't scale exactly, so the loop measures again; each pass shrinks the font, so it ends.
        font.setPixelSize(std::max(smallestLegiblePixels, font.pixelSize() * width / needed));
    }
    return font;
}

} // namespace zorvalta
