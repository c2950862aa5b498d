// SPDX-License-Identifier: GPL-3.0-or-later
// A colour as the graph record holds it (red + 256 * green + 65536 * blue) and as Qt paints
// it: the one crossing between the two.
#pragma once

#include <QColor>

#include "platform/superficie.h"

namespace orv {

inline QColor aQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline Color deQColor(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

}  // namespace orv
