// SPDX-License-Identifier: GPL-3.0-or-later
// The one sampling step and the one sampling loop of the plot: the drawing of every graph
// and axis and the samples worked out ahead (precalculo) step their x, p and t through
// these, so both meet the very same values in the same order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/redondeo.h"

namespace orv {

// Moves v on by paso. False when the sum does not move it forward (a step that is zero,
// negative or too small for v), where the loop would otherwise never end.
inline bool avanzar(double& v, double paso) {
    const double siguiente = v + paso;
    if (!(siguiente > v)) return false;
    v = siguiente;
    return true;
}

// muestra(i, v) for the i-th value v: inicio, then moved on by paso while not beyond fin.
// Ends early when muestra returns false or when the step no longer moves v.
template <class Muestra>
void muestrear(double inicio, double fin, double paso, Muestra&& muestra) {
    std::size_t i = 0;
    for (double v = inicio; v <= fin; ++i) {
        if (!muestra(i, v)) return;
        if (!avanzar(v, paso)) return;
    }
}

// The value of the k-th sample of that loop as its own number: inicio + k*paso to 15
// significant digits of the larger of its two terms, as a decimal sum of the two numbers
// typed. The loop's sum drifts a few units in its last places (-5 stepped by 0,05 reaches
// 4,99999999999998, not 5, and -9,4E-15, not 0), which a value shown or analysed must not
// carry; the drawing keeps the loop's values, and so its pixels.
inline double valorDeMuestra(double inicio, double paso, std::size_t k) {
    const double termino = static_cast<double>(k) * paso;
    const double v = std::fma(static_cast<double>(k), paso, inicio);
    const double mayor = std::max(std::fabs(inicio), std::fabs(termino));
    if (mayor > 0 && std::isfinite(v)) {
        // Scaled by an exact power of ten so that the 15th digit of the larger term is the
        // units: the integer nearest, scaled back, is the decimal sum.
        const int cifras = 14 - static_cast<int>(std::floor(std::log10(mayor)));
        if (cifras >= 0 && cifras <= 22) {
            const double escala = redondeo::kPotencias10[cifras];
            return redondear15(std::nearbyint(v * escala) / escala);
        }
    }
    return redondear15(v);
}

}  // namespace orv
