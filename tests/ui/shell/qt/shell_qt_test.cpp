// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/carpeta_temporal.h"
#include "apoyo/escritorio_falso.h"
#include "apoyo/temporizador_falso.h"
#include "apoyo/ventana_contada.h"
#include "platform/qt/texto_qt.h"
#include "ui/main/qt/frm_datos_ini.h"
#include "ui/shell/qt/cascaron.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Drives the language chooser, the splash, the about box, the help viewer and the shell that links
// them as real Qt widgets, using clicks, keys and accessible actions. Recording fakes take the
// place of the desktop, the splash's timer and, in several tests, the main window, so an outcome
// is read from what they counted or stored. The first tests take a window alone, with callbacks or
// a fake as its neighbour; the later ones build the shell and follow control from one window to
// the next. Settings go to a temporary folder where a test stores them, while icons and help pages
// come from the data folder given at build time.
const fs::path kDatos = ORV_DATOS;

// The executable's path has a space in it on purpose: the file registration must receive it
// unquoted and unsplit, which the first test compares in full. The data folder is the real one, so
// icon paths built from it can be checked against kDatos.
RutasPrograma rutas() {
    return rutasPrograma("/opt/Mi ORV/bin/orv", kDatos);
}

// Reads a caption by the widget's kind: QAbstractButton covers push and radio buttons alike, then
// group boxes and labels. Anything else answers with its window title. Access-key markers stay in
// the result, so "&OK" is compared with its ampersand.
QString texto(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return w->windowTitle();
}

TEST(FrmIdiomaQt, EnglishClickedSpeaksEnglishAndAcceptStoresIt) {
    CarpetaTemporal carpeta;
    Programa programa;
    // The settings folder must be replaced before a choice is accepted, because accepting writes
    // config.ini there.
    programa.carpetaConfiguracion = carpeta.ruta();
    // An empty language is the state of a first run: the window then speaks Spanish, yet the
    // English option is not checked.
    programa.traduccion.idioma.clear();
    prueba::EscritorioFalso escritorio;
    int aceptado = 0, cerrado = 0;
    FrmIdioma v(
        programa, escritorio, rutas(), [&] { ++aceptado; }, [&] { ++cerrado; });
    // The list of names includes the window itself, which findChild cannot return since it
    // searches descendants alone; hence the special case. For the others, the lookup by object
    // name and control() must give the same pointer.
    for (std::string_view c : controlIdioma::todos)
        EXPECT_EQ(c == controlIdioma::frmIdioma ? &v : v.findChild<QWidget*>(aQString(c)),
                  v.control(c));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Idioma"));
    EXPECT_EQ(texto(v.control(controlIdioma::cmdAceptar)), QStringLiteral("&Aceptar"));
    auto* ingles = static_cast<QRadioButton*>(v.control(controlIdioma::optIdioma1));
    EXPECT_FALSE(ingles->isChecked());
    // The click retitles the window at once, before anything is accepted or stored.
    ingles->click();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(texto(v.control(controlIdioma::fraIdioma)), QStringLiteral("Select your language"));
    EXPECT_EQ(texto(v.control(controlIdioma::cmdAceptar)), QStringLiteral("&OK"));
    // The marker may sit before any letter of the caption, so it is taken out before comparing.
    // The Spanish option keeps its own name even while the window speaks English.
    EXPECT_EQ(texto(v.control(controlIdioma::optIdioma0)).remove(QLatin1Char('&')),
              QStringLiteral("Español"));
    v.show();
    static_cast<QPushButton*>(v.control(controlIdioma::cmdAceptar))->click();
    EXPECT_EQ(aceptado, 1);
    // Accepting hides the window without running the closing callback; otherwise a caller would
    // take one choice for both an acceptance and an abandonment.
    EXPECT_EQ(cerrado, 0);
    EXPECT_FALSE(v.isVisible());
    // The exact bytes matter: the language code, a CRLF, then the second value with no line end
    // after it.
    EXPECT_EQ(leerBytes(carpeta / "config.ini"), "EN\r\nFalse");
    ASSERT_EQ(escritorio.registrados.size(), 1u);
    EXPECT_EQ(escritorio.registrados[0].programa, "/opt/Mi ORV/bin/orv");
    EXPECT_EQ(escritorio.registrados[0].iconoDocumento, kDatos / "iconos/application-x-orv.svg");
}

// What an assistive technology does: the control's own accessible action, no click.
bool accionAccesible(QObject* o, const QString& accion) {
    // The query gives null for an object with no accessible interface, and an interface may have
    // no actions, so both are tested before the names are read.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i || !i->actionInterface() || !i->actionInterface()->actionNames().contains(accion))
        return false;
    // doAction reports nothing back. A true result therefore means that the action was offered and
    // requested; the caller still has to check its effect.
    i->actionInterface()->doAction(accion);
    return true;
}

TEST(FrmIdiomaQt, TheAccessibleToggleOfAnOptionSwitchesTheLanguageAsAClickDoes) {
    CarpetaTemporal carpeta;
    Programa programa;
    programa.carpetaConfiguracion = carpeta.ruta();
    programa.traduccion.idioma.clear();
    prueba::EscritorioFalso escritorio;
    FrmIdioma v(
        programa, escritorio, rutas(), [] {}, [] {});
    QWidget* ingles = v.control(controlIdioma::optIdioma1);
    QWidget* espanol = v.control(controlIdioma::optIdioma0);
    // QAbstractButton::toggle() emits toggled but not clicked, so a window listening to clicks
    // alone would check the option here and leave its language unchanged.
    ASSERT_TRUE(accionAccesible(ingles, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(static_cast<QRadioButton*>(ingles)->isChecked());
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(texto(v.control(controlIdioma::cmdAceptar)), QStringLiteral("&OK"));
    EXPECT_EQ(programa.traduccion.idioma, "EN");
    // Going back to Spanish covers both directions: the English option loses its check as the
    // Spanish one gains it, and the language must end as "ES", not be switched twice.
    ASSERT_TRUE(accionAccesible(espanol, QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Idioma"));
    EXPECT_EQ(programa.traduccion.idioma, "ES");
    // A click still switches once.
    static_cast<QRadioButton*>(ingles)->click();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(programa.traduccion.idioma, "EN");
}

// Windows that are plain widgets are announced as windows, not as "filler".
TEST(RolVentanaQt, TheHelpViewerAndTheSplashAreWindowsForScreenReaders) {
    Traduccion traduccion;
    // Declared ahead of the splash, which keeps its address, so that it is destroyed after it.
    prueba::TemporizadorFalso reloj;
    FrmAyuda ayuda;
    FrmPresentacion splash{traduccion, kDatos / "iconos/orv.svg", &reloj};
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&ayuda)->role(), QAccessible::Window);
    // The splash is announced as a dialog, unlike the help viewer, which is an ordinary window.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&splash)->role(), QAccessible::Dialog);
    // A control inside keeps its own role.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(splash.control(controlPresentacion::bCerrar))->role(),
        QAccessible::Button);
}

TEST(FrmIdiomaQt, EachChoiceHasItsOwnAccessKeyAndShowsItsCaptionAsItStands) {
    CarpetaTemporal carpeta;
    Programa programa;
    programa.carpetaConfiguracion = carpeta.ruta();
    prueba::EscritorioFalso escritorio;
    FrmIdioma v(
        programa, escritorio, rutas(), [] {}, [] {});
    // The captions change with the language, and the access keys with them ("&Aceptar" becomes
    // "&OK"), so a clash could exist in one language alone. Both are gone through, ending in
    // English.
    for (const char* idioma : {"ES", "EN"}) {
        static_cast<QRadioButton*>(v.control(std::string(idioma) == "ES"
                                                 ? controlIdioma::optIdioma0
                                                 : controlIdioma::optIdioma1))
            ->click();
        std::vector<QKeySequence> teclas;
        for (std::string_view c :
             {controlIdioma::optIdioma0, controlIdioma::optIdioma1, controlIdioma::cmdAceptar}) {
            auto* b = static_cast<QAbstractButton*>(v.control(c));
            // mnemonic() gives an empty sequence for a caption without a marker, which is how a
            // missing access key shows up.
            const QKeySequence tecla = QKeySequence::mnemonic(b->text());
            EXPECT_FALSE(tecla.isEmpty()) << idioma << " " << c;
            // The new key is compared with those already collected: none, then one, then two, so
            // three pairs per language.
            for (const QKeySequence& otra : teclas) EXPECT_NE(tecla, otra) << idioma;
            teclas.push_back(tecla);
            // The caption reads as it stands, the marker only underlines a letter.
            EXPECT_EQ(b->accessibleName(), QString(b->text()).remove(QLatin1Char('&')));
        }
        EXPECT_EQ(v.control(controlIdioma::optIdioma0)->accessibleName(),
                  QStringLiteral("Español"));
        EXPECT_EQ(v.control(controlIdioma::optIdioma1)->accessibleName(),
                  QStringLiteral("English"));
    }
    // Alt and the letter sets the option.
    v.show();
    v.activateWindow();
    // Qt delivers shortcuts to the active window, so the key must wait until the window system has
    // really activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto* espanol = static_cast<QRadioButton*>(v.control(controlIdioma::optIdioma0));
    // The loop above ended in English. Were Spanish already checked, the key press below would
    // prove nothing.
    ASSERT_FALSE(espanol->isChecked());
    QTest::keyClick(&v, Qt::Key_E, Qt::AltModifier);
    // The shortcut clicks the button the way a click is shown: a moment later.
    for (int i = 0; i < 100 && !espanol->isChecked(); ++i) QTest::qWait(10);
    // The wait above gives up after 100 rounds of 10 ms, about a second, so a shortcut that never
    // arrives fails here instead of hanging the run.
    EXPECT_TRUE(espanol->isChecked());
    EXPECT_EQ(programa.traduccion.idioma, "ES");
    v.hide();
}

TEST(FrmIdiomaQt, ClosingWithoutAChoiceStoresNothing) {
    CarpetaTemporal carpeta;
    Programa programa;
    programa.carpetaConfiguracion = carpeta.ruta();
    prueba::EscritorioFalso escritorio;
    int aceptado = 0, cerrado = 0;
    FrmIdioma v(
        programa, escritorio, rutas(), [&] { ++aceptado; }, [&] { ++cerrado; });
    v.show();
    // Closing takes the other way out: the second callback runs once, and neither the settings
    // file nor the file registration is touched.
    v.close();
    EXPECT_EQ(cerrado, 1);
    EXPECT_EQ(aceptado, 0);
    EXPECT_FALSE(fs::exists(carpeta / "config.ini"));
    EXPECT_TRUE(escritorio.registrados.empty());
}

// A splash already on show with its fakes around it. The translation, the clock and the main
// window come before the splash in declaration order because it works with them, and members are
// destroyed in reverse.
struct SplashQt {
    Traduccion traduccion;
    prueba::TemporizadorFalso reloj;
    prueba::VentanaContada principal;
    FrmPresentacion v{traduccion, kDatos / "iconos/orv.svg", &reloj};
    SplashQt() {
        // The core is driven directly here: it is told which window comes next, then activated,
        // and refrescar comes last so that the widgets are up to date before a test reads them.
        v.nucleo().mostrarPresentacion(true, &principal);
        v.nucleo().activar();
        v.refrescar();
    }
    QString estado() { return texto(v.control(controlPresentacion::LblEstado)); }
};

TEST(FrmPresentacionQt, TextsAndPauseFromTheKeyboard) {
    SplashQt s;
    EXPECT_TRUE(s.v.isVisible());
    EXPECT_EQ(s.v.windowTitle(), QStringLiteral("ORV - Acerca de..."));
    EXPECT_EQ(texto(s.v.control(controlPresentacion::LblVersion)), QStringLiteral("ORV 2.8"));
    EXPECT_EQ(texto(s.v.control(controlPresentacion::LblQueEsORV)),
              QStringLiteral("Graficador de funciones matemáticas"));
    EXPECT_EQ(s.estado(), QStringLiteral("2.8.81.02.2008"));
    // isVisibleTo asks about the button's own state relative to the splash. In this way of showing
    // it, the close button is hidden.
    EXPECT_FALSE(s.v.control(controlPresentacion::bCerrar)->isVisibleTo(&s.v));
    // The key goes to a label inside, not to the splash, so it also checks that keys pressed on a
    // child are heard.
    QTest::keyClick(s.v.control(controlPresentacion::LblEstado), Qt::Key_P);
    EXPECT_EQ(s.estado(), QStringLiteral("EN PAUSA..."));
    // The pause stops the clock itself; a clock left running would close the splash although it
    // says it is paused.
    EXPECT_FALSE(s.reloj.activo());
    // A click on the version does nothing while paused; the picture closes.
    QTest::mouseClick(s.v.control(controlPresentacion::LblVersion), Qt::LeftButton);
    EXPECT_TRUE(s.v.isVisible());
    QTest::mouseClick(s.v.control(controlPresentacion::Image1), Qt::LeftButton);
    EXPECT_FALSE(s.v.isVisible());
    // The pause does not lose the next window: closing by the picture still shows it, exactly
    // once.
    EXPECT_EQ(s.principal.mostrada, 1);
}

TEST(FrmPresentacionQt, AnyOtherKeyOrTheSecondTickCloses) {
    SplashQt tecla;
    // Escape has no role of its own here; it stands for the keys other than P.
    QTest::keyClick(&tecla.v, Qt::Key_Escape);
    EXPECT_FALSE(tecla.v.isVisible());
    EXPECT_EQ(tecla.principal.mostrada, 1);

    SplashQt solo;
    // Two steps of 2000 are needed: the first tick leaves the splash up, the second, at 4000,
    // closes it and shows the main window. A separate splash is used so that the key press above
    // cannot count towards it.
    solo.reloj.avanzar(2000);
    EXPECT_TRUE(solo.v.isVisible());
    solo.reloj.avanzar(2000);
    EXPECT_FALSE(solo.v.isVisible());
    EXPECT_EQ(solo.principal.mostrada, 1);
}

TEST(FrmAcercaDeQt, CaptionsLinksAndTheMainWindowBack) {
    Traduccion traduccion;
    traduccion.idioma = "EN";
    prueba::EscritorioFalso escritorio;
    prueba::VentanaContada principal;
    FrmAcercaDe v(traduccion, escritorio, &principal, kDatos / "iconos/orv.svg");
    // As in the language window, the form is compared with itself because findChild does not
    // return the object it is called on.
    for (std::string_view c : controlAcercaDe::todos)
        EXPECT_EQ(c == controlAcercaDe::frmAcercaDe ? &v : v.findChild<QWidget*>(aQString(c)),
                  v.control(c));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("About ORV..."));
    EXPECT_EQ(texto(v.control(controlAcercaDe::cmdAceptar)), QStringLiteral("&OK"));
    EXPECT_EQ(texto(v.control(controlAcercaDe::txtEncabezadoWeb)),
              QStringLiteral("Oficial Web site:"));
    // The check stops at the line break, leaving the rest of the version text free to change.
    EXPECT_TRUE(texto(v.control(controlAcercaDe::txtVersion)).startsWith("ORV alpha 2.8.81\n"));
    EXPECT_EQ(v.control(controlAcercaDe::txtMail)->cursor().shape(), Qt::PointingHandCursor);
    auto* mail = static_cast<QLabel*>(v.control(controlAcercaDe::txtMail));
    auto* web = static_cast<QLabel*>(v.control(controlAcercaDe::txtWeb));
    // The signals are emitted directly, with a bare "#" as their target. What the desktop receives
    // must therefore come from the window itself, and the page recorded is the English one because
    // the language is "EN".
    emit mail->linkActivated(QStringLiteral("#"));
    emit web->linkActivated(QStringLiteral("#"));
    ASSERT_EQ(escritorio.correos.size(), 1u);
    EXPECT_EQ(escritorio.correos[0].asunto, "ORV");
    EXPECT_EQ(escritorio.paginas, std::vector<std::string>{"https://orv.example.org/en_index.htm"});
    v.mostrarVentana();
    static_cast<QPushButton*>(v.control(controlAcercaDe::cmdAceptar))->click();
    EXPECT_FALSE(v.isVisible());
    // At least once, not exactly once: the check is that the main window comes back, however many
    // times it is asked to.
    EXPECT_GE(principal.mostrada, 1);
}

TEST(FrmAyudaQt, OpensOnItsContentsFollowsLinksAndSearches) {
    FrmAyuda v;
    // The language is taken from the name's ending: ayuda_es.hlp leads to the topics in the folder
    // "es" beside it.
    v.abrirDocumento(kDatos / "ayuda" / "ayuda_es.hlp");
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.temaActual(), "contenido");
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Ayuda de ORV"));
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("Funciones incorporadas")));
    // Nothing has been visited before the contents, so there is no page to go back to.
    EXPECT_FALSE(v.control(controlVisorAyuda::cmdAtras)->isEnabled());
    // Topics link to each other by file name; the viewer drops the ".md" to get the topic.
    emit v.pagina()->anchorClicked(QUrl(QStringLiteral("funciones.md")));
    EXPECT_EQ(v.temaActual(), "funciones");
    // Rendered, not shown as markup: the table's cells, no "|" or backquote.
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("raiz2")));
    EXPECT_FALSE(v.pagina()->toPlainText().contains(QLatin1Char('`')));
    EXPECT_FALSE(v.pagina()->toPlainText().contains(QStringLiteral("| `")));
    EXPECT_EQ(v.pagina()->document()->firstBlock().text(),
              QStringLiteral("Funciones incorporadas"));
    // A link out of the help leaves the page as it is.
    emit v.pagina()->anchorClicked(QUrl(QStringLiteral("https://orv.example.org/zoom.md")));
    EXPECT_EQ(v.temaActual(), "funciones");
    // One step back reaches the contents, which also shows that the refused link above left no
    // entry in the history.
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdAtras))->click();
    EXPECT_EQ(v.temaActual(), "contenido");
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdAdelante))->click();
    EXPECT_EQ(v.temaActual(), "funciones");
    auto* buscar = static_cast<QLineEdit*>(v.control(controlVisorAyuda::txtBuscar));
    buscar->setText(QStringLiteral("portapapeles"));
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdBuscar))->click();
    // A page of search results is not a topic, so the current topic is empty while it is shown.
    EXPECT_EQ(v.temaActual(), "");
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("Copiar e imprimir")));
    // The search looks at the rendered text: a link's target is not a word of the page.
    buscar->setText(QStringLiteral("copiar_imprimir.md"));
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdBuscar))->click();
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("Ningún tema contiene")));
    // What was typed shows as typed.
    buscar->setText(QStringLiteral("<b>*zoom*</b>"));
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdBuscar))->click();
    // The typed text holds both HTML tags and Markdown asterisks. Seeing it whole means neither
    // was interpreted when the results page was built.
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("<b>*zoom*</b>")));
    emit v.pagina()->anchorClicked(QUrl(QStringLiteral("teclas.md")));
    EXPECT_EQ(v.temaActual(), "teclas");
    // The results page takes its place in the history like a topic does: going back from "teclas"
    // returns to it, again with an empty topic.
    static_cast<QPushButton*>(v.control(controlVisorAyuda::cmdAtras))->click();
    EXPECT_EQ(v.temaActual(), "");
    // Opening again starts on the contents, in the document's language.
    v.abrirDocumento(kDatos / "ayuda" / "ayuda_en.hlp");
    EXPECT_EQ(v.temaActual(), "contenido");
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORV Help"));
    // An unknown topic is refused by the return value; callers that want a fallback must choose
    // one themselves.
    EXPECT_FALSE(v.irATema("no_existe"));
    v.cerrar();
    EXPECT_FALSE(v.isVisible());
}

TEST(FrmAyudaQt, AMissingDocumentIsReportedInTheViewer) {
    CarpetaTemporal c;
    FrmAyuda v;
    v.abrirDocumento(c / "ayuda_en.hlp");
    EXPECT_TRUE(v.isVisible());
    // The viewer is given no translation, so the message's language also follows the document's
    // name: English for ayuda_en.hlp, Spanish below for ayuda_es.hlp.
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("Help not found")));
    EXPECT_FALSE(v.control(controlVisorAyuda::cmdBuscar)->isEnabled());
    // With the whole folder absent, the message names the folder that was looked for.
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QString::fromStdString((c / "en").string())));
    fs::create_directory(c / "es");
    // Now the folder exists but its contents page is not a valid one, so the message names that
    // file instead of the folder.
    escribirBytes(c / "es" / "contenido.md", "no es una ayuda");
    v.abrirDocumento(c / "ayuda_es.hlp");
    EXPECT_TRUE(v.pagina()->toPlainText().contains(QStringLiteral("No se encuentra la ayuda")));
    EXPECT_TRUE(v.pagina()->toPlainText().contains(
        QString::fromStdString((c / "es" / "contenido.md").string())));
    EXPECT_EQ(v.temaActual(), "");
}

TEST(EscritorioQtAyuda, HelpGoesToTheViewerInTheHelpFolder) {
    FrmAyuda visor;
    EscritorioQt e{fs::path(), fs::path()};
    EXPECT_FALSE(e.mostrarAyuda("ayuda_es.hlp"));  // no viewer yet
    e.fijarVisor(&visor);
    e.fijarCarpetaAyuda(kDatos / "ayuda");
    // An empty name is refused even with a viewer and a folder in place.
    EXPECT_FALSE(e.mostrarAyuda(""));
    EXPECT_TRUE(e.mostrarAyuda("ayuda_en.hlp"));
    EXPECT_EQ(visor.documento().idioma(), "en");
    EXPECT_EQ(visor.temaActual(), "contenido");
    // On the topic of a window, and following a language switch on the same topic.
    EXPECT_TRUE(e.mostrarAyudaEnTema("ayuda_es.hlp", "editor"));
    EXPECT_EQ(visor.documento().idioma(), "es");
    EXPECT_EQ(visor.temaActual(), "editor");
    // Changing the document keeps the topic: "editor" stays open, now from the English folder.
    e.cambiarDocumentoAyuda("ayuda_en.hlp");
    EXPECT_EQ(visor.documento().idioma(), "en");
    EXPECT_EQ(visor.temaActual(), "editor");
    // An unknown topic still counts as help shown. The viewer opens on the contents, so the user
    // is not left without a page.
    EXPECT_TRUE(e.mostrarAyudaEnTema("ayuda_en.hlp", "no_such_topic"));
    EXPECT_EQ(visor.temaActual(), "contenido");
    e.cerrarAyuda();
    EXPECT_FALSE(visor.isVisible());
    // A closed viewer does not open for a language switch.
    e.cambiarDocumentoAyuda("ayuda_es.hlp");
    EXPECT_FALSE(visor.isVisible());
    // Pages other than the web's own kinds are not handed to the desktop.
    EXPECT_FALSE(e.abrirPagina("file:///etc/passwd"));
    EXPECT_FALSE(e.abrirPagina("javascript:alert(1)"));
}

// The main window with the shell behind its help menu, and F1 anywhere.
struct Programa2 {
    // The order of these members matters: the windows below are built from the program and the
    // fakes, and the shell from the main window. Destruction runs the other way, the shell first.
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::EscritorioFalso escritorio;
    // Both answers are an empty path, so no real file dialog can open and block a test.
    struct Dialogo : DialogoArchivo {
        std::string elegirParaAbrir(const OpcionesDialogo&) override { return {}; }
        std::string elegirParaGuardar(const OpcionesDialogo&) override { return {}; }
    } dialogo;
    FrmDatosIni principal{programa, grabadas.cajas, dialogo};
    Cascaron cascaron{programa, escritorio, rutas(), &principal};
    Programa2() {
        programa.traduccion.idioma = "ES";
        principal.fijarMenuAyuda(&cascaron);
        principal.cargar("");
        principal.show();
        // The filter sits on the application object, so it sees the keys sent to the main window,
        // the splash and the about box without any of them handling F1.
        cascaron.instalarTeclaAyuda(*QCoreApplication::instance());
    }
    // The filter comes off before any member is destroyed, so no event sent during the teardown
    // reaches a shell that is going away.
    ~Programa2() { QCoreApplication::instance()->removeEventFilter(&cascaron); }
};

TEST(CascaronQt, TheHelpMenuReachesTheShell) {
    Programa2 p;
    p.principal.accion("mTemasDeAyuda")->trigger();
    EXPECT_EQ(p.escritorio.ayudas, std::vector<std::string>{"ayuda_es.hlp"});
    p.principal.accion("mComoConseguirEstePrograma")->trigger();
    EXPECT_EQ(p.escritorio.paginas, std::vector<std::string>{"https://orv.example.org/"});
    p.principal.accion("mAcercaDeOrv")->trigger();
    // The about box replaces the main window while it is open, and closing it brings the main
    // window back.
    EXPECT_FALSE(p.principal.isVisible());
    EXPECT_TRUE(p.cascaron.acercaDe().isVisible());
    EXPECT_EQ(p.cascaron.acercaDe().windowTitle(), QStringLiteral("Acerca de ORV..."));
    p.cascaron.acercaDe().close();
    EXPECT_TRUE(p.principal.isVisible());
    p.principal.accion("mSalir")->trigger();
    // Pending events are run before the count is read. Leaving the program closes the help once.
    QApplication::processEvents();
    EXPECT_EQ(p.escritorio.cierresAyuda, 1);
}

TEST(CascaronQt, F1InAnyWindowOpensTheHelpOfTheLanguageSpokenNow) {
    Programa2 p;
    QTest::keyClick(p.principal.control("txtRanXi"), Qt::Key_F1);
    // The language is switched between two key presses, so the names recorded below show that it
    // is read at the press, not when the filter was installed.
    p.principal.accion("mEnglish")->trigger();
    // The splash has not been shown here: the filter answers for a hidden window too.
    QTest::keyClick(&p.cascaron.presentacion(), Qt::Key_F1);
    QTest::keyClick(&p.cascaron.acercaDe(), Qt::Key_Help);
    EXPECT_EQ(p.escritorio.ayudas,
              (std::vector<std::string>{"ayuda_es.hlp", "ayuda_en.hlp", "ayuda_en.hlp"}));
    // Before the first run's window has a language, the help is the Spanish one.
    p.programa.traduccion.idioma.clear();
    QTest::keyClick(&p.cascaron.presentacion(), Qt::Key_F1);
    EXPECT_EQ(p.escritorio.ayudas.back(), "ayuda_es.hlp");
    // Takes the Spanish entry off again, back to three, so the final count proves that Shift+F1
    // added none.
    p.escritorio.ayudas.pop_back();
    // Shift+F1 is not the help key.
    QTest::keyClick(p.principal.control("txtRanXi"), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(p.escritorio.ayudas.size(), 3u);
}

TEST(CascaronQt, ALanguageSwitchTellsAnOpenHelpWindowToFollow) {
    Programa2 p;
    p.principal.accion("mEnglish")->trigger();
    p.principal.accion("mEspanol")->trigger();
    // A switch is recorded apart from requests to open help, and in the order of the switches:
    // English first, then Spanish.
    EXPECT_EQ(p.escritorio.cambiosAyuda,
              (std::vector<std::string>{"ayuda_en.hlp", "ayuda_es.hlp"}));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The same whether the shell builds the language window or adopts one shown, and painted,
// before the other windows were built (the program's start).
TEST(CascaronQt, TheFirstRunGoesFromTheLanguageWindowToTheSplashAndThenTheMainWindow) {
    for (const bool antes : {false, true}) {
        SCOPED_TRACE(antes ? "shown before the shell" : "built by the shell");
        CarpetaTemporal carpeta;
        Programa programa;
        programa.carpetaConfiguracion = carpeta.ruta();
        programa.traduccion.idioma.clear();
        prueba::EscritorioFalso escritorio;
        std::unique_ptr<FrmIdioma> mostrada;
        bool pintada = false;
        if (antes) {
            mostrada = mostrarIdioma(programa, escritorio, rutas());
            ASSERT_TRUE(mostrada);
            EXPECT_TRUE(mostrada->isVisible());
            // isVisible only says that show() was called. An exposed native window is one the
            // window system has put on the screen.
            pintada = mostrada->windowHandle() && mostrada->windowHandle()->isExposed();
            EXPECT_TRUE(pintada) << "on the screen when it returns";
        }
        prueba::VentanaContada principal;
        int cargas = 0;
        // Wraps the main window so that its loading waits until it is first shown; the counter
        // tells when that happens.
        VentanaPorCargar porCargar(principal, [&] { ++cargas; });
        Cascaron cascaron(programa, escritorio, rutas(), &principal);
        // Kept before the move below, which leaves the owning pointer null. In the other round it
        // is null from the start and the shell builds its own window.
        FrmIdioma* esperada = mostrada.get();
        cascaron.primeraEjecucion(&porCargar, std::move(mostrada));
        FrmIdioma* idioma = cascaron.idioma();
        ASSERT_TRUE(idioma);
        if (antes) {
            EXPECT_EQ(idioma, esperada) << "the window shown, not a second one";
        }
        EXPECT_TRUE(idioma->isVisible());
        EXPECT_FALSE(cascaron.presentacion().isVisible());
        static_cast<QRadioButton*>(idioma->control(controlIdioma::optIdioma1))->click();
        static_cast<QPushButton*>(idioma->control(controlIdioma::cmdAceptar))->click();
        EXPECT_FALSE(idioma->isVisible());
        EXPECT_TRUE(cascaron.presentacion().isVisible());
        // The splash was loaded before the language was chosen; it speaks the new one once the
        // window system makes it active.
        QEvent activa(QEvent::WindowActivate);
        QApplication::sendEvent(&cascaron.presentacion(), &activa);
        EXPECT_EQ(texto(cascaron.presentacion().control(controlPresentacion::LblQueEsORV)),
                  QStringLiteral("Mathematical function grapher"));
        EXPECT_EQ(leerBytes(carpeta / "config.ini"), "EN\r\nFalse");
        EXPECT_EQ(escritorio.registrados.size(), 1u);
        // Accepting a language must not load the main window yet: the splash is still in front of
        // it.
        EXPECT_EQ(cargas, 0);
        QTest::keyClick(&cascaron.presentacion(), Qt::Key_Return);
        EXPECT_FALSE(cascaron.presentacion().isVisible());
        EXPECT_EQ(principal.mostrada, 1);
        EXPECT_EQ(cargas, 1);
        // Loaded once: showing it again does not load it again.
        porCargar.mostrarVentana();
        EXPECT_EQ(cargas, 1);
        EXPECT_EQ(principal.mostrada, 2);
    }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// A returning user's splash is shown, and painted, before the shell and the main window are
// built: the shell takes that very window, and its end shows the main window given later.
TEST(CascaronQt, ASplashShownBeforeTheShellHandsOverToTheMainWindowGivenLater) {
    Programa programa;
    prueba::EscritorioFalso escritorio;
    // Holds the place of a main window that does not exist yet, so the splash can be given its
    // successor from the start.
    VentanaDiferida diferida;
    std::unique_ptr<FrmPresentacion> mostrada =
        mostrarPresentacionInicial(programa, rutas(), &diferida);
    ASSERT_TRUE(mostrada);
    EXPECT_TRUE(mostrada->isVisible());
    EXPECT_TRUE(mostrada->windowHandle() && mostrada->windowHandle()->isExposed());
    // Taken before ownership moves into the shell, to check afterwards that the same splash was
    // adopted and not replaced.
    FrmPresentacion* esperada = mostrada.get();
    Cascaron cascaron(programa, escritorio, rutas(), &diferida, nullptr, std::move(mostrada));
    EXPECT_EQ(&cascaron.presentacion(), esperada);
    prueba::VentanaContada principal;
    // The real window has to be set before the splash ends, since closing it is what shows the
    // window behind this placeholder.
    diferida.fijar(&principal);
    QTest::keyClick(&cascaron.presentacion(), Qt::Key_Return);
    EXPECT_FALSE(cascaron.presentacion().isVisible());
    EXPECT_EQ(principal.mostrada, 1);
}

}  // namespace
}  // namespace orv
