// SPDX-License-Identifier: GPL-3.0-or-later
// The view: mapping, sample count, proportions, and the redraw's failure messages.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/numeros.h"
#include "ui/plot/banco_grafico.h"

namespace orv {
namespace {

// Tests the plot view through small case tables and the core's redraw through fakes that record
// what was drawn and shown. The first tests map a view of known scales by hand. The later ones
// load the bounds and quality into the core, as parameters, before asking for samples or a redraw.
// The redraw tests then read the window's messages, status entries and count of returns, and the
// strokes left on the surface. The two helpers give the nearest double on either side of a bound,
// so the edge cases are off by the least amount possible.
constexpr double antes(double v) {
    return std::nextafter(v, -std::numeric_limits<double>::infinity());
}
double despues(double v) {
    return std::nextafter(v, std::numeric_limits<double>::infinity());
}

// The view -10..10 by -10..10 on a drawable area of 600 x 300 twips.
Vista vista600x300() {
    Vista v;
    v.xi = -10;
    v.xf = 10;
    v.yi = -10;
    v.yf = 10;
    // The scales depend on the bounds, so this comes after they are set: 600 / 20 = 30 twips per
    // unit across and 300 / 20 = 15 down.
    v.calcularEscalas(600, 300);
    return v;
}

// X grows to the right from xi and Y grows downwards from yf. World x 0.05 gives 10.05 * 30 =
// 301.5, hence 301, and y -0.05 gives 10.05 * 15 = 150.75, hence 150. The floor, unlike
// truncation, sends a point just left of xi or just above yf to -1 and not to 0, where it would
// pass for a point on the edge.
TEST(Vista, MapsWorldToSurfaceWithTheFloor) {
    const Vista v = vista600x300();
    EXPECT_EQ(v.escalaPantallaX, 30);
    EXPECT_EQ(v.escalaPantallaY, 15);
    struct Caso {
        double mundo;
        double pantalla;
    };
    // clang-format off
    const Caso casosX[] = {
        {0, 300},           {10, 600},  {-10, 0},    {antes(-10), -1},
        {despues(10), 600}, {-9.99, 0}, {0.05, 301}, {-0.05, 298},
    };
    // clang-format on
    for (const Caso& c : casosX) EXPECT_EQ(v.pantallaX(c.mundo), c.pantalla) << c.mundo;
    // clang-format off
    const Caso casosY[] = {
        {0, 150},          {10, 0},   {-10, 300},  {despues(10), -1},
        {antes(-10), 300}, {9.99, 0}, {0.05, 149}, {-0.05, 150},
    };
    // clang-format on
    for (const Caso& c : casosY) EXPECT_EQ(v.pantallaY(c.mundo), c.pantalla) << c.mundo;
    // Neither start value is an expected result, so the zeros below prove that the call wrote both
    // outputs.
    double x = 1;
    double y = 1;
    v.pantallaAMundo(300, 150, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The way back: 45 / 30 - 10 = -8.5, and 10 - 30 / 15 = 8 because Y is flipped.
    v.pantallaAMundo(45, 30, x, y);
    EXPECT_EQ(x, -8.5);
    EXPECT_EQ(y, 8);
}

TEST(Vista, VisibilityIncludesTheBoundsAndLeavesHiddenPointsAlone) {
    const Vista v = vista600x300();
    struct Caso {
        double x;
        double y;
        bool visible;
    };
    // clang-format off
    const Caso casos[] = {
        {10, 10, true},         {-10, -10, true},
        {0, 0, true},           {despues(10), 0, false},
        {antes(-10), 0, false}, {0, despues(10), false},
        {0, antes(-10), false}, {10 + 0.1, 10 + 0.1, false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        EXPECT_EQ(v.enVista(c.x, c.y), c.visible) << c.x << ", " << c.y;
        // No visible case maps to -7, so finding it afterwards shows that a hidden point's outputs
        // were not touched.
        double X = -7;
        double Y = -7;
        // Starts as the opposite of the expected answer, so a call that failed to set the flag
        // would be caught.
        bool visible = !c.visible;
        v.mundoAPantalla(c.x, c.y, X, Y, visible);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(X, c.visible ? v.pantallaX(c.x) : -7);
        EXPECT_EQ(Y, c.visible ? v.pantallaY(c.y) : -7);
    }
}

// The hundreds are cut down before the quality multiplies them: 640 pixels at 25 give 6 * 25 =
// 150, not 160, and 199 at 50 give 50. Under 100 pixels the count is zero at whatever quality, a
// case the redraw has to refuse.
TEST(Vista, SamplesAreWholeHundredsOfPixelsTimesTheQuality) {
    struct Caso {
        double pixeles;
        double definicion;
        std::int16_t muestras;
    };
    // clang-format off
    const Caso casos[] = {
        {640, 25, 150}, {640, 100, 600},   {99, 100, 0},
        {199, 50, 50},  {1920, 100, 1900}, {100, 1, 1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        BancoGrafico b(c.pixeles, 100);
        b.cargar(-10, 10, -10, 10, c.definicion);
        EXPECT_EQ(b.nucleo.calcularMuestras(), c.muestras) << c.pixeles << " " << c.definicion;
        // The count is also kept in the view, and it must agree with the one returned.
        EXPECT_EQ(b.nucleo.vista.muestras, c.muestras);
        EXPECT_EQ(b.nucleo.vista.definicion, c.definicion);
    }
}

TEST(Vista, LoadingReadsTheViewKeysAndAMissingProportionAsFalse) {
    BancoGrafico b(640, 480);
    Parametros p;
    p.set("xi", -2.5);
    p.set("xf", 7.0);
    p.set("yi", -1.0);
    p.set("yf", 3.0);
    p.set("definicion", 50.0);
    // Set beforehand so that the load has to overwrite it: a missing key means false, not the
    // value left from before.
    b.nucleo.vista.mantenerProporcion = true;
    b.nucleo.cargarVista(p);
    const Vista& v = b.nucleo.vista;
    EXPECT_EQ(v.xi, -2.5);
    EXPECT_EQ(v.xf, 7);
    EXPECT_EQ(v.yi, -1);
    EXPECT_EQ(v.yf, 3);
    EXPECT_EQ(v.definicion, 50);
    EXPECT_FALSE(v.mantenerProporcion);
    // Loading also brings the sample count up to date: 6 whole hundreds of pixels * 50 = 300.
    EXPECT_EQ(v.muestras, 300);
    p.set("mantener_prop", true);
    b.nucleo.cargarVista(p);
    EXPECT_TRUE(b.nucleo.vista.mantenerProporcion);
}

TEST(Vista, LoadingWithoutARangeOrQualityKeyIsAFaultOfTheProgram) {
    for (std::string_view falta : {"xi", "xf", "yi", "yf", "definicion"}) {
        SCOPED_TRACE(std::string(falta));
        BancoGrafico b(640, 480);
        Parametros p{{"xi", -1.0}, {"xf", 1.0}, {"yi", -1.0}, {"yf", 1.0}, {"definicion", 25.0}};
        // Asserts that the key was there to remove; a misspelt name would otherwise leave the map
        // complete and the test checking nothing.
        ASSERT_TRUE(p.remove(falta));
        EXPECT_THROW(b.nucleo.cargarVista(p), std::logic_error);
    }
}

// The height of the y range becomes the x range times outer height over outer width, set around
// the old centre. For 800 by 400 that is 20 * 400 / 800 = 10 around the centre 1 of -3..5, hence
// -4..6. The drawable area would give 20 * 396 / 796, about 9.95, so the border tells the two
// sizes apart.
TEST(Vista, ProportionKeepsTheXRangeAndTheVerticalCentre) {
    struct Caso {
        bool proporcional;
        double anchoExterior, altoExterior;  // pixels
        double yi, yf;                       // expected
    };
    // clang-format off
    const Caso casos[] = {
        {true, 800, 400, -4, 6},
        {true, 800, 800, -9, 11},
        {false, 800, 400, -3, 5},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Traduccion traduccion;
        TablaGraficos graficos;
        Evaluador evaluador(traduccion, graficos);
        ValoresInicioGrafico inicio;
        Grafico activo;
        // A border of 2 pixels around the drawable area: the proportion follows the outer size.
        SuperficieGrabadora superficie((c.anchoExterior - 4) * 15, (c.altoExterior - 4) * 15,
                                       c.anchoExterior * 15, c.altoExterior * 15);
        VentanaFalsa ventana;
        NucleoGrafico nucleo(superficie, ventana, evaluador, graficos, traduccion, inicio, activo);
        Parametros p{{"xi", -10.0}, {"xf", 10.0},         {"yi", -3.0},
                     {"yf", 5.0},   {"definicion", 25.0}, {"mantener_prop", c.proporcional}};
        nucleo.cargarVista(p);
        ASSERT_TRUE(nucleo.redibujar());
        // The y bounds are computed, so rounding is tolerated; the x bounds below must come
        // through exactly as loaded.
        EXPECT_DOUBLE_EQ(nucleo.vista.yi, c.yi);
        EXPECT_DOUBLE_EQ(nucleo.vista.yf, c.yf);
        EXPECT_EQ(nucleo.vista.xi, -10);
        EXPECT_EQ(nucleo.vista.xf, 10);
    }
}

// Near 1e16 doubles lie 2 apart, so a step under 1 added to xi gives xi again. The range
// -1e308..1e308 has finite ends, but its width of 2e308 overflows to infinity. A surface of 99
// pixels yields no samples.
TEST(Redibujo, EachFailureShowsItsMessageAndReturnsToTheMainWindow) {
    const std::string cercano(mensajeRangoCercano);
    const std::string elevado(mensajeRangoElevado);
    const std::string general(mensajeNoGraficable);
    struct Caso {
        const char* nombre;
        double pixeles;
        double xi, xf, yi, yf;
        std::string idioma;
        std::string mensaje;
    };
    // clang-format off
    const Caso casos[] = {
        {"step does not move xi", 640, 1e16, 1e16 + 4, -10, 10, "ES", cercano},
        {"x range of zero width", 640, 3, 3, -10, 10, "ES", general},
        {"y range of zero width", 640, -10, 10, 2, 2, "ES", general},
        {"ranges of 1E200", 640, -5e199, 5e199, -5e199, 5e199, "ES", elevado},
        {"ranges of 1E200, English", 640, -5e199, 5e199, -5e199, 5e199, "EN", "Error: Range value too big."},
        {"no samples on a narrow surface", 99, -10, 10, -10, 10, "ES", general},
        {"x range beyond double range", 640, -1e308, 1e308, -10, 10, "ES", general},
        {"scales overflow", 640, 0, 1e-300, 0, 1e-300, "EN", "Error: Cannot graph using selected function and range."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoGrafico b(c.pixeles, 480);
        b.traduccion.idioma = c.idioma;
        // A plain graph that could be drawn, so the absence of strokes below is due to the range
        // or the surface.
        b.graficos.definirGrafico('f', "x", {}, 0, tipoFuncion, {});
        b.cargar(c.xi, c.xf, c.yi, c.yf);
        EXPECT_FALSE(b.nucleo.redibujar());
        // Comparing the whole list also rules out a second message for the same failure.
        EXPECT_EQ(b.ventana.atenciones, std::vector<std::string>{c.mensaje});
        EXPECT_EQ(b.ventana.vueltas, 1);
        EXPECT_EQ(b.superficie.limpiezas(), 1);
        EXPECT_TRUE(b.superficie.trazos().empty());
        // The status bar under the box shows the range refused.
        const VentanaFalsa::Estado refusado{
            " Xmin=" + aTexto(c.xi) + "  ", " XMAX=" + aTexto(c.xf) + "  ",
            " Ymin=" + aTexto(c.yi) + "  ", " YMAX=" + aTexto(c.yf) + "  "};
        EXPECT_EQ(b.ventana.estados, std::vector<VentanaFalsa::Estado>{refusado});
    }
}

TEST(Redibujo, AParameterThatIsNotANumberEndsTheRedrawWithTheGeneralMessage) {
    BancoGrafico b(640, 480);
    // Each graph has its own colour, by which the checks below tell whose strokes reached the
    // surface.
    b.graficos.definirGrafico('a', "x", {}, 255, tipoFuncion, {});
    // Only the start value "uno" is not a number; the graph sits between two good ones to show
    // where the redraw stops.
    b.graficos.definirGrafico(
        'b', "P*x", {}, 0, tipoHaz,
        {{"parametro", "P"}, {"inicio", "uno"}, {"fin", "2"}, {"variacion", "1"}});
    b.graficos.definirGrafico('c', "x^2", {}, 65280, tipoFuncion, {});
    b.cargar(-10, 10, -10, 10);
    EXPECT_FALSE(b.nucleo.redibujar());
    EXPECT_EQ(b.ventana.atenciones, std::vector<std::string>{std::string(mensajeNoGraficable)});
    EXPECT_EQ(b.ventana.vueltas, 1);
    EXPECT_FALSE(b.piezas(255).empty()) << "graphs before the failure stay drawn";
    EXPECT_TRUE(b.piezas(65280).empty()) << "graphs after it are not drawn";
    // The drawing flag must be cleared on the failure path too, not just after a complete redraw.
    EXPECT_FALSE(b.nucleo.dibujando);
}

TEST(Redibujo, ASuccessfulRedrawEndsWithTheRangeInTheStatusBar) {
    BancoGrafico b(640, 480);
    b.graficos.definirGrafico('f', "x", {}, 0, tipoFuncion, {});
    b.cargar(-2.5, 10, -5, 1e20);
    ASSERT_TRUE(b.nucleo.redibujar());
    EXPECT_TRUE(b.ventana.atenciones.empty());
    EXPECT_EQ(b.ventana.vueltas, 0);
    // Calling back() on an empty list is undefined, so the test stops here if no status was
    // recorded.
    ASSERT_FALSE(b.ventana.estados.empty());
    const VentanaFalsa::Estado esperado{" Xmin=-2,5  ", " XMAX=10  ", " Ymin=-5  ",
                                        " YMAX=1E+20  "};
    // Only the last entry counts, whatever the redraw showed before it. The text uses a decimal
    // comma, and 1e20 appears in exponent form.
    EXPECT_EQ(b.ventana.estados.back(), esperado);
}

}  // namespace
}  // namespace orv
