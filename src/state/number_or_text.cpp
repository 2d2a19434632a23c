#include "state/number_or_text.h"

#include <QRegularExpression>

#include <cmath>

namespace zorvalta {

std::optional<int> NumberOrText::wholeUpTo(int most) const {
    if (text_.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text_.toDouble(&isNumber);
    if (!isNumber || number < 0 || number > most || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

double leadingNumber(const QString& text) {
    static const QRegularExpression decimal(R"(^[+-]?(\d+(\.\d+)?|\.\d+))");
    return decimal.match(text).captured().toDouble();
}

} // namespace zorvalta
