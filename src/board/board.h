#pragma once

#include "board/layout.h"

namespace zorvalta {

/// The board, on which the rounds are played. Each group of functions lives in the file named above it.
class frmZorvalta : public BoardLayout {
public:
    frmZorvalta();

private:
    // load.cpp: opening and closing.
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void applySavedSettings();
    void carryOnWithoutFile();
    void showScore();
    void showStatus(QColor light, const QString& tip);

    // round.cpp: asking for a phrase, and clearing the board for the next.
    void wireRound();
    static bool isRoundInPlay();
    void cmdGame_Click();
    void mnuMenuNew_Click();
    void BotonNuevo();
    void endRound(const QString& status, QColor colour);
    void showOverBoard(FormSlot<>& window);

    // letters.cpp: playing a letter.
    void wireLetters();
    void Form_KeyPress(char16_t& code);
    void cmd_Click(int key);
    void BotonReLetra();
    void BotonIntro();

    // strikes.cpp: misses, flashes and the death.
    void BotonStrike();
    void BotonHorvel();
    void dieAtOnce();
    void LuzAmarilla();
    void LuzVerde();
    void LuzRoja();
    void tmrStrike_Timer();
    void paintStrips(QColor back);
    void paintStripText(QColor fore);

    // scoring.cpp: turns, the win and the score.
    void wireScoring();
    void BotonWin();
    void win();
    void moveScore(int points, const QString& note);
    void guardScoring(int apologyPoints, const Handler& steps);
    int scoreStep() const;
    void lockNewGame(bool locked);
    void tmrScore_Timer();
    void mnuScore_Click();

    // answer.cpp: risking the whole phrase.
    void wireAnswer();
    void BotonRespuesta();
    void cmdOk_Click();
    void cmdCancel_Click();
    void Comparar();

    // timers.cpp: the sound queue, the keyboard's reveal, the countdown and the status caption.
    void wireTimers();
    void queueSound(SoundCode sound);
    static void Reproducir_Sonido(const QByteArray& Sonido);
    void tmrSound_Timer();
    void tmrOpen_Timer();
    void tmrOver_Timer();
    void tmrSusp_Timer();

    // menus.cpp: the switches, the other windows, and the ways out.
    void wireMenus();
    void showSwitches();
    void mnuSounds_Click();
    void mnuMenuBack_Click();
    void mnuReBoot_Click();
    void mnuHelpAbout_Click();
    static void mnuHelpAyuda_Click();

    // hover.cpp: colours under the mouse.
    void wireHover();
    void ColorFall();
    void paintThemeStrip(QColor back);

    // theme_editor.cpp: editing the theme of a typed phrase in place.
    void wireThemeEditor();
    void lblTheme_Click();
    void closeThemeEditor();

    QString txtAlfa; ///< the letters tried in this round
    int RevealedCount = 0;
    int StrikeCount = 0;
    bool LetterRepeated = false;
    bool LetterFound = false;
    Numbered<QByteArray, 1, 6> SoundData; ///< by SoundCode
};

} // namespace zorvalta
