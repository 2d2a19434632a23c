#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/shapes.h"
#include "platform/textbox.h"
#include "state/look.h"
#include "state/variables.h"

namespace zorvalta {

/// The window in which the players type their names and trade places.
class frmNames : public Form {
public:
    frmNames();

    /// One player's name, and the tick that marks it for a swap.
    struct Row : Frame {
        Row(QWidget& parent, int place);

        TextBox txtPlayer;
        CheckBox Check{*this, {.at = {4110, 120, 255, 255}, .back = colours::lightGrey}};
        Shape outline{*this, {.at = {3960, 0, 495, 495}}};
    };

    Numbered<Row, 1, maxPlayers> rows{[this](int place) { return Row(client, place); }};
    Button cmdOk{client, {.at = {120, 720, 3975, 495}, .caption = "ACEPTAR", .font = rounded(12)}};
    Button cmdChange{client, {.at = {4080, 720, 495, 495}, .tip = " Cambiar Posiciones "}, artwork("swap")};

private:
    void wireRow(int place);
    std::vector<Row*> tickedRows();
    void AllGris();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Check_Click(int place);
    void cmdChange_Click();
    void cmdOk_Click();
    void txtPlayer_GotFocus(int place);
    void txtPlayer_LostFocus(int place);
    void txtPlayer_KeyPress(int place, char16_t& code);
    void txtPlayer_MouseMove(int place);

    int FocusedNameBox = 0; ///< the row that hovering leaves alone; 0 for none
};

} // namespace zorvalta
