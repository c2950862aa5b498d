// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's core: view fields, "Graficar", the graph list, the menus and the title.
#include "ui/main/nucleo_principal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "files/documento.h"
#include "programa/inicio.h"
#include "programa/vista_entregada.h"
#include "ui/main/controles_principal.h"
#include "ui/main/entorno_falso.h"
#include "ui/main/textos_principal.h"
#include "ui/shell/ayuda.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using C = CampoPrincipal;

// Drives NucleoPrincipal through fakes and checks what it shows, asks for and stores. Most tests
// build a BancoPrincipal, type into fields or call menu methods, and then read the recorded
// message boxes, the window requests, the Parametros map or a document saved to disk. The map is
// the channel to the other windows: graficar and agregarGrafico fill it, and activar takes a view
// back from it. A test that changes the graph table directly must call activar or llenarLista
// before the list shows it.
const char* const kRangoX =
    "\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nx mínimo\r\nX "
    "MÁXIMO";
const char* const kRangoY =
    "\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\ny mínimo\r\nY "
    "MÁXIMO";
const char* const kNoValidos = "Datos no válidos en declaraciones y/o rango.";

// Controls that need a graph, apart from the y range fields and the remove button.
const std::vector<std::string> kConGraficos = {
    "CmdModificar", "CmdGraficarLista", "mNuevo",   "mGuardar", "mGuardarComo", "chkProporcional",
    "txtEscalaX",   "txtEscalaY",       "txtRanXi", "txtRanXf", "Slider1"};

// The texts come in the order of camposPrincipal: x minimum, x maximum, y minimum, y maximum, x
// scale, y scale. The expected vectors below rely on that order.
std::vector<std::string> textos(const NucleoPrincipal& n) {
    std::vector<std::string> r;
    for (const DatosCampo& d : camposPrincipal()) r.push_back(n.texto(d.campo));
    return r;
}

// One letter per row in list order, so a single string comparison checks both which graphs are
// listed and how they are sorted.
std::string letras(const NucleoPrincipal& n) {
    std::string r;
    for (const FilaGrafico& f : n.filas()) r += f.nombre;
    return r;
}

// A folder of its own for the documents of one test, removed afterwards.
class Carpeta {
  public:
    Carpeta() {
        static int n = 0;
        // The process id keeps test processes running at the same time apart, and the counter
        // keeps several folders of one process apart: the first ends in _1, the next in _2.
        ruta_ = fs::temp_directory_path() /
                ("orv_principal_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(ruta_);
    }
    ~Carpeta() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    // A reference into the object, so it is valid while the Carpeta lives. The tests build their
    // own paths from it.
    const fs::path& ruta() const { return ruta_; }

  private:
    fs::path ruta_;
};

void escribir(const fs::path& ruta, const std::string& texto) {
    fs::create_directories(ruta.parent_path());
    // Binary mode leaves the line ends of the document as they are. The stream is a temporary, so
    // the file is flushed and closed at the end of this statement and can be opened right after; a
    // file already there is replaced.
    std::ofstream(ruta, std::ios::binary) << texto;
}

// A document with functions "b" and "q", its range -3..3 by -2..2, scales "2" and "0.5",
// quality 60 and the proportional box set.
std::string documentoDePrueba() {
    VistaPrincipal v;
    v.xi = "-3";
    v.xf = "3";
    v.yi = "-2";
    v.yf = "2";
    v.escala_x = "2";
    v.escala_y = "0.5";
    v.definicion = 60;
    v.proporcional = true;
    TablaGraficos t;
    // "q" is defined before "b" so that a list reading "bq" proves the sorting by letter and not
    // the order of definition.
    t.definirGrafico('q', "x^2", "", 255, tipoFuncion, {});
    t.definirGrafico('b', "sen(x)", "", 0, tipoFuncion, {});
    return escribirDocumento(v, t);
}

TEST(Principal, StartsWithTheDefaultViewAndOnlyAddEnabled) {
    BancoPrincipal b;
    const std::vector<std::string> esperados = {"-10", "10", "-10", "10", "1", "1"};
    EXPECT_EQ(textos(b.nucleo), esperados);
    EXPECT_EQ(b.nucleo.calidad(), 25);
    EXPECT_EQ(b.nucleo.textoCalidad(), "25%");
    EXPECT_FALSE(b.nucleo.proporcional());
    // A view without graphs has nothing to plot, so the range and scale fields start disabled
    // although they already hold their default texts.
    for (const DatosCampo& d : camposPrincipal()) EXPECT_FALSE(b.nucleo.habilitado(d.control));
    for (const std::string& c : kConGraficos) EXPECT_FALSE(b.nucleo.habilitado(c)) << c;
    EXPECT_FALSE(b.nucleo.habilitado("CmdBorrar"));
    EXPECT_TRUE(b.nucleo.habilitado("CmdAgregar"));
    EXPECT_TRUE(b.nucleo.filas().empty());
    EXPECT_EQ(b.nucleo.titulo(), "ORV - Datos iniciales");
    EXPECT_TRUE(b.mensajes.mudo());
}

TEST(Principal, AnUnknownControlNameIsAFaultOfTheProgram) {
    BancoPrincipal b;
    // A name the window knows but the rules do not govern is simply enabled.
    EXPECT_TRUE(b.nucleo.habilitado("listaG"));
    // A known control that carries no mark answers false instead of throwing; the exception is
    // kept for names the window does not have.
    EXPECT_FALSE(b.nucleo.marcado("mNuevo"));
    // "cmdagregar" differs from a real name in case alone, so names are matched exactly. The three
    // lookups must throw alike, which makes a mistyped name show up as soon as it is used.
    for (const char* nombre : {"CmdNoExiste", "cmdagregar", "", "txtFuncion"}) {
        SCOPED_TRACE(nombre);
        EXPECT_THROW(b.nucleo.habilitado(nombre), std::logic_error);
        EXPECT_THROW(b.nucleo.caption(nombre), std::logic_error);
        EXPECT_THROW(b.nucleo.marcado(nombre), std::logic_error);
    }
}

TEST(Principal, EveryControlNameStandsOnce) {
    std::vector<std::string_view> nombres(controlPrincipal::todos.begin(),
                                          controlPrincipal::todos.end());
    // Sorting brings equal names next to each other, where adjacent_find sees them. The views are
    // sorted in a copy, so the list of the program keeps its order.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(std::adjacent_find(nombres.begin(), nombres.end()), nombres.end());
}

TEST(Principal, GraficarChecksBothRangePairsAndReportsThemInOneMessage) {
    // The four limits as typed. Blanks around a number, a comma or a point, and an exponent are
    // accepted. The lower limit must be strictly below the upper one: "3" and "3" fail just like
    // "5" and "1", and so does a text that is no number, such as "1,2,3".
    struct Caso {
        const char *xi, *xf, *yi, *yf;
        std::string error;  // empty: the plot window opens
    };
    // Both faults go into a single message, the x part first. The two texts can be joined directly
    // because each begins with its own line break.
    const std::string ambos = std::string(kRangoX) + kRangoY;
    // clang-format off
    const Caso casos[] = {
        {"-10", "10", "-10", "10", ""},    {" 2 ", "3", "1,5", "1.6", ""},
        {"-1E2", "1E+2", "-0,5", "0", ""}, {"3", "3", "-10", "10", kRangoX},
        {"5", "1", "-10", "10", kRangoX},  {"a", "10", "-10", "10", kRangoX},
        {"", "10", "-10", "10", kRangoX},  {"-10", "1,2,3", "-10", "10", kRangoX},
        {"-10", "10", "2", "-2", kRangoY}, {"-10", "10", "0", "", kRangoY},
        {"1", "1", "1", "1", ambos},       {"x", "y", "", "", ambos},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.xi) + " " + c.xf + " " + c.yi + " " + c.yf);
        BancoPrincipal b;
        // With no graph defined graficar opens nothing even for a good range, so the cases without
        // an error need a function to get as far as the plot window.
        b.definirFunciones("f");
        b.nucleo.fijarTexto(C::txtRanXi, c.xi);
        b.nucleo.fijarTexto(C::txtRanXf, c.xf);
        b.nucleo.fijarTexto(C::txtRanYi, c.yi);
        b.nucleo.fijarTexto(C::txtRanYf, c.yf);
        // A copy taken before the call: a refused plot must leave the map as it was, so that no
        // other window finds half a view in it.
        const Parametros antes = b.programa.parametros;
        b.nucleo.graficar();
        EXPECT_TRUE(b.mensajes.atenciones.empty());
        if (c.error.empty()) {
            EXPECT_TRUE(b.mensajes.errores.empty());
            EXPECT_EQ(b.ventanas.pedidos, std::vector<std::string>{"grafico"});
        } else {
            EXPECT_EQ(b.mensajes.errores, std::vector<std::string>{c.error});
            EXPECT_TRUE(b.ventanas.pedidos.empty());
            EXPECT_EQ(b.programa.parametros, antes);
        }
    }
}

TEST(Principal, GraficarNamesTheFieldsByTheLabelsOfTheLanguage) {
    BancoPrincipal b("EN");
    b.definirFunciones("f");
    // The other two limits keep their defaults: 19 lies above the x maximum of 10, and -11 lies
    // below the y minimum of -10. Both pairs are therefore out of order and both blocks appear.
    b.nucleo.fijarTexto(C::txtRanXi, "19");
    b.nucleo.fijarTexto(C::txtRanYf, "-11");
    b.nucleo.graficar();
    const std::string bloque = "\r\nNext fields must contains increasing numeric values:\r\n";
    EXPECT_EQ(b.mensajes.errores, std::vector<std::string>{bloque + "x minimun\r\nX MAXIMUN" +
                                                           bloque + "y minimun\r\nY MAXIMUN"});
}

TEST(Principal, GraficarWithoutGraphsOpensNothingButStillReportsABadRange) {
    BancoPrincipal b;
    b.nucleo.graficar();
    EXPECT_TRUE(b.ventanas.pedidos.empty());
    EXPECT_TRUE(b.mensajes.mudo());
    // A maximum of -20 is below the default minimum of -10. The error appears although there is no
    // graph, so the range is checked before the number of graphs.
    b.nucleo.fijarTexto(C::txtRanXf, "-20");
    b.nucleo.graficar();
    EXPECT_TRUE(b.ventanas.pedidos.empty());
    EXPECT_EQ(b.mensajes.errores, std::vector<std::string>{kRangoX});
}

TEST(Principal, GraficarSetsThePlotStartValuesFromTheScaleFields) {
    // The flags say whether an axis uses its scale. An empty text or one whose value is zero gives
    // false; another text gives true, even one that turns out to be no number.
    struct Caso {
        const char *x, *y;
        bool usarX, usarY;
        bool grafica;
        double escalaX, escalaY;  // when it plots
    };
    // clang-format off
    const Caso casos[] = {
        {"1", "1", true, true, true, 1, 1},
        {"2,5", "1E1", true, true, true, 2.5, 10},
        {" 3 ", "0.25", true, true, true, 3, 0.25},
        {"0", "2", false, true, true, 0, 2},
        {"4", " 0 ", true, false, true, 4, 0},
        // A zero written otherwise asks for no marks either.
        {"0,0", "0.00", false, false, true, 0, 0},
        {"0E5", "1", false, true, true, 0, 1},
        // Texts that are not numbers stop the plot with the attention box.
        {"", "1", false, true, false, 0, 0},
        {"1", "", true, false, false, 0, 0},
        {"abc", "1", true, true, false, 0, 0},
        {"1", "1,5,", true, true, false, 0, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.x) + " | " + c.y);
        BancoPrincipal b;
        b.definirFunciones("g");
        // Seven is a marker that no case uses as a scale. If it is still there after the call,
        // graficar did not write the value.
        b.programa.valoresInicio.escalaX = b.programa.valoresInicio.escalaY = 7;
        b.nucleo.fijarTexto(C::txtEscalaX, c.x);
        b.nucleo.fijarTexto(C::txtEscalaY, c.y);
        b.nucleo.graficar();
        // The flags are checked for refused plots too, since they are set even when the scales are
        // not stored. With "abc" and "1" both flags are true and both scales stay at 7.
        EXPECT_EQ(b.programa.valoresInicio.usarEscalaX, c.usarX);
        EXPECT_EQ(b.programa.valoresInicio.usarEscalaY, c.usarY);
        EXPECT_TRUE(b.mensajes.errores.empty());
        if (c.grafica) {
            EXPECT_EQ(b.programa.valoresInicio.escalaX, c.escalaX);
            EXPECT_EQ(b.programa.valoresInicio.escalaY, c.escalaY);
            EXPECT_TRUE(b.mensajes.atenciones.empty());
            EXPECT_EQ(b.ventanas.pedidos, std::vector<std::string>{"grafico"});
        } else {
            // Neither scale is stored when one of them is bad: for "1" and "1,5," the x text is a
            // good number, yet escalaX must still be 7.
            EXPECT_EQ(b.programa.valoresInicio.escalaX, 7);
            EXPECT_EQ(b.programa.valoresInicio.escalaY, 7);
            // A bad scale goes to the attention box and a bad range to the error box, so the two
            // lists of the fake are checked separately.
            EXPECT_EQ(b.mensajes.atenciones, std::vector<std::string>{kNoValidos});
            EXPECT_TRUE(b.ventanas.pedidos.empty());
        }
    }
}

TEST(Principal, NotValidIsTranslated) {
    BancoPrincipal b("EN");
    b.definirFunciones("g");
    // The range is left at its valid defaults, so the empty scale is what stops the plot and
    // brings up the message.
    b.nucleo.fijarTexto(C::txtEscalaY, "");
    b.nucleo.graficar();
    EXPECT_EQ(b.mensajes.atenciones, std::vector<std::string>{"No valid definitions or range."});
}

TEST(Principal, GraficarHandsTheViewOverInParametros) {
    BancoPrincipal b;
    b.definirFunciones("hk");
    // A leftover of the editor. The whole map is compared below, so the test fails if graficar
    // adds its entries without removing the old ones.
    b.programa.parametros.set("modo", std::string("agregar"));
    // The four limits mix comma, point, blanks and an exponent. They must arrive as the numbers
    // -2.5, 7, -1.25 and 1000, not as texts.
    b.nucleo.fijarTexto(C::txtRanXi, "-2,5");
    b.nucleo.fijarTexto(C::txtRanXf, " 7 ");
    b.nucleo.fijarTexto(C::txtRanYi, "-1.25");
    b.nucleo.fijarTexto(C::txtRanYf, "1E3");
    b.nucleo.actProporcional(true);
    b.nucleo.actualizarCalidad(40);
    b.nucleo.graficar();

    Parametros esperado;
    esperado.set("xi", -2.5);
    esperado.set("xf", 7.0);
    esperado.set("yi", -1.25);
    esperado.set("yf", 1000.0);
    esperado.set("mantener_prop", true);
    // The quality is an integer in the window but travels as a double; an entry of another type
    // would make the maps differ.
    esperado.set("definicion", 40.0);
    esperado.set("llamador", b.ventana);
    EXPECT_EQ(b.programa.parametros, esperado);
    EXPECT_EQ(b.ventanas.pedidos, std::vector<std::string>{"grafico"});
    // The texts stay as typed.
    EXPECT_EQ(b.nucleo.texto(C::txtRanXf), " 7 ");
}

TEST(Principal, ProportionalBoxDisablesTheYRangeFields) {
    BancoPrincipal b;
    b.definirFunciones("f");
    auto y = [&] {
        return std::pair(b.nucleo.habilitado("txtRanYi"), b.nucleo.habilitado("txtRanYf"));
    };
    EXPECT_EQ(y(), std::pair(true, true));
    b.nucleo.actProporcional(true);
    EXPECT_TRUE(b.nucleo.proporcional());
    EXPECT_EQ(y(), std::pair(false, false));
    // The box governs the two y range fields alone. The list leaves those two out, so the rest of
    // the controls that need a graph must still be enabled.
    for (const std::string& c : kConGraficos) EXPECT_TRUE(b.nucleo.habilitado(c)) << c;
    // An activation works out the enabled state again and must take the box into account, or
    // coming back from another window would reopen the y fields.
    b.nucleo.activar();
    EXPECT_EQ(y(), std::pair(false, false));
    b.nucleo.actProporcional(false);
    EXPECT_EQ(y(), std::pair(true, true));

    // Without graphs they stay disabled whatever the box says.
    b.programa.graficos.quitarGrafico('f');
    // The graph was taken out of the table directly, and the core notices it on this activation.
    // Clearing the box afterwards must not enable the y fields, because having a graph is the
    // stronger condition.
    b.nucleo.activar();
    b.nucleo.actProporcional(false);
    EXPECT_EQ(y(), std::pair(false, false));
}

TEST(Principal, RangeComesBackFromThePlotWindowAndStaysAfterTheEditor) {
    BancoPrincipal b;
    b.definirFunciones("f");
    b.nucleo.fijarTexto(C::txtEscalaX, "3");
    b.nucleo.actProporcional(true);
    b.nucleo.actualizarCalidad(80);
    b.nucleo.graficar();

    // The plot window hands back its zoomed view.
    Parametros& p = b.programa.parametros;
    // The map still holds what graficar wrote. It is emptied and filled by hand to stand for a
    // plot window that returns with a different view.
    p.clear();
    p.set("xi", -2.5);
    p.set("xf", 0.125);
    p.set("yi", -1e-7);
    p.set("yf", 1e20);
    // The quality and the proportional entry are set to values other than those of the window,
    // which must ignore them: it still shows 80 and the box set further down.
    p.set("definicion", 10.0);
    p.set("mantener_prop", false);
    b.nucleo.activar();
    // Returned numbers are written with a decimal comma and a capital exponent of at least two
    // digits: -1e-7 becomes "-1E-07". The scales "3" and "1" are not part of the returned view and
    // stay.
    std::vector<std::string> esperados = {"-2,5", "0,125", "-1E-07", "1E+20", "3", "1"};
    EXPECT_EQ(textos(b.nucleo), esperados);
    for (const DatosCampo& d : camposPrincipal()) {
        double v = 0;
        // What the window writes into a field it must also be able to read, or the next graficar
        // would refuse a range that the user did not touch.
        EXPECT_TRUE(textoANumero(b.nucleo.texto(d.campo), v)) << d.control;
    }
    EXPECT_EQ(b.nucleo.calidad(), 80);
    EXPECT_TRUE(b.nucleo.proporcional());

    // Back from the editor, whose map holds no view: the fields keep what they show.
    b.nucleo.agregarGrafico();
    // agregarGrafico has replaced the map with the entries for the editor, so there is no "xi" in
    // it and this activation leaves the fields alone.
    b.nucleo.activar();
    EXPECT_EQ(textos(b.nucleo), esperados);
    // So does what the user typed, and a view taken once is not taken again.
    b.nucleo.fijarTexto(C::txtRanXi, "-7");
    b.nucleo.activar();
    EXPECT_EQ(b.nucleo.texto(C::txtRanXi), "-7");

    // An empty "xi" is no view either; only "xi" is looked at.
    p.clear();
    p.set("xi", std::string());
    p.set("xf", 4.0);
    // The map does hold an "xf" of 4, but with "xi" empty nothing is taken from it, so the field
    // keeps "0,125". The loading step is called by itself here, without the rest of an activation.
    b.nucleo.cargarRango();
    EXPECT_EQ(b.nucleo.texto(C::txtRanXf), "0,125");
}

// A document's own range survives adding a graph and saving.
TEST(Principal, TheDocumentsRangeOutlivesTheEditor) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "rango.orv";
    escribir(ruta, documentoDePrueba());
    BancoPrincipal b;
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    ASSERT_EQ(b.nucleo.texto(C::txtRanXi), "-3");

    // Puts the editor's entries into the map in place of any view. The activation that follows
    // must not take them for a range.
    b.nucleo.agregarGrafico();
    b.definirFunciones("c");  // Accept, then the main window is active again
    // The y scale keeps its point, "0.5", as in the document. A field rewritten from a number
    // would show a comma, as a range returned by the plot window does.
    const std::vector<std::string> esperados = {"-3", "3", "-2", "2", "2", "0.5"};
    EXPECT_EQ(textos(b.nucleo), esperados);
    // The document got its name when it was opened, so it is saved to the same path, which is the
    // file read back below.
    b.nucleo.mGuardar();

    VistaPrincipal leida;
    TablaGraficos tabla;
    std::string fallo;
    ASSERT_TRUE(cargarDocumento(ruta, leida, tabla, fallo)) << fallo;
    EXPECT_EQ(leida.xi, "-3");
    EXPECT_EQ(leida.xf, "3");
    EXPECT_EQ(leida.yi, "-2");
    EXPECT_EQ(leida.yf, "2");
    EXPECT_TRUE(tabla['c'].definido);
}

TEST(Principal, QualityLabelFollowsTheSlider) {
    BancoPrincipal b;
    // Values outside 1 to 100 are pulled to the nearest end: 0 shows "1%" and 250 shows "100%".
    const std::pair<int, const char*> casos[] = {
        {1, "1%"}, {100, "100%"}, {37, "37%"}, {0, "1%"}, {250, "100%"}};
    for (const auto& [valor, texto] : casos) {
        b.nucleo.actualizarCalidad(valor);
        EXPECT_EQ(b.nucleo.textoCalidad(), texto);
    }
}

TEST(Principal, KeysGoThroughTheNumericFilterScaleFieldsRefusingTheMinus) {
    // A key is judged against the text already in the field. A second minus or a second decimal
    // sign is refused, and an exponent needs a digit before it and a capital E. A scale is a
    // distance, so its fields refuse the minus even when empty.
    struct Caso {
        CampoPrincipal campo;
        const char* texto;
        char16_t tecla;
        bool acepta;
    };
    // clang-format off
    const Caso casos[] = {
        {C::txtRanXi, "", u'-', true},    {C::txtRanXf, "", u'-', true},
        {C::txtRanYi, "", u'-', true},    {C::txtRanYf, "", u'-', true},
        {C::txtEscalaX, "", u'-', false}, {C::txtEscalaY, "", u'-', false},
        {C::txtRanXi, "-1", u'-', false}, {C::txtRanYf, "1,5", u'.', false},
        {C::txtEscalaX, "1", u'E', true}, {C::txtEscalaY, "", u'E', false},
        {C::txtRanXf, "2", u'e', false},  {C::txtEscalaY, "2", u'7', true},
    };
    // clang-format on
    BancoPrincipal b;
    for (const Caso& c : casos) {
        // The text is set anew for each case because one bench serves the whole table; otherwise a
        // case would be judged on the text of the one before it.
        b.nucleo.fijarTexto(c.campo, c.texto);
        EXPECT_EQ(b.nucleo.aceptaTecla(c.campo, c.tecla), c.acepta)
            << static_cast<int>(c.campo) << " '" << c.texto << "' " << char(c.tecla);
    }
}

TEST(Principal, AKeyTypedOverASelectionIsJudgedWithoutIt) {
    using C = CampoPrincipal;
    BancoPrincipal b;
    b.nucleo.fijarTexto(C::txtRanYi, "-7");
    // The selection {0, 2} covers the whole "-7", so the new minus is judged as if the field were
    // empty and is accepted.
    EXPECT_TRUE(b.nucleo.aceptaTecla(C::txtRanYi, u'-', {0, 2}));
    // Here the old minus is outside the selection and would stay in the text, so a second one is
    // refused, as it is without a selection.
    EXPECT_FALSE(b.nucleo.aceptaTecla(C::txtRanYi, u'-', {1, 1}));
    EXPECT_FALSE(b.nucleo.aceptaTecla(C::txtRanYi, u'-'));
    b.nucleo.fijarTexto(C::txtRanXf, "3,25");
    // With the whole "3,25" selected its comma goes away too, so the typed comma is not a second
    // decimal sign.
    EXPECT_TRUE(b.nucleo.aceptaTecla(C::txtRanXf, u',', {0, 4}));
    b.nucleo.fijarTexto(C::txtEscalaX, "2");
    EXPECT_FALSE(b.nucleo.aceptaTecla(C::txtEscalaX, u'-', {0, 1}));  // a distance still
}

TEST(Principal, AddIsEnabledUntilEveryLetterHasAGraph) {
    BancoPrincipal b;
    // These are 25 letters, one short of the alphabet, so one is still free. Adding "z" takes the
    // last one.
    b.definirFunciones("abcdefghijklmnopqrstuvwxy");
    EXPECT_TRUE(b.nucleo.habilitado("CmdAgregar"));
    b.definirFunciones("z");
    EXPECT_FALSE(b.nucleo.habilitado("CmdAgregar"));
    const Parametros antes = b.programa.parametros;
    // The method refuses by itself and does not rely on the disabled button: with no free letter
    // it opens no editor and leaves the map untouched.
    b.nucleo.agregarGrafico();
    EXPECT_TRUE(b.ventanas.pedidos.empty());
    EXPECT_EQ(b.programa.parametros, antes);
    EXPECT_EQ(b.nucleo.filas().size(), 26u);
}

TEST(Principal, ListShowsEveryGraphInLetterOrderWithItsTypeIcon) {
    // mapa holds the extra entries of a graph. A function is listed as its letter, "(x)=" and the
    // equation. The tipoHaz graph also shows its parameter and the limits from "inicio" and "fin".
    // The other kinds show the equation alone, and "codigo1" does not appear.
    struct Caso {
        char nombre;
        char tipo;
        const char* ecuacion;
        MapaOrdenado<std::string> mapa;
        const char* texto;
    };
    // Defined out of order; listed a to z.
    // clang-format off
    const Caso casos[] = {
        {'w', tipoHiperbola, "(x-1)^2/4-(y+2)^2/5=1", {{"codigo1", "7"}}, "(x-1)^2/4-(y+2)^2/5=1"},
        {'c', tipoFuncion, "x^2+1", {}, "c(x)=x^2+1"},
        {'m', tipoElipse, "x^2/9+y^2/4=1", {{"codigo1", "7"}}, "x^2/9+y^2/4=1"},
        {'a', tipoHaz, "P*x", {{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}}, "a(x,P)=P*x [1<=P<=5]"},
        {'k', tipoParabola, "y=2*(x-1)^2+3", {}, "y=2*(x-1)^2+3"},
        {'b', tipoCircunferencia, "(x-1)^2+(y-2)^2=9", {{"codigo1", "7"}}, "(x-1)^2+(y-2)^2=9"},
        {'d', tipoParametrica, "X(t)=cos(t)  Y(t)=sen(t)", {{"ecuacion_xt", "cos(t)"}, {"ecuacion_yt", "sen(t)"}}, "X(t)=cos(t)  Y(t)=sen(t)"},
    };
    // clang-format on
    BancoPrincipal b;
    for (const Caso& c : casos)
        b.programa.graficos.definirGrafico(c.nombre, c.ecuacion, "", 0, c.tipo, c.mapa);
    // Defined and removed again, so the list must skip a letter that was in use once.
    b.programa.graficos.definirGrafico('j', "x", "", 0, tipoFuncion, {});
    b.programa.graficos.quitarGrafico('j');
    b.nucleo.activar();

    // Each row holds the letter, the character that picks the icon for its type, and the text. The
    // rows run from a to w although the table above defines them in another order.
    const std::vector<FilaGrafico> esperadas = {
        {'a', 'Z', "a(x,P)=P*x [1<=P<=5]"},
        {'b', 'C', "(x-1)^2+(y-2)^2=9"},
        {'c', 'F', "c(x)=x^2+1"},
        {'d', 'T', "X(t)=cos(t)  Y(t)=sen(t)"},
        {'k', 'P', "y=2*(x-1)^2+3"},
        {'m', 'E', "x^2/9+y^2/4=1"},
        {'w', 'H', "(x-1)^2/4-(y+2)^2/5=1"},
    };
    EXPECT_EQ(b.nucleo.filas(), esperadas);
    // Filling the list selects nothing and sets no current row, so nothing can be modified or
    // removed before the user picks a row.
    EXPECT_TRUE(b.nucleo.seleccionados().empty());
    EXPECT_FALSE(b.nucleo.filaActual());
}

TEST(Principal, AddAndModifyPutWhatTheEditorReads) {
    BancoPrincipal b;
    b.definirFunciones("abc");
    b.nucleo.graficar();  // leaves the view in the map

    b.nucleo.agregarGrafico();
    // The expected map has no view in it although graficar has just written one: the map is
    // replaced, not added to.
    Parametros agregar;
    agregar.set("modo", std::string("agregar"));
    agregar.set("llamador", b.ventana);
    EXPECT_EQ(b.programa.parametros, agregar);

    // A double click opens the current row, even among other selected ones.
    b.nucleo.activar();
    // The current row "b" is not among the selected ones, which tells apart a method that opens
    // the current row from one that opens the first selected row.
    b.nucleo.fijarSeleccion({'a', 'c'}, 'b');
    b.nucleo.modificarSeleccionado();
    Parametros modificar;
    modificar.set("nombre", std::string("b"));
    modificar.set("llamador", b.ventana);
    EXPECT_EQ(b.programa.parametros, modificar);
    EXPECT_EQ(b.ventanas.pedidos, (std::vector<std::string>{"grafico", "editor", "editor"}));

    // Without a current row nothing opens.
    b.nucleo.activar();
    b.nucleo.fijarSeleccion({'a'}, std::nullopt);
    b.nucleo.modificarSeleccionado();
    EXPECT_EQ(b.ventanas.pedidos.size(), 3u);
    // The refused call leaves the entries of the previous one in place, so the map is not emptied
    // before the current row is checked.
    EXPECT_EQ(b.programa.parametros, modificar);
}

TEST(Principal, RemoveIsEnabledBySelectionAndCurrentRow) {
    // Keys that belong to no row are dropped first. After that, two or more selected rows are
    // enough, while a single one must also be the current row. For {'z', 'b'} with 'b' current,
    // just 'b' is left, so the button is enabled.
    struct Caso {
        std::vector<char> seleccionados;
        std::optional<char> actual;
        bool habilitado;
    };
    // clang-format off
    const Caso casos[] = {
        {{}, std::nullopt, false},
        {{}, 'a', false},
        {{'a'}, 'a', true},
        {{'a'}, 'b', false},
        {{'a'}, std::nullopt, false},
        {{'a', 'c'}, 'b', true},
        {{'a', 'b', 'c'}, std::nullopt, true},
        // Keys of no row are not selections.
        {{'z'}, 'z', false},
        {{'z', 'b'}, 'b', true},
    };
    // clang-format on
    BancoPrincipal b;
    b.definirFunciones("abc");
    for (const Caso& c : casos) {
        b.nucleo.fijarSeleccion(c.seleccionados, c.actual);
        EXPECT_EQ(b.nucleo.habilitado("CmdBorrar"), c.habilitado)
            << std::string(c.seleccionados.begin(), c.seleccionados.end()) << " / "
            << c.actual.value_or('-');
    }
}

TEST(Principal, RemovalAsksFirstWhenConfirmationIsOn) {
    // quedan lists the letters left after the call. With the confirmation off the answer does not
    // matter, since nothing is asked: {'d', 'b'} are removed even with a refusing answer. Three
    // selected rows still bring one question.
    struct Caso {
        bool confirmar;
        bool respuesta;
        std::vector<char> seleccionados;
        std::optional<char> actual;
        std::string quedan;
        std::size_t preguntas;
    };
    // clang-format off
    const Caso casos[] = {
        {true, true, {'a', 'b', 'c'}, 'a', "d", 1},
        {true, false, {'a', 'b', 'c'}, 'a', "abcd", 1},
        {false, true, {'a', 'b', 'c'}, 'a', "d", 0},
        {false, false, {'d', 'b'}, 'b', "ac", 0},
        {true, true, {'c'}, 'c', "abd", 1},
        // Without a current row nothing happens.
        {true, true, {'a'}, std::nullopt, "abcd", 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quedan);
        BancoPrincipal b;
        b.definirFunciones("abcd");
        b.programa.confirmarBorrado = c.confirmar;
        b.mensajes.respuesta = c.respuesta;
        // The selection is set after the functions are defined because a key counts as selected if
        // it has a row in the list.
        b.nucleo.fijarSeleccion(c.seleccionados, c.actual);
        b.nucleo.borrarSeleccionados();
        ASSERT_EQ(b.mensajes.preguntas.size(), c.preguntas);
        for (const auto& p : b.mensajes.preguntas) {
            EXPECT_EQ(p.texto, "¿Está seguro que desea borrar el elemento seleccionado?");
            EXPECT_EQ(p.titulo, "ORV");
        }
        EXPECT_EQ(letras(b.nucleo), c.quedan);
        // The list and the table are checked separately: a row could vanish from the window while
        // its graph stayed in the program, or the other way round.
        EXPECT_EQ(b.programa.graficos.numeroGraficos(), static_cast<int>(c.quedan.size()));
        EXPECT_TRUE(b.mensajes.atenciones.empty());
    }
}

// Removing a graph others use: they would stop plotting without a word, and use whatever
// graph takes the letter next. The question names them, asked even with the confirmation off.
TEST(Principal, RemovingAGraphOthersUseAsksNamingThem) {
    // The graphs form a chain: "b" uses "a", and "c" uses both. Removing "a" therefore names b and
    // c, and removing "b" names c. Removing the three together leaves "d", which uses none of
    // them, so nothing is asked.
    struct Caso {
        bool confirmar;
        std::vector<char> seleccionados;
        const char* idioma;
        std::string pregunta;  // empty: nothing asked
    };
    // clang-format off
    const Caso casos[] = {
        {false, {'a'}, "ES", "Lo que se va a borrar lo usan los gráficos: b y c.\r\n¿Está seguro que desea borrar el elemento seleccionado?"},
        {true,  {'a'}, "ES", "Lo que se va a borrar lo usan los gráficos: b y c.\r\n¿Está seguro que desea borrar el elemento seleccionado?"},
        {false, {'b'}, "EN", "What is going to be removed is used by the graphs: c.\r\nConfirm remove selected item?"},
        // Users removed together are not named; with nobody left using them nothing is asked.
        {false, {'a', 'b', 'c'}, "ES", ""},
        {false, {'d'}, "ES", ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        for (const bool respuesta : {false, true}) {
            SCOPED_TRACE(c.pregunta + (respuesta ? " OK" : " Cancel"));
            BancoPrincipal b(c.idioma);
            b.programa.graficos.definirGrafico('a', "x^2", "", 0, tipoFuncion, {});
            b.programa.graficos.definirGrafico('b', "a(x)*2", "", 0, tipoFuncion, {});
            b.programa.graficos.definirGrafico('c', "a(x)+b(x)", "", 0, tipoFuncion, {});
            b.programa.graficos.definirGrafico('d', "x", "", 0, tipoFuncion, {});
            // The graphs were put into the table directly. Without filling the list they would
            // have no rows and the selection below would be dropped.
            b.nucleo.llenarLista();
            b.programa.confirmarBorrado = c.confirmar;
            b.mensajes.respuesta = respuesta;
            b.nucleo.fijarSeleccion(c.seleccionados, c.seleccionados.front());
            b.nucleo.borrarSeleccionados();
            // When nothing is asked the removal goes ahead whichever answer the fake holds, so
            // fewer than four graphs remain in both rounds.
            if (c.pregunta.empty()) {
                EXPECT_TRUE(b.mensajes.preguntas.empty());
                EXPECT_LT(b.programa.graficos.numeroGraficos(), 4);
                continue;
            }
            ASSERT_EQ(b.mensajes.preguntas.size(), 1u);
            EXPECT_EQ(b.mensajes.preguntas[0].texto, c.pregunta);
            EXPECT_EQ(b.mensajes.preguntas[0].titulo, "ORV");
            // A refusal keeps the four graphs and a consent removes the selected ones: 4 - 1 = 3
            // for the cases that ask.
            EXPECT_EQ(b.programa.graficos.numeroGraficos(),
                      respuesta ? 4 - static_cast<int>(c.seleccionados.size()) : 4);
        }
    }
}

TEST(Principal, RemovingTheLastGraphDisablesWhatNeedsOne) {
    BancoPrincipal b("EN");
    b.programa.confirmarBorrado = true;
    b.definirFunciones("p");
    b.nucleo.fijarSeleccion({'p'}, 'p');
    EXPECT_TRUE(b.nucleo.habilitado("CmdBorrar"));
    b.nucleo.borrarSeleccionados();
    ASSERT_EQ(b.mensajes.preguntas.size(), 1u);
    EXPECT_EQ(b.mensajes.preguntas[0].texto, "Confirm remove selected item?");
    EXPECT_EQ(b.mensajes.preguntas[0].titulo, "ORV");
    EXPECT_TRUE(b.nucleo.filas().empty());
    // There is no activation between the removal and these checks, so borrarSeleccionados itself
    // must bring the controls up to date.
    for (const std::string& c : kConGraficos) EXPECT_FALSE(b.nucleo.habilitado(c)) << c;
    EXPECT_FALSE(b.nucleo.habilitado("txtRanYi"));
    EXPECT_FALSE(b.nucleo.habilitado("CmdBorrar"));
    EXPECT_TRUE(b.nucleo.habilitado("CmdAgregar"));
}

TEST(Principal, ConfirmationItemTogglesTheSetting) {
    BancoPrincipal b;
    EXPECT_FALSE(b.nucleo.marcado("mConfirmarBorrado"));
    // The mark is read straight after the call, without an activation, so it follows the setting
    // at once and cannot disagree with it.
    b.nucleo.mConfirmarBorrado();
    EXPECT_TRUE(b.programa.confirmarBorrado);
    EXPECT_TRUE(b.nucleo.marcado("mConfirmarBorrado"));
    b.nucleo.mConfirmarBorrado();
    EXPECT_FALSE(b.programa.confirmarBorrado);
    EXPECT_FALSE(b.nucleo.marcado("mConfirmarBorrado"));
}

TEST(Principal, TitleShowsTheFirstSixteenCharactersOfTheDocumentName) {
    // The cut counts characters. In "ñandúes y más cosas.orv" sixteen characters end in "más co",
    // while sixteen bytes would end after "más", because ñ, ú and á take two bytes each.
    struct Caso {
        const char* idioma;
        const char* nombre;
        const char* titulo;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES", "", "ORV - Datos iniciales"},
        {"EN", "", "ORV - Graphic manager"},
        {"ES", "curvas.orv", "ORV - curvas.orv"},
        {"EN", "curvas.orv", "ORV - curvas.orv"},
        {"ES", "0123456789abcdef", "ORV - 0123456789abcdef"},
        {"ES", "0123456789abcdefXYZ.orv", "ORV - 0123456789abcdef"},
        // Characters, not bytes.
        {"ES", "ñandúes y más cosas.orv", "ORV - ñandúes y más co"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        BancoPrincipal b(c.idioma);
        b.programa.nombreDocumento = c.nombre;
        b.nucleo.actualizarTitulo();
        EXPECT_EQ(b.nucleo.titulo(), c.titulo);
        // The title is also reachable as a caption, and that way it must give the document name
        // too, not the text of the language table.
        EXPECT_EQ(b.nucleo.caption(controlTitulo), c.titulo);
    }
}

TEST(Principal, NuevoEmptiesEverythingButTheScales) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "prueba.orv";
    escribir(ruta, documentoDePrueba());
    BancoPrincipal b;
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    ASSERT_EQ(letras(b.nucleo), "bq");
    // Fills the map with the view so that there is something for "Nuevo" to empty; otherwise the
    // later check on the map would pass without proving anything.
    b.nucleo.graficar();
    EXPECT_TRUE(b.programa.parametros.contains("xi"));

    b.nucleo.mNuevo();
    // The range is back to its defaults, but "2" and "0.5" are the scales of the document just
    // closed, which carry over to the new one.
    const std::vector<std::string> esperados = {"-10", "10", "-10", "10", "2", "0.5"};
    EXPECT_EQ(textos(b.nucleo), esperados);
    EXPECT_TRUE(b.nucleo.filas().empty());
    EXPECT_EQ(b.programa.graficos.numeroGraficos(), 0);
    EXPECT_EQ(b.nucleo.textoCalidad(), "25%");
    EXPECT_FALSE(b.nucleo.proporcional());
    EXPECT_TRUE(b.programa.nombreDocumento.empty());
    EXPECT_EQ(b.nucleo.titulo(), "ORV - Datos iniciales");
    EXPECT_TRUE(b.programa.parametros.empty());
    for (const char* c : {"CmdGraficarLista", "CmdModificar", "mGuardar", "mGuardarComo", "mNuevo"})
        EXPECT_FALSE(b.nucleo.habilitado(c)) << c;
    // The opened document was not changed, so "Nuevo" discards it without asking.
    EXPECT_TRUE(b.mensajes.mudo());
}

TEST(Principal, TheViewMenuSetsTheDocumentsOptionsAndThoseOfNewDocuments) {
    BancoPrincipal b;
    b.programa.vista.opciones = {};
    // Marked as saved after the options are reset, so that the modified state checked at the end
    // can come from the menu steps alone.
    b.programa.marcarGuardado();
    // A menu method and the options expected after it. The steps build on one another, so their
    // order matters: turning the grid off after choosing dots and on again must bring back dots,
    // not the lines it began with.
    struct Paso {
        void (NucleoPrincipal::*accion)();
        OpcionesVista despues;
    };
    // clang-format off
    const Paso pasos[] = {
        {&NucleoPrincipal::mNumerosEjes, {true, Cuadricula::ninguna, false}},
        {&NucleoPrincipal::mCuadricula, {true, Cuadricula::lineas, false}},
        {&NucleoPrincipal::mCuadriculaPuntos, {true, Cuadricula::puntos, false}},
        {&NucleoPrincipal::mCuadricula, {true, Cuadricula::ninguna, false}},
        {&NucleoPrincipal::mCuadricula, {true, Cuadricula::puntos, false}},  // its last style
        {&NucleoPrincipal::mLeyenda, {true, Cuadricula::puntos, true}},
        {&NucleoPrincipal::mCuadriculaLineas, {true, Cuadricula::lineas, true}},
        {&NucleoPrincipal::mNumerosEjes, {false, Cuadricula::lineas, true}},
    };
    // clang-format on
    for (const Paso& p : pasos) {
        (b.nucleo.*p.accion)();
        const OpcionesVista& o = b.programa.vista.opciones;
        EXPECT_EQ(o, p.despues);
        // The choice is also kept for new documents, so both copies must agree after each step.
        EXPECT_EQ(b.programa.opcionesNuevas, p.despues);
        EXPECT_EQ(b.nucleo.marcado("mNumerosEjes"), o.numerosEjes);
        EXPECT_EQ(b.nucleo.marcado("mCuadricula"), o.cuadricula != Cuadricula::ninguna);
        // The style marks follow the grid that is shown: with the grid off neither style is
        // marked, although the last one is remembered.
        EXPECT_EQ(b.nucleo.marcado("mCuadriculaLineas"), o.cuadricula == Cuadricula::lineas);
        EXPECT_EQ(b.nucleo.marcado("mCuadriculaPuntos"), o.cuadricula == Cuadricula::puntos);
        EXPECT_EQ(b.nucleo.marcado("mLeyenda"), o.leyenda);
    }
    EXPECT_TRUE(b.programa.modificado());  // the options belong to the document
}

TEST(Principal, NuevoTakesTheViewOptionsLastChosenAndAnOpenedDocumentItsOwn) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "prueba.orv";
    escribir(ruta, documentoDePrueba());  // a document without options
    BancoPrincipal b;
    // The two sets of options differ from each other and from the default, so the checks can tell
    // which of them a document took.
    b.programa.opcionesNuevas = {false, Cuadricula::puntos, true};
    b.programa.vista.opciones = {true, Cuadricula::lineas, true};
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    // A document that says nothing about options gets the defaults. It must not inherit those of
    // the document before it, nor those kept for new ones.
    EXPECT_EQ(b.programa.vista.opciones, OpcionesVista{});
    b.nucleo.mNuevo();
    EXPECT_EQ(b.programa.vista.opciones, (OpcionesVista{false, Cuadricula::puntos, true}));
    // Taking over the remembered options is part of starting the document and does not count as a
    // change to it.
    EXPECT_FALSE(b.programa.modificado());
}

TEST(Principal, AbrirRefreshesListTitleQualityAndControls) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "prueba.orv";
    escribir(ruta, documentoDePrueba());
    BancoPrincipal b;

    // Cancelled: nothing changes.
    b.nucleo.mAbrir();
    // The fake has no answer queued and behaves like a cancelled dialog. The count shows that the
    // dialog did open.
    EXPECT_EQ(b.dialogo.abiertos, 1);
    EXPECT_TRUE(b.nucleo.filas().empty());
    EXPECT_EQ(b.nucleo.titulo(), "ORV - Datos iniciales");

    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    EXPECT_EQ(letras(b.nucleo), "bq");
    EXPECT_EQ(b.nucleo.titulo(), "ORV - prueba.orv");
    EXPECT_EQ(b.nucleo.textoCalidad(), "60%");
    EXPECT_TRUE(b.nucleo.proporcional());
    const std::vector<std::string> esperados = {"-3", "3", "-2", "2", "2", "0.5"};
    EXPECT_EQ(textos(b.nucleo), esperados);
    for (const std::string& c : kConGraficos) EXPECT_TRUE(b.nucleo.habilitado(c)) << c;
    // The document has the proportional box set, so the y fields stay disabled although there are
    // now graphs to plot.
    EXPECT_FALSE(b.nucleo.habilitado("txtRanYi"));
    EXPECT_TRUE(b.mensajes.mudo());
}

TEST(Principal, GuardarWritesTheFieldsAndShowsTheNewName) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "nuevo.orv";
    BancoPrincipal b;
    b.definirFunciones("r");
    // Typed with a comma and read back from the file with a comma: the document stores the text of
    // the field, not a number written anew.
    b.nucleo.fijarTexto(C::txtEscalaY, "0,5");
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mGuardar();  // a new document: asks for a name
    EXPECT_EQ(b.dialogo.guardados, 1);
    EXPECT_EQ(b.nucleo.titulo(), "ORV - nuevo.orv");

    VistaPrincipal leida;
    TablaGraficos tabla;
    std::string fallo;
    ASSERT_TRUE(cargarDocumento(ruta, leida, tabla, fallo)) << fallo;
    EXPECT_EQ(leida.escala_y, "0,5");
    EXPECT_TRUE(tabla['r'].definido);

    // Save as under another name.
    b.dialogo.respuestas = {(carpeta.ruta() / "otro nombre muy largo.orv").string()};
    // The document has a name by now, yet this item asks again. The title then ends in a blank,
    // because the sixteenth character of the new name is the space before "largo".
    b.nucleo.mGuardarComo();
    EXPECT_EQ(b.nucleo.titulo(), "ORV - otro nombre muy ");
    EXPECT_TRUE(fs::exists(carpeta.ruta() / "otro nombre muy largo.orv"));
    EXPECT_TRUE(b.mensajes.mudo());
}

TEST(Principal, CommandLineOpensTheDocumentWithoutQuotes) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "con blancos" / "mi doc.orv";
    escribir(ruta, documentoDePrueba());
    const std::string r = ruta.string();
    const std::string carpetaDoc = (carpeta.ruta() / "con blancos").string();
    // The path contains blanks. It is given inside quotes, without quotes, and with quotes around
    // its parts, so the quotes are taken out wherever they stand and a blank does not end the
    // path.
    const std::string lineas[] = {
        "\"" + r + "\"",
        r,
        "\"" + carpetaDoc + "\"/\"mi doc.orv\"",
    };
    for (const std::string& linea : lineas) {
        SCOPED_TRACE(linea);
        Programa programa;
        MensajesFalsos mensajes;
        DialogoFalso dialogo;
        VentanasGrabadas ventanas;
        // Built by hand because the constructor of BancoPrincipal already loads the core with an
        // empty line, and the command line has to arrive in the first load.
        NucleoPrincipal nucleo(programa, mensajes, dialogo, ventanas);
        nucleo.cargar(linea);
        nucleo.activar();
        EXPECT_TRUE(mensajes.mudo());
        EXPECT_EQ(letras(nucleo), "bq");
        // The document keeps its range, scales, quality and proportional box.
        const std::vector<std::string> esperados = {"-3", "3", "-2", "2", "2", "0.5"};
        EXPECT_EQ(textos(nucleo), esperados);
        EXPECT_EQ(nucleo.textoCalidad(), "60%");
        EXPECT_TRUE(nucleo.proporcional());
        // It is not the current document: the title stays.
        EXPECT_EQ(nucleo.titulo(), "ORV - Datos iniciales");
        EXPECT_TRUE(programa.nombreDocumento.empty());

        // The next activation, after another window that hands back no view, keeps it too.
        nucleo.activar();
        EXPECT_EQ(nucleo.texto(C::txtRanXi), "-3");
    }
}

TEST(Principal, CommandLineDocumentThatCannotBeLoadedIsReported) {
    Carpeta carpeta;
    escribir(carpeta.ruta() / "roto.orv", "esto no es un documento");
    // Two of the cases have a file that is no document, the third a missing file and the last a
    // folder. The last two name the path and the cause in the message.
    struct Caso {
        const char* idioma;
        std::string linea;
        std::string mensaje;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES", "\"" + (carpeta.ruta() / "roto.orv").string() + "\"", "El archivo no es compatible con esta versión del programa."},
        {"EN", (carpeta.ruta() / "roto.orv").string(), "File you try to open is uncompatible with that program version."},
        {"ES", (carpeta.ruta() / "no existe.orv").string(), "Error: No se pudo abrir el archivo.\r\n" + (carpeta.ruta() / "no existe.orv").string() + "\r\nCausa: No existe el archivo o la carpeta."},
        {"EN", "\"" + carpeta.ruta().string() + "\"", "Error: Cannot open file.\r\n" + carpeta.ruta().string() + "\r\nReason: It is a folder."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        Programa programa;
        programa.traduccion.idioma = c.idioma;
        MensajesFalsos mensajes;
        DialogoFalso dialogo;
        VentanasGrabadas ventanas;
        NucleoPrincipal nucleo(programa, mensajes, dialogo, ventanas);
        nucleo.cargar(c.linea);
        nucleo.activar();
        // The list is compared whole, so there is exactly one message, and the activation after
        // loading does not repeat it.
        EXPECT_EQ(mensajes.atenciones, std::vector<std::string>{c.mensaje});
        EXPECT_TRUE(nucleo.filas().empty());
        // A failed load leaves the default range in place instead of a view read halfway.
        EXPECT_EQ(nucleo.texto(C::txtRanXi), "-10");
    }
}

// ---- Unsaved graphs: "Nuevo", "A&brir" and "&Salir" ask before they discard them.

enum class Orden { nuevo, abrir, salir };

// The three items that discard the graphs, behind one call so that a test can run the same checks
// on each of them. Orden also serves as an index into expected results, so the order of its values
// matters.
void ejecutar(BancoPrincipal& b, Orden o) {
    switch (o) {
        case Orden::nuevo:
            return b.nucleo.mNuevo();
        case Orden::abrir:
            return b.nucleo.mAbrir();
        case Orden::salir:
            return b.nucleo.mSalir();
    }
}

// Searches the whole log, because closing the program also records other requests, such as the one
// that closes the help.
bool terminado(const BancoPrincipal& b) {
    return std::find(b.ventanas.pedidos.begin(), b.ventanas.pedidos.end(), "terminar") !=
           b.ventanas.pedidos.end();
}

TEST(Principal, CancelOrASaveThatDoesNotWriteLeavesTheUnsavedGraphsAsTheyWere) {
    using R = Mensajes::RespuestaGuardar;
    Carpeta carpeta;
    // Cancel; Save with its dialog cancelled; Save into a folder that does not exist.
    const std::pair<R, std::string> respuestas[] = {
        {R::cancelar, ""},
        {R::guardar, ""},
        {R::guardar, (carpeta.ruta() / "no existe" / "d.orv").string()},
    };
    for (Orden o : {Orden::nuevo, Orden::abrir, Orden::salir}) {
        for (const auto& [respuesta, ruta] : respuestas) {
            SCOPED_TRACE(static_cast<int>(o));
            SCOPED_TRACE(ruta);
            BancoPrincipal b;
            b.definirFunciones("fg");
            // A field is changed as well, so the checks cover the view and not just the graphs:
            // "-4" must still be there after the refused order.
            b.nucleo.fijarTexto(C::txtRanXi, "-4");
            b.mensajes.respuestaGuardar = respuesta;
            // Without a path the fake dialog has no answer, which stands for cancelling it. The
            // other path leads into a folder that is not created, so the write itself fails.
            if (!ruta.empty()) b.dialogo.respuestas = {ruta};
            ejecutar(b, o);
            EXPECT_EQ(b.mensajes.preguntasGuardar, 1);
            EXPECT_EQ(letras(b.nucleo), "fg");
            EXPECT_EQ(b.programa.graficos.numeroGraficos(), 2);
            EXPECT_EQ(b.nucleo.texto(C::txtRanXi), "-4");
            EXPECT_EQ(b.dialogo.abiertos, 0);  // the open dialog never showed
            EXPECT_FALSE(terminado(b));
            // The state still counts as modified, so the next order that would discard the graphs
            // asks again.
            EXPECT_TRUE(b.programa.modificado());
            // A save that failed to write says so.
            EXPECT_EQ(b.mensajes.atenciones.size(), ruta.empty() ? 0u : 1u);
        }
    }
}

TEST(Principal, DiscardOrASaveThatWritesGoesOn) {
    using R = Mensajes::RespuestaGuardar;
    for (Orden o : {Orden::nuevo, Orden::abrir, Orden::salir}) {
        for (R respuesta : {R::descartar, R::guardar}) {
            SCOPED_TRACE(static_cast<int>(o));
            SCOPED_TRACE(static_cast<int>(respuesta));
            // A new folder in each round: whether nuevo.orv exists is checked below, and a file
            // left by the round before would make that check worthless.
            Carpeta carpeta;
            const fs::path otro = carpeta.ruta() / "otro.orv";
            escribir(otro, documentoDePrueba());
            const fs::path nuevo = carpeta.ruta() / "nuevo.orv";
            BancoPrincipal b;
            b.definirFunciones("fg");
            b.mensajes.respuestaGuardar = respuesta;
            // A new document: Save asks for its name first, then the open dialog asks.
            if (respuesta == R::guardar) b.dialogo.respuestas.push_back(nuevo.string());
            // The answers are used in order, so the name for saving has to stand before the
            // document to open. "Nuevo" and "Salir" show no open dialog and leave this one unused.
            b.dialogo.respuestas.push_back(otro.string());
            ejecutar(b, o);
            EXPECT_EQ(b.mensajes.preguntasGuardar, 1);
            EXPECT_EQ(fs::exists(nuevo), respuesta == R::guardar);
            if (respuesta == R::guardar) {
                VistaPrincipal leida;
                TablaGraficos tabla;
                std::string fallo;
                ASSERT_TRUE(cargarDocumento(nuevo, leida, tabla, fallo)) << fallo;
                EXPECT_TRUE(tabla['f'].definido && tabla['g'].definido);
            }
            // Indexed by Orden: "Nuevo" leaves no graphs, "Abrir" brings those of the other
            // document, and "Salir" ends the program without emptying the list.
            const std::string esperadas[] = {"", "bq", "fg"};
            EXPECT_EQ(letras(b.nucleo), esperadas[static_cast<int>(o)]);
            EXPECT_EQ(terminado(b), o == Orden::salir);
            EXPECT_TRUE(b.mensajes.atenciones.empty());
        }
    }
}

TEST(Principal, OnlyChangesSinceOpenSaveOrNuevoAreAskedAbout) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "doc.orv";
    escribir(ruta, documentoDePrueba());
    BancoPrincipal b;
    // At start, nothing; after opening, nothing.
    EXPECT_FALSE(b.programa.modificado());
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    EXPECT_FALSE(b.programa.modificado());
    // The plot window handing back the very view the fields show changes nothing.
    escribirVista(b.programa.parametros, {-3, 3, -2, 2, 50, false});
    // The range equals the texts "-3", "3", "-2" and "2" of the document. The 50 and the false
    // differ from its quality of 60 and its set box, but the window does not take those back, so
    // nothing has changed.
    b.nucleo.activar();
    EXPECT_FALSE(b.programa.modificado());
    b.nucleo.mNuevo();
    EXPECT_EQ(b.mensajes.preguntasGuardar, 0);

    // Each kind of change counts: a graph defined, removed, a view field.
    const std::function<void(BancoPrincipal&)> cambios[] = {
        [](BancoPrincipal& x) { x.definirFunciones("h"); },
        [](BancoPrincipal& x) {
            // The removal needs a current row, and the confirmation is off, so the graph goes
            // without a question that could get in the way of the count.
            x.nucleo.fijarSeleccion({'q'}, 'q');
            x.nucleo.borrarSeleccionados();
        },
        [](BancoPrincipal& x) { x.nucleo.fijarTexto(C::txtEscalaY, "3"); },
        [](BancoPrincipal& x) { x.nucleo.actProporcional(false); },
        [](BancoPrincipal& x) { x.nucleo.actualizarCalidad(61); },
    };
    for (const auto& cambiar : cambios) {
        // Set back in each round because the checks expect exactly one question per change. The
        // answer is to cancel, so the graphs survive the first "Nuevo" and can be saved
        // afterwards.
        b.mensajes.preguntasGuardar = 0;
        b.mensajes.respuestaGuardar = Mensajes::RespuestaGuardar::cancelar;
        b.dialogo.respuestas = {ruta.string()};
        // The round before ended with an empty, unmodified document, so opening asks nothing and
        // the count starts from zero.
        b.nucleo.mAbrir();
        ASSERT_EQ(letras(b.nucleo), "bq");
        ASSERT_FALSE(b.programa.modificado());
        cambiar(b);
        EXPECT_TRUE(b.programa.modificado());
        b.nucleo.mNuevo();
        EXPECT_EQ(b.mensajes.preguntasGuardar, 1);
        EXPECT_FALSE(b.nucleo.filas().empty());
        // Saved, nothing is asked any more.
        b.nucleo.mGuardar();
        EXPECT_FALSE(b.programa.modificado());
        b.nucleo.mNuevo();
        // Still the one question from before the save: the second "Nuevo" found nothing unsaved.
        EXPECT_EQ(b.mensajes.preguntasGuardar, 1);
        EXPECT_TRUE(b.nucleo.filas().empty());
        EXPECT_FALSE(b.programa.modificado());
        // The saved document is the one reopened next round.
        escribir(ruta, documentoDePrueba());
    }

    // Without graphs there is nothing to lose: a changed field alone asks nothing.
    b.nucleo.fijarTexto(C::txtRanXi, "-1");
    // The count stays at the one question of the last round, although the range field makes the
    // view differ from the one last marked.
    b.nucleo.mSalir();
    EXPECT_EQ(b.mensajes.preguntasGuardar, 1);
    EXPECT_TRUE(terminado(b));
}

TEST(Principal, SalirClosesTheHelpSavesTheSettingsAndEnds) {
    Carpeta carpeta;
    BancoPrincipal b;
    // Closing writes the settings into this folder, so the test points it at a temporary one that
    // is removed afterwards.
    b.programa.carpetaConfiguracion = carpeta.ruta();
    b.nucleo.mEnglish();
    b.nucleo.mConfirmarBorrado();
    b.nucleo.mSalir();
    // The order counts: the help is closed before the program is told to end. The switch to
    // English does not appear in the log because it asks for no help file.
    EXPECT_EQ(b.ventanas.pedidos, (std::vector<std::string>{"cerrarAyuda", "terminar"}));

    // A second program reads the settings from the same folder, which proves that they reached the
    // disk and were not just kept in memory.
    Programa otro;
    otro.carpetaConfiguracion = carpeta.ruta();
    ASSERT_TRUE(cargarConfiguracion(otro));
    EXPECT_EQ(otro.traduccion.idioma, "EN");
    EXPECT_TRUE(otro.confirmarBorrado);
}

TEST(Principal, HelpAndAboutItemsAskTheirWindows) {
    BancoPrincipal b;
    b.nucleo.mTemasDeAyuda();
    b.nucleo.mComoConseguirEstePrograma();
    b.nucleo.mAcercaDeOrv();
    // The fake reports that the page was opened, so no attention box follows; the test below
    // covers the refusal.
    EXPECT_EQ(b.ventanas.pedidos, (std::vector<std::string>{"temas", "web", "acerca"}));
    EXPECT_TRUE(b.mensajes.atenciones.empty());
}

TEST(Principal, TheWebItemWithoutABrowserSaysSoNamingThePage) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        BancoPrincipal b(idioma);
        // Makes the fake answer false when asked to open the page, the one sign the core gets that
        // no browser took it.
        b.ventanas.hayNavegador = false;
        b.nucleo.mComoConseguirEstePrograma();
        const Traduccion& t = b.programa.traduccion;
        EXPECT_EQ(b.mensajes.atenciones, std::vector<std::string>{t.traducirConParametro(
                                             textoSinNavegador, paginaWeb(idioma))});
        ASSERT_EQ(b.mensajes.atenciones.size(), 1u);
        // The expected text above is built with the same catalogue call as the message. This check
        // shows that the page really ends up in it, even if the text had lost the place for its
        // parameter.
        EXPECT_NE(b.mensajes.atenciones[0].find("orv.example.org"), std::string::npos);
    }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(Principal, TheAngleChoiceIsTheDocumentsAndEveryEvaluationFollowsIt) {
    Carpeta carpeta;
    BancoPrincipal b;
    // The arctangent of 1 is 45 in degrees and a quarter of pi in radians, so one formula tells
    // which unit the evaluator is using.
    auto atn1 = [&b] {
        double r = 0;
        EXPECT_TRUE(b.programa.evaluador.evaluarEcuacion(0, "atn(1)", r));
        return r;
    };
    EXPECT_TRUE(b.nucleo.marcado(controlPrincipal::optGrados));
    EXPECT_FALSE(b.nucleo.marcado(controlPrincipal::optRadianes));
    EXPECT_EQ(atn1(), 45);
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::optRadianes), "ra&dianes");
    EXPECT_TRUE(b.nucleo.habilitado(controlPrincipal::optRadianes));  // also before any graph

    b.definirFunciones("f");
    // Defining the function has modified the document. Marking it as saved leaves the choice of
    // angle as the one thing that can modify it below.
    b.programa.marcarGuardado();
    b.nucleo.fijarAngulos(UnidadAngulo::radianes);
    EXPECT_TRUE(b.nucleo.marcado(controlPrincipal::optRadianes));
    EXPECT_FALSE(b.nucleo.marcado(controlPrincipal::optGrados));
    // The comparison is exact. A quarter of pi is 0.78539816339744831 to more digits, so the
    // evaluator must return it rounded to fifteen.
    EXPECT_EQ(atn1(), 0.785398163397448);
    EXPECT_TRUE(b.programa.modificado());

    // Saved and opened again, in radians; a document in degrees brings degrees back.
    const fs::path ruta = carpeta.ruta() / "rad.orv";
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mGuardar();
    EXPECT_FALSE(b.programa.modificado());
    // Goes back to degrees so that the radians seen after opening can come from the file alone. It
    // also modifies the document, which is why the answer to discard is set before opening.
    b.nucleo.fijarAngulos(UnidadAngulo::grados);
    EXPECT_TRUE(b.programa.modificado());
    const fs::path grados = carpeta.ruta() / "grados.orv";
    escribir(grados, documentoDePrueba());
    b.mensajes.respuestaGuardar = Mensajes::RespuestaGuardar::descartar;
    b.dialogo.respuestas = {ruta.string()};
    b.nucleo.mAbrir();
    EXPECT_EQ(b.nucleo.angulos(), UnidadAngulo::radianes);
    EXPECT_EQ(atn1(), 0.785398163397448);
    b.dialogo.respuestas = {grados.string()};
    b.nucleo.mAbrir();
    EXPECT_EQ(b.nucleo.angulos(), UnidadAngulo::grados);
    EXPECT_EQ(atn1(), 45);

    // The command line's document, and "Nuevo", which starts in degrees.
    BancoPrincipal c;
    // Opens the document by path without loading the core again; the unit must reach both the
    // window and the evaluator on this way too.
    c.nucleo.abrirArgumento(ruta.string());
    EXPECT_EQ(c.nucleo.angulos(), UnidadAngulo::radianes);
    double r = 0;
    ASSERT_TRUE(c.programa.evaluador.evaluarEcuacion(0, "atn(1)", r));
    EXPECT_EQ(r, 0.785398163397448);
    // Marked as saved so that "Nuevo" goes ahead without the question about unsaved graphs.
    c.programa.marcarGuardado();
    c.nucleo.mNuevo();
    EXPECT_EQ(c.nucleo.angulos(), UnidadAngulo::grados);
    EXPECT_EQ(c.programa.evaluador.unidadAngulo(), UnidadAngulo::grados);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(Principal, TheEditMenuUndoesTheEditsOfThisWindowAndOfTheWindowsItOpens) {
    Carpeta carpeta;
    BancoPrincipal b;
    b.definirFunciones("ab");  // as after the editor: one step each time the window is active
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mDeshacer), "&Deshacer agregar a, b");
    EXPECT_TRUE(b.nucleo.habilitado(controlPrincipal::mDeshacer));
    EXPECT_FALSE(b.nucleo.habilitado(controlPrincipal::mRehacer));
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mRehacer), "&Rehacer");

    // A field is one step when it is left, however many keys were typed.
    b.nucleo.fijarTexto(C::txtRanXi, "-");
    b.nucleo.fijarTexto(C::txtRanXi, "-5");
    // Closes the typing as one step. The two texts set above, "-" and "-5", are undone together:
    // the field returns to "-10" and does not stop at "-".
    b.nucleo.dejarCampo();
    b.nucleo.fijarAngulos(UnidadAngulo::radianes);
    b.nucleo.actProporcional(true);
    b.nucleo.fijarSeleccion({'a'}, 'a');
    b.nucleo.borrarSeleccionados();
    // The plot window hands back its view.
    b.programa.parametros.set(parametro::xi, -2.0);
    b.programa.parametros.set(parametro::xf, 2.0);
    b.programa.parametros.set(parametro::yi, -1.0);
    b.programa.parametros.set(parametro::yf, 1.0);
    b.programa.parametros.set(parametro::definicion, 25.0);
    b.programa.parametros.set(parametro::mantener_prop, true);
    // Activation takes the range -2 to 2 from the map and records it as one step of this window's
    // history.
    b.nucleo.activar();

    // A row describes the window before an undo: the step the menu offers next and the state it
    // would change. The rows run from the newest step to the oldest. Undoing the returned range
    // brings "-5" back, undoing the removal brings back "a", and so on.
    struct Paso {
        const char* deshacer;
        std::string xi;
        UnidadAngulo angulos;
        bool proporcional;
        std::string letras;
    };
    const Paso pasos[] = {
        {"&Deshacer cambiar el rango", "-2", UnidadAngulo::radianes, true, "b"},
        {"&Deshacer borrar a", "-5", UnidadAngulo::radianes, true, "b"},
        {"&Deshacer cambiar la proporcionalidad", "-5", UnidadAngulo::radianes, true, "ab"},
        {"&Deshacer cambiar los ángulos", "-5", UnidadAngulo::radianes, false, "ab"},
        {"&Deshacer cambiar el rango", "-5", UnidadAngulo::grados, false, "ab"},
        {"&Deshacer agregar a, b", "-10", UnidadAngulo::grados, false, "ab"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.deshacer);
        EXPECT_EQ(b.nucleo.caption(controlPrincipal::mDeshacer), p.deshacer);
        EXPECT_EQ(b.nucleo.texto(C::txtRanXi), p.xi);
        EXPECT_EQ(b.nucleo.angulos(), p.angulos);
        // The evaluator keeps its own unit, so an undo has to reach it as well; otherwise the
        // window would show degrees while the graphs were computed in radians.
        EXPECT_EQ(b.programa.evaluador.unidadAngulo(), p.angulos);
        EXPECT_EQ(b.nucleo.proporcional(), p.proporcional);
        EXPECT_EQ(letras(b.nucleo), p.letras);
        b.nucleo.mDeshacer();
    }
    EXPECT_FALSE(b.nucleo.habilitado(controlPrincipal::mDeshacer));
    EXPECT_EQ(letras(b.nucleo), "");
    b.nucleo.mRehacer();
    EXPECT_EQ(letras(b.nucleo), "ab");
    // The first redo brought back the two graphs; this one brings back the range of -5. The change
    // of angles is then the next step to redo.
    b.nucleo.mRehacer();
    EXPECT_EQ(b.nucleo.texto(C::txtRanXi), "-5");
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mRehacer), "&Rehacer cambiar los ángulos");
    // The name of a step is put together with the caption when it is read, so steps recorded in
    // Spanish show in English after the switch.
    b.nucleo.mEnglish();
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mRehacer), "&Redo change the angles");
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mDeshacer), "&Undo change the range");
    b.nucleo.mEspanol();

    // Saved here; an undo makes the document modified, the redo back makes it saved again.
    b.dialogo.respuestas = {(carpeta.ruta() / "d.orv").string()};
    // Saved in the middle of the history, with steps left to redo. The document on disk therefore
    // holds the graphs a and b and the range from -5.
    b.nucleo.mGuardar();
    EXPECT_FALSE(b.programa.modificado());
    b.nucleo.mDeshacer();
    EXPECT_TRUE(b.programa.modificado());
    b.nucleo.mRehacer();
    // The redo leads back to the state that was saved, so the document counts as unmodified again
    // and would not be asked about.
    EXPECT_FALSE(b.programa.modificado());

    // "Nuevo" and "Abrir" start afresh.
    b.nucleo.mNuevo();
    EXPECT_FALSE(b.nucleo.habilitado(controlPrincipal::mDeshacer));
    EXPECT_FALSE(b.nucleo.habilitado(controlPrincipal::mRehacer));
    b.definirFunciones("q");
    EXPECT_TRUE(b.nucleo.habilitado(controlPrincipal::mDeshacer));
    // The new graph "q" is unsaved, so opening asks; the answer to discard lets it go on.
    b.mensajes.respuestaGuardar = Mensajes::RespuestaGuardar::descartar;
    b.dialogo.respuestas = {(carpeta.ruta() / "d.orv").string()};
    b.nucleo.mAbrir();
    EXPECT_EQ(letras(b.nucleo), "ab");
    EXPECT_FALSE(b.nucleo.habilitado(controlPrincipal::mDeshacer));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(Principal, AViewOptionOfTheViewMenuIsOneStep) {
    BancoPrincipal b;
    b.definirFunciones("f");
    b.nucleo.mLeyenda();
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mDeshacer),
              "&Deshacer cambiar las opciones de vista");
    EXPECT_TRUE(b.programa.vista.opciones.leyenda);
    b.nucleo.mDeshacer();
    EXPECT_FALSE(b.programa.vista.opciones.leyenda);
    // The undo took back the option alone. The graph defined before it is a step of its own and is
    // now the next one offered.
    EXPECT_EQ(b.nucleo.caption(controlPrincipal::mDeshacer), "&Deshacer agregar f");
}

TEST(AngulosPrincipal, AnUnknownUnitIsRefusedNamingTheEntryAndTheFile) {
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta() / "unidad.orv";
    std::string texto = documentoDePrueba();
    const std::size_t vista = texto.find("[VISTA PRINCIPAL]\r\n");
    ASSERT_NE(vista, std::string::npos);
    // The heading with its line break is 19 characters long, 17 for the bracketed name and 2 for
    // the break, so the entry becomes the first line of that section.
    texto.insert(vista + 19, "angulos=xyz\r\n");
    escribir(ruta, texto);
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        BancoPrincipal b;
        // Set after the bench was built and without an activation: the messages follow the
        // language at once, unlike the captions.
        b.programa.traduccion.idioma = idioma;
        b.nucleo.abrirArgumento(ruta.string());
        const Traduccion& t = b.programa.traduccion;
        // The message has four lines: the general fault, the reason, the entry as it stands in the
        // file, and the path.
        EXPECT_EQ(b.mensajes.atenciones,
                  std::vector<std::string>{t.traducir(falloFormato) + "\r\n" +
                                           t.traducir(falloUnidadAngulos) + "\r\nangulos=xyz\r\n" +
                                           ruta.string()});
        // The document itself holds two graphs, so a count of zero shows that the bad unit rejects
        // it as a whole.
        EXPECT_EQ(b.programa.graficos.numeroGraficos(), 0);
    }
    Traduccion en;
    en.idioma = "EN";
    // The messages above are compared through the catalogue itself. A text written out here makes
    // sure that the English entry exists and says what it should.
    EXPECT_EQ(en.traducir(falloUnidadAngulos),
              "The angle unit in [VISTA PRINCIPAL] is neither \"grados\" nor \"rad\":");
}

}  // namespace
}  // namespace orv
