#include "settings/lettering.h"

#include "state/look.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr QColor boardBlue{110, 160, 255};
constexpr QColor orange{255, 128, 0};
constexpr std::array rainbow{colours::pureRed, orange, colours::yellow, colours::pureGreen, colours::pureBlue};

} // namespace

std::optional<LetterStyle> currentStyle() {
    if (const auto number = basVariables.LetterStyle.wholeUpTo(static_cast<int>(StyleBlack)))
        return static_cast<LetterStyle>(*number);
    return std::nullopt;
}

CellLook cellLook(LetterStyle style, int cell) {
    switch (style) {
    case StyleNormal:
        return {colours::white, colours::black, false};
    case StyleColors:
        return {rainbow.at(static_cast<std::size_t>(cell - 1) % rainbow.size()), colours::black, true};
    case StyleBlack:
        return {colours::black, colours::white, true};
    case StyleFree:
        break;
    }
    return {colours::white, basVariables.WhiteLetters ? colours::white : colours::black, basVariables.OpaqueShading};
}

QColor boardColour() {
    const bool whiteOnBoard = basVariables.WhiteLines || (basVariables.WhiteLetters && currentStyle() != StyleBlack);
    return whiteOnBoard ? boardBlue : colours::white;
}

void basExecute::AplicarEstilo() {
    Board* board = windows.frmZorvalta.get();
    if (board == nullptr)
        return;
    const BoardControls controls = board->controls();
    for (Line& blank : controls.lnLetter)
        blank.setColor(basVariables.WhiteLines ? colours::white : colours::black);

    const std::optional<LetterStyle> style = currentStyle();
    if (!style)
        return;
    for (int cell = 1; cell <= maxPhraseLength; ++cell) {
        const CellLook look = cellLook(*style, cell);
        controls.lblLetter[cell].setBackColor(look.back);
        controls.lblLetter[cell].setForeColor(look.letter);
        controls.lblLetter[cell].setTransparent(!look.opaque);
    }
}

} // namespace zorvalta
