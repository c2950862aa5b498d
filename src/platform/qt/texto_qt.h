// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the core (UTF-8 bytes) into Qt's strings. Documents written on other machines
// may hold Latin-1 bytes; those read as Latin-1 rather than as replacement marks.
#pragma once

#include <QString>
#include <string_view>

#include "base/texto.h"

namespace orv {

inline QString aQString(std::string_view s) {
    const auto n = static_cast<qsizetype>(s.size());
    return esUtf8Valido(s) ? QString::fromUtf8(s.data(), n) : QString::fromLatin1(s.data(), n);
}

}  // namespace orv
