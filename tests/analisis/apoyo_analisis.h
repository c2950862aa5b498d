// SPDX-License-Identifier: GPL-3.0-or-later
// Shared support of the analysis tests: a program with graphs defined from equation texts,
// and the comparisons against values known in closed form.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analisis/curva.h"
#include "engine/numeros.h"
#include "model/tipos_grafico.h"
#include "programa/programa.h"

namespace orv::prueba {

inline constexpr double pi = 3.14159265358979323846;

// The curve of an explicit function given by its equation text.
inline Curva curvaDe(const std::string& ecuacion) {
    return Curva{compilar(ecuacion), std::nullopt};
}

// A circumference of centre (h, k) and radius r, as the editor defines it.
inline void definirCircunferencia(Programa& p, char nombre, const std::string& h,
                                  const std::string& k, const std::string& r) {
    MapaOrdenado<std::string> m{{"h", h}, {"k", k}, {"r", r}};
    agregarCodigosConica(obtenerTipo(tipoCircunferencia), m);
    p.graficos.definirGrafico(nombre, "circunferencia", {}, 0, tipoCircunferencia, m);
}

// Whether a number text is the 15-digit text of `verdad` or one off in its last digit.
inline ::testing::AssertionResult quinceDigitos(const std::string& texto, double verdad) {
    double leido = 0;
    if (!aNumero(texto, leido)) return ::testing::AssertionFailure() << texto << " is no number";
    if (verdad == 0) {
        if (leido == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << texto << " for 0";
    }
    const double unidad = std::pow(10.0, std::floor(std::log10(std::fabs(verdad))) - 14);
    double redondeada = 0;
    aNumero(aTexto(verdad), redondeada);
    if (std::fabs(leido - redondeada) <= 1.5 * unidad) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << texto << " is more than one in the 15th digit from " << aTexto(verdad);
}

inline ::testing::AssertionResult relativo(double valor, double verdad, double tolerancia) {
    const double error = std::fabs(valor - verdad) / std::max(std::fabs(verdad), 1e-300);
    if (error <= tolerancia) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << aTexto(valor) << " against " << aTexto(verdad) << ": relative error " << error;
}

}  // namespace orv::prueba
