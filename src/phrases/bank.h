#pragma once

#include "state/variables.h"

// The built-in themes and their phrases.
namespace zorvalta::basWords {

/// Fills ThemeName, and saves the settings so that the theme on show is the one remembered.
void CargarTemas();

/// Fills ThemePhrase from the theme in ThemeIndex; any other value there leaves it alone.
void CargarFrases();

} // namespace zorvalta::basWords
