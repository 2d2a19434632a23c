/*
 * Lets the player choose the lettering style, the shading and the white letters and lines, and
 * shows the choices on a preview and on the live board. The switches write straight into
 * basVariables, and a repeating timer reads those flags back to repaint the preview, this window
 * and the board. The timer also notices when the board has gone or been replaced. Saving writes
 * the live settings to the file, so closing the window another way leaves the choices in force but
 * not stored by this window.
 */
#include "settings/design_window.h"

#include "platform/dialogs.h"
#include "settings/lettering.h"
#include "settings/settings_file.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

// Places count from 1 and lie 960 apart: place 1 starts at 3000, place 6 at 7800. A letter is 735
// wide, which leaves a gap of 225.
constexpr int previewLeft(int place) { return 3000 + 960 * (place - 1); }

} // namespace

// The word has six letters for the six places, so place 1 takes "D" and place 6 takes "O"; another
// word length would need another range in previewLetters.
Design frmDiseño::previewLetter(int place) {
    return {.at = {previewLeft(place), 1560, 735, 615},
            .caption = QString("DISEÑO").at(place - 1),
            .font = rounded(26.25),
            .align = Qt::AlignHCenter};
}

LineDesign frmDiseño::previewLine(int place) {
    return {.at = {{previewLeft(place), 2160}, {previewLeft(place) + 720, 2160}}, .width = 2};
}

Design frmDiseño::toggle(int left, const QString& caption) {
    return {.at = {left, 2520, 1935, 375}, .caption = caption, .font = rounded(8.25)};
}

frmDiseño::frmDiseño() : Form({.caption = "ESCOJA UN DISEÑO:", .width = 8895, .height = 3855}) {
    wireBackground();
    wireHover();
    Estilo.on.Click = [this] { Estilo_Click(); };
    cmdOpaco.on.Click = [this] { basVariables.OpaqueShading = cmdOpaco.isChecked(); };
    cmdLetter.on.Click = [this] { basVariables.WhiteLetters = cmdLetter.isChecked(); };
    cmdWhite.on.Click = [this] { basVariables.WhiteLines = cmdWhite.isChecked(); };
    cmdOk.on.Click = [this] { cmdOk_Click(); };
    tmrStyle.Tick = [this] { tmrStyle_Timer(); };
}

// Hover looks have no leave event here: a control goes back to rest when the mouse next moves over
// one of its neighbours that is wired to reset it.
void frmDiseño::wireHover() {
    const auto restRemove = [this] {
        cmdNormal.setTransparent(true);
        cmdNormal.setBorder(false);
    };
    cmdOk.on.MouseMove = [this] { cmdOk.setBackColor(colours::green); };
    cmdNormal.on.MouseMove = [this] { cmdNormal.setTransparent(false); };
    Image1.on.MouseMove = cmdSize.on.MouseMove = restRemove;
    client.on.MouseMove = [this, restRemove] {
        cmdOk.setBackColor(colours::blue);
        restRemove();
    };
    cmdNormal.borderWhilePressed();
    cmdGo.borderWhilePressed();
}

void frmDiseño::Form_Load() {
    openSavedFolder();
    // Must be set before the timer starts, or the first tick would take the board already open for
    // a new one and press this window's choices on it.
    styledBoard_ = windows.frmZorvalta.get();
    if (styledBoard_ != nullptr)
        Image1.setPicture(styledBoard_->controls().imgFondo.picture());
    showLiveSettings();
    tmrStyle.start();
}

void frmDiseño::Form_Unload(bool& /*cancel*/) {
    Board* board = windows.frmZorvalta.get();
    if (board != nullptr && !basVariables.QuietClose)
        board->activate();
}

// The window closes even when saving fails; the choices then stay live in basVariables for this
// run.
void frmDiseño::cmdOk_Click() {
    if (!basExecute::GuardarConfiguracion())
        showMessage(Icon::Critical, "El diseño no se guardó, para ver la causa vealo en Ayuda.");
    unload();
}

void frmDiseño::showLiveSettings() {
    // A LetterStyle that is no style, such as 7, shows as the free one.
    Estilo.setCurrentIndex(static_cast<int>(currentStyle().value_or(StyleFree)));
    cmdOpaco.setChecked(basVariables.OpaqueShading);
    cmdLetter.setChecked(basVariables.WhiteLetters);
    cmdWhite.setChecked(basVariables.WhiteLines);
    cmdSize.setChecked(basVariables.RealSizeBackground);
}

// A new board has loaded the saved design over the live one, so the choices on show here are made again.
void frmDiseño::takeOverNewBoard(Board& board) {
    // Recorded first, so that the next tick does not take the same board over again.
    styledBoard_ = &board;
    basVariables.LetterStyle = Estilo.currentIndex();
    basVariables.OpaqueShading = cmdOpaco.isChecked();
    basVariables.WhiteLetters = cmdLetter.isChecked();
    basVariables.WhiteLines = cmdWhite.isChecked();
    basVariables.BackgroundFolder = Dir1.path();
    if (basVariables.RealSizeBackground != cmdSize.isChecked())
        cmdSize_Click();
    if (board.controls().imgFondo.picture().path() != Image1.picture().path())
        setBackground(Image1.picture());
}

void frmDiseño::Estilo_Click() {
    constexpr std::array options{&frmDiseño::Option0, &frmDiseño::Option1, &frmDiseño::Option2, &frmDiseño::Option3};
    const int style = Estilo.currentIndex();
    // Stored before the option handler runs, because Option0 calls AplicarEstilo, which paints the
    // board from this value.
    basVariables.LetterStyle = style;
    (this->*options.at(static_cast<std::size_t>(style)))();

    // Comes after the option handler, since the free style takes its shading from OpaqueShading.
    // The background colours of the preview are set here; the timer changes just transparency and
    // letter colour.
    for (const int place : previewLetters.numbers())
        paintCell(previewLetters[place], static_cast<LetterStyle>(style), place);
}

void frmDiseño::Option0() {
    cmdOpaco.setEnabled(true);
    cmdLetter.setChecked(false);
    cmdLetter.setEnabled(true);
    basExecute::AplicarEstilo();
}

void frmDiseño::Option1() { lockToggles(false, false); }

void frmDiseño::Option2() { lockToggles(true, false); }

void frmDiseño::Option3() { lockToggles(true, true); }

// Fixes both switches for a style that dictates its own look. The pairs passed by Option1 to
// Option3 match cellLook: normal is transparent with black letters, colours opaque with black,
// black opaque with white. The switches stay disabled until Option0 enables them.
void frmDiseño::lockToggles(bool opaque, bool whiteLetters) {
    cmdOpaco.setEnabled(false);
    cmdOpaco.setChecked(opaque);
    basVariables.OpaqueShading = opaque;
    cmdLetter.setEnabled(false);
    cmdLetter.setChecked(whiteLetters);
}

// Without a board the controls follow the settings; with a new board the settings follow the
// controls. A QPointer clears itself when its object is destroyed, so a new board counts as new
// even at the old address.
void frmDiseño::tmrStyle_Timer() {
    Board* board = windows.frmZorvalta.get();
    // Between boards the configuration window can be opened, and may change the settings shown here.
    if (board == nullptr)
        showLiveSettings();
    else if (board != styledBoard_)
        takeOverNewBoard(*board);

    for (Label& letter : previewLetters) {
        letter.setTransparent(!basVariables.OpaqueShading);
        letter.setForeColor(letterColour());
    }
    for (Line& line : previewLines)
        line.setColor(lineColour());
    client.setBackColor(boardColour());
    if (board != nullptr)
        board->client.setBackColor(boardColour());
    basExecute::AplicarEstilo();
}

} // namespace zorvalta
