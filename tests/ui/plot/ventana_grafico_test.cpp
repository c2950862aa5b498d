// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's core: activation, the enabling table, the toolbar's keys, the captions,
// the status bar, the hand-over to the other windows, resizes, the bounds of long drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/plot/banco_ventana.h"
#include "ui/plot/capas_vista.h"

namespace orv {
namespace {

// Passed to definir where a test needs a graph with a known colour of its own, to compare with
// what the window reports for it.
constexpr Color rojo = 0x0000FF;

// A refused range is what the status bar shows under its box, and the window shows it
// before the box: never the range of an earlier attempt.
TEST(VentanaGrafico, ARefusedRangeIsInTheStatusBarWhenItsBoxIsShown) {
    // The bench joins the window core to recording fakes: b.pantalla notes what happens to the
    // window, b.mensajes the message boxes, b.superficie the strokes. The first mostrar has to
    // succeed so that panels with a valid range exist before the two refused attempts.
    BancoVentana b;
    b.definir('f', "x");
    b.vista(-3.2, 5.68, -2, 2);
    ASSERT_TRUE(b.mostrar());
    std::vector<std::pair<std::string, std::size_t>> mostrados;  // panel 1, boxes so far
    // Set after the first mostrar, so that successful showing is not recorded. The number of boxes
    // is read at the moment the window is shown: a box raised before the showing would already be
    // counted and would give 1 instead of 0 in the first pair.
    b.pantalla.alMostrar = [&] {
        mostrados.emplace_back(b.ventana.panel(0).texto, b.mensajes.atenciones.size());
    };
    // Both ends are finite doubles, but the width, 2E+308, is above the largest double (about
    // 1.8E+308) and overflows to infinity.
    b.vista(-1e308, 1e308, -2, 2);
    EXPECT_FALSE(b.ventana.activar());
    b.vista(0, 1e-300, 0, 1e-300);
    EXPECT_FALSE(b.ventana.activar());
    ASSERT_EQ(b.mensajes.atenciones.size(), 2u);
    const std::vector<std::pair<std::string, std::size_t>> esperados{{" Xmin=-1E+308  ", 0},
                                                                     {" Xmin=0  ", 1}};
    // Two attempts give exactly two showings, each with its own Xmin. The count goes 0, then 1: at
    // the second showing the box of the first attempt exists and that of the second does not yet.
    EXPECT_EQ(mostrados, esperados);
    EXPECT_EQ(b.ventana.panel(1).texto, " XMAX=1E-300  ");
}

// The steps run in a ring over f, g, h in letter order. With no active letter, one step back lands
// on the last one, so h is active although f was defined first.
TEST(VentanaGrafico, BecomingActiveShowsThePreviousGraphOfNoLetterAndDraws) {
    BancoVentana b;
    b.definir('f', "x^2", rojo);
    b.definir('g', "sen(x)");
    b.definir('h', "x");
    b.vista(-10, 10, -5, 5);
    ASSERT_TRUE(b.mostrar());
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'h');
    EXPECT_EQ(b.ventana.textoEcuacion(), "h(x)=x");
    EXPECT_EQ(b.ventana.imagenTipo(), "F");
    EXPECT_EQ(b.ventana.textoModo(), "NORMAL");
    EXPECT_TRUE(b.ventana.anteriorSiguienteHabilitados());
    // The surface records strokes instead of painting, so a non-empty list is enough to show that
    // activation has drawn.
    EXPECT_FALSE(b.superficie.trazos().empty());
    // The status bar shows the range, every panel visible again after the plot's progress.
    const char* rango[] = {" Xmin=-10  ", " XMAX=10  ", " Ymin=-5  ", " YMAX=5  "};
    for (int i = 0; i < 4; ++i) {
        // The comparison is exact: one space before and two after the text belong to the panel's
        // contents, as does the upper-case XMAX beside the mixed-case Xmin.
        EXPECT_EQ(b.ventana.panel(i).texto, rango[i]);
        EXPECT_TRUE(b.ventana.panel(i).visible);
    }
    // Previous and next wrap around the defined graphs.
    b.ventana.cambiarGrafico(-1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'g');
    // From g the first step gives h, and the second passes the end of the ring and gives f.
    b.ventana.cambiarGrafico(+1);
    b.ventana.cambiarGrafico(+1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'f');
    // The equation's colour follows the active graph: f is the one defined with rojo.
    EXPECT_EQ(b.ventana.colorEcuacion(), rojo);
    b.ventana.cambiarGrafico(-1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'h');
}

TEST(VentanaGrafico, OneGraphDisablesPreviousAndNext) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    EXPECT_FALSE(b.ventana.anteriorSiguienteHabilitados());
}

// Checks every row of the table for three kinds of graph in three modes, nine combinations in all.
// The table holds what a function graph allows; the two exceptions for the other kinds are applied
// on top of it inside the loop.
TEST(VentanaGrafico, EnablingTableInEveryModeAndTheParametricRule) {
    // The enabled buttons by mode: function graph first, then a parametric one.
    struct Fila {
        std::string_view clave;
        // The rows below are filled by position, so these three must stay in the order of the
        // table's columns. Swapping two would still compile and would check the wrong mode.
        bool normal, recorrido, zoom;
    };
    // clang-format off
    const Fila tabla[] = {
        {botonRecorrerAtras,    false, true,  false},
        {botonRecorrer,         true,  false, true},
        {botonRecorrerAdelante, false, true,  false},
        {botonParar,            false, true,  true},
        {botonConfigurar,       true,  true,  true},
        {botonArriba,           true,  true,  true},
        {botonAbajo,            true,  true,  true},
        {botonIzquierda,        true,  true,  true},
        {botonDerecha,          true,  true,  true},
        {botonAcercar,          true,  true,  true},
        {botonAlejar,           true,  true,  true},
        {botonCalcularY,        true,  true,  true},
        {botonBuscarMaxMin,     false, true,  false},
        {botonZoomAMedida,      true,  true,  true},
        {botonCopiarGrafico,    true,  true,  true},
        {botonImprimir,         true,  true,  true},
        {botonGuardarImagen,    true,  true,  true},
    };
    // clang-format on
    BancoVentana b;
    // The letters are in the same order as the types in the loop below, a function, b parametric,
    // c polar, because the loop reaches each type by stepping to the next graph.
    b.definir('a', "x");
    b.definir('b', "", 0, tipoParametrica, parametrosParametrica("cos(t)", "sen(t)"));
    b.definirPolar('c', "5");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    // A polar curve is traced and queried like a function, but has no extremum search and
    // no analysis.
    for (char tipo : {tipoFuncion, tipoParametrica, tipoPolar}) {
        // The first pass stays on a, which is already active. The check after it stops the test if
        // the step did not reach a graph of the expected type, since the rest of the pass would
        // then compare against the wrong rules.
        if (tipo != tipoFuncion) b.ventana.cambiarGrafico(+1);
        ASSERT_EQ(iconoGrafico(b.ventana.graficoActivo()), tipo);
        const bool parametrica = tipo == tipoParametrica;
        for (ModoGrafico modo : {modoNormal, modoRecorrido, modoZoom}) {
            b.ventana.fijarModo(modo);
            for (const Fila& f : tabla) {
                SCOPED_TRACE(std::string(f.clave) + " in " + std::string(claveModo(modo)) +
                             " for " + tipo);
                bool esperado = modo == modoNormal ? f.normal
                                : modo == modoZoom ? f.zoom
                                                   : f.recorrido;
                // On a parametric curve these two are off in all three modes, whatever the table
                // says. For example botonRecorrer, true in the normal column, is expected false
                // for b.
                if (parametrica && (f.clave == botonRecorrer || f.clave == botonCalcularY))
                    esperado = false;
                if (tipo == tipoPolar && f.clave == botonBuscarMaxMin) esperado = false;
                EXPECT_EQ(b.ventana.habilitado(f.clave), esperado);
            }
            // Unlike the table's rows, the analysis button depends on the type alone, so the same
            // answer is expected in each mode.
            EXPECT_EQ(b.ventana.habilitado(botonAnalisis), tipo == tipoFuncion);
            EXPECT_EQ(b.ventana.zoomPresionado(), modo == modoZoom);
            EXPECT_EQ(b.ventana.punteroCruz(), modo == modoZoom);
        }
    }
    // Back to the function graph with "next": "Recorrer" and "Calcular_Y" again.
    b.ventana.cambiarGrafico(+1);
    // The last pass of the loop left modoZoom set, so this shows that changing the graph also
    // returns the window to normal mode.
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_TRUE(b.ventana.habilitado(botonRecorrer));
    EXPECT_TRUE(b.ventana.habilitado(botonCalcularY));
}

// A wrong key comes from the program and not from the user, so it raises std::logic_error instead
// of being ignored. Code that adds a button or a label must add its key to the tables before using
// it.
TEST(VentanaGrafico, UnknownKeysAndModesAreProgrammingErrors) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    EXPECT_THROW(b.ventana.pulsarBoton("Recorrer_atras"), std::logic_error);
    EXPECT_THROW(b.ventana.habilitado("Zoom"), std::logic_error);
    EXPECT_THROW(b.ventana.marcado("Zoom"), std::logic_error);
    EXPECT_THROW(modoGrafico("TRACE"), std::logic_error);
    EXPECT_THROW(b.ventana.caption("LblNada"), std::logic_error);
    EXPECT_THROW(b.ventana.tooltip(""), std::logic_error);
    // The refused calls must leave no trace: the mode is still the one that mostrar set.
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    // The sixteen in the order of the toolbar, then ours: the analysis last, after the view.
    const auto botones = botonesGrafico();
    // An ASSERT because the indexes below go up to 18 and would read past the end of a shorter
    // table. Positions 0 to 15 are the sixteen, 16 to 18 the added ones.
    ASSERT_EQ(botones.size(), 19u);
    EXPECT_EQ(botones[0].clave, botonRecorrerAtras);
    EXPECT_EQ(botones[13].clave, botonZoomAMedida);
    EXPECT_EQ(botones[15].clave, botonImprimir);
    EXPECT_EQ(botones[16].clave, botonGuardarImagen);
    EXPECT_EQ(botones[17].clave, botonVista);
    EXPECT_EQ(botones[18].clave, botonAnalisis);
}

// Each key runs its own row's action: what the command leaves behind, from the mode it is
// enabled in.
TEST(VentanaGrafico, ThePointersPanelShowsXAndYToThePixelAndEmptiesWhenItLeaves) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    // Copied before the pointer moves, so the loop further down can show that the coordinates go
    // to a text of their own and leave the four range panels as they were.
    const std::string paneles[] = {b.ventana.panel(0).texto, b.ventana.panel(1).texto,
                                   b.ventana.panel(2).texto, b.ventana.panel(3).texto};
    const Vista& v = b.ventana.vista();
    struct Caso {
        double x, y;  // world
        const char* texto;
    };
    // The view is 20 units over the surface's pixels: a pixel is a few hundredths.
    for (const Caso& c :
         {Caso{0, 0, "0; 0"}, Caso{2.5, -7.5, "2,5; -7,5"}, Caso{-10, 10, "-10; 10"}}) {
        // The world point is converted to surface coordinates and moved by half a unit, so it no
        // longer converts back exactly. The text must round that away: 2.5 has to read 2,5 and not
        // a longer fraction.
        b.ventana.punteroEn(v.pantallaX(c.x) + 0.5, v.pantallaY(c.y) + 0.5);
        EXPECT_EQ(b.ventana.textoPuntero(), c.texto);
    }
    b.ventana.punteroFuera();
    EXPECT_EQ(b.ventana.textoPuntero(), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.ventana.panel(i).texto, paneles[i]) << i;
    // The second argument is the size of a step, and the value is rounded to the decimals that the
    // step justifies: 1.23456 with steps of 0.01 gives 1,23. The decimal sign is a comma.
    EXPECT_EQ(textoCoordenada(1.23456, 0.01), "1,23");
    // Rounding to hundredths leaves a zero, which must not keep the minus sign of the value.
    EXPECT_EQ(textoCoordenada(-0.004, 0.01), "0");
    // The step also limits the digits of the exponent form: 12345678 to the nearest 1000 is
    // 12346000, written 1,2346E+07.
    EXPECT_EQ(textoCoordenada(12345678, 1000), "1,2346E+07");
    EXPECT_EQ(textoCoordenada(0.0000123, 1e-7), "1,23E-05");
    // A whole number keeps its final zero: dropping trailing zeros may apply to decimals but must
    // not turn 250 into 25.
    EXPECT_EQ(textoCoordenada(250, 5), "250");
}

TEST(VentanaGrafico, CopiesAndPicturesDrawTheDocumentsViewOptions) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    for (const bool con : {false, true}) {
        // The options are changed in the document without redrawing the window, so the strokes on
        // the copy show that dibujarEn reads them when it is called.
        b.programa.vista.opciones =
            con ? OpcionesVista{true, Cuadricula::puntos, true} : OpcionesVista{};
        // A separate surface of the window's drawable size, which starts with no strokes; what is
        // counted below comes from this one drawing.
        SuperficieGrabadora copia(b.superficie.anchoDibujable(), b.superficie.altoDibujable());
        ASSERT_TRUE(b.ventana.dibujarEn(copia));
        std::size_t textos = 0;
        std::size_t rectangulos = 0;
        for (const Trazo& t : copia.trazos()) {
            // The comparison adds 1 or 0, so this counts the strokes of one class.
            textos += t.clase == Trazo::Clase::texto;
            rectangulos += t.clase == Trazo::Clase::rectangulo;
        }
        // Numbers and the legend's row; the grid's dots and the legend's box and line.
        EXPECT_EQ(textos > 10, con);
        EXPECT_EQ(rectangulos > 10, con);
    }
}

// Looks at what the window's own surface holds now. It sees nothing of copies or pictures drawn on
// other surfaces.
bool hay(const BancoVentana& b, Trazo::Clase clase) {
    for (const Trazo& t : b.superficie.trazos())
        if (t.clase == clase) return true;
    return false;
}

TEST(VentanaGrafico, EachKeyRunsItsRowsAction) {
    struct Caso {
        // One row for each command: the mode to press it in, the mode expected afterwards, and a
        // check of what it left in the bench. The check receives the number of clears counted
        // before the press.
        std::string_view clave;
        ModoGrafico desde;
        ModoGrafico despues;
        std::function<bool(const BancoVentana&, int limpiezas)> hecho;
    };
    // Each redraw clears the surface once, so one more clear than before means exactly one redraw;
    // two in a row would not match.
    const auto redibujado = [](const BancoVentana& b, int limpiezas) {
        return b.superficie.limpiezas() == limpiezas + 1;
    };
    // For the commands whose visible result is the marker on the curve, whatever its position.
    const auto conMira = [](const BancoVentana& b, int) { return b.ventana.mira().visible; };
    // clang-format off
    const Caso casos[] = {
        {botonRecorrerAtras,    modoRecorrido, modoRecorrido, conMira},
        {botonRecorrer,         modoNormal,    modoRecorrido, [](const BancoVentana& b, int) { return b.ventana.mira().visible && b.ventana.xMarca() > -10 && b.ventana.xMarca() < -9.5; }},
        {botonRecorrerAdelante, modoRecorrido, modoRecorrido, conMira},
        {botonParar,            modoRecorrido, modoNormal,    [](const BancoVentana& b, int) { return !b.ventana.mira().visible; }},
        {botonConfigurar,       modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.principal.mostrada == 1 && b.pantalla.ocultada == 1; }},
        {botonArriba,           modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().yi > -10 && b.ventana.vista().xi == -10; }},
        {botonAbajo,            modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().yi < -10 && b.ventana.vista().xi == -10; }},
        {botonIzquierda,        modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().xi < -10 && b.ventana.vista().yi == -10; }},
        {botonDerecha,          modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().xi > -10 && b.ventana.vista().yi == -10; }},
        {botonAcercar,          modoRecorrido, modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().xf < 10 && !b.ventana.mira().visible; }},
        {botonAlejar,           modoRecorrido, modoNormal,    [](const BancoVentana& b, int) { return b.ventana.vista().xf > 10 && !b.ventana.mira().visible; }},
        {botonCalcularY,        modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.entrada.preguntas.size() == 1; }},
        {botonBuscarMaxMin,     modoRecorrido, modoRecorrido, conMira},
        {botonZoomAMedida,      modoNormal,    modoZoom,      [](const BancoVentana& b, int) { return b.ventana.marcado(botonZoomAMedida); }},
        {botonCopiarGrafico,    modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.portapapeles.copias == 1; }},
        {botonImprimir,         modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.principal.mostrada == 0 && b.pantalla.ocultada == 1; }},
        {botonGuardarImagen,    modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.dialogo.guardados == 1; }},
        {botonRaices,           modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.resultados().filas.size() == 2 && b.ventana.resultados().filas[0].punto; }},
        {botonIntersecciones,   modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.resultados().visible && !b.ventana.resultados().filas[0].punto; }},
        {botonTablaValores,     modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.pantalla.tablasMostradas == 1; }},
        {botonDerivada,         modoRecorrido, modoRecorrido, [](const BancoVentana& b, int) { return b.ventana.marcado(botonDerivada) && b.ventana.mira().visible; }},
        {botonSegundaDerivada,  modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonSegundaDerivada) && !b.ventana.marcado(botonDerivada); }},
        {botonIntegral,         modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.sombra().visible; }},
        {botonNumerosEjes,      modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonNumerosEjes) && b.programa.vista.opciones.numerosEjes && hay(b, Trazo::Clase::texto); }},
        {botonCuadricula,       modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonCuadricula) && b.ventana.marcado(botonCuadriculaLineas) && !hay(b, Trazo::Clase::texto); }},
        {botonLeyenda,          modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonLeyenda) && hay(b, Trazo::Clase::rectangulo); }},
        {botonCuadriculaLineas, modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonCuadriculaLineas) && b.programa.opcionesNuevas.cuadricula == Cuadricula::lineas; }},
        {botonCuadriculaPuntos, modoNormal,    modoNormal,    [](const BancoVentana& b, int) { return b.ventana.marcado(botonCuadriculaPuntos) && !b.ventana.marcado(botonCuadriculaLineas) && hay(b, Trazo::Clase::rectangulo); }},
    };
    // clang-format on
    const auto todos = todosBotonesGrafico();
    // Ties the list above to the command table: a new command with an action makes the numbers
    // differ and stops the test here until it has a case. Rows that merely open a menu have no
    // action and are not counted.
    ASSERT_EQ(std::size(casos), static_cast<std::size_t>(std::count_if(
                                    todos.begin(), todos.end(),
                                    [](const BotonGrafico* b) { return b->accion != nullptr; })))
        << "a case for every command that acts, in a menu too";
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave));
        // A new bench for each case, because commands change the mode, the view and the options,
        // and a later case must not start from what an earlier one left.
        BancoVentana b;
        prueba::VentanaContada impresion;
        // Bound in every case, since botonImprimir does nothing without a print window, and the
        // others must be seen not to show it.
        b.ventana.fijarVentanaImpresion(&impresion);
        // Chosen for its results: x^2/10-5 is zero at about -7.07 and 7.07, both inside the view,
        // hence two rows for botonRaices. As it is the lone graph there is nothing to intersect,
        // so the first row of botonIntersecciones carries no point.
        b.definir('a', "x^2/10-5");
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        // Tracing is entered with the buttons and not with fijarModo, so that the marker really
        // stands on the curve. The three steps take it past its starting position.
        if (c.desde == modoRecorrido) {
            b.ventana.pulsarBoton(botonRecorrer);
            for (int i = 0; i < 3; ++i) b.ventana.pulsarBoton(botonRecorrerAdelante);
        }
        ASSERT_EQ(b.ventana.modoTrabajo(), c.desde);
        // Taken after the preparation, so the clears made by mostrar and by tracing do not count
        // as the command's.
        const int limpiezas = b.superficie.limpiezas();
        b.ventana.pulsarBoton(c.clave);
        // The modes are compared by their keys so that a failure prints a readable name.
        EXPECT_EQ(claveModo(b.ventana.modoTrabajo()), claveModo(c.despues));
        EXPECT_TRUE(c.hecho(b, limpiezas));
        const bool mueve =
            c.clave == botonArriba || c.clave == botonAbajo || c.clave == botonIzquierda ||
            c.clave == botonDerecha || c.clave == botonAcercar || c.clave == botonAlejar ||
            c.clave == botonDerivada || c.clave == botonSegundaDerivada ||
            c.clave == botonNumerosEjes || c.clave == botonCuadricula || c.clave == botonLeyenda ||
            c.clave == botonCuadriculaLineas || c.clave == botonCuadriculaPuntos;
        EXPECT_EQ(redibujado(b, limpiezas), mueve)
            << "only the moves, the zooms, the derivative curves and the view options redraw";
        EXPECT_EQ(impresion.mostrada, c.clave == botonImprimir ? 1 : 0);
    }
}

// What the Qt window builds from the rows holds for every row, also for those added later:
// one key space over the toolbar and the menus, an action or a menu, a picture on the bar.
TEST(VentanaGrafico, TheCommandTableIsConsistent) {
    // The walk covers the toolbar's rows and the menus' items in one list, and a row's position in
    // it is the index that indiceBoton must return.
    const auto todos = todosBotonesGrafico();
    std::set<std::string_view> claves;
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const BotonGrafico& b = *todos[i];
        SCOPED_TRACE(std::string(b.clave));
        EXPECT_TRUE(claves.insert(b.clave).second) << "key used twice";
        EXPECT_EQ(indiceBoton(b.clave), i);
        // The addresses are compared, not the contents: the lookup has to return the table's own
        // row, so a reference to it can be kept.
        EXPECT_EQ(&botonGrafico(b.clave), &b);
        // Two booleans that must differ: a row with neither an action nor a menu would be a dead
        // button, and one with both would be ambiguous when pressed.
        EXPECT_NE(b.accion != nullptr, b.desplegable()) << "an action or a menu, not both";
        EXPECT_FALSE(b.marcable() && b.desplegable());
        for (std::string_view idioma : {"ES", "EN"}) {
            EXPECT_FALSE(b.tooltip(idioma).empty());
            EXPECT_FALSE(b.caption(idioma).empty());
        }
        for (const BotonGrafico& item : b.menu) EXPECT_FALSE(item.desplegable()) << "one level";
    }
    // Checked for the rows on the bar alone; an item that appears just in a menu may go without a
    // picture.
    for (const BotonGrafico& b : botonesGrafico())
        EXPECT_NE(b.dibujo, Dibujo::ninguno) << b.clave << " has no picture on the toolbar";
    for (ModoGrafico m : {modoNormal, modoRecorrido, modoZoom})
        EXPECT_EQ(modoGrafico(claveModo(m)), m);
}

TEST(VentanaGrafico, CaptionsAndTooltipsByLanguage) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    EXPECT_EQ(b.ventana.titulo(), "ORV - Gráficos");
    EXPECT_EQ(b.ventana.tooltip(botonRecorrer), "Recorrer Función");
    EXPECT_EQ(b.ventana.caption("LblModo.ToolTipText"), "Modo de trabajo sobre el gráfico actual");
    b.ventana.fijarModo(modoRecorrido);
    EXPECT_EQ(b.ventana.textoModo(), "RECORRIDO");

    // The language changes while the window is hidden: it applies when shown again.
    b.programa.traduccion.idioma = "EN";
    // Setting the language does nothing by itself. The texts stay in Spanish until activar runs
    // below and takes the new one.
    EXPECT_EQ(b.ventana.titulo(), "ORV - Gráficos");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.ventana.activar());
    EXPECT_EQ(b.ventana.titulo(), "ORV - Graphics");
    EXPECT_EQ(b.ventana.tooltip(botonRecorrer), "Rove");
    EXPECT_EQ(b.ventana.tooltip(botonBuscarMaxMin), "Find Maximun or Minimun value forward");
    b.ventana.fijarModo(modoRecorrido);
    EXPECT_EQ(b.ventana.textoModo(), "PATH");
    b.ventana.fijarModo(modoZoom);
    EXPECT_EQ(b.ventana.textoModo(), "ZOOM");

    // Any other code keeps what is shown.
    b.programa.traduccion.idioma = "FR";
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.ventana.activar());
    EXPECT_EQ(b.ventana.titulo(), "ORV - Graphics");
}

// The language is switched in the main window while the plot window stays open: the window
// takes it when it becomes active again, in the mode it was in and without a redraw.
TEST(VentanaGrafico, AnOpenWindowTakesANewLanguageWhenItBecomesActive) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    b.ventana.fijarModo(modoRecorrido);
    // The window already shows the language in force, so there is nothing to take and the call
    // says so with false.
    EXPECT_FALSE(b.ventana.tomarIdioma());
    // A copy and not a reference, because a redraw would change the surface's list and the later
    // comparison would then be of the list with itself.
    const std::vector<Trazo> dibujo = b.superficie.trazos();
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* recorrer;
        const char* modo;
    };
    // First to English and then back to Spanish, so both directions are covered, starting from the
    // Spanish that the window shows at first.
    const Caso casos[] = {
        {"EN", "ORV - Graphics", "Rove", "PATH"},
        {"ES", "ORV - Gráficos", "Recorrer Función", "RECORRIDO"},
    };
    for (const Caso& c : casos) {
        b.programa.traduccion.idioma = c.idioma;
        EXPECT_TRUE(b.ventana.tomarIdioma()) << c.idioma;
        // The first call has stored the language it took, so repeating it without a change must
        // report false.
        EXPECT_FALSE(b.ventana.tomarIdioma()) << c.idioma;
        EXPECT_EQ(b.ventana.titulo(), c.titulo);
        EXPECT_EQ(b.ventana.tooltip(botonRecorrer), c.recorrer);
        EXPECT_EQ(b.ventana.textoModo(), c.modo);
        EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
        EXPECT_EQ(b.superficie.trazos(), dibujo) << "no redraw";
    }
}

// Every command a keyboard reaches has its own shortcut with Ctrl or Alt (or a function
// key), so the plain keys stay the surface's (Esc, Space, "C") and the slider's (arrows,
// Page keys), and Alt+Left/Right keep choosing the previous and next graph.
TEST(VentanaGrafico, ShortcutsAreDistinctAndLeaveThePlainKeysAlone) {
    // Seeded with the two graph-changing shortcuts, which are not in the command table. A command
    // that claimed one of them would fail the insertion below like any other duplicate.
    std::set<std::string_view> atajos = {"Alt+Left", "Alt+Right"};
    for (const BotonGrafico* b : todosBotonesGrafico()) {
        if (b->atajo.empty()) continue;
        SCOPED_TRACE(std::string(b->clave));
        EXPECT_TRUE(atajos.insert(b->atajo).second) << b->atajo << " used twice";
        const bool conModificador = b->atajo.starts_with("Ctrl+") || b->atajo.starts_with("Alt+");
        // The size is checked before the second character is read. F5 passes, while a lone F, a
        // plain key, does not. The cast matters because isdigit is undefined for a negative char.
        const bool funcion = b->atajo.size() >= 2 && b->atajo[0] == 'F' &&
                             std::isdigit(static_cast<unsigned char>(b->atajo[1]));
        EXPECT_TRUE(conModificador || funcion) << b->atajo;
    }
    // Commands may lack a shortcut, as the loop above allows, but not these: tracing, moving,
    // zooming and the queries have to work from the keyboard.
    for (std::string_view clave :
         {botonRecorrerAtras, botonRecorrer, botonRecorrerAdelante, botonParar, botonArriba,
          botonAbajo, botonIzquierda, botonDerecha, botonAcercar, botonAlejar, botonCalcularY,
          botonBuscarMaxMin, botonZoomAMedida})
        EXPECT_FALSE(botonGrafico(clave).atajo.empty()) << clave;
}

TEST(VentanaGrafico, ConfigurarAndClosingHandTheViewBack) {
    for (bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "close box" : "Configurar");
        BancoVentana b;
        b.definir('a', "x");
        b.vista(-3, 7, -2, 2, 50, false);
        ASSERT_TRUE(b.mostrar());
        // Changes the view after it was set, so the values read below can come from the window and
        // not from what the test itself wrote in the parameters.
        b.ventana.pulsarBoton(botonAcercar);
        if (cerrar)
            b.ventana.descargar();
        else
            b.ventana.pulsarBoton(botonConfigurar);
        EXPECT_EQ(b.principal.mostrada, 1);
        EXPECT_EQ(b.pantalla.ocultada, 1);
        const Parametros& p = b.programa.parametros;
        // Zooming in takes a sixth of the range off each side. The width is 10, so xi goes from -3
        // to about -1.33; the height is 4, so yf goes from 2 to about 1.33.
        EXPECT_DOUBLE_EQ(b.parametroNumero("xi"), -3 + 10.0 / 6);
        EXPECT_DOUBLE_EQ(b.parametroNumero("yf"), 2 - 4.0 / 6);
        EXPECT_EQ(b.parametroNumero("definicion"), 50);
        EXPECT_EQ(std::get<bool>(*p.find("mantener_prop")), false);
        // These two entries belong to the hand-over to the print window and must not be present
        // when the main window gets the view back.
        EXPECT_FALSE(p.contains("llamador"));
        EXPECT_FALSE(p.contains("imprimir"));
    }
}

TEST(VentanaGrafico, ImprimirHandsOverToThePrintWindowAndReadsTheViewBack) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    // No print window yet: nothing happens.
    b.ventana.pulsarBoton(botonImprimir);
    EXPECT_EQ(b.pantalla.ocultada, 0);
    EXPECT_FALSE(b.programa.parametros.contains("imprimir"));

    VentanaContada impresion;
    b.ventana.fijarVentanaImpresion(&impresion);
    // Moves the view by a sixth of its width, from -10 to about -6.67, so the parameters can be
    // seen to carry the current view and not the one set at the start.
    b.ventana.pulsarBoton(botonDerecha);
    b.ventana.pulsarBoton(botonImprimir);
    EXPECT_EQ(b.pantalla.ocultada, 1);
    EXPECT_EQ(impresion.mostrada, 1);
    EXPECT_EQ(b.principal.mostrada, 0);
    const Parametros& p = b.programa.parametros;
    // The print window receives the address of the live surface, not a copy, and in llamador the
    // window that it has to show again when it finishes.
    EXPECT_EQ(std::get<Superficie*>(*p.find("imprimir")), &b.superficie);
    EXPECT_EQ(std::get<Ventana*>(*p.find("llamador")), &b.propia);
    EXPECT_DOUBLE_EQ(b.parametroNumero("xi"), -10 + 20.0 / 6);
    EXPECT_EQ(b.parametroNumero("definicion"), 25);

    // The print window changes the view and shows the plot window again.
    b.vista(0, 5, 0, 5);
    // activar reads the view from the parameters again, so what was written there replaces the
    // moved view in the window and in its panels.
    ASSERT_TRUE(b.ventana.activar());
    EXPECT_EQ(b.ventana.vista().xi, 0);
    EXPECT_EQ(b.ventana.vista().yf, 5);
    EXPECT_EQ(b.ventana.panel(1).texto, " XMAX=5  ");
}

TEST(VentanaGrafico, CapitalCShowsTheCodeAndEscStopsADrawing) {
    BancoVentana b;
    b.definir('f', "sen(x)");
    // A sheaf draws one curve for each value of its parameter, here 0 to 100 in steps of 1: 101
    // members, far more than the three drawn before Esc.
    b.definir('z', "P*x", 0, tipoHaz, parametrosHaz("0", "100", "1"));
    b.vista(-10, 10, -10, 10);
    int miembros = 0;
    b.pantalla.alProcesarEventos = [&] {
        // Events run once for each member of a sheaf, and the flag keeps events outside a drawing
        // from being counted. Esc, code 27, arrives in the middle of the drawing, as it would from
        // a user.
        if (b.ventana.nucleo().dibujando && ++miembros == 3) b.ventana.tecla(27);
    };
    // Stopping with Esc is not a failure: mostrar still returns true and the window stays open
    // with what was drawn.
    ASSERT_TRUE(b.mostrar());
    EXPECT_EQ(miembros, 3);
    b.pantalla.alProcesarEventos = nullptr;
    b.ventana.cambiarGrafico(-1);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'f');
    // The key is told apart by case: the small letter must not open the box.
    b.ventana.tecla('c');
    EXPECT_TRUE(b.mensajes.informaciones.empty());
    b.ventana.tecla('C');
    ASSERT_EQ(b.mensajes.informaciones.size(), 1u);
    EXPECT_EQ(b.mensajes.informaciones[0], "10@(x)");
}

TEST(VentanaGrafico, AFailedRedrawGoesBackToTheMainWindow) {
    BancoVentana b;
    b.definir('a', "x");
    // Doubles near 1 are about 2.2E-16 apart, so this range spans some five representable values:
    // it is not empty, but far too narrow to tell the columns of a drawing apart.
    b.vista(1, 1 + 1e-15, -10, 10);
    EXPECT_FALSE(b.mostrar());
    ASSERT_EQ(b.mensajes.atenciones.size(), 1u);
    // With position 0 rfind tries the beginning alone, so this means that the text starts with
    // these words. The cause that follows is left open.
    EXPECT_EQ(b.mensajes.atenciones[0].rfind("Error: No se puede graficar.\r\nCausa:", 0), 0u);
    EXPECT_EQ(b.principal.mostrada, 1);
    EXPECT_EQ(b.pantalla.ocultada, 1);
}

TEST(Redimensionar, ASizeBelowTheMinimumChangesNothingAndALargerOneRedraws) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    // Set so that the mode shows which path was taken: a refused size keeps zoom, an accepted one
    // returns to normal.
    b.ventana.fijarModo(modoZoom);
    const int limpiezas = b.superficie.limpiezas();
    // One dimension below its minimum is enough to refuse the size, however large the other is.
    b.ventana.redimensionar(999, 5000);
    EXPECT_TRUE(b.pantalla.tamanos.empty());
    EXPECT_EQ(b.superficie.limpiezas(), limpiezas);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoZoom);
    // The limit itself is accepted: 1000 passes where 999 did not.
    b.ventana.redimensionar(1000, 5000);
    ASSERT_EQ(b.pantalla.tamanos.size(), 1u);
    EXPECT_EQ(b.superficie.anchoDibujable(), 1000);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    // The axis through the new centre: a redraw at the new size.
    const Trazo eje{Trazo::Clase::linea, 500, 0, 500, 5000, negro, 0, {}, 1};
    // The first stroke after the clear is the vertical axis. With x from -10 to 10, zero falls
    // halfway across the 1000 units, at 500.
    EXPECT_EQ(b.superficie.trazos().front(), eje);
}

TEST(Redimensionar, WhileASheafIsDrawnItsDrawingEndsAndTheLastSizeIsDrawnWhole) {
    BancoVentana b;
    b.definir('a', "x", rojo);
    b.definir('z', "P", 0, tipoHaz, parametrosHaz("0", "5", "1"));
    b.vista(-10, 10, -10, 10);
    int durante = 0;
    // Runs from inside the drawing, so redimensionar is called while the core is still using the
    // surface. It must note the size and leave the image alone; replacing it there would pull it
    // from under the drawing.
    b.pantalla.alProcesarEventos = [&] {
        if (!b.ventana.nucleo().dibujando) return;
        ++durante;
        // The user drags the window's border twice while the members are drawn.
        if (durante == 2) b.ventana.redimensionar(6000, 3000);
        if (durante == 3) b.ventana.redimensionar(9000, 4500);
        if (b.pantalla.tamanos.empty()) {
            EXPECT_EQ(b.superficie.anchoDibujable(), 800 * twipsPorPixel) << "image replaced";
        }
    };
    const int limpiezas = b.superficie.limpiezas();
    ASSERT_TRUE(b.mostrar());
    // Each size is taken when the drawing before it has ended with its member; the last
    // one is drawn whole: axes, "a" and every member.
    const std::vector<std::pair<double, double>> tamanos{{6000.0, 3000.0}, {9000.0, 4500.0}};
    // Sizes are taken in order, one for each interrupted drawing, and none is applied twice.
    EXPECT_EQ(b.pantalla.tamanos, tamanos);
    // The resize at event 2 ends the first drawing, the one at event 3 ends the second after a
    // single member, and the third runs through P = 0 to 5 undisturbed: 9 events.
    EXPECT_EQ(durante, 2 + 1 + 6) << "two members at the first size, one at the second";
    EXPECT_EQ(b.superficie.limpiezas(), limpiezas + 5);  // three redraws, two new images
    const Trazo eje{Trazo::Clase::linea, 4500, 0, 4500, 4500, negro, 0, {}, 1};
    EXPECT_EQ(b.superficie.trazos().front(), eje);
    int miembros = 0;
    // Counts what is left after the last clear, so strokes of the two interrupted drawings would
    // show up here as extra dots.
    for (const Trazo& t : b.superficie.trazos()) miembros += t.clase == Trazo::Clase::punto;
    EXPECT_EQ(miembros, 1 + 6) << "a and the six members, each from its first dot";
}

TEST(Redimensionar, ClosedWhileDrawingTheRedrawEndsAndAShowMeanwhileDrawsAfresh) {
    BancoVentana b;
    b.definir('a', "x", rojo);
    // A million members keep the sheaf from finishing by itself, so the drawing can end just
    // through the close or Esc. A core that missed either would show it in the counts.
    b.definir('z', "P", 0, tipoHaz, parametrosHaz("0", "1000000", "1"));
    b.definir('y', "x+P", 0, tipoHaz, parametrosHaz("0", "1000000", "1"));
    b.vista(-10, 10, -10, 10);
    int miembros = 0;
    int despues = 0;
    bool cerrada = false;
    bool reabierta = false;
    b.pantalla.alProcesarEventos = [&] {
        // Three phases in order: count to the third member and close; then, while the old redraw
        // is still unwinding, show the window again; then press Esc at each member of the new
        // drawing.
        NucleoGrafico& n = b.ventana.nucleo();
        if (!cerrada && n.dibujando && ++miembros == 3) {
            cerrada = true;
            b.ventana.descargar();  // the close box
        } else if (cerrada && !reabierta && n.redibujando()) {
            // "Graficar" again before the closed window's redraw has ended.
            reabierta = true;
            b.vista(-5, 5, -5, 5);
            // Called from within the old redraw, so it cannot draw at once. It returns true and
            // leaves the new view to be drawn when the outer redraw has ended.
            EXPECT_TRUE(b.ventana.activar());
        } else if (reabierta && n.dibujando) {
            ++despues;
            b.ventana.tecla(27);
        }
    };
    ASSERT_TRUE(b.mostrar());
    ASSERT_TRUE(reabierta);
    EXPECT_EQ(miembros, 3) << "the closed window's redraw ended with the member it drew";
    EXPECT_EQ(b.principal.mostrada, 1);
    EXPECT_EQ(b.pantalla.ocultada, 1);
    // The new view was drawn once the old redraw had ended.
    EXPECT_EQ(b.ventana.vista().xi, -5);
    EXPECT_EQ(b.ventana.panel(0).texto, " Xmin=-5  ");
    EXPECT_FALSE(b.ventana.nucleo().redibujando());
    // One member of each sheaf in the new redraw: "z" was left out of the cancelled one.
    EXPECT_EQ(despues, 2);
}

TEST(Limites, TheWindowDrawsEveryMemberAndABoundedDrawingSaysWhereItCut) {
    for (bool acotado : {false, true}) {
        SCOPED_TRACE(acotado ? "bounded" : "window");
        BancoVentana b;
        // Members run from y = 100 to y = 20100, all above the view, so the test measures how many
        // are gone through and not what they paint.
        b.definir('s', "P+100", 0, tipoHaz, parametrosHaz("0", "20000", "1"));  // off the view
        b.definir('t', "", 0, tipoParametrica,
                  {{"ecuacion_xt", "t+100"},
                   {"ecuacion_yt", "t"},
                   {"inicio", "0"},
                   {"fin", "1100000"},
                   {"variacion", "1"}});
        b.vista(-10, 10, -10, 10, 1);
        if (acotado) {
            // The limits are set before mostrar because they apply while drawing. Left alone, as
            // in the first pass, the window's core cuts nothing here.
            b.ventana.nucleo().limiteMiembros = limiteMiembrosHaz;
            b.ventana.nucleo().limiteMuestras = limiteMuestrasParametricas;
        }
        long miembros = 0;
        long muestras = 0;
        b.pantalla.alProcesarEventos = [&] {
            // During a drawing the core's active graph is the curve being drawn, which is how one
            // hook can tell the sheaf's members from the samples of the parametric curve.
            const Grafico& g = b.ventana.nucleo().graficoActivo();
            if (!b.ventana.nucleo().dibujando) return;
            ++(g.nombre == 's' ? miembros : muestras);
        };
        ASSERT_TRUE(b.mostrar());
        if (!acotado) {
            // Both ends are included: 0 to 20000 in steps of 1 makes 20001 members, and likewise
            // 1100001 samples for t.
            EXPECT_EQ(miembros, 20001);
            EXPECT_EQ(muestras, 1100001);
            EXPECT_TRUE(b.ventana.nucleo().recortes.empty());
            // So many members are copied as the bitmap alone.
            EXPECT_TRUE(b.ventana.nucleo().extenso);
            b.pantalla.alProcesarEventos = nullptr;
            b.ventana.pulsarBoton(botonCopiarGrafico);
            EXPECT_EQ(b.portapapeles.copias, 1);
            EXPECT_FALSE(b.portapapeles.vectores);
        } else {
            // The limit is the number actually drawn: the curve stops after exactly that many, and
            // the next curve is still drawn up to its own limit.
            EXPECT_EQ(miembros, limiteMiembrosHaz);
            EXPECT_EQ(muestras, limiteMuestrasParametricas);
            const std::vector<Recorte> esperado{{'s', tipoHaz, limiteMiembrosHaz},
                                                {'t', tipoParametrica, limiteMuestrasParametricas}};
            // One entry for each shortened curve, in drawing order, with its letter, its type and
            // the limit that cut it, so the caller can tell the user what is incomplete.
            EXPECT_EQ(b.ventana.nucleo().recortes, esperado);
        }
    }
}

}  // namespace
}  // namespace orv
