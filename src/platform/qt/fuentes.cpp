// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fuentes.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace orv {

// Asks for Courier New and falls back to the system's fixed font when the match Qt finds is not
// fixed-pitch.
QFont fuenteMonoespaciada(int puntos) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Zero or less keeps the font's own size.
    if (puntos > 0) f.setPointSize(puntos);
    return f;
}

}  // namespace orv
