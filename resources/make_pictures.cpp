// Draws the game's pictures and writes them, as PNG files, into the folder given.

#include "state/palette.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace zorvalta::colours;

constexpr QColor gold{255, 200, 40};

struct Drawing {
    const char* name;
    QSize size;  ///< in the units of the drawing, which are the pixels that it takes on an ordinary screen
    int density; ///< file pixels to a unit: more than one keeps it crisp on a HiDPI screen
    QColor ground;
    std::function<void(QPainter&)> draw;
};

// The round caps reach half the width beyond both ends of a line.
QPen pen(QColor colour, double width) { return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

void stroke(QPainter& painter, QColor colour, double width, const QList<QPointF>& points) {
    painter.setPen(pen(colour, width));
    painter.drawPolyline(QPolygonF(points));
}

// The outline closes itself, and the painter's own pen and brush play no part.
void fill(QPainter& painter, QColor colour, const QList<QPointF>& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    painter.fillPath(path, colour);
}

void arc(QPainter& painter, const QPen& with, QPointF centre, double radius, int fromDegrees, int degrees) {
    painter.setPen(with);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: 90 degrees,
    // the top, becomes 1440.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 16 * fromDegrees,
                    16 * degrees);
}

/// Arrows that chase each other clockwise around the middle of a square of side 33.
void circularArrows(QPainter& painter, QColor colour, int arrows, double radius) {
    // With the origin in the middle, turning the painter is enough to place each arrow. The
    // painter is left turned, which does no harm as each picture has its own.
    painter.translate(16.5, 16.5);
    painter.rotate(25);
    for (int i = 0; i < arrows; ++i) {
        // The arc runs back anticlockwise from the top and leaves a gap of 65 degrees: two arrows
        // span 115 degrees each, a single one 295.
        arc(painter, pen(colour, radius * 0.3), {0, 0}, radius, 90, 360 / arrows - 65);
        // The head sits at the start of the arc with its point to the right, which is clockwise at
        // the top. For a radius of 10.5 the point is at x 6.93.
        fill(painter, colour, {{-0.5, -radius * 1.48}, {radius * 0.66, -radius}, {-0.5, -radius * 0.52}});
        painter.rotate(360.0 / arrows);
    }
}

void icon(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // Without this the ellipse below would be filled with blue instead of staying an outline.
    painter.setBrush(Qt::NoBrush);
    // Drawn first, so that the white beam covers its upper end.
    stroke(painter, gold, 2.5, {{40, 12}, {40, 20}});
    stroke(painter, white, 4, {{17, 53}, {17, 12}, {43, 12}});
    stroke(painter, white, 3, {{17, 22}, {27, 12}});
    stroke(painter, white, 4, {{11, 53}, {27, 53}});
    painter.setPen(pen(white, 2.8));
    painter.drawEllipse(QPointF(40, 25.5), 5, 5);
    stroke(painter, white, 2.8, {{40, 31}, {40, 42}, {34.5, 50}});
    stroke(painter, white, 2.8, {{40, 42}, {45.5, 50}});
    stroke(painter, white, 2.8, {{33, 39}, {40, 34}, {47, 39}});
}

// A pen that has just written "ZO" and is starting on the third blank.
void emblem(QPainter& painter) {
    for (const double left : {4.0, 44.0, 84.0})
        stroke(painter, ink, 4, {{left + 2, 106}, {left + 31, 106}});
    stroke(painter, red, 6, {{10, 68}, {31, 68}, {10, 95}, {31, 95}});
    painter.setPen(pen(green, 6));
    painter.drawEllipse(QPointF(60.5, 81.5), 12, 14);
    stroke(painter, blue, 6, {{93, 95}, {93, 70}});

    // From here the origin is the pen's tip, just above the end of the blue stroke, and negative y
    // runs up along the pen. The parts below are drawn as if it stood upright.
    painter.translate(93, 68);
    painter.rotate(-52);
    fill(painter, gold, {{0, 0}, {-7, -15}, {-4, -22}, {4, -22}, {7, -15}});
    stroke(painter, ink, 1, {{0, -1}, {0, -13}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(-7.5, -98, 15, 72), 6, 6);
    // This band covers the rounded lower end of the body, at -26, and reaches down to the nib,
    // which begins at -22.
    painter.fillRect(QRectF(-7.5, -32, 15, 11), ink);
    painter.fillRect(QRectF(-7.5, -66, 15, 3), gold);
    stroke(painter, gold, 2.5, {{0, -92}, {0, -73}});
}

void speaker(QPainter& painter, bool on) {
    fill(painter, ink, {{2, 5.5}, {5.5, 5.5}, {10, 2}, {10, 14}, {5.5, 10.5}, {2, 10.5}});
    if (on) {
        // From -45 degrees over 90, the waves lie evenly above and below the middle line and open
        // to the right.
        arc(painter, pen(blue, 1.3), {10, 8}, 3.5, -45, 90);
        arc(painter, pen(blue, 1.3), {10, 8}, 6.5, -45, 90);
    } else {
        stroke(painter, red, 1.5, {{12.5, 5.5}, {17, 10.5}});
        stroke(painter, red, 1.5, {{12.5, 10.5}, {17, 5.5}});
    }
}

void gear(QPainter& painter) {
    constexpr int teeth = 8;
    painter.translate(36.5, 36.5);
    painter.setPen(pen(white, 10));
    painter.drawEllipse(QPointF(0, 0), 13.5, 13.5);
    for (int i = 0; i < teeth; ++i) {
        // The teeth start at 16, inside the ring, so that no seam shows between them. Each turn is
        // 45 degrees.
        fill(painter, white, {{-5.5, -16}, {-3.5, -25}, {3.5, -25}, {5.5, -16}});
        painter.rotate(360.0 / teeth);
    }
}

void check(QPainter& painter, bool ticked) {
    // Not the usual pen, whose round joins would blunt the corners of the box.
    painter.setPen(QPen(white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(6, 6, 21, 21);
    if (ticked)
        stroke(painter, white, 3, {{10.5, 17}, {14.5, 21.5}, {22.5, 11.5}});
}

void die(QPainter& painter) {
    // No outline, which would make the square and the pips larger than their measures.
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(QRectF(1, 1, 17, 17), 3.5, 3.5);
    painter.setBrush(white);
    for (const QPointF pip : {QPointF(5.5, 5.5), {13.5, 5.5}, {9.5, 9.5}, {5.5, 13.5}, {13.5, 13.5}})
        painter.drawEllipse(pip, 1.6, 1.6);
}

void goArrow(QPainter& painter) {
    stroke(painter, white, 3.2, {{8, 16.5}, {24, 16.5}});
    stroke(painter, white, 3.2, {{17.5, 9.5}, {24.5, 16.5}, {17.5, 23.5}});
}

// The name becomes the file's name, and size times density its pixels: the emblem, 121 by 113 at
// 3, is 363 by 339.
std::vector<Drawing> drawings() {
    const QColor clear = Qt::transparent;
    return {
        {"icon", {64, 64}, 2, clear, icon},
        {"emblem", {121, 113}, 3, white, emblem},
        {"speaker-on", {20, 16}, 4, white, [](QPainter& painter) { speaker(painter, true); }},
        {"speaker-off", {20, 16}, 4, white, [](QPainter& painter) { speaker(painter, false); }},
        {"gear-blue", {73, 73}, 4, blue, gear},
        {"gear-green", {73, 73}, 4, green, gear},
        {"check-off", {33, 33}, 4, blue, [](QPainter& painter) { check(painter, false); }},
        {"check-on", {33, 33}, 4, blue, [](QPainter& painter) { check(painter, true); }},
        {"other-phrase", {19, 19}, 4, clear, die},
        {"swap", {33, 33}, 4, clear, [](QPainter& painter) { circularArrows(painter, blue, 2, 10.5); }},
        {"go", {33, 33}, 4, green, goArrow},
        {"refresh", {33, 33}, 4, blue, [](QPainter& painter) { circularArrows(painter, white, 1, 8.5); }},
    };
}

QImage render(const Drawing& drawing) {
    QImage image(drawing.size * drawing.density, QImage::Format_ARGB32_Premultiplied);
    // A new image holds arbitrary pixels, so even a transparent ground has to be filled in.
    image.fill(drawing.ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // After this the drawing functions can work in units and need not know the density.
    painter.scale(drawing.density, drawing.density);
    drawing.draw(painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    const QDir folder(argc > 1 ? argv[1] : ".");
    const auto write = [&](const Drawing& drawing) {
        return render(drawing).save(folder.filePath(drawing.name) + ".png");
    };
    // Stops at the first picture that cannot be saved, and the exit code tells the build. The
    // folder must exist already, as saving does not create it.
    return std::ranges::all_of(drawings(), write) ? EXIT_SUCCESS : EXIT_FAILURE;
}
