// Stand-ins for the window tests: a window that counts how often it was shown again, and
// message boxes that are recorded instead of shown (a modal box would block the test).
#pragma once

#include <vector>

#include "i18n/cajas.h"
#include "platform/cajas_qt.h"
#include "platform/ventana.h"

namespace orv::prueba {

class VentanaContada : public Ventana {
  public:
    int mostrada = 0;
    void mostrarVentana() override { ++mostrada; }
};

struct CajasGrabadas {
    std::vector<Caja> mostradas;
    CajasQt cajas;

    explicit CajasGrabadas(const Traduccion& t)
        : cajas(t, nullptr, [this](const Caja& c, QWidget*) {
              mostradas.push_back(c);
              return true;
          }) {}
};

}  // namespace orv::prueba
