#pragma once

#include "platform/numbered.h"
#include "state/number_or_text.h"

#include <QString>

namespace zorvalta {

constexpr int maxPlayers = 9;
constexpr int maxPhraseLength = 42;
constexpr int themesInBank = 23;
constexpr int phrasesPerTheme = 20;

/// Code k is played from the resource CUSTOM/(100 + k).
enum class SoundCode { SoundNone, SoundWarning, SoundOpening, SoundDeath, SoundMiss, SoundWin, SoundHit };
enum class TimeMode { TimeModeOff, TimeModeNormal, TimeModeHard };
enum class LetterStyle { StyleFree, StyleNormal, StyleColors, StyleBlack };

using enum SoundCode;
using enum TimeMode;
using enum LetterStyle;

/// Everything that more than one window needs. It outlives them all, and nothing is told when it changes.
struct SharedState {
    // The round.
    QString Phrase;
    int LetterTotal = 0; ///< the phrase's length less its spaces; 0 while no round is laid out
    QString ThemeText;
    QString CurrentLetter;
    bool RoundOver = false;
    SoundCode PendingSound = SoundNone;
    bool RandomPhrase = false; ///< drawn from the bank, not typed
    QString DrawnThemeText;
    QString PrevDrawnThemeText;

    // The draw.
    Numbered<QString, 1, themesInBank> ThemeName;
    Numbered<QString, 0, phrasesPerTheme - 1> ThemePhrase;
    NumberOrText ThemeIndex; ///< 0 asks for the random theme, and each of its draws leaves its result here
    int PhraseIndex = 0;
    bool RandomTheme = false;
    int ThemeCount = 0;
    int TwiceThemeCount = 0;
    int TwicePhraseCount = 0;

    // The players.
    Numbered<QString, 1, maxPlayers> PlayerName; ///< in turn order
    int PlayerCount = 0;                         ///< in this round's rotation: GuesserCount while the writer sits out
    int ChosenPlayerCount = 0;
    int GuesserCount = 0;
    int CurrentPlayer = 0;
    bool MultiPlayer = false;
    bool WriterPlays = false;

    // The score, which is never saved.
    int Score = 0;
    int ShownScore = 0;
    bool SurvivalBonusGiven = false;

    // The live settings, with ThemeIndex above.
    QString BackgroundPath;
    QString BackgroundFolder;
    NumberOrText LetterStyle;
    bool OpaqueShading = false;
    bool WhiteLetters = false;
    bool WhiteLines = false;
    bool RealSizeBackground = false;
    bool SoundOn = false;
    bool AutoPhrase = false;
    bool AnimatedStatus = false;
    bool PointsSystem = false;
    bool SurvivalMode = false;
    zorvalta::TimeMode TimeMode = TimeModeOff;

    // The settings file, as last read or written.
    Numbered<QString, 2, 13> ConfLine;
    bool SaveWarningShown = false;

    // The windows.
    int OptionsPage = 0;
    bool QuietClose = false; ///< the board is closing for the menu or a restart, and asks nothing
};

inline SharedState basVariables;

/// Points are kept only for a single player.
inline bool isPointsGame() { return basVariables.PointsSystem && !basVariables.MultiPlayer; }

/// Chooses a theme in place of whichever was selected, the random one included.
inline void selectTheme(NumberOrText theme) {
    basVariables.ThemeIndex = std::move(theme);
    basVariables.RandomTheme = false;
}

namespace basWords {

inline void IniciarConstantes() {
    basVariables.TwicePhraseCount = 2 * phrasesPerTheme;
    basVariables.TwiceThemeCount = 2 * themesInBank;
    basVariables.ThemeCount = basVariables.TwiceThemeCount / 2;
}

} // namespace basWords

} // namespace zorvalta
