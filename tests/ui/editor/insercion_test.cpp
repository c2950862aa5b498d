// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/insercion.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/editor/editor_graficos.h"

namespace orv {
namespace {

// Index 0, both separators (3 and 8), 15 and -1 give an empty name instead of failing. A language
// that is neither "ES" nor "EN", here "FR", gets the Spanish name, as the third check of the loop
// shows.
TEST(NombreInsercion, EveryItemInBothLanguages) {
    struct Fila {
        int indice;
        const char* es;
        const char* en;
    };
    const Fila filas[] = {
        {0, "", ""},           {1, "log", "log"},  {2, "ln", "ln"},    {3, "", ""},
        {4, "atn", "atn"},     {5, "cos", "cos"},  {6, "sen", "sin"},  {7, "tan", "tan"},
        {8, "", ""},           {9, "!", "!"},      {10, "exp", "exp"}, {11, "raiz2", "sqrt"},
        {12, "raiz3", "trpl"}, {13, "sig", "sgn"}, {14, "abs", "abs"}, {15, "", ""},
        {-1, "", ""},
    };
    for (const Fila& f : filas) {
        EXPECT_EQ(nombreInsercion(f.indice, "ES"), f.es) << f.indice;
        EXPECT_EQ(nombreInsercion(f.indice, "EN"), f.en) << f.indice;
        EXPECT_EQ(nombreInsercion(f.indice, "FR"), f.es) << f.indice;
    }
}

TEST(InsertarFuncion, AtTheCaretOrAroundTheSelection) {
    struct Caso {
        const char* texto;
        // Start and length of the selection, in characters of texto; a length of 0 is a plain
        // caret.
        std::size_t inicio, largo;
        int indice;
        const char* idioma;
        const char* resultado;
        // Expected caret in the new text, also in characters. Wrapping "x" at 2 in "2*x" with item
        // 9 puts "(" at 2, so the caret is 3. For "xy" with start 1 and length 9 the selection
        // shrinks to "y", and the caret is 1 + 3 for "cos", that is 4.
        std::size_t cursor;
    };
    // clang-format off
    const Caso casos[] = {
        // No selection: the bare name at the caret.
        {"x+1", 3, 0, 6, "ES", "x+1sen", 6},
        {"x+1", 3, 0, 6, "EN", "x+1sin", 6},
        {"x+1", 0, 0, 1, "ES", "logx+1", 3},
        {"x+1", 2, 0, 9, "ES", "x+!1", 3},
        {"", 0, 0, 12, "EN", "trpl", 4},
        // A selection becomes the argument; the caret stops after the name.
        {"x+1", 0, 3, 11, "ES", "raiz2(x+1)", 5},
        {"x+1", 0, 3, 11, "EN", "sqrt(x+1)", 4},
        {"2*x+1", 2, 1, 13, "EN", "2*sgn(x)+1", 5},
        // The factorial wraps and follows; the caret lands inside the parenthesis.
        {"2*x", 2, 1, 9, "ES", "2*(x)!", 3},
        {"x+1", 0, 3, 9, "EN", "(x+1)!", 1},
        // Positions count characters, not bytes.
        {"ñ+x", 2, 1, 2, "ES", "ñ+ln(x)", 4},
        {"√x", 1, 0, 14, "ES", "√absx", 4},
        // Positions past the end are clamped to it.
        {"x", 5, 2, 1, "ES", "xlog", 4},
        {"xy", 1, 9, 5, "ES", "xcos(y)", 4},
    };
    // clang-format on
    for (const Caso& c : casos) {
        const std::optional<Insercion> r =
            insertarFuncion(c.texto, c.inicio, c.largo, c.indice, c.idioma);
        // Stops the test before the empty optional would be dereferenced in the comparison below.
        ASSERT_TRUE(r.has_value()) << c.texto << " " << c.indice;
        EXPECT_EQ(*r, (Insercion{c.resultado, c.cursor})) << c.texto << " " << c.indice;
    }
}

// The answer is an empty optional, not the unchanged text, so a caller can tell "nothing to
// insert" from an insertion. The indices cover both separators and values on either side of the
// range 1 to 14.
TEST(InsertarFuncion, SeparatorsAndUnknownItemsInsertNothing) {
    for (int indice : {0, 3, 8, 15, -2})
        EXPECT_EQ(insertarFuncion("x", 1, 0, indice, "ES"), std::nullopt) << indice;
}

// enfocarCampo() records the parametric field in the state, and campoInsercion() reads that record
// only to choose between X(t) and Y(t); the other types give the same answer whatever it holds.
TEST(CampoInsercion, FollowsTheTypeAndTheLastParametricFocus) {
    EstadoEditor e;
    cargarEditor(e, "ES");
    EXPECT_EQ(campoInsercion(tipoFuncion, e.campoParametricoActivo), "txtFuncion");
    EXPECT_EQ(campoInsercion(tipoHaz, e.campoParametricoActivo), "txtZFuncion");
    // Before either parametric field had the focus: X(t).
    EXPECT_EQ(campoInsercion(tipoParametrica, e.campoParametricoActivo), "txtTx");
    enfocarCampo(e, "txtTy");
    EXPECT_EQ(campoInsercion(tipoParametrica, e.campoParametricoActivo), "txtTy");
    // Other fields leave the parametric choice as it was.
    enfocarCampo(e, "txtTinicio");
    // Even a field that itself receives insertions, for another type, must not overwrite the
    // remembered txtTy.
    enfocarCampo(e, "txtFuncion");
    EXPECT_EQ(campoInsercion(tipoParametrica, e.campoParametricoActivo), "txtTy");
    enfocarCampo(e, "txtTx");
    EXPECT_EQ(campoInsercion(tipoParametrica, e.campoParametricoActivo), "txtTx");

    // The conics are described by numbers, so there is no field to insert into. Both functions
    // have to agree: no field exactly where insertion is disabled.
    for (char tipo : {tipoParabola, tipoCircunferencia, tipoElipse, tipoHiperbola}) {
        EXPECT_EQ(campoInsercion(tipo, e.campoParametricoActivo), std::nullopt) << tipo;
        EXPECT_FALSE(insercionHabilitada(tipo)) << tipo;
    }
    for (char tipo : {tipoFuncion, tipoParametrica, tipoHaz})
        EXPECT_TRUE(insercionHabilitada(tipo)) << tipo;
}

}  // namespace
}  // namespace orv
