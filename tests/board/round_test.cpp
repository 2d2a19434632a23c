/*
 * Plays rounds by keyboard, mouse, answer box and countdown, and checks the cells, strikes,
 * figure, turn and sounds. begin opens the board with sounds on and starts the phrase, play types
 * with pauses, and expectDead holds the end state shared by rounds lost through misses, a wrong
 * answer or the clock. Many limits are checked one step before they are reached and again when
 * they are, so the lengths of the waits are exact.
 */
#include "phrases/hand_over.h"
#include "support/game.h"

namespace zorvalta::test {
namespace {

using Heard = std::vector<SoundCode>;

class Round : public Game {
protected:
    void begin(const QString& phrase, Settings settings = {}, int players = 1) {
        // emplace keeps a value that the test gave itself, so sounds are on unless it says
        // otherwise.
        settings.emplace(ConfRecord::SoundOn, "1");
        openBoard(settings, players);
        startRound(phrase);
    }

    /// Types the letters with a pause after each, as a person would.
    void play(const QString& letters) {
        for (const QChar letter : letters) {
            type(letter);
            wait(400ms);
        }
    }

    static int partsShown() {
        const Figure& f = board().figure;
        // prt7 and prt8 are left out, as they do not appear miss by miss: the first changes its
        // caption, the second vanishes at death.
        const std::array<const QWidget*, 6> parts{&f.prt1, &f.prt2, &f.prt3, &f.prt4, &f.prt5, &f.prt6};
        return static_cast<int>(std::ranges::count_if(parts, &QWidget::isVisible));
    }

    // boxes is what the eight strike boxes must read: the missed letters after eight misses, or
    // ¡MUERTO!, which has just eight characters, when the clock or a wrong answer kills.
    void expectDead(const QString& boxes) {
        wait(50ms);
        EXPECT_EQ(strikes(), boxes);
        EXPECT_EQ(board().lblGame.caption(), "¡MUERTO!");
        EXPECT_EQ(partsShown(), 6);
        EXPECT_EQ(board().figure.prt7.caption(), "x x");
        // Compared with a new figure, both ends have moved by 120 in y, and the second by 120 in x
        // as well.
        EXPECT_EQ(board().figure.prt3.ends(), (Segment{{1800, 2160}, {1680, 3120}}));
        EXPECT_FALSE(board().figure.prt8.isVisible() || board().figure.Line4.isVisible() ||
                     board().lblTime.isVisible());
        EXPECT_TRUE(board().lblRe2.isVisible());
        EXPECT_EQ(board().lblRe2.caption(), basVariables.Phrase);
        EXPECT_EQ(paintedColour(board().shpTheme), colours::red);
        EXPECT_EQ(computer.sounds.back(), SoundDeath);
        EXPECT_TRUE(board().cmdGame.hasFocus());
    }
};

TEST_F(Round, LettersFromBothKeyboardsUncoverThePhraseToAWin) {
    begin("LA ARAÑA 7");
    EXPECT_EQ(cells(), "__ _____ _");
    play("a");
    EXPECT_EQ(cells(), "_A A_A_A _");
    EXPECT_FALSE(key("A").isVisible());
    compose("ñ");
    play("xL");
    click(key("R"));
    wait(400ms);
    click(key("123"));
    click(key("7"));
    wait(1s);

    EXPECT_EQ(cells(), "LA ARAÑA 7");
    EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
    EXPECT_EQ(paintedColour(board().lblStrike[8]), colours::hit);
    // Six letters, five sounds: no pause follows the ñ, so the x that comes at once takes the
    // place of its sound, and the 7 gives the win sound instead of a hit.
    EXPECT_EQ(computer.sounds, (Heard{SoundHit, SoundMiss, SoundHit, SoundHit, SoundWin}));
    play("z");
    EXPECT_EQ(strikes(), "X");
}

TEST_F(Round, OtherKeysNeitherPlayNorAbandonTheRound) {
    begin("AB");
    type(" \r\bá.");
    press(Qt::ALT | Qt::Key_A, "a");
    EXPECT_EQ(cells(), "__");
    EXPECT_EQ(strikes(), "");
    type("ab ");
    EXPECT_EQ(board().cmdGame.text(), "JUGAR");
}

TEST_F(Round, EachNewLetterFlashesAndPassesTheTurnButARepeatedOneCostsNothing) {
    begin("AB", {}, 3);
    // Player 1 uncovers a, and its repeat leaves player 2 in turn; x passes the turn to 3, its
    // repeat does not, and y brings it round to 1.
    for (const auto& [letter, flash, player] : {std::tuple{"a", colours::hit, "JUGADOR 2"},
                                                {"a", colours::yellow, "JUGADOR 2"},
                                                {"x", colours::miss, "JUGADOR 3"},
                                                {"x", colours::yellow, "JUGADOR 3"},
                                                {"y", colours::miss, "JUGADOR 1"}}) {
        type(letter);
        // The flash lasts 400 ms, so this is its last millisecond; the caption already names the
        // next player.
        wait(399ms);
        EXPECT_EQ(board().lblStrike[1].backColor(), flash);
        EXPECT_EQ(board().lblPlayer1.caption(), player);
        wait(1ms);
        EXPECT_EQ(board().lblPlayer2.backColor(), colours::blue);
        EXPECT_EQ(board().lblPlayer1.foreColor(), colours::white);
    }
    EXPECT_EQ(strikes(), "XY");
}

TEST_F(Round, EightMissesDrawTheFigureAndKillItAndANewGameClearsEverything) {
    begin("AÑO", {}, 3);
    play("a");
    for (const QChar miss : QString("123456")) {
        // No digit is in the phrase, so each one is a miss and its value equals the number of
        // misses so far.
        play(miss);
        EXPECT_EQ(partsShown(), miss.digitValue());
    }
    play("7");
    EXPECT_EQ(computer.sounds.back(), SoundWarning);
    EXPECT_EQ(board().figure.prt7.caption(), "o o");
    play("8");
    expectDead("12345678");
    // One hit and eight misses pass the turn nine times, which brings three players back to the
    // first.
    EXPECT_EQ(basVariables.CurrentPlayer, 1);

    press(Qt::Key_F2);
    EXPECT_EQ(cells() + strikes(), "");
    EXPECT_EQ(partsShown(), 0);
    EXPECT_EQ(board().figure.prt3.ends(), (Segment{{1800, 2040}, {1560, 3000}}));
    EXPECT_TRUE(key("A").isVisible() && board().figure.prt8.isVisible());
    EXPECT_FALSE(board().lblRe1.isVisible() || board().mnuMenuNew.isEnabled());
    startRound("A");
    type("a");
    EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
}

TEST_F(Round, TheCountdownWarnsAtTenAndKillsAtZero) {
    // Three letters at ten seconds each make 30, the blank not counting; the warning comes with 10
    // left, that is after 20.
    begin("A BC", {{ConfRecord::TimeMode, "1"}});
    EXPECT_EQ(board().lblTime.caption(), "30");
    wait(19s);
    EXPECT_EQ(board().lblTime.foreColor(), colours::status);
    wait(1s);
    EXPECT_EQ(board().lblTime.foreColor(), colours::miss);
    EXPECT_EQ(computer.sounds, Heard{SoundWarning});
    wait(9s);
    EXPECT_FALSE(basVariables.RoundOver);
    wait(1s);
    expectDead("¡MUERTO!");
}

TEST_F(Round, TheHardCountdownIsHalfAsLongStopsAtAWinAndSparesSeveralPlayers) {
    begin("AB", {{ConfRecord::TimeMode, "2"}});
    EXPECT_EQ(board().lblTime.caption(), "10");
    type("ab");
    // Twice the countdown passes, so a clock that the win had not stopped would kill.
    wait(20s);
    EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");

    choose(board().mnuMenuBack);
    openBoard(2);
    startRound("AB");
    wait(20s);
    EXPECT_FALSE(basVariables.RoundOver || board().lblTime.isVisible());
}

TEST_F(Round, ARightAnswerWinsOnceItIsConfirmed) {
    begin("EL NIÑO", {}, 2);
    // The ! opens the answer box; the leading blank and the comma are dropped, and the letters
    // become capitals.
    type("! el, niño");
    answerYes = false;
    type("\r");
    EXPECT_EQ(board().txtWord.text(), "EL NIÑO");
    EXPECT_EQ(cells(), "__ ____");
    answerYes = true;
    click(board().cmdOk);
    EXPECT_EQ(messages(), QStringList(2, riskQuestion));
    EXPECT_EQ(cells(), "EL NIÑO");
    EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
    EXPECT_EQ(basVariables.CurrentPlayer, 2);
    EXPECT_FALSE(board().frmeAnswer.isVisible());
}

TEST_F(Round, AWrongAnswerKillsWithoutPassingTheTurn) {
    begin("SOL", {}, 3);
    play("x");
    click(key("Escribir"));
    // The pasted accent brings a warning at Return, and nothing is judged. The double click then
    // selects the text so that it is replaced; the blank after sol is kept and makes the answer
    // wrong.
    paste("sól");
    type("\r");
    doubleClick(board().txtWord);
    type("sol \r");
    EXPECT_EQ(messages(), (QStringList{accentWarning, riskQuestion}));
    expectDead("¡MUERTO!");
    EXPECT_EQ(basVariables.CurrentPlayer, 2);
}

TEST_F(Round, LettersPlayAgainAfterTheAnswerIsCancelled) {
    begin("SOL");
    type("!s");
    click(board().cmdCancel);
    type("o!");
    EXPECT_EQ(cells(), "_O_");
    EXPECT_EQ(board().txtWord.text(), "");
}

TEST_F(Round, AnAnswerConfirmedAfterTimeRanOutIsNotJudged) {
    begin("A", {{ConfRecord::TimeMode, "2"}});
    // One letter gives five seconds in this mode, so the round dies while the question is still
    // open, and the Yes comes too late even for the right answer.
    whileBoxIsOpen = [this](QMessageBox&) { wait(5s); };
    type("!a\r");
    expectDead("¡MUERTO!");
    click(board().cmdOk);
    EXPECT_EQ(messages(), QStringList{riskQuestion});
}

TEST_F(Round, TheKeyboardIsRevealedWithOrWithoutTheOpeningSound) {
    for (const auto& [soundOn, quickLetter, heard] :
         {std::tuple{false, "", Heard{}}, {true, "", Heard{SoundOpening}}, {true, "a", Heard{SoundHit}}}) {
        openBoard(Settings{});
        basVariables.SoundOn = soundOn;
        computer.sounds.clear();
        EXPECT_EQ(board().client.box().height, 4935);
        handOverPhrase("AB");
        type(quickLetter);
        // The keys appear after 230 ms with sound and after 180 without; a letter typed before
        // that already plays, and its sound replaces the opening one.
        wait(soundOn ? 229ms : 179ms);
        EXPECT_FALSE(key("B").isVisible());
        wait(1ms);
        EXPECT_TRUE(key("B").isVisible());
        EXPECT_EQ(board().client.box().height, 6015);
        EXPECT_EQ(computer.sounds, heard);
        choose(board().mnuMenuBack);
    }
}

TEST_F(Round, TheStatusCaptionMovesOnlyWhileAnimated) {
    const auto captions = [this](int ticks) {
        QStringList seen;
        for (int i = 0; i < ticks; ++i) {
            wait(500ms);
            seen << board().lblGame.caption();
        }
        return seen.join('|');
    };
    openBoard({{ConfRecord::AnimatedStatus, "1"}});
    EXPECT_EQ(captions(1), "NUEVO JUEGO>>>");
    startRound("A");
    // Four captions take turns, so the fifth tick shows the first again.
    EXPECT_EQ(captions(5), "JUGANDO|JUGANDO.|JUGANDO..|JUGANDO...|JUGANDO");
    press(Qt::Key_F2);
    EXPECT_EQ(captions(2), "NUEVO JUEGO|NUEVO JUEGO >");
    choose(board().mnuMenuTime);
    EXPECT_EQ(captions(2), "NUEVO JUEGO >>>|NUEVO JUEGO >>>");
}

} // namespace
} // namespace zorvalta::test
