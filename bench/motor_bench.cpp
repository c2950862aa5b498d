// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's evaluation: one code at the consecutive x of a 1920-pixel plot over [-10, 10],
// one sample at a time and as one run, against muparser (single and bulk) and plain C++.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/compilador.h"
#include "engine/evaluador.h"
#include "model/tabla_graficos.h"

namespace {

// The x of the samples, by repeated addition as the plot steps them.
const std::vector<double>& muestras() {
    // The vector is built on the first call and kept; later calls hand out the same one by
    // reference, so each benchmark that calls this runs over identical x.
    static const std::vector<double> xs = [] {
        std::vector<double> v;
        const double paso = 20.0 / 1920;
        // The step is 20/1920, about 0.0104, so 1920 samples end near 9.9896. The 1921st would
        // fall at about 10, on either side of it by the rounding the additions pile up; the size
        // test keeps the count at 1920 whichever way that goes.
        for (double x = -10; x <= 10 && v.size() < 1920; x += paso) v.push_back(x);
        return v;
    }();
    return xs;
}

// The rate counter multiplies n by the iterations and divides by the time, and kInvert turns
// evaluations per second into seconds per evaluation: a pass of 19.2 us over 1920 samples shows as
// 10 ns. fallidas is shown as given, so callers pass the count of one pass and not a running
// total.
void porEvaluacion(benchmark::State& estado, std::size_t fallidas) {
    const double n = static_cast<double>(muestras().size());
    estado.counters["per_eval"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    estado.counters["failed"] = static_cast<double>(fallidas);
}

// The equation is compiled once, before the timed loop, so only evaluation is measured. Graphs f
// and g are defined whatever the equation, because the one under g_referencias calls them.
void motor(benchmark::State& estado, const std::string& ecuacion) {
    orv::Traduccion idioma;
    orv::TablaGraficos graficos;
    graficos.definirGrafico('f', "x^2+1", "", 0, 'F', {});
    graficos.definirGrafico('g', "sen(x)*2-x/3", "", 0, 'F', {});
    orv::Evaluador ev(idioma, graficos);
    // A circumference half arrives as code, as the editor builds it; the rest as typed.
    const std::string codigo =
        ecuacion.find('@') != std::string::npos ? ecuacion : orv::compilar(ecuacion);
    std::size_t fallidas = 0;
    for (auto _ : estado) {
        // Reset on each pass: otherwise the count would grow with the number of iterations the
        // library picks.
        fallidas = 0;
        for (double x : muestras()) {
            double y = 0;
            const bool ok = ev.evaluar(x, codigo, y);
            fallidas += !ok;
            benchmark::DoNotOptimize(y);
        }
    }
    porEvaluacion(estado, fallidas);
}

// The same samples as one run: the plot's batch path, with the best vector instructions of
// the processor, or at most those given (motorLoteAvx2, motorLoteBase: what a processor
// without AVX-512, or without AVX2, runs).
void motorLoteCon(benchmark::State& estado, const std::string& ecuacion,
                  orv::Instrucciones instrucciones) {
    orv::Traduccion idioma;
    orv::TablaGraficos graficos;
    graficos.definirGrafico('f', "x^2+1", "", 0, 'F', {});
    graficos.definirGrafico('g', "sen(x)*2-x/3", "", 0, 'F', {});
    orv::Evaluador ev(idioma, graficos);
    ev.fijarInstrucciones(instrucciones);
    const std::string codigo =
        ecuacion.find('@') != std::string::npos ? ecuacion : orv::compilar(ecuacion);
    const std::vector<double>& xs = muestras();
    // evaluarLote gets bare pointers and one length, so both output arrays must be as long as xs.
    // They are allocated here to keep the allocation out of the timing.
    std::vector<double> ys(xs.size());
    std::vector<std::uint8_t> exitos(xs.size());
    std::size_t fallidas = 0;
    for (auto _ : estado) {
        fallidas = ev.evaluarLote(codigo, xs.data(), xs.size(), ys.data(), exitos.data());
        // Letting the pointer escape and then clobbering memory makes the compiler treat the
        // results as read, so the writes of a pass cannot be dropped.
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
    porEvaluacion(estado, fallidas);
}

// The function's name becomes part of the benchmark's, as in motorLoteAvx2/b_polinomio_seno, so
// each instruction level has a wrapper of its own.
void motorLote(benchmark::State& estado, const std::string& ecuacion) {
    motorLoteCon(estado, ecuacion, orv::Instrucciones::mejores);
}
void motorLoteAvx2(benchmark::State& estado, const std::string& ecuacion) {
    motorLoteCon(estado, ecuacion, orv::Instrucciones::avx2);
}
void motorLoteBase(benchmark::State& estado, const std::string& ecuacion) {
    motorLoteCon(estado, ecuacion, orv::Instrucciones::base);
}

void muparser(benchmark::State& estado, const std::string& expresion) {
    mu::Parser p;
    double x = 0;
    // The parser keeps the address of x, so assigning x before Eval is enough to change the
    // sample, and x must live as long as p is evaluated.
    p.DefineVar("x", &x);
    p.SetExpr(expresion);
    std::size_t fallidas = 0;
    for (auto _ : estado) {
        fallidas = 0;
        for (double v : muestras()) {
            x = v;
            const double y = p.Eval();
            // Eval returns only a value, so a NaN or an infinity is what counts as a failure here.
            fallidas += !std::isfinite(y);
            benchmark::DoNotOptimize(y);
        }
    }
    porEvaluacion(estado, fallidas);
}

// muparser's bulk mode: the variable is an array, every sample one call of its bytecode.
void muparserBulk(benchmark::State& estado, const std::string& expresion) {
    mu::Parser p;
    // A copy, because DefineVar takes a pointer to non-const and the shared samples are const. It
    // must not be resized afterwards, and ys needs the same length.
    std::vector<double> xs = muestras();
    std::vector<double> ys(xs.size());
    p.DefineVar("x", xs.data());
    p.SetExpr(expresion);
    std::size_t fallidas = 0;
    for (auto _ : estado) {
        p.Eval(ys.data(), static_cast<int>(ys.size()));
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
    // Counted after the loop, outside the timing; every pass writes the same ys, so the last one
    // is enough.
    for (double y : ys) fallidas += !std::isfinite(y);
    porEvaluacion(estado, fallidas);
}

// A template, so that the lambda can be inlined into the loop instead of being called through a
// pointer. Results are not checked: the failed counter is a constant 0.
template <class F>
void nativo(benchmark::State& estado, F f) {
    for (auto _ : estado) {
        for (double x : muestras()) benchmark::DoNotOptimize(f(x));
    }
    porEvaluacion(estado, 0);
}

// The muparser strings and the lambdas below repeat these expressions by hand in their own syntax
// (sen as sin, raiz2 as sqrt, 0,2 as 0.2), so a change here has to be made there too.
const std::string a = "x^2+1";
const std::string b = "sen(x)*x^2-3*x+2";
const std::string c = "raiz2(abs(x))+exp(-x^2/4)*cos(3*x)";
const std::string d = "log(x*10-0,2)+sen(90)+sig(x)";
const std::string e = "log(x*10-0,2)+sen(90)+sig x!";
// h = 0, k = 0, r = 5 substituted into the first circumference formula.
const std::string f = "7@((5)^2-((0)-x)^2)+(0)";
// The f and g inside the string are the graphs defined in motor and motorLoteCon, not these
// constants: at x = 0 they give 1 and 0, and the whole -0.5.
const std::string g = "f(x)*g(x)-f(x)/2";
const std::string h =
    "sen(x)*cos(2*x)+raiz2(abs(x)+1)/(x^2+1)-exp(-x^2/8)*ln(abs(x)+2)+3*x^3/(1+abs(x)^3)"
    "-atn(x/4)+log(x^2+10)*sig(x)+abs(sen(3*x))^2/2-(x-1)*(x+1)/(x^2+4)+cos(x/3)*tan(x/5)"
    "+sen(x/2)*cos(x/7)-abs(x-2)/5+x/9";

// Degrees to radians for the standard sine and cosine: std::sin(90 * gr) is 1.
constexpr double gr = 3.14159265358979 / 180;

}  // namespace

BENCHMARK_CAPTURE(motor, a_cuadrado, a);
BENCHMARK_CAPTURE(motorLote, a_cuadrado, a);
BENCHMARK_CAPTURE(motorLoteAvx2, a_cuadrado, a);
BENCHMARK_CAPTURE(motorLoteBase, a_cuadrado, a);
BENCHMARK_CAPTURE(muparser, a_cuadrado, std::string("x^2+1"));
BENCHMARK_CAPTURE(muparserBulk, a_cuadrado, std::string("x^2+1"));
BENCHMARK_CAPTURE(nativo, a_cuadrado, [](double x) { return x * x + 1; });

BENCHMARK_CAPTURE(motor, b_polinomio_seno, b);
BENCHMARK_CAPTURE(motorLote, b_polinomio_seno, b);
BENCHMARK_CAPTURE(motorLoteAvx2, b_polinomio_seno, b);
BENCHMARK_CAPTURE(motorLoteBase, b_polinomio_seno, b);
BENCHMARK_CAPTURE(muparser, b_polinomio_seno, std::string("sin(x)*x^2-3*x+2"));
BENCHMARK_CAPTURE(muparserBulk, b_polinomio_seno, std::string("sin(x)*x^2-3*x+2"));
BENCHMARK_CAPTURE(nativo, b_polinomio_seno,
                  [](double x) { return std::sin(x * gr) * x * x - 3 * x + 2; });

BENCHMARK_CAPTURE(motor, c_raiz_exp_cos, c);
BENCHMARK_CAPTURE(motorLote, c_raiz_exp_cos, c);
BENCHMARK_CAPTURE(motorLoteAvx2, c_raiz_exp_cos, c);
BENCHMARK_CAPTURE(motorLoteBase, c_raiz_exp_cos, c);
BENCHMARK_CAPTURE(muparser, c_raiz_exp_cos, std::string("sqrt(abs(x))+exp(-x^2/4)*cos(3*x)"));
BENCHMARK_CAPTURE(muparserBulk, c_raiz_exp_cos, std::string("sqrt(abs(x))+exp(-x^2/4)*cos(3*x)"));
BENCHMARK_CAPTURE(nativo, c_raiz_exp_cos, [](double x) {
    return std::sqrt(std::fabs(x)) + std::exp(-x * x / 4) * std::cos(3 * x * gr);
});

BENCHMARK_CAPTURE(motor, d_log_seno_signo, d);
BENCHMARK_CAPTURE(motorLote, d_log_seno_signo, d);
BENCHMARK_CAPTURE(motorLoteAvx2, d_log_seno_signo, d);
BENCHMARK_CAPTURE(motorLoteBase, d_log_seno_signo, d);
BENCHMARK_CAPTURE(muparser, d_log_seno_signo, std::string("log10(x*10-0.2)+sin(90)+sign(x)"));
BENCHMARK_CAPTURE(muparserBulk, d_log_seno_signo, std::string("log10(x*10-0.2)+sin(90)+sign(x)"));
// The two comparisons make the sign: 1, 0 or -1. Up to x = 0.02 the logarithm has no finite value,
// which covers about half of the samples; at x = 1 the sum is about 0.99 + 1 + 1.
BENCHMARK_CAPTURE(nativo, d_log_seno_signo, [](double x) {
    return std::log10(x * 10 - 0.2) + std::sin(90 * gr) + (x > 0) - (x < 0);
});

BENCHMARK_CAPTURE(motor, e_autoprueba, e);
BENCHMARK_CAPTURE(motorLote, e_autoprueba, e);
// This equation holds an '@', so it skips compilar and is evaluated as it stands.
BENCHMARK_CAPTURE(motor, f_semicircunferencia, f);
BENCHMARK_CAPTURE(motorLote, f_semicircunferencia, f);
BENCHMARK_CAPTURE(motor, g_referencias, g);
BENCHMARK_CAPTURE(motorLote, g_referencias, g);
BENCHMARK_CAPTURE(motor, h_200_caracteres, h);
BENCHMARK_CAPTURE(motorLote, h_200_caracteres, h);

// muparser's bulk mode runs on every core through OpenMP; the figures compare one core, so
// the program starts itself again with one OpenMP thread unless told otherwise.
int main(int argc, char** argv) {
    // The OpenMP runtime reads the variable when it starts, so setting it in this process could
    // come too late. After the exec it is set and this branch is skipped, which ends the
    // recursion; a value given by the user is respected.
    if (!std::getenv("OMP_NUM_THREADS")) {
        setenv("OMP_NUM_THREADS", "1", 1);
        // Must come before Initialize, which removes the flags it knows from argv; the new process
        // needs them all. execv returns only on failure, and the benchmarks then run in this
        // process.
        execv("/proc/self/exe", argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
