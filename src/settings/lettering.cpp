/*
 * Turns the live lettering settings into colours and paints them on the labels and lines of the
 * board. A style and a cell number give a look, which paintCell puts on any label, so the board
 * and the preview in the design window come out alike. The settings are read afresh from
 * basVariables on each call and nothing is cached, so a change shows at the next repaint.
 */
#include "settings/lettering.h"

#include "state/look.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr QColor boardBlue{110, 160, 255};
constexpr QColor orange{255, 128, 0};
constexpr std::array rainbow{colours::pureRed, orange, colours::yellow, colours::pureGreen, colours::pureBlue};

struct CellLook {
    QColor back;
    QColor letter;
    bool opaque;
};

CellLook cellLook(LetterStyle style, int cell) {
    switch (style) {
    case StyleNormal:
        return {colours::white, colours::black, false};
    case StyleColors:
        // The five colours repeat along the phrase: cell 1 is red, cell 5 blue, and cell 6 has
        // index 5 % 5 = 0, red again.
        return {rainbow.at(static_cast<std::size_t>(cell - 1) % rainbow.size()), colours::black, true};
    case StyleBlack:
        return {colours::black, colours::white, true};
    case StyleFree:
        break;
    }
    return {colours::white, letterColour(), basVariables.OpaqueShading};
}

} // namespace

std::optional<LetterStyle> currentStyle() {
    if (const auto number = basVariables.LetterStyle.wholeUpTo(static_cast<int>(StyleBlack)))
        return static_cast<LetterStyle>(*number);
    return std::nullopt;
}

void paintCell(Label& label, LetterStyle style, int cell) {
    const CellLook look = cellLook(style, cell);
    label.setBackColor(look.back);
    label.setForeColor(look.letter);
    label.setTransparent(!look.opaque);
}

QColor letterColour() { return basVariables.WhiteLetters ? colours::white : colours::black; }

QColor lineColour() { return basVariables.WhiteLines ? colours::white : colours::black; }

QColor boardColour() {
    // Black style letters lie on their own black cells, so white letters there do not call for a
    // blue board; white lines still do.
    const bool whiteOnBoard = basVariables.WhiteLines || (basVariables.WhiteLetters && currentStyle() != StyleBlack);
    return whiteOnBoard ? boardBlue : colours::white;
}

void basExecute::AplicarEstilo() {
    Board* board = windows.frmZorvalta.get();
    if (board == nullptr)
        return;
    const BoardControls controls = board->controls();
    // The blanks are coloured before the style is checked, so they follow WhiteLines even when
    // LetterStyle holds no valid style and the cells are left as they are.
    for (Line& blank : controls.lnLetter)
        blank.setColor(lineColour());

    const std::optional<LetterStyle> style = currentStyle();
    if (!style)
        return;
    for (int cell = 1; cell <= maxPhraseLength; ++cell)
        paintCell(controls.lblLetter[cell], *style, cell);
}

} // namespace zorvalta
