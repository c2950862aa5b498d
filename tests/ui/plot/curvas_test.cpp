// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of every graph type, the status bar while plotting and the critical report.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/compilador.h"
#include "model/colores.h"
#include "model/polar.h"
#include "ui/plot/banco_grafico.h"

namespace orv {
namespace {

constexpr Color rojo = 255;
constexpr Color verde = 65280;
constexpr Color azul = 16711680;

// 640 x 480 pixels at quality 25: 150 sample intervals.
struct Banco640 : BancoGrafico {
    Banco640() : BancoGrafico(640, 480) {}
};

std::size_t puntos(const std::vector<std::vector<PuntoSuperficie>>& piezas) {
    std::size_t n = 0;
    for (const auto& p : piezas) n += p.size();
    return n;
}

TEST(Funcion, SamplesBreakAtFailuresAndAtTheBorderOfTheView) {
    struct Caso {
        const char* ecuacion;
        std::size_t piezas;
        std::size_t puntos;
    };
    // clang-format off
    const Caso casos[] = {
        // 150 samples, not 151: the repeated addition passes 10 by a few units in the last place.
        {"0*x", 1, 150},
        // The samples miss 0; the sample nearest to it is far outside the view.
        {"1/x", 2, 149},
        // Leaves the view upwards around 0 and comes back.
        {"12-x^2", 2, 50},
        // The roots of the negative half fail silently.
        {"raiz2(x)", 1, 75},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ecuacion);
        Banco640 b;
        b.graficos.definirGrafico('f', c.ecuacion, {}, rojo, tipoFuncion, {});
        b.cargar(-10, 10, -10, 10);
        ASSERT_TRUE(b.nucleo.redibujar());
        const auto piezas = b.piezas(rojo);
        EXPECT_EQ(piezas.size(), c.piezas);
        EXPECT_EQ(puntos(piezas), c.puntos);
        // Each piece begins with a single dot where the pen goes down.
        std::size_t dots = 0;
        for (const Trazo& t : b.superficie.trazos()) dots += t.clase == Trazo::Clase::punto;
        EXPECT_EQ(dots, c.piezas);
        // Every point drawn is a sample inside the view, none on the right or top border.
        for (const auto& pieza : piezas)
            for (const PuntoSuperficie& p : pieza) {
                EXPECT_GE(p.X, 0);
                EXPECT_LT(p.X, b.superficie.anchoDibujable());
                EXPECT_GT(p.Y, 0);
                EXPECT_LE(p.Y, b.superficie.altoDibujable());
            }
        EXPECT_TRUE(b.ventana.criticos.empty());
    }
}

TEST(Funcion, TheSquareRootStartsWithADotAtTheFirstDefinedSample) {
    Banco640 b;
    b.graficos.definirGrafico('f', "raiz2(x)", {}, rojo, tipoFuncion, {});
    b.cargar(-10, 10, -10, 10);
    ASSERT_TRUE(b.nucleo.redibujar());
    const auto piezas = b.piezas(rojo);
    ASSERT_EQ(piezas.size(), 1u);
    // The first sample at or right of 0: -10 plus 75 steps, a hair away from 0.
    const Vista& v = b.nucleo.vista;
    double x = v.xi;
    while (x < 0 && std::fabs(x) > 1e-9) x += v.pasoX;
    EXPECT_EQ(piezas[0].front().X, v.pantallaX(x));
    const std::vector<Trazo> curva = [&] {
        std::vector<Trazo> r;
        for (const Trazo& t : b.superficie.trazos())
            if (t.color == rojo) r.push_back(t);
        return r;
    }();
    EXPECT_EQ(curva.front().clase, Trazo::Clase::punto);
    for (std::size_t i = 1; i < curva.size(); ++i)
        EXPECT_EQ(curva[i].clase, Trazo::Clase::continua);
}

TEST(Funcion, TheWindowTextColourIsDrawnInTheLettersColourAnyOtherAsItIs) {
    Banco640 b;
    b.graficos.definirGrafico('a', "x", {}, colorTextoVentana, tipoFuncion, {});
    b.graficos.definirGrafico('b', "1", {}, colorTextoVentana, tipoFuncion, {});
    b.graficos.definirGrafico('c', "2", {}, negro, tipoFuncion, {});  // an older document's 0
    b.graficos.definirGrafico('d', "3", {}, rojo, tipoFuncion, {});
    b.graficos.definirGrafico(
        'k', "2", "", colorTextoVentana, tipoCircunferencia,
        parametrosConica(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "2"}}));
    b.cargar(-10, 10, -10, 10);
    ASSERT_TRUE(b.nucleo.redibujar());
    const Color a = colorDibujo(colorTextoVentana, 'a');
    const Color bb = colorDibujo(colorTextoVentana, 'b');
    const Color k = colorDibujo(colorTextoVentana, 'k');
    EXPECT_NE(a, bb);
    EXPECT_EQ(puntos(b.piezas(a)), 150u);
    EXPECT_EQ(puntos(b.piezas(bb)), 150u);
    EXPECT_EQ(puntos(b.piezas(negro)), 150u);  // the axes are lines, not pieces
    EXPECT_EQ(puntos(b.piezas(rojo)), 150u);
    // Both halves of the circle are pieces and their joins lines, all in its colour.
    EXPECT_GT(puntos(b.piezas(k)), 0u);
    for (const Trazo& t : b.superficie.trazos()) EXPECT_NE(t.color, colorTextoVentana);
}

TEST(Parabola, IsSampledLikeAFunctionFromItsStoredCode) {
    Banco640 b;
    // Vertex (1, -5), a = 1: x^2 - 2x - 4.
    b.graficos.definirGrafico('p', "parabola", "(1)*x^2-2*(1)*(1)*x+(1)*(1)^2+(-5)", verde,
                              tipoParabola, {{"h", "1"}, {"k", "-5"}, {"a", "1"}});
    b.cargar(-10, 10, -10, 10);
    ASSERT_TRUE(b.nucleo.redibujar());
    const auto piezas = b.piezas(verde);
    ASSERT_EQ(piezas.size(), 1u);
    double abajo = 0;
    for (const PuntoSuperficie& p : piezas[0]) abajo = std::max(abajo, p.Y);
    EXPECT_NEAR(abajo, b.nucleo.vista.pantallaY(-5), 2);
    EXPECT_TRUE(b.trazos(Trazo::Clase::linea).size() == 2u) << "only the two axes";
}

MapaOrdenado<std::string> parametrica(const char* xt, const char* yt, const char* inicio,
                                      const char* fin, const char* variacion) {
    return {{"ecuacion_xt", xt},
            {"ecuacion_yt", yt},
            {"inicio", inicio},
            {"fin", fin},
            {"variacion", variacion}};
}

// Every visible sample gets a black dot; the pen goes down at the first visible sample of
// each stretch and lifts where a sample fails or lies outside the view, so a curve that
// leaves the view is never joined across the gap.
TEST(Parametrica, EachVisibleSampleGetsABlackDotAndThePenLiftsOutsideTheView) {
    struct Caso {
        const char* nombre;
        const char* xt;
        const char* yt;
        double xi;
        std::size_t puntos;  // visible samples
        std::size_t piezas;  // stretches drawn, each from a pen-down
    };
    // clang-format off
    const Caso casos[] = {
        // The language's cosine and sine take degrees: a short arc, 64 samples.
        {"cos t, sin t from 0 to 6.3", "cos(t)", "sen(t)", -10, 64, 1},
        {"radius 5 in radians", "5*cos(t*57.2957795130823)", "5*sen(t*57.2957795130823)", -10, 64, 1},
        // x < 0 between t = pi/2 and 3 pi/2: out of the view 0..10 and back in.
        {"radius 5 cut by the view", "5*cos(t*57.2957795130823)", "5*sen(t*57.2957795130823)", 0, 32, 2},
        // y fails for t in [2, 4] and is far below the view at its edges.
        {"failing between 2 and 4", "t", "ln(abs(t-3)-1)", -10, 43, 2},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco640 b;
        b.graficos.definirGrafico('t', "", {}, azul, tipoParametrica,
                                  parametrica(c.xt, c.yt, "0", "6,3", "0.1"));
        b.cargar(c.xi, 10, -10, 10);
        int eventos = 0;
        b.ventana.alProcesarEventos = [&] {
            ++eventos;
            EXPECT_EQ(b.nucleo.dibujando, eventos > 1 && eventos <= 65) << eventos;
        };
        ASSERT_TRUE(b.nucleo.redibujar());
        EXPECT_FALSE(b.nucleo.dibujando);
        EXPECT_EQ(eventos, 1 + 64 + 1) << "after the axes, each sample and the graph";
        const std::vector<Trazo> dots = b.trazos(Trazo::Clase::puntoRelleno);
        EXPECT_EQ(dots.size(), c.puntos);
        std::size_t bajadas = 0;
        std::size_t lineas = 0;
        std::size_t k = 0;  // the dot of the sample this line ends at
        double finX = 0;
        double finY = 0;
        for (const Trazo& t : b.superficie.trazos()) {
            if (t.clase == Trazo::Clase::puntoRelleno) {
                EXPECT_EQ(t.color, negro);
                EXPECT_EQ(t.radio, 20);
                continue;
            }
            if (t.color != azul) continue;
            ++lineas;
            if (t.clase == Trazo::Clase::punto) {
                // A sample on the pixel of the one before also ends in a dot; only a dot
                // elsewhere is the pen going down.
                if (lineas == 1 || t.X2 != finX || t.Y2 != finY) ++bajadas;
            } else {
                ASSERT_EQ(t.clase, Trazo::Clase::continua);
                EXPECT_FALSE(t.X1 == t.X2 && t.Y1 == t.Y2);
                // Between the dots of two neighbouring samples, never across a gap: at most
                // a chord of 0.1 radians of radius 5 (or a step of the ln curve), a few
                // hundred twips, where the exit and re-entry are thousands apart.
                EXPECT_LT(std::hypot(t.X2 - t.X1, t.Y2 - t.Y1), 1000) << k;
            }
            finX = t.X2;
            finY = t.Y2;
            if (k < dots.size()) {
                EXPECT_EQ(t.X2, dots[k].X1);
                EXPECT_EQ(t.Y2, dots[k].Y1);
            }
            ++k;
        }
        EXPECT_EQ(bajadas, c.piezas);
        EXPECT_EQ(lineas, dots.size())
            << "one line or dot in the graph's colour per visible sample";
    }
}

// A cardioid and a rose as the polar tab stores them, and the same maps without "polar_r", as
// a reader that does not know the key sees them: the same points, only without the dots.
TEST(Polar, DrawnAsTheLineOfItsParametricCurveWithoutDots) {
    for (const char* r : {"5*(1+cos(t))", "8*cos(3*t)"}) {
        SCOPED_TRACE(r);
        MapaOrdenado<std::string> polar =
            parametrica(ecuacionXPolar(r).c_str(), ecuacionYPolar(r).c_str(), "0", "360", "2");
        polar.set(std::string(clavePolarR), r);
        MapaOrdenado<std::string> anterior = polar;
        anterior.remove(clavePolarR);

        std::vector<Trazo> lineas[2];
        std::size_t puntos[2] = {0, 0};
        int i = 0;
        for (const auto& mapa : {polar, anterior}) {
            Banco640 b;
            b.graficos.definirGrafico('r', "", {}, azul, tipoParametrica, mapa);
            b.cargar(-12, 12, -12, 12);
            ASSERT_TRUE(b.nucleo.redibujar());
            for (const Trazo& t : b.superficie.trazos())
                if (t.color == azul) lineas[i].push_back(t);
            puntos[i] = b.trazos(Trazo::Clase::puntoRelleno).size();
            ++i;
        }
        EXPECT_EQ(puntos[0], 0u);
        EXPECT_EQ(puntos[1], 181u);  // t = 0, 2, ..., 360
        ASSERT_EQ(lineas[0].size(), 181u);
        ASSERT_EQ(lineas[0].size(), lineas[1].size());
        for (std::size_t k = 0; k < lineas[0].size(); ++k) {
            EXPECT_EQ(lineas[0][k].clase, lineas[1][k].clase) << k;
            EXPECT_EQ(lineas[0][k].X2, lineas[1][k].X2) << k;
            EXPECT_EQ(lineas[0][k].Y2, lineas[1][k].Y2) << k;
        }
    }
}

TEST(Parametrica, EscStopsTheCurveAfterTheCurrentSample) {
    Banco640 b;
    b.graficos.definirGrafico(
        't', "", {}, azul, tipoParametrica,
        parametrica("5*cos(t*57.2957795130823)", "5*sen(t*57.2957795130823)", "0", "6,3", "0,1"));
    b.graficos.definirGrafico('u', "x", {}, rojo, tipoFuncion, {});
    b.cargar(-10, 10, -10, 10);
    b.ventana.alProcesarEventos = [&] {
        if (b.trazos(Trazo::Clase::puntoRelleno).size() == 10) b.nucleo.detenerDibujo();
    };
    ASSERT_TRUE(b.nucleo.redibujar());
    EXPECT_EQ(b.trazos(Trazo::Clase::puntoRelleno).size(), 10u);
    EXPECT_FALSE(b.nucleo.dibujando);
    EXPECT_EQ(b.piezas(rojo).size(), 1u) << "the graphs after it are still drawn";
}

TEST(PasosDiminutos, SheavesAndCurvesFromHandEditedDocumentsStillEnd) {
    Banco640 b;
    b.graficos.definirGrafico('t', "", {}, azul, tipoParametrica,
                              parametrica("t+100", "t", "0", "1", "1E-300"));  // off the view
    b.graficos.definirGrafico(
        'z', "P*x+100", {}, rojo, tipoHaz,
        {{"parametro", "P"}, {"inicio", "0"}, {"fin", "1"}, {"variacion", "1E-300"}});
    b.cargar(-10, 10, -10, 10);
    b.nucleo.limiteMiembros = limiteMiembrosHaz;
    b.nucleo.limiteMuestras = limiteMuestrasParametricas;
    int eventos = 0;
    b.ventana.alProcesarEventos = [&] { ++eventos; };
    ASSERT_TRUE(b.nucleo.redibujar());
    // The axes, every sample and member, and each graph.
    EXPECT_EQ(eventos, 1 + limiteMuestrasParametricas + limiteMiembrosHaz + 2);
}

TEST(Haz, DrawsOneMemberForEachParameterValueUntilStopped) {
    const MapaOrdenado<std::string> parametros{
        {"parametro", "P"}, {"inicio", "0"}, {"fin", "2"}, {"variacion", "0,5"}};
    struct Caso {
        std::optional<std::size_t> pararEnMiembro;
        std::vector<double> miembros;
    };
    // clang-format off
    const Caso casos[] = {
        {std::nullopt, {0, 0.5, 1, 1.5, 2}},
        {2, {0, 0.5}},  // Esc while the second member is drawn
        {1, {0}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco640 b;
        b.graficos.definirGrafico('h', "P+0*x", {}, verde, tipoHaz, parametros);
        b.cargar(-10, 10, -10, 10);
        b.ventana.alProcesarEventos = [&] {
            if (c.pararEnMiembro && b.piezas(verde).size() == *c.pararEnMiembro)
                b.nucleo.detenerDibujo();
        };
        ASSERT_TRUE(b.nucleo.redibujar());
        EXPECT_FALSE(b.nucleo.dibujando);
        const auto piezas = b.piezas(verde);
        ASSERT_EQ(piezas.size(), c.miembros.size());
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            EXPECT_EQ(piezas[i].size(), 150u);
            for (const PuntoSuperficie& p : piezas[i])
                EXPECT_EQ(p.Y, b.nucleo.vista.pantallaY(c.miembros[i])) << i;
        }
    }
}

struct Union {
    PuntoSuperficie desde;
    PuntoSuperficie hasta;
};

bool operator==(const PuntoSuperficie& a, const PuntoSuperficie& b) {
    return a.X == b.X && a.Y == b.Y;
}

TEST(Conica, HalvesAreJoinedAtTheirVertices) {
    enum class Lado { izquierdo, derecho };
    struct Caso {
        const char* nombre;
        char tipo;
        MapaOrdenado<std::string> valores;
        double xi;
        std::size_t piezasPorMitad;
        double verticeIzquierdo, verticeDerecho, alturaVertices;
        std::vector<Lado> uniones;
    };
    // clang-format off
    const Caso casos[] = {
        {"circumference", tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}, -10, 1, -5, 5, 0, {Lado::izquierdo, Lado::derecho}},
        // The halves start at the left border, where X is 0 and counts as not recorded.
        {"circumference cut on the left", tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}, -3, 1, -5, 5, 0, {Lado::derecho}},
        {"ellipse", tipoElipse, {{"h", "1"}, {"k", "2"}, {"a", "6"}, {"b", "3"}}, -10, 1, -5, 7, 2, {Lado::izquierdo, Lado::derecho}},
        {"hyperbola", tipoHiperbola, {{"h", "0"}, {"k", "0"}, {"a", "2"}, {"c", "3"}}, -10, 2, -2, 2, 0, {Lado::izquierdo, Lado::derecho}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco640 b;
        b.graficos.definirGrafico('c', c.nombre, {}, rojo, c.tipo,
                                  parametrosConica(c.tipo, c.valores));
        b.cargar(c.xi, 10, -10, 10);
        ASSERT_TRUE(b.nucleo.redibujar());
        const Vista& v = b.nucleo.vista;
        const auto piezas = b.piezas(rojo);
        ASSERT_EQ(piezas.size(), 2 * c.piezasPorMitad);
        const auto& superior = piezas;
        const std::size_t n = c.piezasPorMitad;
        const PuntoSuperficie L{v.pantallaX(c.verticeIzquierdo), v.pantallaY(c.alturaVertices)};
        const PuntoSuperficie R{v.pantallaX(c.verticeDerecho), v.pantallaY(c.alturaVertices)};
        // Circumference and ellipse: both halves run from near L to near R. Hyperbola: each
        // half has a left branch ending near L and a right one starting near R.
        const bool hiperbola = c.tipo == tipoHiperbola;
        const PuntoSuperficie izquierda0 = hiperbola ? superior[0].back() : superior[0].front();
        const PuntoSuperficie izquierda1 = hiperbola ? superior[n].back() : superior[n].front();
        const PuntoSuperficie derecha0 = hiperbola ? superior[1].front() : superior[0].back();
        const PuntoSuperficie derecha1 = hiperbola ? superior[n + 1].front() : superior[n].back();
        std::vector<Union> esperadas;
        for (Lado lado : c.uniones) {
            if (lado == Lado::izquierdo) {
                esperadas.push_back({izquierda0, L});
                esperadas.push_back({L, izquierda1});
            } else {
                esperadas.push_back({derecha0, R});
                esperadas.push_back({R, derecha1});
            }
        }
        std::vector<Union> uniones;
        for (const Trazo& t : b.trazos(Trazo::Clase::linea))
            if (t.color == rojo) uniones.push_back({{t.X1, t.Y1}, {t.X2, t.Y2}});
        ASSERT_EQ(uniones.size(), esperadas.size());
        for (std::size_t i = 0; i < uniones.size(); ++i) {
            EXPECT_TRUE(uniones[i].desde == esperadas[i].desde) << i;
            EXPECT_TRUE(uniones[i].hasta == esperadas[i].hasta) << i;
        }
        // The upper half lies above the lower one.
        for (const PuntoSuperficie& p : piezas[0]) EXPECT_LE(p.Y, v.pantallaY(c.alturaVertices));
        for (const PuntoSuperficie& p : piezas[n]) EXPECT_GE(p.Y, v.pantallaY(c.alturaVertices));
        EXPECT_TRUE(b.ventana.criticos.empty());
    }
}

TEST(Reporte, TheLastFailureOfThePlotIsReportedOnceWhenCritical) {
    const Traduccion ingles{"EN"};
    struct Caso {
        const char* nombre;
        std::vector<std::pair<char, const char*>> graficos;
        char activo;
        std::string idioma;
        std::optional<std::string> reporte;
        char nombreReporte;
    };
    const std::string noEntendido = "Error: No se entiende el elemento: 'x$'";
    // clang-format off
    const Caso casos[] = {
        {"syntax error", {{'b', "x$"}}, 'b', "ES", noEntendido, 'b'},
        {"syntax error, English", {{'b', "x$"}}, 'b', "EN", ingles.traducir("Error: No se entiende el elemento: ") + "'x$'", 'b'},
        // The report names the graph that failed, not the active one the plot restored.
        {"names the failed graph", {{'a', "x"}, {'b', "x$"}}, 'a', "ES", noEntendido, 'b'},
        {"names the failed graph before the active one", {{'b', "x$"}, {'f', "x"}}, 'f', "ES", noEntendido, 'b'},
        {"a later domain failure is the last one", {{'a', "x$"}, {'b', "raiz2(x)"}}, 'a', "ES", std::nullopt, 0},
        {"domain failures only", {{'a', "raiz2(x)"}, {'b', "ln(x)"}}, 'a', "ES", std::nullopt, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco640 b;
        b.traduccion.idioma = c.idioma;
        for (const auto& [letra, ecuacion] : c.graficos)
            b.graficos.definirGrafico(letra, ecuacion, {}, rojo + letra, tipoFuncion, {});
        b.activo = b.graficos[c.activo];
        b.cargar(-10, 10, -10, 10);
        ASSERT_TRUE(b.nucleo.redibujar());
        if (!c.reporte) {
            EXPECT_TRUE(b.ventana.criticos.empty());
            continue;
        }
        ASSERT_EQ(b.ventana.criticos.size(), 1u);
        EXPECT_EQ(b.ventana.criticos[0].first, *c.reporte);
        EXPECT_EQ(b.ventana.criticos[0].second, c.nombreReporte);
        for (const auto& [letra, ecuacion] : c.graficos)
            if (std::string_view(ecuacion) == "x$") {
                EXPECT_TRUE(b.piezas(rojo + letra).empty());
            }
    }
}

// The text left after a plot is that of the last evaluation that failed, in drawing order.
TEST(Reporte, TheFailureTextIsThatOfTheLastFailedEvaluation) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<char, const char*>> funciones;
        MapaOrdenado<std::string> parametrica;  // graph "t" when not empty
        const char* ultimaFallida;              // evaluated at `x` (and t) for the expected text
        double x;
        double t;
    };
    // clang-format off
    const Caso casos[] = {
        {"two functions failing differently by x", {{'a', "ln(x-1)+log(-x)"}}, {}, "log(-x)", 10, 0},
        {"the later graph's failure", {{'a', "x$"}, {'b', "raiz2(-x)"}}, {}, "raiz2(-x)", 10, 0},
        {"a domain failure then none", {{'a', "raiz2(x)"}, {'b', "x"}}, {}, "raiz2(x)", -0.1, 0},
        {"parametric y(t) failing at its last sample", {{'a', "1/0"}}, {{"ecuacion_xt", "t"}, {"ecuacion_yt", "ln(2-t)"}, {"inicio", "0"}, {"fin", "2"}, {"variacion", "1"}}, "ln(2-t)", 0, 2},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco640 b;
        for (const auto& [letra, ecuacion] : c.funciones)
            b.graficos.definirGrafico(letra, ecuacion, {}, rojo, tipoFuncion, {});
        if (!c.parametrica.empty())
            b.graficos.definirGrafico('t', "", {}, azul, tipoParametrica, c.parametrica);
        b.cargar(-10, 10, -10, 10);
        ASSERT_TRUE(b.nucleo.redibujar());
        std::string fallo = "sin cambios";
        b.nucleo.dibujarGraficos(fallo);
        std::string esperado;
        b.evaluador.fijarT(c.t);
        double y = 0;
        ASSERT_FALSE(b.evaluador.evaluar(c.x, compilar(c.ultimaFallida), y, esperado));
        // The sample nearest to the expected x fails with the same text.
        EXPECT_EQ(fallo, esperado);
    }
}

TEST(Estado, ThePanelsNameEachGraphAndItsPositionThenTheRange) {
    for (const std::string idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        Banco640 b;
        b.traduccion.idioma = idioma;
        for (char letra : {'a', 'f', 'z'})
            b.graficos.definirGrafico(letra, "x", {}, 0, tipoFuncion, {});
        b.activo = b.graficos['f'];
        b.cargar(-10, 10, -5, 5);
        ASSERT_TRUE(b.nucleo.redibujar());
        const std::string g = idioma == "ES" ? " [GRAFICANDO]... " : " [GRAPHING]... ";
        const std::string de = idioma == "ES" ? " de " : " of ";
        const std::vector<VentanaFalsa::Estado> esperados{
            {g + "a(x)", " (1" + de + "3)", "", ""},
            {g + "f(x)", " (6" + de + "3)", "", ""},
            {g + "z(x)", " (26" + de + "3)", "", ""},
            {" Xmin=-10  ", " XMAX=10  ", " Ymin=-5  ", " YMAX=5  "},
        };
        EXPECT_EQ(b.ventana.estados, esperados);
        // The active graph is "f" again at the end, and the window was told.
        EXPECT_EQ(b.ventana.activados, std::vector<char>{'f'});
        EXPECT_EQ(b.nucleo.graficoActivo(), b.graficos['f']);
    }
}

TEST(Redibujo, ARedrawAskedForWhileDrawingIsIgnored) {
    Banco640 b;
    b.graficos.definirGrafico('f', "x", {}, rojo, tipoFuncion, {});
    b.cargar(-10, 10, -10, 10);
    int anidados = 0;
    b.ventana.alProcesarEventos = [&] { anidados += b.nucleo.redibujar() ? 0 : 1; };
    ASSERT_TRUE(b.nucleo.redibujar());
    EXPECT_EQ(anidados, 2);
    EXPECT_EQ(b.superficie.limpiezas(), 1);
    EXPECT_EQ(b.piezas(rojo).size(), 1u);
}

}  // namespace
}  // namespace orv
