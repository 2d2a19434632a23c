#pragma once

#include <QByteArray>

namespace zorvalta {

/// Plays a PCM WAV file held in memory and returns when it has ended: at once if there is no sound device, and within
/// a second of its length if the device stalls.
void playWav(const QByteArray& wav);

} // namespace zorvalta
