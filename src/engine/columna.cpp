// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columna.h"

#include <array>
#include <cmath>
#include <cstdint>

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

// The functions of one operand, on a lane or a vector of them. The sign is NaN for a
// non-finite value (v - v), as the batch evaluator wants it.
[[gnu::always_inline]] inline double absoluto(double v) {
    return std::fabs(v);
}
[[gnu::always_inline]] inline double raiz(double v) {
    return std::sqrt(v);
}
[[gnu::always_inline]] inline double signo(double v) {
    return static_cast<double>((v > 0) - (v < 0)) + (v - v);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::always_inline]] inline __m128d absoluto(__m128d v) {
    return _mm_andnot_pd(_mm_set1_pd(-0.0), v);
}
[[gnu::always_inline]] inline __m128d raiz(__m128d v) {
    return _mm_sqrt_pd(v);
}
[[gnu::always_inline]] inline __m128d signo(__m128d v) {
    const __m128d uno = _mm_set1_pd(1.0);
    const __m128d cero = _mm_setzero_pd();
    return _mm_add_pd(_mm_sub_pd(_mm_and_pd(_mm_cmpgt_pd(v, cero), uno),
                                 _mm_and_pd(_mm_cmplt_pd(v, cero), uno)),
                      _mm_sub_pd(v, v));
}

[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256d absoluto(__m256d v) {
    return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v);
}
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256d raiz(__m256d v) {
    return _mm256_sqrt_pd(v);
}
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256d signo(__m256d v) {
    const __m256d uno = _mm256_set1_pd(1.0);
    const __m256d cero = _mm256_setzero_pd();
    return _mm256_add_pd(_mm256_sub_pd(_mm256_and_pd(_mm256_cmp_pd(v, cero, _CMP_GT_OQ), uno),
                                       _mm256_and_pd(_mm256_cmp_pd(v, cero, _CMP_LT_OQ), uno)),
                         _mm256_sub_pd(v, v));
}

[[gnu::target("avx512f,avx512dq,fma"), gnu::always_inline]] inline __m512d absoluto(__m512d v) {
    return _mm512_abs_pd(v);
}
[[gnu::target("avx512f,avx512dq,fma"), gnu::always_inline]] inline __m512d raiz(__m512d v) {
    return _mm512_sqrt_pd(v);
}
[[gnu::target("avx512f,avx512dq,fma"), gnu::always_inline]] inline __m512d signo(__m512d v) {
    const __m512d uno = _mm512_set1_pd(1.0);
    const __m512d cero = _mm512_setzero_pd();
    return _mm512_add_pd(
        _mm512_sub_pd(_mm512_maskz_mov_pd(_mm512_cmp_pd_mask(v, cero, _CMP_GT_OQ), uno),
                      _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(v, cero, _CMP_LT_OQ), uno)),
        _mm512_sub_pd(v, v));
}
#endif

// op on a lane or a vector of them: a the left operand, b the right one. The AVX vectors
// take the functions of one operand through operar4 and operar8, compiled for them.
template <Operacion op, class V>
[[gnu::always_inline]] inline V operar(V a, V b) {
    if constexpr (op == Operacion::copia) return a;
    if constexpr (op == Operacion::suma) return a + b;
    if constexpr (op == Operacion::resta) return a - b;
    if constexpr (op == Operacion::producto) return a * b;
    if constexpr (op == Operacion::division) return a / b;
    if constexpr (op == Operacion::cuadrado) return a * a;
    if constexpr (op == Operacion::absoluto) return absoluto(a);
    if constexpr (op == Operacion::raiz) return raiz(a);
    if constexpr (op == Operacion::signo) return signo(a);
}

// f.template operator()<op>() with op as a constant.
template <class F>
[[gnu::always_inline]] inline bool segunOperacion(Operacion op, F&& f) {
    switch (op) {
        case Operacion::copia:
            return f.template operator()<Operacion::copia>();
        case Operacion::suma:
            return f.template operator()<Operacion::suma>();
        case Operacion::resta:
            return f.template operator()<Operacion::resta>();
        case Operacion::producto:
            return f.template operator()<Operacion::producto>();
        case Operacion::division:
            return f.template operator()<Operacion::division>();
        case Operacion::cuadrado:
            return f.template operator()<Operacion::cuadrado>();
        case Operacion::absoluto:
            return f.template operator()<Operacion::absoluto>();
        case Operacion::raiz:
            return f.template operator()<Operacion::raiz>();
        case Operacion::signo:
            return f.template operator()<Operacion::signo>();
    }
    return false;
}

// One value on its own: rounded as redondear15 if its magnitude lies in [1e-8, 1e15), with
// its own power of ten, which it leaves in potencia for the next values, and its remainder at
// a tie without std::fma. Returns 1 for a value left unrounded, 0 otherwise.
[[gnu::always_inline]] inline std::uint64_t carril(double x, double& d, double& potencia) {
    const double a = std::fabs(x);
    if (!(a >= 1e-8 && a < 1e15)) {
        d = x;
        return 1;
    }
    potencia = redondeo::potenciaDe(a);
    d = std::copysign(redondeo::redondearMultiplicando<false>(a, potencia), x);
    return 0;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Without AVX2: two lanes of SSE2, which every amd64 has, and no table per lane. Both lanes
// try the power of ten of the last value rounded on its own, which neighbouring samples
// mostly share. A lane takes it when it brings the magnitude into [1e14, 1e15): that is the
// power redondearEnRango takes, or the one of the decade below for a product that rounds up
// to 1e14 exactly, where both give the power of ten above (the same 15-digit decimal, so the
// same double). The pair goes one value at a time (carril) when either lane does not take
// it, and the power learnt there is tried next. A product halfway between two integers is
// settled in the lanes by its exact remainder, Dekker's product with the power's halves.
template <Operacion op, bool kFija>
bool columna2(const double* a, const double* b, double fija, double* d, std::size_t n,
              std::uint64_t* aparte) {
    const __m128d signo = _mm_castsi128_pd(_mm_set1_epi64x(std::int64_t{-1} << 63));
    const __m128d k2a52 = _mm_set1_pd(4503599627370496.0);
    const __m128d vFija = _mm_set1_pd(fija);
    double potencia = 1e14;  // any exact power of ten of the range
    __m128d vPotencia, pAlto, pBajo;
    auto aprender = [&] {
        vPotencia = _mm_set1_pd(potencia);
        redondeo::partir(vPotencia, pAlto, pBajo);
    };
    aprender();
    std::uint64_t alguno = 0;
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const __m128d x = operar<op>(_mm_loadu_pd(a + i), kFija ? vFija : _mm_loadu_pd(b + i));
        const __m128d ax = _mm_andnot_pd(signo, x);
        const __m128d p = _mm_mul_pd(ax, vPotencia);
        const __m128d toma = _mm_and_pd(_mm_cmple_pd(_mm_set1_pd(1e14), p),
                                        _mm_cmplt_pd(p, _mm_set1_pd(1e15)));
        if (_mm_movemask_pd(toma) == 3) [[likely]] {
            __m128d entero = _mm_sub_pd(_mm_add_pd(p, k2a52), k2a52);
            const __m128d diferencia = _mm_sub_pd(p, entero);
            const __m128d mitad =
                _mm_cmpeq_pd(_mm_andnot_pd(signo, diferencia), _mm_set1_pd(0.5));
            if (_mm_movemask_pd(mitad) != 0) [[unlikely]] {
                // One further out where the remainder lies on the side of the half.
                __m128d xAlto, xBajo;
                redondeo::partir(ax, xAlto, xBajo);
                const __m128d cola = redondeo::restoDekker(xAlto, xBajo, pAlto, pBajo, p);
                const __m128d mismoLado =
                    _mm_cmpgt_pd(_mm_mul_pd(diferencia, cola), _mm_setzero_pd());
                entero = _mm_add_pd(entero, _mm_and_pd(_mm_and_pd(mitad, mismoLado),
                                                       _mm_add_pd(diferencia, diferencia)));
            }
            const __m128d q = _mm_div_pd(entero, vPotencia);
            _mm_storeu_pd(d + i, _mm_or_pd(q, _mm_and_pd(x, signo)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(aparte + i), _mm_setzero_si128());
            continue;
        }
        alignas(16) double xs[2];
        _mm_store_pd(xs, x);
        aparte[i] = carril(xs[0], d[i], potencia);
        aparte[i + 1] = carril(xs[1], d[i + 1], potencia);
        alguno |= aparte[i] | aparte[i + 1];
        aprender();
    }
    if (i < n) {
        aparte[i] = carril(operar<op>(a[i], kFija ? fija : b[i]), d[i], potencia);
        alguno |= aparte[i];
    }
    return alguno != 0;
}
#else
// Elsewhere one value at a time.
template <Operacion op, bool kFija>
bool columna2(const double* a, const double* b, double fija, double* d, std::size_t n,
              std::uint64_t* aparte) {
    double potencia = 1e14;
    std::uint64_t alguno = 0;
    for (std::size_t i = 0; i < n; ++i) {
        aparte[i] = carril(operar<op>(a[i], kFija ? fija : b[i]), d[i], potencia);
        alguno |= aparte[i];
    }
    return alguno != 0;
}
#endif

bool columnaBase(Operacion op, const double* a, const double* b, double fija, double* d,
                 std::size_t n, std::uint64_t* aparte) {
    return segunOperacion(op, [&]<Operacion kOp>() {
        return b ? columna2<kOp, false>(a, b, fija, d, n, aparte)
                 : columna2<kOp, true>(a, b, fija, d, n, aparte);
    });
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ORV_AVX2 gnu::target("avx2,fma"), gnu::always_inline

// 4 values x of which the power of ten tried does not fit every one (conPotencia4):
// redondearEnRango's operations for |x| in [1e-8, 1e15), where it multiplies first, lane by
// lane, each lane with the factors of its binade. The factor is the multiplier of the binade's decade, or a tenth of it
// for the values of the next decade: those whose product reaches 1e15. This picks the factor
// that redondearEnRango picks by comparing with the power of ten, except for a product next
// to 1e15, where both factors give the power of ten. The remainder of the scaling of a
// product that lies halfway between two integers is taken by a fused multiply-add, as
// redondearEnRango does. Writes the rounded values (the others as they are) to v and the
// lanes left (all ones) to aparte.
[[ORV_AVX2]] inline __m256i redondear4(__m256d x, double* v, std::uint64_t* aparte) {
    const __m256d uno = _mm256_set1_pd(1.0);
    const __m256d signo = _mm256_castsi256_pd(_mm256_set1_epi64x(std::int64_t{-1} << 63));
    const __m256d a = _mm256_andnot_pd(signo, x);
    const __m256d enRango = _mm256_and_pd(_mm256_cmp_pd(a, _mm256_set1_pd(1e-8), _CMP_GE_OQ),
                                          _mm256_cmp_pd(a, _mm256_set1_pd(1e15), _CMP_LT_OQ));
    const __m256d ar = _mm256_blendv_pd(uno, a, enRango);
    constexpr std::int64_t kPrimera = (1023 + redondeo::kPrimeraBinada) * sizeof(Fila);
    const __m256i desplazamiento = _mm256_sub_epi64(
        _mm256_and_si256(_mm256_srli_epi64(_mm256_castpd_si256(ar), 48),
                         _mm256_set1_epi64x(~std::int64_t{15})),
        _mm256_set1_epi64x(kPrimera));
    const auto* base = reinterpret_cast<const unsigned char*>(kFilas.data());
    const __m256i primero = _mm256_broadcastq_epi64(_mm256_castsi256_si128(desplazamiento));
    __m256d bajo, alto;
    if (_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(desplazamiento, primero))) ==
        0xF) [[likely]] {
        // Neighbouring samples mostly share their binade: one row for the four lanes.
        const auto* f = reinterpret_cast<const Fila*>(
            base + _mm_cvtsi128_si64(_mm256_castsi256_si128(desplazamiento)));
        bajo = _mm256_broadcast_sd(&f->bajo);
        alto = _mm256_broadcast_sd(&f->alto);
    } else {
        alignas(32) std::int64_t o[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), desplazamiento);
        auto fila = [&](int l) {
            return _mm_load_pd(reinterpret_cast<const double*>(base + o[l]));
        };
        // Rows 0 and 2, 1 and 3 in the two halves, so that the in-half unpacks give the
        // lanes in order.
        const __m256d r02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(fila(0)), fila(2), 1);
        const __m256d r13 = _mm256_insertf128_pd(_mm256_castpd128_pd256(fila(1)), fila(3), 1);
        bajo = _mm256_unpacklo_pd(r02, r13);
        alto = _mm256_unpackhi_pd(r02, r13);
    }
    const __m256d pBajo = _mm256_mul_pd(ar, bajo);
    const __m256d siguiente = _mm256_cmp_pd(pBajo, _mm256_set1_pd(1e15), _CMP_GE_OQ);
    const __m256d potencia = _mm256_blendv_pd(bajo, alto, siguiente);
    const __m256d p = _mm256_blendv_pd(pBajo, _mm256_mul_pd(ar, alto), siguiente);
    const __m256d k2a52 = _mm256_set1_pd(4503599627370496.0);
    const __m256d n = _mm256_sub_pd(_mm256_add_pd(p, k2a52), k2a52);
    // The division starts before the ties are settled; few runs have one, which divides again.
    __m256d q = _mm256_div_pd(n, potencia);
    const __m256d diferencia = _mm256_sub_pd(p, n);
    const __m256d cola = _mm256_fmsub_pd(ar, potencia, p);
    // Halfway (|diferencia| = 0.5) with a remainder on the same side: one further out.
    const __m256d mitad =
        _mm256_cmp_pd(_mm256_andnot_pd(signo, diferencia), _mm256_set1_pd(0.5), _CMP_EQ_OQ);
    const __m256d mismoLado =
        _mm256_cmp_pd(_mm256_mul_pd(diferencia, cola), _mm256_setzero_pd(), _CMP_GT_OQ);
    const __m256d empate = _mm256_and_pd(_mm256_and_pd(mitad, mismoLado), enRango);
    if (!_mm256_testz_pd(empate, empate)) [[unlikely]] {
        const __m256d lejos = _mm256_add_pd(n, _mm256_add_pd(diferencia, diferencia));
        q = _mm256_blendv_pd(q, _mm256_div_pd(lejos, potencia), empate);
    }
    const __m256d r = _mm256_or_pd(q, _mm256_and_pd(x, signo));
    _mm256_storeu_pd(v, _mm256_blendv_pd(x, r, enRango));
    const __m256i fuera = _mm256_xor_si256(_mm256_castpd_si256(enRango), _mm256_set1_epi64x(-1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(aparte), fuera);
    return fuera;
}

// 4 values x with the power of ten tried, as columna2 tries it: written, with their marks
// cleared, when it brings every magnitude into [1e14, 1e15); false (nothing written) when it
// does not. Ties settled by the fused multiply-add's remainder, without a branch.
[[ORV_AVX2]] inline bool conPotencia4(__m256d x, __m256d potencia, double* v,
                                      std::uint64_t* aparte) {
    const __m256d signo = _mm256_castsi256_pd(_mm256_set1_epi64x(std::int64_t{-1} << 63));
    const __m256d a = _mm256_andnot_pd(signo, x);
    const __m256d p = _mm256_mul_pd(a, potencia);
    const __m256d toma = _mm256_and_pd(_mm256_cmp_pd(p, _mm256_set1_pd(1e14), _CMP_GE_OQ),
                                       _mm256_cmp_pd(p, _mm256_set1_pd(1e15), _CMP_LT_OQ));
    if (_mm256_movemask_pd(toma) != 0xF) return false;
    const __m256d k2a52 = _mm256_set1_pd(4503599627370496.0);
    __m256d n = _mm256_sub_pd(_mm256_add_pd(p, k2a52), k2a52);
    const __m256d diferencia = _mm256_sub_pd(p, n);
    const __m256d cola = _mm256_fmsub_pd(a, potencia, p);
    const __m256d mitad =
        _mm256_cmp_pd(_mm256_andnot_pd(signo, diferencia), _mm256_set1_pd(0.5), _CMP_EQ_OQ);
    const __m256d mismoLado =
        _mm256_cmp_pd(_mm256_mul_pd(diferencia, cola), _mm256_setzero_pd(), _CMP_GT_OQ);
    n = _mm256_add_pd(n, _mm256_and_pd(_mm256_and_pd(mitad, mismoLado),
                                       _mm256_add_pd(diferencia, diferencia)));
    _mm256_storeu_pd(v, _mm256_or_pd(_mm256_div_pd(n, potencia), _mm256_and_pd(x, signo)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(aparte), _mm256_setzero_si256());
    return true;
}

template <Operacion op>
[[ORV_AVX2]] inline __m256d operar4(__m256d a, __m256d b) {
    if constexpr (op == Operacion::absoluto) return absoluto(a);
    else if constexpr (op == Operacion::raiz) return raiz(a);
    else if constexpr (op == Operacion::signo) return signo(a);
    else return operar<op>(a, b);
}

// Each lane is read before it is written, so d may be a or b. The power of ten of the last
// lane that took the table is tried first.
template <Operacion op, bool kFija>
[[ORV_AVX2]] inline bool columna4(const double* a, const double* b, double fija, double* d,
                                  std::size_t n, std::uint64_t* aparte) {
    const __m256d vFija = _mm256_set1_pd(fija);
    __m256d potencia = _mm256_set1_pd(1e14);
    __m256i alguno = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d va = _mm256_loadu_pd(a + i);
        const __m256d vb = kFija ? vFija : _mm256_loadu_pd(b + i);
        const __m256d x = operar4<op>(va, vb);
        if (conPotencia4(x, potencia, d + i, aparte + i)) [[likely]]
            continue;
        alguno = _mm256_or_si256(alguno, redondear4(x, d + i, aparte + i));
        const double ultimo = std::fabs(_mm256_cvtsd_f64(_mm256_permute4x64_pd(x, 3)));
        if (ultimo >= 1e-8 && ultimo < 1e15) potencia = _mm256_set1_pd(redondeo::potenciaDe(ultimo));
    }
    bool resto = !_mm256_testz_si256(alguno, alguno);
    if (i < n) {
        // The last lanes through a vector padded with ones.
        double ta[4], tb[4], td[4];
        std::uint64_t tAparte[4];
        for (std::size_t l = 0; l < 4; ++l) {
            ta[l] = i + l < n ? a[i + l] : 1.0;
            tb[l] = kFija ? fija : (i + l < n ? b[i + l] : 1.0);
        }
        redondear4(operar4<op>(_mm256_loadu_pd(ta), _mm256_loadu_pd(tb)), td, tAparte);
        for (std::size_t l = 0; i + l < n; ++l) {
            d[i + l] = td[l];
            aparte[i + l] = tAparte[l];
            resto |= tAparte[l] != 0;
        }
    }
    return resto;
}

template <Operacion op>
[[ORV_AVX2]] inline bool columna4Con(const double* a, const double* b, double fija, double* d,
                                     std::size_t n, std::uint64_t* aparte) {
    return b ? columna4<op, false>(a, b, fija, d, n, aparte)
             : columna4<op, true>(a, b, fija, d, n, aparte);
}

[[gnu::target("avx2,fma")]] bool columnaAvx2(Operacion op, const double* a, const double* b,
                                             double fija, double* d, std::size_t n,
                                             std::uint64_t* aparte) {
    return segunOperacion(op, [&]<Operacion kOp>() __attribute__((target("avx2,fma"))) {
        return columna4Con<kOp>(a, b, fija, d, n, aparte);
    });
}
#undef ORV_AVX2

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

// The lanes of carriles of x with the power of ten tried, as conPotencia4.
[[ORV_AVX512]] inline bool conPotencia8(__m512d x, __m512d potencia, __mmask8 carriles, double* v,
                                        std::uint64_t* aparte) {
    const __m512d a = _mm512_abs_pd(x);
    const __m512d p = _mm512_mul_pd(a, potencia);
    const __mmask8 toma = _mm512_cmp_pd_mask(p, _mm512_set1_pd(1e14), _CMP_GE_OQ) &
                          _mm512_cmp_pd_mask(p, _mm512_set1_pd(1e15), _CMP_LT_OQ);
    if ((toma & carriles) != carriles) return false;
    const __m512d uno = _mm512_set1_pd(1.0);
    const __m512d cero = _mm512_setzero_pd();
    const __m512d k2a52 = _mm512_set1_pd(4503599627370496.0);
    __m512d entero = _mm512_sub_pd(_mm512_add_pd(p, k2a52), k2a52);
    const __m512d diferencia = _mm512_sub_pd(p, entero);
    const __m512d cola = _mm512_fmsub_pd(a, potencia, p);
    const __mmask8 arriba = _mm512_mask_cmp_pd_mask(
        _mm512_cmp_pd_mask(diferencia, _mm512_set1_pd(0.5), _CMP_EQ_OQ), cola, cero, _CMP_GT_OQ);
    const __mmask8 abajo = _mm512_mask_cmp_pd_mask(
        _mm512_cmp_pd_mask(diferencia, _mm512_set1_pd(-0.5), _CMP_EQ_OQ), cola, cero, _CMP_LT_OQ);
    entero = _mm512_mask_add_pd(entero, arriba, entero, uno);
    entero = _mm512_mask_sub_pd(entero, abajo, entero, uno);
    const __m512i signo =
        _mm512_and_si512(_mm512_castpd_si512(x), _mm512_set1_epi64(std::int64_t{-1} << 63));
    _mm512_mask_storeu_pd(v, carriles,
                          _mm512_castsi512_pd(_mm512_or_si512(
                              _mm512_castpd_si512(_mm512_div_pd(entero, potencia)), signo)));
    _mm512_mask_storeu_epi64(aparte, carriles, _mm512_setzero_si512());
    return true;
}

template <Operacion op>
[[ORV_AVX512]] inline __m512d operar8(__m512d a, __m512d b) {
    if constexpr (op == Operacion::absoluto) return absoluto(a);
    else if constexpr (op == Operacion::raiz) return raiz(a);
    else if constexpr (op == Operacion::signo) return signo(a);
    else return operar<op>(a, b);
}

// The power of ten of the last lane of the table is tried first.
template <Operacion op, bool kFija>
[[ORV_AVX512]] inline bool columna8(const double* a, const double* b, double fija, double* d,
                                    std::size_t n, std::uint64_t* aparte) {
    const __m512d uno = _mm512_set1_pd(1.0);
    const __m512d cero = _mm512_setzero_pd();
    const __m512d k2a52 = _mm512_set1_pd(4503599627370496.0);
    __m512d potenciaProbada = _mm512_set1_pd(1e14);
    __mmask8 alguno = 0;
    for (std::size_t i = 0; i < n; i += 8) {
        // The last lanes read as ones and are not written.
        const __mmask8 carriles =
            n - i >= 8 ? __mmask8{0xFF} : static_cast<__mmask8>((1u << (n - i)) - 1);
        const __m512d va = _mm512_mask_loadu_pd(uno, carriles, a + i);
        const __m512d vb = kFija ? _mm512_set1_pd(fija) : _mm512_mask_loadu_pd(uno, carriles, b + i);
        const __m512d x = operar8<op>(va, vb);
        if (conPotencia8(x, potenciaProbada, carriles, d + i, aparte + i)) [[likely]]
            continue;
        const double ultimo = std::fabs(
            _mm256_cvtsd_f64(_mm256_permute4x64_pd(_mm512_extractf64x4_pd(x, 1), 3)));
        if (ultimo >= 1e-8 && ultimo < 1e15)
            potenciaProbada = _mm512_set1_pd(redondeo::potenciaDe(ultimo));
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
    return segunOperacion(
        op, [&]<Operacion kOp>() __attribute__((target("avx512f,avx512dq,fma"))) {
            return columna8Con<kOp>(a, b, fija, d, n, aparte);
        });
}
#undef ORV_AVX512
#endif

// The marks four at a time, most of them 0. With std::fma where the code is compiled for the
// processor's fused multiply-add, without it elsewhere (kFma).
template <bool kFma>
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
            d[i] = a >= 1e-8 && a < 1e37 ? redondear15<kFma>(r) : redondeo::fueraDeRango<kFma>(r);
            aparte[i] = 0;
        }
    }
    return noFinito;
}

bool apartadosBase(double* d, std::uint64_t* aparte, std::size_t n) {
    return apartados<false>(d, aparte, n);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2,fma")]] bool apartadosFma(double* d, std::uint64_t* aparte, std::size_t n) {
    return apartados<true>(d, aparte, n);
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
