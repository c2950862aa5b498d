// SPDX-License-Identifier: GPL-3.0-or-later
// The references between the graphs of a table: missing graphs, cycles and the graphs that
// use one about to be removed.
#include "model/referencias.h"

#include <string>

#include <gtest/gtest.h>

#include "model/tipos_grafico.h"

namespace orv {
namespace {

// f uses g and h; g uses h; h plain; k a parametric curve that uses f; m a sheaf that uses q,
// which was removed; c a circumference.
TablaGraficos tabla() {
    TablaGraficos t;
    t.definirGrafico('f', "g(x)+h(x)*2", {}, 0, tipoFuncion, {});
    t.definirGrafico('g', "h(x+1)-h(x)", {}, 0, tipoFuncion, {});
    t.definirGrafico('h', "x^2", {}, 0, tipoFuncion, {});
    t.definirGrafico('k', "", {}, 0, tipoParametrica,
                     {{"ecuacion_xt", "f(t)"},
                      {"ecuacion_yt", "t"},
                      {"inicio", "0"},
                      {"fin", "1"},
                      {"variacion", "0,1"}});
    t.definirGrafico('q', "x", {}, 0, tipoFuncion, {});
    t.quitarGrafico('q');
    t.definirGrafico('m', "P*q(x)", {}, 0, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "0"}, {"fin", "1"}, {"variacion", "1"}});
    MapaOrdenado<std::string> circulo{{"h", "0"}, {"k", "0"}, {"r", "1"}};
    agregarCodigosConica(obtenerTipo(tipoCircunferencia), circulo);
    t.definirGrafico('c', "", {}, 0, tipoCircunferencia, circulo);
    return t;
}

TEST(Referencias, OfEachKindOfGraph) {
    const TablaGraficos t = tabla();
    EXPECT_EQ(referenciasDeGrafico(t['f']), "gh");
    EXPECT_EQ(referenciasDeGrafico(t['k']), "f");
    EXPECT_EQ(referenciasDeGrafico(t['m']), "q");
    EXPECT_EQ(referenciasDeGrafico(t['c']), "");
}

TEST(Referencias, MissingGraphsAreThoseNotInUse) {
    const TablaGraficos t = tabla();
    EXPECT_EQ(graficosFaltantes(t, "fgh"), "");
    EXPECT_EQ(graficosFaltantes(t, "fqz"), "qz");  // q was removed, z never defined
}

TEST(Referencias, TheCycleAGraphWouldClose) {
    const TablaGraficos t = tabla();
    struct Caso {
        char nombre;
        const char* referidas;
        const char* ciclo;
    };
    // clang-format off
    const Caso casos[] = {
        {'h', "",   ""},
        {'h', "f",  "hfgh"},  // f uses g, g uses h: h would use f
        {'h', "g",  "hgh"},
        {'g', "g",  "gg"},    // itself
        {'d', "f",  ""},      // a new graph using others that never come back
        {'f', "k",  ""},      // a parametric curve has no code to come back through
        {'q', "m",  "qmq"},   // m still uses q: a new q using m closes the cycle
        {'z', "z",  "zz"},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(cicloDeReferencias(t, c.nombre, c.referidas), c.ciclo)
            << c.nombre << " using " << c.referidas;
    // d uses f and f uses d: through the table.
    TablaGraficos u;
    u.definirGrafico('f', "d(x)*2", {}, 0, tipoFuncion, {});
    EXPECT_EQ(cicloDeReferencias(u, 'd', "f"), "dfd");
}

TEST(Referencias, TheGraphsThatUseTheOnesRemoved) {
    const TablaGraficos t = tabla();
    EXPECT_EQ(graficosQueUsan(t, "h"), "fg");
    EXPECT_EQ(graficosQueUsan(t, "f"), "k");
    EXPECT_EQ(graficosQueUsan(t, "fgh"), "k");  // those removed together are not named
    EXPECT_EQ(graficosQueUsan(t, "c"), "");
    EXPECT_EQ(graficosQueUsan(t, "q"), "m");  // already removed, still used
}

TEST(Referencias, LettersAsTheBoxesListThem) {
    EXPECT_EQ(listaDeLetras("", "ES"), "");
    EXPECT_EQ(listaDeLetras("b", "ES"), "b");
    EXPECT_EQ(listaDeLetras("bc", "ES"), "b y c");
    EXPECT_EQ(listaDeLetras("bcd", "EN"), "b, c and d");
}

}  // namespace
}  // namespace orv
