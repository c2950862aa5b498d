// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tipos_grafico.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/compilador.h"
#include "model/tabla_graficos.h"

namespace orv {
namespace {

using Mapa = MapaOrdenado<std::string>;

// F, Z and T have no template because their code comes from typed equations. Only C, E and H have
// two halves, and their second formula is the first one with the sign of the root changed; P needs
// a single formula.
TEST(TiposGrafico, TemplatesPerTypeLetter) {
    // clang-format off
    const TipoGrafico casos[] = {
        {'F', false, "", ""},
        {'C', true, "7@(r^2-(h-x)^2)+k", "-7@(r^2-(h-x)^2)+k"},
        {'E', true, "7@((1-(x-h)^2/a^2)*b^2)+k", "-7@((1-(x-h)^2/a^2)*b^2)+k"},
        {'P', false, "a*x^2-2*h*a*x+a*h^2+k", ""},
        {'H', true, "7@(((x-h)^2/a^2-1)*(c^2-a^2))+k", "-7@(((x-h)^2/a^2-1)*(c^2-a^2))+k"},
        {'Z', false, "", ""},
        {'T', false, "", ""},
    };
    // clang-format on
    for (const TipoGrafico& esperado : casos) {
        SCOPED_TRACE(esperado.tipo);
        const TipoGrafico& t = obtenerTipo(esperado.tipo);
        EXPECT_EQ(t.tipo, esperado.tipo);
        EXPECT_EQ(t.dosMitades, esperado.dosMitades);
        EXPECT_EQ(t.formula1, esperado.formula1);
        EXPECT_EQ(t.formula2, esperado.formula2);
        // The templates are code already: compiling them must not change them.
        EXPECT_EQ(compilar(t.formula1), t.formula1);
        // For the types with a single formula or none this compiles an empty text, which has to
        // stay empty.
        EXPECT_EQ(compilar(t.formula2), t.formula2);
    }
}

TEST(TiposGrafico, OnlyTheSevenTypeLettersHaveATemplate) {
    const std::string conPlantilla = "CEFHPTZ";
    const auto& tabla = tiposGrafico();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        // The table is indexed by the distance from 'A', so index 2 must hold C and index 5 must
        // hold F. Letters without a type keep a default record in their place, which is what an
        // unknown letter gets back.
        const char letra = static_cast<char>('A' + i);
        if (conPlantilla.find(letra) != std::string::npos)
            EXPECT_EQ(tabla[i].tipo, letra);
        else
            EXPECT_EQ(tabla[i], TipoGrafico{}) << letra;
    }
    for (char letra : {'Q', 'A', 'c', 'f', '\0', '@', '[', '7'})
        EXPECT_EQ(obtenerTipo(letra), TipoGrafico{}) << static_cast<int>(letra);
}

// Builds a record by hand, without going through the table, so nothing is compiled or checked.
// That allows type letters and maps that a definition would have completed or altered.
Grafico grafico(char nombre, char tipo, std::string ecuacion, Mapa mapa = {}) {
    Grafico g;
    g.nombre = nombre;
    g.tipo = tipo;
    g.ecuacion = std::move(ecuacion);
    // This text appears in none of the expected results, so a display text taken from the code
    // instead of the equation makes the comparison fail.
    g.codigo = "no debe mostrarse";
    g.definido = true;
    g.parametrosGrafico = std::move(mapa);
    return g;
}

// F puts the name and (x) before the equation, and Z adds its parameter and range. C, E, H, P and
// T show the equation alone, and an unknown letter, a lower case f included, gives an empty text.
TEST(TiposGrafico, DisplayTextPerType) {
    const Mapa haz{{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}, {"variacion", "1"}};
    const Mapa hazNegativo{{"parametro", "P"}, {"inicio", "-1"}, {"fin", "1"}};
    // The parameter keeps its case and the limits are copied as typed, so 0,5 and 2.5 appear with
    // their different decimal signs instead of as formatted numbers.
    const Mapa hazMinuscula{{"parametro", "p"}, {"inicio", "0,5"}, {"fin", "2.5"}};
    struct Caso {
        Grafico g;
        std::string texto;
    };
    // clang-format off
    const Caso casos[] = {
        {grafico('f', 'F', "x^2+1"), "f(x)=x^2+1"},
        {grafico('a', 'F', "sen(x)"), "a(x)=sen(x)"},  // the equation as typed, not its code
        {grafico('g', 'Z', "P*x", haz), "g(x,P)=P*x [1<=P<=5]"},
        {grafico('h', 'Z', "P*x^2", hazNegativo), "h(x,P)=P*x^2 [-1<=P<=1]"},
        {grafico('k', 'Z', "p+x", hazMinuscula), "k(x,p)=p+x [0,5<=p<=2.5]"},
        {grafico('c', 'C', "Centro=(0;0) Radio=2", {{"r", "2"}}), "Centro=(0;0) Radio=2"},
        {grafico('d', 'E', "Elipse (1;2) 3 1"), "Elipse (1;2) 3 1"},
        {grafico('j', 'H', "Hiperbola"), "Hiperbola"},
        {grafico('m', 'P', "Foco=(0;1) Directriz=2"), "Foco=(0;1) Directriz=2"},
        {grafico('n', 'T', "X(t)=cos(t) Y(t)=sen(t)"), "X(t)=cos(t) Y(t)=sen(t)"},
        {grafico('q', 'Q', "x"), ""},
        {grafico('r', 'f', "x"), ""},
        {Grafico{}, ""},
    };
    // clang-format on
    for (const Caso& c : casos) EXPECT_EQ(textoGrafico(c.g), c.texto) << c.g.ecuacion;
}

// Here the table has compiled the equations, so equation and code really differ. The text must
// still show Sen(X) with its capitals.
TEST(TiposGrafico, DisplayTextOfGraphsDefinedInTheTable) {
    TablaGraficos tabla;
    tabla.definirGrafico('a', "Sen(X)", "", 0, 'F', {});
    tabla.definirGrafico('g', "P*x", "", 0, 'Z',
                         {{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}});
    EXPECT_EQ(textoGrafico(tabla['a']), "a(x)=Sen(X)");
    EXPECT_EQ(textoGrafico(tabla['g']), "g(x,P)=P*x [1<=P<=5]");
}

// A circle reads r, an ellipse and a hyperbola read a, and the other keys are ignored. Both 2,5
// and 2.5 are read as 2.5, with blanks around the number allowed. A result of 0 can mean a radius
// of 0, a key that is absent or a text that is not a number.
TEST(TiposGrafico, SemiAxisReadsTheNumberOfItsKey) {
    struct Caso {
        char tipo;
        Mapa mapa;
        double esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {'C', {{"h", "0"}, {"k", "0"}, {"r", "2,5"}}, 2.5},
        {'C', {{"h", "0"}, {"k", "0"}, {"r", "2.5"}}, 2.5},
        {'E', {{"h", "1"}, {"k", "1"}, {"a", "2,5"}, {"b", "1"}}, 2.5},
        {'E', {{"a", "2.5"}, {"b", "1"}}, 2.5},
        {'H', {{"h", "0"}, {"k", "0"}, {"a", "2,5"}, {"c", "4"}}, 2.5},
        {'H', {{"a", "2.5"}, {"c", "4"}}, 2.5},
        // The key depends on the type.
        {'C', {{"a", "7"}, {"r", "3"}}, 3},
        {'E', {{"r", "3"}, {"a", "7"}}, 7},
        {'H', {{"r", "3"}, {"a", "7"}}, 7},
        {'C', {{"r", "1,5E+2"}}, 150},
        {'C', {{"r", "0"}}, 0},
        {'E', {{"a", " 4 "}}, 4},
        // Nothing readable gives 0.
        {'C', {{"h", "1"}}, 0},
        {'C', {{"r", "dos"}}, 0},
        {'C', {{"r", ""}}, 0},
        {'F', {{"r", "3"}, {"a", "3"}}, 0},
    };
    // clang-format on
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        EXPECT_DOUBLE_EQ(semiejeGrafico(grafico('c', c.tipo, "", c.mapa)), c.esperado)
            << "case " << i << " type " << c.tipo;
    }
}

// The map's order decides the result. In a+b with a=b and b=2, the first key gives (b)+b and the
// second turns both into ((2))+(2). Likewise codigo1 has to come before c, or the c at its start
// would be replaced first and the longer key would no longer be found.
TEST(ReemplazarParametros, EachKeyInOrderWithoutRegardToCase) {
    struct Caso {
        const char* formula;
        Mapa mapa;
        const char* resultado;
    };
    // clang-format off
    const Caso casos[] = {
        {"7@(r^2-(h-x)^2)+k", {{"h", "1"}, {"k", "2"}, {"r", "3"}}, "7@((3)^2-((1)-x)^2)+(2)"},
        {"H*h+K", {{"h", "1"}, {"k", "-2"}}, "(1)*(1)+(-2)"},
        // Later keys act on what earlier ones left; what a key put in is not scanned again
        // by that key.
        {"a+b", {{"a", "b"}, {"b", "2"}}, "((2))+(2)"},
        {"aa", {{"a", "a"}}, "(a)(a)"},
        {"codigo1+c", {{"codigo1", "x"}, {"c", "5"}}, "(x)+(5)"},
        // Blanks of a field text do not reach the code.
        {"r^2", {{"r", " 2 "}}, "(2)^2"},
        {"x", {{"h", "1"}}, "x"},
        {"h", {}, "h"},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(reemplazarParametros(c.formula, c.mapa), c.resultado) << c.formula;

    // The template itself is left as it was.
    const std::string antes = obtenerTipo(tipoCircunferencia).formula1;
    // The result is dropped on purpose: only what the call does to the formula passed in matters
    // here.
    reemplazarParametros(obtenerTipo(tipoCircunferencia).formula1, {{"r", "1"}});
    // The text in antes is a copy made before the call, so a change to the shared template would
    // show. All circles start from this one, and numbers left in it would reach the next graph.
    EXPECT_EQ(obtenerTipo(tipoCircunferencia).formula1, antes);
}

}  // namespace
}  // namespace orv
