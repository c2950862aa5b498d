// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analisis/derivada.h"
#include "analisis/integral.h"
#include "analisis/textos.h"
#include "apoyo_analisis.h"

namespace orv {
namespace {

using namespace prueba;

// One derivative to check: the function, the point, the order (1 or 2) and the exact value.
struct CasoDerivada {
    const char* ecuacion;
    double x;
    int orden;
    double valor;  // in closed form
};

class DerivadasConocidas : public ::testing::TestWithParam<CasoDerivada> {};

TEST_P(DerivadasConocidas, WithinOneInAHundredMillion) {
    const CasoDerivada& c = GetParam();
    Programa p;
    Funcion f(p.evaluador, curvaDe(c.ecuacion));
    const Derivada d = derivar(f, c.x, c.orden, p.traduccion);
    ASSERT_TRUE(d.exito) << c.ecuacion << ": " << d.fallo;
    // A relative error means nothing against 0, as relativo() would divide by 1e-300. For x^3 at 0
    // or sen(x) at 90 the bound is absolute instead.
    if (c.valor == 0)
        EXPECT_LE(std::fabs(d.valor), 1e-9) << c.ecuacion;
    else
        EXPECT_TRUE(relativo(d.valor, c.valor, 1e-8)) << c.ecuacion << " at " << c.x;
}

// The program's sen takes degrees while std::sin and std::cos take radians. Each derivation
// therefore brings out a factor pi/180: at 30 the slope of sen(x) is grado * cos(30°), about
// 0.0151, and the second derivative carries the factor squared.
const double grado = pi / 180;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analisis, DerivadasConocidas, ::testing::Values(
    CasoDerivada{"x^3", 2, 1, 12},
    CasoDerivada{"x^3", -0.5, 1, 0.75},
    CasoDerivada{"x^3", 2, 2, 12},
    CasoDerivada{"x^3", 0, 1, 0},
    CasoDerivada{"sen(x)", 30, 1, grado * std::cos(30 * grado)},
    CasoDerivada{"sen(x)", 90, 1, 0},
    CasoDerivada{"sen(x)", 30, 2, -grado * grado * std::sin(30 * grado)},
    CasoDerivada{"exp(x)", 1, 1, std::exp(1.0)},
    CasoDerivada{"exp(x)", -3, 2, std::exp(-3.0)},
    CasoDerivada{"exp(x)", 20, 1, std::exp(20.0)},
    CasoDerivada{"ln(x)", 0.001, 1, 1000},
    CasoDerivada{"ln(x)", 1e6, 1, 1e-6},
    CasoDerivada{"1/x", 0.5, 2, 16},
    CasoDerivada{"abs(x)", 2, 1, 1},
    CasoDerivada{"raiz2(x)", 4, 1, 0.25},
    // The central tableau settles at a wide step there; the one-sided check must not call it
    // a corner.
    CasoDerivada{"exp(x)", 45, 1, std::exp(45.0)},
    CasoDerivada{"exp(x)", 50, 1, std::exp(50.0)},
    CasoDerivada{"exp(x)", 55, 2, std::exp(55.0)},
    // Nearer the edge of the domain than the usual steps.
    CasoDerivada{"raiz2(x)", 1e-6, 1, 500},
    CasoDerivada{"raiz2(x)", 1e-10, 1, 50000},
    // Constants, also large ones: the same value farther away too.
    CasoDerivada{"5", 3, 1, 0},
    CasoDerivada{"1000000", 3, 1, 0},
    // A narrow step whose tableau agrees with itself on rounding noise must not win.
    CasoDerivada{"exp(x)*cos(x)", 1.561, 2,
                 std::exp(1.561) * ((1 - grado * grado) * std::cos(1.561 * grado) -
                                    2 * grado * std::sin(1.561 * grado))},
    CasoDerivada{"x^5-3*x", 1.467, 2, 20 * 1.467 * 1.467 * 1.467},
    // f'' is 3E-4 of f there: only steps wider than a tenth keep f's rounding out of 8 digits.
    CasoDerivada{"sen(x)", 1, 2, -grado * grado * std::sin(grado)},
    CasoDerivada{"sen(x)", -1, 2, grado * grado * std::sin(grado)},
    // Wide steps reach where these have fallen to 0 and agree with themselves there.
    CasoDerivada{"exp(-x^2)", 0.5, 1, -std::exp(-0.25)},
    CasoDerivada{"exp(-x^2)", 3, 1, -6 * std::exp(-9.0)},
    CasoDerivada{"exp(-x^2)", 10, 1, -20 * std::exp(-100.0)},
    CasoDerivada{"x*exp(-x^2)", 1, 1, -std::exp(-1.0)}));
// clang-format on

TEST(Derivadas, NoNumberWhereThereIsNoDerivative) {
    struct Caso {
        const char* ecuacion;
        double x;
        int orden;
        const char* motivo;
    };
    Programa p;
    p.traduccion.idioma = "EN";
    for (const Caso& c :
         {Caso{"abs(x)", 0, 1, "has no derivative at x=0"},
          Caso{"abs(x)", 0, 2, "has no second derivative at x=0"},
          Caso{"x*abs(x)", 0, 2, "has no second derivative at x=0"},
          Caso{"raiz3(abs(x))", 0, 1, "has no derivative at x=0"},
          Caso{"sgn(x)", 0, 1, "has no derivative at x=0"}, Caso{"raiz2(x)", 0, 1, "fails near it"},
          Caso{"1/x", 0, 1, "The function fails at x=0"},
          Caso{"ln(x)", -1, 1, "The function fails at x=-1"},
          // 15 digits of 1E15+x^2 are the same all around x=1: no slope to see.
          Caso{"x^2+1e15", 1, 1, "values do not change enough near x"},
          Caso{"x^2+1e15", 1, 2, "values do not change enough near x"},
          // Known to 6 digits at best so close to 0: no number.
          Caso{"x^x", 1e-6, 2, "values do not change enough near x"}}) {
        Funcion f(p.evaluador, curvaDe(c.ecuacion));
        const Derivada d = derivar(f, c.x, c.orden, p.traduccion);
        EXPECT_FALSE(d.exito) << c.ecuacion << " gave " << aTexto(d.valor);
        EXPECT_NE(d.fallo.find(c.motivo), std::string::npos) << c.ecuacion << ": " << d.fallo;
    }
}

// The failure nearest x is named, not one a wide step met.
TEST(Derivadas, AFailureNextToXNamesThePointNextToIt) {
    Programa p;
    p.traduccion.idioma = "EN";
    Funcion f(p.evaluador, curvaDe("raiz2(x)"));
    const Derivada d = derivar(f, 0, 1, p.traduccion);
    ASSERT_FALSE(d.exito);
    EXPECT_NE(d.fallo.find("fails near it, x=-1E-12:"), std::string::npos) << d.fallo;
}

// The error reported covers the 15-digit rounding of f, so that only digits known are shown.
TEST(Derivadas, TheErrorCoversTheRoundingOfTheFunctionsValues) {
    Programa p;
    Funcion f(p.evaluador, curvaDe("-1/x"));
    const Derivada d = derivar(f, 0.5, 1, p.traduccion);
    ASSERT_TRUE(d.exito) << d.fallo;
    EXPECT_GE(d.error, std::fabs(d.valor - 4));
    EXPECT_EQ(textoDerivada(d), "4");
}

// The text keeps the digits a reading within 1E-8 needs, whatever the estimate says.
TEST(Derivadas, TheTextIsNeverCutBelowTheDigitsOfTheGoal) {
    Programa p;
    Funcion f(p.evaluador, curvaDe("tan(x)"));
    const Derivada d = derivar(f, 1.072, 2, p.traduccion);
    ASSERT_TRUE(d.exito) << d.fallo;
    const double k = grado, c = std::cos(1.072 * k);
    const double exacto = 2 * k * k * std::tan(1.072 * k) / (c * c);
    double leido = 0;
    ASSERT_TRUE(aNumero(textoDerivada(d), leido));
    EXPECT_TRUE(relativo(leido, exacto, 1e-8)) << textoDerivada(d);
}

// The limits may run backwards: x^2 from 3 to 0 has integral -9, while its area stays 9.
struct CasoIntegral {
    const char* ecuacion;
    double a, b;
    double integral, area;  // in closed form
};

class IntegralesConocidas : public ::testing::TestWithParam<CasoIntegral> {};

TEST_P(IntegralesConocidas, WithinOneInAMillionMillion) {
    const CasoIntegral& c = GetParam();
    Programa p;
    Funcion f(p.evaluador, curvaDe(c.ecuacion));
    const Integral r = integrar(f, c.a, c.b, p.traduccion);
    ASSERT_TRUE(r.exito) << c.ecuacion << ": " << r.fallo;
    if (c.integral == 0)
        EXPECT_LE(std::fabs(r.integral), 1e-12 * c.area) << c.ecuacion;
    else
        EXPECT_TRUE(relativo(r.integral, c.integral, 1e-12)) << c.ecuacion;
    EXPECT_TRUE(relativo(r.area, c.area, 1e-12)) << c.ecuacion;
    EXPECT_LE(r.error, 1e-12 * c.area) << c.ecuacion;
    // Where the parts cancel, the estimate answers for the integral too.
    EXPECT_LE(r.error, 1e-12 * std::max(std::fabs(c.integral), 1e-2 * c.area)) << c.ecuacion;
    EXPECT_GE(r.error, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analisis, IntegralesConocidas, ::testing::Values(
    CasoIntegral{"x^2", 0, 3, 9, 9},
    CasoIntegral{"x^2", 3, 0, -9, 9},
    CasoIntegral{"sen(x)", 0, 180, 360 / pi, 360 / pi},
    CasoIntegral{"sen(x)", 0, 360, 0, 720 / pi},
    CasoIntegral{"exp(-x^2)", -10, 10, std::sqrt(pi), std::sqrt(pi)},
    CasoIntegral{"x", -1, 2, 1.5, 2.5},
    CasoIntegral{"1/x", 1, std::exp(1.0), 1, 1},
    CasoIntegral{"abs(x-1)", 0, 3, 2.5, 2.5},
    // Not smooth but bounded: refined deep at 0 and still a number.
    CasoIntegral{"raiz2(x)", 0, 1, 2.0 / 3, 2.0 / 3},
    CasoIntegral{"1-raiz2(abs(x))", -1, 1, 2.0 / 3, 2.0 / 3},
    CasoIntegral{"sgn(x)", -1, 2, 1, 3},
    // Zero at every node of the first pieces: the samples of a root search show the peak.
    CasoIntegral{"exp(-x^2)", -1e6, 1e6, std::sqrt(pi), std::sqrt(pi)},
    CasoIntegral{"exp(-x)", 0, 1e6, 1, 1},
    // |f| has a corner at each of its 29 zeros: the area is summed between them.
    CasoIntegral{"sen(100*x)*cos(x)", -78.1, -26.7, 0.396363000359947, 19.1857591161204},
    // Parts that cancel: the integral is 1/69 of the area and still to 1E-12 of itself.
    CasoIntegral{"sen(30*x)*cos(x)", -41.8, -16.4, -0.19914743773401344, 13.734632432065524},
    CasoIntegral{"0*x", -4, 4, 0, 0}));
// clang-format on

// Integrals whose positive and negative parts cancel, over many periods: the values' own
// rounding (x to 15 digits) puts 1E-12 of the integral out of reach, never 1E-12 of the area;
// a result 0 within its estimate reads 0.
struct CasoCancelacion {
    const char* ecuacion;
    double a, b;
    double integral, area;  // the area in closed form, or 0 where it is not asked
    bool deSiMisma;         // within 1E-12 of the integral itself
};

class IntegralesQueSeCancelan : public ::testing::TestWithParam<CasoCancelacion> {};

TEST_P(IntegralesQueSeCancelan, ConvergeAndReadZeroWhenZero) {
    const CasoCancelacion& c = GetParam();
    Programa p;
    Funcion f(p.evaluador, curvaDe(c.ecuacion));
    const Integral r = integrar(f, c.a, c.b, p.traduccion);
    ASSERT_TRUE(r.exito) << c.ecuacion << " " << c.b << ": " << r.fallo;
    if (c.area > 0) {
        EXPECT_TRUE(relativo(r.area, c.area, 1e-12)) << c.ecuacion << " " << c.b;
        EXPECT_LE(r.error, 1e-12 * c.area) << c.ecuacion << " " << c.b;
    }
    EXPECT_LE(std::fabs(r.integral - c.integral), r.error) << c.ecuacion << " " << c.b;
    if (c.deSiMisma) {
        EXPECT_TRUE(relativo(r.integral, c.integral, 1e-12)) << c.ecuacion;
    }
    const std::string texto = textoIntegral(r.integral, r.error);
    if (c.integral == 0) {
        EXPECT_EQ(texto, "0") << c.ecuacion << " " << c.b;
    } else {
        double leido = 0;
        ASSERT_TRUE(aNumero(texto, leido)) << texto;
        EXPECT_LE(std::fabs(leido - c.integral), r.error) << texto;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analisis, IntegralesQueSeCancelan, ::testing::Values(
    CasoCancelacion{"sen(x)", 0, 36000, 0, 72000 / pi, false},
    CasoCancelacion{"sen(x)", 0, 3600, 0, 7200 / pi, false},
    CasoCancelacion{"sen(x)", 0, 360, 0, 720 / pi, false},
    CasoCancelacion{"cos(x)", 0, 720, 0, 1440 / pi, false},
    CasoCancelacion{"sen(x)", 100000, 136000, 0, 72000 / pi, false},
    CasoCancelacion{"sen(x)", 0, 36090, 180 / pi, 72180 / pi, false},
    CasoCancelacion{"sen(30*x)*cos(x)", -69, 27.2, 0.0892836166616720, 0, true}));
// clang-format on

TEST(Integrales, FailuresAndUnboundedFunctionsGiveATextNamingX) {
    struct Caso {
        const char* ecuacion;
        double a, b;
        const char* motivo;
    };
    Programa p;
    p.traduccion.idioma = "EN";
    // Either the function fails at a node there or the refinement does not settle there.
    for (const Caso& c :
         {Caso{"1/x", -1, 1, " x=0:"}, Caso{"1/x", 0, 1, " x=0:"}, Caso{"1/x", -1, 2, " x=0:"},
          Caso{"1/(x-2)^2", 0, 3, " x=2:"}, Caso{"1/(x-2,5)", 0, 3, " x=2,5:"},
          Caso{"raiz2(x)", -1, 1, "The function fails at x=-"},
          Caso{"ln(x-5)", 0, 10, "The function fails at x="},
          // Integrable poles: the sum converges, but to the integral of no function there.
          Caso{"1/raiz2(x)", 0, 1, "unbounded near x=0:"},
          Caso{"1/raiz2(abs(x))", -1, 2, "unbounded near x=0:"},
          Caso{"ln(abs(x))", -1, 2, "unbounded near x=0:"},
          Caso{"ln(x)", 0, 1, "unbounded near x=0:"},
          Caso{"1/raiz2(1-x)", 0, 1, " x=1"},
          Caso{"3+1/raiz2(abs(x-1/3))", 0, 1, " x=0,3333333"}}) {
        Funcion f(p.evaluador, curvaDe(c.ecuacion));
        const Integral r = integrar(f, c.a, c.b, p.traduccion);
        EXPECT_FALSE(r.exito) << c.ecuacion << " gave " << aTexto(r.integral);
        EXPECT_NE(r.fallo.find(c.motivo), std::string::npos) << c.ecuacion << ": " << r.fallo;
    }
}

TEST(Integrales, AWidthBeyondTheDoubleRangeNamesTheNodeThatFailed) {
    Programa p;
    Funcion f(p.evaluador, curvaDe("1/(1+x^2)"));
    // Both limits are finite, but their distance, 2e308, is above the largest double, about
    // 1.8e308, so b - a is infinite.
    const Integral r = integrar(f, -1e308, 1e308, p.traduccion);
    EXPECT_FALSE(r.exito);
    // 1+x^2 leaves the double range far out, not at 0.
    EXPECT_EQ(r.fallo.find("x=0:"), std::string::npos) << r.fallo;
    // Matches the exponents E+300 to E+309, nodes of the size of the limits. The square already
    // overflows from about 1.3e154 on. Only number texts are compared, so the language need not be
    // set.
    EXPECT_NE(r.fallo.find("E+30"), std::string::npos) << r.fallo;
}

TEST(Integrales, TheAreaBetweenTwoCurves) {
    Programa p;
    // x and x^2 meet at 0 and 1: the area between them on 0..2 is 1/6 + 5/6.
    Funcion f(p.evaluador, curvaDe("x"), curvaDe("x^2"));
    // The integral is signed, first curve minus second: 1/6 on 0..1 and -5/6 on 1..2 give -2/3,
    // while the area adds both sizes to 1.
    const Integral r = integrar(f, 0, 2, p.traduccion);
    ASSERT_TRUE(r.exito) << r.fallo;
    EXPECT_TRUE(relativo(r.integral, 2.0 - 8.0 / 3.0, 1e-12));
    EXPECT_TRUE(relativo(r.area, 1.0, 1e-12));
}

}  // namespace
}  // namespace orv
