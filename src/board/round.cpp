/*
 * Takes the board from one round to the next. The main button opens a phrase window or, when it
 * reads NUEVO JUEGO, clears the old round; BotonNuevo then leaves LetterTotal at 0, which keeps
 * isRoundInPlay false until a phrase is set. endRound closes a round to further letters by raising
 * RoundOver.
 */
#include "board/board.h"

#include "platform/dialogs.h"
#include "state/windows.h"

namespace zorvalta {

void frmZorvalta::wireRound() {
    cmdGame.on.Click = [this] { cmdGame_Click(); };
    mnuMenuNew.Click = [this] { mnuMenuNew_Click(); };
}

bool frmZorvalta::isRoundInPlay() { return !basVariables.RoundOver && basVariables.LetterTotal != 0; }

void frmZorvalta::cmdGame_Click() {
    // The button's own text is the state here, so code that sets it has to use this exact wording.
    if (cmdGame.text() == "NUEVO JUEGO")
        mnuMenuNew_Click();
    else if (isPointsGame() && basVariables.SurvivalMode && basVariables.Score == 0)
        showMessage(Icon::Exclamation, "Reinicia el juego para volver a jugar en este modo.",
                    "No puedes jugar sin puntos");
    else
        showOverBoard(basVariables.MultiPlayer ? windows.frmWord1 : windows.frmWord2);
}

// The window enables the board again as it closes.
void frmZorvalta::showOverBoard(FormSlot<>& window) {
    setFormEnabled(false);
    window.show(this);
}

void frmZorvalta::mnuMenuNew_Click() {
    lblTime.hide();
    tmrOver.stop();
    mnuMenuNew.setEnabled(false);
    cmdGame.setText("JUGAR");
    for (int cell = 1; cell <= maxPhraseLength; ++cell) {
        lblLetter[cell].hide();
        lnLetter[cell].hide();
    }
    // Has to be empty before BotonNuevo, which passes it to ActualizarTeclado to bring the keys
    // back.
    txtAlfa.clear();
    for (Label& box : lblStrike)
        box.setCaption("");
    lblGame.setCaption("NUEVO JUEGO >>>");
    lblRe1.hide();
    lblRe2.hide();
    figure.reset();
    BotonNuevo();
}

void frmZorvalta::BotonNuevo() {
    setCaption("ZORVALTA");
    for (Label& box : lblStrike)
        box.setBackColor(colours::freshStrikeBox);
    lblPlayer1.setBackColor(colours::freshPlayerStrip);
    lblPlayer2.setBackColor(colours::freshPlayerStrip);
    paintThemeStrip(colours::blue);
    lblGame.setForeColor(colours::status);
    lblTime.setForeColor(colours::status);
    keyboard.frmeNumbers.hide();

    basVariables.PlayerCount = basVariables.ChosenPlayerCount;
    basVariables.Phrase.clear();
    basVariables.RoundOver = false;
    basVariables.LetterTotal = 0;
    LetterFound = false;
    StrikeCount = 0;
    RevealedCount = 0;
    keyboard.ActualizarTeclado(txtAlfa);
}

// StrikeCount is left alone, because scoreStep still reads it to tell a death from other endings
// while the score counts.
void frmZorvalta::endRound(const QString& status, QColor colour) {
    basVariables.RoundOver = true;
    tmrOver.stop();
    lblTime.hide();
    lblGame.setCaption(status);
    lblGame.setForeColor(colour);
    cmdGame.setFocus();
}

} // namespace zorvalta
