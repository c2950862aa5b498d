// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis over the 26 graphs of redibujo_bench (the same document, its view -10..10 at
// 1900 sample intervals): every root and every intersection of neighbouring curves; a table
// of 100 000 rows; the integral of a smooth function.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analisis/integral.h"
#include "analisis/raices.h"
#include "analisis/tabla_valores.h"
#include "documento_bench.h"
#include "model/tipos_grafico.h"
#include "programa/programa.h"

namespace {

using namespace orv;

constexpr long intervalos = 1900;  // a 1920-pixel plot at quality 100

// Every curve the analysis takes: a function, a sheaf's first member, each conic half.
std::vector<Curva> curvas(const Programa& p) {
    std::vector<Curva> r;
    for (char n = 'a'; n <= 'z'; ++n) {
        const Grafico& g = p.graficos[n];
        if (!g.definido || !tipoAnalizable(g.tipo)) continue;
        const bool conica =
            g.tipo == tipoCircunferencia || g.tipo == tipoElipse || g.tipo == tipoHiperbola;
        for (Mitad m :
             conica ? std::vector{Mitad::superior, Mitad::inferior} : std::vector{Mitad::ninguna}) {
            Curva c;
            std::string fallo;
            if (curvaDeGrafico(g, m, std::nullopt, p.traduccion, c, fallo)) r.push_back(c);
        }
    }
    return r;
}

void BM_RaicesEIntersecciones(benchmark::State& estado) {
    Programa p;
    definirDocumento(p.graficos);
    const std::vector<Curva> todas = curvas(p);
    std::size_t halladas = 0;
    for (auto _ : estado) {
        halladas = 0;
        // Each curve is sampled once; its roots and its intersection with the next curve
        // take those samples.
        const Rejilla rejilla = rejillaRaices(-10, 10, intervalos);
        std::vector<Muestras> muestras;
        for (const Curva& c : todas) {
            Funcion f(p.evaluador, c);
            muestras.push_back(muestrear(f, rejilla));
            halladas += buscarRaices(f, rejilla, muestras.back()).raices.size();
        }
        for (std::size_t i = 0; i < todas.size(); ++i) {
            const std::size_t j = (i + 1) % todas.size();
            halladas += buscarIntersecciones(p.evaluador, todas[i], todas[j], rejilla, muestras[i],
                                             muestras[j])
                            .puntos.size();
        }
        benchmark::DoNotOptimize(halladas);
    }
    estado.counters["curves"] = static_cast<double>(todas.size());
    estado.counters["found"] = static_cast<double>(halladas);
}
BENCHMARK(BM_RaicesEIntersecciones)->Unit(benchmark::kMillisecond);

void BM_Tabla100000Filas(benchmark::State& estado) {
    Programa p;
    const std::vector<Curva> c{{compilar("sen(x*30)*4+ln(abs(x)+1)"), std::nullopt}};
    std::size_t bytes = 0;
    for (auto _ : estado) {
        TablaValores tabla;
        std::string fallo;
        calcularTabla(p.evaluador, c, {"f"}, 0, 99999 * 0.01, 0.01, p.traduccion, tabla, fallo);
        bytes = textoTabulado(tabla).size();
        benchmark::DoNotOptimize(bytes);
    }
    estado.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Tabla100000Filas)->Unit(benchmark::kMillisecond);

void BM_IntegralSuave(benchmark::State& estado) {
    Programa p;
    Funcion f(p.evaluador, Curva{compilar("exp(-x^2/8)*6"), std::nullopt});
    int piezas = 0;
    for (auto _ : estado) {
        const Integral r = integrar(f, -10, 10, p.traduccion);
        piezas = r.subintervalos;
        benchmark::DoNotOptimize(r.integral);
    }
    estado.counters["pieces"] = piezas;
}
BENCHMARK(BM_IntegralSuave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
