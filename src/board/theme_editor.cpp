#include "board/board.h"

namespace zorvalta {

void frmZorvalta::wireThemeEditor() {
    lblTheme.on.Click = [this] { lblTheme_Click(); };
    txtTheme.on.Change = [this] { basVariables.ThemeText = txtTheme.text(); };
    txtTheme.on.DblClick = [this] { txtTheme.setText(""); };
    txtTheme.on.LostFocus = [this] { closeThemeEditor(); };
    txtTheme.on.KeyPress = [this](char16_t& code) {
        if (code == keys::enter) {
            code = keys::consumed;
            closeThemeEditor();
        }
    };
}

void frmZorvalta::lblTheme_Click() {
    if (basVariables.RandomPhrase)
        return;
    txtTheme.setText(lblTheme.caption());
    txtTheme.show();
    txtTheme.setFocus();
}

// There is no cancelling: however the box is left, what it holds is kept.
void frmZorvalta::closeThemeEditor() {
    lblTheme.setCaption(txtTheme.text());
    txtTheme.hide();
}

} // namespace zorvalta
