/*
 * Paints labels and images in layers: the content of the subclass, then the pressed border, then
 * the focus mark, so the content cannot cover the marks. Space and Enter run the same Click
 * handler as the mouse.
 */
#include "platform/surfaces.h"

#include "platform/painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace zorvalta {

void Frame::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), backColor()); }

// This takes over both mouse handlers, so assigning either of them afterwards replaces its half of
// the effect.
void Surface::borderWhilePressed() {
    on.MouseDown = [this] { setBorder(true); };
    on.MouseUp = [this] { setBorder(false); };
}

void Surface::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on.Click();
    else
        Control::keyPressEvent(event);
}

void Surface::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintContent(painter);
    if (border_)
        drawPressedBorder(painter, rect());
    if (hasFocus())
        drawFocusMark(painter, rect(), foreColor());
}

Label::Label(QWidget& parent, const Design& design)
    : Surface(parent, design), caption_(design.caption), align_(design.align), transparent_(design.transparent) {}

void Label::paintContent(QPainter& painter) {
    if (!transparent_)
        painter.fillRect(rect(), backColor());
    painter.setPen(foreColor());
    drawCaption(painter, contentsRect(), align_, caption_);
}

Image::Image(QWidget& parent, const Design& design, Picture picture)
    : Surface(parent, design), picture_(std::move(picture)) {}

void Image::paintContent(QPainter& painter) {
    const View view{picture_, stretched_, size(), devicePixelRatio()};
    // Scaling is repeated only when the picture, mode, size or screen scale differs from the last
    // paint; a repaint for the border or focus reuses the pixels. The new view is stored in the
    // same step.
    if (std::exchange(rendered_, view) != view)
        pixels_ = stretched_ ? picture_.stretched(view.size, view.scale) : picture_.corner(view.size, view.scale);
    painter.drawPixmap(0, 0, pixels_);
}

} // namespace zorvalta
