// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/temas_ayuda.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/nombres.h"
#include "base/texto.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// Loads a folder of Markdown topics and works out what the help viewer shows from them: the topic
// a link means, the topics that hold some words, and the pages for results and for failures.
// TemasAyuda::leer fills temas_, contents page first, and fails as a whole on the first file it
// cannot use; the lookups then work on that list. Ids are limited to lower-case letters, digits
// and "_", in file names and links alike, so adding ".md" to an id gives both its file and its
// link. HistorialAyuda keeps the visited views apart from the topics.
bool idValido(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool esIngles(std::string_view idioma) {
    return idioma == "en" || idioma == "EN";
}

bool termina(std::string_view s, std::string_view sufijo) {
    // The size is tested first: for a shorter s the subtraction would wrap around and substr would
    // throw.
    return s.size() >= sufijo.size() && s.substr(s.size() - sufijo.size()) == sufijo;
}

// A topic file: its bytes, or the cause it cannot be read.
FalloAyuda::Causa leerArchivo(const fs::path& ruta, std::string& texto) {
    // The overloads with an error code turn a missing or forbidden file into a cause instead of an
    // exception.
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) return FalloAyuda::Causa::ilegible;
    const auto tamano = fs::file_size(ruta, ec);
    if (ec) return FalloAyuda::Causa::ilegible;
    // Tested before reading, so a huge file is never loaded; the size is tested again after
    // reading in case the file grew meanwhile.
    if (tamano > limiteTemaAyuda) return FalloAyuda::Causa::demasiadoGrande;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return FalloAyuda::Causa::ilegible;
    texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) return FalloAyuda::Causa::ilegible;
    if (texto.size() > limiteTemaAyuda) return FalloAyuda::Causa::demasiadoGrande;
    return FalloAyuda::Causa::ninguna;
}

// The title of a topic: its first line, "# Title".
std::string titulo(std::string_view markdown) {
    std::string_view l = markdown.substr(0, markdown.find('\n'));
    if (l.size() >= 3 && static_cast<unsigned char>(l[0]) == 0xEF) l.remove_prefix(3);  // BOM
    l = sinBlancosDeLinea(l);
    // "# Derivadas" gives "Derivadas". A line such as "## Derivadas" gives an empty title, which
    // leer reports as sinTitulo.
    if (l.size() < 3 || l.substr(0, 2) != "# ") return {};
    return std::string(sinBlancosDeLinea(l.substr(2)));
}

}  // namespace

fs::path carpetaTemasAyuda(const fs::path& archivo) {
    const std::string nombre = archivo.filename().string();
    constexpr std::string_view prefijo = "ayuda_", sufijo = ".hlp";
    // "ayuda_en.hlp" has 12 characters; less 6 for the prefix and 4 for the suffix, the 2 left are
    // "en", the folder beside the file. The comparison is strict so that "ayuda_.hlp", with
    // nothing between, is returned unchanged.
    if (nombre.size() > prefijo.size() + sufijo.size() && nombre.starts_with(prefijo) &&
        termina(nombre, sufijo))
        return archivo.parent_path() /
               nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - sufijo.size());
    return archivo;
}

// Reduces a link to a topic id, in order: "./limites.md#uso" loses the fragment, then "./", then
// ".md", and leaves "limites". A bare "#uso" becomes empty and names no topic.
std::optional<std::string> temaDeEnlace(std::string_view enlace) {
    enlace = sinBlancosDeLinea(enlace);
    if (const std::size_t almohadilla = enlace.find('#'); almohadilla != std::string_view::npos)
        enlace = enlace.substr(0, almohadilla);
    if (enlace.starts_with("./")) enlace.remove_prefix(2);
    if (!termina(enlace, ".md")) return std::nullopt;
    enlace.remove_suffix(3);
    if (!idValido(enlace)) return std::nullopt;  // a scheme, a folder or another name
    return std::string(enlace);
}

// Folds case and accents so that a query and a text can be compared byte by byte; both sides must
// pass through here.
std::string plegar(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 'A' && c <= 'Z') {
            r += minusculaAscii(texto[i]);
        } else if (c == 0xC3 && i + 1 < texto.size()) {
            // In UTF-8 these accented letters are 0xC3 and a second byte, and the capital's second
            // byte is 0x20 below the small letter's. "É" is C3 89, and 0x89 | 0x20 is 0xA9, the
            // same as "é", so both give "e".
            const auto d = static_cast<unsigned char>(texto[i + 1]) | 0x20;  // lower half
            char base = '\0';
            if (d >= 0xA0 && d <= 0xA5) base = 'a';
            if (d == 0xA7) base = 'c';
            if (d >= 0xA8 && d <= 0xAB) base = 'e';
            if (d >= 0xAC && d <= 0xAF) base = 'i';
            if (d == 0xB1) base = 'n';
            if (d >= 0xB2 && d <= 0xB6) base = 'o';
            if (d >= 0xB9 && d <= 0xBC) base = 'u';
            if (d == 0xBD || d == 0xBF) base = 'y';
            if (base) {
                r += base;
                // The second byte is already used up, so it is skipped.
                ++i;
            } else {
                // No base letter, as for "×": 0xC3 is copied here and the next turn copies the
                // second byte, so the character stays whole.
                r += static_cast<char>(c);
            }
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::string textoMarkdown(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            r += ' ';  // one line: no break, no control character
        } else {
            // Markdown lets a backslash stand before any ASCII punctuation, so all of it is
            // escaped and the text shows literally: "a*b" becomes "a\*b". Bytes from 0x80 up are
            // left alone, which keeps UTF-8 sequences intact.
            if ((u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) ||
                (u >= 0x7B && u <= 0x7E))
                r += '\\';
            r += c;
        }
    }
    return r;
}

bool TemasAyuda::leer(const fs::path& carpeta, FalloAyuda& fallo) {
    // Set before any check, so the language is known even when the read fails.
    idioma_ = carpeta.filename().string();
    temas_.clear();
    fallo = {};
    // Records the cause and drops the topics loaded so far, so a false result always leaves temas_
    // empty.
    auto fallar = [&](FalloAyuda::Causa causa, const fs::path& archivo) {
        fallo = {causa, archivo};
        temas_.clear();
        return false;
    };
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec)) return fallar(FalloAyuda::Causa::sinCarpeta, carpeta);
    std::vector<std::string> ids;
    // An error while listing ends the loop and is told apart from a normal end by the test of ec
    // after it.
    for (fs::directory_iterator i(carpeta, ec), fin; !ec && i != fin; i.increment(ec)) {
        const std::string nombre = i->path().filename().string();
        // Other files are passed over without failing: "Notas.md" has a capital and is ignored.
        if (!termina(nombre, ".md") || !idValido(nombre.substr(0, nombre.size() - 3))) continue;
        ids.push_back(nombre.substr(0, nombre.size() - 3));
        if (ids.size() > limiteTemasAyuda)
            return fallar(FalloAyuda::Causa::demasiadoGrande, carpeta);
    }
    if (ec) return fallar(FalloAyuda::Causa::ilegible, carpeta);
    if (std::find(ids.begin(), ids.end(), temaContenido) == ids.end())
        return fallar(FalloAyuda::Causa::sinContenido, carpeta / "contenido.md");
    // The binary search below needs sorted ids, and the topics that the contents page does not
    // link keep this order.
    std::sort(ids.begin(), ids.end());
    auto cargar = [&](const std::string& id) {
        const fs::path ruta = carpeta / (id + ".md");
        TemaAyuda t;
        t.id = id;
        if (const auto causa = leerArchivo(ruta, t.markdown); causa != FalloAyuda::Causa::ninguna)
            return fallar(causa, ruta);
        t.titulo = titulo(t.markdown);
        if (t.titulo.empty()) return fallar(FalloAyuda::Causa::sinTitulo, ruta);
        temas_.push_back(std::move(t));
        return true;
    };
    // Loaded first so that it is temas_.front(), whose links give the order of the rest.
    if (!cargar(std::string(temaContenido))) return false;
    // The contents' order, then whatever it does not link, by name.
    std::vector<std::string> orden;
    // Links to files that are not there, repeats and the contents page itself are dropped. With a,
    // b and c in the folder and links to c, a, c and x, the order is c, a and then b.
    for (const std::string& id : enlaces(temas_.front()))
        if (std::binary_search(ids.begin(), ids.end(), id) &&
            std::find(orden.begin(), orden.end(), id) == orden.end() && id != temaContenido)
            orden.push_back(id);
    for (const std::string& id : ids)
        if (id != temaContenido && std::find(orden.begin(), orden.end(), id) == orden.end())
            orden.push_back(id);
    for (const std::string& id : orden)
        if (!cargar(id)) return false;
    return true;
}

// The pointer is into temas_ and holds only until the next leer.
const TemaAyuda* TemasAyuda::tema(std::string_view id) const {
    for (const TemaAyuda& t : temas_)
        if (t.id == id) return &t;
    return nullptr;
}

// Collects link targets in the order they are written, repeats included and without checking that
// the topic exists; leer does that filtering.
std::vector<std::string> TemasAyuda::enlaces(const TemaAyuda& t) const {
    std::vector<std::string> r;
    const std::string_view md = t.markdown;
    bool enBloque = false;  // inside a fenced code block
    for (std::size_t i = 0; i < md.size();) {
        std::size_t fin = md.find('\n', i);
        if (fin == std::string_view::npos) fin = md.size();
        const std::string_view linea = md.substr(i, fin - i);
        i = fin + 1;
        // A fence line switches the state and is never searched itself.
        if (sinBlancosDeLinea(linea).starts_with("```")) {
            enBloque = !enBloque;
            continue;
        }
        if (enBloque) continue;
        bool enCodigo = false;
        for (std::size_t j = 0; j < linea.size(); ++j) {
            // The character after a backslash is skipped, so an escaped backtick or bracket
            // neither opens code nor starts a link.
            if (linea[j] == '\\') {
                ++j;
            } else if (linea[j] == '`') {
                enCodigo = !enCodigo;
            } else if (!enCodigo && linea.substr(j, 2) == "](") {
                // In "[Uno](uno.md)" the "](" is at 4 and the ")" at 12, so the target starts at 6
                // and has 12 - 4 - 2 = 6 characters, "uno.md".
                const std::size_t cierre = linea.find(')', j + 2);
                if (cierre == std::string_view::npos) break;
                if (auto id = temaDeEnlace(linea.substr(j + 2, cierre - j - 2))) r.push_back(*id);
                // The loop's own increment then goes on just after the ")".
                j = cierre;
            }
        }
    }
    return r;
}

std::vector<const TemaAyuda*> TemasAyuda::buscar(std::string_view consulta) const {
    std::vector<std::string> palabras;
    const std::string q = plegar(consulta);
    for (std::size_t i = 0; i < q.size();) {
        while (i < q.size() && (q[i] == ' ' || q[i] == '\t')) ++i;
        std::size_t fin = i;
        while (fin < q.size() && q[fin] != ' ' && q[fin] != '\t') ++fin;
        if (fin > i) palabras.push_back(q.substr(i, fin - i));
        i = fin;
    }
    std::vector<const TemaAyuda*> r;
    // all_of is true for an empty list, so without this a blank query would match every topic.
    if (palabras.empty()) return r;
    for (const TemaAyuda& t : temas_) {
        // Each word must occur somewhere, in any order and even inside a longer word. The line
        // break keeps the end of the title from joining the start of the text. The Markdown stands
        // in for a topic with no plain text.
        const std::string texto =
            plegar(t.titulo + "\n" + (t.texto.empty() ? t.markdown : t.texto));
        if (std::all_of(palabras.begin(), palabras.end(),
                        [&](const std::string& p) { return texto.find(p) != std::string::npos; }))
            r.push_back(&t);
    }
    return r;
}

std::string TemasAyuda::paginaResultados(std::string_view consulta) const {
    const bool en = esIngles(idioma_);
    const std::vector<const TemaAyuda*> hallados = buscar(consulta);
    // Trimmed after escaping, which turns control characters into spaces: a blank next to the "**"
    // marks would stop them from making bold text.
    const std::string q(sinBlancosExteriores(textoMarkdown(consulta)));
    std::string r = en ? "# Search results\n\n" : "# Resultados de la búsqueda\n\n";
    if (hallados.empty()) {
        r += en ? "No topic holds **" : "Ningún tema contiene **";
        r += q + "**.\n";
        return r;
    }
    r += en ? "Topics that hold **" : "Temas que contienen **";
    r += q + "**:\n\n";
    // The target has the form temaDeEnlace accepts, so a click on a result opens its topic.
    for (const TemaAyuda* t : hallados)
        r += "- [" + textoMarkdown(t->titulo) + "](" + t->id + ".md)\n";
    return r;
}

void HistorialAyuda::visitar(Vista v) {
    // Visiting a page drops the views ahead: with A, B, C and the position on B, resize(2) leaves
    // A, B, and D goes after them. An empty history is left out because resize(1) would add a
    // blank view.
    if (!vistas_.empty()) vistas_.resize(posicion_ + 1);
    vistas_.push_back(std::move(v));
    posicion_ = vistas_.size() - 1;
}

const HistorialAyuda::Vista* HistorialAyuda::atras() {
    if (!puedeAtras()) return nullptr;
    // The pointer is into vistas_, so it must be used before the next visitar or vaciar.
    return &vistas_[--posicion_];
}

const HistorialAyuda::Vista* HistorialAyuda::adelante() {
    if (!puedeAdelante()) return nullptr;
    return &vistas_[++posicion_];
}

void HistorialAyuda::vaciar() {
    vistas_.clear();
    posicion_ = 0;
}

namespace {

// The captions are views of literals, so captionVisorAyuda can return them without copying.
struct FilaVisor {
    std::string_view nombre, es, en;
};

// clang-format off
constexpr std::array<FilaVisor, 6> kVisor{{
    {"frmAyuda",     "Ayuda de ORV", "ORV Help"},
    {"cmdContenido", "&Contenido",   "&Contents"},
    {"cmdAtras",     "&Atrás",       "&Back"},
    {"cmdAdelante",  "A&delante",    "&Forward"},
    {"txtBuscar",    "Buscar",       "Search"},
    {"cmdBuscar",    "&Buscar",      "&Search"},
}};
// clang-format on

}  // namespace

std::string_view captionVisorAyuda(std::string_view control, std::string_view idioma) {
    // The viewer asks for a caption for every control it registers, so a new control needs a row
    // in kVisor. Any language but "en" or "EN" gets the Spanish text.
    for (const FilaVisor& f : kVisor)
        if (f.nombre == control) return esIngles(idioma) ? f.en : f.es;
    nombreDesconocido(controlVisorAyuda::frmAyuda, control);
}

std::string_view razonFalloAyuda(FalloAyuda::Causa causa, std::string_view idioma) {
    const bool en = esIngles(idioma);
    // There is no default case, so a compiler can warn when a new cause has no text here.
    switch (causa) {
        case FalloAyuda::Causa::ninguna:
            return {};
        case FalloAyuda::Causa::sinCarpeta:
            return en ? "the folder does not exist" : "la carpeta no existe";
        case FalloAyuda::Causa::sinContenido:
            return en ? "the contents page is missing" : "falta la página de contenido";
        case FalloAyuda::Causa::sinTitulo:
            return en ? "the topic does not start with a title line (\"# Title\")"
                      : "el tema no empieza con una línea de título (\"# Título\")";
        case FalloAyuda::Causa::demasiadoGrande:
            return en ? "too big" : "demasiado grande";
        case FalloAyuda::Causa::ilegible:
            return en ? "it cannot be read" : "no se puede leer";
    }
    return {};
}

std::string paginaSinAyuda(const FalloAyuda& fallo, std::string_view idioma) {
    const bool en = esIngles(idioma);
    std::string r = en ? "# Help not found\n\n" : "# No se encuentra la ayuda\n\n";
    r += en ? "The help cannot be read: " : "No se puede leer la ayuda: ";
    // Escaped because a path may hold "_" or "\", which Markdown could read as markup.
    r += textoMarkdown(fallo.archivo.string());
    r += " (";
    r += razonFalloAyuda(fallo.causa, idioma);
    r += ").\n";
    return r;
}

}  // namespace orv
