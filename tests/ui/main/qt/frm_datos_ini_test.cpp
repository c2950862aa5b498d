// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/qt/frm_datos_ini.h"

#include <gtest/gtest.h>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/dialogo_falso.h"
#include "apoyo/ventana_contada.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace orv {
namespace {

using VentanaFalsa = prueba::VentanaContada;
using prueba::DialogoFalso;

// Drives the start window through its named controls and menu actions, and checks the program
// state, the recorded boxes and the windows it switches to. The fixture owns what the window works
// on: one program, a recorder that answers the boxes, a fake dialog and two counted windows in
// place of the plot and the editor. A test that needs the window builds it as a local and calls
// cargar before reading controls, so the window is destroyed before the members it refers to.
// Tests also change the program directly, as the editor would, and then look at what the window
// made of it.
class FrmDatosIniTest : public ::testing::Test {
  protected:
    Programa programa;
    // Members are initialised in declaration order, so programa has to stand above this line, and
    // grabadas above the two references into it.
    prueba::CajasGrabadas grabadas{programa.traduccion};
    // A reference, not a copy: its size is a running total of the boxes shown so far in the test,
    // which is why later checks count up instead of starting again.
    std::vector<Caja>& cajas = grabadas.mostradas;
    CajasQt& mensajes = grabadas.cajas;
    DialogoFalso dialogo;
    VentanaFalsa grafico, editor;

    // Tries the widget types that carry a caption one after another. qobject_cast gives null for
    // another type and for a null pointer alike, so an unknown control yields an empty text and a
    // failed comparison instead of a crash.
    QString textoDe(FrmDatosIni& v, const char* nombre) {
        QWidget* w = v.control(nombre);
        if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return {};
    }
};

TEST_F(FrmDatosIniTest, CaptionsAndTheLanguageSwitchAndBack) {
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    EXPECT_EQ(textoDe(v, "fraRango"), QStringLiteral("RANGO"));
    EXPECT_EQ(textoDe(v, "LblXMinimo"), QStringLiteral("x mínimo"));
    EXPECT_EQ(textoDe(v, "CmdAgregar"), QStringLiteral("&Agregar"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORV - Datos iniciales"));
    // The list and the menu bar have no caption that textoDe could read; the accessible name is
    // what a screen reader announces, and it has to change with the language too.
    EXPECT_EQ(v.control("listaG")->accessibleName(), QStringLiteral("Lista de gráficos"));
    EXPECT_EQ(v.menuBar()->accessibleName(), QStringLiteral("Barra de menús"));
    v.accion("mEnglish")->trigger();
    EXPECT_EQ(textoDe(v, "fraRango"), QStringLiteral("Range"));
    EXPECT_EQ(v.control("listaG")->accessibleName(), QStringLiteral("List of graphs"));
    EXPECT_EQ(v.menuBar()->accessibleName(), QStringLiteral("Menu bar"));
    EXPECT_EQ(textoDe(v, "CmdAgregar"), QStringLiteral("&Add"));
    EXPECT_EQ(v.accion("mNuevo")->text(), QStringLiteral("&New"));
    // The help is there in English too.
    EXPECT_TRUE(v.accion("mTemasDeAyuda")->isEnabled());
    EXPECT_TRUE(v.accion("mEnglish")->isChecked());
    EXPECT_FALSE(v.accion("mEspanol")->isChecked());
    v.accion("mEspanol")->trigger();
    EXPECT_EQ(textoDe(v, "fraRango"), QStringLiteral("RANGO"));
    EXPECT_EQ(v.accion("mNuevo")->text(), QStringLiteral("&Nuevo"));
}

// An assistive technology toggles a checkable menu item without triggering it: the item acts
// on the change of state, and a click (a trigger) still acts once.
TEST_F(FrmDatosIniTest, CheckableMenuItemsActOnTheirChangeOfState) {
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    v.accion("mEnglish")->toggle();
    EXPECT_EQ(programa.traduccion.idioma, "EN");
    EXPECT_EQ(textoDe(v, "fraRango"), QStringLiteral("Range"));
    EXPECT_TRUE(v.accion("mEnglish")->isChecked());
    EXPECT_FALSE(v.accion("mEspanol")->isChecked());
    v.accion("mEspanol")->toggle();
    EXPECT_EQ(programa.traduccion.idioma, "ES");
    EXPECT_EQ(textoDe(v, "fraRango"), QStringLiteral("RANGO"));
    // Unchecking the language in use keeps it, as a click on it does.
    v.accion("mEspanol")->toggle();
    EXPECT_EQ(programa.traduccion.idioma, "ES");
    EXPECT_TRUE(v.accion("mEspanol")->isChecked());

    // The starting value is read, not assumed, so the test holds whichever default the program
    // has.
    const bool antes = programa.confirmarBorrado;
    v.accion("mConfirmarBorrado")->toggle();
    EXPECT_EQ(programa.confirmarBorrado, !antes);
    EXPECT_EQ(v.accion("mConfirmarBorrado")->isChecked(), !antes);
    // On a checkable action trigger() emits both toggled and triggered. A handler that inverted
    // the setting on each signal would invert it twice and leave it at !antes.
    v.accion("mConfirmarBorrado")->trigger();
    EXPECT_EQ(programa.confirmarBorrado, antes) << "a click inverts it once";
    EXPECT_EQ(v.accion("mConfirmarBorrado")->isChecked(), antes);
}

// The first time the window stands in the middle of the screen, whatever was shown before it;
// after another window took its place it comes back where it was, wherever the window
// manager would put it.
TEST_F(FrmDatosIniTest, TheWindowComesBackWhereItWas) {
    FrmDatosIni v(programa, mensajes, dialogo);
    v.fijarVentanas(&grafico, &editor);
    v.cargar("");
    v.mostrarVentana();
    // Showing and moving take effect through events, so the geometry is read after they have been
    // processed.
    QApplication::processEvents();
    const QRect zona = v.screen()->availableGeometry();
    // manhattanLength is |dx| + |dy|: a centre off by 2 and 2 pixels passes, one off by 3 and 2
    // does not. The slack absorbs rounding when sizes are halved.
    EXPECT_LE((v.frameGeometry().center() - zona.center()).manhattanLength(), 4);
    for (int i = 0; i < 2; ++i) {
        // The two rounds use different places, (300, 200) and then (340, 210), so a position
        // remembered once and not renewed would fail the second round.
        v.move(300 + i * 40, 200 + i * 10);
        QApplication::processEvents();
        // Read back instead of taken from the request, since a window manager may adjust the place
        // asked for.
        const QPoint donde = v.pos();
        i == 0 ? v.mostrarGrafico() : v.mostrarEditor();
        EXPECT_FALSE(v.isVisible());
        v.move(0, 0);  // as a window manager placing a window shown anew
        v.mostrarVentana();
        QApplication::processEvents();
        EXPECT_EQ(v.pos(), donde) << i;
    }
}

TEST_F(FrmDatosIniTest, ListRowsFollowTheTable) {
    // Defined as f and then b, but the rows come out as b and f: the list follows the letters, not
    // the order of definition.
    programa.graficos.definirGrafico('f', "x^2+1", "", 0, 'F', {});
    programa.graficos.definirGrafico('b', "sen(x)", "", 0, 'F', {});
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    auto* lista = qobject_cast<QListWidget*>(v.control("listaG"));
    // An assertion, because the lines below dereference item(0) and item(1).
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("b(x)=sen(x)"));
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("f(x)=x^2+1"));
    EXPECT_FALSE(lista->item(0)->icon().isNull());
    EXPECT_TRUE(v.control("CmdGraficarLista")->isEnabled());
    // Removal without confirmation.
    lista->setCurrentItem(lista->item(1));
    qobject_cast<QPushButton*>(v.control("CmdBorrar"))->click();
    EXPECT_EQ(programa.graficos.numeroGraficos(), 1);
    EXPECT_EQ(lista->count(), 1);
}

// A row selected without the mouse or the keys (a screen reader's Toggle selects through the
// selection model alone) is the one Edit and Remove act on, as a clicked row is.
TEST_F(FrmDatosIniTest, ARowSelectedByAnAssistiveToolIsTheOneEditAndRemoveTake) {
    programa.graficos.definirGrafico('f', "x^2+1", "", 0, 'F', {});
    programa.graficos.definirGrafico('b', "sen(x)", "", 0, 'F', {});
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    v.show();
    auto* lista = qobject_cast<QListWidget*>(v.control("listaG"));
    ASSERT_EQ(lista->count(), 2);
    // NoUpdate makes row 0 current without selecting it. With the selection then cleared,
    // selecting row 1 leaves the current and the selected row different unless the window brings
    // them together.
    lista->setCurrentItem(lista->item(0), QItemSelectionModel::NoUpdate);
    lista->clearSelection();
    lista->item(1)->setSelected(true);
    EXPECT_EQ(lista->currentItem(), lista->item(1));
    EXPECT_TRUE(v.control("CmdBorrar")->isEnabled());
    qobject_cast<QPushButton*>(v.control("CmdBorrar"))->click();
    // Row 1 is f. Had the button used the old current row 0, b would be gone instead.
    EXPECT_FALSE(programa.graficos['f'].definido);
    EXPECT_TRUE(programa.graficos['b'].definido);
}

TEST_F(FrmDatosIniTest, GraficarChecksTheRangeThenShowsThePlot) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    FrmDatosIni v(programa, mensajes, dialogo);
    v.fijarVentanas(&grafico, &editor);
    v.cargar("");
    auto* xi = qobject_cast<QLineEdit*>(v.control("txtRanXi"));
    xi->setText(QStringLiteral("20"));
    qobject_cast<QPushButton*>(v.control("CmdGraficarLista"))->click();
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].titulo, "ORV - Reporte de errores");
    // The failed range check stops before the switch of windows: one box, and the plot not shown.
    EXPECT_EQ(grafico.mostrada, 0);
    xi->setText(QStringLiteral("-2,5"));
    qobject_cast<QPushButton*>(v.control("CmdGraficarLista"))->click();
    EXPECT_EQ(grafico.mostrada, 1);
    // The field's decimal comma is read as a number. std::get throws if the variant holds another
    // type, so this also checks that xi is stored as a double and not as text.
    EXPECT_EQ(std::get<double>(*programa.parametros.find("xi")), -2.5);
}

TEST_F(FrmDatosIniTest, TheKeyFilterDiscardsLettersInRangeFields) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});  // the fields need a graph
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    v.show();
    auto* xi = qobject_cast<QLineEdit*>(v.control("txtRanXi"));
    xi->clear();
    // keyClicks sends one key event per character, so the filter judges each in turn: 1 is kept, a
    // is dropped, the comma and 5 are kept.
    QTest::keyClicks(xi, QStringLiteral("1a,5"));
    EXPECT_EQ(xi->text(), QStringLiteral("1,5"));
    // The view holds the text as typed, comma included, and follows the field without any button
    // being pressed.
    EXPECT_EQ(programa.vista.xi, "1,5");
}

TEST_F(FrmDatosIniTest, ANumberTypedOverASelectedOneKeepsItsSignAndSeparator) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    FrmDatosIni v(programa, mensajes, dialogo);
    v.cargar("");
    v.show();
    auto* yi = qobject_cast<QLineEdit*>(v.control("txtRanYi"));
    yi->setText(QStringLiteral("-7,5"));
    // The first key replaces the whole selection. A filter that looked at the old text, which
    // already has a minus and a comma, would refuse the new ones and leave 825.
    yi->selectAll();
    QTest::keyClicks(yi, QStringLiteral("-8,25"));
    EXPECT_EQ(yi->text(), QStringLiteral("-8,25"));
    EXPECT_EQ(programa.vista.yi, "-8,25");
    yi->setSelection(1, 1);  // the "8"; the minus stays
    // Here the minus lies outside the selection, so a second one is refused. The selection
    // survives that, and the 9 replaces the 8: -8,25 becomes -9,25.
    QTest::keyClicks(yi, QStringLiteral("-9"));
    EXPECT_EQ(yi->text(), QStringLiteral("-9,25"));
}

TEST_F(FrmDatosIniTest, AddOpensTheEditorWithItsMode) {
    FrmDatosIni v(programa, mensajes, dialogo);
    v.fijarVentanas(&grafico, &editor);
    v.cargar("");
    qobject_cast<QPushButton*>(v.control("CmdAgregar"))->click();
    EXPECT_EQ(editor.mostrada, 1);
    EXPECT_EQ(std::get<std::string>(*programa.parametros.find("modo")), "agregar");
    // The caller is stored as a pointer to the base class Ventana, and std::get needs exactly that
    // type. It does not own the window, which is a local of this test.
    EXPECT_EQ(std::get<Ventana*>(*programa.parametros.find("llamador")), &v);
}

TEST_F(FrmDatosIniTest, UnsavedGraphsAskFirstAndCancelKeepsTheWindowAndTheGraphs) {
    FrmDatosIni v(programa, mensajes, dialogo);
    v.fijarVentanas(&grafico, &editor);
    v.cargar("");
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});  // as the editor does
    v.mostrarVentana();
    // This answer stays in force for each save question until it is changed to descartar below.
    grabadas.respuestaGuardar = Caja::Respuesta::cancelar;

    // The close box: the question, then the window stays.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].botones, Caja::Botones::guardarDescartarCancelar);
    EXPECT_EQ(cajas[0].leyendasBotones,
              (std::vector<std::string>{"&Guardar", "&Descartar", "&Cancelar"}));
    // "Nuevo" and "Salir" from the menu, in English.
    v.accion("mEnglish")->trigger();
    v.accion("mNuevo")->trigger();
    // They ask once the trigger has returned.
    EXPECT_EQ(cajas.size(), 1u);
    // Runs the question that the menu item left waiting. Without this call the box would not yet
    // be recorded when the counts are compared.
    QApplication::processEvents();
    v.accion("mSalir")->trigger();
    QApplication::processEvents();
    // One box from the close box, one from mNuevo and one from mSalir; cajas[2] is therefore the
    // one mSalir asked.
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_EQ(cajas[2].leyendasBotones, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(programa.graficos.numeroGraficos(), 1);
    EXPECT_EQ(qobject_cast<QListWidget*>(v.control("listaG"))->count(), 1);

    // Discard lets "Nuevo" go on.
    grabadas.respuestaGuardar = Caja::Respuesta::descartar;
    v.accion("mNuevo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(programa.graficos.numeroGraficos(), 0);
    EXPECT_EQ(qobject_cast<QListWidget*>(v.control("listaG"))->count(), 0);
}

// Reads the caption Qt gives a standard button. A new box is built on each call, so the text comes
// from the translators installed at that moment; b must be a single button, or button(b) returns
// null.
QString textoBoton(QMessageBox::StandardButton b) {
    QMessageBox caja;
    caja.setStandardButtons(b);
    return caja.button(b)->text();
}

TEST_F(FrmDatosIniTest, QtsOwnTextsFollowTheLanguageMenu) {
    // The catalogue is installed with the system and not with the program, so its absence skips
    // the test instead of failing it.
    if (!QFile::exists(carpetaTraduccionesQt() + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's Spanish catalogue qtbase_es.qm is not installed in "
                     << carpetaTraduccionesQt().toStdString()
                     << " (Debian package qt6-translations-l10n)";
    // Qt's texts must start out in English, or the later comparisons would not show that loading
    // the window changed them.
    ASSERT_EQ(textoBoton(QMessageBox::Ok), QStringLiteral("OK"));
    {
        // The inner block destroys the window before the last check, while mensajes, a member of
        // the fixture, lives on.
        FrmDatosIni v(programa, mensajes, dialogo);
        v.cargar("");  // Spanish
        EXPECT_EQ(textoBoton(QMessageBox::Ok), QStringLiteral("Aceptar"));
        EXPECT_EQ(textoBoton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
        EXPECT_EQ(QColorDialog().windowTitle(), QStringLiteral("Selecciona color"));
        v.accion("mEnglish")->trigger();
        EXPECT_EQ(textoBoton(QMessageBox::Ok), QStringLiteral("OK"));
        EXPECT_EQ(QColorDialog().windowTitle(), QStringLiteral("Select Color"));
        v.accion("mEspanol")->trigger();
        EXPECT_EQ(textoBoton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
    }
    // The catalogue belongs to the boxes, which outlive every window.
    EXPECT_EQ(textoBoton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
}

// A box shown before any window exists (a start-up failure, the first run, a document on the
// command line that cannot be read) shows Qt's texts in the interface's language; the boxes
// take Qt's catalogue with them.
TEST(CajasQtIdioma, BoxesBeforeAnyWindowShowQtsTextsInTheLanguage) {
    if (!QFile::exists(carpetaTraduccionesQt() + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's Spanish catalogue qtbase_es.qm is not installed";
    ASSERT_EQ(textoBoton(QMessageBox::Ok), QStringLiteral("OK"));
    {
        Traduccion t;
        t.idioma.clear();  // not read yet: Spanish
        std::vector<QString> botones;
        // The function given here stands in for showing the box: it prepares the real QMessageBox,
        // records its captions and answers at once, so nothing blocks. It holds botones by
        // reference, which is why that vector is declared before cajas.
        CajasQt cajas(t, nullptr, [&](const Caja& c, QWidget*) {
            QMessageBox box;
            prepararCaja(box, c);
            for (QAbstractButton* b : box.buttons()) botones.push_back(b->text());
            return Caja::Respuesta::aceptar;
        });
        cajas.mostrarAtencion("Un error en la configuración.");
        EXPECT_EQ(botones, std::vector<QString>{QStringLiteral("Aceptar")});
        // The function appends, so the captions of the previous box have to go before the next one
        // is shown.
        botones.clear();
        // Nothing but the field changes and cajas is not told: the language is looked up again for
        // the next box.
        t.idioma = "EN";
        cajas.preguntarAceptarCancelar("?", "ORV");
        EXPECT_EQ(botones, (std::vector<QString>{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        botones.clear();
        t.idioma = "ES";
        cajas.mostrarInformacion("x");
        EXPECT_EQ(botones, std::vector<QString>{QStringLiteral("Aceptar")});
    }
    // The end of the block destroyed cajas, and its catalogue went with it, so Qt's texts are
    // English again.
    EXPECT_EQ(textoBoton(QMessageBox::Ok), QStringLiteral("OK"));
}

// The question about unsaved graphs shows our own captions on Qt's Save, Discard and Cancel.
TEST_F(FrmDatosIniTest, TheSaveQuestionShowsItsOwnCaptions) {
    for (const char* idioma : {"ES", "EN"}) {
        programa.traduccion.idioma = idioma;
        QMessageBox caja;
        prepararCaja(caja, cajaGuardarCambios(programa.traduccion));
        // Compared through string_view because == on two const char pointers would compare
        // addresses, not letters.
        const bool es = std::string_view(idioma) == "ES";
        EXPECT_EQ(caja.button(QMessageBox::Save)->text(), es ? "&Guardar" : "&Save");
        EXPECT_EQ(caja.button(QMessageBox::Discard)->text(), es ? "&Descartar" : "&Discard");
        EXPECT_EQ(caja.button(QMessageBox::Cancel)->text(), es ? "&Cancelar" : "&Cancel");
        // Escape has to mean Cancel, so that dismissing the question neither saves nor discards
        // the graphs.
        EXPECT_EQ(caja.escapeButton(), caja.button(QMessageBox::Cancel));
        EXPECT_EQ(caja.icon(), QMessageBox::Warning);
    }
}

}  // namespace
}  // namespace orv
