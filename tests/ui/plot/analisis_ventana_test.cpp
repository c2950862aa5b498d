// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's analysis drop-down: each item fills the results box from the active
// graph over the view, a line with a point moves the trace marker there, the integral's
// shading lasts until the next redraw, and parametric curves grey the items.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/numeros.h"
#include "files/documento.h"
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

TEST_F(AnalisisVentana, TheTableOpensTheTableWindow) {
    b.ventana.pulsarBoton(botonTablaValores);
    EXPECT_EQ(b.pantalla.tablasMostradas, 1);
    EXPECT_FALSE(b.ventana.resultados().visible);
}

// The dashes of f' of the active graph "a": lines (the curves are continuing lines) in its
// colour, on y = x/5, with gaps between them.
std::vector<Trazo> trazosDerivada(const BancoVentana& b) {
    std::vector<Trazo> r;
    for (const Trazo& t : b.superficie.trazos())
        if (t.clase == Trazo::Clase::linea && t.color == 0x0000FF) r.push_back(t);
    return r;
}

TEST_F(AnalisisVentana, TheDerivativeIsDashedInTheGraphsColourAndKeptInItsParameters) {
    EXPECT_FALSE(b.ventana.marcado(botonDerivada));
    EXPECT_TRUE(trazosDerivada(b).empty());
    b.ventana.pulsarBoton(botonDerivada);
    EXPECT_TRUE(b.ventana.marcado(botonDerivada));
    EXPECT_EQ(b.programa.graficos['a'].parametrosGrafico.get("derivada"), "1");
    EXPECT_FALSE(b.programa.graficos['a'].parametrosGrafico.contains("derivada2"));
    EXPECT_TRUE(b.programa.modificado());
    const std::vector<Trazo> trazos = trazosDerivada(b);
    ASSERT_GT(trazos.size(), 20u);
    const Vista& v = b.ventana.vista();
    int huecos = 0;
    for (std::size_t i = 0; i < trazos.size(); ++i) {
        for (const auto& [X, Y] :
             {std::pair{trazos[i].X1, trazos[i].Y1}, std::pair{trazos[i].X2, trazos[i].Y2}}) {
            const double x = X / v.escalaPantallaX + v.xi;
            EXPECT_NEAR(Y, v.pantallaY(x / 5), 2 * twipsPorPixel) << "at x=" << x;
        }
        if (i > 0 && trazos[i].X1 != trazos[i - 1].X2) ++huecos;
    }
    EXPECT_GT(huecos, 10);
    // The value query shows f'(x) beside f(x).
    b.entrada.respuestas = {"5"};
    b.ventana.pulsarBoton(botonCalcularY);
    ASSERT_EQ(b.mensajes.informaciones.size(), 1u);
    const std::string& caja = b.mensajes.informaciones[0];
    const std::string cabeza = "X=5\r\nY=-2,5\r\nY'=";
    ASSERT_EQ(caja.substr(0, cabeza.size()), cabeza) << caja;
    double d = 0;
    ASSERT_TRUE(aNumero(caja.substr(cabeza.size()), d)) << caja;
    EXPECT_NEAR(d, 1, 1e-8);
    // The document keeps it, version 2.8 as before, and brings it back.
    const std::string texto = escribirDocumento(b.programa.vista, b.programa.graficos);
    EXPECT_NE(texto.find("[PARAMETROS]\r\nderivada=1\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("version=2.8"), std::string::npos);
    VistaPrincipal vista;
    TablaGraficos leidos;
    std::string fallo;
    ASSERT_TRUE(interpretarDocumento(texto, vista, leidos, fallo)) << fallo;
    EXPECT_EQ(leidos['a'].parametrosGrafico.get("derivada"), "1");
    // Off again: the key goes, and so do the dashes.
    b.ventana.pulsarBoton(botonDerivada);
    EXPECT_FALSE(b.programa.graficos['a'].parametrosGrafico.contains("derivada"));
    EXPECT_TRUE(trazosDerivada(b).empty());
    EXPECT_EQ(escribirDocumento(b.programa.vista, b.programa.graficos).find("derivada"),
              std::string::npos);
}

TEST_F(AnalisisVentana, TheSecondDerivativeAndWhereTheDerivativeFails) {
    b.ventana.pulsarBoton(botonSegundaDerivada);
    EXPECT_TRUE(b.ventana.marcado(botonSegundaDerivada));
    // f'' = 0,2 everywhere: a dashed horizontal line.
    const std::vector<Trazo> trazos = trazosDerivada(b);
    ASSERT_GT(trazos.size(), 20u);
    for (const Trazo& t : trazos) EXPECT_NEAR(t.Y1, b.ventana.vista().pantallaY(0.2), 1);
    b.entrada.respuestas = {"0"};
    b.ventana.pulsarBoton(botonCalcularY);
    const std::string& caja = b.mensajes.informaciones.back();
    const std::string cabeza = "X=0\r\nY=-5\r\nY''=";
    ASSERT_EQ(caja.substr(0, cabeza.size()), cabeza) << caja;
    double d = 0;
    ASSERT_TRUE(aNumero(caja.substr(cabeza.size()), d)) << caja;
    EXPECT_NEAR(d, 0.2, 1e-8);

    // raiz2(x): no dashes left of 0, where the derivative fails.
    BancoVentana r;
    r.definir('a', "raiz2(x)", 0x0000FF);
    r.vista(-10, 10, -10, 10);
    ASSERT_TRUE(r.mostrar());
    r.ventana.pulsarBoton(botonDerivada);
    const std::vector<Trazo> raiz = trazosDerivada(r);
    ASSERT_FALSE(raiz.empty());
    for (const Trazo& t : raiz) EXPECT_GT(t.X1, r.ventana.vista().pantallaX(0));
}

TEST(AnalisisVentanaHaz, ASheafsDerivativeIsDrawnForEveryMemberDrawn) {
    // h(x,P) = P*x^2/10 for P = 1, 2, 3: the dashes lie on y = P*x/5 for each P.
    BancoVentana b;
    b.definir('h', "P*x^2/10", 0x0000FF, tipoHaz, parametrosHaz("1", "3", "1"));
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    const std::size_t curvas = trazosDerivada(b).size();
    b.ventana.pulsarBoton(botonDerivada);
    ASSERT_TRUE(b.ventana.marcado(botonDerivada));
    const Vista& v = b.ventana.vista();
    std::array<int, 3> enMiembro{};
    for (const Trazo& t : trazosDerivada(b)) {
        const double x1 = t.X1 / v.escalaPantallaX + v.xi, x2 = t.X2 / v.escalaPantallaX + v.xi;
        // A segment of the members' own curves (y = P*x^2/10) is no dash.
        if (std::fabs(x1) < 0.5) continue;
        int miembro = -1;
        for (int p = 1; p <= 3; ++p)
            if (std::fabs(t.Y1 - v.pantallaY(p * x1 / 5)) <= 2 * twipsPorPixel &&
                std::fabs(t.Y2 - v.pantallaY(p * x2 / 5)) <= 2 * twipsPorPixel)
                miembro = p;
        if (miembro > 0) ++enMiembro[static_cast<std::size_t>(miembro - 1)];
    }
    EXPECT_GT(trazosDerivada(b).size(), curvas);
    for (int p = 1; p <= 3; ++p) EXPECT_GT(enMiembro[static_cast<std::size_t>(p - 1)], 10) << "P=" << p;
    // The trace follows the member drawn last, as without the derivative.
    EXPECT_EQ(b.programa.evaluador.valorDeP(), 3);
    // A box says which member it answers for.
    b.ventana.pulsarBoton(botonRaices);
    EXPECT_NE(b.ventana.resultados().titulo.find("[1<=P<=3]  P=3"), std::string::npos)
        << b.ventana.resultados().titulo;
}

TEST_F(AnalisisVentana, ShowingADerivativeKeepsTheTracesPicture) {
    // The trace stays at its x through the redraw: no step, so no trend to picture.
    b.ventana.pulsarBoton(botonRaices);
    b.ventana.elegirResultado(1);
    ASSERT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    const std::string antes = b.ventana.imagenTipo();
    ASSERT_FALSE(antes.empty());
    for (std::string_view boton : {botonDerivada, botonSegundaDerivada, botonDerivada}) {
        b.ventana.pulsarBoton(boton);
        EXPECT_EQ(b.ventana.imagenTipo(), antes);
        EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    }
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

TEST_F(AnalisisVentana, TheIntegralBetweenTwoChosenRoots) {
    b.ventana.pulsarBoton(botonRaices);
    b.ventana.elegirIntervalo(0, 1);
    b.ventana.pulsarBoton(botonIntegral);
    const ResultadosAnalisis& r = b.ventana.resultados();
    ASSERT_EQ(r.filas.size(), 3u);
    // x^2/10 - 5 between its roots +- raiz2(50): -(4/3) * 50 * raiz2(50) / 10 * ... in closed
    // form, 2 * (r^3/30 - 5 r) with r = raiz2(50).
    const double raiz = std::sqrt(50.0);
    const double esperado = 2 * (raiz * raiz * raiz / 30 - 5 * raiz);
    double integral = 0;
    const std::string& l = r.filas[0].texto;
    ASSERT_TRUE(aNumero(l.substr(l.find('\t') + 1), integral)) << l;
    EXPECT_NEAR(integral, esperado, 1e-11 * std::fabs(esperado));
    EXPECT_NE(r.titulo.find("[" + aTexto(-raiz).substr(0, 6)), std::string::npos) << r.titulo;
    // The next one runs over the view again.
    b.ventana.pulsarBoton(botonIntegral);
    ASSERT_TRUE(aNumero(b.ventana.resultados().filas[0].texto.substr(
                            b.ventana.resultados().filas[0].texto.find('\t') + 1),
                        integral));
    EXPECT_NEAR(integral, 2000.0 / 30 - 100, 1e-10);
}

// The fields a and b start at the bounds used (the view's, two chosen roots') and a typed
// pair computes the integral between them, either way round; a text that is no number is
// the integral's own failure, and no shade.
TEST_F(AnalisisVentana, TheIntegralBetweenTypedBounds) {
    const ResultadosAnalisis& r = b.ventana.resultados();
    b.ventana.pulsarBoton(botonRaices);
    EXPECT_FALSE(r.limites);
    ASSERT_EQ(r.filas.size(), 2u);
    const double raiz1 = r.filas[0].x, raiz2 = r.filas[1].x;
    b.ventana.elegirIntervalo(0, 1);
    b.ventana.pulsarBoton(botonIntegral);
    EXPECT_TRUE(r.limites);
    EXPECT_EQ(r.desde, aTexto(raiz1));
    EXPECT_EQ(r.hasta, aTexto(raiz2));
    b.ventana.pulsarBoton(botonIntegral);
    EXPECT_EQ(r.desde, "-10");
    EXPECT_EQ(r.hasta, "10");

    const auto primitiva = [](double x) { return x * x * x / 30 - 5 * x; };
    struct Caso {
        const char *a, *b;
        double desde, hasta;
    };
    // The second reaches far beyond the view: the shade stays on what can be seen.
    for (const Caso& c : {Caso{"0", "3", 0, 3}, Caso{" 3 ", "0", 3, 0},
                          Caso{"-1,5", "2.5e1", -1.5, 25}, Caso{"-1E6", "0", -1e6, 0}}) {
        b.ventana.integrarEntre(c.a, c.b);
        ASSERT_EQ(r.filas.size(), 3u) << c.a;
        double integral = 0;
        const std::string& l = r.filas[0].texto;
        ASSERT_TRUE(aNumero(l.substr(l.find('\t') + 1), integral)) << l;
        const double esperado = primitiva(c.hasta) - primitiva(c.desde);
        EXPECT_NEAR(integral, esperado, 1e-12 * std::fabs(esperado)) << c.a << " " << c.b;
        EXPECT_EQ(r.desde, aTexto(c.desde));
        EXPECT_EQ(r.hasta, aTexto(c.hasta));
        EXPECT_NE(r.titulo.find("[" + aTexto(c.desde) + "; " + aTexto(c.hasta) + "]"),
                  std::string::npos)
            << r.titulo;
        ASSERT_TRUE(b.ventana.sombra().visible);
        EXPECT_LT(b.ventana.sombra().puntos.size(), 4000u);
        for (const auto& [x, y] : b.ventana.sombra().puntos) EXPECT_GE(x, -30) << c.a;
    }
    for (const Caso& c : {Caso{"x", "3", 0, 0}, Caso{"0", "", 0, 0}, Caso{"1e400", "0", 0, 0}}) {
        b.ventana.integrarEntre(c.a, c.b);
        ASSERT_EQ(r.filas.size(), 1u) << c.a;
        EXPECT_EQ(r.filas[0].texto, "Los extremos de la integral deben ser números finitos.");
        EXPECT_EQ(r.desde, c.a);
        EXPECT_EQ(r.hasta, c.b);
        EXPECT_FALSE(b.ventana.sombra().visible);
    }
    // A box of another command has no bounds to type.
    b.ventana.pulsarBoton(botonRaices);
    const std::string antes = r.texto();
    b.ventana.integrarEntre("0", "3");
    EXPECT_EQ(r.texto(), antes);
}

// The box's chooser of the second graph: every other graph (or the x axis) first, then each
// other curve; a choice computes the command again with that graph alone.
TEST_F(AnalisisVentana, TheSecondGraphChosenInTheBox) {
    b.definir('h', "3", 0xFF0000);
    const ResultadosAnalisis& r = b.ventana.resultados();
    b.ventana.pulsarBoton(botonRaices);
    EXPECT_TRUE(r.segundos.empty());

    b.ventana.pulsarBoton(botonIntersecciones);
    ASSERT_EQ(r.segundos.size(), 3u);
    EXPECT_EQ(r.segundoElegido, 0u);
    EXPECT_EQ(r.segundos[0], "Todos los demás gráficos");
    EXPECT_NE(r.segundos[1].find("g(x)=x"), std::string::npos) << r.segundos[1];
    EXPECT_NE(r.segundos[2].find("h(x)=3"), std::string::npos) << r.segundos[2];
    // With g at 5 - raiz2(75), with h at +- raiz2(80).
    EXPECT_EQ(r.filas.size(), 3u);
    b.ventana.elegirSegundoGrafico(2);
    EXPECT_EQ(r.segundoElegido, 2u);
    ASSERT_EQ(r.filas.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(r.filas[i].texto.find("\ta h"), std::string::npos) << r.filas[i].texto;
        EXPECT_NEAR(r.filas[i].x, (i == 0 ? -1 : 1) * std::sqrt(80.0), 1e-13);
        EXPECT_NEAR(r.filas[i].y, 3, 1e-13);
    }

    // A new command starts from its first entry: the x axis.
    b.ventana.pulsarBoton(botonIntegral);
    EXPECT_EQ(r.segundoElegido, 0u);
    EXPECT_EQ(r.segundos[0], "El eje x");
    b.ventana.elegirSegundoGrafico(2);
    ASSERT_EQ(r.filas.size(), 3u);
    // a - h = x^2/10 - 8, with the primitive x^3/30 - 8x, over the view -10..10; its zeros
    // at +- raiz2(80) split the area.
    const auto primitiva = [](double x) { return x * x * x / 30 - 8 * x; };
    const double cero = std::sqrt(80.0);
    const double integral = primitiva(10) - primitiva(-10);
    const double area =
        2 * (primitiva(10) - primitiva(cero)) - (primitiva(cero) - primitiva(-cero));
    for (const auto& [fila, esperado] : {std::pair{0, integral}, std::pair{1, area}}) {
        const std::string& l = r.filas[static_cast<std::size_t>(fila)].texto;
        EXPECT_NE(l.find("a - h\t"), std::string::npos) << l;
        double leido = 0;
        ASSERT_TRUE(aNumero(l.substr(l.find('\t') + 1), leido)) << l;
        EXPECT_NEAR(leido, esperado, 1e-11 * std::fabs(esperado)) << l;
    }
    // Shaded between the two: along a from -10 to 10, back along h.
    const SombraAnalisis& s = b.ventana.sombra();
    ASSERT_TRUE(s.visible);
    ASSERT_GT(s.puntos.size(), 100u);
    EXPECT_EQ(s.puntos.front(), std::pair(-10.0, 5.0));
    EXPECT_EQ(s.puntos[s.puntos.size() / 2 - 1], std::pair(10.0, 5.0));
    EXPECT_EQ(s.puntos.back(), std::pair(-10.0, 3.0));

    // The box closed, the next intersections are with every other graph again.
    b.ventana.cerrarResultados();
    b.ventana.pulsarBoton(botonIntersecciones);
    EXPECT_EQ(r.segundoElegido, 0u);
    EXPECT_EQ(r.filas.size(), 3u);
}

// A search that could not answer says so in the box instead of passing for "none found": a
// graph without a value anywhere in the view, and one equal to the other graph.
TEST(AnalisisVentanaAviso, WhatTheSearchCouldNotAnswerIsShown) {
    struct Caso {
        const char* activo;
        const char* otro;
        std::string_view boton;
        const char* aviso;
    };
    // clang-format off
    const Caso casos[] = {
        {"raiz2(-1-x^2)", "x", botonRaices, "La función no tiene valor en ninguna muestra del intervalo:"},
        {"raiz2(-1-x^2)", "x", botonIntersecciones, "La función no tiene valor en ninguna muestra del intervalo:"},
        {"x*2", "x+x", botonIntersecciones, "Los gráficos coinciden de x="},
    };
    // clang-format on
    for (const Caso& c : casos) {
        BancoVentana b;
        b.definir('a', c.activo, 0x0000FF);
        b.definir('g', c.otro, 0x00FF00);
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        b.ventana.pulsarBoton(c.boton);
        const ResultadosAnalisis& r = b.ventana.resultados();
        ASSERT_TRUE(r.visible);
        bool dicho = false;
        for (const ResultadoAnalisis& f : r.filas) {
            EXPECT_NE(f.texto, "No se encontró ninguno en la vista.") << c.activo;
            EXPECT_EQ(f.texto.find('\r'), std::string::npos) << f.texto;
            dicho |= !f.punto && f.texto.rfind(c.aviso, 0) == 0;
        }
        EXPECT_TRUE(dicho) << c.activo << " " << c.boton;
    }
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
