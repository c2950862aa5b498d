// SPDX-License-Identifier: GPL-3.0-or-later
// The value query, the extremum search, the clipboard and the picture files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeros.h"
#include "ui/plot/banco_ventana.h"

namespace orv {
namespace {

// Drives the plot window's core with button presses and direct calls, and checks what the fakes
// recorded: questions asked, messages shown, panels, marker, clipboard and saved pictures. A test
// defines its graphs, shows the window, queues the answers the input box or file dialog will give
// and then presses a button, which runs the whole dialogue before returning, so answers must be
// queued first. When the queue is empty the fakes act as a cancel. Tests that loop over languages
// build a fresh window for each one, so that no recorded question or message carries over.
struct Consulta : ::testing::Test {
    BancoVentana b;

    void mostrar(double xi = -10) {
        b.vista(xi, 10, -10, 10);
        // A fatal assertion in a helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(b.mostrar());
    }
};

TEST_F(Consulta, TheValueBoxAsksUntilCancelAndShowsEachValue) {
    b.definir('a', "x^2");
    mostrar();
    b.entrada.respuestas = {"2", "abc", "1,5", "-0.5"};
    b.ventana.pulsarBoton(botonCalcularY);
    // Four answers and the cancel after them; the text that is no number is asked again.
    ASSERT_EQ(b.entrada.preguntas.size(), 5u);
    const auto& p = b.entrada.preguntas[0];
    EXPECT_EQ(p.indicacion,
              "Gráfico: a(x)=x^2\r\nIngrese un valor de X para evaluar la función.\r\n"
              "Para salir presione 'Cancelar'.");
    EXPECT_EQ(p.titulo, "Cálculo de un valor específico");
    // The value offered first is the left edge of this view.
    EXPECT_EQ(p.inicial, "-10");
    // X repeats the text as typed, so "1,5" keeps its comma and "-0.5" its point, while Y is
    // written with a decimal comma: 1.5 squared gives "2,25".
    const std::vector<std::string> esperadas{"X=2\r\nY=4", "X=1,5\r\nY=2,25", "X=-0.5\r\nY=0,25"};
    EXPECT_EQ(b.mensajes.informaciones, esperadas);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
}

TEST_F(Consulta, AFailedValueNamesItsCauseInTheLanguage) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        BancoVentana c;
        c.programa.traduccion.idioma = idioma;
        c.definir('a', "ln(x)");
        c.vista(-10, 10, -10, 10);
        ASSERT_TRUE(c.mostrar());
        double y = 0;
        // The expected cause comes from making the same evaluator fail at the same x. It is copied
        // at once, before the query evaluates again and can replace it.
        ASSERT_FALSE(c.programa.evaluador.evaluar(-1, c.programa.graficos['a'].codigo, y));
        const std::string causa = c.programa.evaluador.textoFallo();
        c.entrada.respuestas = {"-1"};
        c.ventana.pulsarBoton(botonCalcularY);
        ASSERT_EQ(c.mensajes.informaciones.size(), 1u);
        const Traduccion& t = c.programa.traduccion;
        EXPECT_EQ(c.mensajes.informaciones[0], "X=-1\r\nY= " + t.traducir("DESCONOCIDO") + "\r\n" +
                                                   t.traducir("Causa: ") + causa);
        EXPECT_EQ(c.entrada.preguntas[0].titulo, t.traducir("Cálculo de un valor específico"));
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        EXPECT_EQ(c.entrada.preguntas[0].indicacion.rfind(t.traducir("Gráfico") + ": a(x)=", 0),
                  0u);
    }
}

TEST_F(Consulta, ANumberBeyondTheDoubleRangeIsAnsweredWithItsCause) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        BancoVentana c;
        c.programa.traduccion.idioma = idioma;
        c.definir('a', "x^2");
        c.vista(-10, 10, -10, 10);
        ASSERT_TRUE(c.mostrar());
        // The largest double is about 1.8E308, so 1E400 and -2,5E+999 have the form of a number
        // but no value. Each gets a message, with the spaces kept as typed. Four answers and the
        // cancel make five questions, but only three messages.
        c.entrada.respuestas = {"1E400", " -2,5E+999 ", "1E", "3"};
        c.ventana.pulsarBoton(botonCalcularY);
        ASSERT_EQ(c.entrada.preguntas.size(), 5u);
        const Traduccion& t = c.programa.traduccion;
        const std::string causa = "\r\nY= " + t.traducir("DESCONOCIDO") + "\r\n" +
                                  t.traducir("Causa: ") +
                                  t.traducir("Valores demasiado grandes para operar.");
        // "1E" is no number at all: asked again without a word.
        const std::vector<std::string> esperadas{"X=1E400" + causa, "X= -2,5E+999 " + causa,
                                                 "X=3\r\nY=9"};
        EXPECT_EQ(c.mensajes.informaciones, esperadas);
    }
    // The expected texts above pass through traducir themselves and would still match if the
    // English entry were lost. This line pins the wording.
    EXPECT_EQ(Traduccion{"EN"}.traducir("Valores demasiado grandes para operar."),
              "Too big values");
}

TEST_F(Consulta, AParametricGraphHasNoValueQuery) {
    b.definir('t', "", 0, tipoParametrica, parametrosParametrica("cos(t)", "sen(t)"));
    mostrar();
    // The answer is there to be taken: if the box opened in one of the three modes, a question
    // would be recorded and the checks after the loop would fail.
    b.entrada.respuestas = {"1"};
    for (ModoGrafico modo : {modoNormal, modoRecorrido, modoZoom}) {
        b.ventana.fijarModo(modo);
        b.ventana.pulsarBoton(botonCalcularY);
        EXPECT_FALSE(b.ventana.habilitado(botonCalcularY));
    }
    EXPECT_TRUE(b.entrada.preguntas.empty());
    EXPECT_TRUE(b.mensajes.informaciones.empty());
}

TEST_F(Consulta, APolarCurveIsAskedForTAndAnswersRAndThePoint) {
    b.definirPolar('r', "1+t");
    mostrar();
    // "abc" is asked again without a message, so four questions, the cancel included, leave two
    // answers.
    b.entrada.respuestas = {"0", "60", "abc"};
    b.ventana.pulsarBoton(botonCalcularY);
    ASSERT_EQ(b.entrada.preguntas.size(), 4u);
    const auto& p = b.entrada.preguntas[0];
    EXPECT_EQ(p.indicacion,
              "Gráfico: r(t)=1+t  [0<=t<=360]\r\nIngrese un valor de t para evaluar la curva "
              "polar.\r\nPara salir presione 'Cancelar'.");
    EXPECT_EQ(p.titulo, "Cálculo de un valor específico");
    EXPECT_EQ(p.inicial, "0");  // the curve's first t
    ASSERT_EQ(b.mensajes.informaciones.size(), 2u);
    EXPECT_EQ(b.mensajes.informaciones[0], "T=0\r\nR=1\r\nX=1\r\nY=0");
    // 61 (cos 60°, sen 60°), to the engine's 15 digits.
    const std::string& m = b.mensajes.informaciones[1];
    // X and Y carry rounding in their last digits, so only the text up to "X=" is compared
    // exactly. The numbers are cut out and compared with a tolerance.
    const std::string inicio = "T=60\r\nR=61\r\nX=";
    ASSERT_EQ(m.rfind(inicio, 0), 0u) << m;
    const std::size_t y = m.find("\r\nY=");
    ASSERT_NE(y, std::string::npos) << m;
    double vx = 0;
    double vy = 0;
    ASSERT_TRUE(aNumero(m.substr(inicio.size(), y - inicio.size()), vx)) << m;
    // The 4 skips the characters of "\r\nY=". The values are 61 · 0.5 = 30.5 and 61 · 0.866 =
    // about 52.83.
    ASSERT_TRUE(aNumero(m.substr(y + 4), vy)) << m;
    EXPECT_NEAR(vx, 30.5, 1e-9);
    EXPECT_NEAR(vy, 61 * std::sqrt(3.0) / 2, 1e-9);
}

TEST_F(Consulta, APolarValueThatFailsNamesItsCauseInTheLanguage) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        BancoVentana c;
        c.programa.traduccion.idioma = idioma;
        c.definirPolar('r', "raiz2(t)");
        c.vista(-10, 10, -10, 10);
        ASSERT_TRUE(c.mostrar());
        // The formula reads t and not x, so t is set beforehand and the 0 passed as x has no
        // effect.
        c.programa.evaluador.fijarT(-4);
        double r = 0;
        ASSERT_FALSE(c.programa.evaluador.evaluarEcuacion(0, "raiz2(t)", r));
        const std::string causa = c.programa.evaluador.mensajeError();
        // -4 lies before the curve's first t, 0, and is evaluated all the same: the cause expected
        // is that of the root, not one about the range.
        c.entrada.respuestas = {"-4", "1E400"};
        c.ventana.pulsarBoton(botonCalcularY);
        const Traduccion& t = c.programa.traduccion;
        const std::vector<std::string> esperadas{
            "T=-4\r\nR= " + t.traducir("DESCONOCIDO") + "\r\n" + t.traducir("Causa: ") + causa,
            "T=1E400\r\nR= " + t.traducir("DESCONOCIDO") + "\r\n" + t.traducir("Causa: ") +
                t.traducir("Valores demasiado grandes para operar.")};
        EXPECT_EQ(c.mensajes.informaciones, esperadas);
        const std::string pedido = t.traducir("Ingrese un valor de t para evaluar la curva polar.");
        EXPECT_NE(c.entrada.preguntas[0].indicacion.find("\r\n" + pedido + "\r\n"),
                  std::string::npos);
        // idioma is a plain char pointer; without the string_view, == would compare addresses
        // instead of text.
        if (std::string_view(idioma) == "EN") {
            EXPECT_EQ(pedido, "Please enter a value for 't' in order to evaluate the polar curve.");
        }
    }
}

// The table holds all nine pairs of signs and follows one rule: s below p gives "MAX", s above p
// gives "Min", and equal signs give no extremum, two zeros included.
TEST(ClasificarExtremo, LevelStretchesAreReportedAtTheirEnds) {
    struct Caso {
        int s, p;
        std::string_view esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {-1, +1, "MAX"}, {0, +1, "MAX"}, {-1, 0, "MAX"},
        {+1, -1, "Min"}, {0, -1, "Min"}, {+1, 0, "Min"},
        {+1, +1, ""},    {-1, -1, ""},   {0, 0, ""},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(clasificarExtremo(c.s, c.p), c.esperado) << c.s << ", " << c.p;
}

TEST_F(Consulta, TheMinimumOfAParabola) {
    b.definir('a', "x^2");
    mostrar();
    b.ventana.fijarModo(modoRecorrido);
    // One step of 0.1 to the right of -3.1 leaves the marker at -3, from where the search has to
    // travel to the minimum at 0.
    b.ventana.recorrer(-3.1, +1);
    ASSERT_NEAR(b.ventana.xMarca(), -3, 1e-9);
    b.ventana.pulsarBoton(botonBuscarMaxMin);
    EXPECT_EQ(b.ventana.panel(0).texto, "Posible Min");
    EXPECT_NEAR(b.ventana.xMarca(), 0, 1e-9);
    // Repeated steps of 0.1 may end a hair away from 0, so the expected text is built from the
    // marker itself, and for Y only the label is checked.
    EXPECT_EQ(b.ventana.panel(1).texto, "X=" + aTexto(b.ventana.xMarca()));
    EXPECT_EQ(b.ventana.panel(2).texto.rfind("Y=", 0), 0u);
    EXPECT_FALSE(b.ventana.panel(3).visible);
    // The crosshair on the lowest point: x = 0 is 6000 twips across, y = 0 3000 down.
    EXPECT_TRUE(b.ventana.mira().visible);
    EXPECT_NEAR(b.ventana.mira().X, 6000, 1);
    EXPECT_NEAR(b.ventana.mira().Y, 3000, 1);
}

TEST_F(Consulta, ALineHasNoExtremumAndTheMarkerStays) {
    b.programa.traduccion.idioma = "EN";
    b.definir('a', "x");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    // Marker and crosshair are kept from before the search and compared exactly afterwards, since
    // a search that finds nothing must not move them at all.
    const double marca = b.ventana.xMarca();
    const Mira mira = b.ventana.mira();
    b.ventana.pulsarBoton(botonBuscarMaxMin);
    EXPECT_EQ(b.ventana.panel(0).texto, "Cannot find maximun nor minimun values.");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(b.ventana.panel(i).visible);
    EXPECT_EQ(b.ventana.xMarca(), marca);
    EXPECT_EQ(b.ventana.mira().X, mira.X);
}

TEST_F(Consulta, TheSineFromTheLeftEndFindsAMinimumThenAMaximum) {
    // The language's sine takes degrees; the factor 180/pi makes x count as radians. The amplitude
    // of 5 keeps every extremum inside the view.
    b.definir('a', "sen(x*57.2957795130823)*5");
    mostrar();
    b.ventana.fijarModo(modoRecorrido);
    b.ventana.buscarMaxMin(-10);
    EXPECT_EQ(b.ventana.panel(0).texto, "Posible Min");
    // Samples are 0.1 apart, so the nearest one lies within 0.05 of the true minimum at about
    // -7.854. The maximum after it is at about -4.712.
    EXPECT_NEAR(b.ventana.xMarca(), -5 * M_PI / 2, 0.05);
    // The next search goes on from there.
    b.ventana.pulsarBoton(botonBuscarMaxMin);
    EXPECT_EQ(b.ventana.panel(0).texto, "Posible MAX");
    EXPECT_NEAR(b.ventana.xMarca(), -3 * M_PI / 2, 0.05);
}

TEST_F(Consulta, AMaximumAboveTheViewIsNotReported) {
    // Minima at -4 and 4 inside the view (y = -4), a maximum at 0 above it (y = 12).
    b.definir('a', "x^4/16-2*x^2+12");
    mostrar();
    double y = 0;
    // Confirms what the test rests on: the maximum, 12, really lies above the upper edge, 10.
    ASSERT_TRUE(b.programa.evaluador.evaluar(0, b.programa.graficos['a'].codigo, y));
    ASSERT_GT(y, 10);
    b.ventana.fijarModo(modoRecorrido);
    // Going right from -1, the search meets the maximum at 0 before the minimum at 4, so a search
    // that ignored the view would stop at 0 with "MAX".
    b.ventana.buscarMaxMin(-1);
    EXPECT_EQ(b.ventana.panel(0).texto, "Posible Min");
    EXPECT_NEAR(std::fabs(b.ventana.xMarca()), 4, 0.06);
}

TEST_F(Consulta, AStartRightOfTheViewEndsAfterOnePass) {
    b.definir('a', "x");
    mostrar();
    b.ventana.fijarModo(modoRecorrido);
    // 50 is beyond the right edge, 10, and a straight line offers nothing to stop at, so the
    // search has to end by itself.
    b.ventana.buscarMaxMin(50);
    EXPECT_EQ(b.ventana.panel(0).texto, "No se encuentran MÁXIMOS ni Mínimos.");
}

TEST_F(Consulta, CopyPutsTheSurfaceAndItsVectorsOnTheClipboard) {
    b.definir('a', "x^2", 0x0000FF);
    mostrar();
    // Tracing makes the crosshair visible, so the comparison below can show that it stays out of
    // the copied vectors.
    b.ventana.pulsarBoton(botonRecorrer);
    ASSERT_TRUE(b.ventana.mira().visible);
    // An arbitrary value for P, set so that a change made by drawing the plot again for the
    // clipboard would show.
    b.programa.evaluador.fijarP(7);
    b.ventana.pulsarBoton(botonCopiarGrafico);
    ASSERT_EQ(b.portapapeles.copias, 1);
    EXPECT_EQ(b.portapapeles.superficie, &b.superficie);
    // The plot drawn again: the same primitives as on the surface, no crosshair among them.
    ASSERT_TRUE(b.portapapeles.vectores);
    EXPECT_EQ(b.portapapeles.vectores->trazos(), b.superficie.trazos());
    EXPECT_EQ(b.programa.evaluador.valorDeP(), 7) << "the trace's member stays";
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    const std::vector<std::string> caja{
        "Se ha copiado el gráfico de funciones al Portapapeles de Windows."};
    EXPECT_EQ(b.mensajes.informaciones, caja);
}

TEST_F(Consulta, GuardarImagenWritesThePlotOrSaysWhyNot) {
    b.definir('a', "x");
    mostrar();
    // Cancelled: nothing written.
    b.ventana.pulsarBoton(botonGuardarImagen);
    EXPECT_TRUE(b.archivos.guardados.empty());
    EXPECT_EQ(b.dialogo.ultimas.extension, ".png");
    EXPECT_NE(b.dialogo.ultimas.filtro.find("*.svg"), std::string::npos);
    b.dialogo.respuestas = {"/tmp/plot.svg"};
    b.ventana.pulsarBoton(botonGuardarImagen);
    ASSERT_EQ(b.archivos.guardados.size(), 1u);
    EXPECT_EQ(b.archivos.guardados[0].ruta, "/tmp/plot.svg");
    EXPECT_EQ(b.archivos.guardados[0].superficie, &b.superficie);
    EXPECT_TRUE(b.archivos.guardados[0].dibujo);
    EXPECT_EQ(b.archivos.guardados[0].trazos, b.superficie.trazos().size());
    EXPECT_TRUE(b.mensajes.errores.empty());
    // From here the fake reports failure. A failed write is shown as a warning, while a refused
    // extension further down is shown as an error.
    b.archivos.exito = false;
    b.dialogo.respuestas = {"/tmp/plot.pdf"};
    b.ventana.pulsarBoton(botonGuardarImagen);
    // The file and its cause, each on a line of its own, as for a document.
    EXPECT_TRUE(b.mensajes.errores.empty());
    EXPECT_EQ(b.mensajes.atenciones, std::vector<std::string>{"No se pudo salvar el archivo.\r\n"
                                                              "/tmp/plot.pdf\r\nCausa: disk full"});
    // A name of another format is refused before anything is drawn.
    b.dialogo.respuestas = {"/tmp/plot.JPG"};
    b.ventana.pulsarBoton(botonGuardarImagen);
    // Still two: the SVG and the failed PDF, which was recorded as an attempt. The JPG never
    // reached the writer.
    EXPECT_EQ(b.archivos.guardados.size(), 2u);
    ASSERT_EQ(b.mensajes.errores.size(), 1u);
    EXPECT_EQ(b.mensajes.errores[0], textoExtensionImagen);
}

TEST_F(Consulta, APlotStoppedWithEscIsCopiedAndSavedAsThePictureItIs) {
    b.definir('z', "P+x", 0, tipoHaz, parametrosHaz("0", "1000000", "1"));
    b.vista(-10, 10, -10, 10);
    int miembros = 0;
    // Set before the window is shown, because showing it draws the plot. Events handled outside
    // drawing are not counted, and the fifth one during it presses the key that stops the sheaf.
    b.pantalla.alProcesarEventos = [&] {
        if (b.ventana.nucleo().dibujando && ++miembros == 5) b.ventana.tecla(32);
    };
    ASSERT_TRUE(b.mostrar());
    // Exactly five: no further event is handled with drawing still on after the key, so the stop
    // takes effect at that member.
    ASSERT_EQ(miembros, 5);
    b.ventana.pulsarBoton(botonCopiarGrafico);
    ASSERT_EQ(b.portapapeles.copias, 1);
    EXPECT_EQ(b.portapapeles.superficie, &b.superficie);
    EXPECT_FALSE(b.portapapeles.vectores) << "not drawn again: a million members";
    b.dialogo.respuestas = {"/tmp/plot.pdf"};
    b.ventana.pulsarBoton(botonGuardarImagen);
    ASSERT_EQ(b.archivos.guardados.size(), 1u);
    EXPECT_FALSE(b.archivos.guardados[0].dibujo);
    // A new redraw that runs to its end is drawn again for them.
    b.pantalla.alProcesarEventos = nullptr;
    // Same letter, now with three members, P = 0, 1 and 2, so the redraw can finish. Activating
    // the window again is enough to plot it, without loading it anew.
    b.programa.graficos.definirGrafico('z', "P+x", {}, 0, tipoHaz, parametrosHaz("0", "2", "1"));
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.ventana.activar());
    b.ventana.pulsarBoton(botonCopiarGrafico);
    EXPECT_TRUE(b.portapapeles.vectores);
}

}  // namespace
}  // namespace orv
