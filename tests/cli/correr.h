// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one orv-cli command line in the test's process and keeps what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/orden.h"

namespace orv::prueba {

struct Salida {
    int estado;
    std::string out, err;
};

inline Salida correr(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int estado = ejecutarOrden(args, out, err);
    return {estado, out.str(), err.str()};
}

}  // namespace orv::prueba
