// SPDX-License-Identifier: GPL-3.0-or-later
// From equation text to code, and the expansion of references to other graphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// The graphs as the engine sees them: the code kept in the slot of a letter. The graph
// table provides it; the engine knows nothing else of graphs.
class FuenteGraficos {
  public:
    virtual ~FuenteGraficos() = default;
    // The code of the slot of a letter "a" to "z", in use or not; empty for a slot never used.
    virtual std::string_view codigoDe(char letra) const = 0;
    // Grows whenever any code may have changed, so that cached expansions can be renewed.
    virtual std::uint64_t version() const = 0;
};

// Longest code, typed or expanded, that the engine accepts. Far beyond any real
// expression; it bounds the time and memory of working out a decomposition, which grows
// with the length times the depth of the code.
inline constexpr std::size_t limiteCodigo = 16384;

// Every occurrence of `buscado`, letter case ignored, replaced by `nuevo`: left to right,
// without looking again at what was put in.
std::string reemplazarSinMayusculas(std::string_view texto, std::string_view buscado,
                                    std::string_view nuevo);

// Replaces every function name by its number and "@", in table order, and "!" by "#0".
std::string marcarFunciones(std::string_view texto);

// Lowers the letters, removes the blanks, marks the functions and writes the constant pi as
// its number. Never fails.
std::string compilar(std::string_view texto);

// The letters of the graphs that a code refers to (a letter other than e, p, t, x and y
// followed by "("), in alphabetical order, each once.
std::string referenciasDe(std::string_view codigo);

// The argument of the first reference to the letter in the code, parentheses included;
// empty when there is none.
std::string argumentoReferencia(char letra, std::string_view codigo);

// Replaces the references to other graphs by their codes, once per letter in alphabetical
// order. References that this leaves (the same graph with another argument, f(x+1)-f(x), or
// a chain h uses g uses f) are then expanded where they stand, each with its own argument; a
// graph met again inside its own expansion (a cycle) stays unexpanded and fails as before.
// An expansion that would grow beyond limiteCodigo stops, sets *excedido and returns what it
// had so far.
std::string expandirReferencias(std::string_view codigo, const FuenteGraficos& graficos,
                                bool* excedido = nullptr);

}  // namespace orv
