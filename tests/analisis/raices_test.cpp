// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/raices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "apoyo_analisis.h"

namespace orv {
namespace {

using namespace prueba;

// Checks the root and intersection searches against answers that can be worked out on paper, and
// the notices that go with an empty or partial list. A formula text or a stored graph is turned
// into a Curva; buscarRaices takes it wrapped in a Funcion bound to the evaluator, while
// buscarIntersecciones takes the evaluator and two curves. The parameterized test covers ordinary
// roots from a table, and the later tests cover notices, sheaves, conic halves, refused graphs and
// the list limit. Found numbers are mostly checked through their text. Angles are in degrees, so
// sen(x) is zero at multiples of 180.
struct CasoRaices {
    const char* ecuacion;
    double desde, hasta;
    std::vector<double> raices;  // in closed form
    bool tocantes;               // touching zeros: within 1E-7 instead of 15 digits
};

// Both ends are included, and each value comes from adding paso to the one before, which stays
// exact for the whole numbers used here: multiplos(9, -9, 9) gives -9, 0, 9, the zeros of
// sen(x*20) between -10 and 10. paso must be positive, or the loop does not end.
std::vector<double> multiplos(double paso, double desde, double hasta) {
    std::vector<double> r;
    for (double v = desde; v <= hasta; v += paso) r.push_back(v);
    return r;
}

void comprobarRaices(const CasoRaices& c, bool radianes) {
    Programa p;
    if (radianes) p.fijarAngulos(UnidadAngulo::radianes);
    Funcion f(p.evaluador, curvaDe(c.ecuacion));
    // 150 intervals: the plot's samples of a 640-pixel window at quality 25.
    const Raices r = buscarRaices(f, c.desde, c.hasta, 150);
    ASSERT_EQ(r.raices.size(), c.raices.size()) << c.ecuacion;
    EXPECT_EQ(r.mas, 0u);
    EXPECT_FALSE(r.aviso.sinValores) << c.ecuacion;
    EXPECT_FALSE(r.aviso.oscilacion) << c.ecuacion;
    EXPECT_FALSE(r.aviso.sinResolver) << c.ecuacion;
    for (std::size_t i = 0; i < c.raices.size(); ++i) {
        const Raiz& z = r.raices[i];
        if (c.tocantes) {
            double leido = 0;
            ASSERT_TRUE(aNumero(z.texto, leido)) << z.texto;
            EXPECT_NEAR(leido, c.raices[i], 1e-7) << c.ecuacion;
            EXPECT_TRUE(z.tocante);
        } else {
            EXPECT_TRUE(quinceDigitos(z.texto, c.raices[i])) << c.ecuacion;
            EXPECT_FALSE(z.tocante) << c.ecuacion << " at " << z.texto;
        }
    }
}

class RaicesConocidas : public ::testing::TestWithParam<CasoRaices> {};

TEST_P(RaicesConocidas, EveryRootToItsFifteenDigitsAndNoOther) {
    comprobarRaices(GetParam(), false);
}

class RaicesConocidasRadianes : public ::testing::TestWithParam<CasoRaices> {};

TEST_P(RaicesConocidasRadianes, EveryRootToItsFifteenDigitsAndNoOther) {
    comprobarRaices(GetParam(), true);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Analisis, RaicesConocidas, ::testing::Values(
    CasoRaices{"x^2-2", -10, 10, {-std::sqrt(2.0), std::sqrt(2.0)}, false},
    CasoRaices{"sen(x)", -720, 720, multiplos(180, -720, 720), false},
    CasoRaices{"x^3-x", -10, 10, {-1, 0, 1}, false},
    CasoRaices{"sen(x*20)*3", -10, 10, multiplos(9, -9, 9), false},
    // Its rounding noise crosses zero several times around 1.
    CasoRaices{"x^3-6*x^2+11*x-6", -10, 10, {1, 2, 3}, false},
    CasoRaices{"1/x", -10, 10, {}, false},
    CasoRaices{"tan(x)", -400, 400, multiplos(180, -360, 360), false},
    CasoRaices{"ln(x)", 0.5, 2, {1}, false},
    CasoRaices{"ln(x)", -3, 7, {1}, false},
    CasoRaices{"x^3-2", -5, 5, {std::cbrt(2.0)}, false},
    CasoRaices{"raiz2(x+5)-2", -4, 6, {-1}, false},
    CasoRaices{"cos(x)-0,5", 0, 400, {60, 300}, false},
    CasoRaices{"exp(x)-10", -3, 7, {std::log(10.0)}, false},
    CasoRaices{"(x-0,001)*(x-0,002)", -1, 1, {0.001, 0.002}, false},
    CasoRaices{"(x-1)^2", -10, 10, {1}, true},
    CasoRaices{"x^2", -3, 5, {0}, true},
    CasoRaices{"x^2-2*x+1", -10, 10, {1}, true},
    CasoRaices{"x^2+1", -10, 10, {}, false},
    // On the axis over a stretch: no isolated root.
    CasoRaices{"0*x", -10, 10, {}, false},
    CasoRaices{"abs(x)-x", -10, 10, {}, false},
    CasoRaices{"sgn(x)", -10, 10, {0}, false},
    CasoRaices{"abs(x)/x", -10, 10, {}, false},
    CasoRaices{"abs(x)/x", -10, 10.3, {}, false},
    CasoRaices{"1/(x-3)+0*x", -10, 10, {}, false},
    // Widths and values beyond the doubles: x^2 overflows at every sample but the middle.
    CasoRaices{"x", -1e308, 1e308, {0}, false},
    CasoRaices{"x-1", -1.7e308, 1.7e308, {1}, false},
    CasoRaices{"x^2-2", -1e200, 1e200, {-std::sqrt(2.0), std::sqrt(2.0)}, false},
    // Every sample of the equal steps overflows; the quarter octaves near 0 do not.
    CasoRaices{"x^2-2", -1e300, 1e300, {-std::sqrt(2.0), std::sqrt(2.0)}, false},
    CasoRaices{"x^2-2", -1e300, 0, {-std::sqrt(2.0)}, false},
    // Roots closer together than the samples: the four below 1/180 lie in the first step.
    CasoRaices{"sen(1/x)", 0.001, 10, {1.0 / 900, 1.0 / 720, 1.0 / 540, 1.0 / 360, 1.0 / 180},
               false},
    CasoRaices{"sen(1/x)", 0.0005, 10, {1.0 / 1980, 1.0 / 1800, 1.0 / 1620, 1.0 / 1440,
                                        1.0 / 1260, 1.0 / 1080, 1.0 / 900, 1.0 / 720, 1.0 / 540,
                                        1.0 / 360, 1.0 / 180}, false},
    CasoRaices{"sen(x*3000)", 0, 1, multiplos(0.06, 0, 0.9601), false},
    // Far out the rounding of x*pi/180 leaves a staircase 2E-9 high around each crossing.
    CasoRaices{"sen(x)", 99999000, 100001000, multiplos(180, 99999000, 100001000), false},
    // Past 1E9 the steps of x's 15 digits make the staircase taller than a ten-thousandth of
    // the samples beside it.
    CasoRaices{"sen(x)", 999999000, 1000001000, multiplos(180, 999999000, 1000001000), false},
    CasoRaices{"raiz2(x)-3", -1e308, 1e308, {9}, false},
    // Touching zeros whose rounded values bottom out above 0 (x^2 is never 2 to 15 digits,
    // sen(180) is 1E-16): found from the floor of |f| narrowed on the plain doubles.
    CasoRaices{"(x^2-2)^2", -10, 10, {-std::sqrt(2.0), std::sqrt(2.0)}, true},
    // The same expanded: terms of 16 blur f by 1E-14 around its floor.
    CasoRaices{"x^4-4*x^2+4", -10, 10, {-std::sqrt(2.0), std::sqrt(2.0)}, true},
    CasoRaices{"(x^2-3)^2", -10, 10, {-std::sqrt(3.0), std::sqrt(3.0)}, true},
    CasoRaices{"(x^3-2)^2", -10, 10, {std::cbrt(2.0)}, true},
    CasoRaices{"(x-pi)^2", -10, 10, {M_PI}, true},
    CasoRaices{"(x*x-x-1)^2", -10, 10, {(1 - std::sqrt(5.0)) / 2, (1 + std::sqrt(5.0)) / 2}, true},
    CasoRaices{"(x*x-x-1)^2", 0, 5, {(1 + std::sqrt(5.0)) / 2}, true},
    CasoRaices{"(sen(x))^2", 0, 400, {0, 180, 360}, true},
    CasoRaices{"(sen(x)-0,5)^2", -10, 400, {30, 150, 390}, true},
    CasoRaices{"(ln(x)-0,5)^2", 0.5, 5, {std::exp(0.5)}, true},
    // A few millionths around 0 where cos(x) rounds to 1: the flat bottom of a touch, not a
    // stretch on the axis.
    CasoRaices{"1-cos(x)", -10, 10, {0}, true},
    CasoRaices{"cos(x)-1", -400, 400, {-360, 0, 360}, true},
    CasoRaices{"1-cos(x)^2", -10, 10, {0}, true},
    // A flat bottom cut by an end of the interval: the touch is outside unless it is the end.
    CasoRaices{"1-cos(x)^2", 0.001, 5, {}, false},
    CasoRaices{"(x-1)^2", 1.00000001, 3, {}, false},
    CasoRaices{"(x-1)^2", 0.99999999, 3, {1}, true},
    CasoRaices{"(x-1)^2", 1, 3, {1}, true},
    CasoRaices{"x^2", -5, 0, {0}, true},
    // Near 0 the 15 digits of exp(x) and x+1 leave a band of noise whose sign flips at random:
    // neither an oscillation nor a crowd of roots.
    CasoRaices{"exp(x)-x-1", -10, 10, {0}, true},
    CasoRaices{"exp(x)-x-1", -1, 1, {0}, true},
    CasoRaices{"ln(1+x)-x", -0.5, 10, {0}, true},
    // Not touching: the lowest value is more than the doubles can tell from 0 (its zeros lie
    // 1E-15 off the axis, 36 doubles of 1/7), or the minimum is no parabola.
    CasoRaices{"(x-1/7)^2+(1e-30)", -10, 10, {}, false},
    CasoRaices{"(x-1/7)^2+(1e-20)", -10, 10, {}, false},
    CasoRaices{"abs(x)+(1e-300)", -10, 10, {}, false},
    // A crossing of higher order: for 1E-5 on either side of 0 the rounded values are noise
    // below the 15 digits of sen(x) and x*pi/180, and their sign flips at random.
    CasoRaices{"sen(x)-x*pi/180", -10, 10, {0}, false},
    CasoRaices{"sen(x)-x*pi/180", -400, 400, {0}, false},
    CasoRaices{"x*pi/180-sen(x)", -1, 1, {0}, false},
    CasoRaices{"sen(x-30)-(x-30)*pi/180", 20, 45, {30}, false}));

INSTANTIATE_TEST_SUITE_P(Analisis, RaicesConocidasRadianes, ::testing::Values(
    CasoRaices{"sen(x)", -10, 10, multiplos(M_PI, -3 * M_PI, 3 * M_PI), false},
    CasoRaices{"x^3-x", -2, 2, {-1, 0, 1}, false},
    CasoRaices{"(x-1)^2-(1e-14)", -10, 10, {1 - 1e-7, 1 + 1e-7}, false},
    // Crossings of higher order, in the rounding's noise near 0.
    CasoRaices{"x-sen(x)", -1, 1, {0}, false},
    CasoRaices{"x-sen(x)", -10, 10, {0}, false},
    CasoRaices{"tan(x)-x", -1, 1, {0}, false},
    CasoRaices{"exp(x)-1-x-x^2/2", -1, 1, {0}, false},
    CasoRaices{"exp(x)-1-x-x^2/2", -10, 10, {0}, false}));
// clang-format on

// Past the list the roots are counted: sen(1/x) from 5E-6 and 5E-5 has its zeros 1/(180 k)
// (in radians 1/(pi k)) closer together than the samples near the start, in stretches made
// finer round by round.
TEST(Raices, RootsPastTheListAreCountedWhereTheSamplesWereMadeFiner) {
    struct Caso {
        double desde;
        bool radianes;
        std::size_t todas;  // the k with 1/(180 k) (or 1/(pi k)) >= desde
    };
    for (const Caso& c : {Caso{5e-5, false, 111}, Caso{5e-6, false, 1111},
                          Caso{0.001, true, 318}, Caso{0.0001, true, 3183}}) {
        Programa p;
        if (c.radianes) p.fijarAngulos(UnidadAngulo::radianes);
        Funcion f(p.evaluador, curvaDe("sen(1/x)"));
        const Raices r = buscarRaices(f, c.desde, 10, 150);
        EXPECT_FALSE(r.aviso.oscilacion || r.aviso.sinResolver) << c.desde;
        ASSERT_EQ(r.raices.size(), limiteRaices) << c.desde;
        EXPECT_EQ(r.raices.size() + r.mas, c.todas) << c.desde;
        // The list holds the smallest, for the largest k, in order.
        const double vuelta = c.radianes ? pi : 180.0;
        const std::size_t k = c.todas;
        EXPECT_TRUE(quinceDigitos(r.raices.front().texto, 1.0 / (vuelta * k))) << c.desde;
        EXPECT_TRUE(quinceDigitos(r.raices.back().texto, 1.0 / (vuelta * (k - 99)))) << c.desde;
    }
}

// sen(x) over 0..1E9 in degrees: equal steps of 5000 turn it into a smooth wave of nine
// samples, with a sign change every few; the samples between them show the aliasing, and
// the search says so instead of a confident count (5 555 556 roots, it said 44 786).
TEST(Raices, AWaveAliasedByTheEqualStepsIsToldNotMiscounted) {
    for (const double hasta : {1e8, 1e9}) {
        Programa p;
        Funcion f(p.evaluador, curvaDe("sen(x)"));
        const Raices r = buscarRaices(f, 0, hasta, 150);
        ASSERT_TRUE(r.aviso.sinResolver) << hasta;
        EXPECT_LE(r.aviso.sinResolver->first, hasta / 1000);
        EXPECT_EQ(r.aviso.sinResolver->second, hasta);
        for (const Raiz& z : r.raices) {
            const double k = std::round(z.x / 180);
            EXPECT_TRUE(quinceDigitos(z.texto, 180 * k)) << z.texto;
        }
    }
}

// A list that is not the whole answer says so: nothing could be evaluated, or the sign flips
// toward a gap faster than any sampling resolves (sen(1/x) toward 0, in degrees its zeros are
// the x = 1/(180 k)). Whatever is listed is a root.
TEST(Raices, WhatTheSearchCannotAnswerIsSaid) {
    struct Caso {
        const char* ecuacion;
        double desde, hasta;
        bool sinValores;
        std::optional<double> oscilacion;
    };
    for (const Caso& c :
         {Caso{"raiz2(-1-x^2)", -10, 10, true, std::nullopt},
          Caso{"ln(x)", -5, -1, true, std::nullopt}, Caso{"sen(1/x)", -10, 10, false, 0.0},
          Caso{"sen(1/x)", 0, 10, false, 0.0}, Caso{"sen(1/x)", 0, 1, false, 0.0},
          Caso{"sen(1/(x-2))", -3, 7, false, 2.0}}) {
        Programa p;
        p.traduccion.idioma = "EN";
        Funcion f(p.evaluador, curvaDe(c.ecuacion));
        const Raices r = buscarRaices(f, c.desde, c.hasta, 150);
        EXPECT_EQ(r.aviso.sinValores, c.sinValores) << c.ecuacion;
        // Said of the gap: the sign flips toward it, or the finest samples there do not
        // resolve the function.
        if (c.oscilacion) {
            const bool cerca = r.aviso.oscilacion == c.oscilacion ||
                               (r.aviso.sinResolver && r.aviso.sinResolver->first <= *c.oscilacion &&
                                r.aviso.sinResolver->second >= *c.oscilacion);
            EXPECT_TRUE(cerca) << c.ecuacion;
        } else {
            EXPECT_FALSE(r.aviso.oscilacion || r.aviso.sinResolver) << c.ecuacion;
        }
        const std::string texto = textoAviso(p.traduccion, r.aviso);
        if (c.sinValores) {
            EXPECT_TRUE(r.raices.empty());
            EXPECT_NE(texto.find("no value at any sample"), std::string::npos) << texto;
            // The evaluator's own reason follows.
            EXPECT_GT(texto.size(), texto.find("\r\n") + 4) << texto;
        } else {
            EXPECT_NE(texto.find("than the search can tell apart"), std::string::npos) << texto;
            EXPECT_FALSE(r.raices.empty()) << c.ecuacion;
        }
        const double centro = c.oscilacion.value_or(0);
        for (const Raiz& z : r.raices) {
            // Within the interval: none from the finer samples a hair beyond its ends.
            EXPECT_GE(z.x, c.desde) << c.ecuacion;
            EXPECT_LE(z.x, c.hasta) << c.ecuacion;
            const double k = 1 / (180 * (z.x - centro));
            EXPECT_NEAR(k, std::round(k), 1e-6 * std::fabs(k)) << c.ecuacion << " " << z.texto;
        }
    }
}

// A function that is 0 over a stretch has no isolated root to list: the stretch is said.
TEST(Raices, AStretchOnTheAxisIsSaid) {
    struct Caso {
        const char* f;
        const char* g;  // "" for the roots of f
        double desde, hasta;
        // An empty text means that no notice at all is expected.
        const char* texto;
    };
    for (const Caso& c : {Caso{"abs(x)-x", "", -10, 10, "The function is 0 from x=0 to x=10"},
                          Caso{"0*x", "", -3, 5, "The function is 0 from x=-3 to x=5"},
                          Caso{"x^3", "x^3", -3, 5, "The graphs coincide from x=-3 to x=5."},
                          Caso{"x^2-4", "", -10, 10, ""}, Caso{"x", "x^2", -10, 10, ""}}) {
        Programa p;
        p.traduccion.idioma = "EN";
        std::string texto;
        // Looks at the first character of g: an empty string selects the root search on f alone,
        // anything else the intersection of both curves.
        if (*c.g) {
            texto = textoAviso(
                p.traduccion,
                buscarIntersecciones(p.evaluador, curvaDe(c.f), curvaDe(c.g), c.desde, c.hasta, 150)
                    .aviso);
        } else {
            Funcion f(p.evaluador, curvaDe(c.f));
            texto = textoAviso(p.traduccion, buscarRaices(f, c.desde, c.hasta, 150).aviso);
        }
        // A stretch needs only its sentence somewhere in the notice, but rows with isolated roots
        // or crossings, such as x^2-4, must leave the notice completely empty.
        if (*c.texto)
            EXPECT_NE(texto.find(c.texto), std::string::npos) << c.f << ": " << texto;
        else
            EXPECT_EQ(texto, "") << c.f;
    }
}

// Zeros that are values too small for a double (underflow) are no roots the search can vouch
// for: the stretch is said without calling its x roots, in both languages, while a function
// that is 0 of its own keeps saying so.
TEST(Raices, UnderflowToZeroIsNotCalledARoot) {
    constexpr const char* enCero = "every x there is a root";
    constexpr const char* enBajo = "the function's values are too small to tell from 0: the "
                                   "roots there cannot be told.";
    constexpr const char* esCero = "cada x de ese tramo es una raíz";
    constexpr const char* esBajo = "los valores de la función son demasiado pequeños para "
                                   "distinguirlos de 0: allí no se distinguen sus raíces.";
    struct Caso {
        const char* f;
        const char* g;  // "" for the roots of f
        double desde, hasta;
        bool bajo;      // too small to tell, else a stretch on the axis
        const char* inicio;  // how the English text starts, or the one root listed
    };
    // clang-format off
    for (const Caso& c : {
             Caso{"exp(x)", "", -1000, 1000, true, "From x=-1000 to x=-74"},
             Caso{"exp(x)", "", -800, 0, true, "From x=-800 to x=-745,"},
             Caso{"x^200", "", -1, 1, true, "From x=-0,02"},
             // Narrower than a step of the samples, around 0: the touch there, as before.
             Caso{"x^200", "", -1000, 1000, false, "0"},
             Caso{"x^50", "", -1, 1, false, "0"},
             // Wider than a step of the samples or not, beside x=0 that fails.
             Caso{"exp(-1/x^2)", "", -1, 1, true, "From x=-0,03"},
             Caso{"exp(-1/x^2)", "", -400, 400, true, "From x=-0,03"},
             Caso{"exp(x)", "exp(2*x)", -1000, -700, true, "From x=-1000 to x=-74"},
             Caso{"abs(x)-x", "", -1, 1, false, "The function is 0 from x=0 to x=1:"},
             Caso{"x-abs(x)", "", -5, 5, false, "The function is 0 from x=0 to x=5:"},
             Caso{"0*x", "", -1000, 1000, false, "The function is 0 from x=-1000 to x=1000:"},
             Caso{"abs(x-1)-(x-1)", "", -3, 3, false, "The function is 0 from x=1"},
             // Underflow only within 1E-162 of where the zeros of its own begin.
             Caso{"(abs(x)-x)^2", "", -1, 1, false, "The function is 0 from x=0 to x=1:"},
         }) {
        // clang-format on
        for (const char* idioma : {"EN", "ES"}) {
            Programa p;
            p.traduccion.idioma = idioma;
            std::string texto;
            Raices r;
            if (*c.g) {
                const Intersecciones s = buscarIntersecciones(p.evaluador, curvaDe(c.f),
                                                              curvaDe(c.g), c.desde, c.hasta, 150);
                EXPECT_TRUE(s.puntos.empty()) << c.f << " " << c.g;
                texto = textoAviso(p.traduccion, s.aviso);
                EXPECT_EQ(texto.find("coincide"), std::string::npos) << texto;
                EXPECT_NE(texto.find(std::string(idioma) == "EN" ? "differ by too little"
                                                                 : "demasiado pequeña"),
                          std::string::npos)
                    << texto;
                continue;
            }
            Funcion f(p.evaluador, curvaDe(c.f));
            r = buscarRaices(f, c.desde, c.hasta, 150);
            texto = textoAviso(p.traduccion, r.aviso);
            if (std::string(c.inicio) == "0") {
                ASSERT_EQ(r.raices.size(), 1u) << c.f << ": " << texto;
                EXPECT_EQ(r.raices[0].texto, "0") << c.f;
                EXPECT_EQ(texto, "") << c.f;
                continue;
            }
            EXPECT_TRUE(r.raices.empty()) << c.f << " " << c.desde << ": " << r.raices[0].texto;
            EXPECT_EQ(r.aviso.tramoBajoResolucion, c.bajo) << c.f << " " << c.desde;
            const bool ingles = std::string(idioma) == "EN";
            const char* dicho = c.bajo ? (ingles ? enBajo : esBajo) : (ingles ? enCero : esCero);
            const char* otro = c.bajo ? (ingles ? enCero : esCero) : (ingles ? enBajo : esBajo);
            EXPECT_NE(texto.find(dicho), std::string::npos) << c.f << ": " << texto;
            EXPECT_EQ(texto.find(otro), std::string::npos) << c.f << ": " << texto;
            if (ingles) {
                EXPECT_EQ(texto.rfind(c.inicio, 0), 0u) << c.f << ": " << texto;
            }
        }
    }
}

// The radicand -1-x^2 is never above -1, so the first graph has no real value at any x. The result
// must then carry both the sinValores mark and a reason in fallo, besides having no points.
TEST(Intersecciones, WithAGraphThatHasNoValueNothingIsSearched) {
    Programa p;
    const Intersecciones s =
        buscarIntersecciones(p.evaluador, curvaDe("raiz2(-1-x^2)"), curvaDe("x"), -10, 10, 150);
    EXPECT_TRUE(s.puntos.empty());
    EXPECT_TRUE(s.aviso.sinValores);
    EXPECT_FALSE(s.aviso.fallo.empty());
}

TEST(Raices, ASheafMemberUsesItsOwnP) {
    Programa p;
    p.graficos.definirGrafico(
        'g', "x^2-P", {}, 0, tipoHaz,
        {{"parametro", "P"}, {"inicio", "1"}, {"fin", "9"}, {"variacion", "1"}});
    // The evaluator holds 7, as if the plot were on that member, while the curve below asks for 4.
    // The roots tell which one was used: x^2-4 gives -2 and 2, whereas 7 would give about -2.65
    // and 2.65.
    p.evaluador.fijarP(7);
    Curva c;
    std::string fallo;
    ASSERT_TRUE(curvaDeGrafico(p.graficos['g'], Mitad::ninguna, 4.0, p.traduccion, c, fallo));
    {
        // The inner scope destroys this Funcion before valorDeP is read, so the check after it
        // sees the state that remains once the search is over.
        Funcion f(p.evaluador, c);
        const Raices r = buscarRaices(f, -10, 10, 150);
        ASSERT_EQ(r.raices.size(), 2u);
        EXPECT_EQ(r.raices[0].texto, "-2");
        EXPECT_EQ(r.raices[1].texto, "2");
    }
    // The plot goes on with the member it had.
    EXPECT_EQ(p.evaluador.valorDeP(), 7);
    // Without a member the sheaf's first one.
    ASSERT_TRUE(
        curvaDeGrafico(p.graficos['g'], Mitad::ninguna, std::nullopt, p.traduccion, c, fallo));
    // The sheaf starts at 1, so the curve is now x^2-1; searching from 0 leaves out the root -1.
    Funcion f(p.evaluador, c);
    const Raices r = buscarRaices(f, 0, 10, 150);
    ASSERT_EQ(r.raices.size(), 1u);
    EXPECT_EQ(r.raices[0].texto, "1");
}

// The circle has centre (1, 0) and radius 2, so its upper half exists from x=-1 to x=3 and is 0
// just at those ends. The half is never negative, so no sign change reveals these roots.
TEST(Raices, TheEndsOfAConicHalfAreRoots) {
    Programa p;
    definirCircunferencia(p, 'c', "(1)", "(0)", "(2)");
    Curva c;
    std::string fallo;
    ASSERT_TRUE(
        curvaDeGrafico(p.graficos['c'], Mitad::superior, std::nullopt, p.traduccion, c, fallo));
    Funcion f(p.evaluador, c);
    // Cut into 150 equal steps, this interval has -1 and 3 at 67.5 and 97.5 steps from its start,
    // so neither end would fall on a division point.
    const Raices r = buscarRaices(f, -10, 10, 150);
    ASSERT_EQ(r.raices.size(), 2u);
    EXPECT_TRUE(quinceDigitos(r.raices[0].texto, -1));
    EXPECT_TRUE(quinceDigitos(r.raices[1].texto, 3));
}

TEST(Raices, GraphsThatAreNoFunctionOfXAreRefusedWithAReason) {
    Programa p;
    p.graficos.definirGrafico('t', "curva", {}, 0, tipoParametrica,
                              {{"ecuacion_xt", "cos(t)"},
                               {"ecuacion_yt", "sen(t)"},
                               {"inicio", "0"},
                               {"fin", "360"},
                               {"variacion", "1"}});
    definirCircunferencia(p, 'c', "(0)", "(0)", "(1)");
    p.graficos.definirGrafico('f', "x", {}, 0, tipoFuncion, {});
    struct Caso {
        char nombre;
        Mitad mitad;
        const char* texto;
    };
    p.traduccion.idioma = "EN";
    // This call passes the whole collection and a name instead of one graph, which is what lets
    // the unknown name q be refused with its own reason. The circle is refused only for lack of a
    // half, and f because a half was asked of a plain function.
    for (const Caso& caso : {Caso{'t', Mitad::ninguna, "Graph t is a parametric curve"},
                             Caso{'c', Mitad::ninguna, "choose its upper half (c+)"},
                             Caso{'f', Mitad::inferior, "Graph f has no halves."},
                             Caso{'q', Mitad::ninguna, "There is no graph q."}}) {
        Curva c;
        std::string fallo;
        EXPECT_FALSE(curvaDeGrafico(p.graficos, caso.nombre, caso.mitad, std::nullopt, p.traduccion,
                                    c, fallo));
        EXPECT_NE(fallo.find(caso.texto), std::string::npos) << fallo;
    }
}

TEST(Raices, MoreThanTheLimitAreCounted) {
    Programa p;
    // 250 zeros of sen(x) between 0,5 and 45000,5.
    Funcion f(p.evaluador, curvaDe("sen(x)"));
    // The zeros are 180 k for k from 1 to 250; the ends at 0.5 and 45000.5 keep out 0 and keep in
    // 45000. With 2000 intervals each is 22.5 wide, eight between neighbouring zeros.
    const Raices r = buscarRaices(f, 0.5, 45000.5, 2000);
    EXPECT_EQ(r.raices.size(), limiteRaices);
    EXPECT_EQ(r.mas, 250 - limiteRaices);
    // The list keeps the lowest roots, in ascending order: its last entry is the zero numbered
    // limiteRaices, and the remaining ones are only counted in mas.
    EXPECT_TRUE(quinceDigitos(r.raices.back().texto, 180.0 * limiteRaices));
    EXPECT_EQ(textoMas(p.traduccion, r.mas), "y 150 más");
    p.traduccion.idioma = "EN";
    EXPECT_EQ(textoMas(p.traduccion, r.mas), "and 150 more");
}

struct CasoCruce {
    const char* f;
    const char* g;
    std::vector<std::pair<double, double>> puntos;
};

// A graph and its tangent meet once, at the point of contact, known to the digits the
// rounding leaves (their difference is a square there), y being the graph's at that x.
TEST(Intersecciones, ATangentTouchesOnce) {
    Programa p;
    p.traduccion.idioma = "EN";
    definirCircunferencia(p, 'c', "(0)", "(0)", "(2)");
    Curva arriba;
    std::string fallo;
    ASSERT_TRUE(curvaDeGrafico(p.graficos['c'], Mitad::superior, {}, p.traduccion, arriba, fallo));
    struct Caso {
        Curva f, g;
        double x, y;
    };
    for (const Caso& c : {Caso{curvaDe("x^2"), curvaDe("2*x-1"), 1, 1},
                          Caso{curvaDe("raiz2(4-x^2)"), curvaDe("2"), 0, 2},
                          Caso{arriba, curvaDe("2"), 0, 2},
                          Caso{curvaDe("cos(x)"), curvaDe("1"), 0, 1},
                          Caso{curvaDe("exp(x)"), curvaDe("x+1"), 0, 1},
                          Caso{curvaDe("x^2-2*x"), curvaDe("-1"), 1, -1},
                          // A tangent at an inflection: it crosses, once.
                          Caso{curvaDe("sen(x)"), curvaDe("x*pi/180"), 0, 0}}) {
        const Intersecciones s = buscarIntersecciones(p.evaluador, c.f, c.g, -10, 10, 150);
        EXPECT_EQ(textoAviso(p.traduccion, s.aviso), "") << c.f.codigo;
        ASSERT_EQ(s.puntos.size(), 1u) << c.f.codigo;
        double x = 0, y = 0;
        ASSERT_TRUE(aNumero(s.puntos[0].x.texto, x));
        ASSERT_TRUE(aNumero(s.puntos[0].textoY, y));
        EXPECT_NEAR(x, c.x, 1e-7) << c.f.codigo << " " << s.puntos[0].x.texto;
        EXPECT_NEAR(y, c.y, 1e-7) << c.f.codigo << " " << s.puntos[0].textoY;
    }
}

TEST(Intersecciones, KnownPointsWithTheirY) {
    const double r = 5 / std::sqrt(2.0);
    Programa p;
    definirCircunferencia(p, 'c', "(0)", "(0)", "(5)");
    // The two halves are separate curves, so y=x meets each of them once, at 5/sqrt(2) or at its
    // negative. They must be filled before the table below, which copies them.
    Curva arriba, abajo;
    std::string fallo;
    ASSERT_TRUE(curvaDeGrafico(p.graficos['c'], Mitad::superior, {}, p.traduccion, arriba, fallo));
    ASSERT_TRUE(curvaDeGrafico(p.graficos['c'], Mitad::inferior, {}, p.traduccion, abajo, fallo));
    struct Caso {
        // Curves rather than formula texts, since the halves of the circle come from a stored
        // graph.
        Curva f, g;
        std::vector<std::pair<double, double>> puntos;
    };
    for (const Caso& c :
         {Caso{curvaDe("x"), curvaDe("x^2"), {{0, 0}, {1, 1}}},
          Caso{arriba, curvaDe("x"), {{r, r}}}, Caso{abajo, curvaDe("x"), {{-r, -r}}},
          Caso{curvaDe("x^2"), curvaDe("x^2+1"), {}}}) {
        const Intersecciones s = buscarIntersecciones(p.evaluador, c.f, c.g, -10, 10, 150);
        ASSERT_EQ(s.puntos.size(), c.puntos.size());
        for (std::size_t i = 0; i < c.puntos.size(); ++i) {
            EXPECT_TRUE(quinceDigitos(s.puntos[i].x.texto, c.puntos[i].first));
            EXPECT_TRUE(quinceDigitos(s.puntos[i].textoY, c.puntos[i].second));
        }
    }
}

}  // namespace
}  // namespace orv
