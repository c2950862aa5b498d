// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/inicio.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <functional>

#include <csignal>
#include <stdexcept>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/dialogo_falso.h"
#include "apoyo/mensajes_falsos.h"

namespace orv {

using prueba::MensajesFalsos;
namespace {

namespace fs = std::filesystem;

// Starts the program with Main and ends it with salir, on settings files written into temporary
// folders. Main reads config.ini, resets the state left from before and runs a self-test, and the
// result says whether to show the presentation, do the first run or end. The self-test can be
// passed in, which is what the three small functions here are for: they fail without a detail,
// fail with one, or throw. salir writes the settings back, so several tests start a second
// Programa on the same folder to see that they return.
bool fallaConValorErroneo(Evaluador&, std::string& detalle) {
    detalle.clear();
    return false;
}
// Fails with a detail, which must appear at the end of the notice.
bool fallaConTexto(Evaluador&, std::string& detalle) {
    detalle = "Error de sintaxis.";
    return false;
}
// Throws instead of returning false, which takes Main to its general startup error and not to the
// self-test notice.
bool lanza(Evaluador&, std::string&) {
    throw std::runtime_error("roto");
}

// A program object whose settings live in a fresh folder, with the given config.ini (none
// when null).
struct Arrancado {
    CarpetaTemporal carpeta;
    Programa programa;
    MensajesFalsos mensajes;
    // A null config leaves the folder without config.ini, while "" creates an empty one. The
    // folder is set here because Main reads the settings from it.
    explicit Arrancado(const char* config) {
        programa.carpetaConfiguracion = carpeta.ruta();
        if (config) escribirBytes(carpeta / "config.ini", config);
    }
};

TEST(Main, StartsWithTheSettingsAndAFreshState) {
    // The first line of config.ini is the language, the second whether deleting asks for
    // confirmation.
    Arrancado a("EN\r\nTrue");
    // Whatever an earlier use left is reset.
    a.programa.graficos.definirGrafico('f', "x", "", 0, tipoFuncion, {});
    a.programa.valoresInicio.escalaX = 5;
    a.programa.valoresInicio.usarEscalaY = false;
    a.programa.parametros.set("xi", 3.0);

    EXPECT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
    EXPECT_EQ(a.programa.traduccion.idioma, "EN");
    EXPECT_TRUE(a.programa.confirmarBorrado);
    EXPECT_FALSE(a.programa.primeraEjecucionPendiente);
    EXPECT_EQ(a.programa.graficos.numeroGraficos(), 0);
    EXPECT_EQ(a.programa.valoresInicio.escalaX, 1);
    EXPECT_EQ(a.programa.valoresInicio.escalaY, 1);
    EXPECT_TRUE(a.programa.valoresInicio.usarEscalaX);
    EXPECT_TRUE(a.programa.valoresInicio.usarEscalaY);
    // The earlier xi must be gone; the one parameter left is the llamador that Main puts in.
    ASSERT_EQ(a.programa.parametros.size(), 1u);
    // The cast gives the null its type, so the value compared is one that holds a Ventana pointer.
    EXPECT_EQ(a.programa.parametros.get("llamador"),
              ValorParametro(static_cast<Ventana*>(nullptr)));
    EXPECT_TRUE(a.mensajes.atenciones.empty());
}

TEST(Main, SettingsFilesDecideLanguageConfirmationAndFirstRun) {
    struct Caso {
        const char* config;
        const char* idioma;
        bool confirmar;
        Arranque arranque;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES\r\nTrue", "ES", true, Arranque::presentacion},
        {"EN\r\n verdadero ", "EN", true, Arranque::presentacion},
        {"EN\r\nFalso", "EN", false, Arranque::presentacion},
        // The one-line file of an interrupted write starts the program.
        {"EN", "EN", false, Arranque::presentacion},
        // No language stored yet: the first run, Spanish by the empty code.
        {nullptr, "", false, Arranque::primeraEjecucion},
        {"", "", false, Arranque::primeraEjecucion},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Arrancado a(c.config);
        // Both settings start as the opposite of what a missing file gives, so those cases pass
        // only if Main resets them and does not just leave them alone.
        a.programa.traduccion.idioma = "EN";
        a.programa.confirmarBorrado = true;
        // The config may be null, and streaming a null char pointer is undefined, hence the
        // substitute text.
        EXPECT_EQ(Main(a.programa, a.mensajes), c.arranque) << (c.config ? c.config : "none");
        EXPECT_EQ(a.programa.traduccion.idioma, c.idioma);
        // The second line is read with blanks trimmed and in either language: " verdadero " is
        // true, while "Falso" or a missing line is false.
        EXPECT_EQ(a.programa.confirmarBorrado, c.confirmar);
        EXPECT_EQ(a.programa.primeraEjecucionPendiente, c.arranque == Arranque::primeraEjecucion);
        EXPECT_TRUE(a.mensajes.atenciones.empty());
    }
}

TEST(Main, AFailedSelfTestShowsItsMessageAndEnds) {
    // clang-format off
    const std::pair<PruebaSistema, const char*> casos[] = {
        {fallaConValorErroneo, ""},
        {fallaConTexto, "Error de sintaxis."},
    };
    // clang-format on
    for (const auto& [prueba, detalle] : casos) {
        Arrancado a("EN\r\nTrue");
        // The settings are read before the self-test runs, so its failure is told in the stored
        // language.
        EXPECT_EQ(Main(a.programa, a.mensajes, prueba), Arranque::terminado);
        // Stops the test here if there is no notice, as the next check reads the first one.
        ASSERT_EQ(a.mensajes.atenciones.size(), 1u);
        // The detail follows the last line break directly, so with an empty detail the notice ends
        // in that break.
        EXPECT_EQ(a.mensajes.atenciones[0],
                  std::string("Error detected while testing program functions.\r\nCannot start "
                              "system.\r\nTest details:\r\n") +
                      detalle);
    }
    Arrancado es("ES\r\nTrue");
    EXPECT_EQ(Main(es.programa, es.mensajes, fallaConValorErroneo), Arranque::terminado);
    EXPECT_EQ(es.mensajes.atenciones,
              std::vector<std::string>{
                  "Error: Se ha detectado un problema al probar alguna función en su sistema."
                  "\r\nConsecuencia: NO se puede iniciar el programa.\r\n\r\nDetalles de la "
                  "prueba:\r\n"});
}

TEST(Main, AnyOtherFailureShowsTheConfigurationMessage) {
    Arrancado en("EN\r\nTrue");
    // The exception must not leave Main: it becomes a notice and the result terminado.
    EXPECT_EQ(Main(en.programa, en.mensajes, lanza), Arranque::terminado);
    EXPECT_EQ(en.mensajes.atenciones,
              std::vector<std::string>{
                  "Startup error.\r\nIf you have installed a previous version of this software, "
                  "please make sure you have uninstalled it before installing the new version."
                  "\r\nFuthermore, after uninstalling it is advisable to remove any remaining "
                  "file in the target folder before installing a new version."});
    // Without a settings file the language code is empty, which gives the Spanish text.
    Arrancado es(nullptr);
    EXPECT_EQ(Main(es.programa, es.mensajes, lanza), Arranque::terminado);
    ASSERT_EQ(es.mensajes.atenciones.size(), 1u);
    // rfind with position 0 can match at the start alone, so a result of 0 means that the notice
    // begins with this text; the rest is not compared.
    EXPECT_EQ(es.mensajes.atenciones[0].rfind(
                  "Un error en la configuración impidió que el programa se inicie correctamente."
                  "\r\nSi tenía instalada",
                  0),
              0u);
}

TEST(Main, WithTheRealEngineTheSelfTestPassesSilently) {
    Arrancado a("ES\r\nFalse");
    // Calls the self-test directly with the program's own evaluator, so a fault in the engine
    // shows here and not as a failed start.
    EXPECT_TRUE(probarSistema(a.programa, a.mensajes));
    EXPECT_TRUE(a.mensajes.atenciones.empty());
}

TEST(Main, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    // Signal actions belong to the whole process, so the old one is kept and put back at the end
    // for the tests that follow.
    struct sigaction anterior {};
    ::sigaction(SIGXFSZ, nullptr, &anterior);
    // Sets the default action, which ends the process, so that an ignore inherited from outside
    // cannot make the test pass by itself.
    std::signal(SIGXFSZ, SIG_DFL);
    Arrancado a("ES\r\nFalse");
    ASSERT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
    struct sigaction ahora {};
    ::sigaction(SIGXFSZ, nullptr, &ahora);
    // With the signal ignored, a write past the limit returns an error that the program can
    // report.
    EXPECT_EQ(ahora.sa_handler, SIG_IGN);
    ::sigaction(SIGXFSZ, &anterior, nullptr);
}

TEST(Main, NeverReadsSettingsWithoutAFolder) {
    // Started from a folder of its own, the program leaves that folder alone.
    CarpetaTemporal trabajo;
    // The working folder is shared by the whole process and has to be put back before the
    // temporary one goes away.
    const fs::path anterior = fs::current_path();
    fs::current_path(trabajo.ruta());
    // carpetaConfiguracion stays empty here, which must mean no settings at all and not the
    // working folder.
    Programa p;
    MensajesFalsos m;
    EXPECT_EQ(Main(p, m), Arranque::primeraEjecucion);
    salir(p);
    fs::current_path(anterior);
    // Neither the start nor the exit may have written a file here.
    EXPECT_TRUE(trabajo.nombres().empty());
}

TEST(Salir, ClosesTheHelpThenWritesTheSettings) {
    Arrancado a("ES\r\nFalse");
    ASSERT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
    a.programa.traduccion.idioma = "EN";
    a.programa.confirmarBorrado = true;
    std::string alCerrarAyuda;
    // The callback closes the help. It reads config.ini at that moment, and finding the old
    // content proves that it runs before the settings are written.
    salir(a.programa, [&] { alCerrarAyuda = leerBytes(a.carpeta / "config.ini"); });
    EXPECT_EQ(alCerrarAyuda, "ES\r\nFalse");
    EXPECT_EQ(leerBytes(a.carpeta / "config.ini"), "EN\r\nTrue");

    // The next start reads what the exit wrote.
    Programa siguiente;
    // A new object on the same folder shares no memory with the first, so what it knows comes from
    // the files.
    siguiente.carpetaConfiguracion = a.carpeta.ruta();
    EXPECT_EQ(Main(siguiente, a.mensajes), Arranque::presentacion);
    EXPECT_EQ(siguiente.traduccion.idioma, "EN");
    EXPECT_TRUE(siguiente.confirmarBorrado);
}

TEST(Salir, TheViewOptionsLastChosenAreKeptForNewDocumentsBesideTheSettings) {
    Arrancado a("ES\r\nFalse");
    ASSERT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
    // Out of the box: numbers and grid, no legend; the start's empty document has them.
    EXPECT_EQ(a.programa.opcionesNuevas, (OpcionesVista{true, Cuadricula::lineas, false}));
    // The new document takes its options from opcionesNuevas and counts as unmodified with them.
    EXPECT_EQ(a.programa.vista.opciones, a.programa.opcionesNuevas);
    EXPECT_FALSE(a.programa.modificado());
    // Changes the open document, which becomes modified, and also the options for new documents,
    // which salir then stores.
    a.programa.elegirOpciones({false, Cuadricula::puntos, true});
    EXPECT_TRUE(a.programa.modificado());
    salir(a.programa);
    EXPECT_EQ(leerBytes(a.carpeta / "config.ini"), "ES\r\nFalse");  // still its two lines
    EXPECT_EQ(leerBytes(a.carpeta / "preferencias.ini"),
              "numeros_ejes=0\r\ncuadricula=puntos\r\nleyenda=1");

    Programa siguiente;
    siguiente.carpetaConfiguracion = a.carpeta.ruta();
    ASSERT_EQ(Main(siguiente, a.mensajes), Arranque::presentacion);
    EXPECT_EQ(siguiente.vista.opciones, (OpcionesVista{false, Cuadricula::puntos, true}));
    // The stored options are the starting state of the new document and not an edit to it.
    EXPECT_FALSE(siguiente.modificado());
}

TEST(Preferencias, FilesOfThePreferences) {
    struct Caso {
        const char* contenido;  // null: no file
        OpcionesVista esperadas;
        bool leido;
    };
    // The values held before loading. A key that is missing or has a bad value must leave its
    // option as it is here.
    const OpcionesVista previas{true, Cuadricula::lineas, false};
    // clang-format off
    const Caso casos[] = {
        {nullptr, previas, false},
        {"", previas, false},  // an empty file is no file
        {"numeros_ejes=0\r\ncuadricula=0\r\nleyenda=0", {}, true},
        {"leyenda=1", {true, Cuadricula::lineas, true}, true},
        {"cuadricula=PUNTOS\r\notra=3\r\nsin igual", {true, Cuadricula::puntos, false}, true},
        {"numeros_ejes=quizas\r\ncuadricula=rayas", previas, true},
        {"numeros_ejes=0\ncuadricula=0", previas, true},  // a lone LF: one line, one bad value
    };
    // clang-format on
    for (const Caso& c : casos) {
        CarpetaTemporal carpeta;
        if (c.contenido) escribirBytes(carpeta / "preferencias.ini", c.contenido);
        OpcionesVista o = previas;
        // The result tells whether a file was read, not whether its values were good:
        // "numeros_ejes=quizas" returns true and changes nothing. Values ignore case, so PUNTOS is
        // taken, and unknown keys or lines without an equals sign are skipped.
        EXPECT_EQ(cargarPreferencias(carpeta.ruta(), o), c.leido)
            << (c.contenido ? c.contenido : "-");
        EXPECT_EQ(o, c.esperadas) << (c.contenido ? c.contenido : "-");
    }
    OpcionesVista o = previas;
    // An empty path means that there is no folder: nothing is read and nothing is written.
    EXPECT_FALSE(cargarPreferencias({}, o));
    EXPECT_FALSE(guardarPreferencias({}, o));
}

// A valid settings file of any size starts the program as usual; one that exists and cannot
// be read is no first run and is left as it is at exit.
TEST(Main, ASettingsFileThatCannotBeReadIsNoFirstRunAndIsNotReplaced) {
    {
        Arrancado a(nullptr);
        // The 10000 blanks after True are trimmed like a few would be, so the length of the file
        // does not matter.
        escribirBytes(a.carpeta / "config.ini", "EN\r\nTrue" + std::string(10000, ' '));
        EXPECT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
        EXPECT_EQ(a.programa.traduccion.idioma, "EN");
        EXPECT_TRUE(a.programa.confirmarBorrado);
        // Empty means that the file could be read; otherwise it holds the cause.
        EXPECT_EQ(a.programa.configuracionIlegible, "");
    }
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> preparar;
        fs::file_type tipo;
        const char* motivo;
    };
    // clang-format off
    const Caso casos[] = {
        {"a folder",    [](const fs::path& r) { fs::create_directory(r); },   fs::file_type::directory, "Es una carpeta."},
        {"a pipe",      [](const fs::path& r) { ::mkfifo(r.c_str(), 0600); }, fs::file_type::fifo,      "No es un archivo común."},
        {"a link loop", [](const fs::path& r) { fs::create_symlink(r, r); },   fs::file_type::symlink,   "Demasiados enlaces simbólicos en la ruta."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // No config.ini is written, as preparar needs the name free to put its obstacle there.
        Arrancado a(nullptr);
        const fs::path ruta = a.carpeta / "config.ini";
        c.preparar(ruta);
        // The file exists, so this is no first run even though no language could be read. Opening
        // a pipe for reading normally waits for a writer, so Main must recognise it without such a
        // wait.
        EXPECT_EQ(Main(a.programa, a.mensajes), Arranque::presentacion);
        EXPECT_FALSE(a.programa.primeraEjecucionPendiente);
        // The cause is kept in the program and not shown as a notice; it is in Spanish because the
        // language code is empty.
        EXPECT_EQ(a.programa.configuracionIlegible, c.motivo);
        EXPECT_EQ(a.programa.traduccion.idioma, "");
        EXPECT_TRUE(a.mensajes.atenciones.empty());
        // Gives the program a setting that differs from the start, so the exit has something it
        // could want to write.
        a.programa.traduccion.idioma = "EN";
        EXPECT_FALSE(guardarConfiguracion(a.programa));
        salir(a.programa);
        // symlink_status looks at the link itself; following a link loop would fail. The obstacle
        // must still be of its own type, not replaced by a settings file.
        EXPECT_EQ(fs::symlink_status(ruta).type(), c.tipo);
        // Nothing beside it either: the view options have a file of their own.
        for (const std::string& n : a.carpeta.nombres())
            EXPECT_TRUE(n == "config.ini" || n == "preferencias.ini") << n;
    }
}

TEST(Salir, AFailingHelpViewerOrFolderDoesNotStopTheExit) {
    Arrancado a("ES\r\nFalse");
    // The settings folder is the path of a regular file, so nothing can be created inside it.
    a.programa.carpetaConfiguracion = a.carpeta / "archivo";
    escribirBytes(a.carpeta / "archivo", "no es una carpeta");
    // Both the help callback and the writing fail here. Neither may throw out of salir, and
    // reaching the next line is the proof.
    salir(a.programa, [] { throw std::runtime_error("sin ayuda"); });
    EXPECT_EQ(leerBytes(a.carpeta / "archivo"), "no es una carpeta");
}

}  // namespace
}  // namespace orv
