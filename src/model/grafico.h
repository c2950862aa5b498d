// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one graph as the table, the documents and the windows hold it.
#pragma once

#include <cstdint>
#include <string>

#include "model/mapa_ordenado.h"

namespace orv {

// Type letters of a graph.
inline constexpr char tipoFuncion = 'F';      // explicit function y = f(x)
inline constexpr char tipoParametrica = 'T';  // parametric curve X(t), Y(t)
inline constexpr char tipoHaz = 'Z';          // sheaf: functions of x with the parameter p
inline constexpr char tipoParabola = 'P';
inline constexpr char tipoCircunferencia = 'C';
inline constexpr char tipoElipse = 'E';
inline constexpr char tipoHiperbola = 'H';
// A polar curve r(t) has no type letter of its own: it is stored as a parametric curve (see
// model/polar.h). The letter names its tab in the editor and its picture.
inline constexpr char tipoPolar = 'R';

// Whether a letter names a graph slot. Names are single characters; a text name is
// judged by its first character only.
constexpr bool esNombreGrafico(char c) {
    return c >= 'a' && c <= 'z';
}

struct Grafico {
    char nombre = '\0';  // 'a' to 'z'; '\0' in a slot that was never used or was cleared
    std::string ecuacion;
    std::string codigo;      // empty for parametric curves: their codes are in the map
    std::int32_t color = 0;  // red + 256 * green + 65536 * blue, or colorTextoVentana
    char tipo = '\0';        // one of the type letters above
    bool definido = false;
    std::string carpeta;  // always empty; kept because documents write it
    MapaOrdenado<std::string> parametrosGrafico;

    friend bool operator==(const Grafico&, const Grafico&) = default;
};

}  // namespace orv
