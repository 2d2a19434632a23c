#pragma once

#include "platform/form.h"
#include "platform/lists.h"
#include "platform/numbered.h"
#include "platform/textbox.h"
#include "state/look.h"

namespace zorvalta {

/// The configuration window: three pages of settings, which take effect when the board next loads.
class frmOptions : public Form {
public:
    frmOptions();

    /// The numbers of the rows in imgChk.
    enum Check { Points, Survival, Countdown, Opaque, Letters, Lines, RealSize, Sound, Auto, Animation, HardCountdown };
    /// The numbers of the boxes in txtChk.
    enum Number { Style, Theme };

    const Picture imgCheck0 = artwork("check-off");
    const Picture imgCheck1 = artwork("check-on");

    ListBox lstOptions{
        client, {.at = {120, 120, 1695, 3270}, .font = rounded(12)}, {"PERSONAL", "VISUAL", "FUNCIONAL"}};
    Numbered<Frame, 0, 2> pages;
    Numbered<Label, 0, 12> lblOpts;
    Numbered<Label, 0, 2> lblG; ///< each page's marker of the row under the mouse
    Numbered<Image, Points, HardCountdown> imgChk;
    Numbered<TextBox, Style, Theme> txtChk;
    Label lblSave;

    /// A row's picture is all that remembers its state.
    bool isTicked(int row) const { return imgChk[row].picture() == imgCheck1; }

private:
    void tick(int row, bool ticked = true) { imgChk[row].setPicture(ticked ? imgCheck1 : imgCheck0); }
    void wireRows();
    void showSavedSettings();
    void checkStyleNumber();
    void checkThemeNumber();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void lstOptions_Click();
    void imgChk_Click(int row);
    void txtChk_Change();
    void lblSave_Click();
};

} // namespace zorvalta
