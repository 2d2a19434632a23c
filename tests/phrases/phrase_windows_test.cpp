/*
 * Covers the two windows that supply a phrase: one for a single player, who gets a drawn phrase
 * masked, and one for several players, where one of them types a phrase or takes a drawn one.
 * Return on the board opens the window, and Return in the window hands the phrase over; closing it
 * starts no round. What arrived is read from the board's cells and theme and from basVariables.
 * Writer's constructor has already opened its window when a test begins.
 */
#include "phrases/solo_window.h"
#include "phrases/writer_window.h"
#include "support/game.h"

#include <QWindow>

namespace zorvalta::test {
namespace {

class Solo : public Game {
protected:
    // Looked up anew at each use, because a test may close the window and open another.
    static frmWord2& solo() { return loaded<frmWord2>(windows.frmWord2); }
};

class Writer : public Game {
protected:
    Writer() {
        openBoard({{ConfRecord::ThemeIndex, "1"}}, 3);
        type("\r");
    }

    static frmWord1& writer() { return loaded<frmWord1>(windows.frmWord1); }

    static void playAgain() {
        press(Qt::Key_F2);
        type("\r");
    }
};

TEST_F(Solo, ADrawnPhraseIsMaskedAndGoesToTheBoardWithoutTheMouse) {
    openBoard({{ConfRecord::ThemeIndex, "23"}});
    type("\r");
    const QString phrase = solo().txtWord.text();
    EXPECT_EQ(solo().txtWord.displayText(), QString(phrase.size(), '?'));
    EXPECT_EQ(solo().windowTitle(), "Tema: ASTRONOMÍA");
    EXPECT_FALSE(board().isFormEnabled());

    type("\r");
    EXPECT_EQ(board().lblTheme.caption(), "ASTRONOMÍA");
    type(phrase);
    EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
}

TEST_F(Solo, TheCarouselGoesRoundAndSavesWhatItShows) {
    openBoard({{ConfRecord::ThemeIndex, "23"}});
    type("\r");
    // The random theme, saved as 0, sits between the last theme, 23, and the first, so both arrows
    // pass through it; cmdOther leaves the theme as it is.
    for (const auto& [arrow, name, saved] : {std::tuple{&solo().cmdDer, "????", "0"},
                                             {&solo().cmdDer, "COMIDA MEXICANA", "1"},
                                             {&solo().cmdIzq, "????", "0"},
                                             {&solo().cmdOther, "????", "0"},
                                             {&solo().cmdIzq, "ASTRONOMÍA", "23"}}) {
        click(*arrow);
        EXPECT_EQ(solo().lblTheme.caption(), name);
        EXPECT_EQ(savedLine(ConfRecord::ThemeIndex), saved);
    }
    close(solo());
    EXPECT_EQ(board().cmdGame.text(), "JUGAR");
    EXPECT_TRUE(board().cmdGame.hasFocus());
}

TEST_F(Solo, WhateverIsNoThemeCountsAsTheRandomOneWhichIsSavedAsZero) {
    openBoard();
    for (const QString theme : {"", "5.5", "-1", "-1x", "abc", "24", "nan"}) {
        SCOPED_TRACE(qPrintable(theme));
        selectTheme(theme);
        type("\r");
        EXPECT_EQ(solo().lblTheme.caption(), "????");
        EXPECT_NE(solo().txtWord.text(), "");
        close(solo());
        // The sounds switch is used only because it saves the settings at once; the odd theme text
        // then reaches the file as 0.
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_EQ(savedLine(ConfRecord::ThemeIndex), "0");
    }
}

TEST_F(Solo, AnEmptyPhraseNeitherStartsARoundNorEndsTheProgram) {
    openBoard();
    type("\r");
    // Set directly, since a drawn phrase is not empty.
    solo().txtWord.setText("");
    type("\r");
    EXPECT_NE(windows.frmWord2.get(), nullptr);
    EXPECT_FALSE(computer.ended);
}

TEST_F(Solo, TheSameThemeTwiceRunningMakesThePhraseAutomatic) {
    openBoard();
    // The first pass leaves the automatic phrase off, and the second, with the random theme again,
    // switches it on. The third round therefore needs only the Return that opens the window.
    for (const bool automatic : {false, true}) {
        type("\r");
        wait(1s);
        type("\r");
        EXPECT_EQ(board().mnuMenuAuto.isChecked(), automatic);
        press(Qt::Key_F2);
    }
    type("\r");
    wait(300ms);
    EXPECT_EQ(windows.frmWord2.get(), nullptr);
    EXPECT_NE(cells(), "");
}

TEST_F(Writer, ATypedPhraseIsFilteredAndItsWriterSitsOut) {
    // The window is already open, so this Return meets an empty phrase and does nothing. The
    // leading blank, the accented vowels and the ! are filtered out, while ñ and digits stay.
    type("\r el á!niño");
    compose("é");
    type(" 2");
    EXPECT_EQ(writer().txtWord.displayText(), "el niño 2");
    EXPECT_EQ(writer().lblLettersLimit.caption(), "CARACTERES: 9/42");
    type("\r");
    EXPECT_EQ(basVariables.Phrase, "EL NIÑO 2");
    EXPECT_EQ(cells(), "__ ____ _");
    EXPECT_EQ(board().lblTheme.caption(), "Frase de JUGADOR 1");
    EXPECT_EQ(board().lblPlayer1.caption(), "JUGADOR 2");
    EXPECT_EQ(basVariables.PlayerCount, 2);

    playAgain();
    EXPECT_EQ(basVariables.PlayerCount, 3);
    EXPECT_EQ(writer().txtTheme.text(), "Frase de JUGADOR 1");
    // Cut to the limit of 42 characters.
    type(QString(50, 'a'));
    doubleClick(writer().txtTheme);
    // Qt takes [*] in a window title as the place for its mark of unsaved changes and removes it;
    // reading the title from the window handle shows what really arrives there.
    type("mi [*] tema");
    EXPECT_EQ(writer().windowHandle()->title(), "Tema: mi [*] tema");
    type("\r");
    EXPECT_EQ(basVariables.LetterTotal, 42);
    EXPECT_EQ(board().lblTheme.caption(), "mi [*] tema");
}

TEST_F(Writer, TheKeyFilterLetsTabAndDeleteDoTheirWork) {
    type("xsol");
    press(Qt::Key_Tab);
    type("Astro");
    press(Qt::SHIFT | Qt::Key_Backtab);
    press(Qt::Key_Home);
    // Takes away the x typed before sol, with the caret put in front of it by Home.
    press(Qt::Key_Delete);
    type("\r");
    EXPECT_EQ(basVariables.Phrase, "SOL");
    EXPECT_EQ(board().lblTheme.caption(), "Astro");
}

TEST_F(Writer, APhraseThatCannotBePlayedIsRefused) {
    type("a");
    // Brings the caret before the a, so that the phrase begins with a blank and OK stays disabled.
    press(Qt::Key_Home);
    type(" \r");
    EXPECT_FALSE(writer().cmdOk.isEnabled());

    doubleClick(writer().txtWord);
    paste("camión");
    type("\r");
    EXPECT_EQ(messages(), QStringList{accentWarning});
    EXPECT_EQ(writer().txtWord.text(), "CAMIÓN");
    close(writer());
    // Closing without a phrase leaves the writer among the players.
    EXPECT_EQ(basVariables.PlayerName[1], "JUGADOR 1");
}

TEST_F(Writer, OnlyAWriterWhoHasNotSeenThePhraseMayGuessIt) {
    click(writer().Option2);
    click(writer().Check1);
    EXPECT_EQ(writer().txtWord.displayText(), writer().txtWord.text());
    click(writer().cmdOther);
    click(writer().Check1);
    click(writer().Check2);
    EXPECT_EQ(messages(), QStringList{"No puede participar en el juego una vez que ya vio la palabra seleccionada."});
    EXPECT_FALSE(writer().Check2.isChecked());

    // Another theme brings a phrase not yet seen, so Check2 is now accepted; in return it locks
    // Check1, which would show the phrase. The writer then counts as a player, and all three stay.
    click(writer().cmdDer);
    click(writer().Check2);
    EXPECT_FALSE(writer().Check1.isEnabled());
    wait(10ms);
    click(writer().cmdOk);
    EXPECT_EQ(basVariables.PlayerCount, 3);
    EXPECT_EQ(board().lblTheme.caption(), "ESTADO MEXICANO");

    playAgain();
    EXPECT_TRUE(writer().Option2.isChecked() && writer().Check2.isChecked());
}

TEST_F(Writer, SwitchingModesKeepsTheTypedPhraseAndLeavesNothingLocked) {
    type("hola");
    click(writer().Option2);
    click(writer().Check2);
    // Check2 had locked Check1; going over to typing must undo that, or the lock would still be
    // there on return.
    click(writer().Option1);
    type("s");
    EXPECT_EQ(writer().txtWord.displayText(), "holas");
    EXPECT_EQ(writer().windowTitle(), "Tema: (Ninguno)");
    click(writer().Option2);
    EXPECT_TRUE(writer().Check1.isEnabled() && writer().Check2.isEnabled());
}

TEST_F(Writer, TheAutomaticOkTakesOnlyDrawnPhrasesAndRepeatsNoRejection) {
    close(writer());
    press(Qt::CTRL | Qt::Key_A);
    type("\r");
    click(writer().Option1);
    type("a medio escr");
    wait(1s);

    click(writer().Option2);
    // An accent makes the automatic OK fail. It must warn once and not again at each later try,
    // until cmdOther draws a new phrase.
    writer().txtWord.setText("Ó");
    wait(2s);
    EXPECT_EQ(messages(), QStringList{accentWarning});

    click(writer().cmdOther);
    wait(300ms);
    EXPECT_EQ(board().lblTheme.caption(), "COMIDA MEXICANA");
}

} // namespace
} // namespace zorvalta::test
