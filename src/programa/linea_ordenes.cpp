// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/linea_ordenes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orv {

namespace {

// The toolkit's options, as it takes them from any program's command line.
constexpr std::array<std::string_view, 17> opcionesConValor = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "display",
    "geometry",      "style",
    "stylesheet",    "name",
    "title",         "dialogs",
    "fontengine"};
// Options that stand alone: sinOpcionesToolkit drops just the word itself, whereas a name in the
// list above may also take the next word with it.
constexpr std::array<std::string_view, 6> opcionesSinValor = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// "-style", "--style" or "-style=fusion": the name without dashes and value, and whether
// the value came with it.
std::string_view nombreOpcion(std::string_view a, bool& conIgual) {
    // The caller must pass a word that starts with "-". "--style=fusion" loses two characters and
    // splits at the "=" into "style" with conIgual true; "-style" loses one, finds no "=", and
    // substr up to npos returns the whole name.
    a.remove_prefix(a.size() > 1 && a[1] == '-' ? 2 : 1);
    const std::size_t igual = a.find('=');
    conIgual = igual != std::string_view::npos;
    return a.substr(0, igual);
}

bool esta(auto& lista, std::string_view n) {
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

}  // namespace

// Walks the line once and copies what is not the toolkit's, in order. Unknown options are kept on
// purpose, since leerLineaOrdenes is the one that reports them.
std::vector<std::string> sinOpcionesToolkit(const std::vector<std::string>& args) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The "--" is copied along with all that follows it, so that leerLineaOrdenes still sees
        // where the options end and a document called "-style" survives.
        if (a == "--") {
            r.insert(r.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        bool conIgual = false;
        const std::string_view n =
            a.size() > 1 && a[0] == '-' ? nombreOpcion(a, conIgual) : std::string_view();
        if (!n.empty() && esta(opcionesConValor, n)) {
            // With "-style fusion" the value is the next word, so it is skipped too; with
            // "-style=fusion" it has already gone with the option. When the option is the last
            // word, i just passes the end and the loop stops.
            if (!conIgual) ++i;
        } else if (!n.empty() && !conIgual && esta(opcionesSinValor, n)) {
        } else {
            r.push_back(a);
        }
    }
    return r;
}

bool hayPantalla(const std::vector<std::string>& args, const char* plataforma, const char* display,
                 const char* wayland) {
    // An environment variable that is unset (null) or set to an empty text counts as not given.
    auto dado = [](const char* v) { return v && *v; };
    if (dado(plataforma) || dado(display) || dado(wayland)) return true;
    for (const std::string& a : args) {
        if (a == "--") break;
        bool conIgual = false;
        // This needs the full line, as sinOpcionesToolkit removes "-platform" and its value. Both
        // "-platform x" and "--platform=x" match.
        if (a.size() > 1 && a[0] == '-' && nombreOpcion(a, conIgual) == "platform") return true;
    }
    return false;
}

// Scans the words with two pieces of state: whether options are still being recognised, and the
// result so far. An error does not stop the scan, because a later --help or --version must still
// replace it.
LineaOrdenes leerLineaOrdenes(const std::vector<std::string>& args) {
    LineaOrdenes linea;
    bool opciones = true;
    for (const std::string& a : args) {
        if (opciones && a == "--") {
            opciones = false;
        } else if (opciones && (a == "--help" || a == "-h")) {
            // Returning at once discards any document or error gathered from earlier words.
            return {LineaOrdenes::Accion::ayuda, {}, {}};
        } else if (opciones && a == "--version") {
            return {LineaOrdenes::Accion::version, {}, {}};
        } else if (opciones && a.size() > 1 && a[0] == '-') {
            // Only the first unknown option is reported: with "-a -b" the reason names "-a".
            // Replacing the whole result also drops the document words read before it.
            if (linea.accion != LineaOrdenes::Accion::error)
                linea = {LineaOrdenes::Accion::error, {}, "unknown option " + a};
        } else if (linea.accion != LineaOrdenes::Accion::error) {
            // The words "mi" and "curva.orv" become "mi curva.orv". A lone "-" lands here as well,
            // because an option needs more than one character.
            if (!linea.documento.empty()) linea.documento += ' ';
            linea.documento += a;
        }
    }
    return linea;
}

std::string textoAyudaPrograma() {
    return "Usage: orv [OPTION]... [--] [DOCUMENT.orv]\n"
           "ORV, the mathematical function grapher: opens its main window, with DOCUMENT\n"
           "when one is given.\n"
           "\n"
           "  -h, --help     shows this text and exits\n"
           "      --version  shows the version and exits\n"
           "  --             ends the options: what follows is the document's name, even\n"
           "                 when it starts with \"-\"\n"
           "Qt's own options (-platform, -style, -display, ...) are accepted as well.\n"
           "\n"
           "Settings: $XDG_CONFIG_HOME/orv/config.ini (by default ~/.config/orv/config.ini).\n"
           "The language is the one chosen at the first start (Opciones > Idioma).\n"
           "orv-cli drives the same core from a shell: 'orv-cli help'. Manual: man orv.\n"
           "\n"
           "Exit status: 0 success, 1 start-up failure, 2 bad arguments.\n";
}

}  // namespace orv
