/*
 * Draws captions, borders and focus marks with the caller's painter. The outlines share one helper
 * and differ in inset and pen; they leave the painter's pen, brush and antialiasing changed.
 */
#include "platform/painting.h"

#include "platform/fonts.h"

#include <QPainter>

namespace zorvalta {
namespace {

void drawOutline(QPainter& painter, const QRect& area, int inset, const QPen& pen) {
    // The half pixel centres a one-pixel pen on its pixels: at inset 1, a width of 20 is outlined
    // from 1.5 to 18.5.
    const double margin = inset + 0.5;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(margin, margin, -margin, -margin));
}

} // namespace

void drawCaption(QPainter& painter, const QRect& area, Qt::Alignment align, const QString& caption) {
    painter.setFont(fitted(painter.font(), caption, area.width()));
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured again after fitting, because a caption still too wide has to end in an ellipsis.
    const bool fits = metrics.horizontalAdvance(caption) <= area.width();
    painter.drawText(area, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     fits ? caption : metrics.elidedText(caption, Qt::ElideRight, area.width()));
}

void drawPressedBorder(QPainter& painter, const QRect& area) {
    drawOutline(painter, area, 0, QPen(Qt::black));
    drawOutline(painter, area, 1, QPen(QColor(0, 0, 0, 110)));
}

void drawFocusMark(QPainter& painter, const QRect& area, QColor colour) {
    drawOutline(painter, area, 2, QPen(colour, 1, Qt::DotLine));
}

// Pure red has a grey value of 87 and gets white; pure green has 127 and gets black.
QColor inkOn(QColor back) { return qGray(back.rgb()) < 100 ? Qt::white : Qt::black; }

} // namespace zorvalta
