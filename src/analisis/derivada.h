// SPDX-License-Identifier: GPL-3.0-or-later
// The first and second derivatives of a function of x at a point, computed numerically.
#pragma once

#include <string>
#include <string_view>

#include "analisis/curva.h"
#include "i18n/traduccion.h"

namespace orv {

// The keys of a graph's parameters that show its derivative curves, written only when set
// ("1"); older readers ignore them.
inline constexpr std::string_view claveDerivada = "derivada";
inline constexpr std::string_view claveDerivada2 = "derivada2";

struct Derivada {
    bool exito = false;
    double valor = 0;
    double error = 0;   // the extrapolation's own estimate
    std::string fallo;  // why there is no value, in the language of the translation
};

// f'(x) (orden 1) or f''(x) (orden 2) by central differences with Richardson extrapolation
// (Ridders' tableau). Fails, naming x, where f fails at or near x, where the two one-sided
// slopes differ (a corner such as abs(x) at 0) and where the differences do not settle.
Derivada derivar(Funcion& f, double x, int orden, const Traduccion& t);

// The value text of a derivative: the digits its error vouches for, but never fewer than a
// reading within about 1E-9 of the value needs.
std::string textoDerivada(const Derivada& d);

}  // namespace orv
