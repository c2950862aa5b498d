// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/flujos_documento.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <new>
#include <stdexcept>
#include <system_error>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/dialogo_falso.h"
#include "apoyo/mensajes_falsos.h"
#include "files/documento.h"
#include "files/escritura_limitada.h"
#include "files/texto.h"

namespace orv {

using prueba::DialogoFalso;
using prueba::MensajesFalsos;
namespace {

namespace fs = std::filesystem;

// Runs the flows that open, save, save under a new name and confirm the loss of unsaved work, with
// test doubles in place of the file dialog and the message boxes. The dialog takes its answers
// from respuestas and counts its uses in abiertos and guardados, while the notices shown gather in
// atenciones. Failure tests take the text of the open document before the flow and compare it
// afterwards, or read back the file on disk, to show that nothing was lost. Notices are compared
// whole, so a changed catalogue text or cause has to be changed here too.
const std::string datos = std::string(ORV_TEST_DATA) + "/documentos/";

// A program with some work open: two graphs, a view of its own, a current document.
struct ConTrabajo {
    // Declared first and so destroyed last: the folder outlives the program and the doubles that
    // use it.
    CarpetaTemporal carpeta;
    Programa programa;
    MensajesFalsos mensajes;
    DialogoFalso dialogo;
    // Sets up the work directly, without a load or a save, so modificado() is true from the start.
    // The language is left as a new Programa has it, and tests that don't set one expect Spanish
    // notices.
    ConTrabajo() {
        programa.graficos.definirGrafico('b', "x^3", "", 7, tipoFuncion, {});
        programa.graficos.definirGrafico('p', "parabola", "(1)*x^2", 9, tipoParabola,
                                         {{"h", "0"}, {"k", "0"}, {"p", "1"}, {"a", "1"}});
        programa.vista.xi = "-4";
        // Differs from the 60 that completo.orv holds, so a load that skipped the view would show.
        programa.vista.definicion = 80;
        programa.nombreDocumento = "previo.orv";
        // Serves as text to compare. Tests that write to the current document's path first point
        // it into a temporary folder.
        programa.rutaDocumento = "/ruta/de/previo.orv";
    }
    // Writes out the view and graphs in memory, not the file. It serves as a snapshot around a
    // failing flow and as the expected bytes after a save. The name and path are not part of it,
    // so tests check those apart.
    std::string documentoActual() const {
        return escribirDocumento(programa.vista, programa.graficos);
    }
};

TEST(AbrirDocumento, CancelChangesNothing) {
    ConTrabajo t;
    const std::string antes = t.documentoActual();
    // With respuestas left empty the dialog double acts as a user who cancels, which returns false
    // without a notice.
    EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_EQ(t.dialogo.abiertos, 1);
    // ultimas holds the options of the last dialog, so this checks what the flow asked for even
    // though the answer was a cancel.
    EXPECT_EQ(t.dialogo.ultimas.extension, ".orv");
    EXPECT_EQ(t.dialogo.ultimas.filtro, "Declaraciones ORV (*.orv)|*.orv");
    EXPECT_EQ(t.documentoActual(), antes);
    EXPECT_EQ(t.programa.nombreDocumento, "previo.orv");
    EXPECT_TRUE(t.mensajes.atenciones.empty());
}

TEST(AbrirDocumento, LoadsAndBecomesTheCurrentDocument) {
    ConTrabajo t;
    t.dialogo.respuestas = {datos + "completo.orv"};
    EXPECT_TRUE(abrirDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_EQ(t.programa.nombreDocumento, "completo.orv");
    // The path is stored in absolute form, so it does not depend on the working folder even when
    // the test data folder is given as a relative one.
    EXPECT_EQ(t.programa.rutaDocumento, fs::absolute(datos + "completo.orv").string());
    // Loading replaces the graphs instead of adding to them: the count is the document's own, and
    // b, which ConTrabajo defined, is gone.
    EXPECT_EQ(t.programa.graficos.numeroGraficos(), 7);
    EXPECT_FALSE(t.programa.graficos['b'].definido);
    EXPECT_EQ(t.programa.vista.definicion, 60);
    EXPECT_TRUE(t.mensajes.atenciones.empty());
    // The evaluator sees the new graphs at once.
    double y = 0;
    std::string m;
    // The result 10 at x = 3 means that the loaded f gives 9 there. The assertion stops the test
    // on failure, as y would then hold no result, and prints the evaluator's message.
    ASSERT_TRUE(t.programa.evaluador.evaluar(3, "f(x)+1", y, m)) << m;
    EXPECT_EQ(y, 10);
}

TEST(AbrirDocumento, AFailedLoadKeepsTheOpenWork) {
    ConTrabajo t;
    fs::create_directory(t.carpeta / "carpeta.orv");
    struct Caso {
        std::string ruta;
        const char* es;
        const char* en;
    };
    // clang-format off
    const Caso casos[] = {
        {datos + "roto_seccion_sin_fin.orv", "No es posible cargar las funciones en memoria porque el formato del archivo no es el esperado.", "Cannot load file in memory because file format is incompatible."},
        {datos + "roto_color_abc.orv", "No es posible cargar las funciones en memoria porque el formato del archivo no es el esperado.", "Cannot load file in memory because file format is incompatible."},
        {datos + "roto_sin_version.orv", "El archivo no es compatible con esta versión del programa.", "File you try to open is uncompatible with that program version."},
    };
    // clang-format on
    const std::string antes = t.documentoActual();
    for (const char* idioma : {"ES", "EN"}) {
        // Changing the language on the same program between passes shows that the text is picked
        // when the notice is made.
        t.programa.traduccion.idioma = idioma;
        for (const Caso& c : casos) {
            // The double keeps adding notices, so they are cleared to let the comparison below
            // demand exactly one per case.
            t.mensajes.atenciones.clear();
            t.dialogo.respuestas = {c.ruta};
            EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes)) << c.ruta;
            // idioma is a char pointer, so it is turned into a string first: comparing it with a
            // literal directly would compare addresses.
            EXPECT_EQ(t.mensajes.atenciones,
                      std::vector<std::string>{std::string(idioma) == "ES" ? c.es : c.en});
            // A load is all or nothing: whatever was read before the file turned out bad must not
            // reach the view, the graphs, the name or the path.
            EXPECT_EQ(t.documentoActual(), antes) << c.ruta;
            EXPECT_EQ(t.programa.graficos.numeroGraficos(), 2);
            EXPECT_EQ(t.programa.nombreDocumento, "previo.orv");
            EXPECT_EQ(t.programa.rutaDocumento, "/ruta/de/previo.orv");
        }
    }
}

// The box of a document that cannot be read keeps the catalogue text as its first line and
// names the file and the cause below it.
TEST(AbrirDocumento, AnUnreadableDocumentIsNamedWithItsCause) {
    ConTrabajo t;
    const fs::path carpeta = t.carpeta / "carpeta.orv";
    fs::create_directory(carpeta);
    const fs::path vacio = t.carpeta / "vacio.orv";
    // An empty file is refused with a cause of its own; it does not open as an empty document.
    escribirBytes(vacio, "");
    // Only the path is made, not the file, for the case of a missing document.
    const fs::path falta = t.carpeta / "falta.orv";
    const fs::path grande = t.carpeta / "grande.orv";
    escribirBytes(grande, "[VERSION]");
    // Grows the file to one byte past limiteTexto, the smallest size that must be refused.
    // resize_file needs an existing file, hence the short write before it.
    fs::resize_file(grande, limiteTexto + 1);
    struct Caso {
        fs::path ruta;
        const char* es;  // the cause in each language: ours, not the system's English
        const char* en;
    };
    const Caso casos[] = {
        {carpeta, "Es una carpeta.", "It is a folder."},
        {vacio, "El archivo está vacío.", "The file is empty."},
        {falta, "No existe el archivo o la carpeta.", "No such file or folder."},
        {grande, "El archivo es más grande que lo que el programa lee.",
         "The file is larger than what the program reads."},
    };
    const std::string antes = t.documentoActual();
    for (const char* idioma : {"ES", "EN"}) {
        const bool es = std::string(idioma) == "ES";
        t.programa.traduccion.idioma = idioma;
        for (const Caso& c : casos) {
            t.mensajes.atenciones.clear();
            t.dialogo.respuestas = {c.ruta.string()};
            EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes)) << c.ruta;
            // The notice has three parts joined by \r\n. For the empty file in Spanish: "Error: No
            // se pudo abrir el archivo.", then the path, then "Causa: El archivo está vacío."
            EXPECT_EQ(t.mensajes.atenciones,
                      std::vector<std::string>{(es ? "Error: No se pudo abrir el archivo.\r\n"
                                                   : "Error: Cannot open file.\r\n") +
                                               c.ruta.string() +
                                               (es ? "\r\nCausa: " + std::string(c.es)
                                                   : "\r\nReason: " + std::string(c.en))});
            EXPECT_EQ(t.documentoActual(), antes);
            EXPECT_EQ(t.programa.nombreDocumento, "previo.orv");
        }
    }
}

TEST(AbrirDocumento, AFailingDialogIsReportedAsAFileThatCannotBeOpened) {
    ConTrabajo t;
    // The double runs this inside the dialog, so the exception comes out of the call that asks for
    // a file and abrirDocumento has to catch it.
    t.dialogo.fallar = [] { throw std::runtime_error("sin dialogo"); };
    const std::string antes = t.documentoActual();
    EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes));
    // No file was chosen yet, so the notice is the catalogue line alone, without path or cause,
    // and the exception's own text is not shown.
    EXPECT_EQ(t.mensajes.atenciones,
              std::vector<std::string>{"Error: No se pudo abrir el archivo."});
    EXPECT_EQ(t.documentoActual(), antes);
}

TEST(GuardarDocumento, ANewDocumentAsksOnceThenSavesToTheSamePath) {
    ConTrabajo t;
    // The empty name is what makes the save ask for a target: rutaDocumento still holds the old
    // path here, and the dialog is shown all the same.
    t.programa.nombreDocumento.clear();
    const fs::path ruta = t.carpeta / "curvas.orv";
    t.dialogo.respuestas = {ruta.string()};
    EXPECT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    // guardados counts save dialogs, not files written, so it must stay at 1 through the later
    // saves of this test.
    EXPECT_EQ(t.dialogo.guardados, 1);
    EXPECT_EQ(t.programa.nombreDocumento, "curvas.orv");
    EXPECT_EQ(t.programa.rutaDocumento, ruta.string());
    EXPECT_EQ(leerBytes(ruta), t.documentoActual());

    // Changes the document so that the file on disk is out of date: a second save that wrote
    // nothing would fail the byte comparison.
    t.programa.graficos.definirGrafico('c', "x+1", "", 0, tipoFuncion, {});
    EXPECT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_EQ(t.dialogo.guardados, 1);
    EXPECT_EQ(leerBytes(ruta), t.documentoActual());

    // Deleted meanwhile: written again without a word.
    fs::remove(ruta);
    EXPECT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_EQ(leerBytes(ruta), t.documentoActual());
    EXPECT_TRUE(t.mensajes.atenciones.empty());

    // What was saved opens again as it was.
    Programa otro;
    // Separate doubles, so that this load adds nothing to the counts and notices of t.
    MensajesFalsos m;
    DialogoFalso d;
    d.respuestas = {ruta.string()};
    ASSERT_TRUE(abrirDocumento(otro, d, m));
    // Comparing the written text covers the view and the graphs at once, without a check for each
    // field.
    EXPECT_EQ(escribirDocumento(otro.vista, otro.graficos), t.documentoActual());
}

TEST(GuardarDocumento, AReadOnlyFileIsReportedAndKept) {
    for (const char* idioma : {"ES", "EN"}) {
        ConTrabajo t;
        t.programa.traduccion.idioma = idioma;
        const fs::path ruta = t.carpeta / "fijo.orv";
        // The content need not be a valid document, as it is not loaded, just compared afterwards.
        escribirBytes(ruta, "viejo");
        ::chmod(ruta.c_str(), 0444);
        // The name is still set, so the save goes straight to this path.
        t.programa.rutaDocumento = ruta.string();
        // The mode of the file itself must stop the save. On POSIX, renaming a finished copy over
        // a read-only file succeeds if the folder is writable, so a save that works by replacement
        // has to check the old file's permission itself.
        EXPECT_FALSE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
        EXPECT_EQ(t.mensajes.atenciones,
                  std::vector<std::string>{std::string(idioma) == "ES"
                                               ? "No se pudo salvar el archivo.\r\n" +
                                                     ruta.string() + "\r\nCausa: Permiso denegado."
                                               : "Could not save file.\r\n" + ruta.string() +
                                                     "\r\nReason: Permission denied."});
        EXPECT_EQ(leerBytes(ruta), "viejo");
        // A refused save reports and ends; it does not go on to ask for another target.
        EXPECT_EQ(t.dialogo.guardados, 0);
    }
}

TEST(GuardarDocumento, AWriteThatStopsHalfwayLeavesTheOldDocumentReadable) {
    ConTrabajo t;
    const fs::path ruta = t.carpeta / "doc.orv";
    t.programa.rutaDocumento = ruta.string();
    ASSERT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    // Kept both as the content that must survive and as the base for the size limit below.
    const std::string viejo = leerBytes(ruta);

    // A bigger document now, and a disk that takes only part of it.
    for (char n = 'c'; n <= 'o'; ++n)
        t.programa.graficos.definirGrafico(n, std::string(200, '1'), "", 0, tipoFuncion, {});
    {
        // The new graphs c to o are 13, with 200 characters of formula each, so the text grows by
        // at least 2600 bytes while just 100 extra are allowed: the write fails partway. The limit
        // lives in this block alone and is gone before the checks.
        EscrituraLimitada limite(viejo.size() + 100);
        EXPECT_FALSE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    }
    // This cause comes from the failed write and is not the text used when a document is over
    // limiteTexto on opening.
    EXPECT_EQ(t.mensajes.atenciones,
              std::vector<std::string>{"No se pudo salvar el archivo.\r\n" + ruta.string() +
                                       "\r\nCausa: El archivo es demasiado grande."});
    EXPECT_EQ(leerBytes(ruta), viejo);
    // The folder must hold the document and nothing else, so a partial copy made during the failed
    // save may not stay behind.
    EXPECT_EQ(t.carpeta.nombres(), std::vector<std::string>{"doc.orv"});

    Programa otro;
    std::string fallo;
    // Loads without the dialog flow into a new program. The two graphs are those of the first
    // save, without the 13 added later.
    ASSERT_TRUE(cargarDocumento(ruta, otro.vista, otro.graficos, fallo));
    EXPECT_EQ(otro.graficos.numeroGraficos(), 2);
}

TEST(GuardarDocumentoComo, CancelChangesNothing) {
    ConTrabajo t;
    EXPECT_FALSE(guardarDocumentoComo(t.programa, t.dialogo, t.mensajes));
    // The document already has a name and a path, yet this flow asks, unlike guardarDocumento.
    EXPECT_EQ(t.dialogo.guardados, 1);
    EXPECT_EQ(t.programa.nombreDocumento, "previo.orv");
    EXPECT_EQ(t.programa.rutaDocumento, "/ruta/de/previo.orv");
    EXPECT_TRUE(t.mensajes.atenciones.empty());
}

// A save as that fails keeps the document's name and path (or leaves it unnamed) and its
// unsaved state, so that the next save does not go back to the failed target without a
// dialog; the box names the target and the cause.
TEST(GuardarDocumentoComo, AFailedWriteKeepsTheOldNameAndTheUnsavedState) {
    // Holds the targets that cannot be written. It is shared by all the cases, while each
    // ConTrabajo brings a folder of its own for the old document.
    CarpetaTemporal carpeta;
    const fs::path fifo = carpeta / "fifo2.orv";
    // Without the pipe this case would be an ordinary save to a new file. Opening a pipe for
    // writing normally waits for a reader, so a save that did so would hang here instead of
    // failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path fijo = carpeta / "fijo.orv";
    escribirBytes(fijo, "viejo");
    ::chmod(fijo.c_str(), 0444);
    struct Caso {
        fs::path ruta;
        const char* motivo;
    };
    // In order: a target that is not a regular file, one that is read-only, one whose parent
    // folder does not exist and is not to be created, and a folder.
    const Caso casos[] = {
        {fifo, "No es un archivo común."},
        {fijo, "Permiso denegado."},
        {carpeta / "no" / "existe.orv", "No existe el archivo o la carpeta."},
        {carpeta.ruta(), "Es una carpeta."},
    };
    for (const Caso& c : casos) {
        // Each target is tried with a named document and with a new one, since the state to keep
        // differs.
        for (const bool nuevo : {false, true}) {
            ConTrabajo t;
            // Nothing is written here yet, so the file's existence at the end tells whether the
            // second save reached the old path.
            const fs::path previo = t.carpeta / "previo.orv";
            t.programa.rutaDocumento = nuevo ? "" : previo.string();
            if (nuevo) t.programa.nombreDocumento.clear();
            t.dialogo.respuestas = {c.ruta.string()};
            EXPECT_FALSE(guardarDocumentoComo(t.programa, t.dialogo, t.mensajes)) << c.ruta;
            EXPECT_EQ(t.mensajes.atenciones,
                      std::vector<std::string>{"No se pudo salvar el archivo.\r\n" +
                                               c.ruta.string() + "\r\nCausa: " + c.motivo});
            // The chosen name and path may be taken over only once the write has succeeded.
            EXPECT_EQ(t.programa.nombreDocumento, nuevo ? "" : "previo.orv") << c.ruta;
            EXPECT_EQ(t.programa.rutaDocumento, nuevo ? "" : previo.string()) << c.ruta;
            EXPECT_TRUE(t.programa.modificado());
            // The next save: to the old document without a dialog, or through the dialog.
            EXPECT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes) || nuevo);
            // The first dialog is that of the save as. A named document then saves without
            // another, which leaves 1; a new one has to ask again, which makes 2.
            EXPECT_EQ(t.dialogo.guardados, nuevo ? 2 : 1);
            // The old document appears on disk when the second save went to it, and a new document
            // must not create it.
            EXPECT_EQ(fs::exists(previo), !nuevo);
        }
    }
    // Checked after the eight runs, so none of them may have touched the read-only file.
    EXPECT_EQ(leerBytes(fijo), "viejo");
    // The pipe must still be a pipe: replacing it with a regular file would also count as a
    // failure.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

TEST(GuardarDocumentoComo, UnexpectedFailuresShowTheirNumber) {
    struct Caso {
        // Thrown from the dialog. The expected number gives the kind: 1 for bad_alloc, 2 for a
        // filesystem_error, and 3 for an int, which a handler for std::exception would not catch.
        std::function<void()> fallar;
        const char* es;
        const char* en;
    };
    // clang-format off
    const Caso casos[] = {
        {[] { throw std::bad_alloc(); }, "Error: No se pudo salvar.\r\nCausa: código 1", "Error: Cannot save file.\r\nReason: code 1"},
        {[] { throw fs::filesystem_error("x", std::make_error_code(std::errc::io_error)); }, "Error: No se pudo salvar.\r\nCausa: código 2", "Error: Cannot save file.\r\nReason: code 2"},
        {[] { throw 42; }, "Error: No se pudo salvar.\r\nCausa: código 3", "Error: Cannot save file.\r\nReason: code 3"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        for (const char* idioma : {"ES", "EN"}) {
            ConTrabajo t;
            t.programa.traduccion.idioma = idioma;
            t.dialogo.fallar = c.fallar;
            EXPECT_FALSE(guardarDocumentoComo(t.programa, t.dialogo, t.mensajes));
            // No target has been chosen when the dialog fails, so the notice carries a code and no
            // path.
            EXPECT_EQ(t.mensajes.atenciones,
                      std::vector<std::string>{std::string(idioma) == "ES" ? c.es : c.en});
            EXPECT_EQ(t.programa.nombreDocumento, "previo.orv");
        }
    }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The work of ConTrabajo is unsaved; opening and saving make it the document's again, a
// failed or cancelled one leaves it unsaved.
TEST(Modificado, OpenAndSaveClearItFailuresDoNot) {
    ConTrabajo t;
    EXPECT_TRUE(t.programa.modificado());
    EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes));  // cancelled
    t.dialogo.respuestas = {datos + "roto_sin_version.orv"};
    EXPECT_FALSE(abrirDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_TRUE(t.programa.modificado());
    t.dialogo.respuestas = {datos + "completo.orv"};
    ASSERT_TRUE(abrirDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_FALSE(t.programa.modificado());

    // modificado() follows the content and not a flag set by edits: changing the scale makes it
    // true, and putting the old text back makes it false again.
    t.programa.vista.escala_x = "5";
    EXPECT_TRUE(t.programa.modificado());
    t.programa.vista.escala_x = "0,5";  // back to what the document holds
    EXPECT_FALSE(t.programa.modificado());
    t.programa.graficos.quitarGrafico('c');
    EXPECT_TRUE(t.programa.modificado());
    // After the load above, the path is that of the shared test document, so it must be replaced
    // before a save. This one fails because its parent folder does not exist.
    t.programa.rutaDocumento = (t.carpeta / "no existe" / "d.orv").string();
    EXPECT_FALSE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_TRUE(t.programa.modificado());
    // The name is still set, so the save takes this path without a dialog, and its success is what
    // clears the unsaved state.
    t.programa.rutaDocumento = (t.carpeta / "d.orv").string();
    ASSERT_TRUE(guardarDocumento(t.programa, t.dialogo, t.mensajes));
    EXPECT_FALSE(t.programa.modificado());
}

TEST(ConfirmarDescarte, AsksOnlyForUnsavedGraphsAndGoesOnAsAnswered) {
    using R = Mensajes::RespuestaGuardar;
    {
        ConTrabajo t;
        t.mensajes.respuestaGuardar = R::cancelar;
        EXPECT_FALSE(confirmarDescarte(t.programa, t.dialogo, t.mensajes));
        // Discarding lets the caller go on but does not mark the work as saved, so the next call
        // asks again.
        t.mensajes.respuestaGuardar = R::descartar;
        EXPECT_TRUE(confirmarDescarte(t.programa, t.dialogo, t.mensajes));
        // One question for the cancel and one for the discard; neither opened a save dialog.
        EXPECT_EQ(t.mensajes.preguntasGuardar, 2);
        EXPECT_EQ(t.dialogo.guardados, 0);
        // Save writes the current document, no dialog needed.
        t.programa.rutaDocumento = (t.carpeta / "previo.orv").string();
        t.mensajes.respuestaGuardar = R::guardar;
        EXPECT_TRUE(confirmarDescarte(t.programa, t.dialogo, t.mensajes));
        EXPECT_TRUE(fs::exists(t.carpeta / "previo.orv"));
        // Now saved: nothing more to ask.
        EXPECT_TRUE(confirmarDescarte(t.programa, t.dialogo, t.mensajes));
        // The third question is the one answered with save. The fourth call finds the document
        // unmodified and returns true without asking.
        EXPECT_EQ(t.mensajes.preguntasGuardar, 3);
    }
    {
        // A new document whose save dialog is cancelled cancels.
        ConTrabajo t;
        // Without a name the save has to use the dialog, which has no answer queued and so
        // cancels. That must come back as false, or the caller would go on and lose the work.
        t.programa.nombreDocumento.clear();
        t.mensajes.respuestaGuardar = R::guardar;
        EXPECT_FALSE(confirmarDescarte(t.programa, t.dialogo, t.mensajes));
        EXPECT_EQ(t.dialogo.guardados, 1);
        EXPECT_TRUE(t.programa.modificado());
    }
    {
        // No graphs, nothing to lose.
        Programa p;
        MensajesFalsos m;
        DialogoFalso d;
        // The view is changed but there are no graphs, and a changed view alone is not worth a
        // question.
        p.vista.xi = "-1";
        EXPECT_TRUE(confirmarDescarte(p, d, m));
        EXPECT_EQ(m.preguntasGuardar, 0);
    }
}

}  // namespace
}  // namespace orv
