/*
 * Keeps the theme selection and draws phrases from it. A drawn theme goes into ThemeIndex while
 * RandomTheme stays on, so the selection still counts as 0 afterwards.
 */
#include "phrases/draw.h"

#include "phrases/bank.h"
#include "platform/random.h"

namespace zorvalta {
namespace {

int drawBelowHalfOf(int twiceCount) {
    reseedFromClock();
    return static_cast<int>(double{randomFraction()} * twiceCount / 2);
}

} // namespace

int selectedTheme() {
    return basVariables.RandomTheme ? 0 : basVariables.ThemeIndex.wholeUpTo(themesInBank).value_or(0);
}

void stepTheme(int step) {
    const int positions = basVariables.ThemeCount + 1;
    // Adding positions keeps the sum from going negative: with 23 themes, a step back from 0 gives
    // (0 - 1 + 24) % 24 = 23.
    selectTheme((selectedTheme() + step + positions) % positions);
}

QString drawPhrase() {
    basVariables.RandomPhrase = true;
    basWords::IniciarConstantes();
    if (basVariables.RandomTheme) {
        const int drawn = drawBelowHalfOf(basVariables.TwiceThemeCount);
        // Themes count from 1 and 0 means random, so a draw of 0 stands for the last theme.
        basVariables.ThemeIndex = drawn == 0 ? basVariables.ThemeCount : drawn;
    }
    basVariables.PhraseIndex = drawBelowHalfOf(basVariables.TwicePhraseCount);
    basWords::CargarFrases();
    return basVariables.ThemePhrase[basVariables.PhraseIndex];
}

} // namespace zorvalta
