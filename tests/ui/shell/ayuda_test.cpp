// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ayuda.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "apoyo/escritorio_falso.h"
#include "platform/asociacion.h"
#include "ui/shell/producto.h"

namespace orv {
namespace {

// These tests cover the small functions that link the shell to the desktop: the help document,
// topic or web page that goes with a language or window, and the registration of the document
// type. The desktop is a fake that keeps each request, so the tests compare what it was asked. The
// closing tests hold that registration and the product version against the installed files and the
// project's version.
TEST(Ayuda, TheHelpDocumentByLanguage) {
    EXPECT_EQ(archivoAyuda("ES"), "ayuda_es.hlp");
    EXPECT_EQ(archivoAyuda("EN"), "ayuda_en.hlp");
    // The match is exact, so lower case is as unknown as "FR". An unknown language gives an empty
    // name, with no default document.
    EXPECT_EQ(archivoAyuda("es"), "");
    EXPECT_EQ(archivoAyuda(""), "");
    EXPECT_EQ(archivoAyuda("FR"), "");
}

TEST(Ayuda, F1OpensTheTopicOfItsWindow) {
    // clang-format off
    const std::pair<const char*, const char*> casos[] = {
        {"frmDatosIni", "ventana_principal"},
        {"frmAdmGraficos", "editor"},
        {"frmGrafico", "grafico"},
        {"frmImprimir", "copiar_imprimir"},
        {"frmTabla", "analisis"},
        {"frmAcercaDe", ""},  // no topic of its own: the contents
        {"", ""},
    };
    // clang-format on
    for (const auto& [ventana, tema] : casos) EXPECT_EQ(temaDeVentana(ventana), tema) << ventana;
}

// The language is given on each call and nothing is remembered between calls, so the two documents
// are asked for in call order.
TEST(Ayuda, TopicsAndClosingGoToTheViewer) {
    prueba::EscritorioFalso e;
    mostrarTemasAyuda(e, "EN");
    mostrarTemasAyuda(e, "ES");
    cerrarAyuda(e);
    EXPECT_EQ(e.ayudas, (std::vector<std::string>{"ayuda_en.hlp", "ayuda_es.hlp"}));
    EXPECT_EQ(e.cierresAyuda, 1);
}

// Languages other than "ES" get the English page, whereas the description of the document type
// falls back to Spanish.
TEST(Ayuda, TheWebPageIsSpanishOnlyForSpanish) {
    EXPECT_EQ(paginaWeb("ES"), "https://orv.example.org/");
    EXPECT_EQ(paginaWeb("EN"), "https://orv.example.org/en_index.htm");
    EXPECT_EQ(paginaWeb("XX"), "https://orv.example.org/en_index.htm");
    prueba::EscritorioFalso e;
    // Even when the desktop refuses, the page is asked for once, with no second try.
    e.responde = false;
    abrirSitioWeb(e, "EN");
    EXPECT_EQ(e.paginas, std::vector<std::string>{"https://orv.example.org/en_index.htm"});
}

TEST(Ayuda, ARegistrationThatThrowsIsAFailureAndNothingMore) {
    prueba::EscritorioFalso e;
    // The exception is thrown inside the desktop's call; registrarTipoArchivo() has to catch it
    // and return false, or it would end this test.
    e.alRegistrar = [](const TipoDocumento&) { throw std::runtime_error("sin disco"); };
    Traduccion t;
    EXPECT_FALSE(registrarTipoArchivo(e, t, ".orv", descripcionDocumento, {}));
}

TEST(Ayuda, TheClassIsTheExtensionWithoutItsPoints) {
    prueba::EscritorioFalso e;
    Traduccion t;
    t.idioma = "FR";  // any other language describes in Spanish
    // Every point goes, not just the leading one: ".o.rv" becomes "orv".
    EXPECT_TRUE(registrarTipoArchivo(e, t, ".o.rv", descripcionDocumento, {}));
    ASSERT_EQ(e.registrados.size(), 1u);
    EXPECT_EQ(e.registrados[0].clase, "orv");
    EXPECT_EQ(e.registrados[0].descripcion, "Gráfico de funciones");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened reads as empty text.
std::string leerDatos(const char* relativa) {
    std::ifstream f(std::filesystem::path(ORV_DATOS) / relativa, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// What the first run registers, in English and for a program found on the PATH, is exactly
// what the package installs for every user.
TEST(AsociacionInstalada, TheInstalledFilesAreWhatTheFirstRunWrites) {
    prueba::EscritorioFalso e;
    Traduccion t;
    t.idioma = "EN";
    // The program is a bare name and the other two values are empty. A path here would enter the
    // generated text and make it differ from the installed files.
    registrarTipoArchivo(e, t, ".orv", descripcionDocumento, {"orv", {}, {}});
    ASSERT_EQ(e.registrados.size(), 1u);
    EXPECT_EQ(leerDatos("escritorio/orv.xml"), paqueteMime(e.registrados[0]));
    EXPECT_EQ(leerDatos("escritorio/orv.desktop"), entradaEscritorio(e.registrados[0]));
    EXPECT_EQ(idEntrada(e.registrados[0]), "orv.desktop");
}

TEST(AsociacionInstalada, ThePackageCarriesTheVersionTheProgramShows) {
    // The two parts joined by a point must equal the build's version, so changing one without the
    // other fails here.
    EXPECT_EQ(std::string(versionProducto) + "." + std::string(compilacionProducto),
              ORV_VERSION_PROYECTO);
}

}  // namespace
}  // namespace orv
