// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/autoprueba.h"

#include <gtest/gtest.h>

#include "engine/evaluador.h"

namespace orv {
namespace {

TEST(Autoprueba, PassesWithTheEngine) {
    Traduccion t;
    SinGraficos g;
    Evaluador ev(t, g);
    // Starts with text in it, so the check below shows that a passing test empties the detail.
    std::string detalle = "x";
    EXPECT_TRUE(pruebaEvaluador(ev, detalle));
    EXPECT_EQ(detalle, "");
}

TEST(Autoprueba, RunsInDegreesAndLeavesTheUnitOfTheEvaluator) {
    Traduccion t;
    SinGraficos g;
    Evaluador ev(t, g);
    // Set to the unit the self-test does not use, so a unit left changed would show afterwards.
    ev.fijarUnidadAngulo(UnidadAngulo::radianes);
    std::string detalle;
    EXPECT_TRUE(pruebaEvaluador(ev, detalle)) << detalle;  // sen(90) is 1 in degrees only
    EXPECT_EQ(ev.unidadAngulo(), UnidadAngulo::radianes);
    double r = 0;
    // Evaluating again shows that radians are really in force, not just reported: the sine of 90
    // radians is about 0.894.
    ASSERT_TRUE(ev.evaluarEcuacion(0, "sen(90)", r));
    EXPECT_NE(r, 1);
}

TEST(Autoprueba, MessageInBothLanguages) {
    Traduccion t;
    EXPECT_EQ(mensajeAutoprueba(t, "Valores demasiado grandes para operar."),
              "Error: Se ha detectado un problema al probar alguna función en su sistema.\r\n"
              "Consecuencia: NO se puede iniciar el programa.\r\n\r\nDetalles de la prueba:\r\n"
              "Valores demasiado grandes para operar.");
    // The language is read at each call, so the same object now gives the English text.
    t.idioma = "EN";
    // A wrong value leaves the detail line empty.
    EXPECT_EQ(mensajeAutoprueba(t, ""),
              "Error detected while testing program functions.\r\nCannot start system.\r\n"
              "Test details:\r\n");
}

}  // namespace
}  // namespace orv
