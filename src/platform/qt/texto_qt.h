// SPDX-License-Identifier: GPL-3.0-or-later
// The one boundary between the core's texts and Qt's strings, used by every window and box.
// The core's texts are UTF-8 bytes; documents written on other machines may hold Latin-1
// bytes, which show as Latin-1 rather than as replacement marks, and go back as the same
// bytes when the user did not change them. Paths go through the system's file-name encoding.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/texto.h"

namespace orv {

// UTF-8 where the bytes are UTF-8, each other byte as its Latin-1 letter: a message of the
// program (UTF-8) quoting a Latin-1 document shows both right.
inline QString aQString(std::string_view s) {
    if (esUtf8Valido(s)) return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    QString r;
    r.reserve(static_cast<qsizetype>(s.size()));
    std::size_t tramo = 0;  // start of the run of UTF-8 not yet added
    auto cerrarTramo = [&](std::size_t hasta) {
        r += QString::fromUtf8(s.data() + tramo, static_cast<qsizetype>(hasta - tramo));
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t largo = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (largo == 1 ||
            (largo > 1 && i + largo <= s.size() && esUtf8Valido(s.substr(i, largo)))) {
            i += largo;
            continue;
        }
        cerrarTramo(i);
        r += QChar(static_cast<char16_t>(c));  // Latin-1 is the first 256 code points
        tramo = ++i;
    }
    cerrarTramo(s.size());
    return r;
}

// A text typed or shown in Qt as the core's UTF-8.
inline std::string desdeQString(const QString& s) {
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// A text that was shown from `original`: the original's own bytes when it is what was shown,
// and Latin-1 again for a Latin-1 original whose edited text Latin-1 can still hold, so that
// a document keeps its bytes and its encoding; UTF-8 otherwise.
inline std::string desdeQString(const QString& s, std::string_view original) {
    if (esUtf8Valido(original)) return desdeQString(s);
    if (s == aQString(original)) return std::string(original);
    for (const QChar c : s)
        if (c.unicode() > 0xFF) return desdeQString(s);
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline QString rutaQString(const std::filesystem::path& ruta) {
    return QFile::decodeName(QByteArray::fromStdString(ruta.native()));
}

inline std::filesystem::path rutaDesdeQString(const QString& s) {
    return std::filesystem::path(QFile::encodeName(s).toStdString());
}

}  // namespace orv
