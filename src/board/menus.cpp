/*
 * Connects the menus and the speaker picture to their actions. The settings live in basVariables:
 * a click on a switch changes the variable and saves it in passing, and showSwitches copies the
 * variables back to the ticks and the speaker. Going back to the menu and restarting both unload
 * the board and then show another window.
 */
#include "board/board.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

// An empty HELP_SITE selects the copy of the page in the shipped files folder.
QUrl helpAddress() {
    const QString page = "/zorvalta-help.html";
    const QString site = HELP_SITE;
    return site.isEmpty() ? QUrl::fromLocalFile(shippedFilesFolder() + page) : QUrl(site + page);
}

// Follows the tick the item carries at the click, unlike mnuSounds_Click, which flips the variable
// itself.
void switchSetting(bool& setting, const MenuItem& item) {
    setting = item.isChecked();
    saveSettingsInPassing();
}

} // namespace

void frmZorvalta::wireMenus() {
    mnuReBoot.Click = [this] { mnuReBoot_Click(); };
    mnuMenuBack.Click = [this] { mnuMenuBack_Click(); };
    mnuMenuExit.Click = [] { Application::instance().end(); };

    // One handler serves both, and the speaker has no tick to read, so mnuSounds_Click flips
    // SoundOn and showSwitches brings the tick into line.
    mnuSounds.Click = cmdVoz.on.Click = [this] { mnuSounds_Click(); };
    cmdVoz.borderWhilePressed();
    mnuMenuAuto.Click = [this] { switchSetting(basVariables.AutoPhrase, mnuMenuAuto); };
    mnuMenuTime.Click = [this] { switchSetting(basVariables.AnimatedStatus, mnuMenuTime); };
    mnuNames.Click = [this] { showOverBoard(windows.frmNames); };
    mnuMenuColors.Click = [] { windows.frmDiseño.show(); };

    mnuHelpAyuda.Click = mnuHelpAyuda_Click;
    mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
}

void frmZorvalta::showSwitches() {
    const bool soundOn = basVariables.SoundOn;
    cmdVoz.setPicture(soundOn ? imgON : imgOFF);
    cmdVoz.setToolTip(soundOn ? " Ocultar Sonidos " : " Mostrar Sonidos ");
    mnuSounds.setChecked(soundOn);
    mnuMenuAuto.setChecked(basVariables.AutoPhrase);
    mnuMenuTime.setChecked(basVariables.AnimatedStatus);
}

void frmZorvalta::mnuSounds_Click() {
    basVariables.SoundOn = !basVariables.SoundOn;
    showSwitches();
    saveSettingsInPassing();
}

void frmZorvalta::mnuMenuBack_Click() {
    // Must be set before unload, or Form_Unload would ask its question and could cancel the close.
    basVariables.QuietClose = true;
    unload();
    windows.frmDiseño.unload();
    windows.frmMenu.show();
}

void frmZorvalta::mnuReBoot_Click() {
    basVariables.QuietClose = true;
    unload();
    windows.frmInicio.show();
}

void frmZorvalta::mnuHelpAbout_Click() {
    showAboutBox(Application::applicationName(), "TALVENOR\r\nZorvalta: Versión " + Application::applicationVersion(),
                 windowIcon());
}

void frmZorvalta::mnuHelpAyuda_Click() {
    if (host().isNetworkAlive())
        host().openInBrowser(helpAddress());
    else
        showMessage(Icon::Information, "Se requiere una conexión a Internet, intente más tarde.");
}

} // namespace zorvalta
