/*
 * Turns Qt's key, input method, mouse and focus events into calls of a control's handlers.
 * Control::event first offers typed text to consumesKey, lets the widget handle what is left, then
 * passes the event to report, whose true result leads to mouseClicked. pressed_ ties a left press
 * to its release between those calls.
 */
#include "platform/events.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace zorvalta {
namespace {

// Qt gives Delete and Tab a text, though they type nothing.
bool typesText(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.key() != Qt::Key_Delete && key.key() != Qt::Key_Tab &&
           key.key() != Qt::Key_Backtab;
}

// Ctrl and Alt together are how Windows reports AltGr, which does type.
bool isCommand(const QKeyEvent& key) {
    // Ctrl alone is no command here: Ctrl+C carries character code 3, which KeyPress then sees.
    const auto held = key.modifiers();
    return held.testFlag(Qt::MetaModifier) || (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier));
}

bool isLeftButton(const QEvent& event) { return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton; }

// A menu only borrows the keyboard, so the user has not left the control.
bool isMenuVisit(const QEvent& event) {
    const auto reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace

bool Events::consumesKey(QEvent& event) const {
    // A handler can only drop a character: with any code other than consumed, the original one is
    // kept.
    const auto filtered = [this](const QString& typed) {
        QString kept;
        for (const QChar character : typed) {
            char16_t code = character.unicode();
            KeyPress(code);
            if (code != keys::consumed)
                kept += character;
        }
        return kept;
    };

    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<QKeyEvent&>(event);
        // A command that carries text is withheld from the control without running KeyPress.
        return typesText(key) && (isCommand(key) || filtered(key.text()).isEmpty());
    }
    // Letters composed with a dead key arrive through the input method.
    if (event.type() == QEvent::InputMethod) {
        auto& composed = static_cast<QInputMethodEvent&>(event);
        // The event goes on to the widget with the shortened text, so its preedit part still
        // arrives.
        composed.setCommitString(filtered(composed.commitString()), composed.replacementStart(),
                                 composed.replacementLength());
    }
    return false;
}

bool Events::report(const QWidget& widget, const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseMove:
        MouseMove();
        break;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to run MouseDown too.
    case QEvent::MouseButtonDblClick:
        if (isLeftButton(event)) {
            pressed_ = true;
            MouseDown();
            if (event.type() == QEvent::MouseButtonDblClick)
                DblClick();
        }
        break;
    case QEvent::MouseButtonRelease:
        // A release whose press was not seen here runs nothing.
        if (isLeftButton(event) && std::exchange(pressed_, false)) {
            MouseUp();
            // Pressing inside and releasing outside runs MouseUp but is no click.
            return widget.rect().contains(static_cast<const QMouseEvent&>(event).position().toPoint());
        }
        break;
    case QEvent::FocusIn:
        if (!isMenuVisit(event))
            GotFocus();
        break;
    case QEvent::FocusOut:
        if (!isMenuVisit(event))
            LostFocus();
        break;
    default:
        break;
    }
    return false;
}

} // namespace zorvalta
