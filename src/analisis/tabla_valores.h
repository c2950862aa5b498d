// SPDX-License-Identifier: GPL-3.0-or-later
// A table of values: x from a start to an end by a step, and a column per curve.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analisis/curva.h"
#include "i18n/traduccion.h"

namespace orv {

inline constexpr std::size_t limiteFilasTabla = 100000;

struct Celda {
    bool exito = false;
    double valor = 0;
    std::string fallo;  // the evaluator's failure text, on one line
};

struct TablaValores {
    std::vector<std::string> encabezados;  // "x", then one per column
    std::vector<double> x;
    std::vector<std::vector<Celda>> columnas;  // columnas[c][fila]
};

// The number of rows from `desde` to `hasta` by `paso` (the end included when a step lands
// on it within rounding); 0 when the step is not positive or the range runs backwards.
std::size_t filasDeTabla(double desde, double hasta, double paso);

// Fills the table; fails with the reason (in the language of `t`) for a step that is not
// positive, a range that runs backwards or more than limiteFilasTabla rows.
bool calcularTabla(Evaluador& evaluador, const std::vector<Curva>& curvas,
                   const std::vector<std::string>& nombres, double desde, double hasta, double paso,
                   const Traduccion& t, TablaValores& tabla, std::string& fallo);

// One line of the table without its line break: the header for filaEncabezado.
inline constexpr std::size_t filaEncabezado = static_cast<std::size_t>(-1);
// `idioma` "EN" writes the numbers with the decimal point, like the English CSV; any other
// code (or none) keeps the program's value text with its decimal comma.
std::string filaTabulada(const TablaValores& tabla, std::size_t fila,
                         std::string_view idioma = {});
std::string filaCsv(const TablaValores& tabla, std::size_t fila, std::string_view idioma);

// The table as text: a header line, then one line per row, cells separated by tabs, numbers
// in the program's value text (in English with the decimal point, as filaTabulada). Lines are
// separated by CR LF, none after the last.
std::string textoTabulado(const TablaValores& tabla, std::string_view idioma = {});
// The same as CSV for the language: Spanish with semicolons and the decimal comma, English
// with commas and the decimal point; a cell holding the separator or a quote is quoted.
std::string textoCsv(const TablaValores& tabla, std::string_view idioma);

}  // namespace orv
