// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/biblioteca.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

// Checks the engine's numeric helpers with plain doubles, without any expression text. Rounding,
// the gamma series, factorial, integer division and remainder are called directly, while
// aplicarFuncion picks its function by number. Helpers that can fail say so in their return value
// and hand the result back through a reference, so the tests look at both.
TEST(Biblioteca, RoundsHalvesToEven) {
    const std::pair<double, double> casos[] = {{0.5, 0},   {1.5, 2},      {2.5, 2},    {-0.5, 0},
                                               {-1.5, -2}, {-2.5, -2},    {2.4999, 2}, {7.5, 8},
                                               {6.5, 6},   {1e300, 1e300}};
    for (auto [v, esperado] : casos) EXPECT_EQ(redondearEntero(v), esperado) << v;
}

TEST(Biblioteca, LnGammaFollowsTheSeries) {
    double r = 0;
    ASSERT_TRUE(lnGamma(3, r));
    EXPECT_NEAR(r, std::log(2.0), 1e-10);
    ASSERT_TRUE(lnGamma(0.5, r));
    EXPECT_NEAR(r, std::lgamma(0.5), 1e-10);
    ASSERT_TRUE(lnGamma(100, r));
    EXPECT_NEAR(r, std::lgamma(100.0), 1e-8);
    // Where a step of the series cannot be computed.
    for (double v : {0.0, -1.0, -2.0, -5.5, -6.0, -0.5, 1e308, -1e308}) {
        EXPECT_FALSE(lnGamma(v, r)) << v;
        // When the loop starts r still holds lnGamma(100), about 359.13, so the first pass proves
        // that a failed call writes 0 instead of leaving the old result.
        EXPECT_EQ(r, 0) << v;
    }
}

TEST(Biblioteca, FactorialByProductForWholeNumbers) {
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(1), 1);
    EXPECT_EQ(factorial(5), 120);
    EXPECT_EQ(factorial(20), 2432902008176640000.0);
    // Compared as a ratio, because an absolute tolerance means nothing near 7.3e306.
    EXPECT_NEAR(factorial(170) / 7.257415615307994e306, 1, 1e-14);
    EXPECT_NEAR(factorial(2.5), std::tgamma(3.5), 1e-9);
    EXPECT_NEAR(factorial(0.5), std::tgamma(1.5), 1e-9);
}

TEST(Biblioteca, IntegerDivision) {
    struct Caso {
        double a, b;
        Fallo fallo;
        double r;
    };
    // clang-format off
    const Caso casos[] = {
        {7.5, 2, Fallo::ninguno, 4},
        {6.5, 2, Fallo::ninguno, 3},
        {-7, 2, Fallo::ninguno, -3},
        {7, -2, Fallo::ninguno, -3},
        {7, 0.4, Fallo::numerico, 0},
        {3e9, 2, Fallo::numerico, 0},
        {2147483647.5, 1, Fallo::numerico, 0},  // rounds to 2^31
        {-2147483648.5, 1, Fallo::ninguno, -2147483648.0},
        {-2147483648.0, -1, Fallo::numerico, 0},
        {2147483647, 2147483647, Fallo::ninguno, 1},
    };
    // clang-format on
    for (const auto& c : casos) {
        double r = 0;
        EXPECT_EQ(divisionEntera(c.a, c.b, r), c.fallo) << c.a << " \\ " << c.b;
        if (c.fallo == Fallo::ninguno) {
            EXPECT_EQ(r, c.r) << c.a << " \\ " << c.b;
        }
    }
}

TEST(Biblioteca, FunctionDomains) {
    struct Caso {
        int numero;
        double v;
        Fallo fallo;
    };
    // clang-format off
    const Caso casos[] = {
        {4, 0, Fallo::logaritmo},  {5, -1e-6, Fallo::logaritmo}, {4, 1e-300, Fallo::ninguno},
        {7, -1e-300, Fallo::raiz}, {8, -1, Fallo::raiz},         {15, -1, Fallo::raiz},
        {17, -1, Fallo::raiz},     {7, 0, Fallo::ninguno},       {8, 0, Fallo::ninguno},
        {0, 0, Fallo::lnGamma},    {1, -1, Fallo::lnGamma},      {9, 0, Fallo::ninguno},
        {18, 1, Fallo::sintaxis},  {-1, 1, Fallo::sintaxis},
    };
    // clang-format on
    for (const auto& c : casos) {
        double r = 0;
        EXPECT_EQ(aplicarFuncion(c.numero, c.v, r), c.fallo) << c.numero << "@" << c.v;
    }
    double r = 0;
    aplicarFuncion(9, 0, r);
    EXPECT_TRUE(std::isinf(r));  // the caller reports it as a numeric failure
}

TEST(Biblioteca, TwinsAgree) {
    for (double v : {0.0, 0.3, 2.0, 27.0, 90.0, -45.0}) {
        double a = 0, b = 0;
        aplicarFuncion(10, v, a);
        aplicarFuncion(14, v, b);
        EXPECT_EQ(a, b);
        aplicarFuncion(3, v, a);
        aplicarFuncion(16, v, b);
        EXPECT_EQ(a, b);
        // The roots refuse negative values, so -45 is left out here.
        if (v >= 0) {
            aplicarFuncion(7, v, a);
            aplicarFuncion(15, v, b);
            EXPECT_EQ(a, b);
            aplicarFuncion(8, v, a);
            aplicarFuncion(17, v, b);
            EXPECT_EQ(a, b);
        }
    }
}

TEST(Biblioteca, Remainder) {
    const std::tuple<double, double, double> casos[] = {
        {7, 3, 1}, {-7, 3, 2}, {7.5, 2, 1.5}, {-0.5, 1, 0.5}, {6, 3, 0}};
    // The remainder goes with the floor of the quotient: -7 - 3 * floor(-7 / 3) = -7 + 9 = 2.
    for (auto [a, b, r] : casos) EXPECT_DOUBLE_EQ(resto(a, b), r) << a << " " << b;
}

}  // namespace
}  // namespace orv
