// SPDX-License-Identifier: GPL-3.0-or-later
// The program's help: a folder of Markdown topics per language (ayuda/es, ayuda/en), one file
// per topic named by its id ("editor.md"), its first line "# Title". The contents page
// (contenido.md) links the others; the topics keep the order of those links. Topics link each
// other as [text](id.md). The viewer renders the Markdown; this core knows the topics, the
// navigation history and the search over the topics' text.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct TemaAyuda {
    std::string id;        // the file's name without ".md"
    std::string titulo;    // its first line without "# "
    std::string markdown;  // the whole file
    std::string texto;     // its text as the reader sees it, for searching (the viewer's rendering)
};

// Nothing bigger is a help topic; no more topics are read from one folder.
inline constexpr std::size_t limiteTemaAyuda = 1 << 20;
inline constexpr std::size_t limiteTemasAyuda = 500;

// The id of the contents page.
inline constexpr std::string_view temaContenido = "contenido";

// The folder of the topics that a help file names: "DIR/ayuda_es.hlp" is "DIR/es"; any other
// path is taken as the folder itself.
std::filesystem::path carpetaTemasAyuda(const std::filesystem::path& archivo);

// The id a link of a page leads to ("editor.md", "./editor.md#x"), or nothing for a link out
// of the help (another scheme, another folder, not a topic file).
std::optional<std::string> temaDeEnlace(std::string_view enlace);

// Why a folder of topics could not be read, and which file.
struct FalloAyuda {
    enum class Causa { ninguna, sinCarpeta, sinContenido, sinTitulo, demasiadoGrande, ilegible };
    Causa causa = Causa::ninguna;
    std::filesystem::path archivo;
};
// The cause in the language ("es" or "en").
std::string_view razonFalloAyuda(FalloAyuda::Causa causa, std::string_view idioma);

class TemasAyuda {
  public:
    // Reads the folder's topics. False, with the file and the cause in fallo, for a folder
    // without contents page, a topic without title, one too big, or one unreadable.
    bool leer(const std::filesystem::path& carpeta, FalloAyuda& fallo);

    const std::string& idioma() const { return idioma_; }  // the folder's name: "es" or "en"
    const std::vector<TemaAyuda>& temas() const { return temas_; }
    const TemaAyuda* tema(std::string_view id) const;
    const TemaAyuda& contenido() const { return temas_.front(); }
    // The text to search in a topic (as rendered); the title is always searched.
    void fijarTexto(std::size_t indice, std::string texto) {
        temas_.at(indice).texto = std::move(texto);
    }

    // The ids of every topic link in the topic's Markdown, in order.
    std::vector<std::string> enlaces(const TemaAyuda& tema) const;
    // The topics whose title or text holds every word of the query, case and accents aside;
    // contents first when it matches. Nothing for a query without words.
    std::vector<const TemaAyuda*> buscar(std::string_view consulta) const;
    // A page (Markdown) listing the results of a search, each a link to its topic.
    std::string paginaResultados(std::string_view consulta) const;

  private:
    std::string idioma_;
    std::vector<TemaAyuda> temas_;
};

// Where the viewer is in its pages: a topic or a search, with back and forward.
class HistorialAyuda {
  public:
    struct Vista {
        std::string tema;      // a topic, or
        std::string consulta;  // a search
        bool operator==(const Vista&) const = default;
    };
    // A new page: what was ahead is dropped.
    void visitar(Vista v);
    bool puedeAtras() const { return posicion_ > 0; }
    bool puedeAdelante() const { return posicion_ + 1 < vistas_.size(); }
    // The page gone to; nothing when there is none.
    const Vista* atras();
    const Vista* adelante();
    const Vista* actual() const { return vistas_.empty() ? nullptr : &vistas_[posicion_]; }
    // The page before the current one, if any.
    const Vista* anterior() const { return posicion_ > 0 ? &vistas_[posicion_ - 1] : nullptr; }
    void vaciar();

  private:
    std::vector<Vista> vistas_;
    std::size_t posicion_ = 0;
};

// A text in lower case without accents, for searching: "Gráfico" becomes "grafico".
std::string plegar(std::string_view texto);

// The text with every ASCII punctuation mark escaped, so Markdown shows it as it is.
std::string textoMarkdown(std::string_view texto);

// The names of the viewer's controls.
namespace controlVisorAyuda {
inline constexpr std::string_view frmAyuda = "frmAyuda";
inline constexpr std::string_view cmdContenido = "cmdContenido";
inline constexpr std::string_view cmdAtras = "cmdAtras";
inline constexpr std::string_view cmdAdelante = "cmdAdelante";
inline constexpr std::string_view txtBuscar = "txtBuscar";
inline constexpr std::string_view cmdBuscar = "cmdBuscar";
// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 6> todos = {frmAyuda,    cmdContenido, cmdAtras,
                                                          cmdAdelante, txtBuscar,    cmdBuscar};
}  // namespace controlVisorAyuda
// The viewer's own captions in the document's language ("es" or "en"); std::logic_error for
// a name not in controlVisorAyuda::todos.
std::string_view captionVisorAyuda(std::string_view control, std::string_view idioma);
// The page (Markdown) the viewer shows for help it cannot read: the file and the cause.
std::string paginaSinAyuda(const FalloAyuda& fallo, std::string_view idioma);

}  // namespace orv
