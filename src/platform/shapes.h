#pragma once

#include "platform/twips.h"

#include <QColor>
#include <QWidget>

namespace zorvalta {

struct ShapeDesign {
    Box at{};
    QColor back = Qt::transparent;
    QColor border = Qt::black;
    int borderWidth = 1;
    bool circle = false;
    bool visible = true;
};

/// A rectangle or circle, filled or only outlined. The mouse passes through it.
class Shape : public QWidget {
public:
    Shape(QWidget& parent, const ShapeDesign& design);

    Box box() const { return design_.at; }
    void place(Box box);

    QColor backColor() const { return design_.back; }
    void setBackColor(QColor colour);
    void setBorderColor(QColor colour);

private:
    void paintEvent(QPaintEvent* event) override;

    ShapeDesign design_;
};

/// The two ends of a line.
struct Segment {
    Point from;
    Point to;

    bool operator==(const Segment&) const = default;
};

struct LineDesign {
    Segment at{};
    int width = 1;
    QColor colour = Qt::black;
    bool visible = true;
};

/// A straight line with round ends. The mouse passes through it.
class Line : public QWidget {
public:
    Line(QWidget& parent, const LineDesign& design);

    Segment ends() const { return design_.at; }
    void place(Segment ends);

    QColor color() const { return design_.colour; }
    void setColor(QColor colour);

private:
    void paintEvent(QPaintEvent* event) override;

    LineDesign design_;
};

} // namespace zorvalta
