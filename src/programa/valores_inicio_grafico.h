// SPDX-License-Identifier: GPL-3.0-or-later
// The plot-start values that "Graficar" sets from the scale fields: the world distance
// between two axis marks and whether marks are wanted, along each axis.
#pragma once

namespace orv {

struct ValoresInicioGrafico {
    double escalaX = 0;
    double escalaY = 0;
    bool usarEscalaX = false;
    bool usarEscalaY = false;
};

// What start-up sets them to, before the first "Graficar".
inline constexpr ValoresInicioGrafico valoresInicioIniciales{1, 1, true, true};

}  // namespace orv
