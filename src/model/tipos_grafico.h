// SPDX-License-Identifier: GPL-3.0-or-later
// The shape templates of the conics, and the texts and numbers the windows read off a graph.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/grafico.h"
#include "model/mapa_ordenado.h"

namespace orv {

struct TipoGrafico {
    char tipo = '\0';
    bool dosMitades = false;  // drawn as an upper half (formula1) and a lower half (formula2)
    std::string formula1;     // in code, with the parameter letters h, k, r, a, b, c
    std::string formula2;

    friend bool operator==(const TipoGrafico&, const TipoGrafico&) = default;
};

// One slot per letter "A" to "Z"; the seven type letters are filled, the rest are empty.
// Built on first use and never changed.
const std::array<TipoGrafico, 26>& tiposGrafico();

// The template of a type letter; an empty record for a letter without one and for any
// character other than "A" to "Z".
const TipoGrafico& obtenerTipo(char letra);

// Every occurrence of each key, in the map's order and without regard to case, replaced
// by its value in parentheses; later keys act on what earlier ones left. The value goes in
// without blanks: the result is code, in which the evaluator takes no blank, and a field
// text may carry some that its numeric check ignored.
std::string reemplazarParametros(std::string_view formula, const MapaOrdenado<std::string>& mapa);

// The two codes of a circumference, ellipse or hyperbola: the formulas of its template with
// the map's parameters substituted, added to the map as "codigo1" and "codigo2".
void agregarCodigosConica(const TipoGrafico& plantilla, MapaOrdenado<std::string>& mapa);

// The text that stands for the graph in the lists and labels: "f(x)=x^2+1" for a function,
// "g(x,P)=P*x [1<=P<=5]" for a sheaf, "r(t)=2*cos(3*t)  [0<=t<=360]" for a polar curve, the
// equation itself for the other types.
std::string textoGrafico(const Grafico& grafico);

// The horizontal half-width of a conic: its "r" for C, its "a" for E and H. Blanks around
// the number are ignored; 0 when the value is missing or not a number, and for any other
// type, which callers do not ask about.
double semiejeGrafico(const Grafico& grafico);

}  // namespace orv
