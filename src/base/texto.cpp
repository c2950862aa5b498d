// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/texto.h"

#include <cstdint>

namespace orv {

namespace {

// The view returned points into the caller's bytes, so that text has to outlive it. `blancos` is a
// set of characters in no order. With " ", the text "  a b " has its first kept character at 2 and
// its last at 4, so substr(2, 3) gives "a b".
std::string_view sinExteriores(std::string_view texto, std::string_view blancos) {
    const auto inicio = texto.find_first_not_of(blancos);
    // An empty text or one of blanks alone ends here; substr with npos as its start would throw.
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

}  // namespace

std::string_view sinEspaciosExteriores(std::string_view texto) {
    return sinExteriores(texto, " ");
}

std::string_view sinBlancosExteriores(std::string_view texto) {
    return sinExteriores(texto, " \t");
}

std::string_view sinBlancosDeLinea(std::string_view linea) {
    const auto inicio = linea.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    linea.remove_prefix(inicio);
    // A line holding just a CR gets past the test above, since CR is no leading blank. Here the
    // search then gives npos, and npos + 1 wraps to 0, which leaves an empty line.
    return linea.substr(0, linea.find_last_not_of(" \t\r") + 1);
}

std::string sinEspacios(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != ' ') r += c;
    return r;
}

std::string minusculasAscii(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = minusculaAscii(c);
    return r;
}

std::string mayusculasAscii(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = mayusculaAscii(c);
    return r;
}

bool igualSinMayusculas(std::string_view a, std::string_view b) {
    // Folding keeps the length, so a different size settles it, and b[i] below stays in range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minusculaAscii(a[i]) != minusculaAscii(b[i])) return false;
    return true;
}

std::size_t largoCaracterUtf8(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t resto = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        resto = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        resto = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        resto = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte (10xxxxxx) or a byte from F8 up cannot start a character.
        return 0;
    }
    // All `resto` bytes must exist before the loop reads them: E2 82 at the end of a text needs
    // index 2 of a size of 2 and gives 0.
    if (i + resto >= s.size()) return 0;
    for (std::size_t k = 1; k <= resto; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9. The value is
        // built for the range test below, where C0 80 falls as 0 < 0x80.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((resto == 1 && cp < 0x80) || (resto == 2 && cp < 0x800) ||
        (resto == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return resto + 1;
}

bool esUtf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = largoCaracterUtf8(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string textoXml(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    // One pass over the input, so the "&" of an entity just added is not escaped again, while an
    // "&amp;" already in the text becomes "&amp;amp;". The apostrophe passes unchanged, so an
    // attribute value needs double quotes around it.
    for (char c : texto) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

}  // namespace orv
