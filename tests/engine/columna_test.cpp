// SPDX-License-Identifier: GPL-3.0-or-later
// The column rounding of the batch evaluator, on both instruction paths, bit for bit
// against redondear15 one value at a time (itself proved against the rounding through text).
#include "engine/columna.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dobles.h"
#include "engine/redondeo.h"

namespace orv {
namespace {

using Limites = std::numeric_limits<double>;

using prueba::bits;
using prueba::decimal;

double operar(Operacion op, double a, double b) {
    switch (op) {
        case Operacion::copia:
            return a;
        case Operacion::suma:
            return a + b;
        case Operacion::resta:
            return a - b;
        case Operacion::producto:
            return a * b;
        case Operacion::division:
            return a / b;
        case Operacion::cuadrado:
            return a * a;
        case Operacion::absoluto:
            return std::fabs(a);
        case Operacion::raiz:
            return std::sqrt(a);
        case Operacion::signo:
            return std::isfinite(a) ? (a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0)) : Limites::quiet_NaN();
    }
    return 0;
}

const char* nombre(Instrucciones i) {
    switch (i) {
        case Instrucciones::mejores:
            return "best";
        case Instrucciones::avx2:
            return "AVX2";
        case Instrucciones::base:
            return "base";
    }
    return "?";
}

// Whether the paths run in vector lanes, which round the values of [1e-8, 1e15) only: on
// every amd64 (the base path in two lanes of SSE2).
bool enVectores(Instrucciones) {
#if defined(__x86_64__)
    return true;
#else
    return false;
#endif
}

// Runs operarColumna over the pairs in pieces of several lengths (a tail that is no whole
// vector, a run of one), and checks every lane: rounded exactly as redondear15 where it is
// not marked, the value unrounded where it is. Counts how many lanes of [1e-8, 1e15) the
// vector path took.
class Columnas {
  public:
    explicit Columnas(Instrucciones i) : instrucciones_(i) {}

    void probar(Operacion op, const std::vector<double>& a, const std::vector<double>& b,
                bool bFija) {
        static constexpr std::size_t largos[] = {256, 7, 1, 64, 3, 255};
        std::size_t inicio = 0;
        for (std::size_t k = 0; inicio < a.size(); ++k) {
            const std::size_t n = std::min(largos[k % std::size(largos)], a.size() - inicio);
            pieza(op, a.data() + inicio, bFija ? nullptr : b.data() + inicio, b[inicio], n);
            inicio += n;
        }
    }

    ::testing::AssertionResult resultado() const {
        if (fallos_ == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fallos_ << " of " << probados_ << " lanes wrong on the "
                                             << nombre(instrucciones_) << " path:" << ejemplos_.str();
    }
    std::uint64_t probados() const { return probados_; }
    std::uint64_t enRango() const { return enRango_; }
    std::uint64_t rapidos() const { return rapidos_; }

  private:
    void pieza(Operacion op, const double* a, const double* b, double fija, std::size_t n) {
        std::vector<double> d(n);
        std::vector<std::uint64_t> aparte(n, 12345);
        const bool alguno = operarColumna(op, a, b, fija, d.data(), n, aparte.data(), instrucciones_);
        bool marcado = false;
        for (std::size_t i = 0; i < n; ++i) {
            ++probados_;
            const double r = operar(op, a[i], b ? b[i] : fija);
            const bool rapido = enVectores(instrucciones_)
                                    ? std::fabs(r) >= 1e-8 && std::fabs(r) < 1e15
                                    : std::isfinite(r);
            enRango_ += rapido;
            const bool fuera = aparte[i] != 0;
            marcado |= fuera;
            if (!fuera) rapidos_ += 1;
            const double esperado = fuera ? r : redondear15(r);
            // Only what the main path takes may be rounded here; a NaN left is any NaN.
            const bool igual = std::isnan(esperado) && fuera ? std::isnan(d[i])
                                                              : bits(d[i]) == bits(esperado);
            const bool bien = igual && (fuera || rapido);
            if (!bien && ++fallos_ <= 8) {
                ejemplos_ << "\n  " << std::hexfloat << r << std::defaultfloat << " (" << r
                          << "): " << d[i] << (fuera ? " left" : " rounded") << ", expected "
                          << esperado;
            }
        }
        if (alguno != marcado && ++fallos_ <= 8) ejemplos_ << "\n  wrong answer for a piece";
        // The same in place, over the left operand.
        std::vector<double> enSitio(a, a + n);
        operarColumna(op, enSitio.data(), b, fija, enSitio.data(), n, aparte.data(),
                      instrucciones_);
        for (std::size_t i = 0; i < n; ++i) {
            if (bits(enSitio[i]) != bits(d[i]) && ++fallos_ <= 8)
                ejemplos_ << "\n  in place differs at " << d[i];
        }
    }

    Instrucciones instrucciones_;
    std::uint64_t probados_ = 0, fallos_ = 0, enRango_ = 0, rapidos_ = 0;
    std::ostringstream ejemplos_;
};

// Values of every kind the rounding must tell apart: random bit patterns of the whole
// format and of the range of the vector path, 15-digit decimals and the decimals halfway
// between two of them with their neighbours, powers of ten and the ends of the binades
// with theirs, zeros, non-finite values and the edges of the format.
std::vector<double> valores(unsigned semilla, std::size_t cuantos) {
    std::mt19937_64 azar(semilla);
    std::vector<double> v;
    auto conVecinos = [&](double x, int pasos) {
        double arriba = x, abajo = x;
        v.push_back(x);
        for (int i = 0; i < pasos; ++i) {
            arriba = std::nextafter(arriba, Limites::infinity());
            abajo = std::nextafter(abajo, -Limites::infinity());
            v.push_back(arriba);
            v.push_back(abajo);
        }
    };
    for (int m = -12; m <= 17; ++m) {
        conVecinos(decimal("1e" + std::to_string(m)), 6);
        conVecinos(-decimal("1e" + std::to_string(m)), 6);
    }
    for (int e = -30; e <= 52; ++e) conVecinos(std::ldexp(1.0, e), 3);
    for (double x : {0.0, -0.0, Limites::infinity(), -Limites::infinity(), Limites::quiet_NaN(),
                     Limites::max(), Limites::min(), Limites::denorm_min(), 0.5, 999999999999999.5,
                     99999999999999.5})
        v.push_back(x);
    while (v.size() < cuantos) {
        switch (azar() % 4) {
            case 0:
                v.push_back(std::bit_cast<double>(azar()));
                break;
            case 1: {
                // An exponent from the binade of 1e-9 to that of 1e16.
                const std::uint64_t exponente = 1023 - 30 + azar() % 84;
                v.push_back(std::bit_cast<double>((exponente << 52) | (azar() >> 12)));
                break;
            }
            default: {
                const std::uint64_t n = 100000000000000ull + azar() % 900000000000000ull;
                const int exponente = static_cast<int>(azar() % 26) - 22;
                const std::string cifras = std::to_string(n);
                const bool mitad = azar() % 2;
                double x = decimal(mitad ? cifras + "5e" + std::to_string(exponente - 1)
                                         : cifras + "e" + std::to_string(exponente));
                if (azar() % 2) x = -x;
                const int paso = static_cast<int>(azar() % 3) - 1;
                if (paso != 0) x = std::nextafter(x, paso * Limites::infinity());
                v.push_back(x);
                break;
            }
        }
    }
    return v;
}

class ColumnaTest : public ::testing::TestWithParam<Instrucciones> {};

// Every value through each operation, the right operand a column or one number.
TEST_P(ColumnaTest, CadaOperacionComoRedondear15) {
    const std::vector<double> a = valores(1, 400000);
    std::vector<double> b = valores(2, a.size());
    // Right operands near 1 too, so that the results stay in the vector path's range.
    for (std::size_t i = 0; i < b.size(); i += 3) b[i] = 1 + std::ldexp(static_cast<double>(i), -20);
    struct Caso {
        Operacion op;
        bool bFija;
    };
    const Caso casos[] = {{Operacion::copia, true},     {Operacion::suma, false},
                          {Operacion::suma, true},      {Operacion::resta, false},
                          {Operacion::resta, true},     {Operacion::producto, false},
                          {Operacion::producto, true},  {Operacion::division, false},
                          {Operacion::division, true},  {Operacion::cuadrado, true},
                          {Operacion::absoluto, true},  {Operacion::raiz, true},
                          {Operacion::signo, true}};
    for (const Caso& caso : casos) {
        Columnas c(GetParam());
        std::vector<double> bCaso = b;
        if (caso.bFija) bCaso.assign(b.size(), caso.op == Operacion::division ? 3.0 : 0.0625);
        c.probar(caso.op, a, bCaso, caso.bFija);
        EXPECT_TRUE(c.resultado()) << "operation " << static_cast<int>(caso.op);
        // Each path takes every value it is for: the vector ones those of [1e-8, 1e15), the
        // one without lanes every finite value.
        EXPECT_EQ(c.rapidos(), c.enRango()) << "operation " << static_cast<int>(caso.op);
    }
}

// Millions of values of the vector path's range and their neighbours, rounded in place.
TEST_P(ColumnaTest, MillonesDeValores) {
    Columnas c(GetParam());
    for (unsigned semilla = 10; semilla < 16; ++semilla) {
        const std::vector<double> v = valores(semilla, 600000);
        c.probar(Operacion::copia, v, v, true);
    }
    // Plot values: the x of a grid by repeated addition, and sums along it.
    std::vector<double> xs;
    for (double x = -10; xs.size() < 400000; x += 20.0 / 1920 / 7) xs.push_back(x);
    c.probar(Operacion::copia, xs, xs, true);
    c.probar(Operacion::cuadrado, xs, xs, true);
    c.probar(Operacion::suma, xs, xs, true);
    EXPECT_GT(c.probados(), 4'000'000u);
    EXPECT_TRUE(c.resultado());
}

// The AVX2 path reads one row of factors for four lanes of one binade and a row per lane
// otherwise: every value in an aligned group of four of its own binade (its low bits
// changed), and in one whose other lanes lie in three other binades.
TEST_P(ColumnaTest, CuatroCarrilesDeUnaBinadaYDeVarias) {
    std::vector<double> v;
    for (double x : valores(30, 200000)) {
        const std::uint64_t b = bits(x);
        for (std::uint64_t k = 0; k < 4; ++k) v.push_back(std::bit_cast<double>(b ^ k));
        v.insert(v.end(), {x, x * 0.5, x * 8, x * 1e-3});
    }
    std::vector<double> d(v.size());
    std::vector<std::uint64_t> aparte(v.size());
    operarColumna(Operacion::copia, v.data(), nullptr, 0, d.data(), v.size(), aparte.data(),
                  GetParam());
    std::uint64_t mal = 0, rapidos = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const bool fuera = aparte[i] != 0;
        rapidos += !fuera;
        mal += bits(d[i]) != bits(fuera ? v[i] : redondear15(v[i]));
    }
    EXPECT_EQ(mal, 0u) << nombre(GetParam());
    EXPECT_GT(rapidos, v.size() / 4) << nombre(GetParam());
}

// Every path tries the power of ten of a value before: runs of one decade
// (random values, and the decimals halfway between two 15-digit ones with their neighbours,
// whose ties the lanes settle), then the doubles next to the decade's power of ten after a run
// of the decade above (a product may round up to exactly 1e14) and after one of the decade
// below (it reaches 1e15), both signs mixed, with a tail.
TEST_P(ColumnaTest, RachasDeUnaDecadaYSusFronteras) {
    std::mt19937_64 azar(40);
    std::uniform_real_distribution<double> mantisa(1, 10);
    std::vector<double> v;
    auto conSigno = [&](double x) { v.push_back(azar() % 3 == 0 ? -x : x); };
    auto racha = [&](int m, int cuantos) {
        for (int i = 0; i < cuantos; ++i) conSigno(mantisa(azar) * decimal("1e" + std::to_string(m)));
    };
    for (int m = -8; m <= 15; ++m) {
        const double potencia = decimal("1e" + std::to_string(m));
        racha(m, 9);
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t n = 100000000000000ull + azar() % 900000000000000ull;
            const double mitad =
                decimal(std::to_string(n) + "5e" + std::to_string(m - 15));
            conSigno(std::nextafter(mitad, 0.0));
            conSigno(mitad);
            conSigno(std::nextafter(mitad, 1e300));
        }
        for (const int desde : {1, -1}) {
            racha(desde == 1 ? m : m - 1, 9);
            double x = potencia;
            for (int k = 0; k < 12; ++k) {
                conSigno(x);
                x = std::nextafter(x, desde == 1 ? 0.0 : 1e300);
            }
        }
    }
    v.push_back(mantisa(azar));
    for (const Operacion op : {Operacion::copia, Operacion::producto}) {
        Columnas c(GetParam());
        c.probar(op, v, std::vector<double>(v.size(), 1.0), true);
        EXPECT_TRUE(c.resultado());
        EXPECT_EQ(c.rapidos(), c.enRango());
    }
}

// mejores is AVX-512 where the processor has it, so the three run where it does.
INSTANTIATE_TEST_SUITE_P(Caminos, ColumnaTest,
                         ::testing::Values(Instrucciones::mejores, Instrucciones::avx2,
                                           Instrucciones::base));

// Values that are exactly halfway between two integers once scaled (here by 1): every path
// settles them itself, to the even integer.
TEST(Columna, EmpatesExactos) {
    const std::vector<double> empates = {123456789012345.5, 123456789012346.5, -123456789012345.5,
                                         999999999999998.5};
    std::vector<double> v;
    std::vector<std::uint64_t> aparte(empates.size());
    for (Instrucciones camino : {Instrucciones::mejores, Instrucciones::avx2, Instrucciones::base}) {
        v = empates;
        EXPECT_FALSE(redondearColumna(v.data(), v.size(), aparte.data(), camino))
            << nombre(camino);
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(bits(v[i]), bits(redondear15(empates[i]))) << empates[i];
            EXPECT_EQ(std::fmod(std::fabs(v[i]), 2), 0) << empates[i];
        }
    }
}

// What the vector paths leave, rounded one by one (with the fused multiply-add of the
// processor where they have it): every finite value as redondear15, its mark cleared; a
// non-finite value keeps its mark, and the answer says there is one.
TEST(Columna, ApartadosComoRedondear15) {
    std::vector<double> v = valores(20, 200000);
    for (Instrucciones camino : {Instrucciones::mejores, Instrucciones::avx2, Instrucciones::base}) {
        for (const bool conNoFinitos : {false, true}) {
            std::vector<double> d;
            for (double x : v) {
                if (conNoFinitos || std::isfinite(x)) d.push_back(x);
            }
            const std::vector<double> antes = d;
            std::vector<std::uint64_t> aparte(d.size());
            for (std::size_t i = 0; i < aparte.size(); ++i) aparte[i] = i % 5 != 3;
            EXPECT_EQ(redondearApartados(d.data(), aparte.data(), d.size(), camino), conNoFinitos)
                << nombre(camino);
            std::uint64_t mal = 0;
            for (std::size_t i = 0; i < d.size(); ++i) {
                const bool marcado = i % 5 != 3;
                const bool finito = std::isfinite(antes[i]);
                const double esperado = marcado && finito ? redondear15(antes[i]) : antes[i];
                mal += bits(d[i]) != bits(esperado) || (aparte[i] != 0) != (marcado && !finito);
            }
            EXPECT_EQ(mal, 0u) << nombre(camino);
        }
    }
}

}  // namespace
}  // namespace orv
