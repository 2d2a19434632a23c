/*
 * Moves the turn round the players and keeps the board's labels in step. Both ways of changing the
 * turn end in giveTurnTo, which wraps the place and redraws.
 */
#include "shell/turn_order.h"

#include "state/windows.h"

namespace zorvalta {
namespace {

void giveTurnTo(int place) {
    basVariables.CurrentPlayer = place > basVariables.PlayerCount ? 1 : place;
    basExecute::MostrarJugador();
}

} // namespace

QString defaultPlayerName(int place) { return QString("JUGADOR %1").arg(place); }

void passTurn() { giveTurnTo(basVariables.CurrentPlayer + 1); }

// Rotates while PlayerCount still includes the writer, then shrinks it. With A, B, C, D and B
// writing, the order becomes A, C, D, B; a count of 3 leaves B out, and place 2 is now C. A writer
// in place 4 wraps the turn to 1.
void sitWriterOut() {
    basExecute::RotarEscritor();
    basVariables.PlayerCount = basVariables.GuesserCount;
    giveTurnTo(basVariables.CurrentPlayer);
}

void basExecute::MostrarJugador() {
    // Without a board there is nothing to update.
    Board* board = windows.frmZorvalta.get();
    if (board == nullptr)
        return;
    const BoardControls controls = board->controls();
    if (const int place = basVariables.CurrentPlayer; place >= 1 && place <= maxPlayers)
        controls.lblPlayer1.setCaption(basVariables.PlayerName[place]);

    const int count = basVariables.PlayerCount;
    const QString tip = count == 1 ? " Jugando solo " : " " + QString::number(count) + " Jugadores están jugando ";
    controls.lblPlayer1.setToolTip(tip);
    controls.lblPlayer2.setToolTip(tip);
}

void basExecute::RotarEscritor() {
    for (int place = basVariables.CurrentPlayer; place < basVariables.PlayerCount; ++place)
        basVariables.PlayerName[place].swap(basVariables.PlayerName[place + 1]);
}

} // namespace zorvalta
