// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/cajas.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Cajas, ErrorReportInBothLanguages) {
    Traduccion t;
    // The box text is a fixed sentence, a CR LF, the "Causa: " label and then the cause as it was
    // passed in.
    EXPECT_EQ(
        cajaError(t, "x mínimo"),
        (Caja{"ORV - Reporte de errores", "No se puede realizar la operación.\r\nCausa: x mínimo",
              Caja::Icono::critico}));
    // Changing idioma on the same object is enough to switch language, since the next call reads
    // it anew.
    t.idioma = "EN";
    EXPECT_EQ(cajaError(t, "x"),
              (Caja{"ORV - Error report", "Cannot perform requested action.\r\nReason: x",
                    Caja::Icono::critico}));
    // An empty cause gives a result that tests false, so there is no box to show.
    EXPECT_FALSE(cajaError(t, ""));
}

TEST(Cajas, AttentionKeepsTheCallersText) {
    Traduccion t;
    const auto c = cajaAtencion(t, "Could not save file.");
    // Stops the test here when there is no box, because the arrows below would dereference an
    // empty result.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titulo, "ORV - ATENCIÓN");
    EXPECT_EQ(c->texto, "Could not save file.");
    EXPECT_EQ(c->icono, Caja::Icono::critico);
    EXPECT_FALSE(cajaAtencion(t, ""));
}

TEST(Cajas, InformationTranslatesItsTextAndShowsEvenWhenEmpty) {
    Traduccion t;
    t.idioma = "EN";
    EXPECT_EQ(cajaInformacion(t, "Operación cancelada."),
              (Caja{"Information", "Cancelled operation.", Caja::Icono::ninguno}));
    // Unlike the error and attention boxes, an empty text still gives a box, so the result is used
    // with a plain dot and no check.
    EXPECT_EQ(cajaInformacion(t, "").texto, "");
}

TEST(Cajas, CriticalReportOnlyForCriticalTexts) {
    Traduccion t;
    const auto c = cajaErrorCritico(t, "Error de sintaxis.", "b");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titulo, "ORV - Reporte de errores criticos");
    EXPECT_EQ(c->texto,
              "Operación cancelada.\r\nCausa: Error de sintaxis.\r\nDetalle: gráfico activo b");
    EXPECT_FALSE(cajaErrorCritico(t, "Error en Función", "b"));
    t.idioma = "EN";
    // The critical texts are sought in the current language, so the Spanish text that gave a box
    // above gives none once idioma is EN.
    EXPECT_FALSE(cajaErrorCritico(t, "Error de sintaxis.", "b"));
    EXPECT_TRUE(cajaErrorCritico(t, "Syntax error.", "b"));
}

TEST(Cajas, TheQuestionBeforeDiscardingUnsavedGraphsInBothLanguages) {
    Traduccion t;
    Caja c = cajaGuardarCambios(t);
    EXPECT_EQ(c.titulo, "ORV");
    EXPECT_EQ(c.texto,
              "Los gráficos tienen cambios sin guardar. ¿Desea guardarlos antes de continuar?");
    EXPECT_EQ(c.icono, Caja::Icono::advertencia);
    EXPECT_EQ(c.botones, Caja::Botones::guardarDescartarCancelar);
    EXPECT_EQ(c.leyendasBotones, (std::vector<std::string>{"&Guardar", "&Descartar", "&Cancelar"}));
    t.idioma = "EN";
    c = cajaGuardarCambios(t);
    EXPECT_EQ(c.titulo, "ORV");
    EXPECT_EQ(c.texto,
              "The graphs have unsaved changes. Do you want to save them before going on?");
    EXPECT_EQ(c.leyendasBotones, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
}

}  // namespace
}  // namespace orv
