/*
 * Checks the order of the players and the window in which their names are typed and swapped. The
 * shared array PlayerName holds the order and is indexed from 1, so tests join it into one string
 * or look at single places. The board shows whose turn it is, and the names window keeps its
 * changes to itself until they are accepted.
 */
#include "shell/names_window.h"
#include "shell/turn_order.h"
#include "support/game.h"

#include <QScreen>

namespace zorvalta::test {
namespace {

class Names : public Game {
protected:
    static frmNames& open() {
        press(Qt::CTRL | Qt::Key_J);
        return loaded<frmNames>(windows.frmNames);
    }

    static QString order() {
        return QStringList(basVariables.PlayerName.begin(), basVariables.PlayerName.end()).join("");
    }
};

// With four players and B writing, B moves behind D and the turn goes to C, while E to I, who are
// not playing, stay put. A writer who is already last leaves the order alone and the turn returns
// to A. The tip counts the players without the writer, so two players become one playing alone.
TEST_F(Names, AWriterWhoSitsOutGoesLastAndTheNextPlayerHasTheTurn) {
    struct Case {
        int players;
        int writer;
        QString order;
        QString shown;
        QString tip;
    };
    openBoard(9);
    for (const Case& c : {Case{4, 2, "ACDBEFGHI", "C", " 3 Jugadores están jugando "},
                          Case{9, 1, "BCDEFGHIA", "B", " 8 Jugadores están jugando "},
                          Case{3, 3, "ABCDEFGHI", "A", " 2 Jugadores están jugando "},
                          Case{2, 1, "BACDEFGHI", "B", " Jugando solo "}}) {
        std::ranges::copy(QString("ABCDEFGHI"), basVariables.PlayerName.begin());
        basVariables.PlayerCount = c.players;
        // The guessers are the players less the writer, the same relation that the menu sets up.
        basVariables.GuesserCount = c.players - 1;
        basVariables.CurrentPlayer = c.writer;
        sitWriterOut();
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(board().lblPlayer1.caption(), c.shown);
        EXPECT_EQ(board().lblPlayer2.toolTip(), c.tip);
    }
}

TEST_F(Names, EnterWalksDownTheRowsAndAcceptsAtTheLast) {
    openBoard(3);
    const frmNames& names = open();
    EXPECT_FALSE(board().isFormEnabled());
    // Window height and button position follow the number of players, so these values hold for
    // three rows.
    EXPECT_EQ(names.outerHeight(), 3135);
    EXPECT_EQ(names.cmdOk.box().top, 1920);
    EXPECT_FALSE(names.rows[4].isVisible());
    EXPECT_TRUE(names.screen()->availableGeometry().contains(names.frameGeometry()));

    type("Ana\r\rUn nombre demasiado largo\r");
    // The empty Enter keeps the second default name, and the third name is cut after 18
    // characters. Row 3 is the last for three players, so its Enter accepts, and player 4 is
    // untouched.
    EXPECT_TRUE(order().startsWith("AnaJUGADOR 2Un nombre demasiadJUGADOR 4")) << qPrintable(order());
    EXPECT_EQ(board().lblPlayer1.caption(), "Ana");
    EXPECT_TRUE(board().cmdGame.hasFocus());

    choose(board().mnuMenuBack);
    openBoard(2);
    // Names outlive the board on which they were typed.
    EXPECT_EQ(board().lblPlayer1.caption(), "Ana");
}

TEST_F(Names, TwoTickedRowsTradePlacesAndOnlyAcceptingKeepsIt) {
    openBoard(9);
    // Closing without accepting comes first, so the second round starts again from the default
    // names.
    for (const bool accept : {false, true}) {
        frmNames& names = open();
        click(names.rows[2].Check);
        // With a single row ticked there is nothing to trade, so this click must change nothing.
        click(names.cmdChange);
        click(names.rows[5].Check);
        click(names.rows[3].Check);
        // Two rows are ticked already, so the third tick is refused.
        EXPECT_FALSE(names.rows[3].Check.isChecked());
        click(names.cmdChange);
        accept ? click(names.cmdOk) : close(names);

        // A name outside the pair stays where it was in both rounds.
        EXPECT_EQ(basVariables.PlayerName[1], "JUGADOR 1");
        EXPECT_EQ(basVariables.PlayerName[2], accept ? "JUGADOR 5" : "JUGADOR 2");
        EXPECT_EQ(basVariables.PlayerName[5], accept ? "JUGADOR 2" : "JUGADOR 5");
        EXPECT_TRUE(board().isFormEnabled());
    }
}

TEST_F(Names, ColoursFollowTheFocusAndTheMouseAndTabSkipsHiddenRows) {
    openBoard(2);
    frmNames& names = open();
    hover(names.rows[1].txtPlayer);
    hover(names.rows[2].txtPlayer);
    EXPECT_EQ(names.rows[2].txtPlayer.backColor(), colours::green);
    hover(names.cmdOk);
    // Row 1 has the focus and is blue again once the mouse has left, while row 2 has no focus and
    // turns white.
    EXPECT_EQ(names.rows[1].txtPlayer.backColor(), colours::blue);
    EXPECT_EQ(names.rows[2].txtPlayer.backColor(), colours::white);

    // The sixth Tab is back at the first name, so the seven hidden rows are never visited.
    for (const QWidget* next :
         std::vector<QWidget*>{&names.cmdOk, &names.rows[1].Check, &names.cmdChange, &names.rows[2].txtPlayer,
                               &names.rows[2].Check, &names.rows[1].txtPlayer}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(names.focusWidget(), next);
    }
}

} // namespace
} // namespace zorvalta::test
