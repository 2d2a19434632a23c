/*
 * Prepares the board when it opens and decides whether it may close. Form_Load first puts the
 * round into its empty state and then reads the settings file; only a good read applies the saved
 * settings, and each outcome ends in showStatus, which colours the status light and explains it in
 * the tip. The switches and, in a points game, the score are filled in last.
 */
#include "board/board.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "settings/lettering.h"
#include "settings/settings_file.h"
#include "shell/turn_order.h"

namespace zorvalta {
namespace {

constexpr int survivalStartScore = 2000;
constexpr int themeWidthWithoutScore = 8295;

} // namespace

frmZorvalta::frmZorvalta() {
    wireRound();
    wireLetters();
    wireScoring();
    wireAnswer();
    wireTimers();
    wireMenus();
    wireHover();
    wireThemeEditor();
}

void frmZorvalta::Form_Load() {
    for (const int code : SoundData.numbers())
        SoundData[code] = resourceBytes(QString(":/CUSTOM/%1").arg(100 + code));
    BotonNuevo();
    basWords::IniciarConstantes();
    basExecute::MostrarJugador();
    cmdGame.setFocus();
    tmrSusp.start();

    switch (readSettingsFile()) {
    case ReadOutcome::Read:
        applySavedSettings();
        break;
    case ReadOutcome::CannotOpen:
        carryOnWithoutFile();
        break;
    case ReadOutcome::Failed:
        showStatus(colours::pureRed, " La personalización se cargó incorrectamente. ");
        break;
    }
    // Whatever became of the file, the settings in force are the ones on show.
    showSwitches();
    if (isPointsGame())
        showScore();
}

void frmZorvalta::applySavedSettings() {
    ConfLoad();
    basExecute::AplicarEstilo();
    client.setBackColor(boardColour());
    imgFondo.setStretched(!basVariables.RealSizeBackground);
    // Without a score the theme may use the row up to 3000 + 8295 = 11295; otherwise it ends at
    // 9135, short of the score frame at 9240.
    if (!isPointsGame()) {
        lblTheme.setWidth(themeWidthWithoutScore);
        txtTheme.setWidth(themeWidthWithoutScore);
    }

    // An empty path gives a blank Picture, not a failure, so the status is still good; only a file
    // that fromFile cannot deliver ends in the white light.
    const QString& path = basVariables.BackgroundPath;
    const auto picture = path.isEmpty() ? Picture() : Picture::fromFile(path, largestBackground.pixels().size());
    if (!picture)
        return showStatus(colours::white, "La personalización se cargó sin imágen. ");
    imgFondo.setPicture(*picture);
    showStatus(colours::pureBlue, " La personalización se cargó correctamente. ");
}

// The very first start: the sounds are switched on, which also creates the file.
void frmZorvalta::carryOnWithoutFile() {
    // mnuSounds_Click flips the setting, so calling it with the sound already on would switch it
    // off.
    if (!basVariables.SoundOn)
        mnuSounds_Click();
    showStatus(colours::white, " No existe archivo de guardado. ");
}

void frmZorvalta::showScore() {
    // While SurvivalBonusGiven stays set, a later load keeps the score instead of refilling it to
    // 2000. Outside survival mode the flag is not touched.
    if (basVariables.SurvivalMode && !std::exchange(basVariables.SurvivalBonusGiven, true))
        basVariables.Score = survivalStartScore;
    lblScore.setCaption(QString::number(basVariables.Score));
    if (basVariables.SurvivalMode && basVariables.Score == 0)
        lblScore.setForeColor(colours::darkRed);
    lblScore.show();
    shpScore.show();
    mnuScore.setVisible(true);
}

void frmZorvalta::showStatus(QColor light, const QString& tip) {
    lblStatus.setBackColor(light);
    lblStatus.setToolTip(tip);
}

void frmZorvalta::Form_Unload(bool& cancel) {
    if (basVariables.QuietClose)
        return;
    if (askYesNo("Se cerrará todo el juego, ¿Está seguro?"))
        Application::instance().end();
    else
        cancel = true;
}

} // namespace zorvalta
