// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "cli/orden.h"
#include "files/texto.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    orv::ignorarLimiteTamano();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A failed write of standard output is a failure, told in the command's language.
    const int estado = orv::ejecutarOrden(args, std::cout, std::cerr, orv::idiomaDelUsuario());
    return estado;
}
