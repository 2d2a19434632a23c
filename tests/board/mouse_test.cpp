/*
 * Hovers over and clicks the board's keys and strips, and checks the colours, captions and played
 * letters that follow. The constructor opens a board for two and starts the phrase AB, so each
 * test begins in a running round. Colours depend on what happened before, which is why the order
 * of hovers, letters and waits within a test matters.
 */
#include "support/game.h"

namespace zorvalta::test {
namespace {

class Mouse : public Game {
protected:
    Mouse() {
        openBoard(2);
        startRound("AB");
    }
};

TEST_F(Mouse, KeysLightUpUnderTheMouseAndGoBackToTheirOwnColour) {
    const auto expectColours = [](const QString& caption, QColor hovered, QColor atRest) {
        hover(key(caption));
        EXPECT_EQ(paintedColour(key(caption)), hovered) << qPrintable(caption);
        // lblMono serves as a place off the keys; the resting colour can be read only after the
        // mouse has left.
        hover(board().lblMono);
        EXPECT_EQ(paintedColour(key(caption)), atRest) << qPrintable(caption);
    };
    EXPECT_EQ(key("U").backColor(), colours::white);
    expectColours("U", colours::red, colours::lightGrey);
    expectColours("Ñ", colours::blue, colours::white);
    expectColours("123", colours::blue, colours::lightGrey);
    click(key("123"));
    expectColours("0", colours::blue, colours::grey);
    expectColours("x", colours::pureRed, {255, 192, 192});
    click(key("123"));
    EXPECT_FALSE(key("0").isVisible());
}

TEST_F(Mouse, OutsideARoundAKeyOnlyLooksPressed) {
    // F2 abandons the round that the constructor started.
    press(Qt::Key_F2);
    mouseDown(key("Escribir"));
    EXPECT_TRUE(key("Escribir").hasBorder());
    mouseUp(key("Escribir"));
    EXPECT_FALSE(key("Escribir").hasBorder() || board().frmeAnswer.isVisible());
    EXPECT_EQ(key("Escribir").backColor(), colours::green);
}

TEST_F(Mouse, StripsLightUpOnlyFromTheirRestingBlue) {
    hover(board().lblPlayer1);
    // A fresh strip is not blue yet, so it does not light up; that begins after the first letter,
    // once its 400 ms flash has given way to blue.
    EXPECT_EQ(board().lblPlayer1.backColor(), colours::freshPlayerStrip);
    type("a");
    wait(400ms);
    hover(board().lblPlayer1);
    EXPECT_EQ(board().lblPlayer2.backColor(), colours::green);
    hover(board().lblTheme);
    EXPECT_EQ(board().lblPlayer2.backColor(), colours::blue);
    EXPECT_EQ(board().shpTheme.backColor(), colours::green);
    hover(board().cmdGame);
    EXPECT_EQ(board().shpTheme.backColor(), colours::blue);
    EXPECT_EQ(paintedColour(board().cmdGame), colours::blue);

    // b wins and the strip takes the hit colour: hovering must not light it, nor leaving turn it
    // blue.
    type("b");
    hover(board().lblTheme);
    hover(board().lblMono);
    EXPECT_EQ(board().shpTheme.backColor(), colours::hit);
    click(board().lblPlayer2);
    EXPECT_EQ(board().lblPlayer1.caption(), "JUGADOR 2");
}

TEST_F(Mouse, TheThemeOfATypedPhraseIsEditedInPlaceAndThenLettersPlayAgain) {
    click(board().lblTheme);
    // These are letters of the phrase too, but the open theme box takes them; ThemeText follows
    // the typing while the label waits for Return.
    type("ab");
    EXPECT_EQ(basVariables.ThemeText, "ab");
    EXPECT_EQ(board().lblTheme.caption(), "");
    type("\ra");
    EXPECT_EQ(board().lblTheme.caption(), "ab");
    EXPECT_EQ(cells(), "A_");

    click(board().lblTheme);
    type("c");
    // Opening the names window ends the edit as Return does, so the x typed afterwards is played
    // as a miss.
    press(Qt::CTRL | Qt::Key_J);
    close(*windows.frmNames.get());
    type("x");
    EXPECT_EQ(board().lblTheme.caption(), "abc");
    EXPECT_EQ(strikes(), "X");

    basVariables.RandomPhrase = true;
    click(board().lblTheme);
    EXPECT_FALSE(board().txtTheme.isVisible());
}

} // namespace
} // namespace zorvalta::test
