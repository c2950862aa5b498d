// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columna.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/redondeo.h"

// The vectors pass only between inlined functions, so the warning about their calling
// convention without AVX concerns no call. GCC 12's own AVX-512 header starts some results
// from an undefined register on purpose, which it then warns about.
#pragma GCC diagnostic ignored "-Wpsabi"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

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
    for (int l = 0; l < L; ++l)
        std::memcpy(&f[static_cast<std::size_t>(l)], base + desplazamiento[l], sizeof f[0]);
    static_assert(L == 4);
    // Rows 0 and 2, 1 and 3 in the two halves, so that the in-half unpacks give the lanes in
    // order.
    const V r02 = __builtin_shufflevector(f[0], f[2], 0, 1, 2, 3);
    const V r13 = __builtin_shufflevector(f[1], f[3], 0, 1, 2, 3);
    bajo = __builtin_shuffle(r02, r13, M{0, 4, 2, 6});
    alto = __builtin_shuffle(r02, r13, M{1, 5, 3, 7});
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
// multiplies first, lane by lane; the remainder of the scaling of a product that lies
// halfway between two integers is taken by a fused multiply-add, as redondearEnRango does.
// Writes the lanes left (all ones) to aparte.
template <int L>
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
    const M fuera = ~enRango;
    V cola;
    for (int l = 0; l < L; ++l) cola[l] = __builtin_fma(ar[l], potencia[l], -p[l]);
    // Halfway (|diferencia| = 0.5) with a remainder on the same side: one further out.
    const V absDiferencia = std::bit_cast<V>(std::bit_cast<N>(diferencia) & ~kSigno);
    n += ((absDiferencia == 0.5) & (diferencia * cola > 0)) ? diferencia + diferencia : cero;
    const V q = n / potencia;
    const N rBits = std::bit_cast<N>(q) | signo;
    const V r = std::bit_cast<V>(rBits);
    const V salida = fuera ? x : r;
    std::memcpy(v, &salida, sizeof salida);
    std::memcpy(aparte, &fuera, sizeof fuera);
    return fuera;
}

// Each lane is read before it is written, so d may be a or b.
template <int L, Operacion op, bool kFija>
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
        alguno |= redondearCarriles<L>(operar<op>(va, vb), d + i, aparte + i);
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
        redondearCarriles<L>(operar<op>(va, vb), td, tAparte);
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

template <int L, Operacion op>
[[gnu::always_inline]] inline bool columnaCon(const double* a, const double* b, double fija,
                                              double* d, std::size_t n, std::uint64_t* aparte) {
    return b ? columna<L, op, false>(a, b, fija, d, n, aparte)
             : columna<L, op, true>(a, b, fija, d, n, aparte);
}

// Inlined into functions compiled for their instructions, as everything it calls.
template <int L>
[[gnu::always_inline]] inline bool columnaDe(Operacion op, const double* a, const double* b,
                                             double fija, double* d, std::size_t n,
                                             std::uint64_t* aparte) {
    switch (op) {
        case Operacion::copia:
            return columnaCon<L, Operacion::copia>(a, b, fija, d, n, aparte);
        case Operacion::suma:
            return columnaCon<L, Operacion::suma>(a, b, fija, d, n, aparte);
        case Operacion::resta:
            return columnaCon<L, Operacion::resta>(a, b, fija, d, n, aparte);
        case Operacion::producto:
            return columnaCon<L, Operacion::producto>(a, b, fija, d, n, aparte);
        case Operacion::division:
            return columnaCon<L, Operacion::division>(a, b, fija, d, n, aparte);
        case Operacion::cuadrado:
            return columnaCon<L, Operacion::cuadrado>(a, b, fija, d, n, aparte);
    }
    return false;
}

// Without AVX2 two lanes of SSE2 (no blends, no fused multiply-add, no gathers) are slower
// than redondear15 itself: one value at a time, leaving only the non-finite ones.
template <Operacion op, bool kFija>
bool columna1(const double* a, const double* b, double fija, double* d, std::size_t n,
              std::uint64_t* aparte) {
    bool alguno = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double r = operar<op>(a[i], kFija ? fija : b[i]);
        const bool finito = std::isfinite(r);
        d[i] = finito ? redondear15(r) : r;
        aparte[i] = !finito;
        alguno |= !finito;
    }
    return alguno;
}

bool columnaBase(Operacion op, const double* a, const double* b, double fija, double* d,
                 std::size_t n, std::uint64_t* aparte) {
    auto con = [&]<Operacion kOp>() {
        return b ? columna1<kOp, false>(a, b, fija, d, n, aparte)
                 : columna1<kOp, true>(a, b, fija, d, n, aparte);
    };
    switch (op) {
        case Operacion::copia:
            return con.template operator()<Operacion::copia>();
        case Operacion::suma:
            return con.template operator()<Operacion::suma>();
        case Operacion::resta:
            return con.template operator()<Operacion::resta>();
        case Operacion::producto:
            return con.template operator()<Operacion::producto>();
        case Operacion::division:
            return con.template operator()<Operacion::division>();
        case Operacion::cuadrado:
            return con.template operator()<Operacion::cuadrado>();
    }
    return false;
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2,fma")]] bool columnaAvx2(Operacion op, const double* a, const double* b,
                                             double fija, double* d, std::size_t n,
                                             std::uint64_t* aparte) {
    return columnaDe<4>(op, a, b, fija, d, n, aparte);
}

// With AVX-512 the same operations on 8 lanes, written with its intrinsics (masks, two-table
// permutes), which generic vectors of 8 lanes do not reach. The factors come from the decade
// of the binade, floor(e * log10(2)) as kBinadas works it out, through k = 14 - decade:
// 10^k and 10^(k - 1) from tables of 24 held in registers. k = 23 is the binade of 1e-8,
// whose values all take the factor of the next decade (the 1e24 there only makes sure of
// it); the 10 at k = 0 is never taken, as no value of the range reaches 1e15 there.
alignas(64) constexpr double kBajo8[24] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e24};
alignas(64) constexpr double kAlto8[24] = {
    1e1,  1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
    1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

#define ORV_AVX512 gnu::target("avx512f,avx512dq,fma"), gnu::always_inline

[[ORV_AVX512]] inline __m512d tabla8(const double* t, __m512i k) {
    const __m512d primeros = _mm512_permutex2var_pd(_mm512_load_pd(t), k, _mm512_load_pd(t + 8));
    const __m512d ultimos = _mm512_permutexvar_pd(k, _mm512_load_pd(t + 16));
    return _mm512_mask_blend_pd(_mm512_cmpge_epi64_mask(k, _mm512_set1_epi64(16)), primeros,
                                ultimos);
}

template <Operacion op, bool kFija>
[[ORV_AVX512]] inline bool columna8(const double* a, const double* b, double fija, double* d,
                                    std::size_t n, std::uint64_t* aparte) {
    const __m512d uno = _mm512_set1_pd(1.0);
    const __m512d cero = _mm512_setzero_pd();
    const __m512d k2a52 = _mm512_set1_pd(4503599627370496.0);
    __mmask8 alguno = 0;
    for (std::size_t i = 0; i < n; i += 8) {
        // The last lanes read as ones and are not written.
        const __mmask8 carriles =
            n - i >= 8 ? __mmask8{0xFF} : static_cast<__mmask8>((1u << (n - i)) - 1);
        const __m512d va = _mm512_mask_loadu_pd(uno, carriles, a + i);
        const __m512d vb = kFija ? _mm512_set1_pd(fija) : _mm512_mask_loadu_pd(uno, carriles, b + i);
        const __m512d x = operar<op>(va, vb);
        const __m512d absX = _mm512_abs_pd(x);
        const __mmask8 enRango =
            _mm512_cmp_pd_mask(absX, _mm512_set1_pd(1e-8), _CMP_GE_OQ) &
            _mm512_cmp_pd_mask(absX, _mm512_set1_pd(1e15), _CMP_LT_OQ);
        const __m512d ar = _mm512_mask_blend_pd(enRango, uno, absX);
        const __m512i e = _mm512_sub_epi64(_mm512_srli_epi64(_mm512_castpd_si512(ar), 52),
                                           _mm512_set1_epi64(1023));
        const __m512i decada =
            _mm512_srai_epi64(_mm512_mullo_epi64(e, _mm512_set1_epi64(78913)), 18);
        const __m512i k = _mm512_sub_epi64(_mm512_set1_epi64(14), decada);
        const __m512d bajo = tabla8(kBajo8, k);
        const __m512d alto = tabla8(kAlto8, k);
        const __m512d pBajo = _mm512_mul_pd(ar, bajo);
        const __mmask8 siguiente = _mm512_cmp_pd_mask(pBajo, _mm512_set1_pd(1e15), _CMP_GE_OQ);
        const __m512d potencia = _mm512_mask_blend_pd(siguiente, bajo, alto);
        const __m512d p = _mm512_mask_mul_pd(pBajo, siguiente, ar, alto);
        __m512d entero = _mm512_sub_pd(_mm512_add_pd(p, k2a52), k2a52);
        const __m512d diferencia = _mm512_sub_pd(p, entero);
        const __m512d cola = _mm512_fmsub_pd(ar, potencia, p);
        const __mmask8 arriba = _mm512_mask_cmp_pd_mask(
            _mm512_cmp_pd_mask(diferencia, _mm512_set1_pd(0.5), _CMP_EQ_OQ), cola, cero,
            _CMP_GT_OQ);
        const __mmask8 abajo = _mm512_mask_cmp_pd_mask(
            _mm512_cmp_pd_mask(diferencia, _mm512_set1_pd(-0.5), _CMP_EQ_OQ), cola, cero,
            _CMP_LT_OQ);
        entero = _mm512_mask_add_pd(entero, arriba, entero, uno);
        entero = _mm512_mask_sub_pd(entero, abajo, entero, uno);
        const __m512i signo = _mm512_and_si512(_mm512_castpd_si512(x),
                                               _mm512_set1_epi64(std::int64_t{-1} << 63));
        const __m512d r = _mm512_castsi512_pd(
            _mm512_or_si512(_mm512_castpd_si512(_mm512_div_pd(entero, potencia)), signo));
        const auto fuera = static_cast<__mmask8>(~enRango);
        _mm512_mask_storeu_pd(d + i, carriles, _mm512_mask_blend_pd(fuera, r, x));
        _mm512_mask_storeu_epi64(aparte + i, carriles, _mm512_movm_epi64(fuera));
        alguno = static_cast<__mmask8>(alguno | (fuera & carriles));
    }
    return alguno != 0;
}

template <Operacion op>
[[ORV_AVX512]] inline bool columna8Con(const double* a, const double* b, double fija, double* d,
                                       std::size_t n, std::uint64_t* aparte) {
    return b ? columna8<op, false>(a, b, fija, d, n, aparte)
             : columna8<op, true>(a, b, fija, d, n, aparte);
}

[[gnu::target("avx512f,avx512dq,fma")]] bool columnaAvx512(Operacion op, const double* a,
                                                          const double* b, double fija,
                                                          double* d, std::size_t n,
                                                          std::uint64_t* aparte) {
    switch (op) {
        case Operacion::copia:
            return columna8Con<Operacion::copia>(a, b, fija, d, n, aparte);
        case Operacion::suma:
            return columna8Con<Operacion::suma>(a, b, fija, d, n, aparte);
        case Operacion::resta:
            return columna8Con<Operacion::resta>(a, b, fija, d, n, aparte);
        case Operacion::producto:
            return columna8Con<Operacion::producto>(a, b, fija, d, n, aparte);
        case Operacion::division:
            return columna8Con<Operacion::division>(a, b, fija, d, n, aparte);
        case Operacion::cuadrado:
            return columna8Con<Operacion::cuadrado>(a, b, fija, d, n, aparte);
    }
    return false;
}
#undef ORV_AVX512
#endif

// The marks four at a time, most of them 0.
[[gnu::always_inline]] inline bool apartados(double* d, std::uint64_t* aparte, std::size_t n) {
    bool noFinito = false;
    for (std::size_t j = 0; j < n; j += 4) {
        if (j + 4 <= n && (aparte[j] | aparte[j + 1] | aparte[j + 2] | aparte[j + 3]) == 0)
            continue;
        for (std::size_t i = j; i < j + 4 && i < n; ++i) {
            if (!aparte[i]) continue;
            const double r = d[i];
            if (!std::isfinite(r)) {
                noFinito = true;
                continue;
            }
            const double a = std::fabs(r);
            d[i] = a >= 1e-8 && a < 1e37 ? redondear15(r) : redondeo::fueraDeRango(r);
            aparte[i] = 0;
        }
    }
    return noFinito;
}

bool apartadosBase(double* d, std::uint64_t* aparte, std::size_t n) {
    return apartados(d, aparte, n);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2,fma")]] bool apartadosFma(double* d, std::uint64_t* aparte, std::size_t n) {
    return apartados(d, aparte, n);
}
#endif

}  // namespace

bool redondearApartados(double* d, std::uint64_t* aparte, std::size_t n,
                        Instrucciones instrucciones) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (instrucciones != Instrucciones::base && hayAvx2()) return apartadosFma(d, aparte, n);
#endif
    (void)instrucciones;
    return apartadosBase(d, aparte, n);
}

bool hayAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool si = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return si;
#else
    return false;
#endif
}

bool hayAvx512() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool si = __builtin_cpu_supports("avx512f") &&
                           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("fma");
    return si;
#else
    return false;
#endif
}

bool operarColumna(Operacion op, const double* a, const double* b, double fija, double* d,
                   std::size_t n, std::uint64_t* aparte, Instrucciones instrucciones) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (instrucciones == Instrucciones::mejores && hayAvx512())
        return columnaAvx512(op, a, b, fija, d, n, aparte);
    if (instrucciones != Instrucciones::base && hayAvx2())
        return columnaAvx2(op, a, b, fija, d, n, aparte);
#endif
    (void)instrucciones;
    return columnaBase(op, a, b, fija, d, n, aparte);
}

}  // namespace orv
