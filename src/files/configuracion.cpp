// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/configuracion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/archivo.h"
#include "base/texto.h"
#include "files/texto.h"

namespace orv {

namespace fs = std::filesystem;

bool crearCarpetasUsuario(const fs::path& carpeta) {
    fs::path parcial;
    for (const fs::path& parte : carpeta) {
        parcial /= parte;
        if (::mkdir(parcial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    return fs::is_directory(carpeta, ec);
}

fs::path carpetaConfiguracionUsuario() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "orv";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".config" / "orv";
    return {};
}

namespace {

// The two lines of the file, read as they stream in: only the first two characters of the
// first line and the second line without its outer blanks matter, so a file of any size is
// read in bounded memory.
class LectorConfiguracion {
  public:
    // Whether more is needed: false once the second line has ended.
    bool leer(std::string_view trozo) {
        for (char c : trozo) {
            if (terminado_) return false;
            if (retornoPendiente_) {
                retornoPendiente_ = false;
                if (c == '\n') {
                    finDeLinea();
                    continue;
                }
                caracter('\r');
            }
            if (c == '\r')
                retornoPendiente_ = true;
            else
                caracter(c);
        }
        return !terminado_;
    }
    void terminar(Configuracion& configuracion) {
        if (retornoPendiente_) caracter('\r');
        configuracion.idioma = idioma_;
        configuracion.confirmarBorrado =
            linea_ >= 2 && !larga_ &&
            (igualSinMayusculas(segunda_, "VERDADERO") || igualSinMayusculas(segunda_, "TRUE"));
    }

  private:
    // Longer than any word for true: the line reads as false whatever follows.
    static constexpr std::size_t maximo = 32;

    void finDeLinea() {
        if (++linea_ > 2) terminado_ = true;
        blancos_.clear();
    }
    void caracter(char c) {
        if (linea_ == 1) {
            if (idioma_.size() < 2) idioma_ += c;
        } else if (linea_ == 2 && !larga_) {
            // Blanks count once something follows them: those at the end are not the word.
            if (c == ' ' || c == '\t') {
                if (!segunda_.empty() && blancos_.size() <= maximo) blancos_ += c;
                return;
            }
            segunda_ += blancos_;
            blancos_.clear();
            segunda_ += c;
            if (segunda_.size() > maximo) larga_ = true;
        }
    }

    int linea_ = 1;
    bool retornoPendiente_ = false;
    bool terminado_ = false;
    bool larga_ = false;
    std::string idioma_, segunda_, blancos_;
};

}  // namespace

LecturaConfiguracion leerConfiguracion(const fs::path& carpeta, Configuracion& configuracion,
                                       std::string& motivo) {
    motivo.clear();
    if (carpeta.empty()) return LecturaConfiguracion::falta;
    const fs::path ruta = carpeta / nombreConfiguracion;
    // Not blocking on open: a pipe in its place must not hang the start.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return LecturaConfiguracion::falta;
        motivo = motivoSistema(errno);
        return LecturaConfiguracion::ilegible;
    }
    struct Cierre {
        int fd;
        ~Cierre() { ::close(fd); }
    } cierre{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        motivo = motivoSistema(errno);
        return LecturaConfiguracion::ilegible;
    }
    if (S_ISDIR(st.st_mode)) {
        motivo = motivoSistema(EISDIR);
        return LecturaConfiguracion::ilegible;
    }
    if (!S_ISREG(st.st_mode)) {
        motivo = motivoNoRegular;
        return LecturaConfiguracion::ilegible;
    }
    LectorConfiguracion lector;
    bool vacio = true;
    char trozo[16384];
    for (;;) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        if (n < 0) {
            if (errno == EINTR) continue;
            motivo = motivoSistema(errno);
            return LecturaConfiguracion::ilegible;
        }
        if (n == 0) break;
        vacio = false;
        if (!lector.leer(std::string_view(trozo, static_cast<std::size_t>(n)))) break;
    }
    // An empty file is no settings file: the first run stores one.
    if (vacio) return LecturaConfiguracion::falta;
    lector.terminar(configuracion);
    return LecturaConfiguracion::leida;
}

bool cargarConfiguracion(const fs::path& carpeta, Configuracion& configuracion) {
    std::string motivo;
    return leerConfiguracion(carpeta, configuracion, motivo) == LecturaConfiguracion::leida;
}

bool guardarConfiguracion(const fs::path& carpeta, const Configuracion& configuracion) {
    if (carpeta.empty() || !crearCarpetasUsuario(carpeta)) return false;
    const std::string texto = configuracion.idioma + std::string(saltoLinea) +
                              (configuracion.confirmarBorrado ? "True" : "False");
    return escribirTexto(carpeta / nombreConfiguracion, texto);
}

}  // namespace orv
