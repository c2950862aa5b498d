// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/textos.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/numeros.h"

namespace orv {

// Rounds to significant digits by printing in scientific notation and reading the text back:
// 1234.5 at 2 digits prints 1.2e+03 and returns 1200. digitos must be at least 1.
double redondearDigitos(double valor, int digitos) {
    if (!std::isfinite(valor) || valor == 0) return valor;
    char texto[64];
    const int n = std::snprintf(texto, sizeof texto, "%.*e", digitos - 1, valor);
    double r = valor;
    std::from_chars(texto, texto + n, r);
    return r;
}

std::string textoConIncertidumbre(double valor, double incertidumbre) {
    if (!std::isfinite(valor)) return aTexto(valor);
    if (!(incertidumbre >= 0)) incertidumbre = 0;
    if (std::fabs(valor) <= incertidumbre) return aTexto(0);
    // Takes the fewest digits that stay within the uncertainty: 3.14159 with 0.01 rejects 3 and
    // 3.1, then returns 3.14.
    for (int d = 1; d < 15; ++d) {
        const double r = redondearDigitos(valor, d);
        if (std::fabs(r - valor) <= incertidumbre) return aTexto(r);
    }
    return aTexto(valor);
}

}  // namespace orv
