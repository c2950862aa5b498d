// SPDX-License-Identifier: GPL-3.0-or-later
// The common dialogs on Qt: opening and saving documents, choosing a colour.
#pragma once

#include <cstdint>

#include "i18n/traduccion.h"
#include "platform/dialogo_archivo.h"

class QWidget;

namespace orv {

class DialogoArchivoQt : public DialogoArchivo {
  public:
    explicit DialogoArchivoQt(QWidget* padre = nullptr) : padre_(padre) {}
    std::string elegirParaAbrir(const OpcionesDialogo& opciones) override;
    std::string elegirParaGuardar(const OpcionesDialogo& opciones) override;
    void fijarPadre(QWidget* padre) { padre_ = padre; }

  private:
    QWidget* padre_;
};

// A colour as red + 256 * green + 65536 * blue. Returns false when cancelled.
bool elegirColor(std::int32_t& color, QWidget* padre);

}  // namespace orv
