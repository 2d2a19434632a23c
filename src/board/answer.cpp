/*
 * Lets a player stake the round on the whole phrase. BotonRespuesta opens the answer box, and
 * Enter or the button leads to cmdOk_Click, which checks the text and asks for confirmation.
 * Comparar then ends in the win or the death.
 */
#include "board/board.h"

#include "phrases/alphabet.h"
#include "platform/dialogs.h"

namespace zorvalta {

void frmZorvalta::wireAnswer() {
    cmdOk.on.Click = [this] { cmdOk_Click(); };
    cmdCancel.on.Click = [this] { cmdCancel_Click(); };
    txtWord.on.DblClick = [this] { txtWord.setText(""); };
    txtWord.on.KeyPress = [this](char16_t& code) {
        if (code == keys::enter)
            cmdOk_Click();
        // Runs after Enter too; what it returns replaces the key typed.
        code = Verificar_Tecla(code, txtWord.text());
    };
}

void frmZorvalta::BotonRespuesta() {
    frmeAnswer.show();
    txtWord.setFocus();
}

void frmZorvalta::cmdCancel_Click() {
    frmeAnswer.hide();
    txtWord.setText("");
}

void frmZorvalta::cmdOk_Click() {
    if (!isRoundInPlay())
        return;
    txtWord.setText(toCapitals(txtWord.text()));
    if (!isPlayable(txtWord.text()))
        return warnOfUnplayableCharacters();
    // The countdown goes on while the question is open.
    if (askYesNo("¿Está seguro?, morirá si se equivoca.") && isRoundInPlay())
        Comparar();
}

void frmZorvalta::Comparar() {
    if (txtWord.text() == basVariables.Phrase) {
        // Counts the phrase as fully revealed before the win is handled.
        RevealedCount = basVariables.LetterTotal;
        // A cell belongs to the phrase if its line is showing.
        for (int cell = 1; cell <= maxPhraseLength; ++cell)
            if (!lnLetter[cell].isHidden())
                lblLetter[cell].show();
        BotonWin();
    } else {
        dieAtOnce();
    }
    cmdCancel_Click();
}

} // namespace zorvalta
