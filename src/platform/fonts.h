#pragma once

#include <QFont>
#include <QString>

namespace zorvalta {

/// The face at a size that does not depend on the screen's DPI, or its stand-in where it is not installed.
QFont makeFont(const QString& face, double points, QFont::Weight weight = QFont::Normal,
               QFont::Style style = QFont::StyleNormal);

/// The font, made smaller if the text would not fit the width (in pixels), but never so small that it cannot be read.
QFont fitted(QFont font, const QString& text, int width);

} // namespace zorvalta
