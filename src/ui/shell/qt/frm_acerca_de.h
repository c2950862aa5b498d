// SPDX-License-Identifier: GPL-3.0-or-later
// The About box frmAcercaDe on Qt, over its core.
#pragma once

#include <QDialog>
#include <filesystem>
#include <map>

#include "base/nombres.h"
#include "platform/ventana.h"
#include "ui/shell/nucleo_acerca_de.h"

namespace orv {

class FrmAcercaDe : public QDialog, public Ventana, private VentanaAcercaDe {
  public:
    // mensajes: where a link that no program opens is reported.
    FrmAcercaDe(const Traduccion& traduccion, Escritorio& escritorio, Ventana* principal,
                const std::filesystem::path& imagen, Mensajes* mensajes = nullptr);

    // Ventana: shown without being modal, in front of the others.
    void mostrarVentana() override;
    NucleoAcercaDe& nucleo() { return nucleo_; }
    QWidget* control(std::string_view c) const {
        exigirNombre(controlAcercaDe::todos, c, controlAcercaDe::frmAcercaDe);
        return controles_.at(c);
    }
    void refrescar();

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }

  private:
    void descargarAcercaDe() override { close(); }

    NucleoAcercaDe nucleo_;
    std::map<std::string_view, QWidget*> controles_;
    bool visible_ = false;
};

}  // namespace orv
