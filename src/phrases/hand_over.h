#pragma once

#include <QString>

namespace zorvalta {

/// Gives the board a phrase, with ThemeText as its theme, and starts the round.
void handOverPhrase(const QString& phrase);

namespace basExecute {

/// Lays Phrase on the cleared board, and starts the opening sound, the keyboard and any countdown.
void IniciarRonda();

} // namespace basExecute

} // namespace zorvalta
