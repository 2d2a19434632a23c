#pragma once

#include "platform/control.h"

#include <QLineEdit>

namespace zorvalta {

struct TextRules {
    int maxLength = 32767;
    bool border = true;
    /// What stands for each character while the box is masked.
    QChar passwordChar = u'*';
};

/// One line of editable text. Change runs when the text changes, by hand or from code.
class TextBox : public Control<QLineEdit> {
public:
    /// The dynamic property in which the application's style finds a box's password character.
    static constexpr const char* passwordCharProperty = "passwordChar";

    TextBox(QWidget& parent, const Design& design, const TextRules& rules = {});

    void setMasked(bool masked);
    void setBorder(bool border) { setFrame(border); }

private:
    void applyColours();
    void fitText();
    void lookChanged() override { applyColours(); }
    void mouseClicked() override { on.Click(); }
    bool event(QEvent* event) override;

    QFont designedFont_;
};

} // namespace zorvalta
