// SPDX-License-Identifier: GPL-3.0-or-later
// The splash's timer on Qt.
#pragma once

#include <QTimer>

#include "platform/temporizador.h"

namespace orv {

// Drives the Temporizador interface with a QTimer whose timeout, connected once in the
// constructor, runs whatever action is stored at that moment. The action can therefore be set or
// replaced before or after starting, and a tick without one does nothing.
class TemporizadorQt : public Temporizador {
  public:
    TemporizadorQt() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (accion_) accion_();
        });
    }
    void fijarIntervalo(int milisegundos) override { timer_.setInterval(milisegundos); }
    void fijarActivo(bool activo) override {
        if (activo)
            timer_.start();
        else
            timer_.stop();
    }
    bool activo() const override { return timer_.isActive(); }
    void alVencer(std::function<void()> accion) override { accion_ = std::move(accion); }

  private:
    QTimer timer_;
    std::function<void()> accion_;
};

}  // namespace orv
