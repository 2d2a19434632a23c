#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "state/variables.h"

namespace zorvalta {

using LetterCells = Numbered<Label, 1, maxPhraseLength>;
using LetterBlanks = Numbered<Line, 1, maxPhraseLength>;

/// The most that the board's background picture is ever stretched to.
constexpr Box largestBackground{0, 0, 11535, 6885};

/// All that the other windows may touch of the board.
struct BoardControls {
    Image& imgFondo;
    LetterCells& lblLetter;
    LetterBlanks& lnLetter;
    Label& lblPlayer1;
    Label& lblPlayer2;
    Label& lblTheme;
    Label& lblGame;
    Label& lblTime;
    Label& lblRe2;
    Button& cmdGame;
    MenuItem& mnuMenuNew;
    MenuItem& mnuMenuAuto;
    Timer& tmrSound;
    Timer& tmrOpen;
    Timer& tmrOver;
};

/// The board as the other windows know it.
class Board : public Form {
public:
    virtual BoardControls controls() = 0;

protected:
    using Form::Form;
};

} // namespace zorvalta
