// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/documento_ayuda.h"
#include "base/texto.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// substr clamps its length, so a line shorter than the prefix simply compares unequal.
bool empieza(std::string_view s, std::string_view prefijo) {
    return s.substr(0, prefijo.size()) == prefijo;
}

// Lower-case ASCII letters, digits and underscores only: "tema_2" passes, "Tema" and "gráfico" do
// not.
bool idValido(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void escapar(std::string& r, std::string_view s) {
    r += textoXml(s);
}

// Both spellings are accepted because a document's own language is stored in lower case, as its
// first line writes it, while the captions may be asked for with the program's "EN".
bool esIngles(std::string_view idioma) {
    return idioma == "en" || idioma == "EN";
}

// A link's target and its text: [[id]] or [[id|text]].
struct Enlace {
    std::string_view id;
    std::string_view texto;
};

// Only the first bar separates, so any later one stays in the text. The text is left empty for a
// plain [[id]], which enLinea takes as the sign to show the topic's title. Both views point into
// the caller's characters.
Enlace partirEnlace(std::string_view dentro) {
    const std::size_t barra = dentro.find('|');
    if (barra == std::string_view::npos) return {sinBlancosDeLinea(dentro), {}};
    return {sinBlancosDeLinea(dentro.substr(0, barra)),
            sinBlancosDeLinea(dentro.substr(barra + 1))};
}

}  // namespace

// Folds case and accents so that buscar can compare bytes: "Gráfico" and "GRAFICO" both become
// "grafico". Only ASCII capitals and the two-byte UTF-8 letters that start with 0xC3 are changed;
// all other bytes are copied.
std::string plegar(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 'A' && c <= 'Z') {
            r += minusculaAscii(texto[i]);
        } else if (c == 0xC3 && i + 1 < texto.size()) {
            // In this block a capital and its small letter differ by 0x20 in the second byte, so
            // setting that bit leaves one set of ranges to test. "É" is C3 89, which becomes A9
            // and folds to "e"; "é" is already C3 A9.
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
            // A folded letter uses up both bytes. Without a match only 0xC3 is copied here, and
            // the next turn of the loop copies the second byte, so the character comes through
            // whole.
            if (base) {
                r += base;
                ++i;
            } else {
                r += static_cast<char>(c);
            }
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

// The old content is dropped first, so after a failure the document holds no topics, whatever it
// held before. `error` is written only on failure. Pointers given out earlier by tema or buscar
// are no longer valid after this call.
bool DocumentoAyuda::leer(std::string_view texto, std::string& error) {
    idioma_.clear();
    temas_.clear();
    if (texto.size() > limiteDocumentoAyuda) {
        error = "demasiado grande";
        return false;
    }
    std::vector<std::string_view> lineas;
    // The bound is inclusive so that the piece after the last newline counts as a line too: "a\n"
    // gives "a" and "", and an empty text gives one empty line. When no newline is left, fin + 1
    // passes the size and ends the loop.
    for (std::size_t i = 0; i <= texto.size();) {
        std::size_t fin = texto.find('\n', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view l = texto.substr(i, fin - i);
        // Files with CRLF line ends would otherwise keep a '\r' on every stored line.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lineas.push_back(l);
        i = fin + 1;
    }
    if (lineas.empty() || (sinBlancosDeLinea(lineas[0]) != "@ayuda es" &&
                           sinBlancosDeLinea(lineas[0]) != "@ayuda en")) {
        error = "falta la línea \"@ayuda es\" o \"@ayuda en\"";
        return false;
    }
    // "@ayuda " has 7 characters, so what remains is "es" or "en".
    idioma_ = std::string(sinBlancosDeLinea(lineas[0]).substr(7));
    for (std::size_t n = 1; n < lineas.size(); ++n) {
        const std::string_view l = lineas[n];
        // The mark must stand in the first column with one equals sign. An indented "= " is body
        // text, and "== " is a heading inside a topic, which pagina handles.
        if (empieza(l, "= ")) {
            const std::size_t barra = l.find('|');
            // The length is counted from after the "= ": in "= editor|El editor" the bar is at 8,
            // which leaves 6 characters, "editor". The bar cannot come before position 2, so the
            // subtraction does not wrap.
            const std::string_view id = sinBlancosDeLinea(
                l.substr(2, barra == std::string_view::npos ? std::string_view::npos : barra - 2));
            const std::string_view titulo = barra == std::string_view::npos
                                                ? std::string_view()
                                                : sinBlancosDeLinea(l.substr(barra + 1));
            // tema searches the topics read so far, which is how a repeated id is found. A topic
            // without a title is refused as well.
            if (!idValido(id) || titulo.empty() || tema(id)) {
                error = "tema mal escrito o repetido en la línea " + std::to_string(n + 1);
                temas_.clear();
                return false;
            }
            temas_.push_back({std::string(id), std::string(titulo), {}});
        } else if (!temas_.empty()) {
            // Stored untrimmed, because pagina recognises preformatted text by its four leading
            // blanks.
            temas_.back().lineas.emplace_back(l);
        } else if (!sinBlancosDeLinea(l).empty()) {
            // Blank lines between the language line and the first topic are allowed; only real
            // text is an error.
            error = "texto antes del primer tema en la línea " + std::to_string(n + 1);
            return false;
        }
    }
    if (temas_.empty()) {
        error = "no hay temas";
        return false;
    }
    return true;
}

// The pointer leads into temas_, so it lasts only until the next leer. An unknown id gives null,
// which leer and enLinea both rely on.
const TemaAyuda* DocumentoAyuda::tema(std::string_view id) const {
    for (const TemaAyuda& t : temas_)
        if (t.id == id) return &t;
    return nullptr;
}

namespace {

// The inline markup of a line into HTML, or into plain text.
void enLinea(std::string& r, std::string_view s, const DocumentoAyuda& doc, bool html) {
    // Scans from left to right, and each complete mark is consumed as a whole. A mark without its
    // closing partner falls through to the end of the loop and is written literally, so "2 ** 3"
    // keeps its asterisks.
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '`') {
            const std::size_t fin = s.find('`', i + 1);
            if (fin != std::string_view::npos) {
                if (html) r += "<code>";
                // Text in backticks is copied without looking for further markup, so bold or link
                // marks can be shown there as they are.
                html ? escapar(r, s.substr(i + 1, fin - i - 1))
                     : void(r += s.substr(i + 1, fin - i - 1));
                if (html) r += "</code>";
                i = fin + 1;
                continue;
            }
        } else if (s.substr(i, 2) == "**") {
            const std::size_t fin = s.find("**", i + 2);
            if (fin != std::string_view::npos) {
                if (html) r += "<b>";
                // The recursion lets bold text hold links and code: "**[[editor]]**" becomes a
                // link inside <b>.
                enLinea(r, s.substr(i + 2, fin - i - 2), doc, html);
                if (html) r += "</b>";
                i = fin + 2;
                continue;
            }
        } else if (s.substr(i, 2) == "[[") {
            const std::size_t fin = s.find("]]", i + 2);
            if (fin != std::string_view::npos) {
                const Enlace e = partirEnlace(s.substr(i + 2, fin - i - 2));
                std::string_view texto = e.texto;
                if (texto.empty()) {
                    const TemaAyuda* t = doc.tema(e.id);
                    // A link without text shows the title of its topic, or the bare id if there is
                    // no such topic. In HTML the link is written either way.
                    texto = t ? std::string_view(t->titulo) : e.id;
                }
                if (html) {
                    r += "<a href=\"";
                    r += esquemaTema;
                    escapar(r, e.id);
                    r += "\">";
                    escapar(r, texto);
                    r += "</a>";
                } else {
                    r += texto;
                }
                i = fin + 2;
                continue;
            }
        }
        if (html)
            escapar(r, s.substr(i, 1));
        else
            r += s[i];
        ++i;
    }
}

// The cells of a table row; a "|" inside a link or code does not split.
std::vector<std::string_view> celdas(std::string_view fila) {
    fila = sinBlancosDeLinea(fila);
    // Only one bar is taken from each end, so empty cells survive: "| a || b |" gives "a", "" and
    // "b".
    if (!fila.empty() && fila.front() == '|') fila.remove_prefix(1);
    if (!fila.empty() && fila.back() == '|') fila.remove_suffix(1);
    std::vector<std::string_view> r;
    std::size_t desde = 0;
    bool enCodigo = false, enEnlace = false;
    for (std::size_t i = 0; i < fila.size(); ++i) {
        // The two flags exclude each other: a backtick inside a link opens no code, and brackets
        // inside code open no link. Thus "| [[editor|Editor]] | x |" gives two cells, not three.
        if (fila[i] == '`' && !enEnlace) {
            enCodigo = !enCodigo;
        } else if (!enCodigo && fila.substr(i, 2) == "[[") {
            enEnlace = true;
        } else if (!enCodigo && fila.substr(i, 2) == "]]") {
            enEnlace = false;
        } else if (fila[i] == '|' && !enCodigo && !enEnlace) {
            r.push_back(sinBlancosDeLinea(fila.substr(desde, i - desde)));
            desde = i + 1;
        }
    }
    // The last cell has no bar after it and is added here, so even an empty row gives one cell.
    r.push_back(sinBlancosDeLinea(fila.substr(desde)));
    return r;
}

}  // namespace

std::string DocumentoAyuda::pagina(const TemaAyuda& t) const {
    std::string r = "<html><head><meta charset=\"utf-8\"><title>";
    escapar(r, t.titulo);
    r += "</title></head><body>\n<h1>";
    escapar(r, t.titulo);
    r += "</h1>\n";
    // The one block element now open. Each kind of line below either continues it or calls cerrar
    // before it opens its own, which keeps the tags balanced.
    enum class Bloque { ninguno, parrafo, lista, pre, tabla } bloque = Bloque::ninguno;
    bool primeraFila = false;
    int blancosPre = 0;  // blank lines inside preformatted text, kept if more of it follows
    // Does nothing when no block is open, so it can be called before any new block. It also
    // forgets the pending blank lines, so those at the end of preformatted text are not printed.
    auto cerrar = [&] {
        switch (bloque) {
            case Bloque::parrafo:
                r += "</p>\n";
                break;
            case Bloque::lista:
                r += "</li></ul>\n";
                break;
            case Bloque::pre:
                r += "</pre>\n";
                break;
            case Bloque::tabla:
                r += "</table>\n";
                break;
            case Bloque::ninguno:
                break;
        }
        bloque = Bloque::ninguno;
        blancosPre = 0;
    };
    for (const std::string& linea : t.lineas) {
        const std::string_view l = linea;
        const std::string_view s = sinBlancosDeLinea(l);
        if (s.empty()) {
            // A blank line ends a paragraph, list or table, but inside preformatted text it is
            // only counted, since more of that text may follow.
            if (bloque != Bloque::pre)
                cerrar();
            else
                ++blancosPre;
        } else if (empieza(l, "    ")) {
            // This test uses the untrimmed line and comes before the other marks, so an indented
            // "- x" or "| x" is shown as written instead of becoming a list or a table.
            if (bloque != Bloque::pre) {
                cerrar();
                r += "<pre>";
                bloque = Bloque::pre;
            }
            r.append(static_cast<std::size_t>(blancosPre), '\n');
            blancosPre = 0;
            escapar(r, l.substr(4));
            r += "\n";
        } else if (empieza(s, "== ")) {
            cerrar();
            r += "<h2>";
            enLinea(r, sinBlancosDeLinea(s.substr(3)), *this, true);
            r += "</h2>\n";
        } else if (empieza(s, "- ")) {
            // An item is left open until the next one or cerrar ends it, because plain lines after
            // it may still add to its text.
            if (bloque == Bloque::lista) {
                r += "</li>\n<li>";
            } else {
                cerrar();
                r += "<ul>\n<li>";
                bloque = Bloque::lista;
            }
            enLinea(r, sinBlancosDeLinea(s.substr(2)), *this, true);
        } else if (s.front() == '|') {
            // The first row after a table opens becomes its header. A blank line closes the table,
            // so the row after it starts a new table with a header of its own.
            if (bloque != Bloque::tabla) {
                cerrar();
                r += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
                bloque = Bloque::tabla;
                primeraFila = true;
            }
            r += "<tr>";
            for (std::string_view c : celdas(s)) {
                r += primeraFila ? "<th>" : "<td>";
                enLinea(r, c, *this, true);
                r += primeraFila ? "</th>" : "</td>";
            }
            r += "</tr>\n";
            primeraFila = false;
        } else {
            // A plain line directly after a paragraph or list item continues it, joined by a blank
            // in place of the line break. After a table, a heading or preformatted text it starts
            // a new paragraph.
            if (bloque == Bloque::parrafo || bloque == Bloque::lista) {
                r += " ";
            } else {
                cerrar();
                r += "<p>";
                bloque = Bloque::parrafo;
            }
            enLinea(r, s, *this, true);
        }
    }
    cerrar();
    // Compared by address: the topic must be the document's own object, as a copy with the same id
    // would not get the list. The list starts at index 1, so it leaves out the first topic.
    if (&t == &contenido()) {
        r += "<ul>\n";
        for (std::size_t i = 1; i < temas_.size(); ++i) {
            r += "<li><a href=\"";
            r += esquemaTema;
            escapar(r, temas_[i].id);
            r += "\">";
            escapar(r, temas_[i].titulo);
            r += "</a></li>\n";
        }
        r += "</ul>\n";
    }
    r += "</body></html>\n";
    return r;
}

// Gives the targets in reading order, repeats included, and does not check that such topics exist.
std::vector<std::string> DocumentoAyuda::enlaces(const TemaAyuda& t) const {
    std::vector<std::string> r;
    for (const std::string& l : t.lineas) {
        std::string_view s = l;
        if (empieza(s, "    ")) continue;  // preformatted text has no links
        for (std::size_t i = s.find("[["); i != std::string_view::npos; i = s.find("[[", i)) {
            const std::size_t fin = s.find("]]", i + 2);
            // With no closing brackets left on the line, no later link on it can be complete
            // either.
            if (fin == std::string_view::npos) break;
            r.emplace_back(partirEnlace(s.substr(i + 2, fin - i - 2)).id);
            i = fin + 2;
        }
    }
    return r;
}

// Gives one output line for each body line. Heading and list marks are removed and links become
// their visible text, so a search finds what the reader sees; the bars of table rows stay in.
std::string DocumentoAyuda::textoPlano(const TemaAyuda& t) const {
    std::string r;
    for (const std::string& l : t.lineas) {
        std::string_view s = sinBlancosDeLinea(l);
        if (empieza(s, "== ")) s.remove_prefix(3);
        if (empieza(s, "- ")) s.remove_prefix(2);
        enLinea(r, s, *this, false);
        r += '\n';
    }
    return r;
}

// A topic matches when it holds every word of the query, in any order and also as part of a longer
// word: "graf cur" finds a topic with "gráfico" and "curvas". Results keep the document's order,
// and the pointers last until the next leer.
std::vector<const TemaAyuda*> DocumentoAyuda::buscar(std::string_view consulta) const {
    std::vector<std::string> palabras;
    const std::string q = plegar(consulta);
    for (std::size_t i = 0; i < q.size();) {
        while (i < q.size() && (q[i] == ' ' || q[i] == '\t')) ++i;
        std::size_t fin = i;
        while (fin < q.size() && q[fin] != ' ' && q[fin] != '\t') ++fin;
        // Blanks at the end of the query leave an empty piece, which must not count as a word
        // because it would be found in every topic.
        if (fin > i) palabras.push_back(q.substr(i, fin - i));
        i = fin;
    }
    std::vector<const TemaAyuda*> r;
    // Without this, all_of over no words would be true and a blank query would list every topic.
    if (palabras.empty()) return r;
    for (const TemaAyuda& t : temas_) {
        // The newline keeps the title's last word and the body's first from joining into a false
        // match.
        const std::string texto = plegar(t.titulo + "\n" + textoPlano(t));
        if (std::all_of(palabras.begin(), palabras.end(),
                        [&](const std::string& p) { return texto.find(p) != std::string::npos; }))
            r.push_back(&t);
    }
    return r;
}

std::string DocumentoAyuda::paginaResultados(std::string_view consulta) const {
    // The headings follow the language of the document that was read, not that of the program.
    const bool en = esIngles(idioma_);
    const std::vector<const TemaAyuda*> hallados = buscar(consulta);
    std::string r = "<html><head><meta charset=\"utf-8\"></head><body>\n<h1>";
    r += en ? "Search results" : "Resultados de la búsqueda";
    r += "</h1>\n<p>";
    if (hallados.empty()) {
        r += en ? "No topic holds " : "Ningún tema contiene ";
        r += "<b>";
        // The query is what the user typed, so it is escaped before it goes into the page.
        escapar(r, consulta);
        r += "</b>.</p>\n";
    } else {
        r += en ? "Topics that hold " : "Temas que contienen ";
        r += "<b>";
        escapar(r, consulta);
        r += "</b>:</p>\n<ul>\n";
        for (const TemaAyuda* t : hallados) {
            r += "<li><a href=\"";
            r += esquemaTema;
            escapar(r, t->id);
            r += "\">";
            escapar(r, t->titulo);
            r += "</a></li>\n";
        }
        r += "</ul>\n";
    }
    r += "</body></html>\n";
    return r;
}

namespace {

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

// The enumerator's value is the row index and is not checked, so kVisor must keep the order of
// ControlVisorAyuda and have a row for each control.
std::string_view nombreControl(ControlVisorAyuda control) {
    return kVisor[static_cast<std::size_t>(control)].nombre;
}

std::string_view captionVisorAyuda(ControlVisorAyuda control, std::string_view idioma) {
    const FilaVisor& f = kVisor[static_cast<std::size_t>(control)];
    // Any language other than English gets the Spanish caption.
    return esIngles(idioma) ? f.en : f.es;
}

// Builds a complete page without needing a document, so it can be shown when none could be read.
// The path is escaped because it may hold characters such as "&".
std::string paginaSinAyuda(std::string_view ruta, std::string_view idioma) {
    const bool en = esIngles(idioma);
    std::string r = "<html><head><meta charset=\"utf-8\"></head><body>\n<h1>";
    r += en ? "Help not found" : "No se encuentra la ayuda";
    r += "</h1>\n<p>";
    r += en ? "The help document cannot be read: " : "No se puede leer el documento de ayuda: ";
    r += "<code>";
    escapar(r, ruta);
    r += "</code></p>\n</body></html>\n";
    return r;
}

}  // namespace orv
