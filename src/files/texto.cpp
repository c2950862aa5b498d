// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/texto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

#include "base/archivo.h"
#include "base/descriptor.h"

namespace orv {

namespace fs = std::filesystem;

void ignorarLimiteTamano() {
    // Past the limit, write then returns -1 with EFBIG, an ordinary error. The setting holds for
    // the whole process, so one call covers every later write.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool leerTexto(const fs::path& ruta, std::string& texto, std::size_t limite) {
    // Not blocking on open: a path naming a pipe must not hang the program.
    Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    // A missing file stays missing: reading never leaves an empty file behind.
    if (!fd.valido()) return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The sign test comes first, so the cast never wraps a negative size. With the default limit,
    // 67108864 bytes still pass and one more is refused, before any memory is taken.
    if (st.st_size <= 0 || static_cast<std::uintmax_t>(st.st_size) > limite) return false;
    std::string leido;
    leido.resize(static_cast<std::size_t>(st.st_size));
    std::size_t total = 0;
    // A read may deliver less than asked, so the loop goes on from `total`. The size was fixed by
    // fstat: bytes appended meanwhile are left out.
    while (total < leido.size()) {
        const ssize_t n = ::read(fd.get(), leido.data() + total, leido.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;  // the file shrank meanwhile
        total += static_cast<std::size_t>(n);
    }
    leido.resize(total);
    if (leido.empty()) return false;
    // The caller's string is touched only here, so a false return leaves it as it was.
    texto = std::move(leido);
    return true;
}

std::string motivoIlegible(const fs::path& ruta, std::size_t limite) {
    Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st;
    // The open flags and the order of the checks are those of leerTexto, so both refuse a path on
    // the same grounds.
    if (!fd.valido() || ::fstat(fd.get(), &st) != 0) return motivoSistema(errno);
    if (S_ISDIR(st.st_mode)) return motivoSistema(EISDIR);
    if (!S_ISREG(st.st_mode)) return std::string(motivoNoRegular);
    if (st.st_size <= 0) return std::string(motivoVacio);
    if (static_cast<std::uintmax_t>(st.st_size) > limite) return std::string(motivoDemasiadoGrande);
    return {};
}

bool escribirTexto(const fs::path& ruta, std::string_view texto) {
    FalloEscritura fallo;
    return escribirArchivo(ruta, texto, fallo);
}

bool escribirTexto(const fs::path& ruta, std::string_view texto, std::string& motivo) {
    FalloEscritura fallo;
    if (escribirArchivo(ruta, texto, fallo)) {
        motivo.clear();
        return true;
    }
    motivo = fallo.texto();
    return false;
}

}  // namespace orv
