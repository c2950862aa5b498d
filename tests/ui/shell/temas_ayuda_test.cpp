// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/temas_ayuda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "engine/lenguaje.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// A small help folder: the contents link two topics out of their names' order, a third topic
// is linked by nobody, and one file is not a topic.
struct Ayuda {
    // Must come before the path below, whose initial value is computed from it.
    CarpetaTemporal c;
    fs::path carpeta = c / "es";
    Ayuda() {
        // The folder's name matters: the language "es" that the tests expect is taken from it.
        fs::create_directory(carpeta);
        // CRLF and LF line ends are mixed on purpose, as a title must come out without its CR. The
        // links name teclas before funciones, the reverse of the order by name, so the two orders
        // can be told apart.
        escribirBytes(carpeta / "contenido.md",
                      "# Contenido\r\n\r\nBienvenido a **ORV**.\n\n- [Teclas](teclas.md)\n"
                      "- [Funciones](funciones.md)\n");
        // Gathers the cases for links: two plain ones, one of them with a "./" prefix and an
        // anchor, one in a table, and others that do not count because they stand in code, lead to
        // a web address or leave the folder. The title holds characters that are special in HTML.
        escribirBytes(carpeta / "funciones.md",
                      "# Funciones <y> & más\n\nLa raíz: `raiz2 x` o `sqrt x`; ver "
                      "[teclas](teclas.md) y [el índice](./contenido.md#arriba).\n\n"
                      "| nombre | función |\n|---|---|\n| `ln` | logaritmo |\n"
                      "| `[no](enlace.md)` | ver [las teclas](teclas.md) |\n\n"
                      "```\n[tampoco](enlace.md)\n```\n\n[fuera](https://orv.example.org/a.md) "
                      "[otra carpeta](../en/teclas.md)\n");
        escribirBytes(carpeta / "teclas.md", "# Teclas\n\n## F1\n\nAbre esta Ayuda.\n");
        escribirBytes(carpeta / "suelto.md", "# Suelto\n\nNadie lo enlaza.\n");
        // Ends in .md but begins with a capital, which keeps it out of the topics.
        escribirBytes(carpeta / "Notas.md", "no es un tema");
        escribirBytes(carpeta / "leeme.txt", "tampoco");
    }
    // A failed read is recorded as an error and the object is returned all the same, because a
    // fatal assertion cannot be used in a function that returns a value.
    TemasAyuda leido() const {
        TemasAyuda t;
        FalloAyuda f;
        EXPECT_TRUE(t.leer(carpeta, f)) << f.archivo;
        return t;
    }
};

// Keeps the order of the list, so comparisons check the order of results as well as their content.
// The pointers are dereferenced and must not be null.
std::vector<std::string> ids(const std::vector<const TemaAyuda*>& temas) {
    std::vector<std::string> r;
    for (const TemaAyuda* t : temas) r.push_back(t->id);
    return r;
}

TEST(TemasAyuda, ReadsTheContentsFirstThenItsLinksOrderThenTheRestByName) {
    const Ayuda a;
    const TemasAyuda t = a.leido();
    EXPECT_EQ(t.idioma(), "es");
    std::vector<std::string> orden;
    for (const TemaAyuda& x : t.temas()) orden.push_back(x.id);
    // The contents come first, then teclas and funciones as linked, and last suelto, which no page
    // links.
    EXPECT_EQ(orden, (std::vector<std::string>{"contenido", "teclas", "funciones", "suelto"}));
    EXPECT_EQ(t.contenido().titulo, "Contenido");  // CR of a CRLF line left out
    EXPECT_EQ(t.tema("funciones")->titulo, "Funciones <y> & más");
    // Looking up an unknown id gives null, not an error.
    EXPECT_EQ(t.tema("Notas"), nullptr);
}

TEST(TemasAyuda, LinksAreTopicFilesOutsideCode) {
    const Ayuda a;
    const TemasAyuda t = a.leido();
    // Links keep their order on the page and their repetitions: teclas from the paragraph,
    // contenido from "./contenido.md#arriba", and teclas again from the table.
    EXPECT_EQ(t.enlaces(*t.tema("funciones")),
              (std::vector<std::string>{"teclas", "contenido", "teclas"}));
    struct Caso {
        const char* enlace;
        const char* id;  // nullptr: not a topic
    };
    for (const Caso& c : std::vector<Caso>{{"editor.md", "editor"},
                                           {"./editor.md", "editor"},
                                           {"editor.md#rango", "editor"},
                                           {" zoom.md ", "zoom"},
                                           {"https://orv.example.org/editor.md", nullptr},
                                           {"tema:editor", nullptr},
                                           {"../en/editor.md", nullptr},
                                           {"/usr/share/orv/ayuda/es/editor.md", nullptr},
                                           {"Editor.md", nullptr},
                                           {"editor.txt", nullptr},
                                           {".md", nullptr},
                                           {"", nullptr}}) {
        // An empty optional means that the link is not a topic. Spaces around the name, a leading
        // "./" and an anchor are tolerated; a scheme, another folder, a capital letter, another
        // extension or a bare ".md" are not.
        const auto id = temaDeEnlace(c.enlace);
        if (c.id) {
            EXPECT_EQ(id, std::optional<std::string>(c.id)) << c.enlace;
        } else {
            EXPECT_FALSE(id) << c.enlace;
        }
    }
}

TEST(TemasAyuda, TheHelpFileNamesTheFolderOfItsLanguage) {
    EXPECT_EQ(carpetaTemasAyuda("/usr/share/orv/ayuda/ayuda_es.hlp"), "/usr/share/orv/ayuda/es");
    EXPECT_EQ(carpetaTemasAyuda("/d/ayuda_en.hlp"), "/d/en");
    // A path that does not have the form of a help file is returned as it came, so a folder can be
    // given directly.
    EXPECT_EQ(carpetaTemasAyuda("/d/en"), "/d/en");
    // No language stands between the underscore and the extension, so this too comes back
    // unchanged.
    EXPECT_EQ(carpetaTemasAyuda("/d/ayuda_.hlp"), "/d/ayuda_.hlp");
}

TEST(TemasAyuda, SearchIgnoresCaseAndAccentsAndNeedsEveryWord) {
    const Ayuda a;
    // Not const, because setting the searchable text changes the object.
    TemasAyuda t = a.leido();
    // The viewer gives the rendered text: the link's text is searched, its target not.
    for (std::size_t i = 0; i < t.temas().size(); ++i)
        if (t.temas()[i].id == "funciones")
            t.fijarTexto(i,
                         "La raíz: raiz2 x o sqrt x; ver teclas y el índice.\nnombre función\n"
                         "ln logaritmo");
    EXPECT_EQ(ids(t.buscar("RAIZ")), std::vector<std::string>{"funciones"});
    // The words may be in any order and parted by several spaces, but one topic must hold them
    // all.
    EXPECT_EQ(ids(t.buscar("sqrt  LOGARITMO")), std::vector<std::string>{"funciones"});
    EXPECT_EQ(ids(t.buscar("ayuda")), std::vector<std::string>{"teclas"});
    EXPECT_EQ(ids(t.buscar("Índice")), std::vector<std::string>{"funciones"});
    EXPECT_EQ(ids(t.buscar("sqrt teclas")), std::vector<std::string>{"funciones"});
    // These characters are in the source of funciones, inside a link, but not in the rendered text
    // set above.
    EXPECT_TRUE(t.buscar("contenido.md").empty());
    // The results come in the reading order of the topics; suelto does not have the word and is
    // left out.
    EXPECT_EQ(ids(t.buscar("teclas")),
              (std::vector<std::string>{"contenido", "teclas", "funciones"}));
    // Each word is found in a topic, sqrt in funciones and ayuda in teclas, but no topic has both.
    EXPECT_TRUE(t.buscar("sqrt ayuda").empty());
    // With no words to look for the result is empty, although every topic would trivially contain
    // all of them.
    EXPECT_TRUE(t.buscar("   ").empty());
    EXPECT_NE(t.paginaResultados("raiz").find("](funciones.md)"), std::string::npos);
    // What is typed shows as it is, never as markup.
    const std::string r = t.paginaResultados(" <b>raiz</b>*[x](y.md)\n ");
    EXPECT_NE(r.find("**\\<b\\>raiz\\<\\/b\\>\\*\\[x\\]\\(y\\.md\\)**"), std::string::npos) << r;
}

TEST(TemasAyuda, FoldingMapsAccentedLettersToTheirBase) {
    // Capitals and small letters with the same accent end up alike, so Ñ and ñ both give n, and Ü
    // and ü both give u.
    EXPECT_EQ(plegar("ÁÉÍÓÚÜÑ áéíóúüñ Gráfico X"), "aeiouun aeiouun grafico x");
}

TEST(TemasAyuda, RefusesAFolderThatIsNotHelpNamingTheFile) {
    struct Caso {
        const char* nombre;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*preparar)(const fs::path& carpeta);
        FalloAyuda::Causa causa;
        const char* archivo;  // relative to the folder; "" for the folder itself
    };
    const Caso casos[] = {
        {"no folder", [](const fs::path& c) { fs::remove_all(c); }, FalloAyuda::Causa::sinCarpeta,
         ""},
        {"no contents", [](const fs::path& c) { fs::remove(c / "contenido.md"); },
         FalloAyuda::Causa::sinContenido, "contenido.md"},
        {"no title", [](const fs::path& c) { escribirBytes(c / "teclas.md", "Teclas\n\ntexto"); },
         FalloAyuda::Causa::sinTitulo, "teclas.md"},
        {"empty title", [](const fs::path& c) { escribirBytes(c / "suelto.md", "#  \n"); },
         FalloAyuda::Causa::sinTitulo, "suelto.md"},
        {"too big",
         [](const fs::path& c) {
             // The title line adds 4 bytes to the limit's worth of letters, so the file is just 4
             // bytes too long. It does have a title, which leaves the size as the sole reason to
             // refuse it.
             escribirBytes(c / "funciones.md", "# F\n" + std::string(limiteTemaAyuda, 'x'));
         },
         FalloAyuda::Causa::demasiadoGrande, "funciones.md"},
        {"a folder for a topic",
         [](const fs::path& c) {
             // The file has to go first, as a folder cannot be created under a name already in
             // use.
             fs::remove(c / "teclas.md");
             fs::create_directory(c / "teclas.md");
         },
         FalloAyuda::Causa::ilegible, "teclas.md"},
    };
    for (const Caso& c : casos) {
        // A new folder for each case, because the preparation damages it.
        const Ayuda a;
        c.preparar(a.carpeta);
        TemasAyuda t;
        FalloAyuda f;
        EXPECT_FALSE(t.leer(a.carpeta, f)) << c.nombre;
        EXPECT_EQ(f.causa, c.causa) << c.nombre;
        // An empty name in the table stands for the folder itself, so nothing is appended to the
        // path.
        EXPECT_EQ(f.archivo, *c.archivo ? a.carpeta / c.archivo : a.carpeta) << c.nombre;
        // One bad file refuses the whole folder: topics that were good are not kept.
        EXPECT_TRUE(t.temas().empty()) << c.nombre;
        const std::string pagina = paginaSinAyuda(f, "en");
        EXPECT_NE(pagina.find(razonFalloAyuda(c.causa, "en")), std::string::npos) << pagina;
    }
}

TEST(TemasAyuda, TheMissingHelpPageNamesThePathAsItIs) {
    const std::string p = paginaSinAyuda({FalloAyuda::Causa::sinCarpeta, "/a/<b>_*x*"}, "es");
    EXPECT_NE(p.find("No se encuentra la ayuda"), std::string::npos);
    // In the page each punctuation mark has one backslash before it, written as two in this
    // literal. Letters have none.
    EXPECT_NE(p.find("\\/a\\/\\<b\\>\\_\\*x\\*"), std::string::npos) << p;
    EXPECT_NE(p.find("la carpeta no existe"), std::string::npos);
}

TEST(HistorialAyuda, BackAndForwardAndANewPageDropsWhatWasAhead) {
    HistorialAyuda h;
    // With no page visited, all three answer null and nothing moves.
    EXPECT_EQ(h.actual(), nullptr);
    EXPECT_EQ(h.atras(), nullptr);
    EXPECT_EQ(h.adelante(), nullptr);
    h.visitar({"contenido", {}});
    h.visitar({"editor", {}});
    // A page of results is stored by its search text, with an empty topic.
    h.visitar({{}, "zoom"});
    EXPECT_FALSE(h.puedeAdelante());
    EXPECT_EQ(h.atras()->tema, "editor");
    // Looks at the page behind without moving to it, which is why the next step back gives the
    // same page.
    EXPECT_EQ(h.anterior()->tema, "contenido");
    EXPECT_EQ(h.atras()->tema, "contenido");
    EXPECT_FALSE(h.puedeAtras());
    // A step past the start gives null and leaves the position alone, so the following step
    // forward lands on editor and not on contenido.
    EXPECT_EQ(h.atras(), nullptr);
    EXPECT_EQ(h.adelante()->tema, "editor");
    h.visitar({"teclas", {}});  // "zoom" was ahead: gone
    EXPECT_FALSE(h.puedeAdelante());
    // The history is now contenido, editor, teclas, with teclas as the current page.
    EXPECT_EQ(h.atras()->tema, "editor");
    EXPECT_EQ(h.adelante()->tema, "teclas");
    h.vaciar();
    EXPECT_EQ(h.actual(), nullptr);
    EXPECT_FALSE(h.puedeAtras());
}

TEST(TemasAyuda, TheViewerSpeaksTheDocumentsLanguage) {
    EXPECT_EQ(captionVisorAyuda(controlVisorAyuda::frmAyuda, "es"), "Ayuda de ORV");
    EXPECT_EQ(captionVisorAyuda(controlVisorAyuda::frmAyuda, "en"), "ORV Help");
    EXPECT_EQ(captionVisorAyuda(controlVisorAyuda::cmdContenido, "en"), "&Contents");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Reads the real help pages. If that fails, the error names the file and the reason, and the
// topics come back empty for the caller to stop on.
TemasAyuda ayudaInstalada(const char* idioma) {
    const fs::path carpeta = fs::path(ORV_DATOS) / "ayuda" / idioma;
    TemasAyuda t;
    FalloAyuda f;
    EXPECT_TRUE(t.leer(carpeta, f)) << f.archivo << ": " << razonFalloAyuda(f.causa, "en");
    return t;
}

TEST(AyudaInstalada, BothLanguagesHaveTheSameTopicsAndEveryLinkLeadsSomewhere) {
    const TemasAyuda es = ayudaInstalada("es");
    const TemasAyuda en = ayudaInstalada("en");
    EXPECT_EQ(es.idioma(), "es");
    EXPECT_EQ(en.idioma(), "en");
    // A floor on the number of topics, so that two empty sets do not pass as equal.
    ASSERT_GE(es.temas().size(), 10u);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(es.temas().size(), en.temas().size());
    for (std::size_t i = 0; i < es.temas().size(); ++i)
        EXPECT_EQ(es.temas()[i].id, en.temas()[i].id);
    for (const TemasAyuda* d : {&es, &en}) {
        // Every topic is listed on the contents page, so none is out of reach.
        const std::vector<std::string> indice = d->enlaces(d->contenido());
        for (const TemaAyuda& t : d->temas()) {
            // The contents page does not have to list itself.
            if (t.id != temaContenido) {
                EXPECT_NE(std::find(indice.begin(), indice.end(), t.id), indice.end())
                    << d->idioma() << ": " << t.id << " is not on the contents page";
            }
            for (const std::string& id : d->enlaces(t))
                EXPECT_TRUE(d->tema(id)) << d->idioma() << " " << t.id << " -> " << id;
            // Double brackets would show that a link in another notation was left in the page.
            EXPECT_EQ(t.markdown.find("[["), std::string::npos) << t.id;
        }
    }
}

TEST(AyudaInstalada, EveryFunctionNameOfTheLanguageIsExplainedInBoth) {
    for (const char* idioma : {"es", "en"}) {
        const TemasAyuda d = ayudaInstalada(idioma);
        const TemaAyuda* funciones = d.tema("funciones");
        // Stops here if the topic is missing, since the pointer is used right after.
        ASSERT_TRUE(funciones) << idioma;
        // Names are looked for between backquotes, so a short one such as ln is not taken as found
        // inside a longer word.
        for (std::string_view f : funcionesPrefijas)
            EXPECT_NE(funciones->markdown.find("`" + std::string(f) + "`"), std::string::npos)
                << idioma << ": " << f;
        for (std::string_view f : funcionesPostfijas)
            EXPECT_NE(funciones->markdown.find("`" + std::string(f) + "`"), std::string::npos);
        // Checked before front() is called below, which needs a list with at least one element.
        ASSERT_FALSE(d.buscar("raiz2").empty());
        EXPECT_EQ(d.buscar("RAIZ2 sqrt").front()->id, "funciones");
    }
}

}  // namespace
}  // namespace orv
