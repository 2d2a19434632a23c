#pragma once

#include "platform/files.h"

namespace zorvalta {

namespace ConfRecord {

/// The lines of the settings file. A line's position is all that says what it means.
enum Line {
    BackgroundPath,
    BackgroundFolder,
    LetterStyle,
    OpaqueShading,
    WhiteLetters,
    WhiteLines,
    RealSizeBackground,
    SoundOn,
    AutoPhrase,
    AnimatedStatus,
    ThemeIndex,
    PointsSystem,
    SurvivalMode,
    TimeMode,
    LineCount
};

} // namespace ConfRecord

QString settingsPath();

/// Reads the file into BackgroundPath, BackgroundFolder and ConfLine, or else leaves them all alone.
ReadOutcome readSettingsFile();

/// Switches on each flag and mode that ConfLine has on. What is on already is never switched off.
void switchOnSavedSettings();

/// Turns ConfLine into the live settings.
void ConfLoad();

namespace basExecute {

/// Writes all the live settings. False if that failed, which leaves the previous file whole.
[[nodiscard]] bool GuardarConfiguracion();

} // namespace basExecute

void warnSettingsNotSaved();

/// For the saves that the player did not ask for: only the first failure of a run is worth a warning.
void saveSettingsInPassing();

} // namespace zorvalta
