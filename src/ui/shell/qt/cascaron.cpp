// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/cascaron.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "platform/qt/tamano_inicial.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

// Ties the shell's windows to the desktop services that show help and the web site. At start
// either mostrarPresentacionInicial or mostrarIdioma puts one window on the screen, through
// esperarPintada, before a Cascaron exists; the constructor or primeraEjecucion then takes over
// that window, or builds one when given none. Help requests from the menu and from F1 end in calls
// on the same Escritorio, with the file chosen from the program's language.
RutasPrograma rutasPrograma(const std::filesystem::path& ejecutable,
                            const std::filesystem::path& datos) {
    return {ejecutable, datos / "iconos" / "application-x-orv.svg", datos / "iconos" / "orv.svg"};
}

// The rutas parameter is moved from first, so the later initializers read rutas_ instead. This
// relies on rutas_ being declared before presentacion_ and acercaDe_ in the class.
Cascaron::Cascaron(Programa& programa, Escritorio& escritorio, RutasPrograma rutas,
                   Ventana* principal, Mensajes* mensajes,
                   std::unique_ptr<FrmPresentacion> presentacion)
    : programa_(programa),
      escritorio_(escritorio),
      rutas_(std::move(rutas)),
      presentacion_(presentacion ? std::move(presentacion)
                                 : std::make_unique<FrmPresentacion>(programa.traduccion,
                                                                     rutas_.iconoPrograma)),
      acercaDe_(programa.traduccion, escritorio, principal, rutas_.iconoPrograma, mensajes) {}

void esperarPintada(QWidget& ventana) {
    struct Pintada : QObject {
        QEventLoop bucle;
        bool eventFilter(QObject*, QEvent* e) override {
            // The filter sees the paint before the widget does. Returning false lets the window
            // still draw itself, and the loop ends once that event is handled.
            if (e->type() == QEvent::Paint) bucle.quit();
            return false;
        }
    } pintada;
    ventana.installEventFilter(&pintada);
    // With the loop as its receiver, the timer call is dropped if a paint ends the wait first and
    // the loop is destroyed.
    QTimer::singleShot(250, &pintada.bucle, &QEventLoop::quit);
    pintada.bucle.exec(QEventLoop::ExcludeUserInputEvents);
    ventana.removeEventFilter(&pintada);
}

std::unique_ptr<FrmPresentacion> mostrarPresentacionInicial(const Programa& programa,
                                                            const RutasPrograma& rutas,
                                                            Ventana* principal) {
    auto presentacion = std::make_unique<FrmPresentacion>(programa.traduccion, rutas.iconoPrograma);
    presentacion->nucleo().mostrarPresentacion(true, principal);
    esperarPintada(*presentacion);
    return presentacion;
}

std::unique_ptr<FrmIdioma> mostrarIdioma(Programa& programa, Escritorio& escritorio,
                                         const RutasPrograma& rutas) {
    // The accept action stays empty until primeraEjecucion sets it, so that call must come before
    // the user can answer.
    auto idioma = std::make_unique<FrmIdioma>(programa, escritorio, rutas, nullptr,
                                              [] { QCoreApplication::exit(0); });
    centrarEnPantalla(idioma.get());
    idioma->show();
    idioma->raise();
    idioma->activateWindow();
    esperarPintada(*idioma);
    return idioma;
}

void Cascaron::primeraEjecucion(Ventana* principal, std::unique_ptr<FrmIdioma> mostrada) {
    idioma_ = mostrada ? std::move(mostrada) : mostrarIdioma(programa_, escritorio_, rutas_);
    // The action keeps this and principal as plain pointers: both must live until the window is
    // accepted.
    idioma_->fijarAlAceptar([this, principal] { mostrarPresentacion(true, principal); });
}

void Cascaron::mostrarPresentacion(bool temporizadorActivo, Ventana* llamador) {
    presentacion_->nucleo().mostrarPresentacion(temporizadorActivo, llamador);
}

void Cascaron::instalarTeclaAyuda(QCoreApplication& aplicacion) {
    aplicacion.installEventFilter(this);
}

void Cascaron::teclaAyuda() {
    // Before a language is chosen (the first run's window) the program speaks Spanish.
    std::string archivo = archivoAyuda(programa_.traduccion.idioma);
    if (archivo.empty()) archivo = archivoAplicacion_;
    if (archivo.empty()) archivo = archivoAyuda("ES");
    // The topic of the window the key was pressed in.
    const QWidget* ventana = QApplication::activeWindow();
    // With no active window the topic is looked up for an empty name.
    const std::string nombre = ventana ? ventana->objectName().toStdString() : std::string();
    try {
        // Called from an event filter, and Qt does not support exceptions passing through its
        // event loop, so a failure ends here and the key shows nothing.
        escritorio_.mostrarAyudaEnTema(archivo, temaDeVentana(nombre));
    } catch (...) {
    }
}

bool Cascaron::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        // Shift+F1 goes on to the window, while the Help key counts with any modifier.
        if ((k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) ||
            k->key() == Qt::Key_Help) {
            if (!QApplication::activeModalWidget()) teclaAyuda();
            // The key is consumed even when a modal window keeps help closed, so no widget gets
            // it.
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void Cascaron::mostrarAcercaDe() {
    acercaDe_.mostrarVentana();
}

void Cascaron::mostrarTemasAyuda() {
    // The orv:: is needed: without it the name finds this member, which takes no arguments.
    orv::mostrarTemasAyuda(escritorio_, programa_.traduccion.idioma);
}

bool Cascaron::abrirSitioWeb() {
    return orv::abrirSitioWeb(escritorio_, programa_.traduccion.idioma);
}

void Cascaron::idiomaCambiado(std::string_view idioma) {
    escritorio_.cambiarDocumentoAyuda(archivoAyuda(idioma));
}

void Cascaron::fijarArchivoAyuda(std::string_view archivo) {
    // Copies the text, so the caller's view need not outlive the call. teclaAyuda uses it only
    // when the language gives no file.
    archivoAplicacion_ = archivo;
}

void Cascaron::cerrarAyuda() {
    orv::cerrarAyuda(escritorio_);
}

}  // namespace orv
