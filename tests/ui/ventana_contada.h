// A window that only counts how often another window showed it again.
#pragma once

#include "ui/comun/ventana.h"

namespace orv::prueba {

class VentanaContada : public Ventana {
  public:
    int mostrada = 0;
    void mostrarVentana() override { ++mostrada; }
};

}  // namespace orv::prueba
