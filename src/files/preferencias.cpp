// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/preferencias.h"

#include <string>
#include <string_view>

#include "files/configuracion.h"
#include "files/texto.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// Stores the three view options as "key=value" lines in a small file, going through the document's
// own view-key functions. Each function wraps the options in a temporary VistaPrincipal because
// fijarCampoVista and valorVista work on that record, and only its options matter. Loading starts
// from the caller's values, so whatever the file does not settle stays as it was.
constexpr std::size_t limitePreferencias = 4096;

}  // namespace

bool cargarPreferencias(const fs::path& carpeta, OpcionesVista& opciones) {
    if (carpeta.empty()) return false;
    std::string texto;
    if (!leerTexto(carpeta / nombrePreferencias, texto, limitePreferencias)) return false;
    VistaPrincipal vista;
    vista.opciones = opciones;
    std::string_view resto = texto;
    while (!resto.empty()) {
        const std::size_t salto = resto.find(saltoLinea);
        const std::string_view linea = resto.substr(0, salto);
        resto = salto == std::string_view::npos ? std::string_view()
                                                : resto.substr(salto + saltoLinea.size());
        const std::size_t igual = linea.find('=');
        // Other view keys such as "xi" are skipped like unknown ones; a repeated option key is
        // applied again, so its last valid value wins.
        if (igual == std::string_view::npos || !esClaveOpcion(linea.substr(0, igual))) continue;
        fijarCampoVista(vista, linea.substr(0, igual), linea.substr(igual + 1));
    }
    opciones = vista.opciones;
    return true;
}

bool guardarPreferencias(const fs::path& carpeta, const OpcionesVista& opciones) {
    if (carpeta.empty() || !crearCarpetasUsuario(carpeta)) return false;
    VistaPrincipal vista;
    vista.opciones = opciones;
    std::string texto;
    for (std::string_view clave : clavesOpcionesVista) {
        if (!texto.empty()) texto += saltoLinea;
        const std::string valor = valorVista(vista, clave);
        // valorVista gives an empty text for an option that is off, which leerEntero rejects on
        // loading: without the "0", a switched-off option would come back with its initial value.
        texto += std::string(clave) + "=" + (valor.empty() ? "0" : valor);
    }
    return escribirTexto(carpeta / nombrePreferencias, texto);
}

}  // namespace orv
