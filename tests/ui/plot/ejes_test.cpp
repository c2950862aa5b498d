// SPDX-License-Identifier: GPL-3.0-or-later
// The axes and their marks.
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ui/plot/banco_grafico.h"

namespace orv {
namespace {

struct Ejes {
    std::vector<Trazo> ejeVertical;
    std::vector<Trazo> ejeHorizontal;
    std::vector<double> marcasX;  // X of each mark on the horizontal axis
    std::vector<double> marcasY;  // Y of each mark on the vertical axis
};

// Sorts the black lines of a drawing without graphs into axes and marks, checking on the
// way that every mark is 80 units long and centred on its axis.
Ejes leerEjes(const BancoGrafico& b) {
    Ejes e;
    const double W = b.superficie.anchoDibujable();
    const double H = b.superficie.altoDibujable();
    const double X0 = b.nucleo.vista.pantallaX(0);
    const double Y0 = b.nucleo.vista.pantallaY(0);
    for (const Trazo& t : b.superficie.trazos()) {
        EXPECT_EQ(t.clase, Trazo::Clase::linea);
        EXPECT_EQ(t.color, negro);
        if (t.X1 == t.X2 && t.Y1 == 0 && t.Y2 == H) {
            e.ejeVertical.push_back(t);
        } else if (t.Y1 == t.Y2 && t.X1 == 0 && t.X2 == W) {
            e.ejeHorizontal.push_back(t);
        } else if (t.X1 == t.X2) {
            EXPECT_EQ(t.Y1, Y0 - 40);
            EXPECT_EQ(t.Y2, Y0 + 40);
            e.marcasX.push_back(t.X1);
        } else {
            EXPECT_EQ(t.Y1, t.Y2);
            EXPECT_EQ(t.X1, X0 - 40);
            EXPECT_EQ(t.X2, X0 + 40);
            e.marcasY.push_back(t.Y1);
        }
    }
    return e;
}

std::vector<double> serie(double desde, double paso, int n) {
    std::vector<double> r;
    for (int i = 0; i < n; ++i) r.push_back(desde + i * paso);
    return r;
}

TEST(Ejes, AxesAndMarksFollowTheViewAndTheScales) {
    struct Caso {
        const char* nombre;
        double xi, xf, yi, yf;
        ValoresInicioGrafico escalas;
        bool vertical, horizontal;
        std::vector<double> marcasX;  // world values
        std::vector<double> marcasY;
    };
    // clang-format off
    const Caso casos[] = {
        {"centred, both scales", -10, 10, -10, 10, {1, 1, true, true}, true, true, serie(-10, 1, 21), serie(-10, 1, 21)},
        {"vertical axis outside the view", 1, 5, -2, 2, {1, 1, true, true}, false, true, serie(1, 1, 5), {}},
        {"first mark after the remainder", 2.5, 9, -1, 1, {2, 1, true, false}, false, true, {3, 5, 7, 9}, {}},
        {"range from below zero: multiples", -7.3, 7.3, -1, 1, {2, 1, true, false}, true, true, serie(-6, 2, 7), {}},
        {"range above zero: shifted by twice the remainder", 7.3, 20, -1, 1, {2, 1, true, false}, false, true, serie(8.6, 2, 6), {}},
        {"x width 300: no marks", -150, 150, -10, 10, {1, 1, true, true}, true, true, {}, serie(-10, 1, 21)},
        {"x width 0.8: no marks", -0.4, 0.4, -10, 10, {1, 1, true, true}, true, true, {}, serie(-10, 1, 21)},
        {"x width 200 exactly: marks", -100, 100, -1, 1, {1, 1, true, false}, true, true, serie(-100, 1, 201), {}},
        {"marks not wanted", -10, 10, -10, 10, {1, 1, false, false}, true, true, {}, {}},
        {"horizontal axis outside the view", -10, 10, 1, 9, {1, 2, true, true}, true, false, {}, serie(2, 2, 4)},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoGrafico b(1000, 800);
        b.inicio = c.escalas;
        b.cargar(c.xi, c.xf, c.yi, c.yf);
        ASSERT_TRUE(b.nucleo.redibujar());
        const Ejes e = leerEjes(b);
        EXPECT_EQ(e.ejeVertical.size(), c.vertical ? 1u : 0u);
        EXPECT_EQ(e.ejeHorizontal.size(), c.horizontal ? 1u : 0u);
        if (c.vertical) {
            EXPECT_EQ(e.ejeVertical[0].X1, b.nucleo.vista.pantallaX(0));
        }
        if (c.horizontal) {
            EXPECT_EQ(e.ejeHorizontal[0].Y1, b.nucleo.vista.pantallaY(0));
        }
        std::vector<double> X;
        for (double x : c.marcasX) X.push_back(b.nucleo.vista.pantallaX(x));
        std::vector<double> Y;
        for (double y : c.marcasY) Y.push_back(b.nucleo.vista.pantallaY(y));
        EXPECT_EQ(e.marcasX, X);
        EXPECT_EQ(e.marcasY, Y);
    }
}

// Marks closer together than a pixel are thinned to about one a pixel, so a tiny step is
// as quick as a coarse one.
TEST(Ejes, MarksCloserThanAPixelAreSkipped) {
    // 20 pixels to a world unit: 0.075 is a mark every 1.5 pixels, drawn as it is.
    for (const double paso : {1e-300, 1e-9, 0.01, 0.04, 0.075}) {
        SCOPED_TRACE(paso);
        BancoGrafico b(400, 400);
        b.inicio = {paso, paso, true, true};
        b.cargar(-10, 10, -10, 10);
        const auto comienzo = std::chrono::steady_clock::now();
        ASSERT_TRUE(b.nucleo.redibujar());
        EXPECT_LT(std::chrono::steady_clock::now() - comienzo, std::chrono::milliseconds(200));
        const Ejes e = leerEjes(b);
        for (const std::vector<double>* marcas : {&e.marcasX, &e.marcasY}) {
            ASSERT_GE(marcas->size(), 150u);
            EXPECT_LE(marcas->size(), 401u);
            for (std::size_t i = 1; i < marcas->size(); ++i) {
                const double distancia = std::fabs((*marcas)[i] - (*marcas)[i - 1]);
                EXPECT_GE(distancia, twipsPorPixel - 1) << i;
            }
        }
        // The first and the last mark stand where the unthinned marks would begin and end.
        EXPECT_NEAR(e.marcasX.front(), b.nucleo.vista.pantallaX(-10), twipsPorPixel);
        EXPECT_GE(e.marcasX.back(), b.nucleo.vista.pantallaX(10) - 2 * twipsPorPixel);
        EXPECT_NEAR(e.marcasY.front(), b.nucleo.vista.pantallaY(-10), twipsPorPixel);
    }
}

TEST(Ejes, AZeroStepThatIsWantedFailsTheRedraw) {
    // "0,0" is not the text "0", so marks are wanted; the remainder divides by zero.
    BancoGrafico b(400, 400);
    b.inicio = {0, 1, true, true};
    b.cargar(-10, 10, -10, 10);
    EXPECT_FALSE(b.nucleo.redibujar());
    EXPECT_EQ(b.ventana.atenciones, std::vector<std::string>{std::string(mensajeNoGraficable)});
}

}  // namespace
}  // namespace orv
