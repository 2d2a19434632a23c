/*
 * Stores the chosen phrase, brings the board's captions in line and starts the round. Phrase and
 * LetterTotal must be set before IniciarRonda, which lays out the one and computes the countdown
 * from the other.
 */
#include "phrases/hand_over.h"

#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr int secondsPerLetter(TimeMode mode) { return mode == TimeModeHard ? 5 : 10; }

// Whoever plays the same theme twice running is spared the phrase window from then on.
void applySameThemeRule(MenuItem& mnuMenuAuto) {
    basVariables.DrawnThemeText = basVariables.ThemeText;
    // The comparison comes before PrevDrawnThemeText is overwritten below, or it would match every
    // time.
    if (basVariables.PrevDrawnThemeText == basVariables.DrawnThemeText) {
        basVariables.AutoPhrase = true;
        mnuMenuAuto.setChecked(true);
    }
    basVariables.PrevDrawnThemeText = basVariables.DrawnThemeText;
}

} // namespace

void handOverPhrase(const QString& phrase) {
    basVariables.Phrase = phrase;
    // Spaces are not guessed, so a phrase of 10 characters with one space counts 9 letters.
    basVariables.LetterTotal = static_cast<int>(phrase.size() - phrase.count(u' '));

    const BoardControls board = windows.frmZorvalta.get()->controls();
    board.cmdGame.setText("NUEVO JUEGO");
    board.lblGame.setCaption("JUGANDO...");
    board.lblTheme.setCaption(basVariables.ThemeText);
    board.mnuMenuNew.setEnabled(true);
    // A typed phrase leaves the remembered theme alone, so it neither counts as a repeat nor
    // breaks a run.
    if (basVariables.RandomPhrase)
        applySameThemeRule(board.mnuMenuAuto);
    basExecute::IniciarRonda();
}

void basExecute::IniciarRonda() {
    const BoardControls board = windows.frmZorvalta.get()->controls();
    board.lblRe2.setCaption(basVariables.Phrase);
    int cell = 1;
    // Cells are numbered from 1. A space takes up a cell like a letter, but its line is hidden,
    // which leaves a gap between words.
    for (const QChar character : std::as_const(basVariables.Phrase)) {
        board.lblLetter[cell].setCaption(character);
        board.lnLetter[cell].setVisible(character != u' ');
        ++cell;
    }

    // The sound timer reveals the keyboard in its turn.
    basVariables.PendingSound = SoundOpening;
    (basVariables.SoundOn ? board.tmrSound : board.tmrOpen).start();

    if (basVariables.TimeMode != TimeModeOff && !basVariables.MultiPlayer) {
        // Twelve letters give 60 seconds in hard mode and 120 in the other timed modes.
        board.lblTime.setCaption(QString::number(secondsPerLetter(basVariables.TimeMode) * basVariables.LetterTotal));
        board.lblTime.show();
        board.tmrOver.start();
    }
}

} // namespace zorvalta
