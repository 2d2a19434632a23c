/*
 * Draws the game's push and toggle buttons and routes Qt's signals to the Click handler of each
 * control. Plain buttons report clicks, while toggles and check boxes report changes of state, so
 * setting one from code runs its handler too. Colours, pressed look and focus mark are worked out
 * afresh at each paint from the button's current state.
 */
#include "platform/buttons.h"

#include "platform/fonts.h"
#include "platform/painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace zorvalta {
namespace {

constexpr QColor edgeColour{96, 96, 96};
constexpr QColor disabledInk{0, 0, 0, 120};
constexpr QColor disabledVeil{240, 240, 240, 150};
constexpr int padding = 3;
constexpr int tickBoxWidth = 22;

} // namespace

Button::Button(QWidget& parent, const Design& design, Picture picture)
    : Control(parent, design), picture_(std::move(picture)) {
    setText(design.caption);
    // Without this, a dead key is dropped and ~ n reaches KeyPress as a plain n.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Checkable buttons report through toggled instead; without this test, one press would run
    // their handler twice.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!isCheckable())
            on.Click();
    });
}

// Enter presses the focused button, which a plain Qt button leaves to its dialog. The repeats of a
// key held down are swallowed, so one press gives one click.
void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        Control::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    const bool pressed = isDown() || isChecked();
    const QColor ink = isEnabled() ? inkOn(face()) : disabledInk;
    // A pressed or ticked button shifts its content down by one pixel.
    const QRect content = rect().adjusted(padding, padding, -padding, -padding).translated(0, pressed ? 1 : 0);

    QPainter painter(this);
    painter.fillRect(rect(), edgeColour);
    // The face is inset by one pixel, so the edge colour beneath it remains as a border.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), face());
    // A ticked button that is disabled gets a pale veil, which keeps its tick colour recognisable.
    if (!isEnabled() && isChecked())
        painter.fillRect(rect(), disabledVeil);

    if (picture_.isEmpty()) {
        painter.setPen(ink);
        drawCaption(painter, content, Qt::AlignHCenter, text());
    } else {
        // The picture fills the largest centred square: in an area of 40 by 24 the side is 24,
        // with 8 pixels left free on either side.
        const int side = std::min(content.width(), content.height());
        painter.drawPixmap(content.topLeft() + QPoint(content.width() - side, content.height() - side) / 2,
                           picture_.stretched({side, side}, devicePixelRatio()));
    }
    if (pressed)
        drawPressedBorder(painter, rect());
    if (hasFocus())
        drawFocusMark(painter, rect(), ink);
}

ToggleButton::ToggleButton(QWidget& parent, const Design& design, QColor tickedColour, Kind kind)
    : Button(parent, design), tickedColour_(tickedColour) {
    setCheckable(true);
    setAutoExclusive(kind == Kind::Option);
    // Choosing an option also unticks its neighbour, and that change is not reported. A toggle
    // outside such a group reports both ways.
    connect(this, &QAbstractButton::toggled, this, [this](bool ticked) {
        if (ticked || !autoExclusive())
            on.Click();
    });
}

CheckBox::CheckBox(QWidget& parent, const Design& design) : Control(parent, design) {
    setText(design.caption);
    // The caption shares the width with the tick box, so the font is fitted to what remains.
    setFont(fitted(design.font, design.caption, width() - tickBoxWidth));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, design.back);
    // Just the active and inactive states get the design's colour, which leaves the application's
    // grey for a disabled box.
    colours.setColor(QPalette::Active, QPalette::WindowText, design.fore);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, design.fore);
    setPalette(colours);
    setBackgroundRole(QPalette::Window);
    // Qt doesn't paint a child's background unless asked, and design.back would not show.
    setAutoFillBackground(true);
    connect(this, &QAbstractButton::toggled, this, [this] { on.Click(); });
}

} // namespace zorvalta
