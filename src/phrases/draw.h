#pragma once

#include <QString>

namespace zorvalta {

/// The selected theme: 0 for the random one, which is also what any value that is no theme counts as.
int selectedTheme();

/// Moves the selection by one, forwards (1) or back (-1), round the ring "????", 1, 2, ... 23.
void stepTheme(int step);

/// A phrase of the selected theme. With the random theme, the theme is drawn first.
QString drawPhrase();

} // namespace zorvalta
