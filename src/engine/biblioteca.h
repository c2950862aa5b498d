// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric library of the language: the built-in functions, the factorial, integer
// division and the remainder used by the axis marks. Each operation reports its own
// failure kind; the evaluator turns kinds into texts.
#pragma once

#include <cmath>
#include <cstdint>

namespace orv {

enum class Fallo : std::uint8_t {
    ninguno,
    elemento,        // "No se entiende el elemento: 'texto'"
    funcionUsuario,  // "No se entiende el elemento:" + "Función ingresada por usuario"
    denominador,     // "/" or "\" with a divisor of exactly 0
    sintaxis,        // function number outside the tables
    logaritmo,       // ln or log of a number not above 0
    raiz,            // a root of a negative number
    factorialNegativo,
    factorialGrande,
    lnGamma,
    numerico,  // any result or reading beyond double precision
    limite,    // a code too long or too deeply nested to be evaluated
};

// Round to a whole number, halves to the even neighbour. Adding and taking away 2^52
// rounds in the current (nearest, ties to even) mode; larger magnitudes are whole already.
inline double redondearEntero(double v) {
    constexpr double m = 4503599627370496.0;
    if (!(std::fabs(v) < m)) return v;
    return v >= 0 ? (v + m) - m : (v - m) + m;
}

// Degrees to radians with the 15-digit pi of the language, divided first.
inline constexpr double gradoEnRadianes = 3.14159265358979 / 180;

// The unit of the angles that sen, cos and tan take and that atn gives: a choice of each
// document, degrees unless it says otherwise.
enum class UnidadAngulo : std::uint8_t { grados, radianes };

// What an angle of the unit is multiplied by to give radians. For radians it is exactly 1,
// which leaves every value as it is, so one multiplication serves both units and no sample
// asks which unit is in force.
constexpr double factorAngulo(UnidadAngulo u) {
    return u == UnidadAngulo::radianes ? 1.0 : gradoEnRadianes;
}

// Natural logarithm of gamma by the six-term Lanczos series with shift 5.5. Returns false
// where a step of the series cannot be computed.
bool lnGamma(double v, double& resultado);

// The built-in function `numero` (0 to 17) applied to v: the domain checks, then the value
// (not yet rounded to 15 digits; it may be non-finite, which the caller reports). `aRadianes`
// is factorAngulo of the unit in force.
Fallo aplicarFuncion(int numero, double v, double& resultado,
                     double aRadianes = factorAngulo(UnidadAngulo::grados));

// a raised to b. The square is the correctly rounded product a * a, which the library's
// pow misses by one unit in the last place for about one square in 1200.
inline double potencia(double a, double b) {
    return b == 2 ? a * a : std::pow(a, b);
}

// The factorial of 0 <= a <= 170: by product for whole a, by gamma otherwise.
double factorial(double a);

// a \ b: both rounded to whole numbers in the 32-bit range, quotient truncated.
Fallo divisionEntera(double a, double b, double& resultado);

// a - Int(a / b) * b, Int being the largest whole number not above its argument.
double resto(double a, double b);

}  // namespace orv
