// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_idioma.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/escritorio_falso.h"
#include "files/configuracion.h"

namespace orv {
namespace {

// What the window did, with the desktop's registration, in the order it happened.
struct VentanasAnotadas : VentanasIdioma {
    // A reference, so that the window and the desktop's callback in PrimeraVez write to one list
    // and their relative order can be checked. The list must outlive this object.
    std::vector<std::string>& hechos;
    explicit VentanasAnotadas(std::vector<std::string>& h) : hechos(h) {}
    void ocultarIdioma() override { hechos.push_back("ocultar"); }
    void mostrarPresentacion() override { hechos.push_back("presentacion"); }
};

// A first run: no language read yet, the settings in a fresh folder.
struct PrimeraVez {
    CarpetaTemporal carpeta;
    Programa programa;
    prueba::EscritorioFalso escritorio;
    std::vector<std::string> hechos;
    // Must stay below hechos, whose reference it takes, and above nucleo, which is built from it.
    VentanasAnotadas ventanas{hechos};
    // What config.ini held when the desktop was asked to register the type.
    std::string configAlRegistrar;
    // The folder with a space in its name checks that the paths reach the registration unchanged;
    // the first two come back as programa and iconoDocumento.
    NucleoIdioma nucleo{programa,
                        escritorio,
                        ventanas,
                        {"/opt/mi orv/bin/orv", "/opt/mi orv/share/orv/doc.svg", "/x/orv.svg"}};

    PrimeraVez() {
        programa.carpetaConfiguracion = carpeta.ruta();
        // This runs after the core is built, so the core meets the empty language only when it is
        // first used.
        programa.traduccion.idioma.clear();
        // The callback holds this object's address, so a PrimeraVez must not be copied or moved.
        escritorio.alRegistrar = [this](const TipoDocumento&) {
            // Reading the file during the registration shows the order of steps: the text is
            // complete only if the settings were saved before the desktop was asked.
            configAlRegistrar = leerBytes(carpeta / "config.ini");
            hechos.push_back("registrar");
        };
    }
};

TEST(FrmIdioma, AcceptingWithNoOptionSetChoosesSpanish) {
    PrimeraVez p;
    // No option is marked at first, so opcion() is empty, while opcionElegida() already answers 0,
    // the index that aceptar() then uses.
    EXPECT_FALSE(p.nucleo.opcion());
    EXPECT_EQ(p.nucleo.opcionElegida(), 0);
    p.nucleo.aceptar();
    EXPECT_EQ(p.programa.traduccion.idioma, "ES");
    // The language comes first, then "False", with a line end between them and none after the
    // last.
    EXPECT_EQ(p.configAlRegistrar, "ES\r\nFalse");
    ASSERT_EQ(p.escritorio.registrados.size(), 1u);
    const TipoDocumento& t = p.escritorio.registrados[0];
    EXPECT_EQ(t.extension, ".orv");
    EXPECT_EQ(t.clase, "orv");
    // The description in the chosen language is the main one and the other language goes along as
    // the second; choosing English swaps the two.
    EXPECT_EQ(t.descripcion, "Gráfico de funciones");
    EXPECT_EQ(t.idioma, "es");
    EXPECT_EQ(t.descripcionOtra, "Function graphic");
    EXPECT_EQ(t.idiomaOtra, "en");
    EXPECT_EQ(t.programa, "/opt/mi orv/bin/orv");
    EXPECT_EQ(t.iconoDocumento, "/opt/mi orv/share/orv/doc.svg");
    EXPECT_EQ(p.hechos, (std::vector<std::string>{"registrar", "ocultar", "presentacion"}));
}

TEST(FrmIdioma, EnglishIsStoredBeforeAnythingElseHappens) {
    PrimeraVez p;
    p.nucleo.clicOpcion(1);
    // A click changes the program's language at once, but registering, hiding and the splash wait
    // for aceptar().
    EXPECT_EQ(p.programa.traduccion.idioma, "EN");
    EXPECT_TRUE(p.hechos.empty());
    p.nucleo.aceptar();
    EXPECT_EQ(p.configAlRegistrar, "EN\r\nFalse");
    Configuracion leida;
    // The file is also read back with the program's own loader, so what was written is known to be
    // readable as well as equal to the expected bytes.
    ASSERT_TRUE(cargarConfiguracion(p.carpeta.ruta(), leida));
    EXPECT_EQ(leida.idioma, "EN");
    ASSERT_EQ(p.escritorio.registrados.size(), 1u);
    EXPECT_EQ(p.escritorio.registrados[0].descripcion, "Function graphic");
    EXPECT_EQ(p.escritorio.registrados[0].descripcionOtra, "Gráfico de funciones");
    EXPECT_EQ(p.escritorio.registrados[0].idioma, "en");
    EXPECT_EQ(p.escritorio.registrados[0].generico, "Mathematical function grapher");
    EXPECT_EQ(p.hechos, (std::vector<std::string>{"registrar", "ocultar", "presentacion"}));
}

TEST(FrmIdioma, AFailedRegistrationStillGoesOnToTheSplash) {
    PrimeraVez p;
    // The fake runs alRegistrar even when it answers with a failure, which is why "registrar"
    // still heads the list. The failure must not keep the window open or hold back the splash.
    p.escritorio.responde = false;
    p.nucleo.aceptar();
    EXPECT_EQ(p.hechos, (std::vector<std::string>{"registrar", "ocultar", "presentacion"}));
}

TEST(FrmIdioma, CaptionsFollowTheOptionClickedAndTheOptionsKeepTheirs) {
    PrimeraVez p;
    // clang-format off
    struct Fila { std::string_view control; const char* es; const char* en; };
    const Fila filas[] = {
        {controlIdioma::frmIdioma,  "Idioma",               "Language"},
        {controlIdioma::fraIdioma,  "Seleccione su idioma", "Select your language"},
        {controlIdioma::cmdAceptar, "&Aceptar",             "&OK"},
        {controlIdioma::optIdioma0, "Español",              "Español"},
        {controlIdioma::optIdioma1, "English",              "English"},
    };
    // clang-format on
    for (const Fila& f : filas) EXPECT_EQ(p.nucleo.caption(f.control), f.es) << f.es;
    p.nucleo.clicOpcion(1);
    for (const Fila& f : filas) EXPECT_EQ(p.nucleo.caption(f.control), f.en) << f.en;
    p.nucleo.clicOpcion(0);
    // An empty optional never equals 0, so this also shows that the click marked an option.
    EXPECT_EQ(p.nucleo.opcion(), 0);
    for (const Fila& f : filas) EXPECT_EQ(p.nucleo.caption(f.control), f.es) << f.es;
}

TEST(FrmIdioma, OnlyIndexesZeroAndOneSetALanguage) {
    PrimeraVez p;
    // Starting from English makes a wrong fallback visible: if 2 or -1 were taken as the default,
    // the language would turn to "ES".
    p.programa.traduccion.idioma = "EN";
    p.nucleo.fijarIdioma(2);
    p.nucleo.fijarIdioma(-1);
    EXPECT_EQ(p.programa.traduccion.idioma, "EN");
    p.nucleo.fijarIdioma(0);
    EXPECT_EQ(p.programa.traduccion.idioma, "ES");
}

TEST(FrmIdioma, ControlNamesAreDistinct) {
    std::set<std::string_view> nombres;
    for (std::string_view c : controlIdioma::todos) nombres.insert(c);
    // Two controls with the same name would make the set smaller than the list.
    EXPECT_EQ(nombres.size(), controlIdioma::todos.size());
    // The name keeps its index in parentheses, so it differs from the constant's identifier, and
    // lookups must use this form.
    EXPECT_EQ(controlIdioma::optIdioma1, "optIdioma(1)");
}

}  // namespace
}  // namespace orv
