// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog for tests: it answers with the paths it is given, in order, and counts how
// often it was opened.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/dialogo_archivo.h"

namespace orv::prueba {

class DialogoFalso : public DialogoArchivo {
  public:
    // Answers in order; an empty answer, or none left, is a cancel.
    std::deque<std::string> respuestas;
    // Run instead of answering when set, to make the dialog fail.
    std::function<void()> fallar;
    int abiertos = 0, guardados = 0;
    OpcionesDialogo ultimas;

    std::string elegirParaAbrir(const OpcionesDialogo& o) override {
        ++abiertos;
        return responder(o);
    }
    std::string elegirParaGuardar(const OpcionesDialogo& o) override {
        ++guardados;
        return responder(o);
    }

  private:
    std::string responder(const OpcionesDialogo& o) {
        ultimas = o;
        if (fallar) fallar();
        if (respuestas.empty()) return {};
        std::string r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

}  // namespace orv::prueba
