// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the 15-digit rounding that follows every operation of every plotted sample.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/numeros.h"

namespace {

// Results that a plot of the usual functions produces for x over [-10, 10].
const std::vector<double>& valoresDeGrafico() {
    // Nine results for each of 601 points, 5409 values, computed once and shared by the benchmarks
    // that take them, so their times per item are comparable.
    static const std::vector<double> valores = [] {
        std::vector<double> v;
        const int muestras = 600;
        const double gradosARadianes = 3.14159265358979 / 180;
        for (int i = 0; i <= muestras; ++i) {
            // Computed from i instead of accumulated, so no error builds up: i = 300 gives exactly
            // 0.
            const double x = -10 + 20.0 * i / muestras;
            v.push_back(x);
            v.push_back(x * x + 1);
            v.push_back(x * x * x - 2 * x);
            v.push_back(std::sin(x * 37 * gradosARadianes));
            v.push_back(std::cos(x * 90 * gradosARadianes));
            v.push_back(std::exp(x));
            v.push_back(std::sqrt(std::fabs(x)));
            // At i = 309 x comes out a rounding error away from 0.3, so the quotient is finite but
            // about 1e15, which widens the range of magnitudes.
            v.push_back(1 / (x - 0.3));
            // The 0.5 keeps the argument of the logarithm positive at x = 0.
            v.push_back(std::log(x * x + 0.5) / std::log(10.0));
        }
        return v;
    }();
    return valores;
}

// The calls do not depend on each other, so the processor may overlap them: the figure is
// throughput. Counting each value as an item makes the report independent of the length of the
// list.
void BM_redondear15(benchmark::State& state) {
    const auto& valores = valoresDeGrafico();
    for (auto _ : state) {
        for (double v : valores) benchmark::DoNotOptimize(orv::redondear15(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_redondear15);

// One value feeding the next, so that the figure is the latency of a call rather than
// the throughput of independent calls.
void BM_redondear15Encadenado(benchmark::State& state) {
    const auto& valores = valoresDeGrafico();
    for (auto _ : state) {
        double arrastre = 0;
        // The product is zero for the finite values used here, so the input is still v, but under
        // strict floating-point rules the compiler cannot remove it. Each call must therefore wait
        // for the previous result.
        for (double v : valores) arrastre = orv::redondear15(v + arrastre * 0.0);
        benchmark::DoNotOptimize(arrastre);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_redondear15Encadenado);

// Same values and same loop as BM_redondear15, so the ratio of the two figures is the gain over
// redondear15Referencia.
void BM_redondear15Referencia(benchmark::State& state) {
    const auto& valores = valoresDeGrafico();
    for (auto _ : state) {
        for (double v : valores) benchmark::DoNotOptimize(orv::redondear15Referencia(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_redondear15Referencia);

// Magnitudes below 1e-8, as exp(-x^2) and its like give them far from the origin.
void BM_redondear15Pequenos(benchmark::State& state) {
    std::vector<double> valores;
    // The exponent runs from -6 to -185.7 and repeats every 600 values; the factor 1 + i keeps the
    // repeats from being equal: i = 0 and i = 600 share exp(-6) but multiply it by 1 and 601.
    for (int i = 0; i < 4000; ++i) valores.push_back(std::exp(-0.3 * (20 + i % 600)) * (1 + i));
    for (auto _ : state) {
        for (double v : valores) benchmark::DoNotOptimize(orv::redondear15(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_redondear15Pequenos);

void BM_redondear15ReferenciaPequenos(benchmark::State& state) {
    std::vector<double> valores;
    // Must stay the same formula as in BM_redondear15Pequenos, or the two figures stop being
    // comparable.
    for (int i = 0; i < 4000; ++i) valores.push_back(std::exp(-0.3 * (20 + i % 600)) * (1 + i));
    for (auto _ : state) {
        for (double v : valores) benchmark::DoNotOptimize(orv::redondear15Referencia(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_redondear15ReferenciaPequenos);

// The same rounding to 15 significant digits done through text with the C library, as a yardstick.
// The longest output, with sign, point and a three-digit exponent, takes 23 bytes with its
// terminator, so 40 suffice.
void BM_snprintfStrtod(benchmark::State& state) {
    const auto& valores = valoresDeGrafico();
    char texto[40];
    for (auto _ : state) {
        for (double v : valores) {
            std::snprintf(texto, sizeof texto, "%.15G", v);
            benchmark::DoNotOptimize(std::strtod(texto, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_snprintfStrtod);

void BM_aTexto(benchmark::State& state) {
    const auto& valores = valoresDeGrafico();
    for (auto _ : state) {
        for (double v : valores) benchmark::DoNotOptimize(orv::aTexto(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(valores.size()));
}
BENCHMARK(BM_aTexto);

void BM_leerNumero(benchmark::State& state) {
    std::vector<std::string> textos;
    // The texts are made before the timed loop, so only the reading is measured, on the form that
    // aTexto writes.
    for (double v : valoresDeGrafico()) textos.push_back(orv::aTexto(v));
    for (auto _ : state) {
        for (const auto& t : textos) {
            double v;
            // Both the returned result and the number left in v are kept alive; otherwise the
            // compiler could discard part of the parsing.
            benchmark::DoNotOptimize(orv::leerNumero(t, v));
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(textos.size()));
}
BENCHMARK(BM_leerNumero);

}  // namespace
