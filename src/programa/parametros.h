// SPDX-License-Identifier: GPL-3.0-or-later
// The map through which one window hands values to the window it opens: the caller to show
// again, the mode of the editor, a graph's name, the view of the plot.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "files/vista_principal.h"
#include "model/mapa_ordenado.h"
#include "platform/superficie.h"
#include "platform/ventana.h"

namespace orv {

using ValorParametro =
    std::variant<std::monostate, std::string, double, bool, Ventana*, Superficie*>;

using Parametros = MapaOrdenado<ValorParametro>;

// The keys of the map, each with the value it holds and who writes it.
namespace parametro {
// Ventana*: the window to show again when the opened one closes; the main window puts it
// whenever it opens another window.
inline constexpr std::string_view llamador = "llamador";
// Text: modoAgregar when the main window opens the editor to add a graph.
inline constexpr std::string_view modo = "modo";
inline constexpr std::string_view modoAgregar = "agregar";
// Text: the letter of the graph to modify.
inline constexpr std::string_view nombre = "nombre";
// Text: the equation the editor's function fields start with.
inline constexpr std::string_view ecuacion = "ecuacion";
// The view of the plot, written by "Graficar" and by the plot window when it hands its
// view back: the range (double) and the quality (double) under the names of the view
// record's fields, and the proportional link (bool).
inline constexpr std::string_view xi = claveVista::xi;
inline constexpr std::string_view xf = claveVista::xf;
inline constexpr std::string_view yi = claveVista::yi;
inline constexpr std::string_view yf = claveVista::yf;
inline constexpr std::string_view definicion = claveVista::definicion;
inline constexpr std::string_view mantener_prop = "mantener_prop";
// Superficie*: the plot's drawing surface, for the print window.
inline constexpr std::string_view imprimir = "imprimir";
}  // namespace parametro

// The value under a key that the hand-over protocol guarantees: a missing one is a fault of
// the program, not of the user.
inline const ValorParametro& parametroExigido(const Parametros& p, std::string_view clave) {
    if (const ValorParametro* v = p.find(clave)) return *v;
    throw std::logic_error("parametros holds no \"" + std::string(clave) + "\"");
}

}  // namespace orv
