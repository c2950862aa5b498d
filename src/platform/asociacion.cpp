// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/asociacion.h"
#include "base/texto.h"

#include <cstdlib>
#include <vector>

namespace orv {

namespace {

// A desktop entry's string value on one line.
std::string valorEntrada(std::string_view s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            default:
                r += c;
        }
    }
    return r;
}

std::filesystem::path carpetaXdg(const char* variable, const char* bajoHome) {
    namespace fs = std::filesystem;
    // A variable that is set but empty is not an absolute path either, so it falls through to HOME
    // like an unset one.
    if (const char* v = std::getenv(variable); v && fs::path(v).is_absolute()) return v;
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / bajoHome;
    return {};
}

}  // namespace

std::string tipoMime(const TipoDocumento& tipo) {
    return "application/x-" + tipo.clase;
}

std::string iconoMime(const TipoDocumento& tipo) {
    return "application-x-" + tipo.clase;
}

std::string idEntrada(const TipoDocumento& tipo) {
    return tipo.clase + ".desktop";
}

// Two layers of escaping, which a reader undoes in reverse: the quoting of the Exec line is
// applied first, the string value's escapes last. For /opt/a$b/orv the loop builds "/opt/a\$b/orv"
// with its quotes, and valorEntrada then doubles the backslash, giving "/opt/a\\$b/orv".
std::optional<std::string> argumentoExec(std::string_view argumento) {
    if (argumento.empty() || !esUtf8Valido(argumento) ||
        argumento.find('\0') != std::string_view::npos)
        return std::nullopt;
    constexpr std::string_view reservados = " \t\n\"'\\><~|&;$*?#()`";
    const bool citar = argumento.find_first_of(reservados) != std::string_view::npos;
    std::string r = citar ? "\"" : "";
    for (char c : argumento) {
        if (citar && (c == '"' || c == '`' || c == '$' || c == '\\')) r += '\\';
        // Exec reads "%" as the start of a field code, inside quotes or not, so "50%" must become
        // "50%%". It is no reason to quote by itself.
        if (c == '%') r += '%';
        r += c;
    }
    if (citar) r += '"';
    return valorEntrada(r);
}

// What a desktop's search finds the program by, in both languages.
constexpr std::string_view palabrasClave =
    "function;graph;plot;grapher;math;parametric;conic;curve;calculus;";
constexpr std::string_view palabrasClaveEs =
    "función;gráfico;graficar;graficador;matemáticas;paramétrica;cónica;curva;cálculo;";

std::optional<std::string> entradaEscritorio(const TipoDocumento& tipo) {
    const std::optional<std::string> programa = argumentoExec(tipo.programa.string());
    if (!programa) return std::nullopt;
    std::string r = "[Desktop Entry]\n";
    r += "Type=Application\n";
    r += "Name=" + valorEntrada(tipo.nombrePrograma) + "\n";
    r += "GenericName=" + valorEntrada(tipo.generico) + "\n";
    r += "GenericName[" + tipo.idiomaOtra + "]=" + valorEntrada(tipo.genericoOtro) + "\n";
    r += "Comment=" + valorEntrada(tipo.comentario) + "\n";
    r += "Comment[" + tipo.idiomaOtra + "]=" + valorEntrada(tipo.comentarioOtro) + "\n";
    // The field code is added after the escaping; passed through argumentoExec it would become
    // "%%f", a literal text instead of the document's path.
    r += "Exec=" + *programa + " %f\n";
    // A name to look up in the icon theme, not a path.
    r += "Icon=" + tipo.clase + "\n";
    r += "Terminal=false\n";
    r += "MimeType=" + tipoMime(tipo) + ";\n";
    r += "Categories=Education;Math;Science;\n";
    r += std::string("Keywords=") + std::string(palabrasClave) + "\n";
    r += std::string("Keywords[es]=") + std::string(palabrasClaveEs) + "\n";
    return r;
}

// Every text taken from the record goes through textoXml, so that a character such as "&" in a
// description cannot break the markup.
std::string paqueteMime(const TipoDocumento& tipo) {
    std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    r += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    r += "  <mime-type type=\"" + textoXml(tipoMime(tipo)) + "\">\n";
    r += "    <comment>" + textoXml(tipo.descripcion) + "</comment>\n";
    r += "    <comment xml:lang=\"" + textoXml(tipo.idiomaOtra) + "\">" +
         textoXml(tipo.descripcionOtra) + "</comment>\n";
    r += "    <icon name=\"" + textoXml(iconoMime(tipo)) + "\"/>\n";
    r += "    <sub-class-of type=\"text/plain\"/>\n";
    r += "    <glob pattern=\"*" + textoXml(tipo.extension) + "\"/>\n";
    r += "  </mime-type>\n";
    r += "</mime-info>\n";
    return r;
}

// Copies the text line by line with two flags: enGrupo, whether the current line lies in the
// wanted group, and hecho, whether the new entry is already out. The entry is written at the first
// of three places: over the type's old line, at the end of its group, or at the end of the text.
std::string conPorDefecto(std::string_view mimeapps, std::string_view tipo, std::string_view id) {
    constexpr std::string_view grupo = "[Default Applications]";
    const std::string linea = std::string(tipo) + "=" + std::string(id);
    std::vector<std::string_view> lineas;
    // A final line break does not produce an extra empty line: "a\nb" and "a\nb\n" both give two
    // lines, and the result ends in a line break either way.
    for (std::size_t i = 0; i < mimeapps.size();) {
        const std::size_t fin = mimeapps.find('\n', i);
        const std::size_t hasta = fin == std::string_view::npos ? mimeapps.size() : fin;
        lineas.push_back(mimeapps.substr(i, hasta - i));
        i = hasta + 1;
    }
    std::string r;
    bool enGrupo = false, hecho = false;
    for (std::string_view l : lineas) {
        const std::string_view s = sinBlancosDeLinea(l);
        if (!s.empty() && s.front() == '[') {
            // Another header closes the group before the type was found, so this is the last place
            // where the entry still belongs to it.
            if (enGrupo && !hecho) {
                r += linea + "\n";
                hecho = true;
            }
            enGrupo = s == grupo;
        } else if (enGrupo && s.size() > tipo.size() && s.substr(0, tipo.size()) == tipo &&
                   sinBlancosDeLinea(s.substr(tipo.size())).substr(0, 1) == "=") {
            if (!hecho) r += linea + "\n";
            hecho = true;
            continue;
        }
        r += std::string(l) + "\n";
    }
    if (!hecho) {
        if (!enGrupo) {
            // Separates the new group by one blank line. A non-empty r ends in a line break, and
            // the only one of length 1 is "\n", excluded first, so size() - 2 cannot wrap around.
            if (!r.empty() && r != "\n" && r.substr(r.size() - 2) != "\n\n") r += "\n";
            r += std::string(grupo) + "\n";
        }
        r += linea + "\n";
    }
    return r;
}

std::filesystem::path carpetaDatosUsuario() {
    return carpetaXdg("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path carpetaConfiguracionEscritorio() {
    return carpetaXdg("XDG_CONFIG_HOME", ".config");
}

}  // namespace orv
