#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace zorvalta {

/// A setting that is unset, a number, or whatever text was typed for it. Unset counts as 0, and is saved as "".
class NumberOrText {
public:
    NumberOrText() = default;
    NumberOrText(double number) : text_(number == 0 ? "0" : QString::number(number, 'g', 16)) {}
    NumberOrText(QString text) : text_(std::move(text)) {}

    const QString& text() const { return text_; }

    /// The value, if all of it reads as a whole number from 0 to most.
    std::optional<int> wholeUpTo(int most) const;

private:
    QString text_;
};

/// The decimal number with which the text begins, or 0 if it begins with none.
double leadingNumber(const QString& text);

} // namespace zorvalta
