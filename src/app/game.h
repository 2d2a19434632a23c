#pragma once

namespace zorvalta {

/// Gives the application its name, version and icon, and says how each window is created.
void setUpGame();

} // namespace zorvalta
