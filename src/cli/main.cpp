// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdio>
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
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs at the normal exit.
    return estado;
#else
    // Every file is written whole and the command's texts are flushed here: what is left is
    // the libraries' teardown of memory the system takes back anyway, a good part of a
    // short command's time.
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
    ::_exit(estado);
#endif
}
