// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compilador.h"

#include <string>

#include "base/texto.h"
#include "engine/lenguaje.h"

namespace orv {

namespace {

std::size_t contarSinMayusculas(std::string_view texto, std::string_view buscado) {
    std::size_t n = 0;
    for (std::size_t i = 0; !buscado.empty() && i + buscado.size() <= texto.size();) {
        if (igualSinMayusculas(texto.substr(i, buscado.size()), buscado)) {
            ++n;
            i += buscado.size();
        } else {
            ++i;
        }
    }
    return n;
}

}  // namespace

std::string reemplazarSinMayusculas(std::string_view texto, std::string_view buscado,
                                    std::string_view nuevo) {
    std::string r;
    r.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        if (!buscado.empty() && texto.size() - i >= buscado.size() &&
            igualSinMayusculas(texto.substr(i, buscado.size()), buscado)) {
            r += nuevo;
            i += buscado.size();
        } else {
            r += texto[i++];
        }
    }
    return r;
}

std::string marcarFunciones(std::string_view texto) {
    std::string codigo(texto);
    for (std::size_t n = 0; n < funcionesPrefijas.size(); ++n)
        codigo = reemplazarSinMayusculas(codigo, funcionesPrefijas[n], std::to_string(n) + "@");
    return reemplazarSinMayusculas(codigo, funcionesPostfijas[0], "#0");
}

std::string compilar(std::string_view texto) {
    std::string limpio;
    limpio.reserve(texto.size());
    for (char c : texto)
        if (c != ' ') limpio += minusculaAscii(c);
    // After the functions: "exp i" must stay the function applied to "i", and no valid text
    // holds "pi" once its names are numbers, so only texts that failed change.
    return reemplazarSinMayusculas(marcarFunciones(limpio), nombrePi, codigoPi);
}

std::string argumentoReferencia(char letra, std::string_view codigo) {
    const char patron[2] = {letra, '('};
    const std::size_t p = codigo.find(std::string_view(patron, 2));
    if (p == std::string_view::npos || p + 2 >= codigo.size()) return {};
    std::string argumento = "(";
    int abiertos = 1;
    int cerrados = 0;
    for (std::size_t i = p + 2; i < codigo.size() && cerrados < abiertos; ++i) {
        const char c = codigo[i];
        argumento += c;
        if (c == '(') ++abiertos;
        if (c == ')') ++cerrados;
    }
    return argumento;
}

std::string expandirReferencias(std::string_view entrada, const FuenteGraficos& graficos,
                                bool* excedido) {
    if (excedido) *excedido = false;
    std::string codigo(entrada);
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        if (letra == 'e' || letra == 'x' || letra == 'y' || letra == 'p' || letra == 't') continue;
        const char patron[2] = {letra, '('};
        if (codigo.find(std::string_view(patron, 2)) == std::string::npos) continue;

        const std::string_view fuente = graficos.codigoDe(letra);
        const std::string argumento = argumentoReferencia(letra, codigo);
        std::string buscado(1, letra);
        buscado += argumento;

        // Sizes first: a chain of references can grow without bound.
        std::size_t equis = 0;
        for (char c : fuente) equis += (c == 'x');
        const std::size_t largoCuerpo = fuente.size() - equis + equis * argumento.size() + 2;
        const std::size_t veces = contarSinMayusculas(codigo, buscado);
        if (largoCuerpo > limiteCodigo ||
            codigo.size() - veces * buscado.size() + veces * largoCuerpo > limiteCodigo) {
            if (excedido) *excedido = true;
            return codigo;
        }

        std::string cuerpo = "(";
        for (char c : fuente) {
            if (c == 'x')
                cuerpo += argumento;
            else
                cuerpo += c;
        }
        cuerpo += ')';
        codigo = reemplazarSinMayusculas(codigo, buscado, cuerpo);
    }
    return codigo;
}

}  // namespace orv
