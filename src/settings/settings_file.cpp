/*
 * Moves the settings between a text file, the strings in ConfLine and the live fields of
 * basVariables. Reading stops at ConfLine; ConfLoad or the configuration window then turns the
 * strings into settings. Saving goes the other way and rebuilds the strings from the live fields
 * first, so edits made in ConfLine alone would be lost.
 */
#include "settings/settings_file.h"

#include "platform/dialogs.h"
#include "state/variables.h"

#include <array>

namespace zorvalta {
namespace {

// Ties a line of the file to a flag through a pointer to member, so that loading and saving run
// over one table and cannot disagree on a flag's line.
struct Switch {
    ConfRecord::Line line;
    bool SharedState::*flag;
};

constexpr std::array switches{
    Switch{ConfRecord::OpaqueShading, &SharedState::OpaqueShading},
    Switch{ConfRecord::WhiteLetters, &SharedState::WhiteLetters},
    Switch{ConfRecord::WhiteLines, &SharedState::WhiteLines},
    Switch{ConfRecord::RealSizeBackground, &SharedState::RealSizeBackground},
    Switch{ConfRecord::SoundOn, &SharedState::SoundOn},
    Switch{ConfRecord::AutoPhrase, &SharedState::AutoPhrase},
    Switch{ConfRecord::AnimatedStatus, &SharedState::AnimatedStatus},
    Switch{ConfRecord::PointsSystem, &SharedState::PointsSystem},
    Switch{ConfRecord::SurvivalMode, &SharedState::SurvivalMode},
};

} // namespace

QString settingsPath() { return configFilePath("Zorvalta4.txt"); }

ReadOutcome readSettingsFile() {
    const auto [outcome, List1] = readLines(settingsPath(), ConfRecord::LineCount);
    if (outcome == ReadOutcome::Read) {
        basVariables.BackgroundPath = List1[ConfRecord::BackgroundPath];
        basVariables.BackgroundFolder = List1[ConfRecord::BackgroundFolder];
        // ConfLine takes the lines from LetterStyle on. Saving puts the two background lines in
        // front of it again, so its contents must stay in the order of ConfRecord.
        for (int line = ConfRecord::LetterStyle; line < ConfRecord::LineCount; ++line)
            basVariables.ConfLine[line] = List1[line];
    }
    return outcome;
}

void switchOnSavedSettings() {
    const auto& ConfLine = basVariables.ConfLine;
    for (const auto [line, flag] : switches)
        if (ConfLine[line] == "1")
            basVariables.*flag = true;
    if (ConfLine[ConfRecord::TimeMode] == "1")
        basVariables.TimeMode = TimeModeNormal;
    else if (ConfLine[ConfRecord::TimeMode] == "2")
        basVariables.TimeMode = TimeModeHard;
}

void ConfLoad() {
    const QString& style = basVariables.ConfLine[ConfRecord::LetterStyle];
    // Anything but "1", "2" or "3", an empty line or "7" for instance, becomes 0, the free style.
    basVariables.LetterStyle = style == "1" || style == "2" || style == "3" ? style.toInt() : 0;

    switchOnSavedSettings();

    const double theme = leadingNumber(basVariables.ConfLine[ConfRecord::ThemeIndex]);
    // A number outside the bank is skipped, which leaves the theme chosen before in place.
    if (theme >= 0 && theme <= themesInBank)
        selectTheme(theme);
}

bool basExecute::GuardarConfiguracion() {
    auto& ConfLine = basVariables.ConfLine;
    ConfLine[ConfRecord::LetterStyle] = basVariables.LetterStyle.text();
    // With the random theme ThemeIndex holds the last one drawn, which is not what the player chose.
    ConfLine[ConfRecord::ThemeIndex] = basVariables.RandomTheme ? "0" : basVariables.ThemeIndex.text();
    // Stored as the number of the enumerator; switchOnSavedSettings expects 1 for normal and 2 for
    // hard, so those values must not change.
    ConfLine[ConfRecord::TimeMode] = QString::number(static_cast<int>(basVariables.TimeMode));
    for (const auto [line, flag] : switches)
        ConfLine[line] = basVariables.*flag ? "1" : "0";

    return writeLines(settingsPath(), QStringList{basVariables.BackgroundPath, basVariables.BackgroundFolder} +
                                          QStringList(ConfLine.begin(), ConfLine.end()));
}

void warnSettingsNotSaved() { showMessage(Icon::Exclamation, "No se pudo guardar la configuración."); }

void saveSettingsInPassing() {
    // The exchange runs only after a failed save, thanks to the short circuit. The first failure
    // finds false and warns, and later ones find true and stay silent.
    if (!basExecute::GuardarConfiguracion() && !std::exchange(basVariables.SaveWarningShown, true))
        warnSettingsNotSaved();
}

} // namespace zorvalta
