// SPDX-License-Identifier: GPL-3.0-or-later
// redondear15 over a column of values several at a time, for the batch evaluator, which
// rounds every step of a run of samples. The common values take the operations of
// redondear15's main path lane by lane in vector registers; the rest are left to the caller.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

// Which vector instructions the column rounding may use: the best this processor has
// (AVX-512, else AVX2 with FMA), at most AVX2 with FMA, or the base (what every amd64 has:
// two lanes of SSE2, no fused multiply-add). All give the same values; the choice is there so
// that tests run every path the processor has.
enum class Instrucciones : std::uint8_t { mejores, avx2, base };

// The operations that operarColumna does before it rounds: a itself, a + b, a - b, a * b,
// a / b, a * a, |a|, the square root of a (for a >= 0), and a's sign (1, -1 or 0; NaN for a
// non-finite a).
enum class Operacion : std::uint8_t {
    copia,
    suma,
    resta,
    producto,
    division,
    cuadrado,
    absoluto,
    raiz,
    signo
};

// d[i] = redondear15(a[i] op b[i]) for i in [0, n), b[i] being `fija` for every i when b is
// null, with the same bits as redondear15, for every result that redondear15's main path
// would take. The others (zero, non-finite, magnitudes outside [1e-8, 1e15); off amd64 the
// non-finite only) are written unrounded and marked in aparte with a value other than 0 (0
// for the rounded ones). Returns whether any was left so. d may be a or b.
bool operarColumna(Operacion op, const double* a, const double* b, double fija, double* d,
                   std::size_t n, std::uint64_t* aparte,
                   Instrucciones instrucciones = Instrucciones::mejores);

// The same for v[i] itself, in place.
inline bool redondearColumna(double* v, std::size_t n, std::uint64_t* aparte,
                             Instrucciones instrucciones = Instrucciones::mejores) {
    return operarColumna(Operacion::copia, v, nullptr, 0, v, n, aparte, instrucciones);
}

// redondear15 of every value of d[0, n) marked in aparte that is finite, its mark cleared;
// the non-finite ones keep theirs. Returns whether any kept it. With the processor's fused
// multiply-add where the AVX paths have it, without std::fma on the base path.
bool redondearApartados(double* d, std::uint64_t* aparte, std::size_t n,
                        Instrucciones instrucciones = Instrucciones::mejores);

// Whether this processor has the AVX2 and FMA path, and the AVX-512 (F and DQ) one.
bool hayAvx2();
bool hayAvx512();

}  // namespace orv
