// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "config.ini": the interface language and the confirmation before removing
// graphs, read once at start-up and written once at exit.
#pragma once

#include <filesystem>
#include <string>

namespace orv {

inline constexpr const char* nombreConfiguracion = "config.ini";

struct Configuracion {
    std::string idioma;  // empty until a file has been read: the catalogue takes it as Spanish
    bool confirmarBorrado = false;
};

// The folder of ORV's settings: $XDG_CONFIG_HOME/orv, or ~/.config/orv when that variable is
// unset or not an absolute path; empty when neither it nor $HOME gives a folder. Settings are
// never looked for in the working folder.
std::filesystem::path carpetaConfiguracionUsuario();

// mkdir -p, the folders it makes readable only by the user; whether the folder exists after.
bool crearCarpetasUsuario(const std::filesystem::path& carpeta);

// What reading "config.ini" found: the settings, no settings (a missing or empty file, no
// folder), or a file that exists and cannot be read (a folder, a pipe, a loop of links, no
// permission), which is no first run and must not be replaced.
enum class LecturaConfiguracion { leida, falta, ilegible };

// Reads the two lines of "config.ini" in the folder, of a file of any size, in bounded
// memory; reading never makes the file. For an unreadable file `motivo` gets the cause (the
// system's text, or "not a regular file").
LecturaConfiguracion leerConfiguracion(const std::filesystem::path& carpeta,
                                       Configuracion& configuracion, std::string& motivo);

// Reads "config.ini" in the folder; reading never makes the file. A missing or empty file,
// or one that cannot be read, changes nothing and gives false. The language is the first
// two characters of the first line; the confirmation is on when the second line, blanks
// removed and in upper case, is "VERDADERO" or "TRUE". A file with a first line and no
// second line, as an interrupted write of the old format left it, sets the language and
// turns the confirmation off. An empty folder path reads nothing.
bool cargarConfiguracion(const std::filesystem::path& carpeta, Configuracion& configuracion);

// Writes the language, CRLF and "True" or "False", creating the folder when missing; the old
// file stays whole until the new one has been written. An empty folder path writes nothing
// and gives false.
bool guardarConfiguracion(const std::filesystem::path& carpeta, const Configuracion& configuracion);

}  // namespace orv
