/*
 * Works the board through its menu entries, shortcuts and closing button, and checks the switches,
 * the settings file, the open windows and the end of the program. The ways out are taken while a
 * round or a count of points is still running, because a timer left behind could act after the
 * board is gone. What would reach the user or the system is read from messages() and from the
 * computer object.
 */
#include "support/game.h"

namespace zorvalta::test {
namespace {

using Menus = Game;

TEST_F(Menus, TheSwitchesShowAndSaveTheirStateAtOnce) {
    openBoard(Settings{});
    press(Qt::CTRL | Qt::Key_S);
    press(Qt::CTRL | Qt::Key_A);
    choose(board().mnuMenuTime);
    EXPECT_EQ(board().cmdVoz.toolTip(), " Ocultar Sonidos ");
    for (const auto line : {ConfRecord::SoundOn, ConfRecord::AutoPhrase, ConfRecord::AnimatedStatus})
        EXPECT_EQ(savedLine(line), "1");

    click(board().cmdVoz);
    EXPECT_EQ(board().cmdVoz.picture(), board().imgOFF);
    EXPECT_FALSE(board().mnuSounds.isChecked());
    EXPECT_EQ(savedLine(ConfRecord::SoundOn), "0");
}

TEST_F(Menus, EveryWayOutIsSafeInARoundOrACountWithTheDesignWindowOpen) {
    struct Way {
        // A pointer to a member names the entry before there is a board, so the loop can apply it
        // to each newly opened one.
        MenuItem BoardLayout::*item;
        bool menuFollows;
        bool designStays;
    };
    for (const auto& [item, menuFollows, designStays] :
         {Way{&BoardLayout::mnuMenuBack, true, false}, Way{&BoardLayout::mnuReBoot, true, true},
          Way{&BoardLayout::mnuMenuExit, false, false}}) {
        // With a alone the round and its countdown are still running; ab wins, so the points are
        // being counted up when the way out is taken.
        for (const QString letters : {"a", "ab"}) {
            computer.ended = false;
            openBoard({{ConfRecord::PointsSystem, "1"}, {ConfRecord::TimeMode, "2"}, {ConfRecord::SoundOn, "1"}});
            startRound("AB");
            type(letters);
            // Score already holds the points of a win, though the label still counts. The
            // countdown for AB takes ten seconds, so in the 20 waited below a clock left running
            // would kill and change it.
            const int score = basVariables.Score;
            choose(board().mnuMenuColors);
            choose(board().*item);
            wait(20s);

            EXPECT_EQ(windows.frmZorvalta.get(), nullptr);
            EXPECT_EQ(windows.frmMenu.get() != nullptr, menuFollows);
            EXPECT_EQ(windows.frmDiseño.get() != nullptr, designStays);
            EXPECT_EQ(computer.ended, !menuFollows);
            EXPECT_EQ(basVariables.Score, score);
            EXPECT_TRUE(computer.sounds.empty());
        }
    }
}

TEST_F(Menus, ClosingTheBoardAsksFirstAndThenEndsEverything) {
    openBoard();
    choose(board().mnuMenuBack);
    openBoard();
    startRound("AB");
    choose(board().mnuMenuColors);
    answerYes = false;
    close(board());
    EXPECT_TRUE(board().isVisible());
    EXPECT_EQ(cells(), "__");
    answerYes = true;
    close(board());
    // One question for each attempt to close, although the design window was open too.
    EXPECT_EQ(messages(), QStringList(2, "Se cerrará todo el juego, ¿Está seguro?"));
    EXPECT_TRUE(computer.ended);
}

TEST_F(Menus, HelpNeedsANetworkAndAboutGivesTheVersion) {
    openBoard();
    computer.network = false;
    press(Qt::Key_F1);
    // messages() hands the list over and empties it, so the check after About sees its own box
    // only.
    EXPECT_EQ(messages(), QStringList{"Se requiere una conexión a Internet, intente más tarde."});
    computer.network = true;
    press(Qt::Key_F1);
    ASSERT_EQ(computer.pages.size(), 1U);
    EXPECT_EQ(computer.pages[0].fileName(), "zorvalta-help.html");
    EXPECT_TRUE(!computer.pages[0].isLocalFile() || QFile::exists(computer.pages[0].toLocalFile()));

    choose(board().mnuHelpAbout);
    EXPECT_EQ(messages(), QStringList{"Zorvalta\n\nTALVENOR\nZorvalta: Versión 4.6"});
}

} // namespace
} // namespace zorvalta::test
