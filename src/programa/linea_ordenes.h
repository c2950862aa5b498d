// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version answer without a window, "--" ends the
// options, and the words left are the document's path joined by blanks (a path with blanks
// given unquoted still names one document).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct LineaOrdenes {
    enum class Accion { abrir, ayuda, version, error };
    Accion accion = Accion::abrir;
    std::string documento;  // empty: no document
    std::string motivo;     // with Accion::error, what was wrong
};

// `args` without the program's name. --help (-h) and --version before a "--" win over
// anything else on the line; any other word starting with "-" before it is an error.
LineaOrdenes leerLineaOrdenes(const std::vector<std::string>& args);

// The arguments without the toolkit's own options (-platform NAME, -style=NAME, -reverse,
// ...) and their values, so that the line can be judged before the toolkit starts.
std::vector<std::string> sinOpcionesToolkit(const std::vector<std::string>& args);

// Whether a window system can be asked for: a platform named on the line or in
// QT_QPA_PLATFORM, or an X or Wayland display.
bool hayPantalla(const std::vector<std::string>& args, const char* plataforma, const char* display,
                 const char* wayland);

// What `orv --help` prints.
std::string textoAyudaPrograma();

}  // namespace orv
