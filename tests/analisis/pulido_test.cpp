// SPDX-License-Identifier: GPL-3.0-or-later
// Roots whose rounded f is 0 or noise over a few units of the 15th digit, away from the true
// root: the search alone lists them 2 or 3 off in the last digit.
#include "analisis/pulido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analisis/raices.h"
#include "apoyo_analisis.h"

namespace orv {
namespace {

using namespace prueba;

constexpr long double piLargo = 3.141592653589793238462643383279502884L;

// The x in [desde, hasta] where sen(k*x) (degrees) is c, ascending, in long double: far
// finer than the 15 digits compared.
std::vector<double> senoIgual(long double k, long double c, double desde, double hasta) {
    const long double a = std::asin(c) * 180 / piLargo;
    std::vector<double> r;
    for (long n = -40; n <= 40; ++n)
        for (long double g : {a + 360.0L * n, 180 - a + 360.0L * n}) {
            const long double x = g / k;
            if (x >= desde && x <= hasta) r.push_back(static_cast<double>(x));
        }
    std::sort(r.begin(), r.end());
    return r;
}

// The same for cos(k*x) = c.
std::vector<double> cosenoIgual(long double k, long double c, double desde, double hasta) {
    const long double a = std::acos(c) * 180 / piLargo;
    std::vector<double> r;
    for (long n = -40; n <= 40; ++n)
        for (long double g : {a + 360.0L * n, -a + 360.0L * n}) {
            const long double x = g / k;
            if (x >= desde && x <= hasta) r.push_back(static_cast<double>(x));
        }
    std::sort(r.begin(), r.end());
    return r;
}

struct CasoPulido {
    const char* f;
    const char* g;  // null: the roots of f, else the intersections of f and g
    double desde, hasta;
    std::vector<double> raices;  // closed form, or to 22 digits by a 30-digit computation
};

class RaicesAlUltimoDigito : public ::testing::TestWithParam<CasoPulido> {};

TEST_P(RaicesAlUltimoDigito, EveryCrossingIsTheTrueRootsTextOrOneOff) {
    const CasoPulido& c = GetParam();
    Programa p;
    std::vector<std::string> textos;
    if (c.g) {
        const Intersecciones s =
            buscarIntersecciones(p.evaluador, curvaDe(c.f), curvaDe(c.g), c.desde, c.hasta, 150);
        for (const Interseccion& q : s.puntos) textos.push_back(q.x.texto);
    } else {
        Funcion f(p.evaluador, curvaDe(c.f));
        for (const Raiz& r : buscarRaices(f, c.desde, c.hasta, 150).raices) {
            EXPECT_FALSE(r.tocante) << c.f << " at " << r.texto;
            textos.push_back(r.texto);
        }
    }
    ASSERT_EQ(textos.size(), c.raices.size()) << c.f;
    for (std::size_t i = 0; i < textos.size(); ++i)
        EXPECT_TRUE(quinceDigitos(textos[i], c.raices[i]))
            << c.f << (c.g ? " = " : "") << (c.g ? c.g : "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analisis, RaicesAlUltimoDigito, ::testing::Values(
    // Rounded f is exactly 0 from -0,387636242245331 to -0,387636242245328.
    CasoPulido{"x^3-(2,73)*x-1", nullptr, -10, 10,
               {-1.423990151749446535713, -0.3876362422453278993657, 1.811626393994774435079}},
    CasoPulido{"x^3-(4,99)*x-1", nullptr, -10, 10,
               {-2.125939740772946993894, -0.2020539096080731678999, 2.327993650381020161794}},
    // The rounding of k*x alone moves the zero by a few units of x's 15th digit.
    CasoPulido{"sen(3*x)-(-0,484)", nullptr, -400, 400, senoIgual(3, -0.484L, -400, 400)},
    CasoPulido{"sen(13*x)-(-0,417)", nullptr, -400, 400, senoIgual(13, -0.417L, -400, 400)},
    CasoPulido{"sen(2*x)-(0,042)", nullptr, -400, 400, senoIgual(2, 0.042L, -400, 400)},
    CasoPulido{"cos(17*x)-(0,6)", nullptr, -100, 100, cosenoIgual(17, 0.6L, -100, 100)},
    // The search alone gives 720,000000000001.
    CasoPulido{"sen(x)", nullptr, -720, 720, {-720, -540, -360, -180, 0, 180, 360, 540, 720}},
    // Near 0 beside values near 1: the 15 digits of f reach only the 13th of x.
    CasoPulido{"exp(x/3)-(1,01)", nullptr, -10, 10, {0.0298509925595042485446}},
    CasoPulido{"exp(x/3)-(0,999)", nullptr, -10, 10, {-0.0030015010007506005}},
    CasoPulido{"exp(x/3)-(7,3)", nullptr, -10, 10, {static_cast<double>(3 * std::log(7.3L))}},
    CasoPulido{"x^2-3", nullptr, -10, 10,
               {static_cast<double>(-std::sqrt(3.0L)), static_cast<double>(std::sqrt(3.0L))}},
    CasoPulido{"exp(x)", "x+(1,535)", -5, 5, {-1.247890055822952691501, 0.8828989680471984823867}},
    CasoPulido{"x^3", "(2,73)*x+1", -10, 10,
               {-1.423990151749446535713, -0.3876362422453278993657, 1.811626393994774435079}}));
// clang-format on

TEST(Pulido, SheafMembersAndConicHalvesAreFunctionsLikeAnyOther) {
    Programa p;
    p.graficos.definirGrafico(
        'g', "x^3-P*x-1", {}, 0, tipoHaz,
        {{"parametro", "P"}, {"inicio", "1"}, {"fin", "9"}, {"variacion", "1"}});
    // Upper half: raiz2(1-x^2)-0,5 in effect, zero at +-raiz2(3)/2.
    definirCircunferencia(p, 'c', "(0)", "(-0,5)", "(1)");
    Curva miembro, mitad;
    std::string fallo;
    ASSERT_TRUE(
        curvaDeGrafico(p.graficos['g'], Mitad::ninguna, 2.73, p.traduccion, miembro, fallo));
    ASSERT_TRUE(curvaDeGrafico(p.graficos['c'], Mitad::superior, {}, p.traduccion, mitad, fallo));
    const double r3 = static_cast<double>(std::sqrt(3.0L) / 2);
    struct Caso {
        Curva curva;
        std::vector<double> raices;
    };
    for (const Caso& c :
         {Caso{miembro,
               {-1.423990151749446535713, -0.3876362422453278993657, 1.811626393994774435079}},
          Caso{mitad, {-r3, r3}}}) {
        Funcion f(p.evaluador, c.curva);
        const Raices r = buscarRaices(f, -10, 10, 150);
        ASSERT_EQ(r.raices.size(), c.raices.size()) << c.curva.codigo;
        for (std::size_t i = 0; i < c.raices.size(); ++i)
            EXPECT_TRUE(quinceDigitos(r.raices[i].texto, c.raices[i])) << c.curva.codigo;
    }
}

// The roots the polish must leave as they are: touching zeros (known to about half their
// digits), a flat crossing whose plain doubles are noise too, roots at the end of a domain
// (the plain f fails just beyond), and a root the rounded f gives exactly.
TEST(Pulido, WhatItCannotImproveStaysAsFound) {
    struct Caso {
        const char* f;
        double desde, hasta;
        std::vector<std::string> textos;
    };
    // clang-format off
    const Caso casos[] = {
        {"(x-1)^2", -10, 10, {"1"}},
        {"x^2", -3, 5, {"0"}},
        {"x^3-3*x^2+3*x-1", -10, 10, {}},  // filled below from the search alone
        {"raiz2(x-2)", 0, 10, {"2"}},
        {"raiz2(x+5)-2", -4, 6, {"-1"}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Programa p;
        Funcion f(p.evaluador, curvaDe(c.f));
        const Raices r = buscarRaices(f, c.desde, c.hasta, 150);
        std::vector<std::string> textos;
        for (const Raiz& z : r.raices) textos.push_back(z.texto);
        if (c.textos.empty()) {
            // Expanded (x-1)^3: its plain doubles cross zero many times around 1, so it keeps
            // the fewer digits the search gives it, and those digits are right.
            ASSERT_EQ(r.raices.size(), 1u) << c.f;
            EXPECT_LT(textos[0].size(), 12u) << textos[0];
            double leido = 0;
            ASSERT_TRUE(aNumero(textos[0], leido));
            EXPECT_NEAR(leido, 1, 2 * r.raices[0].incertidumbre + 1e-15);
            std::vector<Raiz> otra = r.raices;
            pulirRaices(f, otra);
            EXPECT_EQ(otra[0].texto, textos[0]);
            continue;
        }
        EXPECT_EQ(textos, c.textos) << c.f;
    }
}

}  // namespace
}  // namespace orv
