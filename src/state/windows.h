#pragma once

#include "state/board_controls.h"

namespace zorvalta {

/// The game's windows by name. They open one another through this list, so none has to include another.
struct Windows {
    FormSlot<> frmInicio;
    FormSlot<> frmMenu;
    FormSlot<> frmOptions;
    FormSlot<Board> frmZorvalta;
    FormSlot<> frmWord1;
    FormSlot<> frmWord2;
    FormSlot<> frmNames;
    FormSlot<> frmDiseño;
};

inline Windows windows;

/// For a window that disabled the board, as it closes: the board is enabled and has the keyboard again.
inline void returnToBoard() {
    if (Board* board = windows.frmZorvalta.get()) {
        board->setFormEnabled(true);
        board->activate();
    }
}

} // namespace zorvalta
