#include "board/board.h"

#include "board/points.h"
#include "platform/dialogs.h"
#include "shell/turn_order.h"

#include <algorithm>

namespace zorvalta {
namespace {

constexpr int apologyForFailedWin = 3000;
constexpr int lowSurvivalScore = 500;

} // namespace

void frmZorvalta::wireScoring() {
    lblPlayer1.on.Click = lblPlayer2.on.Click = passTurn;
    tmrScore.Tick = [this] { tmrScore_Timer(); };
    mnuScore.Click = [this] { mnuScore_Click(); };
}

void frmZorvalta::BotonWin() {
    guardScoring(apologyForFailedWin, [this] {
        passTurn();
        if (RevealedCount == basVariables.LetterTotal)
            win();
    });
}

void frmZorvalta::win() {
    endRound("¡SALVADO!", colours::hit);
    queueSound(SoundWin);
    figure.save();
    LuzVerde();
    paintThemeStrip(colours::hit);
    if (isPointsGame()) {
        const int points = winPoints(RevealedCount, StrikeCount);
        moveScore(points, QString("+%1").arg(points));
    }
}

// If the end of a round fails, the game goes on, and makes up for the points with a gift.
void frmZorvalta::guardScoring(int apologyPoints, const Handler& steps) {
    try {
        steps();
    } catch (const std::exception&) {
        if (!isPointsGame())
            return;
        showMessage(Icon::Information, QString("Hubo un problema en el cálculo de puntos, como disculpa recibe %1 "
                                               "puntos de regalo. Disculpa las molestias.")
                                           .arg(apologyPoints));
        moveScore(apologyPoints, QString("+%1 de regalo").arg(apologyPoints));
    }
}

void frmZorvalta::moveScore(int points, const QString& note) {
    setCaption("ZORVALTA (" + note + ")");
    basVariables.ShownScore = basVariables.Score;
    basVariables.Score = std::max(0, basVariables.Score + points);
    // Not left to the first tick: a key typed during a sound is waiting, and could start a new game before it.
    if (scoreStep() != 0)
        lockNewGame(true);
    tmrScore.start();
}

// After a death the count only goes down, and otherwise only up.
int frmZorvalta::scoreStep() const {
    if (StrikeCount == fatalStrike)
        return basVariables.ShownScore > basVariables.Score ? -1 : 0;
    return basVariables.ShownScore < basVariables.Score ? 1 : 0;
}

void frmZorvalta::lockNewGame(bool locked) {
    mnuMenuNew.setEnabled(!locked);
    cmdGame.setEnabled(!locked);
}

void frmZorvalta::tmrScore_Timer() {
    if (basVariables.ShownScore == basVariables.Score) {
        lockNewGame(false);
        cmdGame.setFocus();
        StrikeCount = 0;
        tmrScore.stop();
    } else if (const int step = scoreStep(); step != 0) {
        lockNewGame(true);
        basVariables.ShownScore += step;
        lblScore.setCaption(QString::number(basVariables.ShownScore));
    }
    const bool inDanger = basVariables.SurvivalMode && basVariables.ShownScore <= lowSurvivalScore;
    lblScore.setForeColor(inDanger ? colours::darkRed : colours::white);
}

void frmZorvalta::mnuScore_Click() {
    lblScore.setCaption("0");
    basVariables.Score = 0;
    basVariables.ShownScore = 0;
}

} // namespace zorvalta
