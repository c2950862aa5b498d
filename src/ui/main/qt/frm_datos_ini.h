// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt: the range, scale and quality controls, the graph list and the
// menus, a thin layer over the main window's core.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/cajas_qt.h"
#include "platform/qt/dialogos_qt.h"
#include "platform/qt/traducciones_qt.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/main/nucleo_principal.h"
#include "ui/shell/ayuda.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QPushButton;
class QSlider;
class QGroupBox;

namespace orv {

class FrmDatosIni : public QMainWindow, public Ventana, public VentanasPrincipal {
  public:
    FrmDatosIni(Programa& programa, CajasQt& cajas, DialogoArchivo& dialogo);
    ~FrmDatosIni() override;

    // The windows it opens; both show this window again when they close.
    void fijarVentanas(Ventana* grafico, Ventana* editor);
    // What the help menu opens and the exit closes; without it those items do nothing.
    void fijarMenuAyuda(MenuAyuda* menu) { menuAyuda_ = menu; }
    // Once, before the window is first shown: the captions and the command line's document.
    void cargar(const std::string& lineaOrdenes);

    // Ventana: another window of the program hands back.
    void mostrarVentana() override;

    // VentanasPrincipal, for the core.
    void mostrarGrafico() override;
    void mostrarEditor() override;
    void mostrarAcercaDe() override {
        if (!menuAyuda_) return;
        ocultarPorOtra();
        menuAyuda_->mostrarAcercaDe();
    }
    void mostrarTemasAyuda() override {
        if (menuAyuda_) menuAyuda_->mostrarTemasAyuda();
    }
    bool abrirSitioWeb() override { return menuAyuda_ && menuAyuda_->abrirSitioWeb(); }
    void idiomaCambiado(std::string_view idioma) override {
        if (menuAyuda_) menuAyuda_->idiomaCambiado(idioma);
    }
    void fijarArchivoAyuda(std::string_view archivo) override {
        if (menuAyuda_) menuAyuda_->fijarArchivoAyuda(archivo);
    }
    void cerrarAyuda() override {
        if (menuAyuda_) menuAyuda_->cerrarAyuda();
    }
    void terminar() override;

    NucleoPrincipal& nucleo() { return nucleo_; }
    // Every widget from the core's state: texts, captions, enabled states, the list.
    void refrescar();
    // A control or menu item by its name; nullptr for one of the other kind, std::logic_error
    // for a name not in controlPrincipal::todos.
    QWidget* control(std::string_view nombre) const;
    QAction* accion(std::string_view nombre) const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // Hides the window for another one, keeping its place.
    void ocultarPorOtra();
    void construir();
    void construirMenus();
    void seleccionCambiada();
    // Runs a handler of the core, then shows what it changed.
    template <class F>
    void hacer(F f) {
        f();
        refrescar();
    }

    Programa& programa_;
    CajasQt& cajas_;
    NucleoPrincipal nucleo_;
    Ventana* grafico_ = nullptr;
    Ventana* editor_ = nullptr;
    MenuAyuda* menuAyuda_ = nullptr;
    bool terminando_ = false;
    // Where the window stood when it was last shown or gave its place to another window.
    std::optional<QPoint> posicion_;
    bool refrescando_ = false;
    bool entradaLista_ = false;  // the list's selection is changing by the mouse or the keys

    std::map<std::string, QLineEdit*> campos_;
    std::map<std::string, QWidget*, std::less<>> controles_;
    std::map<std::string, QAction*, std::less<>> acciones_;
    QListWidget* lista_ = nullptr;
    QScrollArea* desplazable_ = nullptr;  // only where the screen is too small for the controls
    QSlider* slider_ = nullptr;
    QLabel* ctDef_ = nullptr;
    QCheckBox* proporcional_ = nullptr;
};

}  // namespace orv
