#pragma once

#include "platform/surfaces.h"
#include "state/variables.h"

#include <QColor>

#include <optional>

namespace zorvalta {

/// The live lettering style, or nothing while LetterStyle holds something that is none.
std::optional<LetterStyle> currentStyle();

/// Gives the label the look of a cell, counted from 1. Only the free style heeds OpaqueShading and WhiteLetters.
void paintCell(Label& label, LetterStyle style, int cell);

/// White or black, by WhiteLetters and by WhiteLines.
QColor letterColour();
QColor lineColour();

/// White, unless white letters or lines would vanish on it.
QColor boardColour();

namespace basExecute {

/// Paints the live style on all the cells and blanks of the board, if there is one.
void AplicarEstilo();

} // namespace basExecute

} // namespace zorvalta
