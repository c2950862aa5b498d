// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/biblioteca.h"

#include <cmath>
#include <cstdint>

#include "engine/lenguaje.h"

namespace orv {

// Lanczos approximation of ln(gamma(v)). A false return leaves resultado at 0, so callers must
// look at the return value. Where gamma is negative, as for v = -0.5, q comes out negative and the
// call fails, because the logarithm does not exist.
bool lnGamma(double v, double& resultado) {
    static constexpr double coeficientes[6] = {76.1800917294715,    -86.5053203294168,
                                               24.0140982408309,    -1.23173957245015,
                                               0.00120865097386618, -5.395239384953E-06};
    resultado = 0;
    const double desplazado = v + 5.5;
    if (!(desplazado > 0)) return false;
    const double t = desplazado - (v + 0.5) * std::log(desplazado);
    if (!std::isfinite(t)) return false;
    double s = 1.00000000019001;
    double y = v;
    for (double c : coeficientes) {
        // y is raised before it divides, so the denominators run from v + 1 to v + 6; a whole v
        // from -5 to -1 reaches zero here and fails.
        y = y + 1;
        if (y == 0) return false;
        s = s + c / y;
    }
    if (v == 0 || !std::isfinite(s)) return false;
    const double q = 2.506628274631 * s / v;
    if (!(q > 0) || !std::isfinite(q)) return false;
    const double r = std::log(q) - t;
    if (!std::isfinite(r)) return false;
    resultado = r;
    return true;
}

// Whole numbers take the exact product: for a = 5, n is 4 and the loop gives 5*4*3*2*1 = 120.
// Other values use gamma(a + 1) and discard the product. For a = 0 the result is the initial 1.
double factorial(double a) {
    double producto = 1;
    if (a != 0) {
        producto = a;
        const double n = redondearEntero(a - 1);
        for (double i = 1; i <= n; ++i) producto *= a - i;
    }
    if (a == redondearEntero(a)) return producto;
    double lg = 0;
    lnGamma(a + 1, lg);  // cannot fail for 0 <= a <= 170
    return std::pow(constanteE, lg);
}

// numero selects the function, and some numbers share one body. aRadianes is the factor from the
// current angle unit to radians. A domain failure is returned as a Fallo and r then holds no
// usable result.
Fallo aplicarFuncion(int numero, double v, double& r, double aRadianes) {
    static_assert(gradoEnRadianes == constantePi / 180);
    switch (numero) {
        case 0:
            return lnGamma(v, r) ? Fallo::ninguno : Fallo::lnGamma;
        case 1: {
            double lg = 0;
            if (!lnGamma(v, lg)) return Fallo::lnGamma;
            r = std::pow(constanteE, lg);
            return Fallo::ninguno;
        }
        case 2:
            r = std::fabs(v);
            return Fallo::ninguno;
        case 3:
        case 16:
            r = v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
            return Fallo::ninguno;
        case 4:
        case 5:
            // Written as a negation so that NaN is refused along with zero and negatives.
            if (!(v > 0)) return Fallo::logaritmo;
            r = numero == 4 ? std::log(v) : std::log(v) / std::log(10.0);
            return Fallo::ninguno;
        case 6:
            r = std::exp(v);
            return Fallo::ninguno;
        case 7:
        case 15:
            if (v < 0) return Fallo::raiz;
            r = std::sqrt(v);
            return Fallo::ninguno;
        case 8:
        case 17:
            if (v < 0) return Fallo::raiz;
            r = std::pow(v, 1.0 / 3.0);
            return Fallo::ninguno;
        case 9:
            r = 1 / v;
            return Fallo::ninguno;
        case 10:
        case 14:
            r = std::sin(v * aRadianes);
            return Fallo::ninguno;
        case 11:
            r = std::cos(v * aRadianes);
            return Fallo::ninguno;
        case 12:
            r = std::tan(v * aRadianes);
            return Fallo::ninguno;
        case 13:
            // In the unit of the other angles of the language.
            r = std::atan(v) / aRadianes;
            return Fallo::ninguno;
        default:
            return Fallo::sintaxis;
    }
}

// Both operands are made whole before dividing, and the quotient is cut toward zero: -7 by 2 gives
// -3.
Fallo divisionEntera(double a, double b, double& resultado) {
    const double ea = redondearEntero(a);
    const double eb = redondearEntero(b);
    constexpr double minimo = -2147483648.0;
    constexpr double maximo = 2147483647.0;
    // The negated range test also stops NaN, which must not reach the integer casts.
    if (!(ea >= minimo && ea <= maximo && eb >= minimo && eb <= maximo) || eb == 0)
        return Fallo::numerico;
    // 64 bits hold the one quotient that exceeds the 32-bit range, so it can be tested afterwards.
    const std::int64_t q = static_cast<std::int64_t>(ea) / static_cast<std::int64_t>(eb);
    if (q > 2147483647) return Fallo::numerico;  // -2^31 \ -1
    resultado = static_cast<double>(q);
    return Fallo::ninguno;
}

// The floor gives the result the sign of b: -7 and 3 give 2, while 7 and -3 give -2.
double resto(double a, double b) {
    return a - std::floor(a / b) * b;
}

}  // namespace orv
