#pragma once

#include "platform/fonts.h"
#include "platform/picture.h"
#include "state/palette.h"

// The colours, lettering and pictures that the windows share.
namespace zorvalta {

inline QFont rounded(double points, QFont::Style style = QFont::StyleNormal) {
    return makeFont("Arial Rounded MT Bold", points, QFont::Normal, style);
}

inline Picture artwork(const QString& name) { return Picture::fromResource(":/pictures/" + name + ".png"); }

} // namespace zorvalta
