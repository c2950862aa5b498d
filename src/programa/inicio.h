// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and exit: Main in its order, the self-test that can refuse to start, and salir.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/mensajes.h"
#include "programa/autoprueba.h"
#include "programa/programa.h"

namespace orv {

// Shown when anything fails during start-up.
inline constexpr std::string_view mensajeConfiguracion =
    "Un error en la configuración impidió que el programa se inicie correctamente.\r\nSi tenía "
    "instalada una versión anterior de este programa en la misma carpeta destino, debería "
    "elegir otra carpeta para la nueva instalación, o bien  desinstalar la versión vieja antes "
    "de instalar la nueva.\r\nAdemás, a fin de evitar errores, se recomienda borrar cualquier "
    "fichero que haya quedado en la carpeta antes de instalar la nueva versión.";

// How start-up ended: the program has ended (a message has been shown), or the windows take
// over with the first-run sequence or with the splash in front of the main window.
enum class Arranque { terminado, primeraEjecucion, presentacion };

// The self-test that probarSistema runs; tests put a failing one in its place.
using PruebaSistema = bool (*)(Evaluador& evaluador, std::string& detalle);

// Makes a write beyond a file-size limit fail rather than end the program, then reads the
// settings, initialises the engine and the graph model, creates parametros and runs the
// self-test, in this order. Any failure shows mensajeConfiguracion in the attention
// box and ends; a failed self-test ends after its own message. The caller then starts the
// windows as the result says and sets the help file of the language.
Arranque Main(Programa& programa, Mensajes& mensajes, PruebaSistema prueba = pruebaEvaluador);

// Whether the self-test passed; on failure its message has been shown in the attention box
// and the program is to end at once.
bool probarSistema(Programa& programa, Mensajes& mensajes, PruebaSistema prueba = pruebaEvaluador);

// The settings of the program's settings folder into idioma and confirmarBorrado; both stay
// as they were when nothing could be read. A missing or empty file sets the first-run
// record; one that exists and cannot be read sets configuracionIlegible instead, and
// guardarConfiguracion then leaves it alone (false).
bool cargarConfiguracion(Programa& programa);
bool guardarConfiguracion(const Programa& programa);

// The type table, an empty graph table and the plot-start values: scales 1, both used.
void iniciarGraficos(Programa& programa);

// parametros holding only parametro::llamador with no window.
void crearParametros(Programa& programa);

// The exit procedure: tells the help viewer to quit, writes the settings and returns; the
// caller then ends the program at once, closing every window without its own closing logic.
void salir(Programa& programa, const std::function<void()>& cerrarAyuda = {});

}  // namespace orv
