// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/insercion.h"

#include <algorithm>
#include <array>

#include "model/grafico.h"
#include "ui/editor/controles_editor.h"

namespace orv {

namespace {

// Turns a choice from the Insert menu into edited text and a new caret position. campoInsercion
// picks the target field from the type, nombreInsercion the spelling from the item number and
// language, and insertarFuncion splits the text around the selection and joins it again with the
// name. Positions come in and go out as characters while the text is cut by bytes, so the two
// helpers convert between them.
struct NombresInsercion {
    std::string_view es;
    std::string_view en;
};

// Index 0 and the separators hold nothing.
constexpr std::array<NombresInsercion, 15> kNombres{{
    {"", ""},
    {"log", "log"},
    {"ln", "ln"},
    {"", ""},
    {"atn", "atn"},
    {"cos", "cos"},
    {"sen", "sin"},
    {"tan", "tan"},
    {"", ""},
    {"!", "!"},
    {"exp", "exp"},
    {"raiz2", "sqrt"},
    {"raiz3", "trpl"},
    {"sig", "sgn"},
    {"abs", "abs"},
}};

// The byte offset of a character position; a position past the end gives the end.
std::size_t desplazamiento(std::string_view texto, std::size_t caracteres) {
    // For "ñ+x" and one character the result is 2, because "ñ" takes two bytes in UTF-8.
    std::size_t i = 0;
    for (; i < texto.size() && caracteres > 0; --caracteres) {
        ++i;
        // UTF-8 continuation bytes belong to the character before them.
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that are not continuation bytes, so "año" gives 3 although it occupies 4 bytes.
std::size_t contarCaracteres(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string_view nombreInsercion(int indice, std::string_view idioma) {
    // Must come before the table access, whose last valid index is 14. Items 3 and 8 pass this
    // test and yield their empty entries.
    if (indice < primeraInsercion || indice > ultimaInsercion) return {};
    const NombresInsercion& n = kNombres[static_cast<std::size_t>(indice)];
    return idioma == "EN" ? n.en : n.es;
}

// Must list the same types for which campoInsercion returns a field; polar curves are among them.
bool insercionHabilitada(char tipo) {
    return tipo == tipoFuncion || tipo == tipoParametrica || tipo == tipoHaz || tipo == tipoPolar;
}

std::optional<std::string_view> campoInsercion(char tipo, std::string_view campoParametricoActivo) {
    switch (tipo) {
        case tipoFuncion:
            return controlEditor::txtFuncion;
        case tipoHaz:
            return controlEditor::txtZFuncion;
        case tipoPolar:
            return controlEditor::txtRr;
        case tipoParametrica:
            // Anything other than txtTy falls back to txtTx.
            return campoParametricoActivo == controlEditor::txtTy ? controlEditor::txtTy
                                                                  : controlEditor::txtTx;
        default:
            return std::nullopt;
    }
}

std::optional<Insercion> insertarFuncion(std::string_view texto, std::size_t inicio,
                                         std::size_t largo, int indice, std::string_view idioma) {
    const std::string_view nombre = nombreInsercion(indice, idioma);
    if (nombre.empty()) return std::nullopt;

    const std::size_t total = contarCaracteres(texto);
    inicio = std::min(inicio, total);
    // inicio is clamped first, so this unsigned subtraction cannot wrap round.
    largo = std::min(largo, total - inicio);
    const std::size_t desde = desplazamiento(texto, inicio);
    // The length is converted on the remainder of the text, then added to the start to give a byte
    // offset in the whole.
    const std::size_t hasta = desde + desplazamiento(texto.substr(desde), largo);
    const std::string_view antes = texto.substr(0, desde);
    const std::string_view seleccion = texto.substr(desde, hasta - desde);
    const std::string_view despues = texto.substr(hasta);

    Insercion r;
    r.texto = antes;
    // Tests the clamped length, so a selection lying wholly past the end counts as a plain caret.
    if (largo == 0) {
        r.texto += nombre;
    } else if (indice == insercionFactorial) {
        r.texto += "(";
        r.texto += seleccion;
        r.texto += ")";
        r.texto += nombre;
    } else {
        // In "2+x" with the "x" selected, item 6 in English gives "2+sin(x)" and a caret at 2 + 3
        // = 5.
        r.texto += nombre;
        r.texto += "(";
        r.texto += seleccion;
        r.texto += ")";
    }
    r.texto += despues;
    r.cursor = inicio + contarCaracteres(nombre);
    return r;
}

}  // namespace orv
