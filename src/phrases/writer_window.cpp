/*
 * Lets the writer type a phrase or have one drawn, and keeps whoever has seen a drawn phrase from
 * guessing it. RandomPhrase holds the mode, and the two option buttons switch it through their
 * Click handlers, which also run when code ticks them. "VISIBLE" and "PARTICIPAR" lock each other
 * through theirs, with PhraseSeen remembering a look after the phrase is masked again. Both modes
 * end in cmdOk_Click, which checks the text, settles the theme and starts the round.
 */
#include "phrases/writer_window.h"

#include "phrases/alphabet.h"
#include "phrases/hand_over.h"
#include "platform/dialogs.h"
#include "shell/turn_order.h"

namespace zorvalta {

Design frmWord1::mode(int left, const QString& caption) {
    return {.at = {left, 1080, 3495, 375}, .caption = caption, .font = rounded(12)};
}

frmWord1::frmWord1() : PhraseWindow(9135, 2175) {
    chainTabOrder({&txtWord, &txtTheme, &cmdIzq, &cmdDer, &cmdOther, &cmdOk, &Option1, &Option2, &Check2, &Check1});
    wireTextBoxes();
    Option1.on.Click = [this] { Option1_Click(); };
    Option2.on.Click = [this] { Option2_Click(); };
    Check1.on.Click = [this] { Check1_Click(); };
    Check2.on.Click = [this] { Check2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmWord1::wireTextBoxes() {
    txtWord.on.Change = [this] { txtWord_Change(); };
    txtWord.on.DblClick = [this] { txtWord.setText(""); };
    txtWord.on.KeyPress = [this](char16_t& code) {
        // Enter must be handled before the filter, which would consume it as unplayable.
        confirmOnEnter(code);
        code = Verificar_Tecla(code, txtWord.text());
    };

    txtTheme.on.Change = [this] { showThemeInTitle(txtTheme.text()); };
    txtTheme.on.DblClick = [this] { txtTheme.setText(""); };
    txtTheme.on.KeyPress = [this](char16_t& code) { confirmOnEnter(code); };
    // The "(Ninguno)" text acts as a placeholder: it goes when the box is entered and comes back
    // if the box is left empty.
    txtTheme.on.GotFocus = [this] {
        if (txtTheme.text() == noTheme)
            txtTheme.setText("");
    };
    txtTheme.on.LostFocus = [this] {
        if (txtTheme.text().isEmpty())
            txtTheme.setText(noTheme);
    };
}

void frmWord1::Form_Load() {
    Check2.setChecked(basVariables.WriterPlays);
    if (!basVariables.ThemeText.isEmpty())
        txtTheme.setText(basVariables.ThemeText);
    // Sets the theme label before "AL AZAR" is ticked below, because that tick draws a phrase at
    // once.
    BotonTema();
    if (basVariables.RandomPhrase || basVariables.AutoPhrase) {
        Option2.setChecked(true);
        cmdOk.setFocus();
    } else {
        Option1.setChecked(true);
    }
    showPhraseState();
    Timer1.start();
}

void frmWord1::showModeControls() {
    const bool drawn = basVariables.RandomPhrase;
    for (QWidget* control : std::array<QWidget*, 6>{&Check1, &Check2, &cmdIzq, &cmdDer, &cmdOther, &lblTheme})
        control->setVisible(drawn);
    txtTheme.setVisible(!drawn);
    lblLettersLimit.setVisible(!drawn);
    txtWord.setEnabled(!drawn);
}

void frmWord1::Option1_Click() {
    // The automatic "OK" is for drawn phrases: a typed one is ready when its writer says so.
    Timer2.stop();
    // In this order, because only while the phrase is unseen does leaving the game free "VISIBLE" again.
    Check2.setChecked(false);
    // Ticking "VISIBLE" unmasks the box, so writers can read what they type.
    Check1.setChecked(true);
    // Coming from "AL AZAR", ThemeText still holds the drawn theme, so the typed one is taken back
    // from its box.
    if (basVariables.RandomPhrase)
        basVariables.ThemeText = txtTheme.text() == noTheme ? "" : txtTheme.text();
    basVariables.RandomPhrase = false;
    showModeControls();
    txtWord.setText(TypedPhrase);
    txtWord.setFocus();
    showThemeInTitle(basVariables.ThemeText);
}

void frmWord1::Option2_Click() {
    // The request is cleared as it is read, so it serves one draw. Entering the mode in the
    // ordinary way masks the phrase.
    if (!std::exchange(RedrawRequest, false))
        Check1.setChecked(false);
    // If "VISIBLE" stays ticked, the new phrase counts as seen from the start.
    PhraseSeen = Check1.isChecked();
    // Set before the draw, since txtWord_Change would otherwise save the drawn phrase as
    // TypedPhrase.
    basVariables.RandomPhrase = true;
    showModeControls();
    draw();
}

void frmWord1::cmdOther_Click() {
    RedrawRequest = true;
    Option2_Click();
}

void frmWord1::Check1_Click() {
    const bool visible = Check1.isChecked();
    // While the phrase can be read, its writer cannot join the game.
    Check2.setEnabled(!visible);
    txtWord.setMasked(!visible);
    // Unticking does not undo this: PhraseSeen holds until the next draw.
    if (visible && basVariables.RandomPhrase)
        PhraseSeen = true;
}

void frmWord1::Check2_Click() {
    if (!PhraseSeen) {
        // A writer who joins before looking can't reveal the phrase; leaving the game unlocks the
        // box again.
        Check1.setEnabled(!Check2.isChecked());
    } else if (Check2.isChecked()) {
        // Unticked first: the timers run during the message, and must not find this writer in the game.
        Check2.setChecked(false);
        showMessage(Icon::Exclamation, "No puede participar en el juego una vez que ya vio la palabra seleccionada.");
    }
}

void frmWord1::txtWord_Change() {
    if (!basVariables.RandomPhrase)
        TypedPhrase = txtWord.text();
    // Not left to Timer1 alone: a quick Enter can come before its next tick.
    showPhraseState();
}

void frmWord1::showPhraseState() {
    const QString phrase = txtWord.text();
    lblLettersLimit.setCaption(QString("CARACTERES: %1/%2").arg(phrase.size()).arg(maxPhraseLength));
    // The key filter refuses a leading space, but pasting or deleting can still leave one, so "OK"
    // is held back too.
    cmdOk.setEnabled(!phrase.isEmpty() && !phrase.startsWith(u' '));
}

void frmWord1::Timer1_Timer() {
    showPhraseState();
    // Form_Load ticks "PARTICIPAR" from this value the next time the window opens.
    basVariables.WriterPlays = Check2.isChecked();
}

void frmWord1::confirmOnEnter(char16_t& code) {
    if (code == keys::enter && cmdOk.isEnabled()) {
        code = keys::consumed;
        cmdOk_Click();
    }
}

void frmWord1::cmdOk_Click() {
    // Capitals come first, because isPlayable accepts no lower case.
    txtWord.setText(toCapitals(txtWord.text()));
    if (!isPlayable(txtWord.text())) {
        // Otherwise the timer could press "OK" again while the warning is open.
        Timer2.stop();
        return warnOfUnplayableCharacters();
    }

    // Read before sitWriterOut, so the fallback theme names the writer whatever that call does to
    // the turn.
    const QString writer = basVariables.PlayerName[basVariables.CurrentPlayer];
    if (!Check2.isChecked())
        sitWriterOut();
    // A drawn phrase keeps the theme that draw stored.
    if (!basVariables.RandomPhrase)
        basVariables.ThemeText = txtTheme.text();
    if (basVariables.ThemeText.isEmpty() || basVariables.ThemeText == noTheme)
        basVariables.ThemeText = "Frase de " + writer;
    handOverPhrase(txtWord.text());
    unload();
}

} // namespace zorvalta
