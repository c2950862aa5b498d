// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstring>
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
    const int estado = orv::ejecutarOrden(args, std::cout, std::cerr, orv::idiomaDelUsuario());
    errno = 0;
    std::cout.flush();
    // A full disk or a closed pipe took the value or the listing: a script must not read
    // success. The reason is known when the last write failed, which is the usual case.
    if (!std::cout) {
        const int causa = errno;
        std::cerr << "orv-cli: cannot write standard output"
                  << (causa ? std::string(": ") + std::strerror(causa) : std::string()) << '\n';
        return estado == 0 ? 1 : estado;
    }
    return estado;
}
