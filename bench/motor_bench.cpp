// The plot's per-sample path: one code evaluated at the consecutive x of a 1920-pixel
// plot over [-10, 10], against muparser and plain C++ for scale.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/compilador.h"
#include "engine/evaluador.h"
#include "model/tabla_graficos.h"

namespace {

// The x of the samples, by repeated addition as the plot steps them.
const std::vector<double>& muestras() {
    static const std::vector<double> xs = [] {
        std::vector<double> v;
        const double paso = 20.0 / 1920;
        for (double x = -10; x <= 10 && v.size() < 1920; x += paso) v.push_back(x);
        return v;
    }();
    return xs;
}

void porEvaluacion(benchmark::State& estado, std::size_t fallidas) {
    const double n = static_cast<double>(muestras().size());
    estado.counters["per_eval"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    estado.counters["failed"] = static_cast<double>(fallidas);
}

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

void muparser(benchmark::State& estado, const std::string& expresion) {
    mu::Parser p;
    double x = 0;
    p.DefineVar("x", &x);
    p.SetExpr(expresion);
    std::size_t fallidas = 0;
    for (auto _ : estado) {
        fallidas = 0;
        for (double v : muestras()) {
            x = v;
            const double y = p.Eval();
            fallidas += !std::isfinite(y);
            benchmark::DoNotOptimize(y);
        }
    }
    porEvaluacion(estado, fallidas);
}

template <class F>
void nativo(benchmark::State& estado, F f) {
    for (auto _ : estado) {
        for (double x : muestras()) benchmark::DoNotOptimize(f(x));
    }
    porEvaluacion(estado, 0);
}

const std::string a = "x^2+1";
const std::string b = "sen(x)*x^2-3*x+2";
const std::string c = "raiz2(abs(x))+exp(-x^2/4)*cos(3*x)";
const std::string d = "log(x*10-0,2)+sen(90)+sig(x)";
const std::string e = "log(x*10-0,2)+sen(90)+sig x!";
// h = 0, k = 0, r = 5 substituted into the first circumference formula.
const std::string f = "7@((5)^2-((0)-x)^2)+(0)";
const std::string g = "f(x)*g(x)-f(x)/2";
const std::string h =
    "sen(x)*cos(2*x)+raiz2(abs(x)+1)/(x^2+1)-exp(-x^2/8)*ln(abs(x)+2)+3*x^3/(1+abs(x)^3)"
    "-atn(x/4)+log(x^2+10)*sig(x)+abs(sen(3*x))^2/2-(x-1)*(x+1)/(x^2+4)+cos(x/3)*tan(x/5)"
    "+sen(x/2)*cos(x/7)-abs(x-2)/5+x/9";

constexpr double gr = 3.14159265358979 / 180;

}  // namespace

BENCHMARK_CAPTURE(motor, a_cuadrado, a);
BENCHMARK_CAPTURE(muparser, a_cuadrado, std::string("x^2+1"));
BENCHMARK_CAPTURE(nativo, a_cuadrado, [](double x) { return x * x + 1; });

BENCHMARK_CAPTURE(motor, b_polinomio_seno, b);
BENCHMARK_CAPTURE(muparser, b_polinomio_seno, std::string("sin(x)*x^2-3*x+2"));
BENCHMARK_CAPTURE(nativo, b_polinomio_seno,
                  [](double x) { return std::sin(x * gr) * x * x - 3 * x + 2; });

BENCHMARK_CAPTURE(motor, c_raiz_exp_cos, c);
BENCHMARK_CAPTURE(muparser, c_raiz_exp_cos, std::string("sqrt(abs(x))+exp(-x^2/4)*cos(3*x)"));
BENCHMARK_CAPTURE(nativo, c_raiz_exp_cos, [](double x) {
    return std::sqrt(std::fabs(x)) + std::exp(-x * x / 4) * std::cos(3 * x * gr);
});

BENCHMARK_CAPTURE(motor, d_log_seno_signo, d);
BENCHMARK_CAPTURE(muparser, d_log_seno_signo, std::string("log10(x*10-0.2)+sin(90)+sign(x)"));
BENCHMARK_CAPTURE(nativo, d_log_seno_signo, [](double x) {
    return std::log10(x * 10 - 0.2) + std::sin(90 * gr) + (x > 0) - (x < 0);
});

BENCHMARK_CAPTURE(motor, e_autoprueba, e);
BENCHMARK_CAPTURE(motor, f_semicircunferencia, f);
BENCHMARK_CAPTURE(motor, g_referencias, g);
BENCHMARK_CAPTURE(motor, h_200_caracteres, h);

BENCHMARK_MAIN();
