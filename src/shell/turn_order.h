#pragma once

#include <QString>

namespace zorvalta {

QString defaultPlayerName(int place);

/// Gives the turn to the next player of the rotation, and shows it.
void passTurn();

/// Takes the current player, who wrote the phrase, out of the rotation until the next new game.
void sitWriterOut();

namespace basExecute {

/// Shows on the board whose turn it is, and how many are playing.
void MostrarJugador();

/// Moves the current player to the last place; those behind move up.
void RotarEscritor();

} // namespace basExecute

} // namespace zorvalta
