// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/configuracion.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "base/texto.h"
#include "files/texto.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// mkdir -p, the folders it makes readable only by the user.
bool crearCarpetas(const fs::path& carpeta) {
    fs::path parcial;
    for (const fs::path& parte : carpeta) {
        parcial /= parte;
        if (::mkdir(parcial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    return fs::is_directory(carpeta, ec);
}

}  // namespace

fs::path carpetaConfiguracionUsuario() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "orv";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".config" / "orv";
    return {};
}

bool cargarConfiguracion(const fs::path& carpeta, Configuracion& configuracion) {
    if (carpeta.empty()) return false;
    std::string texto;
    if (!leerTexto(carpeta / nombreConfiguracion, texto, limiteConfiguracion)) return false;
    const std::string_view t = texto;
    const std::size_t salto = t.find(saltoLinea);
    const std::string_view primera = t.substr(0, salto);
    configuracion.idioma = std::string(primera.substr(0, 2));
    configuracion.confirmarBorrado = false;
    if (salto != std::string_view::npos) {
        std::string_view segunda = t.substr(salto + saltoLinea.size());
        segunda = sinBlancosExteriores(segunda.substr(0, segunda.find(saltoLinea)));
        configuracion.confirmarBorrado =
            igualSinMayusculas(segunda, "VERDADERO") || igualSinMayusculas(segunda, "TRUE");
    }
    return true;
}

bool guardarConfiguracion(const fs::path& carpeta, const Configuracion& configuracion) {
    if (carpeta.empty() || !crearCarpetas(carpeta)) return false;
    const std::string texto = configuracion.idioma + std::string(saltoLinea) +
                              (configuracion.confirmarBorrado ? "True" : "False");
    return escribirTexto(carpeta / nombreConfiguracion, texto);
}

}  // namespace orv
