/*
 * Covers the way from the splash window through the menu to a board. The splash runs on timers and
 * is checked at exact moments of simulated time, after which the menu takes over. The remaining
 * tests choose a number of players by mouse or keyboard and compare the counts left in
 * basVariables.
 */
#include "shell/menu_window.h"
#include "shell/splash_window.h"
#include "support/game.h"

namespace zorvalta::test {
namespace {

class Start : public Game {
protected:
    static frmMenu& menu() { return loaded<frmMenu>(windows.frmMenu); }
};

TEST_F(Start, TheSplashFadesInMeetsItsBarsAndGivesWayToTheMenu) {
    windows.frmInicio.show();
    const auto& splash = loaded<frmInicio>(windows.frmInicio);
    // After 34 ticks of 30 ms the word is fully black and the bars are still apart; they meet on
    // the tick after that.
    wait(34 * 30ms);
    EXPECT_EQ(splash.lblWord.foreColor(), colours::black);
    EXPECT_EQ(splash.Shape1.backColor(), colours::pureRed);
    wait(30ms);
    EXPECT_EQ(splash.Shape2.backColor(), colours::blue);
    EXPECT_TRUE(splash.Shape3.isVisible());
    EXPECT_EQ(splash.Shape3.box(), (Box{480, 3240, 495, 495}));

    // Six more ticks make 41, or 1230 ms, and the menu follows 500 ms later. The checks therefore
    // stand at 1729 and 1730 ms.
    wait(6 * 30ms + 499ms);
    EXPECT_EQ(splash.Shape1.box(), (Box{-200, 3240, 8015, 495}));
    EXPECT_EQ(windows.frmMenu.get(), nullptr);
    wait(1ms);
    EXPECT_EQ(windows.frmInicio.get(), nullptr);
    // Going from splash to menu must not end the program, though closing the menu does.
    EXPECT_FALSE(computer.ended);

    close(menu());
    EXPECT_TRUE(computer.ended);
}

TEST_F(Start, TilesAndDigitsChooseThePlayers) {
    // A digit starts a game at once, and "0" and "a" are passed over before the 7. With the mouse
    // over lblMask the digit sets the count on the third tile instead, which stands at 3 until
    // then and needs a click. Moving on to lblMenu makes digits start games again.
    const std::vector<std::pair<Handler, int>> ways{
        {[] { click(menu().cmdOption1); }, 1},
        {[] { click(menu().cmdOption2); }, 2},
        {[] { type("0a7"); }, 7},
        {[] { hover(menu().lblMask), click(menu().cmdOption3); }, 3},
        {[] { hover(menu().lblMask), type("5"), click(menu().cmdOption3); }, 5},
        {[] { hover(menu().lblMask), hover(menu().lblMenu), type("1"); }, 1},
    };
    openMenu();
    for (const auto& [start, players] : ways) {
        start();
        EXPECT_EQ(windows.frmMenu.get(), nullptr);
        EXPECT_EQ(basVariables.PlayerCount, players);
        EXPECT_EQ(basVariables.GuesserCount, players - 1);
        EXPECT_EQ(basVariables.MultiPlayer, players > 1);
        EXPECT_EQ(basVariables.CurrentPlayer, 1);
        click(board().lblPlayer1);
        // Going back brings up the menu again, which the next way in the list needs.
        choose(board().mnuMenuBack);
    }
}

TEST_F(Start, ACountThatIsNoneStartsNothing) {
    openMenu();
    hover(menu().lblMask);
    // The backspace removes the count on the tile, so the 0 stands there alone.
    type("\b0");
    click(menu().cmdOption3);
    EXPECT_EQ(menu().cmdOption3.text(), "0");
    EXPECT_EQ(windows.frmZorvalta.get(), nullptr);
}

TEST_F(Start, TheMenuExplainsAndLightsWhatIsUnderTheMouse) {
    openMenu();
    hover(menu().cmdOption2);
    EXPECT_EQ(menu().lblLeyend.caption(), "Juega con 1 amigo.");
    EXPECT_EQ(menu().cmdOption2.backColor(), colours::green);
    hover(menu().lblMask);
    EXPECT_EQ(menu().lblLeyend.caption(), "Juega con varios amigos.");
    EXPECT_EQ(menu().cmdOption2.backColor(), colours::blue);
    hover(menu().cmdOption5);
    EXPECT_EQ(menu().cmdOption5.picture(), menu().imgGear2);
    EXPECT_TRUE(menu().lblMask.isVisible());
    // This point belongs to no tile, so the text is cleared and the gear goes back to its resting
    // picture.
    hoverAt(menu(), {3, 3});
    EXPECT_EQ(menu().lblLeyend.caption(), "");
    EXPECT_EQ(menu().cmdOption5.picture(), menu().imgGear1);
}

} // namespace
} // namespace zorvalta::test
