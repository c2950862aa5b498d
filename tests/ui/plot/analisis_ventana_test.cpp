// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's analysis drop-down: each item fills the results box from the active
// graph over the view, a line with a point moves the trace marker there, the integral's
// shading lasts until the next redraw, and parametric curves grey the items.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/numeros.h"
#include "ui/plot/banco_ventana.h"

namespace orv {
namespace {

// The true root's 15-digit text, or one off in its last digit.
::testing::AssertionResult raiz(const std::string& texto, double verdad) {
    double leido = 0, redondeada = 0;
    aNumero(texto, leido);
    aNumero(aTexto(verdad), redondeada);
    const double unidad = std::pow(10.0, std::floor(std::log10(std::fabs(verdad))) - 14);
    if (std::fabs(leido - redondeada) <= 1.5 * unidad) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << texto << " for " << aTexto(verdad);
}

class AnalisisVentana : public ::testing::Test {
  protected:
    void SetUp() override {
        b.definir('a', "x^2/10-5", 0x0000FF);
        b.definir('g', "x", 0x00FF00);
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        // "a" is active: the graph "a" when it is defined.
        ASSERT_EQ(b.ventana.graficoActivo().nombre, 'a');
    }
    BancoVentana b;
};

TEST_F(AnalisisVentana, RootsListTheirTextsAndMarkTheirPoints) {
    b.ventana.pulsarBoton(botonRaices);
    const ResultadosAnalisis& r = b.ventana.resultados();
    ASSERT_TRUE(r.visible);
    EXPECT_EQ(b.pantalla.resultadosMostrados, 1);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_TRUE(raiz(r.filas[0].texto, -std::sqrt(50.0)));
    EXPECT_TRUE(raiz(r.filas[1].texto, std::sqrt(50.0)));
    for (const ResultadoAnalisis& f : r.filas) {
        EXPECT_TRUE(f.punto);
        EXPECT_EQ(f.y, 0);
        EXPECT_EQ(f.color, 0x0000FF);
    }
    EXPECT_NE(r.titulo.find("a(x)=x^2/10-5"), std::string::npos) << r.titulo;
    // Nothing is drawn into the picture: the markers are painted over it.
    EXPECT_EQ(b.ventana.modoTrabajo(), modoNormal);
}

TEST_F(AnalisisVentana, ChoosingAResultPutsTheTraceMarkerThere) {
    b.ventana.pulsarBoton(botonRaices);
    b.ventana.elegirResultado(1);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_TRUE(b.ventana.mira().visible);
    const double x = b.ventana.resultados().filas[1].x;
    EXPECT_NEAR(x, std::sqrt(50.0), 1e-13);
    EXPECT_EQ(b.ventana.xMarca(), x);
    EXPECT_EQ(b.ventana.mira().X, b.ventana.vista().pantallaX(x));
    EXPECT_EQ(b.ventana.panel(0).texto, "X=" + aTexto(x));
    EXPECT_EQ(b.ventana.panel(1).texto, "Y=0");
    // A line without a point, or one beyond the list, does nothing.
    b.ventana.cerrarResultados();
    EXPECT_FALSE(b.ventana.resultados().visible);
    b.ventana.elegirResultado(0);
    EXPECT_EQ(b.ventana.xMarca(), x);
}

TEST_F(AnalisisVentana, IntersectionsWithEveryOtherGraph) {
    b.ventana.pulsarBoton(botonIntersecciones);
    const ResultadosAnalisis& r = b.ventana.resultados();
    // x^2/10 - 5 = x at 5 +- raiz2(75); only 5 - raiz2(75) lies in the view.
    ASSERT_EQ(r.filas.size(), 1u);
    const double x0 = 5 - std::sqrt(75.0);
    EXPECT_TRUE(raiz(r.filas[0].texto.substr(0, r.filas[0].texto.find('\t')), x0));
    EXPECT_NE(r.filas[0].texto.find("\ta g"), std::string::npos) << r.filas[0].texto;
    EXPECT_NEAR(r.filas[0].y, x0, 1e-13);
}

TEST_F(AnalisisVentana, TheTableTakesTheViewInTenSteps) {
    b.ventana.pulsarBoton(botonTablaValores);
    const ResultadosAnalisis& r = b.ventana.resultados();
    ASSERT_EQ(r.filas.size(), 12u);
    EXPECT_EQ(r.filas[0].texto, "x\ta");
    EXPECT_EQ(r.filas[1].texto, "-10\t5");
    EXPECT_EQ(r.filas[6].texto, "0\t-5");
    EXPECT_EQ(r.filas[11].texto, "10\t5");
    EXPECT_EQ(r.texto().substr(0, 12), "x\ta\r\n-10\t5\r\n");
}

TEST_F(AnalisisVentana, DerivativesAtTheMarker) {
    b.ventana.pulsarBoton(botonRecorrer);
    const double x = b.ventana.xMarca();
    b.ventana.pulsarBoton(botonDerivada);
    ASSERT_EQ(b.ventana.resultados().filas.size(), 1u);
    const std::string& linea = b.ventana.resultados().filas[0].texto;
    const std::string cabeza = "a'(" + aTexto(x) + ")=";
    ASSERT_EQ(linea.substr(0, cabeza.size()), cabeza) << linea;
    double d = 0;
    ASSERT_TRUE(aNumero(linea.substr(cabeza.size()), d)) << linea;
    EXPECT_NEAR(d, x / 5, 1e-8 * std::fabs(x / 5));
    b.ventana.pulsarBoton(botonSegundaDerivada);
    EXPECT_EQ(b.ventana.resultados().filas[0].texto, "a''(" + aTexto(x) + ")=0,2");
}

TEST_F(AnalisisVentana, TheIntegralShadesUntilTheNextRedraw) {
    b.ventana.pulsarBoton(botonIntegral);
    const ResultadosAnalisis& r = b.ventana.resultados();
    ASSERT_EQ(r.filas.size(), 3u);
    // The integral of x^2/10 - 5 over -10..10 is 2000/30 - 100.
    double integral = 0;
    const std::string& l = r.filas[0].texto;
    ASSERT_TRUE(aNumero(l.substr(l.find('\t') + 1), integral)) << l;
    EXPECT_NEAR(integral, 2000.0 / 30 - 100, 1e-12 * 100);
    EXPECT_TRUE(b.ventana.sombra().visible);
    EXPECT_EQ(b.ventana.sombra().color, 0x0000FF);
    EXPECT_GT(b.ventana.sombra().puntos.size(), 100u);
    b.ventana.pulsarBoton(botonArriba);
    EXPECT_FALSE(b.ventana.sombra().visible);
}

TEST(AnalisisVentanaParametrica, AParametricCurveGreysEveryItem) {
    BancoVentana b;
    b.definir('a', "curva", 0, tipoParametrica, parametrosParametrica("cos(t)", "sen(t)"));
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    for (std::string_view clave :
         {botonAnalisis, botonRaices, botonIntersecciones, botonTablaValores, botonDerivada,
          botonSegundaDerivada, botonIntegral}) {
        EXPECT_FALSE(b.ventana.habilitado(clave)) << clave;
        EXPECT_NE(b.ventana.tooltip(clave).find("paramétricas"), std::string_view::npos);
        b.ventana.pulsarBoton(clave);
        EXPECT_FALSE(b.ventana.resultados().visible);
    }
}

TEST(AnalisisVentanaConica, AConicGivesBothHalves) {
    BancoVentana b;
    b.definir('c', "circunferencia", 0, tipoCircunferencia,
              parametrosConicaDe(tipoCircunferencia, {{"h", "0"}, {"k", "1"}, {"r", "2"}}));
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    b.ventana.pulsarBoton(botonRaices);
    // Only the lower half, k - raiz2(4 - x^2), reaches y = 0: at +- raiz2(3).
    const ResultadosAnalisis& r = b.ventana.resultados();
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_TRUE(raiz(r.filas[0].texto, -std::sqrt(3.0)));
    EXPECT_TRUE(raiz(r.filas[1].texto, std::sqrt(3.0)));
}

}  // namespace
}  // namespace orv
