// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/linea_ordenes.h"

namespace orv {

LineaOrdenes leerLineaOrdenes(const std::vector<std::string>& args) {
    LineaOrdenes linea;
    bool opciones = true;
    for (const std::string& a : args) {
        if (opciones && a == "--") {
            opciones = false;
        } else if (opciones && (a == "--help" || a == "-h")) {
            return {LineaOrdenes::Accion::ayuda, {}, {}};
        } else if (opciones && a == "--version") {
            return {LineaOrdenes::Accion::version, {}, {}};
        } else if (opciones && a.size() > 1 && a[0] == '-') {
            if (linea.accion != LineaOrdenes::Accion::error)
                linea = {LineaOrdenes::Accion::error, {}, "unknown option " + a};
        } else if (linea.accion != LineaOrdenes::Accion::error) {
            if (!linea.documento.empty()) linea.documento += ' ';
            linea.documento += a;
        }
    }
    return linea;
}

std::string textoAyudaPrograma() {
    return "Usage: orv [OPTION]... [--] [DOCUMENT.orv]\n"
           "ORV, the mathematical function grapher: opens its main window, with DOCUMENT\n"
           "when one is given.\n"
           "\n"
           "  -h, --help     shows this text and exits\n"
           "      --version  shows the version and exits\n"
           "  --             ends the options: what follows is the document's name, even\n"
           "                 when it starts with \"-\"\n"
           "Qt's own options (-platform, -style, -display, ...) are accepted as well.\n"
           "\n"
           "Settings: $XDG_CONFIG_HOME/orv/config.ini (by default ~/.config/orv/config.ini).\n"
           "The language is the one chosen at the first start (Opciones > Idioma).\n"
           "orv-cli drives the same core from a shell: 'orv-cli help'. Manual: man orv.\n"
           "\n"
           "Exit status: 0 success, 1 start-up failure, 2 bad arguments.\n";
}

}  // namespace orv
