// SPDX-License-Identifier: GPL-3.0-or-later
// Moving and zooming the plot: the toolbar's moves and zooms, the rubber band, the right
// button, the marker put back after a move, the wheel and the middle-button drag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeros.h"

#include "ui/plot/banco_ventana.h"
#include "ui/plot/vista_previa.h"

namespace orv {
namespace {

struct Rango {
    double xi, xf, yi, yf;
};

void esperarRango(const Vista& v, const Rango& r) {
    EXPECT_NEAR(v.xi, r.xi, 1e-12);
    EXPECT_NEAR(v.xf, r.xf, 1e-12);
    EXPECT_NEAR(v.yi, r.yi, 1e-12);
    EXPECT_NEAR(v.yf, r.yf, 1e-12);
}

TEST(Navegacion, ToolbarMovesAndZoomsBySixths) {
    struct Caso {
        std::vector<std::string_view> botones;
        Rango esperado;
    };
    const double t = 10.0 / 3;  // a sixth of 20
    // clang-format off
    const Caso casos[] = {
        {{botonAcercar},                            {-20.0 / 3, 20.0 / 3, -20.0 / 3, 20.0 / 3}},
        {{botonAlejar},                             {-40.0 / 3, 40.0 / 3, -40.0 / 3, 40.0 / 3}},
        {{botonDerecha, botonDerecha, botonDerecha}, {0, 20, -10, 10}},
        {{botonIzquierda},                          {-10 - t, 10 - t, -10, 10}},
        {{botonArriba},                             {-10, 10, -10 + t, 10 + t}},
        {{botonAbajo},                              {-10, 10, -10 - t, 10 - t}},
        // In then out: 8/9 of the width, not the same.
        {{botonAcercar, botonAlejar},               {-80.0 / 9, 80.0 / 9, -80.0 / 9, 80.0 / 9}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        BancoVentana b;
        b.definir('a', "x");
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        const int limpiezas = b.superficie.limpiezas();
        for (std::string_view boton : c.botones) b.ventana.pulsarBoton(boton);
        SCOPED_TRACE(std::string(c.botones.front()));
        esperarRango(b.ventana.vista(), c.esperado);
        // Each command is one full redraw, which ends in the range on the status bar.
        EXPECT_EQ(b.superficie.limpiezas(), limpiezas + static_cast<int>(c.botones.size()));
        EXPECT_EQ(b.ventana.panel(0).texto, " Xmin=" + aTexto(b.ventana.vista().xi) + "  ");
    }
}

TEST(Navegacion, ARefusedZoomHandsBackTheLastViewThatDrew) {
    BancoVentana b;
    b.definir('a', "x");
    // Near the largest ranges that still draw: a few zooms out are refused as too large.
    b.vista(-1e160, 1e160, -1e160, 1e160);
    ASSERT_TRUE(b.mostrar());
    Vista dibujada = b.ventana.vista();
    for (int i = 0; i < 100 && b.principal.mostrada == 0; ++i) {
        dibujada = b.ventana.vista();
        b.ventana.pulsarBoton(botonAlejar);
    }
    ASSERT_EQ(b.principal.mostrada, 1);
    ASSERT_EQ(b.mensajes.atenciones.size(), 1u);
    EXPECT_EQ(b.mensajes.atenciones[0], "Error: Los valores del rango son demasiado elevados.");
    EXPECT_GT(dibujada.xf, 1e161);  // it zoomed out at least once before
    EXPECT_EQ(b.parametroNumero("xi"), dibujada.xi);
    EXPECT_EQ(b.parametroNumero("xf"), dibujada.xf);
    EXPECT_EQ(b.parametroNumero("yi"), dibujada.yi);
    EXPECT_EQ(b.parametroNumero("yf"), dibujada.yf);
    // Shown again, it draws that view.
    EXPECT_TRUE(b.ventana.activar());
    esperarRango(b.ventana.vista(), {dibujada.xi, dibujada.xf, dibujada.yi, dibujada.yf});
}

TEST(Navegacion, ARangeRefusedFromTheStartIsHandedBackAsItCame) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-5e199, 5e199, -5e199, 5e199);
    EXPECT_FALSE(b.mostrar());
    EXPECT_EQ(b.parametroNumero("xi"), -5e199);
    EXPECT_EQ(b.parametroNumero("yf"), 5e199);
}

TEST(Navegacion, ZoomingInTraceHidesTheCrosshairAndEndsTheTrace) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    b.ventana.pulsarBoton(botonRecorrer);
    ASSERT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    ASSERT_TRUE(b.ventana.mira().visible);
    b.ventana.pulsarBoton(botonAcercar);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
}

TEST(Navegacion, AMoveInTracePutsTheMarkerBackOrEndsTheTrace) {
    BancoVentana b;
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    // The marker at x = 2: a click on the line there, one step left of 2.
    const Vista& v = b.ventana.vista();
    b.ventana.pulsarRaton(ratonIzquierdo, std::floor((1.9 - v.xi) * v.escalaPantallaX),
                          std::floor((10 - 1.9) * v.escalaPantallaY));
    ASSERT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    ASSERT_NEAR(b.ventana.xMarca(), 2, 1e-9);
    b.ventana.pulsarBoton(botonIzquierda);
    esperarRango(v, {-40.0 / 3, 20.0 / 3, -10, 10});
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_NEAR(b.ventana.xMarca(), 2, 1e-9);
    EXPECT_TRUE(b.ventana.mira().visible);
    EXPECT_EQ(b.ventana.mira().X, v.pantallaX(b.ventana.xMarca()));
    EXPECT_EQ(b.ventana.panel(0).texto.rfind("X=", 0), 0u);
    // Right until x = 2 leaves the view at its left.
    int pasos = 0;
    while (b.ventana.modoTrabajo() == modoRecorrido && pasos < 10) {
        b.ventana.pulsarBoton(botonDerecha);
        ++pasos;
    }
    EXPECT_GT(v.xi, 2 - v.pasoX);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.mira().visible);
    EXPECT_EQ(b.ventana.panel(0).texto, " Xmin=" + aTexto(v.xi) + "  ");
}

TEST(Recuadro, TheRightButtonTogglesZoomAndOnlyARectangleOverFiftyZooms) {
    BancoVentana b(800, 400);
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    b.ventana.pulsarRaton(ratonDerecho, 10, 10);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoZoom);
    EXPECT_TRUE(b.ventana.zoomPresionado());
    EXPECT_TRUE(b.ventana.punteroCruz());
    b.ventana.pulsarRaton(ratonDerecho, 10, 10);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    EXPECT_FALSE(b.ventana.zoomPresionado());
    b.ventana.pulsarBoton(botonZoomAMedida);
    ASSERT_EQ(b.ventana.modoTrabajo(), modoZoom);

    // 50 x 200 twips: not more than 50 wide, nothing changes.
    const Vista antes = b.ventana.vista();
    b.ventana.pulsarRaton(ratonIzquierdo, 3000, 1500);
    EXPECT_TRUE(b.ventana.recuadro().visible);
    b.ventana.moverRaton(ratonIzquierdo, 3050, 1700);
    EXPECT_EQ(b.ventana.recuadro().ancho, 50);
    EXPECT_EQ(b.ventana.recuadro().alto, 200);
    // The X= and Y= panels follow the pointer: 3050 twips of 12000 across -10..10.
    EXPECT_EQ(b.ventana.panel(0).texto, "X=" + aTexto(3050.0 / 600 - 10));
    EXPECT_EQ(b.ventana.panel(1).texto, "Y=" + aTexto(10 - 1700.0 / 300));
    EXPECT_FALSE(b.ventana.panel(2).visible);
    b.ventana.soltarRaton(ratonIzquierdo, 3050, 1700);
    EXPECT_FALSE(b.ventana.recuadro().visible);
    esperarRango(b.ventana.vista(), {antes.xi, antes.xf, antes.yi, antes.yf});

    // 51 x 51 from the centre, down and right: the view becomes that rectangle.
    b.ventana.pulsarRaton(ratonIzquierdo, 6000, 3000);
    b.ventana.moverRaton(ratonIzquierdo, 6051, 3051);
    b.ventana.soltarRaton(ratonIzquierdo, 6051, 3051);
    esperarRango(b.ventana.vista(), {0, 51.0 / 600, -51.0 / 300, 0});
    EXPECT_EQ(b.ventana.modoTrabajo(), modoZoom) << "ready for the next rectangle";
}

// Dragged in any direction, the rectangle spans the press point and the pointer and the view
// becomes what it outlines; the threshold applies to its width and height alike.
TEST(Recuadro, TheRectangleSpansPressAndPointerInEveryDirection) {
    struct Caso {
        const char* direccion;
        double X, Y;        // where the pointer is released; the press is at (6000, 3000)
        Recuadro recuadro;  // while dragged
        bool zoom;
        Rango esperado;
    };
    // 600 twips a unit across, 300 up; the press point is world (0, 0).
    // clang-format off
    const Caso casos[] = {
        {"down right", 7200, 3600, {true, 6000, 3000, 1200, 600},  true,  {0, 2, -2, 0}},
        {"up left",    4800, 2400, {true, 4800, 2400, 1200, 600},  true,  {-2, 0, 0, 2}},
        {"up right",   7200, 2400, {true, 6000, 2400, 1200, 600},  true,  {0, 2, 0, 2}},
        {"down left",  4800, 3600, {true, 4800, 3000, 1200, 600},  true,  {-2, 0, -2, 0}},
        {"left, flat", 4800, 2950, {true, 4800, 2950, 1200, 50},   false, {-10, 10, -10, 10}},
        {"up, narrow", 5950, 2400, {true, 5950, 2400, 50, 600},    false, {-10, 10, -10, 10}},
        {"up left 51", 5949, 2949, {true, 5949, 2949, 51, 51},     true,  {-51.0 / 600, 0, 0, 51.0 / 300}},
        // Beyond the surface (12000 x 6000 twips) the rectangle stops at its edges.
        {"past the lower right corner", 20000, 9000, {true, 6000, 3000, 6000, 3000}, true, {0, 10, -10, 0}},
        {"past the upper left corner", -3000, -1000, {true, 0, 0, 6000, 3000},      true, {-10, 0, 0, 10}},
        {"past the right edge only", 15000, 3600, {true, 6000, 3000, 6000, 600},    true, {0, 10, -2, 0}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.direccion);
        BancoVentana b(800, 400);
        b.definir('a', "x");
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        b.ventana.alternarZoom();
        b.ventana.pulsarRaton(ratonIzquierdo, 6000, 3000);
        // Halfway first: the rectangle follows the pointer, not its first position.
        b.ventana.moverRaton(ratonIzquierdo, 6000 + (6000 - c.X), 3000 + (3000 - c.Y));
        b.ventana.moverRaton(ratonIzquierdo, c.X, c.Y);
        const Recuadro& r = b.ventana.recuadro();
        EXPECT_TRUE(r.visible);
        EXPECT_EQ(r.left, c.recuadro.left);
        EXPECT_EQ(r.top, c.recuadro.top);
        EXPECT_EQ(r.ancho, c.recuadro.ancho);
        EXPECT_EQ(r.alto, c.recuadro.alto);
        const int limpiezas = b.superficie.limpiezas();
        b.ventana.soltarRaton(ratonIzquierdo, c.X, c.Y);
        EXPECT_FALSE(b.ventana.recuadro().visible);
        EXPECT_EQ(b.superficie.limpiezas(), limpiezas + (c.zoom ? 1 : 0));
        esperarRango(b.ventana.vista(), c.esperado);
    }
}

TEST(Recuadro, KeepingProportionTheXRangeDecidesTheHeight) {
    BancoVentana b(800, 400);
    b.definir('a', "x");
    b.vista(-10, 10, -5, 5, 25, true);
    ASSERT_TRUE(b.mostrar());
    b.ventana.alternarZoom();
    // A tall narrow rectangle: 1200 twips wide (2 units), 3000 high (10 units).
    b.ventana.pulsarRaton(ratonIzquierdo, 6000, 0);
    b.ventana.moverRaton(ratonIzquierdo, 7200, 3000);
    b.ventana.soltarRaton(ratonIzquierdo, 7200, 3000);
    // x from the width; y centred on the rectangle's centre (2.5), 2 units * 400 / 800 high.
    esperarRango(b.ventana.vista(), {0, 2, 2, 3});
}

TEST(RuedaYArrastre, TheWheelZoomsAroundThePointerAndTheMiddleButtonPans) {
    BancoVentana b(800, 400);
    b.definir('a', "x");
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    // The pointer at world (5, 5): it stays under the pointer, the ranges shrink to 2/3.
    b.ventana.girarRueda(+1, 9000, 1500);
    esperarRango(b.ventana.vista(), {-5, 5 + 10.0 / 3, -5, 5 + 10.0 / 3});
    // Out again around the same point, which the new scales still put under the pointer.
    b.ventana.girarRueda(-1, 9000, 1500);
    esperarRango(b.ventana.vista(), {5 - 40.0 / 3, 5 + 40.0 / 9, 5 - 40.0 / 3, 5 + 40.0 / 9});

    BancoVentana c(800, 400);
    c.definir('a', "x");
    c.vista(-10, 10, -10, 10);
    ASSERT_TRUE(c.mostrar());
    const int limpiezas = c.superficie.limpiezas();
    c.ventana.pulsarRaton(ratonMedio, 6000, 3000);
    // 1200 twips right and 300 down: the view moves 2 left and 1 up.
    c.ventana.moverRaton(ratonMedio, 6600, 3150);
    c.ventana.moverRaton(ratonMedio, 7200, 3300);
    esperarRango(c.ventana.vista(), {-12, 8, -9, 11});
    EXPECT_EQ(c.superficie.limpiezas(), limpiezas + 2);
    c.ventana.soltarRaton(ratonMedio, 7200, 3300);
    c.ventana.moverRaton(0, 9000, 3300);
    esperarRango(c.ventana.vista(), {-12, 8, -9, 11});
    // The view handed back is the moved one.
    c.ventana.pulsarBoton(botonConfigurar);
    EXPECT_DOUBLE_EQ(c.parametroNumero("xi"), -12);
    EXPECT_DOUBLE_EQ(c.parametroNumero("yf"), 11);
}

TEST(RuedaYArrastre, DeferredMovesAndNotchesCostOneRedrawOfTheLastViewAskedFor) {
    // The drag: the moves only note their view; one redraw draws the last one, the view the
    // immediate drag reaches.
    BancoVentana c(800, 400);
    c.definir('a', "x");
    c.vista(-10, 10, -10, 10);
    ASSERT_TRUE(c.mostrar());
    c.ventana.fijarRedibujoAplazado(true);
    const int limpiezas = c.superficie.limpiezas();
    c.ventana.pulsarRaton(ratonMedio, 6000, 3000);
    c.ventana.moverRaton(ratonMedio, 6600, 3150);
    c.ventana.moverRaton(ratonMedio, 7200, 3300);
    c.ventana.soltarRaton(ratonMedio, 7200, 3300);
    EXPECT_EQ(c.superficie.limpiezas(), limpiezas);
    esperarRango(c.ventana.vista(), {-10, 10, -10, 10});
    ASSERT_TRUE(c.ventana.redibujoPendiente());
    esperarRango(c.ventana.vistaDestino(), {-12, 8, -9, 11});
    EXPECT_TRUE(c.ventana.redibujarPendiente());
    EXPECT_FALSE(c.ventana.redibujarPendiente());
    EXPECT_EQ(c.superficie.limpiezas(), limpiezas + 1);
    esperarRango(c.ventana.vista(), {-12, 8, -9, 11});

    // Two notches in and one out before the redraw: each around the same world point, as
    // three drawn one by one.
    BancoVentana inmediato, aplazado;
    for (BancoVentana* b : {&inmediato, &aplazado}) {
        b->definir('a', "x");
        b->vista(-10, 10, -10, 10);
        ASSERT_TRUE(b->mostrar());
    }
    aplazado.ventana.fijarRedibujoAplazado(true);
    const int antes = aplazado.superficie.limpiezas();
    for (int paso : {1, 1, -1}) {
        inmediato.ventana.girarRueda(paso, 9000, 1500);
        aplazado.ventana.girarRueda(paso, 9000, 1500);
    }
    EXPECT_EQ(aplazado.superficie.limpiezas(), antes);
    // A toolbar command first draws the view the notches asked for, then acts on it.
    aplazado.ventana.pulsarBoton(botonDerecha);
    inmediato.ventana.pulsarBoton(botonDerecha);
    EXPECT_EQ(aplazado.superficie.limpiezas(), antes + 2);
    const Vista& a = aplazado.ventana.vista();
    const Vista& i = inmediato.ventana.vista();
    EXPECT_NEAR(a.xi, i.xi, 1e-9);
    EXPECT_NEAR(a.xf, i.xf, 1e-9);
    EXPECT_NEAR(a.yi, i.yi, 1e-9);
    EXPECT_NEAR(a.yf, i.yf, 1e-9);
}

TEST(RuedaYArrastre, TheLastPictureStandsWhereTheNextViewPutsItsPoints) {
    Vista mostrada;
    mostrada.xi = -10;
    mostrada.xf = 10;
    mostrada.yi = -5;
    mostrada.yf = 15;
    mostrada.calcularEscalas(12000, 6000);
    struct Caso {
        const char* nombre;
        double xi, xf, yi, yf;
    };
    const Caso casos[] = {
        {"drag", -12, 8, -4, 16},
        {"notch in", -5, 5 + 10.0 / 3, 0, 40.0 / 3},
        {"notch out", -20, 12, -11, 21},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Vista destino = mostrada;
        destino.xi = c.xi;
        destino.xf = c.xf;
        destino.yi = c.yi;
        destino.yf = c.yf;
        destino.calcularEscalas(12000, 6000);
        const VistaPrevia p = previaEntre(mostrada, destino);
        EXPECT_FALSE(p.identidad());
        for (double x : {-9.5, -1.25, 0.0, 3.0, 9.75})
            for (double y : {-4.0, 0.5, 14.0}) {
                // Within the floor of either mapping.
                EXPECT_NEAR(p.ax * mostrada.pantallaX(x) + p.bx, destino.pantallaX(x), 1 + p.ax);
                EXPECT_NEAR(p.ay * mostrada.pantallaY(y) + p.by, destino.pantallaY(y), 1 + p.ay);
            }
    }
    // Nothing to go by: the picture stays where it is.
    Vista sinEscalas;
    sinEscalas.xf = 1;
    sinEscalas.yf = 1;
    EXPECT_TRUE(previaEntre(sinEscalas, mostrada).identidad());
    Vista vacia = mostrada;
    vacia.xf = vacia.xi;
    EXPECT_TRUE(previaEntre(mostrada, vacia).identidad());
}

TEST(RuedaYArrastre, NothingOnTheSurfaceActsWhileASheafIsDrawn) {
    BancoVentana b;
    b.definir('z', "P", 0, tipoHaz, parametrosHaz("0", "3", "1"));
    b.vista(-10, 10, -10, 10);
    bool probado = false;
    b.pantalla.alProcesarEventos = [&] {
        if (!b.ventana.nucleo().dibujando || probado) return;
        probado = true;
        b.ventana.pulsarRaton(ratonDerecho, 10, 10);
        b.ventana.pulsarBoton(botonDerecha);
        b.ventana.girarRueda(1, 100, 100);
        b.ventana.pulsarRaton(ratonIzquierdo, 6000, 3000);
    };
    ASSERT_TRUE(b.mostrar());
    ASSERT_TRUE(probado);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
    esperarRango(b.ventana.vista(), {-10, 10, -10, 10});
    EXPECT_FALSE(b.ventana.mira().visible);
}

}  // namespace
}  // namespace orv
