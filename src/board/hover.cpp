/*
 * Highlights whatever the mouse is over. Each control wired by wireHover answers a movement by
 * calling ColorFall, which puts the resting colours back, and then lighting its own part, if it
 * has one. The current colour of a strip is the only record of its state, so lighting and resting
 * both test it first.
 */
#include "board/board.h"

#include "shell/turn_order.h"

// A strip lights up only from the resting blue and goes back only from the hover green, so the colours of a flash, a
// win or a death stay.
namespace zorvalta {

void frmZorvalta::wireHover() {
    const auto onHover = [this](Events& control, const Handler& lightUp) {
        control.MouseMove = [this, lightUp] {
            ColorFall();
            lightUp();
        };
    };
    const auto nothing = [] {};
    const auto lightPlayer = [this] {
        for (Label* label : {&lblPlayer1, &lblPlayer2})
            if (label->backColor() == colours::blue)
                label->setBackColor(colours::green);
        basExecute::MostrarJugador();
    };
    const auto lightTheme = [this] {
        if (shpTheme.backColor() == colours::blue)
            paintThemeStrip(colours::green);
    };

    // These have nothing to light, but a movement over them is what clears the highlight of a
    // control the mouse has just left.
    for (Events* control : {&client.on, &imgFondo.on, &lblMono.on})
        onHover(*control, nothing);
    for (Label& box : lblStrike)
        onHover(box.on, nothing);
    onHover(cmdGame.on, [this] { cmdGame.setBackColor(colours::blue); });
    for (Events* control : {&lblPlayer1.on, &lblPlayer2.on})
        onHover(*control, lightPlayer);
    for (Events* control : {&lblTheme.on, &txtTheme.on, &lblScore.on})
        onHover(*control, lightTheme);
    for (const int key : keyboard.cmd.numbers()) {
        onHover(keyboard.cmd[key].on, [this, key] { keyboard.hover(key); });
        keyboard.cmd[key].on.MouseDown = [this, key] { keyboard.press(key); };
    }
}

void frmZorvalta::ColorFall() {
    cmdGame.setBackColor(colours::white);
    keyboard.restAll();
    // Once the round is over only the button and the keys go back to rest; the strips keep their
    // colour.
    if (basVariables.RoundOver)
        return;
    if (lblPlayer1.backColor() == colours::green) {
        lblPlayer1.setBackColor(colours::blue);
        lblPlayer2.setBackColor(colours::blue);
    }
    if (shpTheme.backColor() == colours::green)
        paintThemeStrip(colours::blue);
}

void frmZorvalta::paintThemeStrip(QColor back) {
    shpTheme.setBackColor(back);
    lblTheme.setBackColor(back);
    txtTheme.setBackColor(back);
    lblScore.setBackColor(back);
}

} // namespace zorvalta
