// The fast evaluator against the step-by-step text evaluator on many random codes.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/evaluador.h"
#include "engine/evaluador_texto.h"
#include "engine/fuente_prueba.h"
#include "engine/generador.h"
#include "engine/numeros.h"

namespace orv {
namespace {

bool mismosBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void comparar(const Traduccion& idioma, unsigned semilla, int cuantos) {
    prueba::FuentePrueba graficos;
    graficos.definir('f', compilar("x^2+1"));
    graficos.definir('g', compilar("f(x)*2-x"));
    graficos.definir('h', compilar("sen(x)+t"));
    Evaluador rapido(idioma, graficos);
    prueba::EvaluadorTexto texto(idioma, graficos);
    prueba::Generador gen(semilla);
    const double equis[] = {-2.5, 0, 1, 3, 0.1 + 0.2, 1e10, -1e-7};
    int fallidos = 0;
    for (int i = 0; i < cuantos; ++i) {
        const std::string codigo = compilar(gen.expresion());
        const double t = (i % 3) - 1.5, p = i % 5;
        rapido.fijarT(t);
        rapido.fijarP(p);
        texto.fijarT(t);
        texto.fijarP(p);
        for (double x : equis) {
            double r1 = 0, r2 = 0;
            std::string m1, m2;
            const bool ok1 = rapido.evaluar(x, codigo, r1, m1);
            const bool ok2 = texto.evaluar(x, codigo, r2, m2);
            ASSERT_EQ(ok1, ok2) << codigo << " at x=" << x << ": " << m1 << " / " << m2;
            if (ok1)
                ASSERT_TRUE(mismosBits(r1, r2))
                    << codigo << " at x=" << x << ": " << r1 << " vs " << r2;
            else
                ASSERT_EQ(m1, m2) << codigo << " at x=" << x;
            fallidos += !ok1;
        }
    }
    // The generator must exercise both outcomes.
    EXPECT_GT(fallidos, cuantos / 10);
    EXPECT_LT(fallidos, cuantos * 6);
}

TEST(Diferencial, RandomCodesInSpanish) {
    Traduccion idioma;
    comparar(idioma, 12345, 20000);
}

TEST(Diferencial, RandomCodesInEnglish) {
    Traduccion idioma;
    idioma.idioma = "EN";
    comparar(idioma, 777, 5000);
}

}  // namespace
}  // namespace orv
