// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/consola.h"

#include <string>

#include "i18n/cajas.h"

namespace orv {

void escribirCaja(std::ostream& salida, std::string_view texto) {
    std::string linea;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
        linea += texto[i];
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
