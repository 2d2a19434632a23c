/*
 * Turns the outcome of a guess into strikes, sounds, lights and the state of the figure, and ends
 * the round at the fatal strike. A wrong letter and a sudden death both set StrikeCount and the
 * strike boxes first, then share BotonHorvel, which reads that count to choose between drawing and
 * losing. The green or red of a guess that doesn't end the round lasts until tmrStrike paints the
 * strips blue again.
 */
#include "board/board.h"

#include "board/points.h"

namespace zorvalta {
namespace {

constexpr QStringView deathWord = u"¡MUERTO!";
constexpr int apologyForFailedDeath = 1500;

} // namespace

void frmZorvalta::BotonStrike() {
    if (!LetterFound) {
        // Strike boxes are numbered from 1, so the count goes up before it serves as the index:
        // the first miss fills box 1.
        lblStrike[++StrikeCount].setCaption(basVariables.CurrentLetter);
        if (StrikeCount == fatalStrike) {
            queueSound(SoundDeath);
        } else {
            queueSound(StrikeCount == fatalStrike - 1 ? SoundWarning : SoundMiss);
            LuzRoja();
            tmrStrike.start();
        }
    } else if (RevealedCount != basVariables.LetterTotal) {
        // The letter that completes the phrase gets no hit sound or green light here.
        queueSound(SoundHit);
        LuzVerde();
        tmrStrike.start();
    }
    BotonHorvel();
}

// The end of the countdown and a wrong whole answer kill whatever the strikes so far.
void frmZorvalta::dieAtOnce() {
    for (int strike = 1; strike <= fatalStrike; ++strike)
        lblStrike[strike].setCaption(deathWord[strike - 1]);
    queueSound(SoundDeath);
    // With the count at its limit, BotonHorvel draws the whole figure and takes the losing path.
    StrikeCount = fatalStrike;
    BotonHorvel();
}

void frmZorvalta::BotonHorvel() {
    guardScoring(apologyForFailedDeath, [this] {
        figure.drawUpTo(StrikeCount);
        if (StrikeCount < fatalStrike)
            return;

        figure.kill();
        endRound(deathWord.toString(), colours::miss);
        LuzRoja();
        paintThemeStrip(colours::red);
        lblRe1.show();
        lblRe2.show();
        if (isPointsGame()) {
            // The penalty is positive, so it is negated for the score and given its minus sign by
            // hand in the text.
            const int penalty = lossPenalty(RevealedCount, basVariables.LetterTotal);
            moveScore(-penalty, QString("-%1").arg(penalty));
        }
    });
}

void frmZorvalta::LuzAmarilla() {
    paintStrips(colours::yellow);
    paintStripText(colours::black);
}

void frmZorvalta::LuzVerde() { paintStrips(colours::hit); }

void frmZorvalta::LuzRoja() { paintStrips(colours::miss); }

void frmZorvalta::tmrStrike_Timer() {
    paintStrips(colours::blue);
    paintStripText(colours::white);
    // One tick is enough: the timer rests until the next guess starts it.
    tmrStrike.stop();
}

void frmZorvalta::paintStrips(QColor back) {
    for (Label& box : lblStrike)
        box.setBackColor(back);
    lblPlayer1.setBackColor(back);
    lblPlayer2.setBackColor(back);
}

void frmZorvalta::paintStripText(QColor fore) {
    for (Label& box : lblStrike)
        box.setForeColor(fore);
    lblPlayer1.setForeColor(fore);
}

} // namespace zorvalta
