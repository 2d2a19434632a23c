/*
 * Lets the players edit and swap names in text boxes, and stores the result only when it is
 * accepted. Form_Load copies the shared names into the rows and fits the window to the number of
 * players; swaps then move text between boxes alone. cmdOk_Click writes the boxes back, refreshes
 * the board and unloads. The focus and hover handlers share FocusedNameBox, so that passing the
 * mouse over the rows does not repaint the one being edited.
 */
#include "shell/names_window.h"

#include "shell/turn_order.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr int maxNameLength = 18;
constexpr int heightFromButtonsDown = 1215;

// Places count from 1: rowTop(1) is 120 and rowTop(3) is 1320. A row is 495 high, so 105 units
// stay free below it.
constexpr int rowTop(int place) { return 120 + 600 * (place - 1); }

void greyOut(TextBox& name) {
    name.setForeColor(colours::grey);
    name.setBackColor(colours::white);
}

void highlight(TextBox& name, QColor back) {
    name.setForeColor(colours::white);
    name.setBackColor(back);
}

} // namespace

frmNames::Row::Row(QWidget& parent, int place)
    : Frame(parent, {.at = {120, rowTop(place), 4455, 495}, .back = colours::lightGrey, .visible = false}),
      txtPlayer(*this,
                {.at = {0, 0, 3975, 495},
                 .caption = defaultPlayerName(place),
                 .font = rounded(18),
                 .align = Qt::AlignHCenter,
                 .fore = colours::grey},
                {.maxLength = maxNameLength}) {}

frmNames::frmNames()
    : Form({.caption = "JUGADORES:",
            .width = 4695,
            .border = Border::Dialog,
            .trimHeight = 600,
            .position = Point{12540, 2685}}) {
    // Tab leads from the first name straight to the accept button, then to the first tick and the
    // swap button, and only then through the other rows.
    std::vector<QWidget*> tabOrder{&rows[1].txtPlayer, &cmdOk, &rows[1].Check, &cmdChange};
    for (int place = 2; place <= maxPlayers; ++place)
        tabOrder.insert(tabOrder.end(), {&rows[place].txtPlayer, &rows[place].Check});
    chainTabOrder(tabOrder);

    for (int place = 1; place <= maxPlayers; ++place)
        wireRow(place);
    cmdChange.on.Click = [this] { cmdChange_Click(); };
    cmdOk.on.Click = [this] { cmdOk_Click(); };
    cmdOk.on.MouseMove = [this] {
        cmdOk.setBackColor(colours::blue);
        AllGris();
    };
    // Reaching the bare background ends the hover looks of the button and of the rows.
    client.on.MouseMove = [this] {
        cmdOk.setBackColor(colours::white);
        AllGris();
    };
}

// Each handler captures place by value, so it keeps its own row number after the constructor's
// loop has moved on.
void frmNames::wireRow(int place) {
    Events& name = rows[place].txtPlayer.on;
    name.GotFocus = [this, place] { txtPlayer_GotFocus(place); };
    name.LostFocus = [this, place] { txtPlayer_LostFocus(place); };
    name.KeyPress = [this, place](char16_t& code) { txtPlayer_KeyPress(place, code); };
    name.MouseMove = [this, place] { txtPlayer_MouseMove(place); };
    rows[place].Check.on.Click = [this, place] { Check_Click(place); };
}

void frmNames::Form_Load() {
    // A game without MultiPlayer shows one row, whatever PlayerCount holds.
    const int shown = basVariables.MultiPlayer ? basVariables.PlayerCount : 1;
    for (int place = 1; place <= maxPlayers; ++place) {
        // Hidden rows are filled too, because cmdOk_Click stores all of them. An empty stored name
        // leaves the default that the Row constructor put there.
        if (!basVariables.PlayerName[place].isEmpty())
            rows[place].txtPlayer.setText(basVariables.PlayerName[place]);
        rows[place].setVisible(place <= shown);
    }
    // The buttons take the place after the last visible row. With two players they sit at 1320,
    // and the window becomes 1320 + 1215 = 2535 high.
    const int buttonsTop = rowTop(shown + 1);
    cmdOk.setTop(buttonsTop);
    cmdChange.setTop(buttonsTop);
    setOuterHeight(buttonsTop + heightFromButtonsDown);
    rows[1].txtPlayer.setFocus();
}

void frmNames::Form_Unload(bool& /*cancel*/) { returnToBoard(); }

// When FocusedNameBox is 0 it matches no place, so every row is greyed.
void frmNames::AllGris() {
    for (int place = 1; place <= maxPlayers; ++place)
        if (place != FocusedNameBox)
            greyOut(rows[place].txtPlayer);
}

void frmNames::txtPlayer_GotFocus(int place) {
    TextBox& name = rows[place].txtPlayer;
    FocusedNameBox = place;
    highlight(name, colours::blue);
    // Only an untouched default is cleared for typing; a name already chosen stays.
    // txtPlayer_LostFocus puts the default back if the box is left empty.
    if (name.text() == defaultPlayerName(place))
        name.setText("");
}

void frmNames::txtPlayer_LostFocus(int place) {
    TextBox& name = rows[place].txtPlayer;
    greyOut(name);
    if (name.text().isEmpty())
        name.setText(defaultPlayerName(place));
}

void frmNames::txtPlayer_MouseMove(int place) {
    cmdOk.setBackColor(colours::white);
    if (place != FocusedNameBox)
        highlight(rows[place].txtPlayer, colours::green);
}

void frmNames::txtPlayer_KeyPress(int place, char16_t& code) {
    if (code != keys::enter)
        return;
    // Marks the key as used up before the focus moves or the window unloads.
    code = keys::consumed;
    // The limit is tested first, so the last place never looks for a row beyond the end.
    if (place < maxPlayers && !rows[place + 1].isHidden())
        rows[place + 1].txtPlayer.setFocus();
    else
        cmdOk_Click();
}

// Goes through the rows from the top, so the first pointer is the upper row, as cmdChange_Click
// expects. The pointers refer to the window's own rows.
std::vector<frmNames::Row*> frmNames::tickedRows() {
    std::vector<Row*> ticked;
    for (Row& row : rows)
        if (row.Check.isChecked())
            ticked.push_back(&row);
    return ticked;
}

void frmNames::Check_Click(int place) {
    FocusedNameBox = 0;
    // The count includes the tick just made, so a third one is taken back and at most two remain.
    if (tickedRows().size() > 2)
        rows[place].Check.setChecked(false);
}

// With rows 2 and 5 ticked, their texts change places. The ticks stay, so a second click swaps
// them back.
void frmNames::cmdChange_Click() {
    FocusedNameBox = 0;
    const std::vector<Row*> ticked = tickedRows();
    if (ticked.size() < 2)
        return;
    TextBox& upper = ticked.front()->txtPlayer;
    TextBox& lower = ticked.back()->txtPlayer;
    const QString upperName = upper.text();
    upper.setText(lower.text());
    lower.setText(upperName);
}

void frmNames::cmdOk_Click() {
    for (int place = 1; place <= maxPlayers; ++place)
        basVariables.PlayerName[place] = rows[place].txtPlayer.text();
    // Comes after the names are stored, since it reads the current player's name from there.
    basExecute::MostrarJugador();
    unload();
}

} // namespace zorvalta
