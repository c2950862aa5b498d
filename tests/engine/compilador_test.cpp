// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compilador.h"

#include <gtest/gtest.h>

#include "engine/fuente_prueba.h"
#include "engine/lenguaje.h"
#include "engine/numeros.h"

namespace orv {
namespace {

struct Compilacion {
    const char* texto;
    const char* codigo;
};

TEST(Compilador, CompilesNamesInTableOrder) {
    // clang-format off
    const Compilacion casos[] = {
        {"sen(x)", "10@(x)"},
        {"2*Ln(X)", "2*4@(x)"},
        {"exp(-x^2)", "6@(-x^2)"},
        {"x!", "x#0"},
        {"lngamma(x)", "0@(x)"},
        {"gamma(x)", "1@(x)"},
        {"sqrt(x)+raiz2(x)", "15@(x)+7@(x)"},
        {"log(x*10-0,2)+sen(90)+sig x!", "5@(x*10-0,2)+10@(90)+3@x#0"},
        {"Sen (X) + 2", "10@(x)+2"},
        {"", ""},
        {"trpl(8)", "17@(8)"},
        {"raiz3(8)", "8@(8)"},
        {"signo", "3@no"},       // a name inside a longer word is still a name
        {"2sen(x)", "210@(x)"},  // digits before a name join its number
        {"atan(x)", "a12@(x)"},  // "tan" is replaced before "atn"
        {"S E N ( 9 0 )", "10@(90)"},
        {"abs(x)+sgn(x)+inv(x)+cos(x)+atn(x)+sin(x)", "2@(x)+16@(x)+9@(x)+11@(x)+13@(x)+14@(x)"},
        {"5@x", "5@x"},
        {"x#0", "x#0"},
        {"2,5.1", "2,5.1"},
        {"pi", "(3,14159265358979)"},
        {"P i*x", "(3,14159265358979)*x"},
        {"sen(x*PI/180)", "10@(x*(3,14159265358979)/180)"},
        {"exp pi", "6@(3,14159265358979)"},  // the function is marked first
        {"expi", "6@i"},
        {"2pi", "2(3,14159265358979)"},      // no digit joins the constant
        {"pie3", "(3,14159265358979)e3"},    // nor an exponent
    };
    // clang-format on
    for (const auto& c : casos) EXPECT_EQ(compilar(c.texto), c.codigo) << c.texto;
}

TEST(Compilador, PiIsWrittenAsTheConstantTheLanguageHolds) {
    const std::string_view cifras = codigoPi.substr(1, codigoPi.size() - 2);
    ASSERT_EQ(codigoPi.front(), '(');
    ASSERT_EQ(codigoPi.back(), ')');
    double v = 0;
    ASSERT_TRUE(aNumero(cifras, v));
    EXPECT_EQ(v, constantePi);
    EXPECT_EQ(aTexto(constantePi), cifras);
}

TEST(Compilador, ParenthesisTest) {
    // clang-format off
    const std::pair<const char*, bool> casos[] = {
        {"(x+1)*(x)", true}, {"f()", true},   {"()(", true}, {"", true},   {"x", true},
        {"(x+1))", false},   {"((x)", false}, {")(", false}, {"(", false}, {"())(", true},
    };
    // clang-format on
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(parentesisBalanceados(texto), esperado) << texto;
}

TEST(Compilador, TheGraphsACodeRefersTo) {
    // clang-format off
    const std::pair<const char*, const char*> casos[] = {
        {"x+1", ""},
        {"g(x)+f(x+1)-f(x)", "fg"},
        {"F(x)", "f"},  // case ignored
        {"e(x)+x(1)+t(2)+p(3)+y(4)", ""},
        {"3@(x)+z(h(1))", "hz"},
        {"a", ""},
        {"a(", "a"},
    };
    // clang-format on
    for (const auto& [codigo, letras] : casos) EXPECT_EQ(referenciasDe(codigo), letras) << codigo;
}

TEST(Compilador, ArgumentOfFirstReference) {
    EXPECT_EQ(argumentoReferencia('f', "2*f(x-1)+f(3)"), "(x-1)");
    EXPECT_EQ(argumentoReferencia('f', "f((x+1)*2)"), "((x+1)*2)");
    EXPECT_EQ(argumentoReferencia('f', "f(x"), "(x");  // the code ends first
    EXPECT_EQ(argumentoReferencia('f', "2*f("), "");   // "(" is the last character
    EXPECT_EQ(argumentoReferencia('g', "2*f(x)"), "");
}

TEST(Compilador, ExpandsReferencesOncePerLetterThenWhatIsLeftWhereItStands) {
    prueba::FuentePrueba g;
    g.definir('f', "x^2");
    EXPECT_EQ(expandirReferencias("f(x)+f(x)", g), "((x)^2)+((x)^2)");
    // The same graph with another argument: expanded after the pass by letters.
    EXPECT_EQ(expandirReferencias("f(x)+f(2)", g), "((x)^2)+((2)^2)");
    EXPECT_EQ(expandirReferencias("f(x+1)-f(x)", g), "((x+1)^2)-((x)^2)");
    EXPECT_EQ(expandirReferencias("f(f(x))", g), "((((x)^2))^2)");
    EXPECT_EQ(expandirReferencias("F(x)+f(x)", g), "((x)^2)+((x)^2)");  // case ignored
    g.definir('f', "x^2+1");
    EXPECT_EQ(expandirReferencias("2*f(x-1)", g), "2*((x-1)^2+1)");
    EXPECT_EQ(expandirReferencias("q(x)", g), "()");  // a slot never used
    g.definir('f', "x+1");
    g.definir('g', "f(x)*2");
    g.definir('h', "g(x)");
    EXPECT_EQ(expandirReferencias("f(x)*2", g), "((x)+1)*2");  // the code of g
    // A body brings in references to earlier letters too (f before g, g before h): the pass
    // by letters leaves them, and they are expanded where they stand.
    EXPECT_EQ(expandirReferencias("g(x)", g), "((((x))+1)*2)");
    EXPECT_EQ(expandirReferencias("h(x)", g), "((((((x)))+1)*2))");
    // A graph in a cycle is left as the pass by letters leaves it; a slot never used leaves
    // "()" as before.
    g.definir('c', "d(x)*2");
    g.definir('d', "c(x)+1");
    g.definir('s', "s(x)");
    EXPECT_EQ(expandirReferencias("s(x)", g), "(s((x)))");
    EXPECT_EQ(expandirReferencias("c(x)+f(2)", g), "((c(((x)))+1)*2)+((2)+1)");
    EXPECT_EQ(referenciasDe(expandirReferencias("c(x)", g)), "c");
    EXPECT_EQ(expandirReferencias("3@no(x)", g), "3@n()");
    // Variable letters are never graph names.
    EXPECT_EQ(expandirReferencias("e(x)+x(1)+t(2)+p(3)+y(4)", g), "e(x)+x(1)+t(2)+p(3)+y(4)");
}

TEST(Compilador, ExpansionStopsAtTheLimit) {
    prueba::FuentePrueba g;
    // Each graph refers to the next three times: 3^20 copies of the last one.
    for (char c = 'a'; c < 'z'; ++c) {
        char siguiente = static_cast<char>(c + 1);
        while (siguiente == 'e' || siguiente == 'p' || siguiente == 't' || siguiente == 'x' ||
               siguiente == 'y')
            ++siguiente;
        if (c == 'e' || c == 'p' || c == 't' || c == 'x' || c == 'y') continue;
        if (siguiente > 'z') break;
        std::string s(1, siguiente);
        g.definir(c, s + "(x)+" + s + "(x)*" + s + "(x)");
    }
    g.definir('z', compilar("x^2+sen(x)"));
    bool excedido = false;
    const std::string r = expandirReferencias("a(x)", g, &excedido);
    EXPECT_TRUE(excedido);
    EXPECT_LE(r.size(), limiteCodigo);
    excedido = true;
    expandirReferencias("z(x)", g, &excedido);
    EXPECT_FALSE(excedido);
}

}  // namespace
}  // namespace orv
