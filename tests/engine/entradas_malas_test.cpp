// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs no real user types, which must still end in a failure text, never in a crash.
#include <gtest/gtest.h>

#include "engine/evaluador.h"
#include "engine/fuente_prueba.h"
#include "i18n/traduccion.h"

namespace orv {
namespace {

const std::string textoLimite =
    "Error de sintaxis.\r\nLa expresión es demasiado larga o tiene demasiados paréntesis "
    "anidados.";

class EntradasMalas : public ::testing::Test {
  protected:
    Traduccion idioma;
    prueba::FuentePrueba graficos;
    Evaluador ev{idioma, graficos};

    std::string fallo(std::string_view texto, double x = 1) {
        double r = 0;
        std::string mensaje;
        if (ev.evaluar(x, compilar(texto), r, mensaje)) return "ok";
        return mensaje;
    }
};

TEST_F(EntradasMalas, OversizedCodesFailWithTheLimitText) {
    std::string mega;
    while (mega.size() < (1u << 20)) mega += "sen(x)+";
    mega += "x";
    EXPECT_EQ(fallo(mega), textoLimite);

    const std::string anidado = std::string(100000, '(') + "x" + std::string(100000, ')');
    EXPECT_EQ(fallo(anidado), textoLimite);
    std::string mensaje;
    EXPECT_FALSE(ev.probarEcuacion(anidado, mensaje));  // critical: the editor refuses it

    const std::string abiertos = std::string(100000, '(') + "x";
    EXPECT_EQ(fallo(abiertos), textoLimite);
}

TEST_F(EntradasMalas, ReferencesThatGrowWithoutBound) {
    // Each graph refers to the next one four times; the last is a plain function.
    std::string letras;
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'e' && c != 'p' && c != 't' && c != 'x' && c != 'y') letras += c;
    ASSERT_EQ(letras.size(), 21u);
    for (std::size_t i = 0; i + 1 < letras.size(); ++i) {
        const std::string s(1, letras[i + 1]);
        graficos.definir(letras[i], compilar(s + "(x)+" + s + "(x)*" + s + "(x)-" + s + "(x)"));
    }
    graficos.definir(letras.back(), compilar("x^2"));
    EXPECT_EQ(fallo("a(x)"), textoLimite);
    // A short chain stays well inside the limits.
    EXPECT_EQ(fallo("u(x)", 2), "ok");
}

TEST_F(EntradasMalas, CodeCharactersEverywhere) {
    std::string marcas;
    for (int i = 0; i < 5000; ++i) marcas += (i % 3) ? "@" : "#";
    const std::string casos[] = {marcas,      "@",    "#",   "@@",   "##", "1@@2", "#0#0#0",
                                 "0@0@0@0@x", "17@#", "(@)", "@(x)", "x@", "1#",   "2^#0"};
    for (const std::string& c : casos) {
        const std::string r = fallo(c, 3);
        EXPECT_NE(r, "ok") << c;
        EXPECT_FALSE(r.empty()) << c;
    }
    // Typed code characters act as in code: (3!)! and lngamma of lngamma(0).
    EXPECT_EQ(fallo("x#0#0", 3), "ok");
    EXPECT_EQ(fallo("0@0@x", 3), "La función LnGamma no existe para el valor solicitado.");
}

TEST_F(EntradasMalas, FunctionNumbersBeyondAnyInteger) {
    // Written before a name the digits join its number; one far beyond int's range must be
    // refused as any other number outside the table, one sample or a run of them.
    const char* casos[] = {"9999999999sen(x)", "99999999999999999999cos x",
                           "1e300@x",          "-1e300@x",
                           "x+4294967306@x",   "1e308@x"};
    const double equis[] = {-3.0, 0.0, 2.5};
    for (const char* c : casos) {
        EXPECT_EQ(fallo(c), "Error de sintaxis.") << c;
        double y[3];
        std::uint8_t exito[3];
        EXPECT_EQ(ev.evaluarLote(compilar(c), equis, 3, y, exito), 3u) << c;
        EXPECT_EQ(ev.textoFallo(), "Error de sintaxis.") << c;
    }
}

TEST_F(EntradasMalas, BytesOutsideTheLanguage) {
    EXPECT_EQ(fallo("√x"), "Error: No se entiende el elemento: '√x'");
    EXPECT_EQ(fallo("x²"), "Error: No se entiende el elemento: 'x²'");
    EXPECT_EQ(fallo("ÉXITO"), "Error: No se entiende el elemento: 'Éxito'");
    EXPECT_EQ(fallo(std::string("x\0+1", 4)),
              std::string("Error: No se entiende el elemento: 'x\0'", 39));
    EXPECT_EQ(fallo(std::string(1000, '\0')),
              "Error: No se entiende el elemento: '" + std::string(1000, '\0') + "'");
    EXPECT_EQ(fallo("\xff\xfe+1"), "Error: No se entiende el elemento: '\xff\xfe'");
}

}  // namespace
}  // namespace orv
