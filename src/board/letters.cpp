/*
 * Takes a letter from the typed or the on-screen keyboard and plays it. Both ways store it in
 * CurrentLetter and call BotonIntro, which uncovers the matching cells, records the letter in
 * txtAlfa and updates LetterFound and RevealedCount before it calls BotonStrike and BotonWin.
 */
#include "board/board.h"

#include "phrases/alphabet.h"

namespace zorvalta {

void frmZorvalta::wireLetters() {
    cmdGame.on.KeyPress = client.on.KeyPress = [this](char16_t& code) { Form_KeyPress(code); };
    for (const int key : keyboard.cmd.numbers())
        keyboard.cmd[key].on.Click = [this, key] { cmd_Click(key); };
}

// During a round every key is consumed, so that Space or Enter cannot press "NUEVO JUEGO" and abandon it.
void frmZorvalta::Form_KeyPress(char16_t& code) {
    if (!isRoundInPlay())
        return;
    // Swapped out before it is examined, so characters the alphabet lacks are swallowed too.
    const QChar typed = toCapital(std::exchange(code, keys::consumed));
    if (typed == u'!') {
        BotonRespuesta();
    } else if (alphabet.contains(typed)) {
        basVariables.CurrentLetter = typed;
        BotonIntro();
    }
}

void frmZorvalta::cmd_Click(int key) {
    keyboard.cmd[key].setBorder(false);
    if (!isRoundInPlay())
        return;
    switch (key) {
    case Keyboard::answerKey:
        BotonRespuesta();
        break;
    case Keyboard::openDigitsKey:
        keyboard.frmeNumbers.show();
        break;
    case Keyboard::closeDigitsKey:
        keyboard.frmeNumbers.hide();
        break;
    default:
        keyboard.rest(key);
        basVariables.CurrentLetter = keyboard.cmd[key].caption();
        BotonIntro();
    }
}

void frmZorvalta::BotonReLetra() { LetterRepeated = txtAlfa.contains(basVariables.CurrentLetter); }

void frmZorvalta::BotonIntro() {
    LetterFound = false;
    BotonReLetra();
    // A repeated letter ends here: BotonStrike and BotonWin are not reached and txtAlfa stays as
    // it was.
    if (LetterRepeated) {
        LuzAmarilla();
        tmrStrike.start();
        return;
    }

    for (int cell = 1; cell <= maxPhraseLength; ++cell) {
        // Only cells whose blank is shown take part. Each match counts, so an A in ANA adds 2 to
        // RevealedCount.
        if (!lnLetter[cell].isHidden() && lblLetter[cell].caption() == basVariables.CurrentLetter) {
            lblLetter[cell].show();
            LetterFound = true;
            ++RevealedCount;
        }
    }
    txtAlfa += basVariables.CurrentLetter;
    keyboard.ActualizarTeclado(txtAlfa);
    BotonStrike();
    // Needed after a miss as well as a hit, because BotonWin also calls passTurn; it ends the
    // round only once RevealedCount equals LetterTotal.
    BotonWin();
}

} // namespace zorvalta
