// SPDX-License-Identifier: GPL-3.0-or-later
// The shell on Qt: the first run's language window, the splash, the About box and the help
// viewer, the help menu's services for the main window, and F1 in every window.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/escritorio_qt.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/shell/ayuda.h"
#include "ui/shell/qt/frm_acerca_de.h"
#include "ui/shell/qt/frm_ayuda.h"
#include "ui/shell/qt/frm_idioma.h"
#include "ui/shell/qt/frm_presentacion.h"

class QCoreApplication;
class QWidget;

namespace orv {

// The program's pictures in its data folder.
RutasPrograma rutasPrograma(const std::filesystem::path& ejecutable,
                            const std::filesystem::path& datos);

// A window whose load runs the first time it is shown: the main window after a first run,
// which loads no window beforehand.
class VentanaPorCargar : public Ventana {
  public:
    VentanaPorCargar(Ventana& ventana, std::function<void()> cargar)
        : ventana_(ventana), cargar_(std::move(cargar)) {}
    void mostrarVentana() override {
        if (cargar_) std::exchange(cargar_, nullptr)();
        ventana_.mostrarVentana();
    }

  private:
    Ventana& ventana_;
    std::function<void()> cargar_;
};

// A window built after the windows that show it (the main window, built while the splash is
// up): showing it does nothing until it is given.
class VentanaDiferida : public Ventana {
  public:
    void fijar(Ventana* ventana) { ventana_ = ventana; }
    void mostrarVentana() override {
        if (ventana_) ventana_->mostrarVentana();
    }

  private:
    Ventana* ventana_ = nullptr;
};

// Lets the event loop run until the window shown has been painted on the screen (the map and
// the expose take a round trip to the window system), for at most a quarter of a second; the
// user's input waits for the program's own loop.
void esperarPintada(QWidget& ventana);

// A returning user's splash, on the screen and painted when this returns, in front of
// principal: it is shown before the other windows are built, which happens while it is up.
std::unique_ptr<FrmPresentacion> mostrarPresentacionInicial(const Programa& programa,
                                                            const RutasPrograma& rutas,
                                                            Ventana* principal);

// The first run's language window, on the screen and painted when this returns: a first run
// shows it before the other windows are built, which it needs only once it is answered.
// Closing it without a choice ends the program.
std::unique_ptr<FrmIdioma> mostrarIdioma(Programa& programa, Escritorio& escritorio,
                                         const RutasPrograma& rutas);

class Cascaron : public QObject, public MenuAyuda {
  public:
    // principal: the main window, which the About box shows again.
    // mensajes: the program's boxes, for the About box's links that no program opens.
    // presentacion: the splash, when it is built (and shown) before the shell.
    Cascaron(Programa& programa, Escritorio& escritorio, RutasPrograma rutas, Ventana* principal,
             Mensajes* mensajes = nullptr, std::unique_ptr<FrmPresentacion> presentacion = nullptr);

    FrmPresentacion& presentacion() { return *presentacion_; }
    FrmAcercaDe& acercaDe() { return acercaDe_; }
    // The help viewer, for the desktop services to open.
    FrmAyuda& ayuda() { return ayuda_; }
    FrmIdioma* idioma() { return idioma_.get(); }

    // The language window (mostrada, when it is already shown); after it, the splash in front
    // of principal. Closing it without a choice ends the program, which then asks again at its
    // next start.
    void primeraEjecucion(Ventana* principal, std::unique_ptr<FrmIdioma> mostrada = nullptr);
    void mostrarPresentacion(bool temporizadorActivo, Ventana* llamador);

    // F1 (and the Help key) in any window of the application opens the help of the language
    // the program speaks; not while a message box waits for an answer.
    void instalarTeclaAyuda(QCoreApplication& aplicacion);
    void teclaAyuda();

    // MenuAyuda
    void mostrarAcercaDe() override;
    void mostrarTemasAyuda() override;
    bool abrirSitioWeb() override;
    void fijarArchivoAyuda(std::string_view archivo) override;
    void idiomaCambiado(std::string_view idioma) override;
    void cerrarAyuda() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    Programa& programa_;
    Escritorio& escritorio_;
    RutasPrograma rutas_;
    FrmAyuda ayuda_;
    std::unique_ptr<FrmPresentacion> presentacion_;
    FrmAcercaDe acercaDe_;
    std::unique_ptr<FrmIdioma> idioma_;
    std::string archivoAplicacion_;
};

}  // namespace orv
