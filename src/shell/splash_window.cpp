/*
 * Plays two animations side by side and then hands over to the menu. Form_Load resets the shared
 * defaults and starts Timer1, which darkens the title, and Timer2, which grows two bars until they
 * cross. Timer2 alone leads onward: when its bar is long enough it starts Timer3, whose first tick
 * shows the menu and unloads this window.
 */
#include "shell/splash_window.h"

#include "shell/turn_order.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr int functionalPage = 2;
constexpr int fadeStep = 10;
constexpr int acrossStep = 200;
constexpr int downStep = 120;
// From a height of 15, steps of 120 reach this in 40 ticks, about 1.2 seconds at 30ms each.
constexpr int downLength = 4815;

} // namespace

frmInicio::frmInicio() : Form({.caption = "ZORVALTA", .width = 7815, .height = 4455, .border = Border::None}) {
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
}

void frmInicio::Form_Load() {
    basVariables.SurvivalBonusGiven = false;
    basVariables.OptionsPage = functionalPage;
    for (int place = 1; place <= maxPlayers; ++place)
        basVariables.PlayerName[place] = defaultPlayerName(place);
    Timer1.start();
    Timer2.start();
}

void frmInicio::Timer1_Timer() {
    // The level falls from 250 to 0 in 25 ticks and the next one stops the timer, so no colour
    // component goes below 0.
    if (TitleFadeLevel < 1)
        return Timer1.stop();
    // Until now the title was white on white, so the window did not have to wait for the system's fonts to be listed.
    if (lblWord.isHidden()) {
        lblWord.setFont(makeFont("Calibri", 26.25));
        lblWord.show();
    }
    TitleFadeLevel -= fadeStep;
    lblWord.setForeColor({TitleFadeLevel, TitleFadeLevel, TitleFadeLevel});
}

void frmInicio::Timer2_Timer() {
    Box across = Shape1.box();
    Box down = Shape2.box();
    if (down.height >= downLength) {
        Timer2.stop();
        Timer3.start();
        return;
    }
    down.height += downStep;
    across.left -= acrossStep;
    across.width += acrossStep;
    Shape1.place(across);
    Shape2.place(down);

    // The left edge starts at 7800 and drops by 200 a tick, so it lies within the upright bar, 480
    // to 975, at 800 and 600: ticks 35 and 36.
    const bool barsMeet = across.left >= down.left && across.left < down.left + down.width;
    if (barsMeet) {
        Shape3.place({down.left, across.top, down.width, across.height});
        Shape3.show();
        for (Shape* bar : {&Shape1, &Shape2}) {
            bar->setBackColor(colours::blue);
            bar->setBorderColor(colours::blue);
        }
    }
}

void frmInicio::Timer3_Timer() {
    // Shown before this window unloads, so the handover leaves no gap without a window.
    windows.frmMenu.show();
    unload();
}

} // namespace zorvalta
