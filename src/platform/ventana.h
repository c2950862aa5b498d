// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program as the others see it: something to show again. The windows hand
// over to each other through the parameter map and these references.
#pragma once

namespace orv {

class Ventana {
  public:
    virtual ~Ventana() = default;
    // Shows the window, not modal, in front of the others.
    virtual void mostrarVentana() = 0;
};

}  // namespace orv
