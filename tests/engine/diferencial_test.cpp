// SPDX-License-Identifier: GPL-3.0-or-later
// The fast evaluator against the step-by-step text evaluator on many random codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/evaluador.h"
#include "engine/evaluador_texto.h"
#include "engine/fuente_prueba.h"
#include "engine/generador.h"
#include "engine/numeros.h"

namespace orv {
namespace {

// Random codes are compiled once and run through the fast evaluator and the text evaluator, which
// must agree on success, on the failure text and on the exact bits of the result. The fast
// evaluator is checked one sample at a time and as a short batch against the text evaluator, and
// on some codes as a long batch against its own single evaluations. Results are compared as bytes,
// so 0.0 and -0.0 count as different, while a NaN matches a NaN of the same pattern, which ==
// would reject.
bool mismosBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Checks the fast evaluator against itself, first with x varying and then with t varying. A failed
// ASSERT returns from this function only.
void compararLote(Evaluador& ev, const std::string& codigo) {
    std::vector<double> xs;
    // Two blocks and 37 more samples, so the run crosses block boundaries. The sum accumulates
    // rounding, hence xs[k] may differ from -7.3 + k * step.
    for (double x = -7.3; xs.size() < 2 * Evaluador::kBloque + 37; x += 0.0625 + 1e-9)
        xs.push_back(x);
    std::vector<double> ys(xs.size());
    std::vector<std::uint8_t> exitos(xs.size());
    ev.evaluarLote(codigo, xs.data(), xs.size(), ys.data(), exitos.data());
    // Copied before the single evaluations below use the same evaluator.
    const std::string textoLote = ev.textoFallo();
    std::string ultimoFallo;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        double r = 0;
        std::string m;
        const bool ok = ev.evaluar(xs[k], codigo, r, m);
        ASSERT_EQ(exitos[k] == 1, ok) << codigo << " at x=" << xs[k] << " in a long run";
        if (ok)
            ASSERT_TRUE(mismosBits(ys[k], r)) << codigo << " at x=" << xs[k] << " in a long run";
        else
            ultimoFallo = m;
    }
    // A batch must report the text of its last failing sample, and an empty text when none failed.
    ASSERT_EQ(textoLote, ultimoFallo) << codigo;

    // The same values as t at one x, as a parametric curve steps them; t stays as it was.
    const double tAntes = ev.valorDeT();
    const auto d = ev.descomposicionCompartida(codigo);
    ev.evaluarLoteT(*d, 0.5, xs.data(), xs.size(), ys.data(), exitos.data());
    const std::string textoLoteT = ev.textoFallo();
    ASSERT_TRUE(mismosBits(ev.valorDeT(), tAntes)) << codigo;
    ultimoFallo.clear();
    for (std::size_t k = 0; k < xs.size(); ++k) {
        double r = 0;
        std::string m;
        // Here t really changes, so the value saved in tAntes is put back at the end.
        ev.fijarT(xs[k]);
        const bool ok = ev.evaluar(0.5, codigo, r, m);
        ASSERT_EQ(exitos[k] == 1, ok) << codigo << " at t=" << xs[k] << " in a long run";
        if (ok)
            ASSERT_TRUE(mismosBits(ys[k], r)) << codigo << " at t=" << xs[k] << " in a long run";
        else
            ultimoFallo = m;
    }
    ASSERT_EQ(textoLoteT, ultimoFallo) << codigo;
    ev.fijarT(tAntes);
}

// Both evaluators share the language, the graphs and the compiled codes, so an error in compilar
// would reach both alike and go unnoticed here.
void comparar(const Traduccion& idioma, unsigned semilla, int cuantos,
              Instrucciones instrucciones = Instrucciones::mejores) {
    prueba::FuentePrueba graficos;
    graficos.definir('f', compilar("x^2+1"));
    // g refers to f, which makes expansion go through two levels; h brings t in through a
    // reference.
    graficos.definir('g', compilar("f(x)*2-x"));
    graficos.definir('h', compilar("sen(x)+t"));
    Evaluador rapido(idioma, graficos);
    // Only the fast evaluator takes an instruction set; the text evaluator is the same reference
    // in every test.
    rapido.fijarInstrucciones(instrucciones);
    prueba::EvaluadorTexto texto(idioma, graficos);
    prueba::Generador gen(semilla);
    const double equis[] = {-2.5, 0, 1, 3, 0.1 + 0.2, 1e10, -1e-7};
    int fallidos = 0;
    for (int i = 0; i < cuantos; ++i) {
        const std::string codigo = compilar(gen.expresion());
        // t cycles through -1.5, -0.5 and 0.5, and p through 0 to 4: i = 7 gives t = -0.5 and p =
        // 2.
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
        // The same samples at once, against the text evaluator.
        constexpr std::size_t n = std::size(equis);
        double ys[n];
        std::uint8_t exitos[n];
        const std::size_t fallidasLote = rapido.evaluarLote(codigo, equis, n, ys, exitos);
        std::size_t fallidasTexto = 0;
        std::string ultimoFallo;
        for (std::size_t k = 0; k < n; ++k) {
            double r = 0;
            std::string m;
            const bool ok = texto.evaluar(equis[k], codigo, r, m);
            ASSERT_EQ(exitos[k] == 1, ok) << codigo << " at x=" << equis[k] << " in a run";
            if (ok)
                ASSERT_TRUE(mismosBits(ys[k], r)) << codigo << " at x=" << equis[k] << " in a run";
            else
                ultimoFallo = m;
            fallidasTexto += !ok;
        }
        ASSERT_EQ(fallidasLote, fallidasTexto) << codigo;
        ASSERT_EQ(rapido.textoFallo(), ultimoFallo) << codigo;
        // A run of plot samples made by repeated addition, longer than one block, against
        // one evaluation per sample.
        if (i % 50 == 0) compararLote(rapido, codigo);
    }
    // The generator must exercise both outcomes.
    EXPECT_GT(fallidos, cuantos / 10);
    // Each code adds seven samples, so with 20000 codes the failures must lie above 2000 and below
    // 120000 of 140000.
    EXPECT_LT(fallidos, cuantos * 6);
}

TEST(Diferencial, RandomCodesInSpanish) {
    Traduccion idioma;
    comparar(idioma, 12345, 20000);
}

// The batch path of a processor without AVX2: two SSE2 lanes, no fused multiply-add.
TEST(Diferencial, RandomCodesOnTheBaseInstructions) {
    Traduccion idioma;
    comparar(idioma, 4242, 10000, Instrucciones::base);
}

// At most AVX2, as on a processor without AVX-512.
TEST(Diferencial, RandomCodesOnAvx2) {
    Traduccion idioma;
    comparar(idioma, 999, 10000, Instrucciones::avx2);
}

TEST(Diferencial, RandomCodesInEnglish) {
    Traduccion idioma;
    // Set before comparar builds the evaluators, which both receive this object.
    idioma.idioma = "EN";
    comparar(idioma, 777, 5000);
}

}  // namespace
}  // namespace orv
