// SPDX-License-Identifier: GPL-3.0-or-later
// The language window frmIdioma on Qt, over its core.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "base/nombres.h"
#include "ui/shell/nucleo_idioma.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class FrmIdioma : public QDialog, private VentanasIdioma {
  public:
    // alAceptar: the splash in front of the main window. alCerrar: the window was closed
    // without a choice.
    FrmIdioma(Programa& programa, Escritorio& escritorio, RutasPrograma rutas,
              std::function<void()> alAceptar, std::function<void()> alCerrar);

    // What accepting does, for a window built before the windows it leads to.
    void fijarAlAceptar(std::function<void()> alAceptar) { alAceptar_ = std::move(alAceptar); }
    NucleoIdioma& nucleo() { return nucleo_; }
    QWidget* control(std::string_view c) const {
        exigirNombre(controlIdioma::todos, c, controlIdioma::frmIdioma);
        return controles_.at(c);
    }
    void refrescar();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }

  private:
    void ocultarIdioma() override;
    void mostrarPresentacion() override;

    NucleoIdioma nucleo_;
    std::function<void()> alAceptar_, alCerrar_;
    std::map<std::string_view, QWidget*> controles_;
    bool aceptado_ = false;
};

}  // namespace orv
