#pragma once

#include "state/variables.h"

#include <QColor>

#include <optional>

namespace zorvalta {

/// How one letter cell is painted.
struct CellLook {
    QColor back;
    QColor letter;
    bool opaque;
};

/// The live lettering style, or nothing while LetterStyle holds something that is none.
std::optional<LetterStyle> currentStyle();

/// The look of a cell, counted from 1. Only the free style heeds OpaqueShading and WhiteLetters.
CellLook cellLook(LetterStyle style, int cell);

/// White, unless white letters or lines would vanish on it.
QColor boardColour();

namespace basExecute {

/// Paints the live style on all the cells and blanks of the board, if there is one.
void AplicarEstilo();

} // namespace basExecute

} // namespace zorvalta
