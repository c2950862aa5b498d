// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt message boxes for window tests: recorded instead of shown, since a modal box would
// block the test.
#pragma once

#include <vector>

#include "i18n/cajas.h"
#include "platform/qt/cajas_qt.h"

namespace orv::prueba {

struct CajasGrabadas {
    std::vector<Caja> mostradas;
    // What the questions are answered: OK questions, and the one about unsaved graphs.
    Caja::Respuesta respuesta = Caja::Respuesta::aceptar;
    Caja::Respuesta respuestaGuardar = Caja::Respuesta::cancelar;
    CajasQt cajas;

    explicit CajasGrabadas(const Traduccion& t)
        : cajas(t, nullptr, [this](const Caja& c, QWidget*) {
              mostradas.push_back(c);
              return c.botones == Caja::Botones::guardarDescartarCancelar ? respuestaGuardar
                                                                          : respuesta;
          }) {}
};

}  // namespace orv::prueba
