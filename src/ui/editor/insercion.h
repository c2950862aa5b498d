// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's Insert menu as text editing: which function name each item writes in each
// language, and writing it at the caret or around the selection.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Items 1 to 14 of the menu; 3 and 8 are separators.
inline constexpr int primeraInsercion = 1;
inline constexpr int ultimaInsercion = 14;
// The one item that writes after its argument instead of before it.
inline constexpr int insercionFactorial = 9;

// The name item i writes, spelled for the language ("EN" English, any other Spanish); empty
// for the separators and for indices outside 1 to 14.
std::string_view nombreInsercion(int indice, std::string_view idioma);

// Whether the Insert menu is enabled for a type letter: only functions, parametric curves
// and sheaves have an expression field.
bool insercionHabilitada(char tipo);

// The field an insertion goes to for a type letter: txtFuncion, txtZFuncion, or for a
// parametric curve the one of txtTx and txtTy that last had the focus. Nothing for the
// conics.
std::optional<std::string_view> campoInsercion(char tipo, std::string_view campoParametricoActivo);

struct Insercion {
    std::string texto;
    std::size_t cursor = 0;  // in characters; no selection remains

    friend bool operator==(const Insercion&, const Insercion&) = default;
};

// Item i written into a field's text with the caret (or the start of the selection) at
// `inicio` and `largo` characters selected. Positions count characters (code points of the
// UTF-8 text), as the toolkit's caret does; both are clamped to the text. With a selection
// the selected text becomes the argument in parentheses: "name(sel)", or "(sel)!" for the
// factorial. The caret ends after the name. Nothing for an item without a name.
std::optional<Insercion> insertarFuncion(std::string_view texto, std::size_t inicio,
                                         std::size_t largo, int indice, std::string_view idioma);

}  // namespace orv
