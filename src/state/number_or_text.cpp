/*
 * Reads numbers from typed text in two ways: strictly, where the whole text must fit, and
 * leniently, taking only what stands at the front.
 */
#include "state/number_or_text.h"

#include <cmath>

namespace zorvalta {

std::optional<int> NumberOrText::wholeUpTo(int most) const {
    if (text_.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text_.toDouble(&isNumber);
    // Checked before the cast, so the value fits an int. "2.0" passes as 2, "2.5" fails, and
    // not-a-number fails because it never equals itself.
    if (!isNumber || number < 0 || number > most || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

double leadingNumber(const QString& text) {
    qsizetype end = 0;
    const auto take = [&](QStringView characters) {
        const bool found = end < text.size() && characters.contains(text[end]);
        end += found ? 1 : 0;
        return found;
    };
    const auto takeDigits = [&] {
        while (take(u"0123456789")) {
        }
    };
    take(u"+-");
    takeDigits();
    if (take(u"."))
        takeDigits();
    return text.first(end).toDouble();
}

} // namespace zorvalta
