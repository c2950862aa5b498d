// SPDX-License-Identifier: GPL-3.0-or-later
// The splash frmPresentacion on Qt, over its core: it takes every key before its controls.
#pragma once

#include <QWidget>
#include <filesystem>
#include <map>

#include "base/nombres.h"
#include "platform/qt/temporizador_qt.h"
#include "ui/shell/nucleo_presentacion.h"

class QLabel;
class QPushButton;

namespace orv {

class FrmPresentacion : public QWidget, private VentanaPresentacion {
  public:
    // temporizador: the timer to run; the splash's own when none is given.
    FrmPresentacion(const Traduccion& traduccion, const std::filesystem::path& imagen,
                    Temporizador* temporizador = nullptr);

    NucleoPresentacion& nucleo() { return nucleo_; }
    QWidget* control(std::string_view c) const {
        exigirNombre(controlPresentacion::todos, c, controlPresentacion::frmPresentacion);
        return controles_.at(c);
    }
    void refrescar();

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void mostrarPresentacion() override;
    void ocultarPresentacion() override;

    TemporizadorQt propio_;
    NucleoPresentacion nucleo_;
    std::map<std::string_view, QWidget*> controles_;
};

}  // namespace orv
