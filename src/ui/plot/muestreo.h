// SPDX-License-Identifier: GPL-3.0-or-later
// The one sampling step and the one sampling loop of the plot: the drawing of every graph
// and axis and the samples worked out ahead (precalculo) step their x, p and t through
// these, so both meet the very same values in the same order.
#pragma once

#include <cstddef>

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

}  // namespace orv
