/*
 * Gives the application its identity and ties each slot of the shared windows object to the form
 * class that fills it. It has to run before a slot is first used to reach its window.
 */
#include "app/game.h"

#include "board/board.h"
#include "phrases/solo_window.h"
#include "phrases/writer_window.h"
#include "platform/application.h"
#include "settings/design_window.h"
#include "settings/options_window.h"
#include "shell/menu_window.h"
#include "shell/names_window.h"
#include "shell/splash_window.h"
#include "state/windows.h"

namespace zorvalta {

void setUpGame() {
    Application::setApplicationName("Zorvalta");
    Application::setApplicationVersion(VERSION);
    Application::setDesktopFileName("zorvalta");
    // The icon comes from the resources built into the program, so no file beside it is needed.
    Application::setWindowIcon(QPixmap(":/pictures/icon.png", "PNG"));

    windows.frmInicio.createAs<frmInicio>();
    windows.frmMenu.createAs<frmMenu>();
    windows.frmOptions.createAs<frmOptions>();
    windows.frmZorvalta.createAs<frmZorvalta>();
    windows.frmWord1.createAs<frmWord1>();
    windows.frmWord2.createAs<frmWord2>();
    windows.frmNames.createAs<frmNames>();
    windows.frmDiseño.createAs<frmDiseño>();
}

} // namespace zorvalta
