/*
 * Shows the start menu, where the player picks the number of players or opens the configuration.
 * Clicks and typed digits both end in startWith, which stores the count and lets Ok prepare the
 * round, show the board and close the menu. Hovering lights a tile and explains it, and over the
 * third tile it swaps a mask for a box that takes the number.
 */
#include "shell/menu_window.h"

#include "state/windows.h"

namespace zorvalta {
namespace {

bool isPlayerCount(char16_t code) { return code >= u'1' && code <= u'9'; }

// The handlers keep a reference to the tile, so it must live as long as they do; here the tiles
// are members of the window.
template <class Tile>
void givePressedLook(Tile& tile, QColor released) {
    tile.on.MouseDown = [&tile] {
        tile.setBorder(true);
        tile.setBackColor(colours::green);
    };
    tile.on.MouseUp = [&tile, released] {
        tile.setBorder(false);
        tile.setBackColor(released);
    };
}

} // namespace

Design frmMenu::tile(int left, const QString& caption, QColor back, bool visible) {
    return {.at = {left, 600, 1095, 1095},
            .caption = caption,
            .font = rounded(45),
            .align = Qt::AlignHCenter,
            .fore = colours::white,
            .back = back,
            .visible = visible};
}

frmMenu::frmMenu() : Form({.caption = "ZORVALTA", .width = 5190, .height = 2415}) {
    wireHover();
    wirePressedLooks();
    cmdOption1.on.Click = [this] { startWith(1); };
    cmdOption2.on.Click = [this] { startWith(2); };
    cmdOption3.on.Click = lblMask.on.Click = [this] { cmdOption3_Click(); };
    cmdOption3.on.KeyPress = [this](char16_t& code) { cmdOption3_KeyPress(code); };
    cmdOption5.on.Click = [this] { cmdOption5_Click(); };
    cmdOption5.makeTabStop();
    client.on.KeyPress = cmdOption5.on.KeyPress = [this](char16_t& code) { Form_KeyPress(code); };
}

void frmMenu::wireHover() {
    // Takes the control by reference, because lightUp recognises the hovered one by its address; a
    // copy would match none.
    const auto explain = [this](auto& control, const QString& legend) {
        control.on.MouseMove = [this, &control, legend] {
            lightUp(control);
            lblLeyend.setCaption(legend);
        };
    };
    explain(client, "");
    explain(lblMenu, "BIENVENIDOS");
    explain(cmdOption1, "Juega Solo.");
    explain(cmdOption2, "Juega con 1 amigo.");
    explain(cmdOption5, "Configuración.");
    // Gives no legend of its own: lightUp puts cmdOption3 in the mask's stead, and the next mouse
    // move over that box sets the text.
    lblMask.on.MouseMove = [this] { lightUp(lblMask); };
    cmdOption3.on.MouseMove = [this] { cmdOption3_MouseMove(); };
}

void frmMenu::wirePressedLooks() {
    givePressedLook(cmdOption1, colours::brightRed);
    givePressedLook(cmdOption2, colours::blue);
    givePressedLook(cmdOption3, colours::blue);
    const auto showGear = [this](bool pressed) {
        cmdOption5.setBorder(pressed);
        cmdOption5.setPicture(pressed ? imgGear2 : imgGear1);
    };
    cmdOption5.on.MouseDown = [showGear] { showGear(true); };
    cmdOption5.on.MouseUp = [showGear] { showGear(false); };
}

void frmMenu::Form_Load() {
    basVariables.QuietClose = false;
    setFocus();
}

// Repaints the whole row from the one hovered control, so a tile needs no leave event to go dark.
// The mask and the number box take turns: hovering the mask shows the box, and hovering another
// control wired to this method brings the mask back.
void frmMenu::lightUp(const QWidget& hovered) {
    cmdOption1.setBackColor(&hovered == &cmdOption1 ? colours::green : colours::brightRed);
    cmdOption2.setBackColor(&hovered == &cmdOption2 ? colours::green : colours::blue);
    cmdOption5.setPicture(&hovered == &cmdOption5 ? imgGear2 : imgGear1);
    if (&hovered == &cmdOption5)
        cmdOption3.setBackColor(colours::blue);

    const bool counting = &hovered == &lblMask;
    if (counting) {
        cmdOption3.show();
        cmdOption3.setFocus();
    } else if (!cmdOption3.isHidden()) {
        // Focus moves away before the box is hidden, since Qt would otherwise hand it to the next
        // widget in the tab order.
        setFocus();
        cmdOption3.hide();
    }
    lblMask.setVisible(!counting);
}

void frmMenu::cmdOption3_MouseMove() {
    lblLeyend.setCaption("Juega con varios amigos.");
    // Offers 3 players to begin with, as one and two have tiles of their own; a digit already
    // typed is kept.
    if (cmdOption3.text().isEmpty())
        cmdOption3.setText("3");
    cmdOption3.setCursorPosition(1);
}

void frmMenu::cmdOption3_KeyPress(char16_t& code) {
    // The digit replaces the whole text and the key is consumed, so the box is not given it a
    // second time: typing 4 and then 7 leaves "7", not "47".
    if (isPlayerCount(code))
        cmdOption3.setText(QChar(std::exchange(code, keys::consumed)));
}

// A digit typed outside the number box starts the game at once, without a click.
void frmMenu::Form_KeyPress(char16_t code) {
    if (!isPlayerCount(code))
        return;
    cmdOption3.setText(QChar(code));
    cmdOption3_Click();
}

void frmMenu::cmdOption3_Click() {
    const double players = leadingNumber(cmdOption3.text());
    // A number out of range does nothing and leaves the menu open. The cast drops a fraction, so
    // 2.5 would start with 2.
    if (players >= 1 && players <= maxPlayers)
        startWith(static_cast<int>(players));
}

void frmMenu::cmdOption5_Click() {
    windows.frmOptions.show(this);
    // The menu is locked only if the configuration window really exists after the call; that
    // window unlocks it when it unloads.
    setFormEnabled(windows.frmOptions.get() == nullptr);
}

void frmMenu::startWith(int players) {
    basVariables.MultiPlayer = players > 1;
    basVariables.PlayerCount = players;
    Ok();
}

void frmMenu::Ok() {
    basVariables.CurrentPlayer = 1;
    if (basVariables.PlayerCount == 0) {
        basVariables.MultiPlayer = false;
        basVariables.PlayerCount = 1;
    }
    basVariables.ChosenPlayerCount = basVariables.PlayerCount;
    // One player is not counted among the guessers: 4 players give 3, and a single player gives 0.
    basVariables.GuesserCount = basVariables.PlayerCount - 1;
    // The counts are complete before the board is shown, and the menu unloads last.
    windows.frmZorvalta.show();
    unload();
}

} // namespace zorvalta
