// SPDX-License-Identifier: GPL-3.0-or-later
// Every window, core or Qt, treats a control name it does not know as the same programming
// error: std::logic_error naming the window and the name.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/dialogo_falso.h"
#include "ui/editor/controles_editor.h"
#include "ui/editor/qt/frm_adm_graficos.h"
#include "ui/main/controles_principal.h"
#include "ui/main/qt/frm_datos_ini.h"
#include "ui/plot/controles_grafico.h"
#include "ui/shell/nucleo_acerca_de.h"
#include "ui/shell/nucleo_presentacion.h"
#include "ui/shell/qt/frm_ayuda.h"
#include "ui/shell/temas_ayuda.h"

namespace orv {
namespace {

TEST(NombresDeControles, AnUnknownNameIsTheSameProgrammingErrorEverywhere) {
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::DialogoFalso dialogo;
    FrmDatosIni principal(programa, grabadas.cajas, dialogo);
    FrmAdmGraficos editor(programa, grabadas.cajas, [](std::int32_t&, QWidget*) { return false; });
    FrmAyuda visor;
    struct Caso {
        const char* ventana;
        std::function<void()> preguntar;
    };
    const Caso casos[] = {
        {"frmDatosIni", [&] { principal.control("zz"); }},
        {"frmDatosIni", [&] { principal.accion("zz"); }},
        {"frmAdmGraficos", [&] { editor.campo("zz"); }},
        {"frmAdmGraficos", [&] { editor.leyendaMostrada("zz"); }},
        {"frmAyuda", [&] { visor.control("zz"); }},
        {"frmAyuda", [] { captionVisorAyuda("zz", "es"); }},
        {"frmGrafico", [] { captionGrafico("zz", "ES"); }},
    };
    for (const Caso& c : casos) {
        try {
            c.preguntar();
            ADD_FAILURE() << c.ventana << ": no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.ventana) + " has no ", 0), 0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("\"zz\""), std::string::npos) << e.what();
        }
    }
    // A known name without a widget of that kind is no error.
    EXPECT_EQ(principal.accion(controlPrincipal::listaG), nullptr);
    EXPECT_EQ(editor.campo(controlEditor::bAceptar), nullptr);
    EXPECT_NE(principal.control(controlPrincipal::listaG), nullptr);
}

}  // namespace
}  // namespace orv
