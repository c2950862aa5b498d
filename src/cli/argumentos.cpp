// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/argumentos.h"

#include <algorithm>
#include <cstdlib>

#include "base/texto.h"
#include "engine/numeros.h"
#include "files/configuracion.h"
#include "files/documento.h"
#include "files/texto.h"

namespace orv {

// Turns a command's argument list into options and positionals, then answers the questions
// commands share about them: language, numbers and the line naming a document that failed.
// leerArgumentos fills the map that opcion and todas read, and fijarIdioma and numeroDeOpcion go
// through opcion, so a repeated option counts with its last value there. Bad input leaves as
// ErrorUso. The pointer opcion returns points into the map, so it must not outlive the Argumentos.
const std::string* Argumentos::opcion(std::string_view nombre) const {
    const auto it = opciones.find(nombre);
    return it == opciones.end() || it->second.empty() ? nullptr : &it->second.back();
}

std::vector<std::string> Argumentos::todas(std::string_view nombre) const {
    const auto it = opciones.find(nombre);
    return it == opciones.end() ? std::vector<std::string>{} : it->second;
}

Argumentos leerArgumentos(const std::vector<std::string>& args,
                          std::initializer_list<std::string_view> conocidas) {
    return leerArgumentos(args, conocidas, {});
}

Argumentos leerArgumentos(const std::vector<std::string>& args,
                          std::initializer_list<std::string_view> conocidas,
                          std::initializer_list<std::string_view> interruptores) {
    Argumentos r;
    bool enOpciones = true;
    // Starts at 1 because args[0] is the command, which the unknown-option error names. With
    // {"plot", "--lang", "en", "--", "--x"}, "--lang" gets "en" and "--x" is positional.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!enOpciones || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            r.posicionales.push_back(a);
            continue;
        }
        if (a == "--") {
            enOpciones = false;
            continue;
        }
        // Looked up before `conocidas`, so a name in both lists takes no value. The empty string
        // pushed makes opcion return non-null: test the pointer, not the text.
        if (std::find(interruptores.begin(), interruptores.end(), a) != interruptores.end()) {
            r.opciones[a].push_back({});
            continue;
        }
        if (std::find(conocidas.begin(), conocidas.end(), a) == conocidas.end())
            throw ErrorUso{"unknown option " + a + " for " + args[0]};
        if (i + 1 >= args.size()) throw ErrorUso{"missing value after " + a};
        // The next argument is taken as it stands, even when it starts with "--"; the increment
        // keeps it from being read again.
        r.opciones[a].push_back(args[++i]);
    }
    return r;
}

void fijarIdioma(Traduccion& traduccion, const Argumentos& a) {
    const std::string* idioma = a.opcion("--lang");
    if (!idioma) return;
    const std::string i = mayusculasAscii(*idioma);
    if (i != "ES" && i != "EN") throw ErrorUso{"--lang takes ES or EN"};
    traduccion.idioma = i;
}

std::string idiomaPorDefecto(const std::filesystem::path& carpetaConfiguracion, const char* lcAll,
                             const char* lcMessages, const char* lang) {
    Configuracion configuracion;
    if (cargarConfiguracion(carpetaConfiguracion, configuracion))
        return configuracion.idioma == "EN" ? "EN" : "ES";
    const char* escritorio = nullptr;
    // A variable set to an empty text counts as unset, so the next one decides.
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) {
            escritorio = v;
            break;
        }
    const std::string_view e = escritorio ? escritorio : "";
    // The third character must end the language code, so "est" is not Spanish; the size test comes
    // first to keep e[2] in range.
    const bool espanol = e.size() >= 2 && e.substr(0, 2) == "es" &&
                         (e.size() == 2 || e[2] == '_' || e[2] == '.' || e[2] == '@');
    return espanol ? "ES" : "EN";
}

std::string idiomaDelUsuario() {
    return idiomaPorDefecto(carpetaConfiguracionUsuario(), std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void nombrarDocumento(std::ostream& err, const std::string& ruta, std::string_view fallo,
                      const Traduccion& t) {
    const std::string motivo = fallo == falloAbrirArchivo ? t.traducir(motivoIlegible(ruta)) : "";
    err << "orv-cli: " << ruta << (motivo.empty() ? "" : ": ") << motivo << '\n';
}

double numeroDeOpcion(const Argumentos& a, std::string_view nombre, double siFalta) {
    const std::string* texto = a.opcion(nombre);
    if (!texto) return siFalta;
    double v = 0;
    if (!leerNumero(*texto, v)) throw ErrorUso{"not a number for " + std::string(nombre)};
    return v;
}

}  // namespace orv
