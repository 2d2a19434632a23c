#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace zorvalta {

/// Draws one line of plain text in the painter's font and pen, shrunk if the area is too narrow for it.
void drawCaption(QPainter& painter, const QRect& area, Qt::Alignment align, const QString& caption);

/// The thin, sunken border of something that is pressed.
void drawPressedBorder(QPainter& painter, const QRect& area);

/// Marks the control that has the keyboard.
void drawFocusMark(QPainter& painter, const QRect& area, QColor colour);

/// Black or white, whichever reads better on the colour.
QColor inkOn(QColor back);

} // namespace zorvalta
