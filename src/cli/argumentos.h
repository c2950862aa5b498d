// SPDX-License-Identifier: GPL-3.0-or-later
// The argument conventions shared by the commands of orv-cli.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/traduccion.h"

namespace orv {

// Thrown for bad arguments: the command line exits with 2 and the usage.
struct ErrorUso {
    std::string motivo;
};

struct Argumentos {
    std::map<std::string, std::vector<std::string>, std::less<>> opciones;  // values in order
    std::vector<std::string> posicionales;

    // The last value given for an option, or null.
    const std::string* opcion(std::string_view nombre) const;
    // Every value given for an option, in order.
    std::vector<std::string> todas(std::string_view nombre) const;
};

// args[0] is the command. Options take the form "--name VALUE" and must be among
// `conocidas` (names with the dashes); "--" ends the options, and any argument not starting
// with "--" (such as "-x^2") is positional.
Argumentos leerArgumentos(const std::vector<std::string>& args,
                          std::initializer_list<std::string_view> conocidas);
// The same with switches: options without a value ("--rad"), present with an empty value.
Argumentos leerArgumentos(const std::vector<std::string>& args,
                          std::initializer_list<std::string_view> conocidas,
                          std::initializer_list<std::string_view> interruptores);

// "--lang ES|EN" (either case) into the translation; absent leaves it as it is.
void fijarIdioma(Traduccion& traduccion, const Argumentos& a);

// The language of a command without --lang, "ES" or "EN": the one of the user's settings
// when their "config.ini" in `carpetaConfiguracion` can be read (any language but English
// reads as Spanish, as the catalogue takes it), else the desktop's: the first set of
// LC_ALL, LC_MESSAGES and LANG, Spanish when it names Spanish ("es", "es_AR.UTF-8") and
// English for any other or none. The settings are only read.
std::string idiomaPorDefecto(const std::filesystem::path& carpetaConfiguracion, const char* lcAll,
                             const char* lcMessages, const char* lang);
// The same for the user running orv-cli: their settings folder and their environment.
std::string idiomaDelUsuario();

// After the failure text of a document that could not be loaded, the line on the error
// stream that names it: "orv-cli: PATH", and the reason, translated, when the file could not
// be read.
void nombrarDocumento(std::ostream& err, const std::string& ruta, std::string_view fallo,
                      const Traduccion& t);

// A number option, with a decimal comma or point; `siFalta` when absent.
double numeroDeOpcion(const Argumentos& a, std::string_view nombre, double siFalta);

}  // namespace orv
