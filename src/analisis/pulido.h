// SPDX-License-Identifier: GPL-3.0-or-later
// The last digit of a root. The evaluator rounds x and every step to 15 digits, so near a
// root f is a staircase: it is 0, or noise, over a few units of the 15th digit, and the
// search can narrow its bracket no further than that. The same code in plain doubles has
// no such steps; its own sign change near the root gives the root's 15-digit text.
#pragma once

#include <vector>

#include "analisis/curva.h"
#include "analisis/raices.h"

namespace orv {

// Each crossing of `raices` (ascending, as the search lists them) is moved to where f
// without rounding changes sign within a few units of the 15th digit of it, narrowed to
// adjacent doubles; where it does not (or fails there) the root stays as found. A crossing
// whose stretch of zeros is wider (a root near 0 of a function whose values are near 1)
// takes the digits over which the plain doubles keep their signs, when more than it had.
// Touching zeros stay, and so do flat crossings (a stretch wider than a billionth of x),
// where the plain doubles are noise too. Two roots that end up with the same text are one.
void pulirRaices(Funcion& f, std::vector<Raiz>& raices);

}  // namespace orv
