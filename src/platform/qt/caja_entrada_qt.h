// SPDX-License-Identifier: GPL-3.0-or-later
// The input box on Qt: a modal QInputDialog.
#pragma once

#include "platform/caja_entrada.h"

class QInputDialog;
class QWidget;

namespace orv {

// Gives the box its title, prompt and first text, and a width that shows its title whole.
void prepararEntrada(QInputDialog& d, std::string_view indicacion, std::string_view titulo,
                     std::string_view inicial);

class CajaEntradaQt : public CajaEntrada {
  public:
    explicit CajaEntradaQt(QWidget* padre = nullptr) : padre_(padre) {}
    std::string pedirTexto(std::string_view indicacion, std::string_view titulo,
                           std::string_view inicial) override;
    void fijarPadre(QWidget* padre) { padre_ = padre; }

  private:
    QWidget* padre_;
};

}  // namespace orv
