#pragma once

namespace zorvalta {

/// Whether a network interface other than the loopback is up.
bool hasNetwork();

} // namespace zorvalta
