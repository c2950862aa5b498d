// SPDX-License-Identifier: GPL-3.0-or-later
// redondear15 over a column of values several at a time, for the batch evaluator, which
// rounds every step of a run of samples. The common values take the operations of
// redondear15's main path lane by lane in vector registers; the rest are left to the caller.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

// Which vector instructions the column rounding may use: the best this processor has (AVX2
// with FMA where present), or the base x86-64 (SSE2) ones every amd64 has. Both give the
// same values; the choice is there so that tests run both paths on one machine.
enum class Instrucciones : std::uint8_t { mejores, base };

// The operations that operarColumna does before it rounds: a itself, a + b, a - b, a * b,
// a / b, a * a.
enum class Operacion : std::uint8_t { copia, suma, resta, producto, division, cuadrado };

// d[i] = redondear15(a[i] op b[i]) for i in [0, n), b[i] being `fija` for every i when b is
// null, for every result that redondear15's main path would take, with the same bits as
// redondear15. The others (zero, non-finite, magnitudes outside [1e-8, 1e15), and on the
// base path a scaled value that falls exactly halfway between two integers) are written
// unrounded and marked in aparte with a value other than 0 (0 for the rounded ones).
// Returns whether any was left so. d may be a or b.
bool operarColumna(Operacion op, const double* a, const double* b, double fija, double* d,
                   std::size_t n, std::uint64_t* aparte,
                   Instrucciones instrucciones = Instrucciones::mejores);

// The same for v[i] itself, in place.
inline bool redondearColumna(double* v, std::size_t n, std::uint64_t* aparte,
                             Instrucciones instrucciones = Instrucciones::mejores) {
    return operarColumna(Operacion::copia, v, nullptr, 0, v, n, aparte, instrucciones);
}

// Whether this processor runs the path of Instrucciones::mejores with AVX2.
bool hayAvx2();

}  // namespace orv
