/*
 * Creates the application first, since Qt widgets need it, then runs the event loop from the first
 * window on.
 */
#include "app/game.h"
#include "platform/application.h"
#include "state/windows.h"

int main(int argc, char** argv) {
    const zorvalta::Application application(argc, argv);
    zorvalta::setUpGame();
    zorvalta::windows.frmInicio.show();
    return zorvalta::Application::exec();
}
