// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/tabla_valores.h"

#include <cmath>

#include "engine/numeros.h"

namespace orv {

namespace {

// A failure text on one line: the evaluator's texts hold CR LF between their parts.
std::string enUnaLinea(std::string_view texto) {
    // Runs of CR, LF and tab collapse to one space, written only when an ordinary character
    // follows and r already holds text, so breaks at either end vanish: "\r\na\r\n\tb\r\n" becomes
    // "a b". Spaces already in the text pass unchanged.
    std::string r;
    bool blanco = false;
    for (char c : texto) {
        if (c == '\r' || c == '\n' || c == '\t') {
            blanco = true;
            continue;
        }
        if (blanco && !r.empty()) r += ' ';
        blanco = false;
        r += c;
    }
    return r;
}

std::string celdaCsv(std::string texto, char separador) {
    // Line breaks force the quotes too, since a bare one would end the CSV record. Inside the
    // quotes each quote is doubled: a"b comes out as "a""b".
    if (texto.find_first_of(std::string{separador, '"', '\r', '\n'}) == std::string::npos)
        return texto;
    std::string r = "\"";
    for (char c : texto) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

// The program's value text of v, with the decimal point in English (what an English
// spreadsheet reads as a number) and the comma otherwise.
std::string numeroEnIdioma(double v, std::string_view idioma) {
    std::string s = aTexto(v);
    if (idioma == "EN")
        for (char& c : s)
            if (c == ',') c = '.';
    return s;
}

}  // namespace

// The tolerance matters for 0 to 0,3 by 0,1: the division gives 2,9999999999999996, which floor
// alone would cut to 2; nudged up it gives 3, plus one for the first row makes 4. Equal ends give
// one row.
std::size_t filasDeTabla(double desde, double hasta, double paso) {
    // The comparisons are negated so that a NaN, which fails every comparison, also ends here.
    if (!(paso > 0) || !(hasta >= desde) || !std::isfinite(desde) || !std::isfinite(hasta))
        return 0;
    const double pasos = (hasta - desde) / paso;
    // The difference of two finite ends can still overflow to infinity, and casting a double out
    // of range to an integer is undefined. The largest size_t stands for "too many", which
    // calcularTabla then refuses by its row limit.
    if (!std::isfinite(pasos) || pasos > 1e15) return static_cast<std::size_t>(-1);
    // A step that lands on the end within rounding takes the end in.
    return static_cast<std::size_t>(std::floor(pasos * (1 + 1e-12) + 1e-9)) + 1;
}

bool calcularTabla(Evaluador& evaluador, const std::vector<Curva>& curvas,
                   const std::vector<std::string>& nombres, double desde, double hasta, double paso,
                   const Traduccion& t, TablaValores& tabla, std::string& fallo) {
    // An infinite step has to stop here: filasDeTabla would count one row for it, and its x would
    // be infinity times 0, a NaN.
    if (!(paso > 0) || !std::isfinite(paso)) {
        fallo = t.traducir("El paso de la tabla debe ser un número positivo.");
        return false;
    }
    if (!(hasta >= desde) || !std::isfinite(desde) || !std::isfinite(hasta)) {
        fallo = t.traducir("El final de la tabla no puede ser menor que su comienzo.");
        return false;
    }
    const std::size_t filas = filasDeTabla(desde, hasta, paso);
    if (filas > limiteFilasTabla) {
        fallo = t.traducirConParametro(
            "La tabla tendría más de %1 filas; elija un paso mayor o un rango menor.",
            std::to_string(limiteFilasTabla));
        return false;
    }
    // The failures above leave the caller's table untouched; from here on its old content is gone,
    // and a failure empties it.
    tabla = {};
    tabla.encabezados.push_back("x");
    // `nombres` must hold one name per curve in the order of `curvas`: headings and columns are
    // filled separately and matched only by position.
    for (const std::string& n : nombres) tabla.encabezados.push_back(n);
    tabla.x.resize(filas);
    // Each x is worked out from its index, since adding the step again and again would pile up
    // rounding. The last may pass `hasta` by a hair: 3 times 0,1 is 0,30000000000000004.
    for (std::size_t i = 0; i < filas; ++i) tabla.x[i] = desde + paso * static_cast<double>(i);
    // A step below the resolution of x there (0,1 at 1E16) repeats rows of one x.
    for (std::size_t i = 1; i < filas; ++i) {
        if (!(tabla.x[i] > tabla.x[i - 1])) {
            fallo = t.traducirConParametro(
                "El paso de la tabla es demasiado pequeño para mover x desde %1.",
                aTexto(tabla.x[i - 1]));
            tabla = {};
            return false;
        }
    }
    // These buffers are reused by every curve, so each column must be copied out of them before
    // the next curve is sampled.
    std::vector<double> y(filas);
    std::vector<std::uint8_t> ok(filas);
    for (const Curva& c : curvas) {
        Funcion f(evaluador, c);
        f.muestras(tabla.x.data(), filas, y.data(), ok.data());
        std::vector<Celda> columna(filas);
        for (std::size_t i = 0; i < filas; ++i) {
            columna[i].exito = ok[i];
            if (ok[i]) {
                columna[i].valor = y[i];
            } else {
                double v;
                std::string texto;
                // Sampling yields only a flag per x, so a failed x is evaluated once more for its
                // text; v is not used.
                f.valor(tabla.x[i], v, texto);
                columna[i].fallo = enUnaLinea(texto);
            }
        }
        tabla.columnas.push_back(std::move(columna));
    }
    return true;
}

std::string filaTabulada(const TablaValores& tabla, std::size_t fila, std::string_view idioma) {
    std::string r;
    // Tested before any indexing, because filaEncabezado is the largest size_t; any other `fila`
    // must be below tabla.x.size().
    if (fila == filaEncabezado) {
        for (std::size_t c = 0; c < tabla.encabezados.size(); ++c) {
            if (c) r += '\t';
            r += tabla.encabezados[c];
        }
        return r;
    }
    r += numeroEnIdioma(tabla.x[fila], idioma);
    for (const auto& columna : tabla.columnas) {
        r += '\t';
        r += columna[fila].exito ? numeroEnIdioma(columna[fila].valor, idioma)
                                 : columna[fila].fallo;
    }
    return r;
}

std::string filaCsv(const TablaValores& tabla, std::size_t fila, std::string_view idioma) {
    // The separator is never the decimal mark of the same language, so numbers go out unquoted:
    // 1.5,2 in English, 1,5;2 otherwise. Headings and failure texts may hold either character and
    // pass through celdaCsv.
    const char separador = idioma == "EN" ? ',' : ';';
    auto numero = [&](double v) { return numeroEnIdioma(v, idioma); };
    std::string r;
    if (fila == filaEncabezado) {
        for (std::size_t c = 0; c < tabla.encabezados.size(); ++c) {
            if (c) r += separador;
            r += celdaCsv(tabla.encabezados[c], separador);
        }
        return r;
    }
    r += numero(tabla.x[fila]);
    for (const auto& columna : tabla.columnas) {
        r += separador;
        r += columna[fila].exito ? numero(columna[fila].valor)
                                 : celdaCsv(columna[fila].fallo, separador);
    }
    return r;
}

std::string textoTabulado(const TablaValores& tabla, std::string_view idioma) {
    std::string r = filaTabulada(tabla, filaEncabezado, idioma);
    // The break goes before each row, so a table without rows is just its header line.
    for (std::size_t i = 0; i < tabla.x.size(); ++i) r += "\r\n" + filaTabulada(tabla, i, idioma);
    return r;
}

std::string textoCsv(const TablaValores& tabla, std::string_view idioma) {
    std::string r = filaCsv(tabla, filaEncabezado, idioma);
    for (std::size_t i = 0; i < tabla.x.size(); ++i) r += "\r\n" + filaCsv(tabla, i, idioma);
    return r;
}

}  // namespace orv
