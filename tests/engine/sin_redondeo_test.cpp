// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation in plain doubles beside the rounded one: the same steps and checks, with
// nothing rounded to 15 digits.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/evaluador.h"
#include "engine/fuente_prueba.h"
#include "engine/numeros.h"

namespace orv {
namespace {

struct CasoSinRedondeo {
    const char* texto;
    double x;
    double plano;         // what the plain doubles give
    const char* texto15;  // what the rounded evaluation gives, as its text
};

TEST(SinRedondeo, TheStepsAreThePlainDoublesAndTheRoundedPathIsAsItWas) {
    Traduccion idioma;
    prueba::FuentePrueba graficos;
    graficos.definir('f', compilar("x/3"));
    Evaluador ev(idioma, graficos);
    const double x17 = 0.12345678901234567;
    // clang-format off
    const CasoSinRedondeo casos[] = {
        {"x/3", 1, 1.0 / 3, "0,333333333333333"},
        {"x", x17, x17, "0,123456789012346"},
        {"x*x-2", std::sqrt(2.0), std::sqrt(2.0) * std::sqrt(2.0) - 2, "1,02140518265514E-14"},
        // Degrees with pi itself, not the language's 15-digit one.
        {"sen(x)", 30, std::sin(std::numbers::pi / 6), "0,5"},
        {"sen(x)", 180, std::sin(std::numbers::pi), "3,23108914886517E-15"},
        {"exp(x)-x", 1, std::exp(1.0) - 1, "1,71828182845905"},
        // A reference to another graph is its code, steps and all.
        {"f(x)+1", 1, 1.0 / 3 + 1, "1,33333333333333"},
    };
    // clang-format on
    for (const CasoSinRedondeo& c : casos) {
        const std::string codigo = compilar(c.texto);
        double y = 0;
        ASSERT_TRUE(ev.evaluarSinRedondeo(c.x, codigo, y)) << c.texto;
        EXPECT_EQ(y, c.plano) << c.texto;
        ASSERT_TRUE(ev.evaluar(c.x, codigo, y)) << c.texto;
        double esperado = 0;
        ASSERT_TRUE(aNumero(c.texto15, esperado));
        EXPECT_EQ(aTexto(y), aTexto(esperado)) << c.texto;
    }
}

TEST(SinRedondeo, FailsWithTheSameFailureWhereTheRoundedEvaluationFails) {
    Traduccion idioma;
    prueba::FuentePrueba graficos;
    Evaluador ev(idioma, graficos);
    struct Caso {
        const char* texto;
        double x;
        Fallo fallo;
    };
    const Caso casos[] = {
        {"1/x", 0, Fallo::denominador},       {"ln(x)", 0, Fallo::logaritmo},
        {"raiz2(x)", -1, Fallo::raiz},        {"10^x", 400, Fallo::numerico},
        {"x!", -1, Fallo::factorialNegativo}, {"x\\0", 5, Fallo::denominador},
        {"x+", 1, Fallo::funcionUsuario},
    };
    for (const Caso& c : casos) {
        const std::string codigo = compilar(c.texto);
        double y = 0;
        EXPECT_FALSE(ev.evaluar(c.x, codigo, y)) << c.texto;
        EXPECT_EQ(ev.ultimoFallo(), c.fallo) << c.texto;
        const std::string texto = ev.textoFallo();
        EXPECT_FALSE(ev.evaluarSinRedondeo(c.x, codigo, y)) << c.texto;
        EXPECT_EQ(ev.ultimoFallo(), c.fallo) << c.texto;
        EXPECT_EQ(ev.textoFallo(), texto) << c.texto;
    }
    // Beside the edge of a domain the two may differ: the x next to 0,1 reads back as 0,1.
    const double cerca = std::nextafter(0.1, 1.0);
    const std::string codigo = compilar("1/(x-0,1)");
    double y = 0;
    EXPECT_FALSE(ev.evaluar(cerca, codigo, y));
    ASSERT_TRUE(ev.evaluarSinRedondeo(cerca, codigo, y));
    EXPECT_EQ(y, 1 / (cerca - 0.1));
}

}  // namespace
}  // namespace orv
