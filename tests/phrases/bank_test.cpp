/*
 * Goes through every theme of the phrase bank and then through many random draws. The first test
 * loads each theme and checks that its phrases can be played and differ; the second counts which
 * themes and phrases drawPhrase delivers, reading the theme back from ThemeIndex after each draw.
 */
#include "phrases/alphabet.h"
#include "phrases/bank.h"
#include "phrases/draw.h"
#include "support/game.h"

#include <set>

namespace zorvalta::test {
namespace {

using Bank = Game;

TEST_F(Bank, EveryPhraseCanBeWonAndNoneRepeatsInItsTheme) {
    for (int theme = 1; theme <= themesInBank; ++theme) {
        selectTheme(theme);
        basWords::CargarFrases();
        const std::set<QString> phrases(basVariables.ThemePhrase.begin(), basVariables.ThemePhrase.end());
        EXPECT_EQ(phrases.size(), phrasesPerTheme);
        for (const QString& phrase : phrases)
            EXPECT_TRUE(isPlayable(phrase) && phrase == phrase.simplified() && phrase.size() >= 2 &&
                        phrase.size() <= maxPhraseLength)
                << qPrintable(phrase);
    }
}

// The clock stands still throughout.
TEST_F(Bank, TheRandomThemeDrawsEveryThemeAlikeAndEveryPhrase) {
    constexpr int drawsPerTheme = 1000;
    basVariables.RandomTheme = true;
    std::map<QString, int> themes;
    std::set<std::pair<QString, QString>> pairs;
    for (int i = 0; i < drawsPerTheme * themesInBank; ++i) {
        const QString phrase = drawPhrase();
        ++themes[basVariables.ThemeIndex.text()];
        pairs.emplace(basVariables.ThemeIndex.text(), phrase);
    }
    // 23 themes of 20 phrases each.
    EXPECT_EQ(pairs.size(), 460U);
    // A fair draw strays from 1000 by about 31 as a standard deviation, so 200 leaves ample room;
    // a theme never drawn reads as 0 and fails.
    for (int theme = 1; theme <= themesInBank; ++theme)
        EXPECT_NEAR(themes[QString::number(theme)], drawsPerTheme, 200) << theme;
}

} // namespace
} // namespace zorvalta::test
