/*
 * Checks how lines of the settings file turn into the shared state and back again. Each test
 * writes a file, reads it and applies it with ConfLoad, then looks at basVariables and at what a
 * new save writes. Switches need an exact "1", while numbers are read leniently and kept within
 * limits.
 */
#include "support/game.h"

namespace zorvalta::test {
namespace {

class SettingsFile : public Game {
protected:
    // The file has to be read before ConfLoad can apply it. A failed ASSERT leaves only this
    // function, so the calling test carries on but is marked as failed.
    static void load(const Settings& settings) {
        saveSettings(settings);
        ASSERT_EQ(readSettingsFile(), ReadOutcome::Read);
        ConfLoad();
    }
};

TEST_F(SettingsFile, EachSwitchHasItsOwnLineAndOnlyEverSwitchesOn) {
    const std::map<int, bool SharedState::*> lines{
        {3, &SharedState::OpaqueShading},      {4, &SharedState::WhiteLetters},  {5, &SharedState::WhiteLines},
        {6, &SharedState::RealSizeBackground}, {7, &SharedState::SoundOn},       {8, &SharedState::AutoPhrase},
        {9, &SharedState::AnimatedStatus},     {11, &SharedState::PointsSystem}, {12, &SharedState::SurvivalMode}};
    for (const auto& [number, flag] : lines) {
        SCOPED_TRACE(number);
        const auto line = static_cast<ConfRecord::Line>(number);
        // Needed in each round, as loading never switches a flag off and earlier flags would carry
        // over.
        basVariables = {};
        // Even one trailing space makes the line something other than "1", so the switch stays
        // off.
        load({{line, "1 "}});
        EXPECT_FALSE(basVariables.*flag);
        load({{line, "1"}});
        // A "0" leaves the flag as it was, so the 1 loaded just before still counts.
        load({{line, "0"}});
        EXPECT_TRUE(basVariables.*flag);

        ASSERT_TRUE(basExecute::GuardarConfiguracion());
        EXPECT_EQ(savedLine(line), "1");
        // A single 1 in the whole file shows that the flag was written to no other line.
        EXPECT_EQ(readFile(settingsPath()).count('1'), 1);
    }
}

// Digits count up to the first character that does not fit, so "5abc" gives 5, while " 2" gives 0.
// A style above 3 becomes 0. A theme outside 0 to 23 is ignored, which leaves the 9 set
// beforehand, and 400 nines are treated the same way. Only "2" selects the hard countdown.
TEST_F(SettingsFile, NumbersAreReadLenientlyAndKeptWithinBounds) {
    struct Case {
        QString line;
        QString style;
        QString theme;
        TimeMode time;
    };
    for (const Case& c : std::vector<Case>{{"2", "2", "2", TimeModeHard},
                                           {"3", "3", "3", TimeModeNormal},
                                           {"", "0", "0", TimeModeNormal},
                                           {" 2", "0", "0", TimeModeNormal},
                                           {"23", "0", "23", TimeModeNormal},
                                           {"24", "0", "9", TimeModeNormal},
                                           {"-1", "0", "9", TimeModeNormal},
                                           {"5abc", "0", "5", TimeModeNormal},
                                           {"5.e1", "0", "5", TimeModeNormal},
                                           {"+5.5", "0", "5.5", TimeModeNormal},
                                           {QString(400, '9'), "0", "9", TimeModeNormal}}) {
        SCOPED_TRACE(qPrintable(c.line));
        // Starting from 9 tells a theme that was left alone from one that was read as 0.
        basVariables.ThemeIndex = 9;
        basVariables.TimeMode = TimeModeNormal;
        load({{ConfRecord::LetterStyle, c.line}, {ConfRecord::ThemeIndex, c.line}, {ConfRecord::TimeMode, c.line}});
        EXPECT_EQ(basVariables.LetterStyle.text(), c.style);
        EXPECT_EQ(basVariables.ThemeIndex.text(), c.theme);
        EXPECT_EQ(basVariables.TimeMode, c.time);
    }
}

TEST_F(SettingsFile, FailedSavesInPassingWarnOnceInARunAndTheGameGoesOn) {
    makeSettingsUnwritable();
    openBoard();
    press(Qt::CTRL | Qt::Key_A);
    type("\r");
    wait(300ms);
    // The shortcut and the game started here still draw just one warning between them, and play
    // goes on with the choices held in memory.
    EXPECT_EQ(messages(), QStringList{saveWarning});
    EXPECT_TRUE(basVariables.SoundOn);
    EXPECT_NE(cells(), "");
}

} // namespace
} // namespace zorvalta::test
