// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/cascaron.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/qt/tamano_inicial.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

RutasPrograma rutasPrograma(const std::filesystem::path& ejecutable,
                            const std::filesystem::path& datos) {
    return {ejecutable, datos / "iconos" / "application-x-orv.svg", datos / "iconos" / "orv.svg"};
}

Cascaron::Cascaron(Programa& programa, Escritorio& escritorio, RutasPrograma rutas,
                   Ventana* principal, Mensajes* mensajes)
    : programa_(programa),
      escritorio_(escritorio),
      rutas_(std::move(rutas)),
      presentacion_(programa.traduccion, rutas_.iconoPrograma),
      acercaDe_(programa.traduccion, escritorio, principal, rutas_.iconoPrograma, mensajes) {}

void Cascaron::primeraEjecucion(Ventana* principal) {
    idioma_ = std::make_unique<FrmIdioma>(
        programa_, escritorio_, rutas_, [this, principal] { mostrarPresentacion(true, principal); },
        [] { QCoreApplication::exit(0); });
    centrarEnPantalla(idioma_.get());
    idioma_->show();
    idioma_->raise();
    idioma_->activateWindow();
}

void Cascaron::mostrarPresentacion(bool temporizadorActivo, Ventana* llamador) {
    presentacion_.nucleo().mostrarPresentacion(temporizadorActivo, llamador);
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
    const std::string nombre = ventana ? ventana->objectName().toStdString() : std::string();
    try {
        escritorio_.mostrarAyudaEnTema(archivo, temaDeVentana(nombre));
    } catch (...) {
    }
}

bool Cascaron::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if ((k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) ||
            k->key() == Qt::Key_Help) {
            if (!QApplication::activeModalWidget()) teclaAyuda();
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void Cascaron::mostrarAcercaDe() {
    acercaDe_.mostrarVentana();
}

void Cascaron::mostrarTemasAyuda() {
    orv::mostrarTemasAyuda(escritorio_, programa_.traduccion.idioma);
}

bool Cascaron::abrirSitioWeb() {
    return orv::abrirSitioWeb(escritorio_, programa_.traduccion.idioma);
}

void Cascaron::idiomaCambiado(std::string_view idioma) {
    escritorio_.cambiarDocumentoAyuda(archivoAyuda(idioma));
}

void Cascaron::fijarArchivoAyuda(std::string_view archivo) {
    archivoAplicacion_ = archivo;
}

void Cascaron::cerrarAyuda() {
    orv::cerrarAyuda(escritorio_);
}

}  // namespace orv
