// The design window's other half: finding a picture, and putting it behind the board.

#include "settings/design_window.h"

#include "platform/dialogs.h"
#include "state/windows.h"

namespace zorvalta {

void frmDiseño::wireBackground() {
    txtDireccion.on.Change = [this] { setGoButton(GoButton::Go); };
    txtDireccion.on.DblClick = [this] { txtDireccion.setText(""); };
    // Enter acts as a click on the button, and the key is marked as consumed so that it goes no
    // further.
    txtDireccion.on.KeyPress = [this](char16_t& code) {
        if (code == keys::enter) {
            code = keys::consumed;
            cmdGo_Click();
        }
    };
    cmdGo.on.Click = [this] { cmdGo_Click(); };
    Dir1.on.Change = [this] { Dir1_Change(); };
    File1.on.Click = [this] { File1_Click(); };
    cmdSize.on.Click = [this] { cmdSize_Click(); };
    cmdNormal.on.Click = [this] { setBackground({}); };
    cmdNormal.makeTabStop();
}

void frmDiseño::openSavedFolder() {
    const QString saved = basVariables.BackgroundFolder;
    // A saved folder that is too short to be a path, or no longer opens, gives way to the root.
    if (saved.size() < 2 || !Dir1.setPath(saved))
        Dir1.setPath(QDir::rootPath());
}

void frmDiseño::setGoButton(GoButton state) {
    cmdGo.setPicture(state == GoButton::Go ? imgGo : imgAct);
    cmdGo.setToolTip(state == GoButton::Go ? " Ir a Esta Dirección " : " Actualizar Dirección ");
}

void frmDiseño::paintAddress(QColor colour) {
    txtDireccion.setBackColor(colour);
    shpWeb.setBackColor(colour);
}

void frmDiseño::Dir1_Change() {
    File1.setPath(Dir1.path());
    basVariables.BackgroundFolder = QDir::toNativeSeparators(Dir1.path());
    // If this alters the text, the box's own Change handler brings back the Go picture.
    txtDireccion.setText(basVariables.BackgroundFolder);
}

void frmDiseño::cmdGo_Click() {
    // The button's picture is its state: with the Go picture it opens the typed address, otherwise
    // it rereads the current folder. Refresh is set only afterwards, because changing the address
    // text on the way sets Go.
    if (cmdGo.picture() == imgGo ? jump() : refresh())
        setGoButton(GoButton::Refresh);
    else
        paintAddress(colours::lightRed);
}

bool frmDiseño::jump() {
    if (!Dir1.setPath(txtDireccion.text()))
        return false;
    // Stored here as well, since the list's Change does not run when the address names the folder
    // already open.
    basVariables.BackgroundFolder = QDir::toNativeSeparators(Dir1.path());
    paintAddress(colours::white);
    return true;
}

bool frmDiseño::refresh() {
    // Reopening the same folder is no move, so on success the Change handler is called by hand to
    // reread the files. If the folder is gone, the list falls back to the root and the caller
    // colours the address red.
    if (!Dir1.setPath(Dir1.path())) {
        Dir1.setPath(QDir::rootPath());
        return false;
    }
    Dir1_Change();
    return true;
}

void frmDiseño::File1_Click() {
    QString folder = QDir::toNativeSeparators(Dir1.path());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    // On failure the earlier background and its saved path stay as they were.
    const auto picture = Picture::fromFile(folder + File1.fileName(), largestBackground.pixels().size());
    if (!picture)
        return showMessage(Icon::Exclamation, "No se pudo abrir la imagen.");
    basVariables.BackgroundFolder = folder;
    setBackground(*picture);
}

// An empty picture removes the background by the same route, as its path is empty too. Without an
// open board, the preview and the saved path still change.
void frmDiseño::setBackground(const Picture& picture) {
    Image1.setPicture(picture);
    basVariables.BackgroundPath = picture.path();
    if (Board* board = windows.frmZorvalta.get())
        board->controls().imgFondo.setPicture(picture);
}

void frmDiseño::cmdSize_Click() {
    basVariables.RealSizeBackground = cmdSize.isChecked();
    Board* board = windows.frmZorvalta.get();
    if (board == nullptr)
        return;
    Image& background = board->controls().imgFondo;
    background.setStretched(!cmdSize.isChecked());
    // Stretching fills whatever box the image has, so the box is set back to the full background
    // area.
    if (background.isStretched())
        background.place(largestBackground);
}

} // namespace zorvalta
