// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/editor_graficos.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ui/editor/controles_editor.h"
#include "ui/editor/leyendas_editor.h"

namespace orv {
namespace {

using Mapa = MapaOrdenado<std::string>;

// Tests the graphic editor as plain state held in an EstadoEditor, covering its captions, key
// filter, field names, types and opening in add or modify mode. Most of the editor tests take the
// same path: cargarEditor resets the state and sets the captions of a language, then activarEditor
// reads the opening parameters and a TablaGraficos to fill names, type, colour and texts. The
// order matters, because loading empties the fields that activation fills. The helpers build those
// parameters and table entries, and each test makes its own state and tables, so no result depends
// on another test having run.
Parametros abrirAgregar() {
    Parametros p;
    p.set("modo", std::string("agregar"));
    return p;
}

// Leaves "modo" unset on purpose: activation takes a missing "modo" as modify mode, so the name is
// the one entry needed.
Parametros abrirModificar(const std::string& nombre) {
    Parametros p;
    p.set("nombre", nombre);
    return p;
}

// The defaults give a plain function graph, so a test spells out only what it checks. ASSERT_TRUE
// needs a function returning void, and on failure it leaves this helper alone: the calling test
// goes on with the graph not defined.
void definir(TablaGraficos& tabla, char nombre, char tipo = tipoFuncion, std::string ecuacion = "x",
             Mapa parametros = {}, std::int32_t color = 255) {
    ASSERT_TRUE(
        tabla.definirGrafico(nombre, std::move(ecuacion), "", color, tipo, std::move(parametros)));
}

// Pins the caption table in both directions: each row must be found with these exact texts, and
// the size check leaves no room for a caption not listed here. A new caption therefore needs a row
// in this test too.
TEST(LeyendasEditor, EveryCaptionInBothLanguages) {
    struct Fila {
        const char* control;
        const char* es;
        const char* en;
    };
    const Fila filas[] = {
        {"FraEncabezado", "Encabezado", "Header"},
        {"LblEncabColor", "Color", "Color"},
        {"LblEncabNombre", "Nombre", "Name"},
        {"LblEncabTipo", "Tipo", "Type"},
        {"FraF", "Declaración de la función", "Function"},
        {"FraT", "Parametrica", "Parametric"},
        {"LblFraTvariacion", "Variación=", "Step="},
        {"LblFraZvariacion", "Variación=", "Step="},
        {"LblFraZrange", "Rango", "Range"},
        {"FraP", "Parábola", "Parabola"},
        {"LblFraPfoco", "Foco", "Focus"},
        {"LblFraPdistFocoDirectriz", "Distancia foco-directriz", "Guideline-focus distance"},
        {"FraC", "Circunferencia", "Circumference"},
        {"LblFraCcentro", "Centro", "Center"},
        {"LblFraCradio", "Radio=", "Radio="},
        {"FraE", "Elipse", "Ellipse"},
        {"LblFraEcentro", "Centro", "Center"},
        {"LblFraEsemieje", "Semi-Eje", "Semi-Axis"},
        {"LblFraEmayor", "Mayor=", "Major="},
        {"LblFraEmenor", "Menor=", "Minor="},
        {"FraH", "Hiperbola", "Hyperbola"},
        {"LblFraHdistDelCentro", "Dist. del Centro a el", "Dist. from center to"},
        {"LblFraHcentro", "Centro", "Center"},
        {"LblFraHvertice", "Vértice=", "Vertex="},
        {"LblFraHfocus", "Foco=", "Focus="},
        {"FraZ", "Declaración del Haz de funciones", "Sheaf definition"},
        {"TabStrip1(F)", "Función", "Function"},
        {"TabStrip1(C)", "Circunferencia", "Circumference"},
        {"TabStrip1(E)", "Elipse", "Ellipse"},
        {"TabStrip1(P)", "Parábola", "Parabola"},
        {"TabStrip1(T)", "Paramétrica", "Parametric"},
        {"TabStrip1(H)", "Hiperbola", "Hyperbola"},
        {"TabStrip1(Z)", "Haz", "Sheaf"},
        {"TabStrip1(R)", "Polar", "Polar"},
        {"FraR", "Curva polar", "Polar curve"},
        {"LblFraRvariacion", "Variación=", "Step="},
        {"bAceptar", "&Aceptar", "&OK"},
        {"bCancelar", "&Cancelar", "&Cancel"},
        {"mArchivo", "&Archivo", "&File"},
        {"archivo(1)", "&Salir", "&Exit"},
        {"mInsertarFuncion", "&Insertar", "&Insert"},
        {"insertar(1)", "Logaritmo base 10", "logarithm base 10"},
        {"insertar(2)", "Logaritmo neperiano", "logarithm base e"},
        {"insertar(3)", "-", "-"},
        {"insertar(4)", "Arcotangente", "Arctangent"},
        {"insertar(5)", "Coseno", "Cosine"},
        {"insertar(6)", "Seno", "Sine"},
        {"insertar(7)", "Tangente", "Tangent"},
        {"insertar(8)", "-", "-"},
        {"insertar(9)", "Factorial", "Factorial"},
        {"insertar(10)", "Potencia de e", "e powered"},
        {"insertar(11)", "Raiz cuadrada", "Square"},
        {"insertar(12)", "Raiz triple", "Triple"},
        {"insertar(13)", "Signo", "Sign"},
        {"insertar(14)", "Valor absoluto", "Absolute value"},
    };
    ASSERT_EQ(leyendasEditor().size(), std::size(filas));
    for (const Fila& f : filas) {
        EXPECT_EQ(leyendaEditor(f.control, "ES"), f.es) << f.control;
        EXPECT_EQ(leyendaEditor(f.control, "EN"), f.en) << f.control;
        // A language code other than the two held gives nullopt rather than falling back to
        // Spanish or English.
        EXPECT_EQ(leyendaEditor(f.control, "FR"), std::nullopt) << f.control;
    }
    // Controls outside the table give nullopt even for a language it does hold, so a caller can
    // tell "no caption" from an empty one.
    EXPECT_EQ(leyendaEditor("LblFraTxt", "ES"), std::nullopt);
    EXPECT_EQ(leyendaEditor("cboNombre", "EN"), std::nullopt);
}

TEST(LeyendasEditor, TitleComesFromTheCatalogue) {
    // A default Traduccion yields the Spanish titles; the flag of tituloEditor picks the add title
    // when true and the modify title when false.
    const Traduccion es, en{"EN"};
    EXPECT_EQ(tituloEditor(es, true), "Agregar nuevo gráfico");
    EXPECT_EQ(tituloEditor(es, false), "Modificar gráfico");
    EXPECT_EQ(tituloEditor(en, true), "New graphic");
    EXPECT_EQ(tituloEditor(en, false), "Edit graphic");
}

TEST(LeyendasEditor, LanguageSwitchAndBackRestoresEveryCaption) {
    EstadoEditor e;
    cargarEditor(e, "ES");
    // A full copy, so the switches below can be compared with the captions as first loaded.
    const Mapa espanol = e.leyendas;
    EXPECT_EQ(*e.leyendas.find("LblFraTt"), "<= t <=");
    EXPECT_EQ(*e.leyendas.find("FondoColor"), "Cambiar color del gráfico");

    aplicarIdiomaEditor(e, "EN");
    EXPECT_EQ(e.idiomaLeyendas, "EN");
    EXPECT_EQ(*e.leyendas.find("LblFraEmayor"), "Major=");
    EXPECT_EQ(*e.leyendas.find("LblFraEmenor"), "Minor=");
    EXPECT_EQ(*e.leyendas.find("LblFraCradio"), "Radio=");
    // This caption has no row in the translated table, so the switch must leave the loaded text
    // standing instead of clearing it. "X=" below is kept in the same way.
    EXPECT_EQ(*e.leyendas.find("FondoColor"), "Cambiar color del gráfico");
    EXPECT_EQ(*e.leyendas.find("LblFraPx"), "X=");
    // Without this check the final comparison with the Spanish copy would also pass if switching
    // did nothing at all.
    EXPECT_NE(e.leyendas, espanol);

    // Another language code sets nothing.
    const Mapa ingles = e.leyendas;
    aplicarIdiomaEditor(e, "FR");
    EXPECT_EQ(e.leyendas, ingles);

    aplicarIdiomaEditor(e, "ES");
    EXPECT_EQ(e.leyendas, espanol);
}

TEST(Editor, AnUnknownControlNameIsAFaultOfTheProgram) {
    EstadoEditor e;
    cargarEditor(e, "ES");
    // A known control without a text reads empty.
    EXPECT_EQ(e.texto("bAceptar"), "");
    // Names are matched exactly: "txtfuncion" differs from the real "txtFuncion" only in the case
    // of one letter and must still throw, as must an empty name.
    for (const char* nombre : {"txtNoExiste", "txtfuncion", "", "txtRanXi"}) {
        SCOPED_TRACE(nombre);
        EXPECT_THROW(e.texto(nombre), std::logic_error);
        EXPECT_THROW(e.fijarTexto(nombre, "1"), std::logic_error);
        EXPECT_THROW(teclaAdmitida(nombre, u'1', ""), std::logic_error);
        EXPECT_THROW(campoEditor(e, nombre), std::logic_error);
        EXPECT_THROW(enfocarCampo(e, nombre), std::logic_error);
    }
    // The rejected fijarTexto must throw before it stores anything; an entry left behind would
    // make later lookups of the bad name meet a text.
    EXPECT_EQ(e.textos.find("txtNoExiste"), nullptr);
}

TEST(Editor, EveryControlNameStandsOnce) {
    std::vector<std::string_view> nombres(controlEditor::todos.begin(), controlEditor::todos.end());
    // Sorting brings equal names side by side, which adjacent_find needs in order to see a
    // duplicate wherever it stands in the list.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(std::adjacent_find(nombres.begin(), nombres.end()), nombres.end());
    // A letter without a tab gives an empty name, while a valid letter is built into the frame's
    // name.
    EXPECT_EQ(controlEditor::pestana('Q'), "");
    EXPECT_EQ(controlEditor::marco('T'), "FraT");
}

TEST(Editor, FieldNamesFollowTheCaptionsShown) {
    EstadoEditor e;
    cargarEditor(e, "EN");
    TablaGraficos tabla;
    // The function and sheaf field names contain the graph's letter, so a name must be selected
    // before they can be compared. With "g" the caption "g(x)=" gives the field name "g(x)". The
    // table may be empty here, as the name is given directly.
    seleccionarNombre(e, "g", tabla);
    // Field names are the captions without their comparison signs: "Major=" becomes "Major", and
    // "<= t <=" becomes "t" for both ends of the range. The two ends of the sheaf range likewise
    // share the one caption "Range".
    const std::pair<const char*, const char*> nombres[] = {
        {"txtFuncion", "g(x)"},
        {"txtTx", "X(t)"},
        {"txtTy", "Y(t)"},
        {"txtTinicio", "t"},
        {"txtTfin", "t"},
        {"txtTvariacion", "Step"},
        {"txtPX", "X"},
        {"txtPY", "Y"},
        {"txtPDirectriz", "Guideline-focus distance"},
        {"txtCRadio", "Radio"},
        {"txtEMayor", "Major"},
        {"txtEMenor", "Minor"},
        {"txtHVertice", "Vertex"},
        {"txtHFoco", "Focus"},
        {"txtZFuncion", "g(x,P)"},
        {"txtZinicio", "Range"},
        {"txtZfin", "Range"},
        {"txtZvariacion", "Step"},
    };
    for (const auto& [control, nombre] : nombres)
        EXPECT_EQ(campoEditor(e, control).nombre, nombre) << control;
    // Only the captions are switched, with no new loading or selection, so campoEditor must work
    // the name out from the current captions at each call.
    aplicarIdiomaEditor(e, "ES");
    EXPECT_EQ(campoEditor(e, "txtEMayor").nombre, "Mayor");
    EXPECT_EQ(campoEditor(e, "txtHVertice").nombre, "Vértice");
    EXPECT_EQ(campoEditor(e, "txtPDirectriz").nombre, "Distancia foco-directriz");
    EXPECT_EQ(campoEditor(e, "txtZvariacion").nombre, "Variación");
}

TEST(Editor, KeyFilterByFieldKind) {
    // Adding or removing an editor field fails here, whatever the key rules below give.
    EXPECT_EQ(camposEditor().size(), 28u);
    // Distance fields refuse the minus sign, coordinate and range fields take one.
    for (const char* control : {"txtTvariacion", "txtPDirectriz", "txtCRadio", "txtEMayor",
                                "txtEMenor", "txtHVertice", "txtHFoco", "txtZvariacion",
                                "txtRvariacion"}) {
        // The third argument is the text already in the field. The minus is refused even in an
        // empty field, and the letter e even after a digit, so a distance can't be typed with an
        // exponent.
        EXPECT_FALSE(teclaAdmitida(control, u'-', "")) << control;
        EXPECT_FALSE(teclaAdmitida(control, u'e', "1")) << control;
        EXPECT_TRUE(teclaAdmitida(control, u'5', "")) << control;
    }
    for (const char* control : {"txtTinicio", "txtTfin", "txtPX", "txtPY", "txtCX", "txtCY",
                                "txtEX", "txtEY", "txtHX", "txtHY", "txtZinicio", "txtZfin"}) {
        EXPECT_TRUE(teclaAdmitida(control, u'-', "")) << control;
        // The minus depends on what the field holds: taken when empty, refused after "1E-", which
        // already ends in one.
        EXPECT_FALSE(teclaAdmitida(control, u'-', "1E-")) << control;
        EXPECT_FALSE(teclaAdmitida(control, u'x', "")) << control;
    }
    // Expression fields take every key.
    for (const char* control : {"txtFuncion", "txtTx", "txtTy", "txtZFuncion"})
        for (char16_t tecla : {u'-', u' ', u'x', u'e', u','})
            EXPECT_TRUE(teclaAdmitida(control, tecla, "-1,5 e")) << control;
}

TEST(Editor, LoadingStartsAFreshFunctionEditor) {
    EstadoEditor e;
    // The state is dirtied first in type, text, colour and active parametric field, since a
    // freshly built one could pass without cargarEditor resetting anything.
    e.tipo = tipoElipse;
    e.fijarTexto("txtCRadio", "4");
    e.color = 77;
    e.campoParametricoActivo = "txtTy";
    cargarEditor(e, "ES");
    EXPECT_EQ(e.tipo, tipoFuncion);
    EXPECT_EQ(e.color, colorTextoVentana);
    EXPECT_EQ(e.campoParametricoActivo, "txtTx");
    EXPECT_EQ(e.idiomaLeyendas, "ES");
    for (const CampoEditor& c : camposEditor()) EXPECT_EQ(e.texto(c.control), "") << c.control;
}

TEST(Editor, AddModeOffersTheFreeLettersAndSelectsTheFirst) {
    TablaGraficos tabla;
    definir(tabla, 'a');
    definir(tabla, 'b');
    definir(tabla, 'e');  // a document may hold it; the editor never offers it
    EstadoEditor e;
    cargarEditor(e, "ES");
    activarEditor(e, abrirAgregar(), tabla, "ES");

    EXPECT_EQ(e.modo, ModoEditor::agregar);
    EXPECT_TRUE(seleccionHabilitada(e));
    // Of the 21 letters offered, "a" and "b" are taken, which leaves these 19 in alphabetical
    // order. Defining "e" takes nothing away, as it was not among the 21.
    const std::vector<std::string> esperados{"c", "d", "f", "g", "h", "i", "j", "k", "l", "m",
                                             "n", "o", "q", "r", "s", "u", "v", "w", "z"};
    EXPECT_EQ(e.nombres, esperados);
    EXPECT_EQ(e.nombre, "c");
    EXPECT_EQ(*e.leyendas.find("LblFnombre"), "c(x)=");
    EXPECT_EQ(*e.leyendas.find("LblZNombre"), "c(x,P)=");
    EXPECT_EQ(e.tipo, tipoFuncion);
    EXPECT_EQ(e.color, colorTextoVentana);

    // The 21 letters in use: nothing to offer, nothing selected.
    for (char c : letrasEditor) definir(tabla, c);
    cargarEditor(e, "ES");
    activarEditor(e, abrirAgregar(), tabla, "ES");
    EXPECT_TRUE(e.nombres.empty());
    // The earlier selection "c" must not survive when the list becomes empty.
    EXPECT_EQ(e.nombre, "");
}

TEST(Editor, ActivationPresetsTheFunctionFieldsAndFollowsTheLanguage) {
    TablaGraficos tabla;
    EstadoEditor e;
    cargarEditor(e, "ES");
    Parametros p = abrirAgregar();
    // One "ecuacion" entry fills both the function and the sheaf field, so the expression is there
    // whichever of the two types is then chosen.
    p.set("ecuacion", std::string("x^2"));
    activarEditor(e, p, tabla, "EN");
    EXPECT_EQ(e.texto("txtFuncion"), "x^2");
    EXPECT_EQ(e.texto("txtZFuncion"), "x^2");
    // The state was loaded in Spanish, and the language passed to activation wins.
    EXPECT_EQ(e.idiomaLeyendas, "EN");
    EXPECT_EQ(*e.leyendas.find("bAceptar"), "&OK");

    // No entry: empty function fields. No "modo": modify mode.
    activarEditor(e, Parametros{}, tabla, "EN");
    EXPECT_EQ(e.texto("txtFuncion"), "");
    EXPECT_EQ(e.modo, ModoEditor::modificar);
    EXPECT_FALSE(seleccionHabilitada(e));
}

TEST(Editor, TypeSwitchKeepsWhatEachFrameHolds) {
    EstadoEditor e;
    cargarEditor(e, "ES");
    // Texts are kept by control name and not by type, so setTipo may change the visible frame
    // without touching them: the radius 3 is still there after the visit to the ellipse.
    setTipo(e, tipoCircunferencia);
    e.fijarTexto("txtCRadio", "3");
    setTipo(e, tipoElipse);
    EXPECT_EQ(e.tipo, tipoElipse);
    setTipo(e, tipoCircunferencia);
    EXPECT_EQ(e.texto("txtCRadio"), "3");
    setTipo(e, 'Q');  // no such tab
    EXPECT_EQ(e.tipo, tipoCircunferencia);
}

// One graph as a table holds it, and what the editor must show for it. Parameters are texts with a
// decimal comma, and each pair in campos is a control name with its expected text.
struct CasoCarga {
    char tipo;
    const char* ecuacion;
    Mapa parametros;
    std::vector<std::pair<const char*, const char*>> campos;
};

TEST(Editor, ModifyModeLoadsEachTypeIntoItsFields) {
    // clang-format off
    const CasoCarga casos[] = {
        {tipoFuncion, "x^2+1", {}, {{"txtFuncion", "x^2+1"}}},
        {tipoParametrica, "f[X(t)=cos(t);Y(t)=sen(t)]", {{"ecuacion_xt", " cos(t) "}, {"ecuacion_yt", "sen(t)"}, {"inicio", "0"}, {"fin", "360"}, {"variacion", "10"}}, {{"txtTx", " cos(t) "}, {"txtTy", "sen(t)"}, {"txtTinicio", "0"}, {"txtTfin", "360"}, {"txtTvariacion", "10"}}},
        {tipoHaz, "P*x", {{"parametro", "P"}, {"inicio", "-1"}, {"fin", "5"}, {"variacion", "0,5"}}, {{"txtZFuncion", "P*x"}, {"txtZinicio", "-1"}, {"txtZfin", "5"}, {"txtZvariacion", "0,5"}}},
        // The focus height comes back from the vertex height and half the distance.
        {tipoParabola, "f(1;2;2)", {{"h", "1"}, {"k", "1"}, {"p", "2"}, {"a", "0,25"}}, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}}},
        {tipoParabola, "f(0;0,1;0,3)", {{"h", "0"}, {"k", "-0,05"}, {"p", "0,3"}, {"a", "1,66666666666667"}}, {{"txtPX", "0"}, {"txtPY", "0,1"}, {"txtPDirectriz", "0,3"}}},
        {tipoParabola, "f(0;x;1)", {{"h", "0"}, {"k", "x"}, {"p", "1"}, {"a", "0,5"}}, {{"txtPX", "0"}, {"txtPY", ""}, {"txtPDirectriz", "1"}}},
        {tipoCircunferencia, "f(1;2;3)", {{"h", "1"}, {"k", "2"}, {"r", "3"}}, {{"txtCX", "1"}, {"txtCY", "2"}, {"txtCRadio", "3"}}},
        {tipoElipse, "f(1;2;4;3)", {{"h", "1"}, {"k", "2"}, {"a", "4"}, {"b", "3"}}, {{"txtEX", "1"}, {"txtEY", "2"}, {"txtEMayor", "4"}, {"txtEMenor", "3"}}},
        {tipoHiperbola, "f(1;2;3;4)", {{"h", "1"}, {"k", "2"}, {"a", "3"}, {"c", "4"}}, {{"txtHX", "1"}, {"txtHY", "2"}, {"txtHVertice", "3"}, {"txtHFoco", "4"}}},
    };
    // clang-format on
    for (const CasoCarga& c : casos) {
        TablaGraficos tabla;
        // A second graph that sorts before "f" makes the check meaningful: an editor that merely
        // took the first entry would show "b", with its default colour 255.
        definir(tabla, 'b');
        definir(tabla, 'f', c.tipo, c.ecuacion, c.parametros, 0x00FF00);
        EstadoEditor e;
        cargarEditor(e, "ES");
        activarEditor(e, abrirModificar("f"), tabla, "ES");
        EXPECT_EQ(e.modo, ModoEditor::modificar);
        EXPECT_FALSE(seleccionHabilitada(e));
        EXPECT_EQ(e.nombres, (std::vector<std::string>{"b", "f"}));
        EXPECT_EQ(e.nombre, "f");
        EXPECT_EQ(e.tipo, c.tipo);
        EXPECT_EQ(e.color, 0x00FF00);
        EXPECT_EQ(*e.leyendas.find("LblFnombre"), "f(x)=");
        // Most fields show the stored text unchanged, even the spaces of " cos(t) ". The
        // parabola's txtPY is worked out as k + p/2: 1 + 2/2 gives "2", and -0,05 + 0,3/2 gives
        // "0,1". When k is not a number, as with "x", that field stays empty while the others
        // still load. The parabola's "a" has no expected field.
        for (const auto& [control, texto] : c.campos)
            EXPECT_EQ(e.texto(control), texto) << c.ecuacion << " " << control;
    }
}

TEST(Editor, ModifyModeShowsTheSheafsOwnParameterName) {
    TablaGraficos tabla;
    // The stored "parametro" is an upper case Q while the equation writes q, so the caption shows
    // which of the two it is built from. It also replaces the P seen in add mode.
    definir(tabla, 'g', tipoHaz, "q*x", {{"parametro", "Q"}, {"inicio", "1"}, {"fin", "2"}});
    EstadoEditor e;
    cargarEditor(e, "ES");
    activarEditor(e, abrirModificar("g"), tabla, "ES");
    EXPECT_EQ(*e.leyendas.find("LblZNombre"), "g(x,Q)=");
}

// A document may name a graph with a letter the editor never offers; modifying it must
// select and load that graph, not the first one listed.
TEST(Editor, ModifyModeListsAGraphNamedByALetterNotOffered) {
    // None of these five letters is among those that add mode lists. Modify mode must take its
    // list from the graphs in the table, not from the letters on offer.
    for (char letra : std::string_view("eptxy")) {
        SCOPED_TRACE(letra);
        TablaGraficos tabla;
        // The two graphs differ in type, so finding the circle with radius 3 proves that the
        // wanted graph was loaded and not just its name selected.
        definir(tabla, 'a', tipoFuncion, "x+1");
        definir(tabla, letra, tipoCircunferencia, "c(0;0;3)", {{"h", "0"}, {"k", "0"}, {"r", "3"}});
        EstadoEditor e;
        cargarEditor(e, "ES");
        activarEditor(e, abrirModificar(std::string(1, letra)), tabla, "ES");
        EXPECT_EQ(e.nombres, (std::vector<std::string>{"a", std::string(1, letra)}));
        EXPECT_EQ(e.nombre, std::string(1, letra));
        EXPECT_EQ(e.tipo, tipoCircunferencia);
        EXPECT_EQ(e.texto("txtCRadio"), "3");
    }
}

TEST(Editor, ModifyModeOfAnUnknownNameKeepsTheFirstEntry) {
    TablaGraficos tabla;
    definir(tabla, 'c', tipoCircunferencia, "c(0;0;1)", {{"h", "0"}, {"k", "0"}, {"r", "1"}});
    definir(tabla, 'd');
    EstadoEditor e;
    cargarEditor(e, "ES");
    // "q" is a valid letter but no graph here has it. The selection then rests on "c", the first
    // in the list, and that graph is loaded in full, so the name shown and the fields always
    // belong together.
    activarEditor(e, abrirModificar("q"), tabla, "ES");
    EXPECT_EQ(e.nombre, "c");
    EXPECT_EQ(e.tipo, tipoCircunferencia);
    EXPECT_EQ(e.texto("txtCRadio"), "1");
}

}  // namespace
}  // namespace orv
