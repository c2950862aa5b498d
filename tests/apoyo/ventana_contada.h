// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program for tests: it counts how often it was shown again; its address is
// what goes under parametro::llamador.
#pragma once

#include "platform/ventana.h"

namespace orv::prueba {

class VentanaContada : public Ventana {
  public:
    int mostrada = 0;
    void mostrarVentana() override { ++mostrada; }
};

}  // namespace orv::prueba
