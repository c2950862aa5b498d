/*
 * Decides whether a byte string is well-formed UTF-8 in one forward pass, without copying; an
 * empty string passes, and the first bad sequence ends the test.
 */
#include "ui/comun/texto_qt.h"

#include <cstdint>

namespace orv {

bool esUtf8Valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t resto = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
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
            return false;
        }
        // The last continuation byte sits at i + resto, so a sequence cut off by the end of the
        // text fails before the loop can read past it.
        if (i + resto >= s.size()) return false;
        for (std::size_t k = 1; k <= resto; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each byte adds six bits: C3 A9 starts as 0x03 and becomes 0x03 << 6 | 0x29 = 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((resto == 1 && cp < 0x80) || (resto == 2 && cp < 0x800) ||
            (resto == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += resto + 1;
    }
    return true;
}

}  // namespace orv
