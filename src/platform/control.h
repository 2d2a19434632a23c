#pragma once

#include "platform/events.h"
#include "platform/twips.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include <utility>

namespace zorvalta {

/// How a control looks when its window is created. Each kind of control uses the fields that apply to it.
struct Design {
    Box at{};
    QString caption{};
    QFont font{};
    Qt::Alignment align = Qt::AlignLeft;
    QColor fore = Qt::black;
    QColor back = Qt::white;
    bool transparent = false;
    QString tip{};
    bool visible = true;
    bool enabled = true;
};

/// A Qt widget that is placed in twips, has colours of its own and reports its events to handlers.
template <class Widget>
class Control : public Widget {
public:
    Events on;

    Control(QWidget& parent, const Design& design) : Widget(&parent), fore_(design.fore), back_(design.back) {
        place(design.at);
        this->setFont(design.font);
        this->setToolTip(design.tip);
        this->setEnabled(design.enabled);
        this->setMouseTracking(true);
        this->setAttribute(Qt::WA_NoMousePropagation);
        if (!design.visible)
            this->hide();
    }

    Box box() const { return box_; }
    void place(Box box) {
        box_ = box;
        this->setGeometry(box.pixels());
    }
    void setTop(int top) { place({box_.left, top, box_.width, box_.height}); }
    void setWidth(int width) { place({box_.left, box_.top, width, box_.height}); }

    QColor foreColor() const { return fore_; }
    QColor backColor() const { return back_; }
    void setForeColor(QColor colour) { restyle(fore_, colour); }
    void setBackColor(QColor colour) { restyle(back_, colour); }

protected:
    /// Sets a property that shows, and repaints only if that changed it.
    template <class Value>
    void restyle(Value& property, const Value& value) {
        if (property == value)
            return;
        property = value;
        lookChanged();
    }
    virtual void lookChanged() { this->update(); }

    /// The mouse was pressed and released on the control. Qt's buttons and lists know best when they are clicked.
    virtual void mouseClicked() {}

    bool event(QEvent* event) override {
        const bool enabled = this->isEnabled();
        // Qt also offers a container the keys that its controls had no use for.
        if (this->hasFocus() && on.consumesKey(*event))
            return true;
        const bool handled = Widget::event(event);
        if (enabled && on.report(*this, *event))
            mouseClicked();
        // With no other control to pass the focus to, Qt would leave it on the hidden one.
        if (event->type() == QEvent::HideToParent && this->isAncestorOf(this->window()->focusWidget()))
            this->window()->focusWidget()->clearFocus();
        return handled;
    }

private:
    Box box_;
    QColor fore_;
    QColor back_;
};

} // namespace zorvalta
