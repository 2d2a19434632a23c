/*
 * Draws a phrase on opening or on request, and hands it to the board without showing it.
 */
#include "phrases/solo_window.h"

#include "phrases/hand_over.h"

namespace zorvalta {

void frmWord2::Form_Load() {
    // Comes before draw, which copies the theme from the label set here.
    BotonTema();
    draw();
    cmdOk.setFocus();
}

void frmWord2::cmdOk_Click() {
    if (txtWord.text().isEmpty())
        return;
    handOverPhrase(txtWord.text());
    unload();
}

} // namespace zorvalta
