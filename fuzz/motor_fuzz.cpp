// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the engine: compile and evaluate arbitrary bytes, with graphs to
// refer to, and check the fast evaluator against the step-by-step text evaluator.
//
// Input: lines "n=EQUATION" define graphs (n a letter), the last line is the expression.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/evaluador.h"
#include "engine/evaluador_texto.h"
#include "engine/fuente_prueba.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    std::string_view entrada(reinterpret_cast<const char*>(datos), largo);
    orv::Traduccion idioma;
    orv::prueba::FuentePrueba graficos;
    while (true) {
        const std::size_t fin = entrada.find('\n');
        if (fin == std::string_view::npos) break;
        const std::string_view linea = entrada.substr(0, fin);
        if (linea.size() >= 2 && linea[0] >= 'a' && linea[0] <= 'z' && linea[1] == '=')
            graficos.definir(linea[0], orv::compilar(linea.substr(2)));
        entrada.remove_prefix(fin + 1);
    }
    if (!entrada.empty() && entrada[0] == 'E') idioma.idioma = "EN";
    const std::string codigo = orv::compilar(entrada);

    // The text evaluator is quadratic and deeply recursive: it checks codes of a size that
    // real expressions have; beyond that only the fast one runs (bounded time is its check).
    bool excedido = false;
    const bool comparar = orv::expandirReferencias(codigo, graficos, &excedido).size() <= 2000;
    orv::Evaluador rapido(idioma, graficos);
    orv::prueba::EvaluadorTexto texto(idioma, graficos);
    rapido.fijarT(0.5);
    texto.fijarT(0.5);
    const double equis[] = {-3.0, 0.0, 1.0, 2.5, 1e300};
    double unoAUno[5] = {};
    std::uint8_t exitoUnoAUno[5] = {};
    std::string ultimoFallo;
    for (std::size_t k = 0; k < 5; ++k) {
        const double x = equis[k];
        double r1 = 0, r2 = 0;
        std::string m1, m2;
        const bool ok1 = rapido.evaluar(x, codigo, r1, m1);
        unoAUno[k] = ok1 ? r1 : 0;
        exitoUnoAUno[k] = ok1 ? 1 : 0;
        if (!ok1) ultimoFallo = m1;
        if (!comparar) continue;
        const bool ok2 = texto.evaluar(x, codigo, r2, m2);
        if (ok1 != ok2 || (ok1 && std::memcmp(&r1, &r2, sizeof r1) != 0) || (!ok1 && m1 != m2)) {
            std::fprintf(stderr, "x=%g fast %d %.17g [%s] text %d %.17g [%s]\n", x, ok1, r1,
                         m1.c_str(), ok2, r2, m2.c_str());
            std::abort();
        }
    }
    // The same samples as one run: the same values, failures and last failure text.
    double lote[5];
    std::uint8_t exitoLote[5];
    rapido.evaluarLote(codigo, equis, 5, lote, exitoLote);
    if (std::memcmp(lote, unoAUno, sizeof lote) != 0 ||
        std::memcmp(exitoLote, exitoUnoAUno, sizeof exitoLote) != 0 ||
        rapido.textoFallo() != ultimoFallo) {
        std::fprintf(stderr, "the run differs from one sample at a time\n");
        std::abort();
    }
    std::string mensaje;
    rapido.probarEcuacion(entrada, mensaje);
    return 0;
}
