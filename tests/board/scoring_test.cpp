/*
 * Checks the arithmetic of points by itself and then its use in games with survival mode and a
 * countdown. When a round ends, Score changes at once, while the label follows by one point each
 * millisecond; the waits are therefore as long as the points to be counted, plus one. A game
 * starts with 2000 points, and the expected scores build on that from round to round.
 */
#include "board/points.h"
#include "support/game.h"

namespace zorvalta::test {
namespace {

TEST(Points, HalvesRoundToTheEvenNeighbour) {
    // Points are 100 a letter divided by one more than the strikes: 5 letters with 7 strikes give
    // 500 / 8 = 62.5, hence 62, while 3 letters give 37.5, hence 38.
    for (const auto& [letters, strikes, points] :
         {std::tuple{10, 0, 1000}, {10, 3, 250}, {5, 7, 62}, {3, 7, 38}, {1, 2, 33}, {42, 0, 4200}})
        EXPECT_EQ(winPoints(letters, strikes), points);
    // The penalty is the share of 1000 for the letters still hidden: 3 of 16 uncovered leave 13 /
    // 16, or 812.5, hence 812.
    for (const auto& [revealed, total, penalty] :
         {std::tuple{0, 5, 1000}, {3, 8, 625}, {1, 16, 938}, {3, 16, 812}, {5, 16, 688}})
        EXPECT_EQ(lossPenalty(revealed, total), penalty);
}

class Scoring : public Game {
protected:
    void openSurvival(int players = 1) {
        openBoard({{ConfRecord::PointsSystem, "1"}, {ConfRecord::SurvivalMode, "1"}, {ConfRecord::TimeMode, "2"}},
                  players);
    }

    static QString apology(int points) {
        return QString("Hubo un problema en el cálculo de puntos, como disculpa recibe %1 puntos de regalo. Disculpa "
                       "las molestias.")
            .arg(points);
    }
};

TEST_F(Scoring, AWinCountsUpAPointATickAndNoNewGameStartsMeanwhile) {
    openSurvival();
    startRound("ABCDE ABCDE");
    // Ten letters and three misses earn 1000 / 4 = 250. F2 is then ignored while they are counted,
    // so the title still shows them.
    type("xyzabcde ");
    press(Qt::Key_F2);
    EXPECT_EQ(board().windowTitle(), "ZORVALTA (+250)");
    EXPECT_EQ(basVariables.Score, 2250);
    wait(100ms);
    EXPECT_EQ(board().lblScore.caption(), "2100");
    EXPECT_FALSE(board().cmdGame.isEnabled());
    wait(151ms);
    EXPECT_EQ(board().lblScore.caption(), "2250");
    type("\r");
    EXPECT_EQ(board().windowTitle(), "ZORVALTA");
}

TEST_F(Scoring, DeathsCountDownToZeroWhereOnlyARestartLetsSurvivalGoOn) {
    openSurvival();
    // From 2000, a loss with three of eight letters uncovered costs 625; the next costs the full
    // 1000, and the last stops at zero instead of going below.
    for (const auto& [letters, title, score] : {std::tuple{"abc", "ZORVALTA (-625)", "1375"},
                                                {"", "ZORVALTA (-1000)", "375"},
                                                {"", "ZORVALTA (-1000)", "0"}}) {
        startRound("ABCDEFGH");
        type(QString(letters) + "12345678");
        wait(1001ms);
        EXPECT_EQ(board().windowTitle(), title);
        EXPECT_EQ(board().lblScore.caption(), score);
        EXPECT_EQ(board().lblScore.foreColor(), basVariables.Score > 500 ? colours::white : colours::darkRed);
        press(Qt::Key_F2);
    }
    choose(board().mnuMenuBack);
    openBoard();
    type("\r");
    EXPECT_EQ(messages(), QStringList{"Reinicia el juego para volver a jugar en este modo."});

    press(Qt::Key_F3);
    wait(2s);
    openBoard();
    EXPECT_EQ(board().lblScore.caption(), "2000");
}

TEST_F(Scoring, WithoutAPointsGameNothingIsScoredAndSurvivalRefusesNobody) {
    for (const int players : {2, 1}) {
        basVariables.PointsSystem = false;
        openBoard({{ConfRecord::PointsSystem, players == 2 ? "1" : "0"}, {ConfRecord::SurvivalMode, "1"}}, players);
        EXPECT_FALSE(board().lblScore.isVisible() || board().mnuScore.isVisible());
        // For two players the a is the phrase typed into the writer's window; for one, a phrase
        // has been drawn. Typing basVariables.Phrase wins either way.
        type("\ra\r");
        type(basVariables.Phrase);
        EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
        EXPECT_EQ(board().windowTitle(), "ZORVALTA");
        EXPECT_EQ(basVariables.Score, 0);
        choose(board().mnuMenuBack);
    }
}

TEST_F(Scoring, ADeathBehindTheNamesWindowCostsItsPenaltyAndTheFocusFollowsLater) {
    openSurvival();
    startRound("A");
    type("!");
    press(Qt::CTRL | Qt::Key_J);
    // Five seconds of countdown and one second to count off 1000 points fit into these seven.
    wait(7s);
    EXPECT_EQ(board().lblScore.caption(), "1000");
    type("Ana\r");
    EXPECT_EQ(board().lblPlayer1.caption(), "Ana");
    EXPECT_TRUE(board().cmdGame.hasFocus());
}

TEST_F(Scoring, ClearingThePointsEndsARunningCount) {
    openSurvival();
    startRound("A");
    type("a");
    wait(10ms);
    choose(board().mnuScore);
    // Leaves time for one more tick, which would overwrite the zero if the count still ran.
    wait(1ms);
    EXPECT_EQ(board().lblScore.caption(), "0");
    EXPECT_EQ(basVariables.Score, 0);
    EXPECT_TRUE(board().cmdGame.hasFocus());
}

// No play leads to such a LetterTotal; it is forced so that the points cannot be worked out.
TEST_F(Scoring, AFailureWhileScoringIsMadeUpForWithAGift) {
    openSurvival();
    startRound("A");
    basVariables.LetterTotal = 400;
    type("!a\r");
    EXPECT_EQ(messages(), (QStringList{riskQuestion, apology(3000)}));
    wait(3001ms);
    EXPECT_EQ(board().lblScore.caption(), "5000");

    press(Qt::Key_F2);
    startRound("A");
    basVariables.LetterTotal = 0;
    wait(6s);
    EXPECT_EQ(messages(), QStringList{apology(1500)});
    EXPECT_EQ(board().windowTitle(), "ZORVALTA (+1500 de regalo)");
    EXPECT_EQ(board().lblScore.caption(), "5000");
    // After the failed loss the gift stays off the label until F2; then 1500 ticks take it from
    // 5000 to 6500.
    press(Qt::Key_F2);
    wait(1501ms);
    EXPECT_EQ(board().lblScore.caption(), "6500");
}

} // namespace
} // namespace zorvalta::test
