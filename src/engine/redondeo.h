// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding of every computed value to 15 significant digits: the hot path of each
// plotted sample, so it is inline. Proved bit for bit against the rounding through text
// (redondear15Referencia) by the tests.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace orv {

double redondear15Referencia(double v);

namespace redondeo {

inline constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^m for m from -8 to 37, as the nearest doubles. For m outside 0..22 the double is off
// by less than half an ulp, so at most the one double nearest to 10^m can fall on the wrong
// side; for that value the 14-, 15- and 16-digit roundings all give 10^m, so the decade
// chosen for it does not change the result.
inline constexpr double kUmbrales10[] = {
    1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23,
    1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37};
inline constexpr int kPrimerUmbral = -8;

// The integer nearest to x + cola (ties to even), for x in [1e14, 1e15] and cola the exact
// remainder of the scaling, of which only the sign is needed. x has at least 3 fraction
// bits and |cola| is at most half an ulp of x, so the remainder can only move an x that
// lies exactly halfway between two integers. Adding and taking away 2^52 rounds to an
// integer below 2^52 in the current (nearest-even) mode without a library call.
template <class Cola>
[[gnu::always_inline]] inline double enteroMasCercano(double x, Cola cola) {
    constexpr double k2a52 = 4503599627370496.0;
    double n = (x + k2a52) - k2a52;
    const double diferencia = x - n;
    if (diferencia == 0.5) [[unlikely]] {
        if (cola() > 0) n += 1;
    } else if (diferencia == -0.5) [[unlikely]] {
        if (cola() < 0) n -= 1;
    }
    return n;
}

// The scale factors of one binade [2^e, 2^(e+1)) of the fast range: the power of ten that
// may fall inside it, and the exact power of ten that brings the values below it and those
// at or above it into [1e14, 1e15) (a multiplier below 1e15, a divisor above).
struct Binada {
    double umbral;
    double bajo;
    double alto;
};

inline constexpr int kPrimeraBinada = -27;  // holds 1e-8
inline constexpr int kUltimaBinada = 122;   // holds 1e37

inline constexpr auto kBinadas = [] {
    std::array<Binada, kUltimaBinada - kPrimeraBinada + 1> binadas{};
    for (int e = kPrimeraBinada; e <= kUltimaBinada; ++e) {
        // floor(e * log10(2)), exact for every exponent of a double: the decade of 2^e. A
        // binade spans less than a decade, so it holds at most the next power of ten.
        const int decada = (e * 78913) >> 18;
        // The two factors that the range test leaves unused (below 1e-8, from 1e37 on)
        // would be 1e23, which is not exact; they are left at 0.
        auto escala = [](int d) {
            return d < -8 || d > 36 ? 0.0 : kPotencias10[d <= 14 ? 14 - d : d - 14];
        };
        binadas[static_cast<std::size_t>(e - kPrimeraBinada)] = {
            kUmbrales10[decada + 1 - kPrimerUmbral], escala(decada), escala(decada + 1)};
    }
    return binadas;
}();

// The exact power of ten that brings a in [1e-8, 1e37) into [1e14, 1e15): a multiplier
// below 1e15, a divisor from there on.
inline double potenciaDe(double a) {
    const auto exponente = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52);
    // The caller keeps a within the binades of the table.
    const Binada& binada = kBinadas[static_cast<std::size_t>(exponente - 1023 - kPrimeraBinada)];
    return a >= binada.umbral ? binada.alto : binada.bajo;
}

// Veltkamp's splitting of v into halves of 26 bits, alto + bajo = v, whose products with one
// another are exact; for one value or a vector of them. The product by 2^27 + 1 must not
// overflow.
template <class V>
[[gnu::always_inline]] inline void partir(V v, V& alto, V& bajo) {
    const V c = 134217729.0 * v;  // 2^27 + 1
    alto = c - (c - v);
    bajo = v - alto;
}

// Dekker's product: x * y - p exactly, for p the rounded product and x, y split by partir,
// far from overflow and underflow. It needs the compiler not to contract the operations
// into fused ones (-ffp-contract=off).
template <class V>
[[gnu::always_inline]] inline V restoDekker(V xAlto, V xBajo, V yAlto, V yBajo, V p) {
    return xBajo * yBajo - (((p - xAlto * yAlto) - xBajo * yAlto) - xAlto * yBajo);
}

// x * y - h exactly, for h the rounded product x * y of the rounding (y a power of ten up to
// 1e304): with std::fma (kFma), or with Dekker's product, for code that runs where the
// processor may have no fused multiply-add, which the library then works out slowly.
template <bool kFma>
[[gnu::always_inline]] inline double restoProducto(double x, double y, double h) {
    if constexpr (kFma) {
        return std::fma(x, y, -h);
    } else {
        if (y > 0x1p900) [[unlikely]] {
            // The splitting would overflow: x up and y down by one power of two, the product
            // unchanged.
            x *= 0x1p200;
            y *= 0x1p-200;
        }
        double xAlto, xBajo, yAlto, yBajo;
        partir(x, xAlto, xBajo);
        partir(y, yAlto, yBajo);
        return restoDekker(xAlto, xBajo, yAlto, yBajo, h);
    }
}

// n - x * y rounded once, for x * y within a factor of two of n (x = n / y rounded): the
// same. n - (x * y rounded) is exact there (Sterbenz), so only the last step rounds.
template <bool kFma>
[[gnu::always_inline]] inline double restoCociente(double n, double x, double y) {
    if constexpr (kFma) {
        return std::fma(-x, y, n);
    } else {
        const double h = x * y;
        return (n - h) - restoProducto<false>(x, y, h);
    }
}

// redondearEnRango for a below 1e15 and its power of ten, a multiplier.
template <bool kFma = true>
[[gnu::always_inline]] inline double redondearMultiplicando(double a, double potencia) {
    const double p = a * potencia;
    const double n = enteroMasCercano(p, [&] { return restoProducto<kFma>(a, potencia, p); });
    return n / potencia;
}

// redondear15 for a in [1e-8, 1e37): a scaled by an exact power of ten into [1e14, 1e15),
// rounded to an integer, and scaled back with one correctly rounded operation, which
// therefore gives the double nearest to the 15-digit decimal. The remainder of the scaling,
// needed for a product halfway between two integers, with std::fma or without (kFma).
template <bool kFma = true>
inline double redondearEnRango(double a) {
    const double potencia = potenciaDe(a);
    if (a < 1e15) return redondearMultiplicando<kFma>(a, potencia);
    const double q = a / potencia;
    const double n = enteroMasCercano(q, [&] { return restoCociente<kFma>(a, q, potencia); });
    return n * potencia;
}

// Powers of ten beyond the exact ones, 10^k for k up to kUltimaPotencia, as pairs alto + bajo
// whose sum is within 2^-96 of 10^k: each one the one before times ten, with the rounding
// error of every product carried into the low part (h * 10 = h * 8 + h * 2, both exact, and
// their exact sum by Knuth's two-sum).
struct DobleDoble {
    double alto;
    double bajo;
};

inline constexpr int kUltimaPotencia = 306;

inline constexpr auto kPotencias10Dobles = [] {
    std::array<DobleDoble, kUltimaPotencia + 1> p{};
    p[0] = {1, 0};
    for (std::size_t k = 1; k < p.size(); ++k) {
        const double a = p[k - 1].alto * 8;
        const double b = p[k - 1].alto * 2;
        const double s = a + b;
        const double bb = s - a;
        const double error = (a - (s - bb)) + (b - bb);
        const double bajo = p[k - 1].bajo * 10 + error;
        const double alto = s + bajo;
        p[k] = {alto, bajo - (alto - s)};
    }
    return p;
}();

// The smallest magnitude of the path below: its results stay normal doubles, so that one ulp
// of them has the width the checks assume.
inline constexpr double kMinimoPequenos = 1e-290;

// redondear15 for a in [1e-290, 1e-8), where the power of ten that brings a into [1e14, 1e15)
// is not a double. a is scaled by 10^k as a pair (the product's rounding error kept exactly by
// an fma), rounded to an integer n, and n / 10^k is rounded to the nearest double from the
// quotient and its exact remainder. The two approximations are within 2^-90 of the exact
// values; where either could lie on the other side of a half (a decimal tie, a midpoint
// between doubles) by less than that, false is returned and the caller takes the exact path
// through text. No exact tie exists in this range, so it happens only for values within
// 2^-36 of one, about one in ten billion. The exact remainders with std::fma or without (kFma).
template <bool kFma = true>
inline bool redondearPequeno(double a, double& resultado) {
    const int binada = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    // floor(binada * log10(2)): the decade of the binade's start; a lies in it or the next.
    int k = 14 - ((binada * 78913) >> 18);
    double alto = kPotencias10Dobles[static_cast<std::size_t>(k)].alto;
    double p = a * alto;
    if (p >= 1e15) {
        --k;
        alto = kPotencias10Dobles[static_cast<std::size_t>(k)].alto;
        p = a * alto;
    }
    const double bajo = kPotencias10Dobles[static_cast<std::size_t>(k)].bajo;
    const double cola = restoProducto<kFma>(a, alto, p) + a * bajo;
    constexpr double k2a52 = 4503599627370496.0;
    double n = (p + k2a52) - k2a52;
    const double resto = (p - n) + cola;
    constexpr double margenEntero = 0x1p-36;  // the error is below 2^-46 at 1e15
    if (std::fabs(std::fabs(resto) - 0.5) < margenEntero) return false;
    if (resto > 0.5) n += 1;
    if (resto < -0.5) n -= 1;
    if (n < 1e14 || n > 1e15) return false;

    // n / (alto + bajo): q, and what the exact remainder adds to it.
    const double q = n / alto;
    const double correccion = (restoCociente<kFma>(n, q, alto) - q * bajo) / alto;
    const double r = q + correccion;
    const double sobra = (q - r) + correccion;  // (q + correccion) - r
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(r);
    // At a power of two the ulp below is half the one above; such results take the text.
    if ((bits & 0xFFFFFFFFFFFFFull) == 0) return false;
    const double ulp = std::bit_cast<double>(bits + 1) - r;
    if (std::fabs(std::fabs(sobra) - ulp / 2) < r * 0x1p-85) return false;
    resultado = r;
    return true;
}

// redondear15 outside [1e-8, 1e37): zero, the small magnitudes, and the text for the rest.
// Inline for the batch path's few values of that kind, compiled there with the processor's
// fused multiply-add or without std::fma (kFma); redondear15 calls it out of line
// (redondear15FueraDeRango).
template <bool kFma = true>
inline double fueraDeRango(double v) {
    const double a = std::fabs(v);
    if (a == 0) return 0.0;
    if (a < 1e-8 && a >= kMinimoPequenos) {
        double r = 0;
        if (redondearPequeno<kFma>(a, r)) return std::copysign(r, v);
    }
    return redondear15Referencia(v);
}

}  // namespace redondeo

// redondeo::fueraDeRango out of line.
double redondear15FueraDeRango(double v);

// v rounded to 15 significant digits, ties to even, as the nearest double; -0 becomes 0.
// Non-finite values are returned unchanged, and the few doubles next to DBL_MAX round to
// infinity. Always inlined: it follows every step of every sample. Its exact remainders with
// std::fma, or without it (kFma false: the same bits).
template <bool kFma = true>
[[gnu::always_inline]] inline double redondear15(double v) {
    const double a = std::fabs(v);
    if (a >= 1e-8 && a < 1e37) [[likely]] {
        return std::copysign(redondeo::redondearEnRango<kFma>(a), v);
    }
    if constexpr (kFma)
        return redondear15FueraDeRango(v);
    else
        return redondeo::fueraDeRango<false>(v);
}

}  // namespace orv
