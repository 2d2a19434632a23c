#pragma once

#include "phrases/phrase_window.h"

namespace zorvalta {

/// The phrase window of a single player, who picks the theme and never sees the phrase.
class frmWord2 : public PhraseWindow {
public:
    frmWord2() : PhraseWindow(9015, 1575) {}

private:
    void Form_Load() override;
    void cmdOther_Click() override { draw(); }
    void cmdOk_Click() override;
};

} // namespace zorvalta
