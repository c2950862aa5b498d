// SPDX-License-Identifier: GPL-3.0-or-later
// Roots of a function of x over an interval, and the intersections of two functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analisis/curva.h"
#include "i18n/traduccion.h"

namespace orv {

// At most this many results are listed; the rest are only counted.
inline constexpr std::size_t limiteRaices = 100;
// The plot's sample intervals are split this many times for the search.
inline constexpr int refinamientoRaices = 4;
// The most sample intervals a search takes (before the refinement), and the fewest: a plot
// at a low quality samples too coarsely to see two roots close together.
inline constexpr long limiteIntervalos = 50000;
inline constexpr long intervalosMinimos = 500;

struct Raiz {
    double x = 0;
    // x with the digits it is known to: 15 for a sign change, fewer for a zero that only
    // touches the axis, where the evaluator's rounding leaves a stretch of x around it.
    std::string texto;
    double incertidumbre = 0;  // how far the true zero may lie from x
    bool tocante = false;      // found without a sign change
    bool cero = false;         // f is exactly 0 there
};

// What a search could not answer, beside the roots it lists.
struct AvisoBusqueda {
    // No sample of the interval gave a value (a graph that fails everywhere, or only values
    // between samples that all overflow), so nothing was searched; `fallo` holds the
    // evaluator's text at the middle of the interval.
    bool sinValores = false;
    std::string fallo;
    // Toward a gap at this x the function changes sign again and again (sen(1/x) toward 0):
    // the roots there are more than the search can tell apart, and not all are listed.
    std::optional<double> oscilacion;
    // f is 0 at three samples or more in a row spanning at least one step of the samples, from
    // the first x to the second (abs(x)-x beyond 0, a graph intersected with itself): every x
    // there is a root, none is listed. A narrower run of zeros is the rounding's flat bottom
    // of a touching zero (1-cos(x) in degrees is exactly 0 for |x| < 1,7E-6): one root.
    std::optional<std::pair<double, double>> tramoCero;
    // The zeros of that stretch may be values too small for a double (exp(x) below -745,
    // x^200 near 0) or the rounding's (f without it is not 0 there): no x of it is told to
    // be a root.
    bool tramoBajoResolucion = false;
    // From the first x to the second the samples turn at every step even where refined as
    // far as the search goes (sen(1/x) near 0): roots there may be missing.
    std::optional<std::pair<double, double>> sinResolver;
    bool interseccion = false;  // f is the difference of two graphs
};

struct Raices {
    std::vector<Raiz> raices;  // ascending, at most limiteRaices
    std::size_t mas = 0;       // found beyond the limit
    AvisoBusqueda aviso;
};

// The x of the samples of a search over [a, b] (either order): `intervalos` equal intervals
// each split refinamientoRaices times, and one sample a hair beyond each end. An interval
// wider than 1E15 also takes the x of every quarter octave (±2^(k/4)) inside it: the equal
// steps would leave out every x near 0, where x^2-2 over -1E300..1E300 has its roots.
struct Rejilla {
    std::vector<double> x;
    // The equal step between samples (before the quarter octaves join them).
    double paso = 0;
    // Off the samples, one in each refinamientoRaices-th interval at a random point of it
    // (the same each time): equal steps can alias a wave into a smooth one, which a sample
    // between them shows. The interval (the index of its first sample) and the fraction.
    std::vector<double> sondas;
    std::vector<std::size_t> intervaloSonda;
    std::vector<double> fraccionSonda;
};
Rejilla rejillaRaices(double a, double b, long intervalos);

// The values of a function at the samples, worked out once: the roots of two curves and
// their intersection share them.
struct Muestras {
    std::vector<double> y;
    std::vector<std::uint8_t> ok;
    // At the grid's sondas.
    std::vector<double> ySondas;
    std::vector<std::uint8_t> okSondas;
};
Muestras muestrear(Funcion& f, const Rejilla& rejilla);

// The zeros of f in [a, b] (either order), searched at `intervalos` equal sample intervals
// each split refinamientoRaices times: a sign change is narrowed by Brent's method until the
// bracket cannot shrink, a local minimum of |f| is narrowed until |f| reaches 0. A sign
// change across a pole, a jump or a failed evaluation is not a root. Where the samples turn
// at every step (an oscillation faster than they are) the stretch is sampled more finely,
// 16 times at a time; what stays unresolved is told in the warning.
Raices buscarRaices(Funcion& f, double a, double b, long intervalos);
// The same from samples of f worked out before on the grid.
Raices buscarRaices(Funcion& f, const Rejilla& rejilla, const Muestras& muestras);

struct Interseccion {
    Raiz x;
    double y = 0;
    std::string textoY;
};

struct Intersecciones {
    std::vector<Interseccion> puntos;
    std::size_t mas = 0;
    AvisoBusqueda aviso;
};

// The points where f and g meet: the roots of f - g, each with the value of f there.
Intersecciones buscarIntersecciones(Evaluador& evaluador, const Curva& f, const Curva& g, double a,
                                    double b, long intervalos);
// The same from the samples of f and g on one grid.
Intersecciones buscarIntersecciones(Evaluador& evaluador, const Curva& f, const Curva& g,
                                    const Rejilla& rejilla, const Muestras& mf, const Muestras& mg);

// The line that follows a list cut at limiteRaices: "and 3 more".
std::string textoMas(const Traduccion& t, std::size_t mas);

// The text of what a search could not answer, in the language of `t`; "" when it answered
// everything. A list shown without it would pass for complete.
std::string textoAviso(const Traduccion& t, const AvisoBusqueda& aviso);

}  // namespace orv
