#pragma once

#include "board/colours.h"
#include "platform/shapes.h"
#include "platform/surfaces.h"

namespace zorvalta {

/// The strike that kills.
constexpr int fatalStrike = 8;

/// The gallows and the figure that is drawn on it, a part for each strike.
class Figure {
    static constexpr QColor darkWood{64, 0, 0};
    static constexpr QColor rope{192, 192, 0};

    QWidget& area;

public:
    explicit Figure(QWidget& parent);

    /// No part shown, and the block back under the feet.
    void reset();

    /// Adds the parts that this many strikes have earned.
    void drawUpTo(int strikes);

    void save();
    void kill();

    // The gallows.
    Line lnPalo1{area, {.at = {{840, 1435}, {1320, 945}}, .width = 7, .colour = darkWood}};
    Line Line7{area, {.at = {{1230, 945}, {840, 1340}}, .width = 2}};
    Line Line9{area, {.at = {{840, 1520}, {1400, 960}}, .width = 2}};
    Shape Palo1{area, {.at = {720, 960, 135, 3615}, .back = darkWood, .borderWidth = 2}};
    Shape Palo2{area, {.at = {720, 840, 1575, 135}, .back = darkWood, .borderWidth = 2}};
    Shape Plataforma{area, {.at = {240, 4320, 2415, 255}, .back = {128, 64, 0}, .borderWidth = 2}};
    Shape Shape12{area, {.at = {120, 4440, 2655, 375}, .back = darkWood}};
    Line LnSoga1{area, {.at = {{1800, 840}, {1800, 1680}}, .width = 5, .colour = rope}};
    Shape prt8{area, {.at = {1560, 3960, 495, 375}, .back = {192, 64, 0}, .borderWidth = 2}};

    // The figure, placed by its pose.
    Line prt2{area, {.width = 3}};                                                ///< body
    Line prt3{area, {.width = 3}};                                                ///< arm
    Line prt4{area, {.width = 3}};                                                ///< arm
    Line prt5{area, {.width = 3}};                                                ///< leg
    Line prt6{area, {.width = 3}};                                                ///< leg
    Shape prt1{area, {.back = colours::white, .borderWidth = 3, .circle = true}}; ///< head
    Line LnSoga2{area, {.width = 7, .colour = rope}};                             ///< knot
    Label prt7{area,                                                              ///< face
               {.font = makeFont("Comic Sans MS", 12, QFont::Bold), .align = Qt::AlignHCenter, .transparent = true}};

    // The strokes of fright.
    Line Line4{area, {.at = {{1560, 1680}, {1560, 1440}}, .width = 2, .colour = colours::navy}};
    Line Line5{area, {.at = {{1620, 1380}, {1620, 1620}}, .width = 2, .colour = colours::navy}};
    Line Line6{area, {.at = {{1680, 1560}, {1680, 1320}}, .width = 2, .colour = colours::navy}};

private:
    struct Pose {
        int drop;
        int faceTop;
        int armSpread;
    };

    void takePose(const Pose& pose);
    void showParts(int strikes);
    void showFace(const QString& eyes, bool frightened);
};

} // namespace zorvalta
