/*
 * Builds up the figure strike by strike. takePose sets where the parts are, showParts which of
 * them are seen, and showFace the expression; the other methods combine these three, so a pose can
 * change without touching what is visible.
 */
#include "board/figure.h"

namespace zorvalta {

Figure::Figure(QWidget& parent) : area(parent) { reset(); }

void Figure::reset() {
    takePose({.drop = 0, .faceTop = 1560, .armSpread = 240});
    showFace("- -", false);
    showParts(0);
    prt8.show();
}

void Figure::drawUpTo(int strikes) {
    // Sets every part anew, so a lower count also hides parts.
    showParts(strikes);
    if (strikes >= fatalStrike - 1)
        showFace("o o", true);
}

void Figure::save() { showFace("- -", false); }

void Figure::kill() {
    prt8.hide();
    // Parts not yet drawn stay hidden. The neck drops from y 2040 to 2160, and the arms end at x
    // 1680 and 1920, closer to the body.
    takePose({.drop = 120, .faceTop = 1740, .armSpread = 120});
    showFace("x x", false);
}

void Figure::takePose(const Pose& pose) {
    const Point neck{1800, 2040 + pose.drop};
    const Point hip{neck.x, 2760 + pose.drop};
    prt1.place({1440, 1440 + pose.drop, 735, 615});
    prt7.place({1680, pose.faceTop, 495, 375});
    LnSoga2.place({{1740, neck.y}, {1860, neck.y}});
    prt2.place({neck, {neck.x, 2880 + pose.drop}});
    prt3.place({neck, {neck.x - pose.armSpread, 3000 + pose.drop}});
    prt4.place({neck, {neck.x + pose.armSpread, 3000 + pose.drop}});
    prt5.place({hip, {1680, 3960 + pose.drop}});
    prt6.place({hip, {1920, 3960 + pose.drop}});
}

void Figure::showParts(int strikes) {
    prt1.setVisible(strikes >= 1);
    prt7.setVisible(strikes >= 1);
    LnSoga2.setVisible(strikes >= 1);
    prt2.setVisible(strikes >= 2);
    prt3.setVisible(strikes >= 3);
    prt4.setVisible(strikes >= 4);
    prt5.setVisible(strikes >= 5);
    prt6.setVisible(strikes >= 6);
}

void Figure::showFace(const QString& eyes, bool frightened) {
    prt7.setCaption(eyes);
    for (Line* stroke : {&Line4, &Line5, &Line6})
        stroke->setVisible(frightened);
}

} // namespace zorvalta
