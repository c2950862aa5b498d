// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compilador.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// The letters that name graphs in a code: the variable letters never do.
constexpr bool letraDeGrafico(char c) {
    return c >= 'a' && c <= 'z' && c != 'e' && c != 'x' && c != 'y' && c != 'p' && c != 't';
}

// The end of the argument whose "(" is at `abre`: one past its closing parenthesis, or npos
// when the code ends first.
std::size_t finArgumento(std::string_view codigo, std::size_t abre) {
    int profundidad = 0;
    for (std::size_t i = abre; i < codigo.size(); ++i) {
        if (codigo[i] == '(') ++profundidad;
        if (codigo[i] == ')' && --profundidad == 0) return i + 1;
    }
    return std::string_view::npos;
}

// The references that the pass by letters leaves: a graph used again with another argument,
// or a body that brings in a letter already handled. Each is expanded where it stands, its
// argument first and then the body of its graph with every x replaced by that argument. Only
// codes that would fail to be understood get here, so every code that computed keeps its
// expansion.
class Completar {
  public:
    Completar(const FuenteGraficos& graficos) : graficos_(graficos) {}

    // False when the expansion would grow beyond limiteCodigo.
    bool expandir(std::string_view codigo, std::string& salida) {
        for (std::size_t i = 0; i < codigo.size();) {
            const char c = codigo[i];
            // A slot never used has no code: the pass by letters already gave such a
            // reference its empty body, and what is left of it is no reference ("signo" is
            // "3@no": "o(x)" becomes "()", leaving "n()").
            const bool referencia = i + 1 < codigo.size() && codigo[i + 1] == '(' &&
                                    letraDeGrafico(c) && !graficos_.codigoDe(c).empty() &&
                                    sinCiclo(c);
            const std::size_t fin =
                referencia ? finArgumento(codigo, i + 1) : std::string_view::npos;
            if (fin == std::string_view::npos) {
                salida += c;
                if (salida.size() > limiteCodigo) return false;
                ++i;
                continue;
            }
            std::string argumento;
            if (!expandir(codigo.substr(i + 1, fin - i - 1), argumento)) return false;
            std::string cuerpo;
            if (!expandir(graficos_.codigoDe(c), cuerpo)) return false;
            salida += '(';
            for (char b : cuerpo) {
                if (b == 'x')
                    salida += argumento;
                else
                    salida += b;
                if (salida.size() > limiteCodigo) return false;
            }
            salida += ')';
            i = fin;
        }
        return salida.size() <= limiteCodigo;
    }

  private:
    // Whether the graph's references, followed to their ends, never lead back to a graph on
    // the way: a graph in a cycle, or one that leads into a cycle, is left as the pass by
    // letters left it, with the failure text it had.
    bool sinCiclo(char letra) {
        const std::size_t n = static_cast<std::size_t>(letra - 'a');
        if (estado_[n] == Estado::sinCiclo) return true;
        if (estado_[n] != Estado::nuevo) return false;  // in a cycle, or on the way now
        estado_[n] = Estado::enCamino;
        bool bien = true;
        const std::string_view codigo = graficos_.codigoDe(letra);
        for (std::size_t i = 0; bien && i + 1 < codigo.size(); ++i) {
            const char c = codigo[i];
            if (codigo[i + 1] == '(' && letraDeGrafico(c) && !graficos_.codigoDe(c).empty())
                bien = sinCiclo(c);
        }
        estado_[n] = bien ? Estado::sinCiclo : Estado::conCiclo;
        return bien;
    }

    enum class Estado : std::uint8_t { nuevo, enCamino, sinCiclo, conCiclo };
    const FuenteGraficos& graficos_;
    std::array<Estado, 26> estado_{};
};

bool quedanReferencias(std::string_view codigo, const FuenteGraficos& graficos) {
    for (std::size_t i = 0; i + 1 < codigo.size(); ++i)
        if (codigo[i + 1] == '(' && letraDeGrafico(codigo[i]) &&
            !graficos.codigoDe(codigo[i]).empty())
            return true;
    return false;
}

}  // namespace

std::string referenciasDe(std::string_view codigo) {
    std::string letras;
    for (std::size_t i = 0; i + 1 < codigo.size(); ++i) {
        const char c = minusculaAscii(codigo[i]);
        if (codigo[i + 1] == '(' && letraDeGrafico(c) && letras.find(c) == std::string::npos)
            letras += c;
    }
    std::sort(letras.begin(), letras.end());
    return letras;
}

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
    if (!quedanReferencias(codigo, graficos)) return codigo;
    std::string completo;
    if (!Completar(graficos).expandir(codigo, completo)) {
        if (excedido) *excedido = true;
        return codigo;
    }
    return completo;
}

}  // namespace orv
