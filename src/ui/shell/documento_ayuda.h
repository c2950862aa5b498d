// SPDX-License-Identifier: GPL-3.0-or-later
// The program's help documents: a text of topics in a small markup of our own, read into
// topics with their links, turned into pages for the viewer, and searched.
//
// Markup. The first line is "@ayuda es" or "@ayuda en". A line "= id | Title" starts a topic
// (its id of letters, digits and "_"); the first topic is the contents page, to which the
// list of every other topic is added. In a topic: blank lines end paragraphs; "== Text" is a
// heading; "- " starts an item of a list; a line indented by four blanks is preformatted;
// "| a | b |" is a row of a table, its first row the header. Inside text, `code` is code,
// **text** is bold, [[id]] or [[id|text]] a link to a topic.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct TemaAyuda {
    std::string id;
    std::string titulo;
    std::vector<std::string> lineas;  // the topic's markup, its title line left out
};

// Nothing bigger is a help document.
inline constexpr std::size_t limiteDocumentoAyuda = 1 << 20;

// The prefix of a link to a topic in the pages' HTML: "tema:id".
inline constexpr std::string_view esquemaTema = "tema:";

class DocumentoAyuda {
  public:
    // False, with a reason in error, for a text that is not a help document.
    bool leer(std::string_view texto, std::string& error);

    const std::string& idioma() const { return idioma_; }  // "es" or "en"
    const std::vector<TemaAyuda>& temas() const { return temas_; }
    const TemaAyuda* tema(std::string_view id) const;
    const TemaAyuda& contenido() const { return temas_.front(); }

    // The topic's page as HTML: title, text and, for the contents, the list of topics.
    std::string pagina(const TemaAyuda& tema) const;
    // The ids of every link in the topic, in order.
    std::vector<std::string> enlaces(const TemaAyuda& tema) const;
    // The topics whose title or text holds every word of the query, case and accents aside;
    // contents first when it matches. Nothing for a query without words.
    std::vector<const TemaAyuda*> buscar(std::string_view consulta) const;
    // A page listing the results of a search, each a link to its topic.
    std::string paginaResultados(std::string_view consulta) const;
    // The topic's text without markup.
    std::string textoPlano(const TemaAyuda& tema) const;

  private:
    std::string idioma_;
    std::vector<TemaAyuda> temas_;
};

// A text in lower case without accents, for searching: "Gráfico" becomes "grafico".
std::string plegar(std::string_view texto);

// The viewer's own captions in the document's language ("es" or "en").
enum class ControlVisorAyuda {
    frmAyuda,
    cmdContenido,
    cmdAtras,
    cmdAdelante,
    txtBuscar,
    cmdBuscar
};
std::string_view nombreControl(ControlVisorAyuda control);
std::string_view captionVisorAyuda(ControlVisorAyuda control, std::string_view idioma);
// The page the viewer shows for a document it cannot read: the file's path and the reason.
std::string paginaSinAyuda(std::string_view ruta, std::string_view idioma);

}  // namespace orv
