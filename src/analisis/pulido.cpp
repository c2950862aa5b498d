// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/pulido.h"

#include <algorithm>
#include <cmath>

#include "engine/numeros.h"

namespace orv {

namespace {

// The bracket around a root is widened by these many units of its 15th digit, one after
// the other until f without rounding changes sign: the rounding of one step alone (13*x
// in sen(13*x)) moves the rounded f's zero by up to some five of them.
constexpr double ensanches[] = {2, 8, 32};
// A stretch of zeros wider than this many units is a flat crossing, left as found.
constexpr double anchoMaximo = 16;
// Enough halvings from the widest bracket down to adjacent doubles.
constexpr int maxIteraciones = 200;

int signo(double v) {
    return (v > 0) - (v < 0);
}

// The unit of the 15th significant digit of x (x != 0).
double unidad15(double x) {
    return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
}

// The x where f without rounding changes sign near r; false to keep r as found.
bool pulir(Funcion& f, const Raiz& r, double& x) {
    if (r.tocante || r.x == 0 || !std::isfinite(r.x)) return false;
    const double u = unidad15(r.x);
    if (!(u > 0) || !std::isfinite(u) || !(r.incertidumbre <= anchoMaximo / 2 * u)) return false;
    for (double k : ensanches) {
        double lo = r.x - r.incertidumbre - k * u, hi = r.x + r.incertidumbre + k * u;
        double flo, fhi;
        if (!f.valorSinRedondeo(lo, flo) || !f.valorSinRedondeo(hi, fhi)) return false;
        if (signo(flo) == 0 || signo(fhi) == 0 || signo(flo) == signo(fhi)) continue;
        for (int i = 0; i < maxIteraciones; ++i) {
            const double m = lo + (hi - lo) / 2;
            if (m == lo || m == hi) break;
            double fm;
            if (!f.valorSinRedondeo(m, fm)) return false;
            if (fm == 0) {
                x = m;
                return true;
            }
            (signo(fm) == signo(flo) ? lo : hi) = m;
            (signo(fm) == signo(flo) ? flo : fhi) = fm;
        }
        x = std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
        return true;
    }
    return false;
}

}  // namespace

void pulirRaices(Funcion& f, std::vector<Raiz>& raices) {
    bool movidas = false;
    for (Raiz& r : raices) {
        double x = 0;
        if (!pulir(f, r, x)) continue;
        r.x = x;
        r.texto = aTexto(x);
        r.incertidumbre = 0;
        movidas = true;
    }
    if (!movidas) return;
    std::stable_sort(raices.begin(), raices.end(),
                     [](const Raiz& p, const Raiz& q) { return p.x < q.x; });
    raices.erase(std::unique(raices.begin(), raices.end(),
                             [](const Raiz& p, const Raiz& q) { return p.texto == q.texto; }),
                 raices.end());
}

}  // namespace orv
