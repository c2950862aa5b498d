// The map through which one window hands values to the window it opens: the caller to show
// again, the mode of the editor, a graph's name, the view of the plot.
#pragma once

#include <string>
#include <variant>

#include "model/mapa_ordenado.h"
#include "platform/superficie.h"
#include "platform/ventana.h"

namespace orv {

using ValorParametro =
    std::variant<std::monostate, std::string, double, bool, Ventana*, Superficie*>;

// Keys: "llamador" (Ventana*), "modo" and "nombre" (texts), "xi", "xf", "yi", "yf" and
// "definicion" (double), "mantener_prop" (bool), "imprimir" (Superficie*).
using Parametros = MapaOrdenado<ValorParametro>;

}  // namespace orv
