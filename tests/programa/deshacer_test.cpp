// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the document's edits through the program object's history.
#include "programa/deshacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/polar.h"

namespace orv {
namespace {

// One row of the table: an edit, and the caption it must give the Undo item in each language. The
// Redo caption is derived from the Spanish one.
struct Edicion {
    const char* nombre;
    std::function<void(Programa&)> editar;
    const char* deshacerEs;  // the Undo item's caption after the edit
    const char* deshacerEn;
};

// Defining a letter that is already in use replaces its graph, so this one helper serves both for
// adding and for modifying.
void definir(Programa& p, char nombre, const char* ecuacion) {
    p.graficos.definirGrafico(nombre, ecuacion, "", 0, tipoFuncion, {});
}

TEST(Deshacer, EachKindOfEditIsUndoneAndRedoneAsOneStep) {
    // clang-format off
    const Edicion ediciones[] = {
        {"add", [](Programa& p) { definir(p, 'c', "x^3"); }, "&Deshacer agregar c", "&Undo add c"},
        {"modify", [](Programa& p) { definir(p, 'a', "x+1"); }, "&Deshacer modificar a", "&Undo edit a"},
        {"remove two", [](Programa& p) { p.graficos.quitarGrafico('a'); p.graficos.quitarGrafico('b'); }, "&Deshacer borrar a, b", "&Undo remove a, b"},
        {"a polar curve", [](Programa& p) { p.graficos.definirGrafico('r', ecuacionPolar("r", "t"), "", 0, tipoParametrica, parametrosPolar("t", "0", "360", "1")); }, "&Deshacer agregar r", "&Undo add r"},
        {"range", [](Programa& p) { p.vista.xi = "-3"; p.vista.yf = "4"; }, "&Deshacer cambiar el rango", "&Undo change the range"},
        {"scale", [](Programa& p) { p.vista.escala_y = "0,5"; }, "&Deshacer cambiar la escala", "&Undo change the ruler"},
        {"quality", [](Programa& p) { p.vista.definicion = 80; }, "&Deshacer cambiar la calidad", "&Undo change the quality"},
        {"proportion", [](Programa& p) { p.vista.proporcional = true; }, "&Deshacer cambiar la proporcionalidad", "&Undo change keep proportion"},
        {"angles", [](Programa& p) { p.fijarAngulos(UnidadAngulo::radianes); }, "&Deshacer cambiar los ángulos", "&Undo change the angles"},
        {"view options", [](Programa& p) { p.vista.opciones.leyenda = true; }, "&Deshacer cambiar las opciones de vista", "&Undo change the view options"},
    };
    // clang-format on
    for (const Edicion& e : ediciones) {
        SCOPED_TRACE(e.nombre);
        // A new program for each row keeps the history and the language of one case out of the
        // next.
        Programa p;
        definir(p, 'a', "x");
        definir(p, 'b', "x^2");
        // Makes the two graphs the starting point: without it their definitions would count as
        // changes and there would be something to undo before the edit.
        reiniciarHistorial(p);
        const EstadoDocumento antes = p.estadoDocumento();
        EXPECT_EQ(textoDeshacer(p), "&Deshacer");
        EXPECT_FALSE(p.historial.puedeDeshacer());

        e.editar(p);
        // Changes are found by looking at the document, not announced by the edit, so whatever
        // changed since the last record becomes one step. That is why removing a and b in two
        // calls gives the single caption "borrar a, b".
        ASSERT_TRUE(registrarCambios(p));
        EXPECT_FALSE(registrarCambios(p)) << "nothing more changed";
        const EstadoDocumento despues = p.estadoDocumento();
        EXPECT_EQ(textoDeshacer(p), e.deshacerEs);
        // The caption is put together when asked for, so a step recorded in Spanish reads in
        // English after the switch.
        p.traduccion.idioma = "EN";
        EXPECT_EQ(textoDeshacer(p), e.deshacerEn);
        p.traduccion.idioma = "ES";

        ASSERT_TRUE(deshacer(p));
        EXPECT_EQ(p.estadoDocumento(), antes);
        EXPECT_FALSE(p.historial.puedeDeshacer());
        // The first 9 characters are "&Deshacer"; replacing them turns "&Deshacer agregar c" into
        // "&Rehacer agregar c".
        EXPECT_EQ(textoRehacer(p), std::string(e.deshacerEs).replace(0, 9, "&Rehacer"));
        // The evaluator keeps its own angle unit, so undoing the change to radians has to reach it
        // as well as the document.
        EXPECT_EQ(p.evaluador.unidadAngulo(), UnidadAngulo::grados);
        EXPECT_FALSE(deshacer(p)) << "nothing further back";

        ASSERT_TRUE(rehacer(p));
        EXPECT_EQ(p.estadoDocumento(), despues);
        EXPECT_EQ(p.evaluador.unidadAngulo(), p.vista.angulos);
        EXPECT_FALSE(rehacer(p));
        EXPECT_EQ(textoRehacer(p), "&Rehacer");
    }
}

TEST(Deshacer, StepsInOrderAndANewEditForgetsWhatWasUndone) {
    Programa p;
    reiniciarHistorial(p);
    // Three records, three steps: changes to the same field are not merged when each is recorded
    // apart.
    for (const char* xi : {"-1", "-2", "-3"}) {
        p.vista.xi = xi;
        registrarCambios(p);
    }
    definir(p, 'f', "x");
    registrarCambios(p);
    // An edit not yet recorded (a field not left) is what the next undo takes back.
    p.vista.xf = "99";
    // The pending xf is first recorded as a fifth step and then undone, so xf returns to 10 while
    // f, the step before, stays.
    ASSERT_TRUE(deshacer(p));
    EXPECT_EQ(p.vista.xf, "10");
    EXPECT_TRUE(p.graficos['f'].definido);
    ASSERT_TRUE(deshacer(p));
    EXPECT_FALSE(p.graficos['f'].definido);
    ASSERT_TRUE(deshacer(p));
    EXPECT_EQ(p.vista.xi, "-2");
    // After this redo two steps remain undone: the definition of f and the change of xf to 99.
    ASSERT_TRUE(rehacer(p));
    EXPECT_EQ(p.vista.xi, "-3");
    // A new edit: the two steps still undone are gone.
    p.vista.yi = "-7";
    registrarCambios(p);
    EXPECT_FALSE(p.historial.puedeRehacer());
    EXPECT_FALSE(rehacer(p));
    int pasos = 0;
    while (deshacer(p)) ++pasos;
    // The three values of xi and the new yi; the undone f and xf no longer count.
    EXPECT_EQ(pasos, 4);
    EXPECT_EQ(p.estadoDocumento(), EstadoDocumento{});
}

TEST(Deshacer, TheModifiedStateFollowsUndoBackToTheSavedState) {
    Programa p;
    definir(p, 'a', "x");
    p.marcarGuardado();
    reiniciarHistorial(p);
    EXPECT_FALSE(p.modificado());

    definir(p, 'b', "x^2");
    registrarCambios(p);
    // Left unrecorded on purpose: the modified state must notice it without waiting for the
    // history.
    p.vista.xi = "-5";
    EXPECT_TRUE(p.modificado());
    p.marcarGuardado();  // saved with both edits: the history goes on across a save
    EXPECT_FALSE(p.modificado());
    EXPECT_TRUE(p.historial.puedeDeshacer());

    // Takes back only xi, which was still unrecorded when it was edited; b goes with the next
    // undo.
    ASSERT_TRUE(deshacer(p));
    EXPECT_EQ(p.vista.xi, "-10");
    EXPECT_TRUE(p.modificado());
    ASSERT_TRUE(deshacer(p));
    // Both edits were made before the save, so undoing them moves away from the file on disk, and
    // redoing both is what comes back to it.
    EXPECT_TRUE(p.modificado());
    ASSERT_TRUE(rehacer(p));
    EXPECT_TRUE(p.modificado());
    ASSERT_TRUE(rehacer(p));
    EXPECT_FALSE(p.modificado()) << "back at what is on disk";
    // The same edit made again by hand is a change of the table as before.
    definir(p, 'b', "x^2");
    // The definition of b is the same as before, yet defining it counts as a change: equal
    // contents alone do not keep the document unmodified.
    EXPECT_TRUE(p.modificado());
}

TEST(Deshacer, UndoneGraphsAreWhatTheEngineSees) {
    Programa p;
    definir(p, 'f', "x+1");
    reiniciarHistorial(p);
    definir(p, 'f', "x*10");
    registrarCambios(p);
    double r = 0;
    // With x = 2, f gives 2*10 = 20 here and 2+1 = 3 after the undo, so the evaluator must see the
    // restored table and not an earlier definition.
    ASSERT_TRUE(p.evaluador.evaluarEcuacion(2, "f(x)", r));
    EXPECT_EQ(r, 20);
    ASSERT_TRUE(deshacer(p));
    ASSERT_TRUE(p.evaluador.evaluarEcuacion(2, "f(x)", r));
    EXPECT_EQ(r, 3);
}

}  // namespace
}  // namespace orv
