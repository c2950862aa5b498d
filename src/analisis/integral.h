// SPDX-License-Identifier: GPL-3.0-or-later
// The integral of a function of x between two values and the area between it and the x axis.
#pragma once

#include <string>

#include "analisis/curva.h"
#include "i18n/traduccion.h"

namespace orv {

inline constexpr double toleranciaIntegral = 1e-12;  // relative
inline constexpr int limiteSubintervalos = 4000;

struct Integral {
    bool exito = false;
    double integral = 0;  // signed, from a to b
    double area = 0;      // of |f|, always positive
    double error = 0;     // estimate, for both
    int subintervalos = 0;
    std::string fallo;  // naming x, in the language of the translation
};

// Adaptive Gauss-Kronrod (7 and 15 points), the interval with the largest error split in
// two until the error estimate of both the integral and the area is within
// toleranciaIntegral of the integral (of a hundredth of the area at least), at most
// limiteSubintervalos pieces; where that is out of reach, within toleranciaIntegral of the
// area. A function that fails at a node, or that does not settle (unbounded, as 1/x across
// 0), gives a failure.
Integral integrar(Funcion& f, double a, double b, const Traduccion& t);

// The text of an integral or an area with the digits its error estimate vouches for and two
// more: the cut adds at most a hundredth of the error (cut at the error itself, an area of
// 634,209138999323 known to 6E-10 read 634,209139, 1,1E-12 off). A value within the error
// of 0 is 0.
std::string textoIntegral(double valor, double error);

}  // namespace orv
