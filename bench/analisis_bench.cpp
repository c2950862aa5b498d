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
#include "model/tipos_grafico.h"
#include "programa/programa.h"

namespace {

using namespace orv;

constexpr long intervalos = 1900;  // a 1920-pixel plot at quality 100

MapaOrdenado<std::string> conica(char tipo, MapaOrdenado<std::string> valores) {
    agregarCodigosConica(obtenerTipo(tipo), valores);
    return valores;
}

// The document of redibujo_bench.
void definirDocumento(TablaGraficos& g) {
    const char* funciones[][2] = {
        {"a", "x"},
        {"b", "x^2-3"},
        {"c", "sen(x*30)*4"},
        {"d", "3*cos(x*20)+x/2"},
        {"e", "ln(abs(x)+1)*2"},
        {"f", "exp(-x^2/8)*6"},
        {"g", "raiz2(abs(x))*sgn(x)"},
        {"h", "(x^3-4*x)/10"},
        {"i", "0,01*x^5-0,2*x^3+x-1"},
        {"j", "tan(x*10)"},
        {"k", "abs(x)-5"},
        {"l", "1/x"},
        {"m", "gamma(abs(x)/3+0,5)"},
        {"n", "sen(x*10)*cos(x*25)+raiz3(x)*ln(x^2+1)/(1+abs(x))-atn(x)/3+(x/4)^3-x^2/20"},
        {"o", "raiz2(x+10)*raiz2(10-x)/2-log(x^2+1)"},
        {"p", "a(x)+b(x)"},
        {"q", "c(x)*f(x)/5"},
        {"r", "p(x)-q(x)"},
    };
    for (const auto& [nombre, ecuacion] : funciones)
        g.definirGrafico(nombre[0], ecuacion, {}, 0, tipoFuncion, {});
    g.definirGrafico('s', "P*x", {}, 0, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "-5"}, {"fin", "5"}, {"variacion", "1"}});
    g.definirGrafico('t', "sen(x*20+P*30)*P/2", {}, 0, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "0"}, {"fin", "5"}, {"variacion", "0,5"}});
    g.definirGrafico('u', "lissajous", {}, 0, tipoParametrica,
                     {{"ecuacion_xt", "8*cos(t*0,5723)"},
                      {"ecuacion_yt", "6*sen(t*1,717)"},
                      {"inicio", "0"},
                      {"fin", "629"},
                      {"variacion", "1"}});
    g.definirGrafico('v', "espiral", {}, 0, tipoParametrica,
                     {{"ecuacion_xt", "t/70*cos(t*2)"},
                      {"ecuacion_yt", "t/70*sen(t*2)"},
                      {"inicio", "0"},
                      {"fin", "629"},
                      {"variacion", "1"}});
    g.definirGrafico('w', "circunferencia", {}, 0, tipoCircunferencia,
                     conica(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}));
    g.definirGrafico('x', "elipse", {}, 0, tipoElipse,
                     conica(tipoElipse, {{"h", "1"}, {"k", "2"}, {"a", "6"}, {"b", "3"}}));
    g.definirGrafico('y', "hiperbola", {}, 0, tipoHiperbola,
                     conica(tipoHiperbola, {{"h", "0"}, {"k", "0"}, {"a", "2"}, {"c", "3"}}));
    g.definirGrafico('z', "parabola", "(0,5)*x^2-2*(-2)*(0,5)*x+(0,5)*(-2)^2+(-6)", 0, tipoParabola,
                     {{"a", "0,5"}, {"h", "-2"}, {"k", "-6"}});
}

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
