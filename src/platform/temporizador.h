// SPDX-License-Identifier: GPL-3.0-or-later
// A timer that calls back on the user-interface thread at a fixed interval while it runs.
#pragma once

#include <functional>

namespace orv {

class Temporizador {
  public:
    virtual ~Temporizador() = default;
    virtual void fijarIntervalo(int milisegundos) = 0;
    // Starts or stops; a restart counts the interval from now.
    virtual void fijarActivo(bool activo) = 0;
    virtual bool activo() const = 0;
    // What each tick runs.
    virtual void alVencer(std::function<void()> accion) = 0;
};

}  // namespace orv
