// SPDX-License-Identifier: GPL-3.0-or-later
// A timer driven by the test's clock: avanzar moves the time on and fires every tick that
// falls due while the timer runs.
#pragma once

#include <functional>

#include "platform/temporizador.h"

namespace orv::prueba {

class TemporizadorFalso : public Temporizador {
  public:
    int intervalo = 0;
    int ticks = 0;  // fired so far

    void fijarIntervalo(int milisegundos) override { intervalo = milisegundos; }
    void fijarActivo(bool a) override {
        activo_ = a;
        transcurrido_ = 0;
    }
    bool activo() const override { return activo_; }
    void alVencer(std::function<void()> accion) override { accion_ = std::move(accion); }

    void avanzar(int milisegundos) {
        while (activo_ && intervalo > 0 && milisegundos > 0) {
            const int falta = intervalo - transcurrido_;
            if (milisegundos < falta) {
                transcurrido_ += milisegundos;
                return;
            }
            milisegundos -= falta;
            transcurrido_ = 0;
            ++ticks;
            if (accion_) accion_();
        }
    }

  private:
    bool activo_ = false;
    int transcurrido_ = 0;
    std::function<void()> accion_;
};

}  // namespace orv::prueba
