// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the orv-cli program itself in a child process, with its own environment, standard
// input and file-size limit: what a shell does, which the in-process runner cannot show.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"

namespace orv::prueba {

struct Proceso {
    bool termino = false;  // exited rather than killed by a signal
    int estado = -1;       // the exit status, or the signal that ended it
    std::string out, err;
};

struct OpcionesProceso {
    std::vector<std::string> entorno;      // NAME=VALUE, the whole environment
    std::string entrada = "/dev/null";     // the file on standard input
    std::string salida;                    // the file on standard output; empty: captured
    rlim_t limiteArchivo = RLIM_INFINITY;  // the file-size limit
    std::string programa = ORV_CLI;        // the program to run
    rlim_t limiteMemoria = RLIM_INFINITY;  // the address-space limit, in bytes
};

inline Proceso correrPrograma(const std::vector<std::string>& args, const OpcionesProceso& o) {
    CarpetaTemporal c;
    const std::string out = (c / "out").string(), err = (c / "err").string();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        // As a fresh shell would start it: no signal ignored, the limit set.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = o.limiteArchivo;
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::getrlimit(RLIMIT_AS, &r);
        r.rlim_cur = o.limiteMemoria;
        ::setrlimit(RLIMIT_AS, &r);
        const int entrada = ::open(o.entrada.c_str(), O_RDONLY);
        const int salida = o.salida.empty()
                               ? ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                               : ::open(o.salida.c_str(), O_WRONLY);
        const int errores = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (entrada < 0 || salida < 0 || errores < 0) ::_exit(127);
        ::dup2(entrada, 0);
        ::dup2(salida, 1);
        ::dup2(errores, 2);
        std::vector<char*> argv{const_cast<char*>(o.programa.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : o.entorno) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        ::execve(o.programa.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    Proceso p;
    int estado = 0;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo) return p;
    p.termino = WIFEXITED(estado);
    p.estado = p.termino ? WEXITSTATUS(estado) : WTERMSIG(estado);
    p.out = leerBytes(out);
    p.err = leerBytes(err);
    return p;
}

}  // namespace orv::prueba
