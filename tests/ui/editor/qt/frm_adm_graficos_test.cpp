// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/qt/frm_adm_graficos.h"

#include <gtest/gtest.h>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/ventana_contada.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/colores.h"
#include "model/tipos_grafico.h"
#include "ui/editor/leyendas_editor.h"

namespace orv {
namespace {

using Campos = std::vector<std::pair<const char*, const char*>>;

// The view carries its own length and need not end in a zero byte, so the size is passed on. UTF-8
// decoding keeps the accents of the Spanish captions.
QString qt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

using VentanaFalsa = prueba::VentanaContada;

// Each test gets a fresh program, message recorder, caller window and editor. Members are built in
// the order declared and destroyed in reverse: the recorder needs the program's translation, and
// the editor takes the program and the boxes, so the editor has to stay last.
class FrmAdmGraficosTest : public ::testing::Test {
  protected:
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    // Message boxes end up in this list instead of on the screen, so a test checks it to learn
    // what was reported. It is not emptied between openings: a test that opens or accepts more
    // than once compares against the running total.
    std::vector<Caja>& mostradas = grabadas.mostradas;
    CajasQt& cajas = grabadas.cajas;
    VentanaFalsa principal;
    // What the stand-in colour chooser hands back, and the colour it was opened with.
    std::int32_t colorElegido = 0x00FF00;
    // Starts at a value other than the colours the tests expect, so a chooser that was never
    // opened can't pass for one opened on the right colour.
    std::int32_t colorInicial = -1;
    bool eligeColor = true;
    // The chooser gets the colour by reference and answers whether one was picked. With eligeColor
    // false it leaves the reference untouched and returns false, as a cancelled dialog would. The
    // lambda reads the fixture's fields when called, so a test may change them after the editor is
    // built.
    FrmAdmGraficos editor{programa, cajas, [this](std::int32_t& c, QWidget*) {
                              colorInicial = c;
                              if (eligeColor) c = colorElegido;
                              return eligeColor;
                          }};

    // The editor learns its mode from the shared parameters, so they are cleared first: a "nombre"
    // left from an earlier opening would otherwise sit beside the new "modo". Waiting for
    // activation matters because later steps depend on keyboard focus. The ASSERT leaves this
    // helper only, not the test that called it.
    void abrir(const char* clave, const std::string& valor) {
        programa.parametros.clear();
        // The cast fixes the stored pointer's type as the base class Ventana, rather than the
        // test's own window type.
        programa.parametros.set("llamador", static_cast<Ventana*>(&principal));
        programa.parametros.set(clave, valor);
        editor.mostrarVentana();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    void abrirAgregar() { abrir("modo", "agregar"); }
    void abrirModificar(const std::string& nombre) { abrir("nombre", nombre); }

    // Looks a widget up by its object name and its type together, so a name carried by another
    // kind of widget isn't found. A miss is recorded as a failure and null is returned, because
    // ASSERT can't be used in a function that returns a value.
    template <class W>
    W* hijo(const char* nombre) {
        W* w = editor.findChild<W*>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QLineEdit* campo(const char* nombre) { return hijo<QLineEdit>(nombre); }

    // A click on the tab of a type, found by its caption in the current language.
    void clicPestana(char tipo) {
        QTabBar* tabs = hijo<QTabBar>("TabStrip1");
        // Captions of the tabs are keyed by type letter, for example "TabStrip1(C)". Going through
        // the caption keeps the tests independent of the order in which the tabs stand.
        const auto leyenda =
            leyendaEditor(std::string("TabStrip1(") + tipo + ")", programa.traduccion.idioma);
        ASSERT_TRUE(leyenda.has_value());
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == qt(*leyenda)) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        FAIL() << "no tab for " << tipo;
    }
    void clicAceptar() { QTest::mouseClick(hijo<QPushButton>("bAceptar"), Qt::LeftButton); }

    // Types the texts key by key: they pass the key filter as a user's would.
    void teclear(const Campos& campos) {
        // Each field is emptied, typed into and read back, so this helper suits only text the
        // filter lets through whole. Text that should lose keys, or that couldn't be typed, goes
        // in through keyClicks or setText directly.
        for (const auto& [control, texto] : campos) {
            QLineEdit* c = campo(control);
            c->clear();
            QTest::keyClicks(c, QString::fromUtf8(texto));
            EXPECT_EQ(c->text(), QString::fromUtf8(texto)) << control;
        }
    }

    // A submenu is enabled or greyed through the action that stands for it in its parent menu, so
    // that action is the one asked.
    bool menuInsertarHabilitado() {
        return hijo<QMenu>("mInsertarFuncion")->menuAction()->isEnabled();
    }
};

struct CasoAlta {
    char tipo;
    Campos campos;
    const char* texto;  // the graph's display text, with the letter the list offered first
};

// All seven cases run against one program, so the graphs pile up and each opening has to offer the
// next free letter: a, b, c, d, then f, g, h. Reordering the cases changes the letters expected in
// their texts.
TEST_F(FrmAdmGraficosTest, AddsOneGraphOfEachTypeThroughTheWidgets) {
    // clang-format off
    const CasoAlta casos[] = {
        {tipoFuncion, {{"txtFuncion", "x^2+1"}}, "a(x)=x^2+1"},
        {tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "2"}, {"txtCRadio", "3"}}, "b(1;2;3)"},
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "-1,5"}, {"txtEMayor", "3"}, {"txtEMenor", "2"}}, "c(0;-1,5;3;2)"},
        {tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}}, "d(1;2;2)"},
        // "e" is the language's constant, never offered.
        {tipoParametrica, {{"txtTx", "cos(t)"}, {"txtTy", "sen(t)"}, {"txtTinicio", "0"}, {"txtTfin", "360"}, {"txtTvariacion", "10"}}, "f[X(t)=cos(t);Y(t)=sen(t)]"},
        {tipoHiperbola, {{"txtHX", "1"}, {"txtHY", "-1"}, {"txtHVertice", "2"}, {"txtHFoco", "3E0"}}, "g(1;-1;2;3E0)"},
        {tipoHaz, {{"txtZFuncion", "P*x"}, {"txtZinicio", "1"}, {"txtZfin", "5"}, {"txtZvariacion", "1"}}, "h(x,P)=P*x [1<=P<=5]"},
    };
    // clang-format on
    int abiertas = 0;
    for (const CasoAlta& c : casos) {
        SCOPED_TRACE(c.texto);
        // The expected name is the first letter of the display text, so the table doesn't repeat
        // it.
        const char nombre = c.texto[0];
        // A different colour per case: 0x010203 for the first, 0x020406 for the second, up to
        // 0x070E15 for the seventh. A colour kept over from the previous opening would therefore
        // show up as a mismatch.
        colorElegido = 0x010203 * (abiertas + 1);
        abrirAgregar();
        ++abiertas;
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Agregar nuevo gráfico"));
        EXPECT_EQ(hijo<QComboBox>("cboNombre")->currentText(), QString(QChar(nombre)));
        EXPECT_EQ(hijo<QLabel>("LblFnombre")->text(), QString(QChar(nombre)) + "(x)=");
        clicPestana(c.tipo);
        EXPECT_TRUE(hijo<QGroupBox>((std::string("Fra") + c.tipo).c_str())->isVisible());
        // Functions can be inserted only where a type has expression fields: function, parametric
        // curve and family. The conics take plain values.
        EXPECT_EQ(menuInsertarHabilitado(), c.tipo == 'F' || c.tipo == 'T' || c.tipo == 'Z');
        QTest::mouseClick(hijo<QToolButton>("FondoColor"), Qt::LeftButton);
        teclear(c.campos);
        clicAceptar();

        EXPECT_TRUE(mostradas.empty()) << (mostradas.empty() ? "" : mostradas.back().texto);
        EXPECT_FALSE(editor.isVisible());
        // The caller is shown once per finished opening, so its count equals the number of
        // openings so far.
        EXPECT_EQ(principal.mostrada, abiertas);
        const Grafico& g = programa.graficos[nombre];
        EXPECT_TRUE(g.definido);
        EXPECT_EQ(g.tipo, c.tipo);
        EXPECT_EQ(g.color, colorElegido);
        EXPECT_EQ(textoGrafico(g), c.texto);
        EXPECT_EQ(programa.graficos.numeroGraficos(), abiertas);
    }
}

// Pasted into a one-line field, line breaks and tabs become blanks, and a non-breaking space
// is a blank too: the equation is accepted as the text it looks like.
TEST_F(FrmAdmGraficosTest, PastedLineBreaksTabsAndNonBreakingSpacesBecomeBlanks) {
    abrirAgregar();
    QLineEdit* f = campo("txtFuncion");
    // The CR LF pair counts as one break and gives one blank, while the lone tab, LF, non-breaking
    // space and CR give one each. The 11 characters inserted therefore become 10.
    f->insert(QString::fromUtf8("x\r\n+\t1\n*\u00a02\r"));  // as a paste inserts it
    EXPECT_EQ(f->text(), "x + 1 * 2 ");
    // The text got shorter while being cleaned, so the cursor has to be moved back along with it,
    // to the end of the inserted part.
    EXPECT_EQ(f->cursorPosition(), f->text().size());
    f->setCursorPosition(1);
    // The same in the middle of the text: two characters go in at position 1, one blank remains,
    // and the cursor belongs at 2, not 3.
    f->insert(QString::fromUtf8("\r\n"));
    EXPECT_EQ(f->text(), "x  + 1 * 2 ");
    EXPECT_EQ(f->cursorPosition(), 2);
    clicAceptar();
    EXPECT_TRUE(mostradas.empty());
    ASSERT_EQ(programa.graficos.numeroGraficos(), 1);
    // With a single graph defined, siguienteGrafico() yields that one. The equation is stored with
    // its double and trailing blanks, since accepting doesn't trim it.
    EXPECT_EQ(programa.graficos[programa.graficos.siguienteGrafico().nombre].ecuacion,
              "x  + 1 * 2 ");
}

TEST_F(FrmAdmGraficosTest, AFailedCheckIsReportedAndTheDialogStaysAsTyped) {
    abrirAgregar();
    clicPestana('C');
    // A minus sign cannot be typed into the radius; a pasted or set one is checked at Accept.
    campo("txtCRadio")->setText("-2");
    // X is left empty on purpose, so two different checks fail at once: the negative distance and
    // the missing number.
    teclear({{"txtCY", "0"}});
    clicAceptar();

    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "ORV - Reporte de errores");
    EXPECT_EQ(mostradas[0].icono, Caja::Icono::critico);
    // One box gathers all failures, grouped by kind with the distances first and each field on its
    // own line. An empty field counts as not numeric, while -2 is numeric and so appears only
    // under the distances.
    EXPECT_EQ(mostradas[0].texto,
              "No se puede realizar la operación.\r\nCausa: "
              "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
              "Radio\r\n\r\n"
              "Los siguientes campos deben contener valores numéricos:\r\nX\r\n");
    EXPECT_TRUE(editor.isVisible());
    // The caller comes back only when the editor closes; a refused Accept must leave it hidden and
    // define nothing.
    EXPECT_EQ(principal.mostrada, 0);
    EXPECT_EQ(programa.graficos.numeroGraficos(), 0);
    EXPECT_TRUE(hijo<QGroupBox>("FraC")->isVisible());
    EXPECT_EQ(campo("txtCX")->text(), "");
    EXPECT_EQ(campo("txtCY")->text(), "0");
    EXPECT_EQ(campo("txtCRadio")->text(), "-2");

    // Corrected, the same opening accepts.
    teclear({{"txtCX", "1"}, {"txtCRadio", "0,5"}});
    clicAceptar();
    // Still the one box from the first attempt: the second Accept reported nothing.
    EXPECT_EQ(mostradas.size(), 1u);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(principal.mostrada, 1);
    // The refused attempt used up no name, so the graph is still 'a'. The decimal comma is kept as
    // typed in the display text.
    EXPECT_EQ(textoGrafico(programa.graficos['a']), "a(1;0;0,5)");
}

// Zero is numeric but not a positive distance, so it falls in the distance group alone and the
// heading for non-numeric fields is absent. The field is named by its full description in the
// message.
TEST_F(FrmAdmGraficosTest, ADistanceOfZeroIsReportedNamingItsField) {
    abrirAgregar();
    clicPestana('P');
    teclear({{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "0"}});
    clicAceptar();
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "ORV - Reporte de errores");
    EXPECT_EQ(mostradas[0].texto,
              "No se puede realizar la operación.\r\nCausa: "
              "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
              "Distancia foco-directriz\r\n\r\n");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(programa.graficos.numeroGraficos(), 0);
}

TEST_F(FrmAdmGraficosTest, ModifyModeLoadsTheGraphAndEnterSavesTheChange) {
    // A parabola q added through the dialog, with a colour of its own.
    colorElegido = 0x123456;
    abrirAgregar();
    QComboBox* nombres = hijo<QComboBox>("cboNombre");
    // Picks a letter other than the one offered first, which shows that the chosen name, not the
    // default, reaches both the labels and the saved graph.
    nombres->setCurrentIndex(nombres->findText("q"));
    EXPECT_EQ(hijo<QLabel>("LblZNombre")->text(), "q(x,P)=");
    clicPestana('P');
    QTest::mouseClick(hijo<QToolButton>("FondoColor"), Qt::LeftButton);
    teclear({{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}});
    clicAceptar();
    ASSERT_TRUE(programa.graficos['q'].definido);
    // A parabola is stored by its vertex height k, halfway between focus and directrix: focus Y 2
    // less half the distance 2 gives 1.
    ASSERT_EQ(*programa.graficos['q'].parametrosGrafico.find("k"), "1");

    // Defined directly, without the dialog, so that the list in modify mode has a second name to
    // show.
    programa.graficos.definirGrafico('b', "x", "", 0, tipoFuncion, {});
    abrirModificar("q");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modificar gráfico"));
    EXPECT_FALSE(nombres->isEnabled());
    EXPECT_EQ(nombres->count(), 2);  // the defined names only
    EXPECT_EQ(nombres->currentText(), "q");
    QTabBar* tabs = hijo<QTabBar>("TabStrip1");
    // Name and type are fixed while modifying; only the values and the colour can change, so both
    // selectors are disabled.
    EXPECT_FALSE(tabs->isEnabled());
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Parábola"));
    EXPECT_TRUE(hijo<QGroupBox>("FraP")->isVisible());
    EXPECT_FALSE(menuInsertarHabilitado());
    EXPECT_EQ(editor.estado().color, 0x123456);
    // The focus Y comes back from the vertex height and the distance.
    EXPECT_EQ(campo("txtPX")->text(), "1");
    EXPECT_EQ(campo("txtPY")->text(), "2");
    EXPECT_EQ(campo("txtPDirectriz")->text(), "2");

    QLineEdit* y = campo("txtPY");
    y->selectAll();
    QTest::keyClicks(y, "3");
    // Return inside a field acts as Accept, so the button isn't clicked here.
    QTest::keyClick(y, Qt::Key_Return);

    EXPECT_TRUE(mostradas.empty());
    EXPECT_FALSE(editor.isVisible());
    // One showing for the opening that added the graph and one for the opening that changed it.
    EXPECT_EQ(principal.mostrada, 2);
    const Grafico& g = programa.graficos['q'];
    EXPECT_EQ(g.ecuacion, "q(1;3;2)");
    // Recomputed from the new focus: 3 less half the distance 2 gives 2. A k left at its old value
    // of 1 would show the parabola had been only partly updated.
    EXPECT_EQ(*g.parametrosGrafico.find("k"), "2");
    EXPECT_EQ(g.color, 0x123456);
    // The change replaces q in place; the count still covers just q and b.
    EXPECT_EQ(programa.graficos.numeroGraficos(), 2);
}

// The keys sent to a field and the text expected to remain once the refused ones are dropped.
struct CasoTecla {
    const char* control;
    const char* teclas;
    const char* texto;
};

// In the radius, "-1a,5.e2" loses the minus, the "a", the point that follows a comma and the "e",
// which leaves "1,52". In a coordinate, "-1E-2E3" loses the second minus and the second "E", which
// leaves "-1E23". The filter judges single keys, not whole numbers, so "+2*(" gets through and is
// left to the check at Accept.
TEST_F(FrmAdmGraficosTest, TheKeyFilterDiscardsRefusedKeys) {
    // clang-format off
    const CasoTecla casos[] = {
        // Distance fields take no minus sign; letters, a second separator and "e" are refused.
        {"txtCRadio", "-1a,5.e2", "1,52"},
        {"txtZvariacion", "-0.5", "0.5"},
        // One minus sign only, and "E" once, after something.
        {"txtCX", "-1E-2E3", "-1E23"},
        {"txtTinicio", "E1 ,5", "1,5"},
        {"txtHY", "+2*(", "+2*("},
        // Expression fields take every key.
        {"txtFuncion", "x-e a,.E", "x-e a,.E"},
        {"txtTx", "-t E", "-t E"},
    };
    // clang-format on
    abrirAgregar();
    for (const CasoTecla& c : casos) {
        SCOPED_TRACE(c.control);
        // The field's own table entry tells which type it belongs to, and its tab has to be in
        // front before keys are sent to it.
        clicPestana(buscarCampoEditor(c.control)->tipo);
        QLineEdit* w = campo(c.control);
        QTest::keyClicks(w, c.teclas);
        EXPECT_EQ(w->text(), c.texto);
        // Backspace passes.
        QTest::keyClick(w, Qt::Key_Backspace);
        EXPECT_EQ(w->text(), QString(c.texto).chopped(1));
    }

    // A key replacing a selection is judged without it.
    clicPestana('C');
    QLineEdit* cx = campo("txtCX");
    // The old text already holds a minus, a comma and an "E". If the filter counted the selected
    // text, the leading minus would be refused and "8,1E3" would be left.
    cx->setText("-7,5E2");
    cx->selectAll();
    QTest::keyClicks(cx, "-8,1E3");
    EXPECT_EQ(cx->text(), "-8,1E3");

    // Pasted text goes in as it is; Accept names the field.
    clicPestana('C');
    QLineEdit* x = campo("txtCX");
    x->clear();
    QApplication::clipboard()->setText("abc");
    // Ctrl+V has to pass the filter of a numeric field even though a plain "v" would be refused
    // there.
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(x->text(), "abc");
    teclear({{"txtCY", "0"}, {"txtCRadio", "1"}});
    clicAceptar();
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].texto,
              "No se puede realizar la operación.\r\nCausa: "
              "Los siguientes campos deben contener valores numéricos:\r\nX\r\n");
}

// The typed circle is complete and valid, so an empty graph list afterwards proves that closing
// discards it, not that a check refused it. From the second round on, the first checks also prove
// that the previous round's colour, tab and texts were cleared.
TEST_F(FrmAdmGraficosTest, EveryWayOfClosingShowsTheCallerOnce) {
    // The closures are only stored here and run later, once the editor is open and filled in.
    const std::pair<const char*, std::function<void()>> cierres[] = {
        {"Esc", [&] { QTest::keyClick(campo("txtCRadio"), Qt::Key_Escape); }},
        {"bCancelar", [&] { QTest::mouseClick(hijo<QPushButton>("bCancelar"), Qt::LeftButton); }},
        {"Archivo > Salir", [&] { hijo<QAction>("archivo(1)")->trigger(); }},
        {"close box", [&] { editor.close(); }},
    };
    int veces = 0;
    for (const auto& [como, cerrar] : cierres) {
        SCOPED_TRACE(como);
        abrirAgregar();
        // Nothing chosen or typed survives a closed editor.
        EXPECT_EQ(hijo<QComboBox>("cboNombre")->currentText(), "a");
        EXPECT_TRUE(hijo<QGroupBox>("FraF")->isVisible());
        EXPECT_EQ(campo("txtCRadio")->text(), "");
        EXPECT_EQ(editor.estado().color, colorTextoVentana);
        QTest::mouseClick(hijo<QToolButton>("FondoColor"), Qt::LeftButton);
        clicPestana('C');
        teclear({{"txtCX", "1"}, {"txtCY", "1"}, {"txtCRadio", "2"}});
        cerrar();
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(editor.abierta());
        // The expected count rises by one per way of closing, so both a missing and a repeated
        // showing of the caller fail.
        EXPECT_EQ(principal.mostrada, ++veces);
        EXPECT_EQ(programa.graficos.numeroGraficos(), 0);
    }
    EXPECT_TRUE(mostradas.empty());
}

TEST_F(FrmAdmGraficosTest, CaptionsFollowTheLanguageAtEachOpening) {
    // Run on an open editor, this compares the captions on screen with the two tables: one has a
    // text per language, the other a single text that must stay the same in both.
    const auto comprobar = [&](const char* idioma) {
        SCOPED_TRACE(idioma);
        const bool es = std::string_view(idioma) == "ES";
        for (const Leyenda& f : leyendasEditor())
            EXPECT_EQ(editor.leyendaMostrada(f.control), qt(es ? f.es : f.en)) << f.control;
        for (const LeyendaFija& f : leyendasFijasEditor())
            EXPECT_EQ(editor.leyendaMostrada(f.control), qt(f.leyenda)) << f.control;
        // The names of what shows no caption of its own, the tab strip's scroll buttons
        // (Qt's English otherwise) among them.
        EXPECT_EQ(hijo<QComboBox>("cboNombre")->accessibleName(),
                  es ? QStringLiteral("Nombre del gráfico") : QStringLiteral("Name of the graph"));
        // Asked through the accessibility interface because that is what a screen reader gets,
        // whichever property supplies the name.
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(hijo<QLabel>("ImgTipo"))->text(QAccessible::Name),
            es ? QStringLiteral("Tipo del gráfico") : QStringLiteral("Type of the graph"));
        EXPECT_EQ(hijo<QGroupBox>("FraEncabezado")->accessibleName(),
                  es ? QStringLiteral("Nombre, color y tipo del gráfico")
                     : QStringLiteral("Name, colour and type of the graph"));
        // The tab bar creates its two scroll buttons itself, as direct children. They are
        // collected in child order, left before right, and compared as a list, so an extra or
        // missing button fails too.
        QStringList desplazar;
        for (const QToolButton* b :
             hijo<QTabBar>("TabStrip1")->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            desplazar << QAccessible::queryAccessibleInterface(const_cast<QToolButton*>(b))
                             ->text(QAccessible::Name);
        const QStringList esperados =
            es ? QStringList{QStringLiteral("Desplazar las pestañas a la izquierda"),
                             QStringLiteral("Desplazar las pestañas a la derecha")}
               : QStringList{QStringLiteral("Scroll the tabs left"),
                             QStringLiteral("Scroll the tabs right")};
        EXPECT_EQ(desplazar, esperados);
        // Fields whose label stands after them, or is only "=": not named after their group
        // ("Parametrica", "Rango") nor after "<= t <=".
        struct Campo {
            // The control, followed by the name expected in Spanish and in English.
            const char *control, *es, *en;
        };
        for (const Campo& c : {Campo{"txtTinicio", "t desde", "t from"},
                               Campo{"txtTfin", "t hasta", "t to"},
                               Campo{"txtRinicio", "t desde", "t from"},
                               Campo{"txtRfin", "t hasta", "t to"},
                               Campo{"txtZinicio", "P desde", "P from"},
                               Campo{"txtZfin", "P hasta", "P to"},
                               Campo{"txtPDirectriz", "Distancia foco-directriz",
                                     "Focus-directrix distance"}})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(hijo<QLineEdit>(c.control))
                          ->text(QAccessible::Name)
                          .toStdString(),
                      es ? c.es : c.en)
                << c.control;
        // Spanish and English windows both fit a small laptop screen.
        EXPECT_LE(editor.frameGeometry().width(), 1366);
        EXPECT_LE(editor.frameGeometry().height(), 768);
    };

    programa.traduccion.idioma = "EN";
    abrirAgregar();
    comprobar("EN");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("New graphic"));
    EXPECT_EQ(hijo<QLabel>("LblFraEmayor")->text(), QStringLiteral("Major="));
    EXPECT_EQ(hijo<QLabel>("LblFraCradio")->text(), QStringLiteral("Radio="));
    EXPECT_EQ(hijo<QPushButton>("bAceptar")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(hijo<QToolButton>("FondoColor")->toolTip(),
              QStringLiteral("Cambiar color del gráfico"));
    // Captions are set at each opening, so the editor is closed before the language changes. Going
    // from English to Spanish in one editor shows that no English text is left behind.
    editor.cerrar();

    programa.traduccion.idioma = "ES";
    abrirAgregar();
    comprobar("ES");
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Agregar nuevo gráfico"));
}

// The colour a swatch shows, as its border's colour name.
QString colorDeMuestra(const QFrame* muestra) {
    const QString estilo = muestra->styleSheet();
    // The style sheet may name other colours, so the search for "#" starts at the word "solid" of
    // the border. Seven characters cover "#rrggbb"; without a "#" the result is empty and matches
    // no colour name.
    const qsizetype i = estilo.indexOf(QLatin1Char('#'), estilo.indexOf(QStringLiteral("solid")));
    return i < 0 ? QString() : estilo.mid(i, 7);
}

// Red sits in the lowest byte and blue in the third, the reverse of "#rrggbb": 0x123456 becomes
// "#563412".
QString nombreColor(std::int32_t c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff).name();
}

// The window-text colour is a marker that colorDibujo turns into a real colour depending on the
// graph's name. The swatch shows the resolved colour, while the editor's state and the saved graph
// keep the marker.
TEST_F(FrmAdmGraficosTest, TheSwatchShowsTheColourTheGraphWillBeDrawnIn) {
    abrirAgregar();
    const auto* muestra = hijo<QFrame>("shpColor");
    EXPECT_EQ(colorDeMuestra(muestra), nombreColor(colorDibujo(colorTextoVentana, 'a')));
    // A new name alone must repaint the swatch, since the resolved colour depends on it.
    hijo<QComboBox>("cboNombre")->setCurrentText("b");
    EXPECT_EQ(colorDeMuestra(muestra), nombreColor(colorDibujo(colorTextoVentana, 'b')));
    EXPECT_NE(colorDeMuestra(muestra), nombreColor(0));

    // A cancelled chooser, opened on that colour, leaves the window-text colour in place.
    eligeColor = false;
    QTest::mouseClick(hijo<QToolButton>("FondoColor"), Qt::LeftButton);
    // The chooser opens on the colour the user sees, not on the marker. As that value was handed
    // over by reference, a cancel must not let it replace the marker in the state.
    EXPECT_EQ(colorInicial, colorDibujo(colorTextoVentana, 'b'));
    EXPECT_EQ(editor.estado().color, colorTextoVentana);
    teclear({{"txtFuncion", "x"}});
    editor.aceptar();
    // Written as a number, so a change in the constant's value would be noticed here and not just
    // carried along.
    EXPECT_EQ(programa.graficos['b'].color, -2147483640);

    // A colour the user chose is kept and shown as it is.
    eligeColor = true;
    abrirAgregar();
    QTest::mouseClick(hijo<QToolButton>("FondoColor"), Qt::LeftButton);
    EXPECT_EQ(colorDeMuestra(hijo<QFrame>("shpColor")), QStringLiteral("#00ff00"));
    teclear({{"txtFuncion", "x"}});
    editor.aceptar();
    EXPECT_EQ(programa.graficos['a'].color, 0x00FF00);
}

// Separators have captions of their own to lose when the language is applied: a text set on one
// would turn the bare line into a titled one. Both languages are tried because captions are set
// again at each opening.
TEST_F(FrmAdmGraficosTest, TheInsertMenusSeparatorsAreBareLines) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        programa.traduccion.idioma = idioma;
        abrirAgregar();
        for (const char* nombre : {"insertar(3)", "insertar(8)"}) {
            const QAction* a = hijo<QAction>(nombre);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isSeparator()) << nombre;
            EXPECT_EQ(a->text(), QString()) << nombre;
        }
        // Every other item is an item with its caption.
        for (int i = 1; i <= 14; ++i) {
            if (i == 3 || i == 8) continue;
            // The temporary string lives until the end of the whole expression, long enough for
            // the lookup to read its characters.
            const QAction* a = hijo<QAction>(("insertar(" + std::to_string(i) + ")").c_str());
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isSeparator()) << i;
            EXPECT_FALSE(a->text().isEmpty()) << i;
        }
        editor.cerrar();
    }
}

TEST_F(FrmAdmGraficosTest, TabOrderFollowsTheLayout) {
    abrirAgregar();
    EXPECT_EQ(QApplication::focusWidget(), campo("txtFuncion"));
    // Only the fields of the type in front take part in the tab order, so the ellipse is chosen
    // before the walk begins.
    clicPestana('E');
    hijo<QComboBox>("cboNombre")->setFocus();
    const char* orden[] = {"FondoColor", "TabStrip1", "txtEX",    "txtEY",
                           "txtEMayor",  "txtEMenor", "bAceptar", "bCancelar"};
    for (const char* siguiente : orden) {
        // Tab goes to whatever holds the focus now, so each step starts where the last one ended,
        // and one wrong stop shifts the ones after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), siguiente);
    }
}

TEST_F(FrmAdmGraficosTest, TheInsertMenuWritesIntoTheFieldOfTheType) {
    abrirAgregar();
    EXPECT_TRUE(menuInsertarHabilitado());
    QLineEdit* f = campo("txtFuncion");
    f->setText("x+1");
    // With a selection, the inserted function wraps it in parentheses, and the caret lands right
    // after the name: position 5, behind "raiz2".
    f->selectAll();
    hijo<QAction>("insertar(11)")->trigger();
    EXPECT_EQ(f->text(), "raiz2(x+1)");
    EXPECT_EQ(f->cursorPosition(), 5);
    EXPECT_FALSE(f->hasSelectedText());

    // Parametric: the field that last had the focus, even once the focus moved on.
    clicPestana('T');
    QLineEdit* tx = campo("txtTx");
    QLineEdit* ty = campo("txtTy");
    tx->setText("t");
    ty->setText("2*t");
    // With nothing selected, the bare name goes in at the caret, which setText left at the end:
    // "t" becomes "tsen".
    hijo<QAction>("insertar(6)")->trigger();
    EXPECT_EQ(tx->text(), "tsen");  // before either had the focus: X(t)
    QTest::mouseClick(ty, Qt::LeftButton);
    // The click comes first, because it gives txtTy the focus and would drop a selection made
    // earlier. One character from position 2 is the "t" of "2*t".
    ty->setSelection(2, 1);
    hijo<QAction>("insertar(9)")->trigger();
    EXPECT_EQ(ty->text(), "2*(t)!");
    // The factorial sign stands behind its argument, so here the caret goes just inside the
    // opening parenthesis, and the next insertion lands there.
    EXPECT_EQ(ty->cursorPosition(), 3);
    // The range start takes no functions, so focusing it must not make it the target; the
    // insertion still goes to txtTy.
    QTest::mouseClick(campo("txtTinicio"), Qt::LeftButton);
    hijo<QAction>("insertar(14)")->trigger();
    EXPECT_EQ(ty->text(), "2*(abst)!");  // at the caret that txtTy kept
    EXPECT_EQ(tx->text(), "tsen");
    EXPECT_EQ(campo("txtTinicio")->text(), "");

    for (char conica : {'C', 'E', 'P', 'H'}) {
        clicPestana(conica);
        EXPECT_FALSE(menuInsertarHabilitado()) << conica;
    }
    clicPestana('Z');
    EXPECT_TRUE(menuInsertarHabilitado());
}

}  // namespace
}  // namespace orv
