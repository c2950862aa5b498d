// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/documento_ayuda.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/lenguaje.h"

namespace orv {
namespace {

// The tests read a help text into a DocumentoAyuda and check what it makes of it: topics, HTML
// pages, lists of links and search results. leer() has to come first, as the other calls work on
// the topics it stored. Most tests get their document from leido(), which reads this small sample;
// the closing ones read the installed Spanish and English documents and hold them to the same
// topics, working links and a full list of functions.
constexpr std::string_view kDoc =
    "@ayuda es\r\n"
    "= contenido | Contenido\r\n"
    "Bienvenido a **ORV**.\r\n"
    "\r\n"
    "= funciones | Funciones <y> & más\r\n"
    "La raíz: `raiz2 x` o `sqrt x`; ver [[teclas]] y [[contenido|el índice]].\r\n"
    "\r\n"
    "- uno\r\n"
    "- dos\r\n"
    "\r\n"
    "    sen(90) = 1 < 2\r\n"
    "\r\n"
    "| nombre | función |\r\n"
    "| `ln` | logaritmo |\r\n"
    "| `a|b` | ver [[teclas|las teclas]] |\r\n"
    "= teclas | Teclas\r\n"
    "== F1\r\n"
    "Abre esta Ayuda.";

// EXPECT is used because ASSERT needs a function returning void. After a failed read the caller
// therefore still gets a document, without topics.
DocumentoAyuda leido(std::string_view texto = kDoc) {
    DocumentoAyuda d;
    std::string error;
    EXPECT_TRUE(d.leer(texto, error)) << error;
    return d;
}

TEST(DocumentoAyuda, ReadsTopicsInOrderWithTheContentsFirst) {
    const DocumentoAyuda d = leido();
    EXPECT_EQ(d.idioma(), "es");
    ASSERT_EQ(d.temas().size(), 3u);
    EXPECT_EQ(d.contenido().id, "contenido");
    EXPECT_EQ(d.temas()[1].titulo, "Funciones <y> & más");
    // The pointer leads into the document's own list, so it is valid only while the document
    // lives. An unknown id gives a null pointer.
    EXPECT_EQ(d.tema("teclas"), &d.temas()[2]);
    EXPECT_EQ(d.tema("nada"), nullptr);
}

TEST(DocumentoAyuda, TheContentsPageLinksEveryOtherTopic) {
    const DocumentoAyuda d = leido();
    const std::string p = d.pagina(d.contenido());
    EXPECT_NE(p.find("<b>ORV</b>"), std::string::npos);
    // The title is escaped in this list too, not only in the heading of its own page.
    EXPECT_NE(p.find("<a href=\"tema:funciones\">Funciones &lt;y&gt; &amp; más</a>"),
              std::string::npos);
    EXPECT_NE(p.find("<a href=\"tema:teclas\">Teclas</a>"), std::string::npos);
    // The contents page leaves itself out of the list it adds.
    EXPECT_EQ(p.find("tema:contenido"), std::string::npos);
    // Only the contents lists the topics.
    EXPECT_EQ(d.pagina(d.temas()[2]).find("tema:funciones"), std::string::npos);
}

TEST(DocumentoAyuda, MarkupBecomesEscapedHtml) {
    const DocumentoAyuda d = leido();
    const std::string p = d.pagina(*d.tema("funciones"));
    // The cases that are easy to break: a link without text takes the title of its target, the
    // four spaces before a preformatted line are removed, and the first row of a table becomes its
    // header. A bar inside backquotes or a link does not split the cell, so the row with a|b still
    // has two cells.
    for (const char* esperado : {
             "<h1>Funciones &lt;y&gt; &amp; más</h1>",
             "<code>raiz2 x</code>",
             "<a href=\"tema:teclas\">Teclas</a>",
             "<a href=\"tema:contenido\">el índice</a>",
             "<ul>\n<li>uno</li>\n<li>dos</li></ul>",
             "<pre>sen(90) = 1 &lt; 2\n</pre>",
             "<th>nombre</th><th>función</th>",
             "<td><code>ln</code></td><td>logaritmo</td>",
             "<td><code>a|b</code></td><td>ver <a href=\"tema:teclas\">las teclas</a></td>",
         })
        EXPECT_NE(p.find(esperado), std::string::npos) << esperado << "\n" << p;
    EXPECT_NE(d.pagina(*d.tema("teclas")).find("<h2>F1</h2>"), std::string::npos);
}

TEST(DocumentoAyuda, LinksAreListedForChecking) {
    const DocumentoAyuda d = leido();
    // Links come in reading order and repeats are kept: "teclas" appears once in the paragraph and
    // again in the table.
    EXPECT_EQ(d.enlaces(*d.tema("funciones")),
              (std::vector<std::string>{"teclas", "contenido", "teclas"}));
}

TEST(DocumentoAyuda, SearchIgnoresCaseAndAccentsAndNeedsEveryWord) {
    const DocumentoAyuda d = leido();
    auto ids = [&](std::string_view q) {
        std::vector<std::string> r;
        for (const TemaAyuda* t : d.buscar(q)) r.push_back(t->id);
        return r;
    };
    // Both query and text are folded before comparing, so "RAIZ" finds "raíz".
    EXPECT_EQ(ids("RAIZ"), std::vector<std::string>{"funciones"});
    // The words may stand anywhere in the topic, here in a paragraph and a table, and the double
    // space adds no empty word.
    EXPECT_EQ(ids("sqrt  LOGARITMO"), std::vector<std::string>{"funciones"});
    // Only the text of "teclas" has this word; the "@ayuda es" header belongs to no topic and is
    // not searched.
    EXPECT_EQ(ids("ayuda"), std::vector<std::string>{"teclas"});
    EXPECT_EQ(ids("Índice"), std::vector<std::string>{"funciones"});
    EXPECT_EQ(ids("sqrt teclas"), std::vector<std::string>{"funciones"});  // the link's text
    // Each word is found, but in different topics: "sqrt" in "funciones" and "ayuda" in "teclas".
    // One topic must hold both.
    EXPECT_TRUE(ids("sqrt ayuda").empty());
    // A query of blanks finds nothing, although no word of it is missing from any topic.
    EXPECT_TRUE(ids("   ").empty());
    const std::string r = d.paginaResultados("<raiz>");
    // The query is repeated on the results page, so it has to be escaped like the document's text.
    EXPECT_NE(r.find("&lt;raiz&gt;"), std::string::npos);
    EXPECT_NE(d.paginaResultados("raiz").find("tema:funciones"), std::string::npos);
}

TEST(DocumentoAyuda, FoldingMapsAccentedLettersToTheirBase) {
    EXPECT_EQ(plegar("ÁÉÍÓÚÜÑ áéíóúüñ Gráfico X"), "aeiouun aeiouun grafico x");
}

// Each text breaks one rule: it is empty, lacks the header, names an unknown language, has no
// topic, puts text before the first topic, has a capital in an id, lacks a title or repeats an id.
TEST(DocumentoAyuda, RefusesWhatIsNotAHelpDocument) {
    // clang-format off
    const char* malos[] = {
        "",
        "= contenido | Contenido\nsin cabecera",
        "@ayuda fr\n= contenido | Contenido",
        "@ayuda es\n",
        "@ayuda es\ntexto suelto\n= contenido | Contenido",
        "@ayuda es\n= Contenido | Mayúsculas",
        "@ayuda es\n= contenido |",
        "@ayuda es\n= a | A\n= a | Otra vez",
    };
    // clang-format on
    for (const char* m : malos) {
        DocumentoAyuda d;
        std::string error;
        EXPECT_FALSE(d.leer(m, error)) << m;
        EXPECT_FALSE(error.empty());
        // A refused document keeps no topics, even when a good one came before the error, as in
        // the repeated id.
        EXPECT_TRUE(d.temas().empty());
    }
    DocumentoAyuda d;
    std::string error;
    EXPECT_FALSE(d.leer(std::string(limiteDocumentoAyuda + 1, 'x'), error));
}

// The viewer takes the lower-case code that idioma() returns, not the "ES" or "EN" of the
// program's settings.
TEST(DocumentoAyuda, TheViewerSpeaksTheDocumentsLanguage) {
    EXPECT_EQ(captionVisorAyuda(ControlVisorAyuda::frmAyuda, "es"), "Ayuda de ORV");
    EXPECT_EQ(captionVisorAyuda(ControlVisorAyuda::frmAyuda, "en"), "ORV Help");
    EXPECT_EQ(captionVisorAyuda(ControlVisorAyuda::cmdContenido, "en"), "&Contents");
    // The path goes into HTML, so its angle brackets are escaped.
    EXPECT_NE(paginaSinAyuda("/a/<b>.hlp", "es").find("/a/&lt;b&gt;.hlp"), std::string::npos);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

DocumentoAyuda documentoInstalado(const char* nombre) {
    const std::filesystem::path ruta = std::filesystem::path(ORV_DATOS) / "ayuda" / nombre;
    std::ifstream f(ruta, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A missing file gives empty text, which leer() refuses, and the failure then
    // names the path.
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    DocumentoAyuda d;
    std::string error;
    EXPECT_TRUE(d.leer(texto, error)) << ruta << ": " << error;
    return d;
}

TEST(AyudaInstalada, BothLanguagesHaveTheSameTopicsAndEveryLinkLeadsSomewhere) {
    const DocumentoAyuda es = documentoInstalado("ayuda_es.hlp");
    const DocumentoAyuda en = documentoInstalado("ayuda_en.hlp");
    EXPECT_EQ(es.idioma(), "es");
    EXPECT_EQ(en.idioma(), "en");
    ASSERT_GE(es.temas().size(), 10u);
    // This must stop the test on a mismatch, because the loop below uses the Spanish count to
    // index the English topics.
    ASSERT_EQ(es.temas().size(), en.temas().size());
    for (std::size_t i = 0; i < es.temas().size(); ++i)
        EXPECT_EQ(es.temas()[i].id, en.temas()[i].id);
    for (const DocumentoAyuda* d : {&es, &en})
        for (const TemaAyuda& t : d->temas()) {
            for (const std::string& id : d->enlaces(t))
                EXPECT_TRUE(d->tema(id)) << d->idioma() << " " << t.id << " -> " << id;
            // A link left unconverted would show its opening brackets in the page.
            EXPECT_EQ(d->pagina(t).find("[["), std::string::npos) << t.id;
        }
}

TEST(AyudaInstalada, EveryFunctionNameOfTheLanguageIsExplainedInBoth) {
    for (const char* nombre : {"ayuda_es.hlp", "ayuda_en.hlp"}) {
        const DocumentoAyuda d = documentoInstalado(nombre);
        const TemaAyuda* funciones = d.tema("funciones");
        ASSERT_TRUE(funciones) << nombre;
        const std::string pagina = d.pagina(*funciones);
        // The name must stand alone between backquotes to count: `raiz2 x` becomes one code
        // element holding both words and would not match "raiz2".
        for (std::string_view f : funcionesPrefijas)
            EXPECT_NE(pagina.find("<code>" + std::string(f) + "</code>"), std::string::npos)
                << nombre << ": " << f;
        for (std::string_view f : funcionesPostfijas)
            EXPECT_NE(pagina.find("<code>" + std::string(f) + "</code>"), std::string::npos);
        // This guards the next line, since front() on an empty result is undefined.
        ASSERT_FALSE(d.buscar("raiz2").empty());
        // Other topics may hold both words as well; "funciones" has to come first.
        EXPECT_EQ(d.buscar("RAIZ2 sqrt").front()->id, "funciones");
    }
}

}  // namespace
}  // namespace orv
