#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace zorvalta {

/// The character codes that KeyPress handlers meet besides printable ones.
namespace keys {
constexpr char16_t consumed = 0;
constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;
} // namespace keys

using Handler = std::function<void()>;

/// The handlers of one control, and the translation of Qt's events into calls of them.
struct Events {
    Handler Click = [] {};
    Handler DblClick = [] {};
    Handler MouseDown = [] {};
    Handler MouseUp = [] {};
    Handler MouseMove = [] {};
    Handler GotFocus = [] {};
    Handler LostFocus = [] {};
    Handler Change = [] {};
    /// Sees each typed character before the control does, and keeps it from the control by setting keys::consumed.
    std::function<void(char16_t& code)> KeyPress = [](char16_t&) {};

    /// Offers what was typed to KeyPress. True if nothing of the event is left for the control.
    bool consumesKey(QEvent& event) const;

    /// Runs the mouse or focus handler for an event that the widget has had. True if it completed a mouse click.
    bool report(const QWidget& widget, const QEvent& event);

private:
    bool pressed_ = false;
};

} // namespace zorvalta
