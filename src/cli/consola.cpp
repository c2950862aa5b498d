// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/consola.h"

#include <string>

#include "base/texto.h"
#include "i18n/cajas.h"

namespace orv {

// Turns message text into lines a terminal can show. The box methods build their text from the
// translation, a box that comes back empty writes nothing, and escribirCaja cuts the rest at CR LF
// and passes each piece through paraTerminal. The cut has to come first, since paraTerminal would
// turn both break characters into "?".
std::string paraTerminal(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const std::size_t largo = largoCaracterUtf8(texto, i);
        if (largo == 1) {
            r += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
        } else if (largo > 1) {
            // U+0080 to U+009F are control characters too.
            const bool control = c == 0xC2 && static_cast<unsigned char>(texto[i + 1]) < 0xA0;
            if (control)
                r += '?';
            else
                r.append(texto.substr(i, largo));
        } else if (c < 0xA0) {
            r += '?';  // Latin-1's own control characters
        } else {
            // Latin-1 codes equal Unicode's, so two bytes suffice: 0xF1 becomes 0xC3 0xB1.
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
        i += largo ? largo : 1;
    }
    return r;
}

void escribirCaja(std::ostream& salida, std::string_view texto) {
    std::string linea;
    for (std::size_t desde = 0;;) {
        const std::size_t salto = texto.find("\r\n", desde);
        // Without a further break salto is npos, and substr cuts the oversized count at the text's
        // end.
        linea += paraTerminal(texto.substr(desde, salto - desde));
        if (salto == std::string_view::npos) break;
        linea += '\n';
        desde = salto + 2;
    }
    salida << linea << '\n';
}

void MensajesConsola::mostrarAtencion(std::string_view texto) {
    if (const auto caja = cajaAtencion(t_, texto)) escribirCaja(salida_, caja->texto);
}

void MensajesConsola::mostrarInformacion(std::string_view texto) {
    escribirCaja(salida_, cajaInformacion(t_, texto).texto);
}

void MensajesConsola::reportarError(std::string_view causa) {
    if (const auto caja = cajaError(t_, causa)) escribirCaja(salida_, caja->texto);
}

}  // namespace orv
