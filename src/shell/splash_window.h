/*
 * Holds the starting positions and the timers of the opening animation, which the tick handlers
 * then change step by step.
 */
#pragma once

#include "platform/form.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "state/look.h"

namespace zorvalta {

/// The splash: sets the defaults of a start or restart, plays its short animation and opens the menu.
class frmInicio : public Form {
public:
    frmInicio();

    Image Image1{client, {.at = {1200, 600, 1815, 1695}}, artwork("emblem")};
    Label lblWord{client,
                  {.at = {1200, 2400, 3600, 645},
                   .caption = "ZORVALTA",
                   .fore = colours::white,
                   .transparent = true,
                   .visible = false}};
    // Starts as a sliver at the right edge of the 7815-wide window and grows leftwards, while
    // Shape2 grows down from the top.
    Shape Shape1{client, {.at = {7800, 3240, 15, 495}, .back = colours::pureRed, .border = colours::pureRed}};
    Shape Shape2{client, {.at = {480, 0, 495, 15}, .back = colours::pureGreen, .border = colours::pureGreen}};
    // Stays hidden until the bars cross; Timer2_Timer then moves it onto their intersection, so
    // this box is only a placeholder.
    Shape Shape3{
        client, {.at = {960, 3240, 15, 495}, .back = colours::pureBlue, .border = colours::pureBlue, .visible = false}};
    Shape Shape4{client, {.at = client.box()}};

    Timer Timer1{*this, 30ms};
    Timer Timer2{*this, 30ms};
    Timer Timer3{*this, 500ms};

private:
    void Form_Load() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // A multiple of the fade step, so the title ends on exactly 0, full black.
    int TitleFadeLevel = 250;
};

} // namespace zorvalta
