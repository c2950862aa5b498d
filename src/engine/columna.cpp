// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columna.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/redondeo.h"

// The vectors pass only between inlined functions, so the warning about their calling
// convention without AVX concerns no call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace orv {

namespace {

template <int L>
struct Carriles {
    typedef double V __attribute__((vector_size(8 * L)));
    typedef std::uint64_t N __attribute__((vector_size(8 * L)));
    typedef std::int64_t M __attribute__((vector_size(8 * L)));  // lanes of all ones or zero
};

// The two scale factors of each binade of kBinadas, side by side, so that one lane reads
// both with one vector load.
struct alignas(16) Fila {
    double bajo;
    double alto;
};
constexpr auto kFilas = [] {
    std::array<Fila, redondeo::kBinadas.size()> filas{};
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The binade that holds 1e-8 has no multiplier for the decade below (0): there a
        // factor that takes every value from 1e-8 on beyond 1e15 picks the one above.
        const double bajo = redondeo::kBinadas[i].bajo;
        filas[i] = {bajo == 0 ? 1e24 : bajo, redondeo::kBinadas[i].alto};
    }
    return filas;
}();
static_assert(sizeof(Fila) == 16);

// The factors of the binades of L positive values.
template <int L>
[[gnu::always_inline]] inline void factores(typename Carriles<L>::N bits,
                                            typename Carriles<L>::V& bajo,
                                            typename Carriles<L>::V& alto) {
    using V = typename Carriles<L>::V;
    using N = typename Carriles<L>::N;
    using M = typename Carriles<L>::M;
    // The byte offset of each row, worked out in the vector: the biased exponent times 16.
    constexpr std::uint64_t kPrimera = (1023 + redondeo::kPrimeraBinada) * sizeof(Fila);
    const N desplazamiento = ((bits >> 48) & ~std::uint64_t{15}) - kPrimera;
    const auto* base = reinterpret_cast<const unsigned char*>(kFilas.data());
    typedef double V2 __attribute__((vector_size(16)));
    V2 f[static_cast<std::size_t>(L)];
    for (int l = 0; l < L; ++l) std::memcpy(&f[static_cast<std::size_t>(l)], base + desplazamiento[l], sizeof f[0]);
    if constexpr (L == 2) {
        bajo = __builtin_shuffle(f[0], f[1], M{0, 2});
        alto = __builtin_shuffle(f[0], f[1], M{1, 3});
    } else {
        static_assert(L == 4);
        // Rows 0 and 2, 1 and 3 in the two halves, so that the in-half unpacks give the
        // lanes in order.
        const V r02 = __builtin_shufflevector(f[0], f[2], 0, 1, 2, 3);
        const V r13 = __builtin_shufflevector(f[1], f[3], 0, 1, 2, 3);
        bajo = __builtin_shuffle(r02, r13, M{0, 4, 2, 6});
        alto = __builtin_shuffle(r02, r13, M{1, 5, 3, 7});
    }
    (void)sizeof(N);
}

// op on L lanes: a the left operand, b the right one.
template <Operacion op, class V>
[[gnu::always_inline]] inline V operar(V a, V b) {
    if constexpr (op == Operacion::copia) return a;
    if constexpr (op == Operacion::suma) return a + b;
    if constexpr (op == Operacion::resta) return a - b;
    if constexpr (op == Operacion::producto) return a * b;
    if constexpr (op == Operacion::division) return a / b;
    if constexpr (op == Operacion::cuadrado) return a * a;
}

// L values x: redondearEnRango's operations for a in [1e-8, 1e15), where it
// multiplies first, lane by lane. With kFma the remainder of the scaling is taken by a
// fused multiply-add, as redondearEnRango does for a product that lies halfway between two
// integers; without it such lanes are left. Writes the lanes left (all ones) to aparte.
template <int L, bool kFma>
[[gnu::always_inline]] inline typename Carriles<L>::M redondearCarriles(
    typename Carriles<L>::V x, double* v, std::uint64_t* aparte) {
    using V = typename Carriles<L>::V;
    using N = typename Carriles<L>::N;
    using M = typename Carriles<L>::M;
    constexpr std::uint64_t kSigno = 0x8000000000000000ull;
    const N bits = std::bit_cast<N>(x);
    const N signo = bits & kSigno;
    const N bitsA = bits & ~kSigno;
    const V a = std::bit_cast<V>(bitsA);
    const V cero = {};
    const V uno = cero + 1.0;
    const M enRango = (a >= 1e-8) & (a < 1e15);
    // Lanes out of range look up the table at 1, whose binade is in it.
    const V ar = enRango ? a : uno;
    // The multiplier of the binade's decade, or a tenth of it for the values of the next
    // decade: those whose product reaches 1e15. This picks the factor that redondearEnRango
    // picks by comparing with the power of ten, except for a product next to 1e15, where
    // both factors give the power of ten.
    V bajo, alto;
    factores<L>(std::bit_cast<N>(ar), bajo, alto);
    const V pBajo = ar * bajo;
    const M decadeSiguiente = pBajo >= 1e15;
    const V potencia = decadeSiguiente ? alto : bajo;
    const V p = decadeSiguiente ? ar * alto : pBajo;
    const V k2a52 = cero + 4503599627370496.0;
    V n = (p + k2a52) - k2a52;
    const V diferencia = p - n;
    const M mitadArriba = diferencia == 0.5;
    const M mitadAbajo = diferencia == -0.5;
    M fuera = ~enRango;
    if constexpr (kFma) {
        V cola;
        for (int l = 0; l < L; ++l) cola[l] = __builtin_fma(ar[l], potencia[l], -p[l]);
        n += (mitadArriba & (cola > 0)) ? uno : cero;
        n -= (mitadAbajo & (cola < 0)) ? uno : cero;
    } else {
        fuera |= mitadArriba | mitadAbajo;
    }
    const V q = n / potencia;
    const N rBits = std::bit_cast<N>(q) | signo;
    const V r = std::bit_cast<V>(rBits);
    const V salida = fuera ? x : r;
    std::memcpy(v, &salida, sizeof salida);
    std::memcpy(aparte, &fuera, sizeof fuera);
    return fuera;
}

// Each lane is read before it is written, so d may be a or b.
template <int L, bool kFma, Operacion op, bool kFija>
[[gnu::always_inline]] inline bool columna(const double* a, const double* b, double fija,
                                           double* d, std::size_t n, std::uint64_t* aparte) {
    using V = typename Carriles<L>::V;
    using M = typename Carriles<L>::M;
    const V vFija = V{} + fija;
    M alguno = {};
    std::size_t i = 0;
    for (; i + L <= n; i += L) {
        V va, vb = vFija;
        std::memcpy(&va, a + i, sizeof va);
        if constexpr (!kFija) std::memcpy(&vb, b + i, sizeof vb);
        alguno |= redondearCarriles<L, kFma>(operar<op>(va, vb), d + i, aparte + i);
    }
    if (i < n) {
        // The last lanes through a vector padded with ones.
        constexpr auto kL = static_cast<std::size_t>(L);
        double ta[kL], tb[kL], td[kL];
        std::uint64_t tAparte[kL];
        for (std::size_t l = 0; l < kL; ++l) {
            ta[l] = i + l < n ? a[i + l] : 1.0;
            tb[l] = kFija ? fija : (i + l < n ? b[i + l] : 1.0);
        }
        V va, vb;
        std::memcpy(&va, ta, sizeof va);
        std::memcpy(&vb, tb, sizeof vb);
        redondearCarriles<L, kFma>(operar<op>(va, vb), td, tAparte);
        for (std::size_t l = 0; i + l < n; ++l) {
            d[i + l] = td[l];
            aparte[i + l] = tAparte[l];
            alguno[0] |= static_cast<std::int64_t>(tAparte[l]);
        }
    }
    bool resto = false;
    for (int l = 0; l < L; ++l) resto |= alguno[l] != 0;
    return resto;
}

template <int L, bool kFma, Operacion op>
[[gnu::always_inline]] inline bool columnaCon(const double* a, const double* b, double fija,
                                              double* d, std::size_t n, std::uint64_t* aparte) {
    return b ? columna<L, kFma, op, false>(a, b, fija, d, n, aparte)
             : columna<L, kFma, op, true>(a, b, fija, d, n, aparte);
}

// Inlined into functions compiled for their instructions, as everything it calls.
template <int L, bool kFma>
[[gnu::always_inline]] inline bool columnaDe(Operacion op, const double* a, const double* b,
                                             double fija, double* d, std::size_t n,
                                             std::uint64_t* aparte) {
    switch (op) {
        case Operacion::copia:
            return columnaCon<L, kFma, Operacion::copia>(a, b, fija, d, n, aparte);
        case Operacion::suma:
            return columnaCon<L, kFma, Operacion::suma>(a, b, fija, d, n, aparte);
        case Operacion::resta:
            return columnaCon<L, kFma, Operacion::resta>(a, b, fija, d, n, aparte);
        case Operacion::producto:
            return columnaCon<L, kFma, Operacion::producto>(a, b, fija, d, n, aparte);
        case Operacion::division:
            return columnaCon<L, kFma, Operacion::division>(a, b, fija, d, n, aparte);
        case Operacion::cuadrado:
            return columnaCon<L, kFma, Operacion::cuadrado>(a, b, fija, d, n, aparte);
    }
    return false;
}

bool columnaBase(Operacion op, const double* a, const double* b, double fija, double* d,
                 std::size_t n, std::uint64_t* aparte) {
    return columnaDe<2, false>(op, a, b, fija, d, n, aparte);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2,fma")]] bool columnaAvx2(Operacion op, const double* a, const double* b,
                                             double fija, double* d, std::size_t n,
                                             std::uint64_t* aparte) {
    return columnaDe<4, true>(op, a, b, fija, d, n, aparte);
}
#endif

}  // namespace

bool hayAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool si = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return si;
#else
    return false;
#endif
}

bool operarColumna(Operacion op, const double* a, const double* b, double fija, double* d,
                   std::size_t n, std::uint64_t* aparte, Instrucciones instrucciones) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (instrucciones == Instrucciones::mejores && hayAvx2())
        return columnaAvx2(op, a, b, fija, d, n, aparte);
#endif
    (void)instrucciones;
    return columnaBase(op, a, b, fija, d, n, aparte);
}

}  // namespace orv
