/*
 * Shows rectangles, circles and lines as child widgets that the mouse passes through. A widget
 * keeps its design in twips, and place derives the pixel geometry from it, for the constructor as
 * well as for later moves. Painting reads the same design, so a setter stores the new value before
 * it asks for a repaint.
 */
#include "platform/shapes.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace zorvalta {
namespace {

void makeDecoration(QWidget& widget, bool visible) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!visible)
        widget.hide();
}

void recolour(QWidget& widget, QColor& property, QColor colour) {
    // The exchange stores the new colour and hands back the old one, so setting the same colour
    // again costs no repaint.
    if (std::exchange(property, colour) != colour)
        widget.update();
}

} // namespace

Shape::Shape(QWidget& parent, const ShapeDesign& design) : QWidget(&parent), design_(design) {
    makeDecoration(*this, design.visible);
    place(design.at);
}

void Shape::place(Box box) {
    design_.at = box;
    // A circle's border straddles its edge, so it reaches out of the box.
    const int overhang = design_.circle ? design_.borderWidth / 2 : 0;
    setGeometry(box.pixels().adjusted(-overhang, -overhang, overhang, overhang));
}

void Shape::setBackColor(QColor colour) { recolour(*this, design_.back, colour); }

void Shape::setBorderColor(QColor colour) { recolour(*this, design_.border, colour); }

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int border = design_.borderWidth;
    if (design_.circle) {
        // Taking off the border undoes the overhang: a box 100 pixels wide with a border of 4
        // gives a widget of 104 and a radius of 50, so the middle of the stroke lies on the box's
        // edge.
        const double radius = (std::min(width(), height()) - border) / 2.0;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(design_.border, border));
        painter.setBrush(design_.back);
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
        return;
    }
    // The border is what remains of the rectangle without its inside. A width of 0 leaves nothing
    // to fill, and a transparent back keeps the middle clear.
    const QRect inside = rect().adjusted(border, border, -border, -border);
    painter.fillRect(rect(), design_.back);
    for (const QRect& edge : QRegion(rect()).subtracted(inside))
        painter.fillRect(edge, design_.border);
}

Line::Line(QWidget& parent, const LineDesign& design) : QWidget(&parent), design_(design) {
    makeDecoration(*this, design.visible);
    place(design.at);
}

void Line::place(Segment ends) {
    // The repaint is asked for here because the geometry may not change: swapping one diagonal of
    // a rectangle for the other leaves the same bounds.
    if (std::exchange(design_.at, ends) != ends)
        update();
    const int margin = design_.width;
    // The margin makes room for the pen's thickness and round ends, which a level or upright line
    // would otherwise have cut off.
    setGeometry(QRect::span(ends.from.pixels(), ends.to.pixels()).adjusted(-margin, -margin, margin, margin));
}

void Line::setColor(QColor colour) { recolour(*this, design_.colour, colour); }

void Line::paintEvent(QPaintEvent* /*event*/) {
    // An odd width is sharp only when it runs through the middle of the pixels.
    const double nudge = design_.width % 2 == 0 ? 0.0 : 0.5;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ends are measured in the parent, so the widget's own position is taken off before
    // drawing.
    painter.translate(nudge - x(), nudge - y());
    painter.setPen(QPen(design_.colour, design_.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(design_.at.from.pixels(), design_.at.to.pixels());
}

} // namespace zorvalta
