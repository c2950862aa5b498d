// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/pulido.h"

#include <algorithm>
#include <cmath>

#include "analisis/textos.h"
#include "engine/numeros.h"

namespace orv {

namespace {

// The bracket around a root is widened by these many units of its 15th digit, one after
// the other until f without rounding changes sign: the rounding of one step alone (13*x
// in sen(13*x)) moves the rounded f's zero by up to some five of them.
constexpr double ensanches[] = {2, 8, 32};
// A stretch of zeros up to this many units wide is narrowed within a few units more; a wider
// one, up to this part of |x|, is sampled first for the plain doubles' noise; beyond that
// it is a flat crossing ((x-1)^3 expanded), left as found.
constexpr double anchoCorto = 16;
constexpr double anchoLargo = 1e-9;
constexpr int muestrasLarga = 32;
// Enough halvings from the widest bracket down to adjacent doubles.
constexpr int maxIteraciones = 200;

int signo(double v) {
    return (v > 0) - (v < 0);
}

// The unit of the 15th significant digit of x (x != 0).
double unidad15(double x) {
    return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
}

// Narrows [lo, hi] (f without rounding of opposite signs at its ends) to adjacent doubles;
// false when f fails on the way.
bool biseccion(Funcion& f, double lo, double flo, double hi, double fhi, double& x) {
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

// A crossing whose stretch of zeros is a few units of the 15th digit wide: the x where f
// without rounding changes sign near r, to adjacent doubles; false to keep r as found.
bool pulirCorta(Funcion& f, const Raiz& r, double u, double& x) {
    for (double k : ensanches) {
        const double lo = r.x - r.incertidumbre - k * u, hi = r.x + r.incertidumbre + k * u;
        double flo, fhi;
        if (!f.valorSinRedondeo(lo, flo) || !f.valorSinRedondeo(hi, fhi)) return false;
        if (signo(flo) == 0 || signo(fhi) == 0 || signo(flo) == signo(fhi)) continue;
        return biseccion(f, lo, flo, hi, fhi, x);
    }
    return false;
}

// A wider stretch (a root much nearer 0 than the values of f: exp(x/3)-1,01 at 0,03, where
// the 15 digits of f reach only the 13th of x): f without rounding must change sign once
// over samples of it, and the root takes the digits over which f keeps the sign of each
// side at every distance tried; false to keep r as found (the plain doubles are noise too).
bool pulirLarga(Funcion& f, const Raiz& r, double u, double& x, double& incertidumbre) {
    const double lo = r.x - r.incertidumbre - 2 * u, hi = r.x + r.incertidumbre + 2 * u;
    double antes = lo, fantes = 0, despues = hi, fdespues = 0;
    int cambios = 0;
    double previo = 0;  // the last value that is not 0
    for (int i = 0; i <= muestrasLarga; ++i) {
        const double v = i == muestrasLarga ? hi : lo + (hi - lo) * i / muestrasLarga;
        double fv;
        if (!f.valorSinRedondeo(v, fv)) return false;
        if (fv == 0) {
            if (i == 0 || i == muestrasLarga) return false;
            continue;
        }
        if (previo != 0 && signo(fv) != signo(previo)) {
            ++cambios;
            despues = v;
            fdespues = fv;
        }
        if (cambios == 0) {
            antes = v;
            fantes = fv;
        }
        previo = fv;
    }
    if (cambios != 1) return false;
    if (!biseccion(f, antes, fantes, despues, fdespues, x)) return false;
    // The nearest distance from which both sides keep their sign.
    incertidumbre = 0;
    for (double w = u / 2; w < hi - lo; w *= 2) {
        double fi, fd;
        if (!f.valorSinRedondeo(x - w, fi) || !f.valorSinRedondeo(x + w, fd)) return false;
        if (signo(fi) != signo(fantes) || signo(fd) != signo(fdespues)) incertidumbre = 2 * w;
    }
    return incertidumbre < r.incertidumbre;
}

}  // namespace

void pulirRaices(Funcion& f, std::vector<Raiz>& raices) {
    bool movidas = false;
    for (Raiz& r : raices) {
        if (r.tocante || r.x == 0 || !std::isfinite(r.x)) continue;
        const double u = unidad15(r.x);
        if (!(u > 0) || !std::isfinite(u)) continue;
        double x = 0, incertidumbre = 0;
        if (r.incertidumbre <= anchoCorto / 2 * u) {
            if (!pulirCorta(f, r, u, x)) continue;
            r.texto = aTexto(x);
        } else if (r.incertidumbre <= anchoLargo * std::fabs(r.x)) {
            if (!pulirLarga(f, r, u, x, incertidumbre)) continue;
            // Around a crossing, as the search does: a number within half of it.
            r.texto = textoConIncertidumbre(x, incertidumbre / 2);
        } else {
            continue;
        }
        r.x = x;
        r.incertidumbre = incertidumbre;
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
