// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_acerca_de.h"

#include <gtest/gtest.h>

#include <set>

#include "apoyo/escritorio_falso.h"
#include "apoyo/mensajes_falsos.h"
#include "apoyo/ventana_contada.h"

namespace orv {
namespace {

using prueba::VentanaContada;

struct Caja : VentanaAcercaDe {
    NucleoAcercaDe* nucleo = nullptr;
    int descargada = 0;
    void descargarAcercaDe() override {
        ++descargada;
        nucleo->descargar();
    }
};

struct Banco {
    Traduccion traduccion;
    prueba::EscritorioFalso escritorio;
    Caja caja;
    VentanaContada principal;
    // Declared last because it is built from the members above, which must exist first. No message
    // box is passed, so failures in a Banco stay silent.
    NucleoAcercaDe nucleo{traduccion, escritorio, caja, &principal};
    explicit Banco(const char* idioma) {
        // The language has to be set before cargar() and activar(), which fill in the texts for
        // it. The box's pointer must also be set before anything can unload it, since
        // descargarAcercaDe() follows it unchecked.
        traduccion.idioma = idioma;
        caja.nucleo = &nucleo;
        nucleo.cargar();
        nucleo.activar();
    }
};

TEST(FrmAcercaDe, CaptionsAndTextsInBothLanguages) {
    // clang-format off
    struct Fila { std::string_view control; const char* es; const char* en; };
    const Fila filas[] = {
        {controlAcercaDe::frmAcercaDe,              "Acerca de ORV...",   "About ORV..."},
        {controlAcercaDe::txtEncabezadoWeb,         "Sitio web oficial:", "Oficial Web site:"},
        {controlAcercaDe::txtEncabezadoComentarios, "Comentarios a",      "Send comments to:"},
        {controlAcercaDe::cmdAceptar,               "&Aceptar",           "&OK"},
        {controlAcercaDe::txtWeb,                   "https://orv.example.org/", "https://orv.example.org/"},
        {controlAcercaDe::txtMail,                  "orv@example.org",    "orv@example.org"},
    };
    // clang-format on
    Banco es("ES"), en("EN");
    for (const Fila& f : filas) {
        EXPECT_EQ(es.nucleo.texto(f.control), f.es);
        EXPECT_EQ(en.nucleo.texto(f.control), f.en);
    }
    // 17 is the 15 characters of "ORV alfa 2.8.81" plus the two of the line end; "alpha" has one
    // letter more, hence 18 in English. What follows the first line is not compared here.
    EXPECT_EQ(es.nucleo.texto(controlAcercaDe::txtVersion).substr(0, 17), "ORV alfa 2.8.81\r\n");
    EXPECT_EQ(en.nucleo.texto(controlAcercaDe::txtVersion).substr(0, 18), "ORV alpha 2.8.81\r\n");
    EXPECT_NE(es.nucleo.texto(controlAcercaDe::txtDerechos).find("\r\n"), std::string::npos);
}

TEST(FrmAcercaDe, AnotherLanguageKeepsTheCaptionsItHad) {
    Banco b("EN");
    b.traduccion.idioma = "FR";
    // activar() alone applies a change of language, with no second cargar(). With "FR" it leaves
    // the English captions in place instead of falling back to Spanish.
    b.nucleo.activar();
    EXPECT_EQ(b.nucleo.texto(controlAcercaDe::cmdAceptar), "&OK");
    b.traduccion.idioma = "ES";
    b.nucleo.activar();
    EXPECT_EQ(b.nucleo.texto(controlAcercaDe::cmdAceptar), "&Aceptar");
}

TEST(FrmAcercaDe, TheWebLinkOpensThePageOfTheLanguage) {
    Banco es("ES"), en("EN");
    // The label reads the same in both languages, but the page opened follows the language.
    es.nucleo.clicWeb();
    en.nucleo.clicWeb();
    EXPECT_EQ(es.escritorio.paginas, std::vector<std::string>{"https://orv.example.org/"});
    EXPECT_EQ(en.escritorio.paginas,
              std::vector<std::string>{"https://orv.example.org/en_index.htm"});
}

TEST(FrmAcercaDe, TheContactAddressOpensANewMessageInsteadOfSendingOne) {
    Banco b("ES");
    b.nucleo.clicMail();
    ASSERT_EQ(b.escritorio.correos.size(), 1u);
    EXPECT_EQ(b.escritorio.correos[0].direccion, "orv@example.org");
    EXPECT_EQ(b.escritorio.correos[0].asunto, "ORV");
}

TEST(FrmAcercaDe, NoMailProgramShowsNothingAndLeavesTheBoxOpen) {
    Banco b("ES");
    // The desktop now refuses each request. The counters below show that the refusal neither
    // closes the box nor brings back the main window.
    b.escritorio.responde = false;
    b.nucleo.clicMail();
    b.nucleo.clicWeb();
    EXPECT_EQ(b.caja.descargada, 0);
    EXPECT_EQ(b.principal.mostrada, 0);
}

// With a box to tell it, a link that no program opens is said, with the address to take
// elsewhere; the box over the About box does not bring the main window back.
TEST(FrmAcercaDe, WithoutBrowserOrMailProgramABoxSaysSoAndTheBoxStays) {
    struct Avisos : prueba::MensajesFalsos {
        NucleoAcercaDe* nucleo = nullptr;
        void mostrarAtencion(std::string_view texto) override {
            MensajesFalsos::mostrarAtencion(texto);
            // This call arrives while clicWeb() or clicMail() is still running. The core has to
            // ignore a deactivation caused by its own notice, or principal.mostrada would no
            // longer be 0 after the two failed clicks.
            nucleo->desactivar();  // the box takes the focus
        }
    };
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        // The conversion to std::string makes this a comparison of text; == on two const char*
        // would compare addresses.
        const bool es = std::string(idioma) == "ES";
        Traduccion traduccion;
        traduccion.idioma = idioma;
        prueba::EscritorioFalso escritorio;
        Caja caja;
        VentanaContada principal;
        Avisos avisos;
        NucleoAcercaDe nucleo{traduccion, escritorio, caja, &principal, &avisos};
        // The core is built from the box and the notices, so their pointers back to it can only be
        // filled in afterwards, and before the first click.
        caja.nucleo = avisos.nucleo = &nucleo;
        nucleo.cargar();
        nucleo.clicWeb();
        nucleo.clicMail();
        EXPECT_TRUE(avisos.atenciones.empty()) << "the desktop opened both";
        escritorio.responde = false;
        nucleo.clicWeb();
        nucleo.clicMail();
        const std::string web =
            es ? "https://orv.example.org/" : "https://orv.example.org/en_index.htm";
        // One notice for each refused click, in click order. The web notice quotes the page of the
        // language, not the address shown on the label.
        EXPECT_EQ(avisos.atenciones,
                  (std::vector<std::string>{
                      es ? "No se pudo abrir " + web + ": no hay ningún navegador web disponible."
                         : "Could not open " + web + ": no web browser is available.",
                      es ? "No se pudo escribir a orv@example.org: no hay ningún programa de "
                           "correo disponible."
                         : "Could not write to orv@example.org: no mail program is available."}));
        EXPECT_EQ(caja.descargada, 0);
        EXPECT_EQ(principal.mostrada, 0);
        // With no notice open, the same call counts as leaving the box, so ignoring deactivations
        // lasted only while a notice was up.
        nucleo.desactivar();
        EXPECT_EQ(principal.mostrada, 1) << "leaving the About box still brings it back";
    }
}

// Accepting, closing and losing the focus each show the main window exactly once. Accepting passes
// through both aceptar() and descargar(), so a second show in either would make the count 2.
TEST(FrmAcercaDe, TheMainWindowComesBackHoweverTheBoxCloses) {
    Banco aceptado("ES");
    aceptado.nucleo.aceptar();
    EXPECT_EQ(aceptado.caja.descargada, 1);
    EXPECT_EQ(aceptado.principal.mostrada, 1);

    Banco cerrado("ES");
    cerrado.nucleo.descargar();
    EXPECT_EQ(cerrado.principal.mostrada, 1);

    Banco dejado("ES");
    dejado.nucleo.desactivar();
    EXPECT_EQ(dejado.principal.mostrada, 1);
}

TEST(FrmAcercaDe, ControlNamesAreDistinct) {
    std::set<std::string_view> nombres;
    // A set drops repeated names, so the sizes agree only when no two controls share one.
    for (std::string_view c : controlAcercaDe::todos) nombres.insert(c);
    EXPECT_EQ(nombres.size(), controlAcercaDe::todos.size());
    EXPECT_EQ(controlAcercaDe::txtEncabezadoComentarios, "txtEncabezadoComentarios");
}

}  // namespace
}  // namespace orv
