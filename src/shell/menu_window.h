/*
 * Sets out four tiles in a row, 1200 units apart, between a question and a greeting, and declares
 * the handlers behind them. The tiles get their place and colour from one helper, which the member
 * initialisers call while the window is being built. The third place holds two controls: a text
 * box that starts hidden and a plus label that starts visible.
 */
#pragma once

#include "platform/form.h"
#include "platform/textbox.h"
#include "state/look.h"

namespace zorvalta {

/// The menu: asks how many will play and opens the board, or the configuration window.
class frmMenu : public Form {
public:
    frmMenu();

    /// Starts the game with PlayerCount players.
    void Ok();

    // Must stay ahead of cmdOption5, whose initialiser reads imgGear1: members are built in the
    // order of their declaration.
    const Picture imgGear1 = artwork("gear-blue");
    const Picture imgGear2 = artwork("gear-green");

    Label lblMenu{client,
                  {.at = {240, 120, 4695, 495},
                   .caption = "¿Cuántos jugadores jugarán?",
                   .font = rounded(15.75),
                   .align = Qt::AlignHCenter,
                   .transparent = true}};
    Label cmdOption1{client, tile(240, "1", colours::red)};
    Label cmdOption2{client, tile(1440, "2", colours::blue)};
    TextBox cmdOption3{client, tile(2640, "", colours::green, false), {.maxLength = 1, .border = false}};
    Label lblMask{client, tile(2640, "+", colours::blue)};
    Image cmdOption5{client, tile(3840, "", colours::blue), imgGear1};
    Label lblLeyend{client,
                    {.at = {240, 1800, 4695, 375},
                     .caption = "BIENVENIDOS",
                     .font = rounded(15),
                     .align = Qt::AlignHCenter,
                     .fore = colours::white,
                     .back = {0, 120, 250}}};

private:
    static Design tile(int left, const QString& caption, QColor back, bool visible = true);

    void wireHover();
    void wirePressedLooks();
    void lightUp(const QWidget& hovered);
    void startWith(int players);

    void Form_Load() override;
    void Form_KeyPress(char16_t code);
    void cmdOption3_Click();
    // Takes the code by reference, so it can change the key; Form_KeyPress gets only a copy.
    void cmdOption3_KeyPress(char16_t& code);
    void cmdOption3_MouseMove();
    void cmdOption5_Click();
};

} // namespace zorvalta
