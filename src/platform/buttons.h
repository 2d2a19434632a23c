#pragma once

#include "platform/control.h"
#include "platform/picture.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace zorvalta {

/// A push button that shows its exact background colour, with a caption or a picture.
class Button : public Control<QAbstractButton> {
public:
    Button(QWidget& parent, const Design& design, Picture picture = {});

protected:
    virtual QColor face() const { return backColor(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Picture picture_;
};

/// A button that stays pressed while it is ticked. Click runs when the tick changes, by hand or from code.
class ToggleButton : public Button {
public:
    enum class Kind {
        Switch, ///< ticked and unticked on its own
        Option, ///< ticking it unticks the other options of its container, whose Click does not run
    };

    ToggleButton(QWidget& parent, const Design& design, QColor tickedColour, Kind kind = Kind::Switch);

private:
    QColor face() const override { return isChecked() ? tickedColour_ : backColor(); }

    QColor tickedColour_;
};

/// A check box. Click runs when the tick changes, by hand or from code.
class CheckBox : public Control<QCheckBox> {
public:
    CheckBox(QWidget& parent, const Design& design);
};

} // namespace zorvalta
