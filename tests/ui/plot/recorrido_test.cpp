// SPDX-License-Identifier: GPL-3.0-or-later
// The trace: the marker along the active graph, its trend pictures, the pick of the curve
// under a click (conic halves, sheaf members), and the end of the trace.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeros.h"
#include "model/colores.h"
#include "ui/plot/banco_ventana.h"

namespace orv {
namespace {

// 800 x 400 pixels over -10..10 by -10..10: 600 twips a unit across, 300 up; a step of 0.1.
struct Recorrido : ::testing::Test {
    BancoVentana b;

    void mostrar() {
        // The view goes in before the window is shown, and the ASSERT on pasoX guards the numbers
        // below: the expected marker positions assume samples 0.1 apart. A failed ASSERT here
        // leaves only this helper, not the test that called it.
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        ASSERT_DOUBLE_EQ(b.ventana.vista().pasoX, 0.1);
    }
    // A left click at a world point.
    void clic(double x, double y) {
        // World y grows upwards and twips grow downwards, hence 10 - y. For example clic(1, -0.5)
        // lands at X = 6600, Y = 3150.
        b.ventana.pulsarRaton(ratonIzquierdo, (x + 10) * 600, (10 - y) * 300);
        b.ventana.soltarRaton(ratonIzquierdo, (x + 10) * 600, (10 - y) * 300);
    }
    // Reads the number behind a two-character prefix such as "Y=". A text that does not parse is
    // recorded as a failure without stopping the test.
    double valorEnPanel(int i) {
        const std::string& t = b.ventana.panel(i).texto;
        double v = 0;
        EXPECT_TRUE(aNumero(t.substr(2), v)) << t;
        return v;
    }
};

TEST_F(Recorrido, AParabolaFromRecorrerToItsLowestPoint) {
    b.definir('a', "x^2");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    // The first sample after -10 whose value is at most 10.
    EXPECT_NEAR(b.ventana.xMarca(), -3.1, 1e-9);
    EXPECT_TRUE(b.ventana.mira().visible);
    // The marker's X is a whole number of twips, about 4140 here. xMarca() may sit a hair off
    // -3.1, so the expected value goes through the same floor.
    EXPECT_EQ(b.ventana.mira().X, std::floor((b.ventana.xMarca() + 10) * 600));
    EXPECT_EQ(b.ventana.panel(0).texto, "X=" + aTexto(b.ventana.xMarca()));
    // This is 3.1 squared; one sample further left, 3.2 squared is 10.24 and above the view.
    EXPECT_NEAR(valorEnPanel(1), 9.61, 1e-9);
    EXPECT_FALSE(b.ventana.panel(2).visible);
    // The marker has been placed but not stepped, so there is no trend to show yet.
    EXPECT_EQ(b.ventana.imagenTipo(), "F");
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_NEAR(b.ventana.xMarca(), -3.0, 1e-9);
    // The first half of the name tells how the value changed, here 9.61 to 9, and the second half
    // which way the marker moved.
    EXPECT_EQ(b.ventana.imagenTipo(), "decreciente_der");
    while (b.ventana.xMarca() < -0.05) b.ventana.pulsarBoton(botonRecorrerAdelante);
    // The loop bound is half a step short of 0, so rounding in the sums of 0.1 cannot add or drop
    // a step. The last step went from 0.01 down to about 0.
    EXPECT_EQ(b.ventana.imagenTipo(), "decreciente_der");
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.imagenTipo(), "creciente_der");
    b.ventana.pulsarBoton(botonRecorrerAtras);
    // The trend follows the movement, not the slope: going back from 0.1 to 0 the value falls,
    // although the parabola rises there from left to right.
    EXPECT_EQ(b.ventana.imagenTipo(), "decreciente_izq");
    b.ventana.pulsarBoton(botonRecorrerAtras);
    // From 0 back to -0.1 the value climbs to 0.01.
    EXPECT_EQ(b.ventana.imagenTipo(), "creciente_izq");
    b.ventana.pulsarBoton(botonParar);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
    // Ending the trace gives the panels back to the limits of the view.
    EXPECT_EQ(b.ventana.panel(0).texto, " Xmin=-10  ");
}

TEST_F(Recorrido, ALevelStepShowsIgual) {
    b.definir('a', "3");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.imagenTipo(), "igual");
}

TEST_F(Recorrido, StepingBackFromTheFirstVisiblePointEndsTheTrace) {
    b.definir('a', "x^2");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    ASSERT_TRUE(b.ventana.mira().visible);
    // The marker stands at -3.1 and every sample to its left is above 10, so the search backwards
    // finds no visible point.
    b.ventana.pulsarBoton(botonRecorrerAtras);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
    EXPECT_EQ(b.ventana.panel(3).texto, " YMAX=10  ");
}

TEST_F(Recorrido, AStepAcrossAPoleShowsTheTypeIcon) {
    b.definir('a', "1/(x^2-4)");
    mostrar();
    b.ventana.fijarModo(modoRecorrido);
    // The search begins one sample past the given x, so 1.8 with +1 puts the marker at 1.9, where
    // the value is about -2.56 and in view.
    b.ventana.recorrer(1.8, +1);
    ASSERT_NEAR(b.ventana.xMarca(), 1.9, 1e-9);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    // The sample at 2 falls on the pole, so the marker goes on to 2.1, at about 2.44. The higher
    // value is not shown as a rise.
    EXPECT_GT(b.ventana.xMarca(), 2.05);
    EXPECT_EQ(b.ventana.imagenTipo(), "F");
}

TEST_F(Recorrido, AClickPicksTheVerticallyNearestCurve) {
    b.definir('a', "2");
    b.definir('b', "-2");
    b.definir('c', "x+100");  // evaluates everywhere, never in the view
    mostrar();
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    // At x = 1 the distances are 2.5 to a, 1.5 to b and 101.5 to c.
    clic(1, -0.5);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'b');
    EXPECT_EQ(b.ventana.textoEcuacion(), "b(x)=-2");
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    // The marker one step right of the click, on that curve.
    EXPECT_NEAR(b.ventana.xMarca(), 1.1, 1e-9);
    EXPECT_EQ(b.ventana.panel(1).texto, "Y=-2");
    // A tie keeps the curve found first, from the active graph on.
    clic(3, 0);
    // Both a and b are 2 away from y = 0, and b is still active from the click before.
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'b');
}

// The crosshair takes the colour of the curve it is on, a chosen one or the letter's own.
TEST_F(Recorrido, TheCrosshairIsInTheColourOfTheTracedCurve) {
    constexpr Color azul = 0xFF0000;
    constexpr Color rojo = 0x0000FF;
    b.definir('a', "2", azul);
    b.definir('b', "-2", rojo);
    // This colour is not drawn as it stands: colorDibujo turns it into one that depends on the
    // letter, as the last two checks show.
    b.definir('c', "0", colorTextoVentana);
    mostrar();
    clic(1, 1.5);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    EXPECT_EQ(b.ventana.mira().color, azul);
    clic(1, -1.5);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'b');
    EXPECT_EQ(b.ventana.mira().color, rojo);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.mira().color, rojo);
    clic(1, 0.2);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'c');
    EXPECT_EQ(b.ventana.mira().color, colorDibujo(colorTextoVentana, 'c'));
    EXPECT_NE(b.ventana.mira().color, colorTextoVentana);
}

TEST_F(Recorrido, AClickOutsideTheViewTakesTheFirstCurveThatEvaluates) {
    b.definir('a', "raiz2(x-50)");  // fails all over the view
    b.definir('b', "x+100");
    mostrar();
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    // Below the view: the distance does not count there, the first curve that evaluates does.
    b.ventana.pulsarRaton(ratonIzquierdo, 3000, 7000);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'b');
    // Its curve is nowhere in the view: no marker, back to "NORMAL".
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
}

TEST_F(Recorrido, AClickFarFromEveryCurveWithNothingEvaluatingPicksNothing) {
    b.definir('a', "raiz2(x-50)");
    mostrar();
    clic(0, 0);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
}

TEST_F(Recorrido, AClickOnACircumferencePicksAHalfAndTracesTheUpperOne) {
    b.definir('c', "circunferencia", 0, tipoCircunferencia,
              parametrosConicaDe(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}));
    b.definir('f', "x-20");
    mostrar();
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'f');
    // Near the lower half.
    clic(1, -4.8);
    // At x = 1 the lower half is at about -4.9, only 0.1 from the click, while f is at -19.
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'c');
    EXPECT_NEAR(b.ventana.xMarca(), 1.1, 1e-9);
    // The graph's own code is its upper half.
    EXPECT_NEAR(valorEnPanel(1), std::sqrt(25 - 1.1 * 1.1), 1e-9);
    EXPECT_EQ(b.ventana.imagenTipo(), "C");
}

TEST_F(Recorrido, AClickOnASheafMemberFollowsThatMember) {
    b.definir('z', "x+P", 0, tipoHaz, parametrosHaz("0", "4", "1"));
    mostrar();
    // At x = 0 the members pass through 0, 1, 2, 3 and 4, so P = 2 is nearest, 0.1 away.
    clic(0, 2.1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'z');
    EXPECT_EQ(b.ventana.panel(2).texto, "P=2");
    EXPECT_TRUE(b.ventana.panel(2).visible);
    // The marker is at 0.1, so this is 0.1 + 2; that it equals the height of the click is a
    // coincidence.
    EXPECT_NEAR(valorEnPanel(1), 2.1, 1e-9);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_NEAR(valorEnPanel(1), 2.2, 1e-9);
    // The step must leave P alone, or the marker would jump to another member.
    EXPECT_EQ(b.ventana.panel(2).texto, "P=2");
    EXPECT_EQ(b.ventana.imagenTipo(), "creciente_der");
}

TEST_F(Recorrido, AfterARedrawTheTraceFollowsTheLastMemberDrawn) {
    b.definir('z', "x+P", 0, tipoHaz, parametrosHaz("0", "4", "1"));
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    // Drawing runs P from 0 to 4 and leaves it at 4, which is the member a trace started from the
    // button follows.
    EXPECT_EQ(b.ventana.panel(2).texto, "P=4");
    // A click picks member 1; a move redraws, and the marker stays on the member drawn last.
    clic(0, 1.1);
    ASSERT_EQ(b.ventana.panel(2).texto, "P=1");
    b.ventana.pulsarBoton(botonArriba);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=4");
    EXPECT_NEAR(valorEnPanel(1), b.ventana.xMarca() + 4, 1e-9);
}

TEST_F(Recorrido, SiguienteCurvaGivesConicHalvesAndSheafMembersInTurn) {
    b.definir('c', "circunferencia", 0, tipoCircunferencia,
              parametrosConicaDe(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}));
    b.definir('z', "x+P", 0, tipoHaz, parametrosHaz("1", "2", "0,5"));
    b.definir('f', "x");
    mostrar();
    const Grafico& c = b.programa.graficos['c'];
    const Grafico& z = b.programa.graficos['z'];
    bool mas = false;
    std::string codigo;
    // The call with true only rewinds the sequence; the next one, with false, gives the first
    // curve. After that mas tells whether more curves follow the one just given.
    b.ventana.siguienteCurva(c, mas, true, codigo);
    b.ventana.siguienteCurva(c, mas, false, codigo);
    EXPECT_TRUE(mas);
    EXPECT_EQ(codigo, *c.parametrosGrafico.find("codigo1"));
    b.ventana.siguienteCurva(c, mas, false, codigo);
    EXPECT_FALSE(mas);
    EXPECT_EQ(codigo, *c.parametrosGrafico.find("codigo2"));
    for (double p : {1.0, 1.5, 2.0}) {
        // No rewind is needed here, because the conic's sequence ran to its end. The members share
        // one code and differ only in the evaluator's P; 1, 1.5 and 2 are exact in binary, so they
        // can be compared with EXPECT_EQ.
        b.ventana.siguienteCurva(z, mas, false, codigo);
        EXPECT_EQ(b.programa.evaluador.valorDeP(), p);
        EXPECT_EQ(mas, p < 2);
        EXPECT_EQ(codigo, z.codigo);
    }
    b.ventana.siguienteCurva(b.programa.graficos['f'], mas, false, codigo);
    // A plain graph is a single curve, so nothing follows it.
    EXPECT_FALSE(mas);
}

TEST_F(Recorrido, AClickWhileAParametricCurveIsDrawnDoesNothing) {
    // This line passes through the point clicked below, so outside a drawing the click would have
    // a curve to pick.
    b.definir('a', "x");
    b.definir('t', "", 0, tipoParametrica, parametrosParametrica("cos(t)", "sen(t)"));
    b.vista(-10, 10, -10, 10);
    bool probado = false;
    // The hook has to be in place before the window is shown, since it acts during the drawing
    // that happens then.
    b.pantalla.alProcesarEventos = [&] {
        if (!b.ventana.nucleo().dibujando || probado) return;
        // Set before the click, so that events processed inside it cannot run the body again.
        probado = true;
        clic(0, 0);
        b.ventana.recorrer(-5, +1);
    };
    ASSERT_TRUE(b.mostrar());
    // Without this check the test would also pass if the hook never ran during a drawing.
    ASSERT_TRUE(probado);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
}

TEST_F(Recorrido, ChangingTheGraphOrResizingEndsTheTrace) {
    b.definir('a', "x");
    b.definir('b', "x^2");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    ASSERT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    b.ventana.cambiarGrafico(+1);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
    // The change of graph ended the first trace, so a second one is started for the resize to end.
    b.ventana.pulsarBoton(botonRecorrer);
    b.ventana.redimensionar(9000, 6000);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
}

// A polar curve is traced over its t: the marker starts at the first visible point from
// the start of t and the status bar shows t, r and the point.
TEST_F(Recorrido, APolarCurveIsTracedOverItsT) {
    b.definir('a', "x");
    b.definirPolar('r', "5");
    mostrar();
    b.ventana.cambiarGrafico(+1);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'r');
    const double tAntes = b.programa.evaluador.valorDeT();
    b.ventana.pulsarBoton(botonRecorrer);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.xMarca(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(b.ventana.panel(i).visible) << i;
    EXPECT_EQ(b.ventana.panel(0).texto, "T=0");
    EXPECT_EQ(b.ventana.panel(1).texto, "R=5");
    EXPECT_EQ(b.ventana.panel(2).texto, "X=5");
    EXPECT_EQ(b.ventana.panel(3).texto, "Y=0");
    // The crosshair on (5, 0), in the curve's colour.
    EXPECT_TRUE(b.ventana.mira().visible);
    EXPECT_NEAR(b.ventana.mira().X, 15 * 600, 1);
    EXPECT_NEAR(b.ventana.mira().Y, 10 * 300, 1);
    for (int i = 0; i < 45; ++i) b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=90");
    EXPECT_EQ(b.ventana.panel(1).texto, "R=5");
    EXPECT_NEAR(valorEnPanel(2), 0, 1e-12);
    EXPECT_NEAR(valorEnPanel(3), 5, 1e-12);
    EXPECT_NEAR(b.ventana.mira().Y, 5 * 300, 1);
    // Its steps are no steps of x: the picture stays the polar one.
    EXPECT_EQ(b.ventana.imagenTipo(), std::string(1, tipoPolar));
    b.ventana.pulsarBoton(botonRecorrerAtras);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=88");
    // The trace left the evaluator's t as the drawing left it.
    EXPECT_EQ(b.programa.evaluador.valorDeT(), tAntes);
    b.ventana.pulsarBoton(botonParar);
    EXPECT_FALSE(b.ventana.mira().visible);
    EXPECT_EQ(b.ventana.panel(0).texto, " Xmin=-10  ");
}

TEST_F(Recorrido, APolarTraceSkipsWhatLiesOutsideTheViewAndEndsAtItsRange) {
    // r = 12 is visible only near the diagonals: from t = 34 to 56, 124 to 146, ...
    b.definirPolar('r', "12", "0", "150");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=34");
    while (b.ventana.xMarca() < 56) b.ventana.pulsarBoton(botonRecorrerAdelante);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=124");
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    // Past 146 nothing is visible up to the end of t (150): the trace ends.
    while (b.ventana.modoTrabajo() == modoRecorrido && b.ventana.xMarca() < 146)
        b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=146");
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
    // Back from the first visible point: nothing before t = 34 is visible, nor before 0.
    b.ventana.pulsarBoton(botonRecorrer);
    b.ventana.pulsarBoton(botonRecorrerAtras);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
}

TEST_F(Recorrido, APolarCurveNeverInTheViewOrWithoutAStepHasNoTrace) {
    struct Caso {
        const char* nombre;
        const char* r;
        const char* paso;
    };
    const Caso casos[] = {
        {"all of it outside", "15", "2"},
        {"r fails everywhere", "ln(-1-t*t)", "2"},
        {"a step that is no number", "5", "x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoVentana d;
        d.definirPolar('r', c.r, "0", "360", c.paso);
        d.vista(-10, 10, -10, 10);
        d.mostrar();
        d.ventana.fijarModo(modoNormal);
        d.ventana.pulsarBoton(botonRecorrer);
        EXPECT_EQ(d.ventana.modoTrabajo(), modoNormal);
        EXPECT_FALSE(d.ventana.mira().visible);
    }
}

TEST_F(Recorrido, AMoveOfTheViewKeepsThePolarMarkerAtItsT) {
    b.definirPolar('r', "5");
    mostrar();
    b.ventana.pulsarBoton(botonRecorrer);
    for (int i = 0; i < 45; ++i) b.ventana.pulsarBoton(botonRecorrerAdelante);
    ASSERT_EQ(b.ventana.panel(0).texto, "T=90");
    const double Y = b.ventana.mira().Y;
    b.ventana.pulsarBoton(botonArriba);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=90");
    EXPECT_GT(b.ventana.mira().Y, Y);  // the view went up, the point down the surface
    // Five sixths down from there and (0, 5) is above the view: the trace ends.
    for (int i = 0; i < 5; ++i) b.ventana.pulsarBoton(botonAbajo);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
}

// A click picks a polar curve by its sample nearest on the surface, when that is nearer than
// the curve of a function above or below the click.
TEST_F(Recorrido, AClickPicksAPolarCurveByItsNearestPoint) {
    b.definir('a', "x");
    b.definirPolar('r', "5");
    mostrar();
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    const double tAntes = b.programa.evaluador.valorDeT();
    // At the top of the circle: the line is 5 units below, the circle's sample at t = 90 on it.
    clic(0, 5);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'r');
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=90");
    EXPECT_EQ(b.ventana.xMarca(), 90);
    EXPECT_EQ(b.programa.evaluador.valorDeT(), tAntes);
    b.ventana.pulsarBoton(botonRecorrerAdelante);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=92");
    // Just above the line, well inside the circle: the line.
    clic(3, 3.1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'a');
    EXPECT_NEAR(b.ventana.xMarca(), 3.1, 1e-9);
}

TEST_F(Recorrido, AClickFarFromAPolarCurveAloneStillPicksIt) {
    b.definirPolar('r', "2", "0", "90");
    mostrar();
    // Far down left: the nearest visible sample is the start of the arc, (2, 0) at t = 0.
    clic(9, -9);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.panel(0).texto, "T=0");
    EXPECT_EQ(b.ventana.panel(2).texto, "X=2");
}

}  // namespace
}  // namespace orv
