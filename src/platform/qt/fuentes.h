// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts named by the interface, with the fallbacks that exist on Linux.
#pragma once

#include <QFont>

namespace orv {

// "Courier New" where installed, otherwise the system's fixed-width font.
QFont fuenteMonoespaciada(int puntos = 0);

}  // namespace orv
