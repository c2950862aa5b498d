// The Qt message boxes for window tests: recorded instead of shown, since a modal box would
// block the test.
#pragma once

#include <vector>

#include "i18n/cajas.h"
#include "platform/cajas_qt.h"

namespace orv::prueba {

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
