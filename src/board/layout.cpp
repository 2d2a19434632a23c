/*
 * Turns positions and captions into the designs from which the board's controls are built, and
 * finishes the setup that needs finished controls. The design helpers are static and work from
 * their arguments alone, because the member initialisers in the class call them while the board is
 * still under construction.
 */
#include "board/layout.h"

namespace zorvalta {

BoardLayout::BoardLayout() : Board({.caption = "ZORVALTA", .width = 11535, .height = 4935, .trimHeight = 720}) {
    // The two buttons lie on the end of the answer box.
    txtWord.setTextMargins(0, 0, txtWord.width() - cmdOk.x(), 0);
    // A box that closes passes the focus along this order, so the main button gets the letters back.
    chainTabOrder({&txtTheme, &txtWord, &cmdOk, &cmdCancel, &cmdGame});
}

// Filled by position, so the order here has to follow BoardControls.
BoardControls BoardLayout::controls() {
    return {imgFondo, lblLetter, lnLetter,   lblPlayer1,  lblPlayer2, lblTheme, lblGame, lblTime,
            lblRe2,   cmdGame,   mnuMenuNew, mnuMenuAuto, tmrSound,   tmrOpen,  tmrOver};
}

Design BoardLayout::strip(Box at, const QString& caption, const QString& tip, bool visible) {
    return {.at = at,
            .caption = caption,
            .font = rounded(20.25),
            .align = Qt::AlignRight,
            .fore = colours::white,
            .back = colours::blue,
            .tip = tip,
            .visible = visible};
}

// Strike 3 sits at 120 + 720 * 2 = 1560. A number outside 1 to 8 makes tips.at throw.
Design BoardLayout::strikeBox(int strike) {
    constexpr std::array tips{" Primer Error ", " Segundo Error ", " Tercer Error ",  " Cuarto Error ",
                              " Quinto Error ", " Sexto Error ",   " Séptimo Error ", " Octavo Error "};
    Design design = strip({120 + 720 * (strike - 1), 120, 735, 495}, "", tips.at(static_cast<std::size_t>(strike - 1)));
    design.align = Qt::AlignHCenter;
    return design;
}

Design BoardLayout::solution(Box at, const QString& caption) {
    return {.at = at,
            .caption = caption,
            .font = rounded(12.75),
            .fore = colours::darkRed,
            .transparent = true,
            .visible = false};
}

Design BoardLayout::answerButton(int left, const QString& caption, QColor back, const QString& tip) {
    return {.at = {left, 60, 495, 300}, .caption = caption, .font = rounded(12), .back = back, .tip = tip};
}

// Cells count from 1 and fill rows of 14. Cell 16 gives row 1 and column 1, so left 3600 and top
// 2130.
Design BoardLayout::letterCell(int cell) {
    constexpr int cellsPerRow = 14;
    const int row = (cell - 1) / cellsPerRow;
    const int column = (cell - 1) % cellsPerRow;
    return {.at = {3000 + 600 * column, 1410 + 720 * row, 495, 495},
            .font = rounded(20.25),
            .align = Qt::AlignHCenter,
            .visible = false};
}

// The line runs 15 above the bottom edge of a cell from letterCell, at 1890 for a cell whose top
// is 1410.
LineDesign BoardLayout::blankUnder(Box cell) {
    const int y = cell.top + 480;
    return {.at = {{cell.left, y}, {cell.left + 480, y}}, .width = 2, .visible = false};
}

} // namespace zorvalta
