// SPDX-License-Identifier: GPL-3.0-or-later
// Printing as vectors: the plot window's drawing made again on the page's surface is the
// drawing of the screen, primitive for primitive; a drawing stopped early is not made again.
#include "ui/print/redibujo_grafico.h"

#include <gtest/gtest.h>

#include "ui/plot/banco_ventana.h"

namespace orv {
namespace {

constexpr Color rojo = 0x0000FF;
constexpr Color azul = 0xFF0000;

struct Banco : BancoVentana {
    RedibujoGrafico redibujo{ventana, superficie};

    Banco() : BancoVentana(600, 400) {
        definir('f', "x^2/4-3", rojo);
        definir('h', "P*x/3", azul, tipoHaz, parametrosHaz("0", "3", "1"));
        vista(-10, 10, -5, 5, 50, true);
    }
};

TEST(RedibujoGrafico, ThePageGetsTheScreensDrawingWithItsViewAndSamples) {
    Banco b;
    ASSERT_TRUE(b.mostrar());
    ASSERT_FALSE(b.superficie.trazos().empty());
    const char activo = b.programa.graficoActivo.nombre;
    const Vista vista = b.ventana.vista();
    ASSERT_TRUE(b.redibujo.puedeRedibujar(b.superficie));
    SuperficieGrabadora pagina(9000, 6000);
    ASSERT_TRUE(b.redibujo.redibujar(pagina));
    EXPECT_EQ(pagina.trazos(), b.superficie.trazos());
    // The plot window keeps its view, sample count and active graph.
    EXPECT_EQ(b.ventana.vista().muestras, vista.muestras);
    EXPECT_EQ(b.ventana.vista().yf, vista.yf);
    EXPECT_EQ(b.programa.graficoActivo.nombre, activo);
}

TEST(RedibujoGrafico, OnlyTheScreensOwnCompleteDrawingIsMadeAgain) {
    Banco b;
    ASSERT_TRUE(b.mostrar());
    SuperficieGrabadora otra(9000, 6000);
    EXPECT_FALSE(b.redibujo.puedeRedibujar(otra));
    // Esc while the sheaf is drawn: the picture is what there is.
    int miembros = 0;
    b.pantalla.alProcesarEventos = [&] {
        if (b.ventana.nucleo().dibujando && ++miembros == 2) b.ventana.tecla(27);
    };
    ASSERT_TRUE(b.ventana.redibujar());
    EXPECT_TRUE(b.ventana.nucleo().detenido);
    EXPECT_FALSE(b.redibujo.puedeRedibujar(b.superficie));
    // The next whole redraw can be printed as vectors again.
    b.pantalla.alProcesarEventos = nullptr;
    ASSERT_TRUE(b.ventana.redibujar());
    EXPECT_TRUE(b.redibujo.puedeRedibujar(b.superficie));
    // Esc when nothing is being drawn stops nothing.
    b.ventana.tecla(27);
    EXPECT_TRUE(b.redibujo.puedeRedibujar(b.superficie));
}

}  // namespace
}  // namespace orv
