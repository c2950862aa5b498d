// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/asociacion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "platform/qt/escritorio_qt.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// How a desktop reads one argument back from an Exec value: the string escapes first, then
// the quoting rules and the doubled '%'.
std::string leerArgumentoExec(std::string_view valor) {
    // First pass undoes the string escapes, so the second sees the text the quoting rules apply
    // to. In the file `/a"b` stands as `"/a\\"b"`: here the two backslashes become one, and below
    // `\"` becomes a plain quote. A backslash that ends the value has nothing to escape and is
    // kept.
    std::string s;
    for (std::size_t i = 0; i < valor.size(); ++i) {
        if (valor[i] == '\\' && i + 1 < valor.size()) {
            const char c = valor[++i];
            // A letter without a meaning of its own stands for itself, which is how a doubled
            // backslash gives one.
            s += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
        } else {
            s += valor[i];
        }
    }
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool citado = s.size() >= 2 && s.front() == '"' && s.back() == '"';
    if (!citado) {
        // An argument may go without quotes only if it holds none of these reserved characters. It
        // is then wrapped in quotes so that one loop decodes both forms.
        EXPECT_EQ(s.find_first_of(" \t\n\"'\\><~|&;$*?#()`"), std::string::npos) << s;
        s = "\"" + s + "\"";
    }
    std::string r;
    // The loop runs between the outer quotes, so `s[i + 1]` is at worst the closing quote and
    // stays in range.
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '\\') {
            EXPECT_NE(std::string_view("\"`$\\").find(s[i + 1]), std::string_view::npos) << s;
            r += s[++i];
        } else if (s[i] == '%') {
            // A single '%' would begin a field code such as `%f`, so a literal one has to come
            // doubled: `/100%%f/orv` reads back as `/100%f/orv`.
            EXPECT_EQ(s[i + 1], '%') << s;
            r += s[++i];
        } else {
            // Inside quotes these characters need a backslash before them; a bare one means the
            // writer missed an escape.
            EXPECT_EQ(std::string_view("\"`$\\").find(s[i]), std::string_view::npos) << s;
            r += s[i];
        }
    }
    return r;
}

TEST(Asociacion, ExecArgumentsAreQuotedAndEscaped) {
    // clang-format off
    struct Fila { const char* ruta; const char* exec; };
    // A path with a reserved character gets quotes, while '%' and accented letters alone do not
    // call for them. Quoting and string escaping add up: the one backslash of `/a\b/orv` is
    // doubled by the quoting and again by the string escapes, so four reach the file. A line break
    // is written as a backslash and an 'n', within quotes.
    const Fila filas[] = {
        {"/usr/bin/orv",            "/usr/bin/orv"},
        {"/opt/Mis programas/orv",  R"("/opt/Mis programas/orv")"},
        {"/a\"b/orv",               R"("/a\\"b/orv")"},
        {"/a$HOME`x`/orv",          R"("/a\\$HOME\\`x\\`/orv")"},
        {"/a\\b/orv",               R"("/a\\\\b/orv")"},
        {"/100%f/orv",              "/100%%f/orv"},
        {"/a b/100%/orv",           R"("/a b/100%%/orv")"},
        {"/a\nb/orv",               R"("/a\nb/orv")"},
        {"/tab\tx;|&<>*?#()~'/orv", "\"/tab\\tx;|&<>*?#()~'/orv\""},
        {"/año/ñandú/orv",          "/año/ñandú/orv"},
    };
    // clang-format on
    for (const Fila& f : filas) {
        const auto exec = argumentoExec(f.ruta);
        ASSERT_TRUE(exec) << f.ruta;
        EXPECT_EQ(*exec, f.exec);
        // Reading the value back checks the table too: an expected text that broke the quoting
        // rules would fail here even if the function produced it.
        EXPECT_EQ(leerArgumentoExec(*exec), f.ruta);
        // A raw line break would end the Exec line early and leave the rest of the path as a line
        // of its own.
        EXPECT_EQ(exec->find('\n'), std::string::npos);
    }
    // Byte 0xFF occurs in no UTF-8 text, so there is no argument to give and the result is empty.
    EXPECT_FALSE(argumentoExec("/a\xff/orv"));
    EXPECT_FALSE(argumentoExec(""));
    // The explicit length of 4 carries the NUL and the 'b' into the view; built from the literal
    // alone it would stop at `/a`, a valid path.
    EXPECT_FALSE(argumentoExec(std::string_view("/a\0b", 4)));
}

// Builds the description the tests share. `ingles` chooses the language of the main texts, and the
// other language fills the second set, which ends up in the entries marked with a language. The
// icon paths stay unset here; `Usuario::tipo` adds them for the tests that register files.
TipoDocumento tipoOrv(const fs::path& programa, bool ingles) {
    TipoDocumento t;
    t.extension = ".orv";
    t.clase = "orv";
    t.descripcion = ingles ? "Function graphic" : "Gráfico de funciones";
    t.idioma = ingles ? "en" : "es";
    t.descripcionOtra = ingles ? "Gráfico de funciones" : "Function graphic";
    t.idiomaOtra = ingles ? "es" : "en";
    t.nombrePrograma = "ORV";
    t.generico = ingles ? "Mathematical function grapher" : "Graficador de funciones matemáticas";
    t.genericoOtro =
        ingles ? "Graficador de funciones matemáticas" : "Mathematical function grapher";
    t.comentario = ingles ? "Plot" : "Dibuja";
    t.comentarioOtro = ingles ? "Dibuja" : "Plot";
    t.programa = programa;
    return t;
}

TEST(Asociacion, TheDesktopEntryOpensOneDocumentWithTheProgram) {
    const auto e = entradaEscritorio(tipoOrv("/opt/Mis programas/orv/bin/orv", false));
    ASSERT_TRUE(e);
    // The line break on both sides makes each text match a whole line: `\nName=ORV\n` cannot be
    // found inside a GenericName line. The header has none before it because it opens the file.
    for (const char* linea : {
             "[Desktop Entry]\n",
             "\nType=Application\n",
             "\nName=ORV\n",
             "\nExec=\"/opt/Mis programas/orv/bin/orv\" %f\n",
             "\nIcon=orv\n",
             "\nMimeType=application/x-orv;\n",
             "\nGenericName=Graficador de funciones matemáticas\n",
             "\nGenericName[en]=Mathematical function grapher\n",
             "\nComment=Dibuja\n",
             "\nComment[en]=Plot\n",
             "\nTerminal=false\n",
         })
        EXPECT_NE(e->find(linea), std::string::npos) << linea << *e;
    // `rfind` from position 0 can match only at the start, so nothing may come before the header.
    EXPECT_EQ(e->rfind("[Desktop Entry]", 0), 0u);
    // 0xC3 opens a two-byte UTF-8 character and '/' cannot complete it, so the whole entry is
    // refused and not just its Exec line.
    EXPECT_FALSE(entradaEscritorio(tipoOrv("/a\xc3/orv", false)));
}

TEST(Asociacion, TheMimeTypeDescribesInBothLanguages) {
    const std::string es = paqueteMime(tipoOrv("/x/orv", false));
    const std::string en = paqueteMime(tipoOrv("/x/orv", true));
    EXPECT_NE(es.find("<mime-type type=\"application/x-orv\">"), std::string::npos);
    EXPECT_NE(es.find("<glob pattern=\"*.orv\"/>"), std::string::npos);
    EXPECT_NE(es.find("<icon name=\"application-x-orv\"/>"), std::string::npos);
    EXPECT_NE(es.find("<comment>Gráfico de funciones</comment>"), std::string::npos);
    EXPECT_NE(es.find("<comment xml:lang=\"en\">Function graphic</comment>"), std::string::npos);
    EXPECT_NE(en.find("<comment>Function graphic</comment>"), std::string::npos);
    EXPECT_NE(en.find("<comment xml:lang=\"es\">Gráfico de funciones</comment>"),
              std::string::npos);
    // Markup characters in a description must become entities, or the package would not be
    // well-formed XML.
    TipoDocumento raro = tipoOrv("/x/orv", false);
    raro.descripcion = "a<b & \"c\"";
    EXPECT_NE(paqueteMime(raro).find("<comment>a&lt;b &amp; &quot;c&quot;</comment>"),
              std::string::npos);
}

TEST(Asociacion, TheDefaultApplicationIsSetAndEverythingElseKept) {
    const std::string linea = "application/x-orv=orv.desktop\n";
    // clang-format off
    struct Fila { const char* antes; std::string despues; };
    // An existing key is replaced in place, even with spaces around its '='. A new one goes at the
    // end of its section, just before the next header, and a missing section is added after a
    // blank line. Keys are compared whole, so `application/x-orv-otro` is left alone, and a last
    // line without a line break gains one.
    const Fila filas[] = {
        {"", "[Default Applications]\n" + linea},
        {"[Default Applications]\ntext/plain=gedit.desktop\n",
         "[Default Applications]\ntext/plain=gedit.desktop\n" + linea},
        {"[Default Applications]\napplication/x-orv=otro.desktop\ntext/plain=a.desktop\n",
         "[Default Applications]\n" + linea + "text/plain=a.desktop\n"},
        {"[Added Associations]\nimage/png=b.desktop;\n",
         "[Added Associations]\nimage/png=b.desktop;\n\n[Default Applications]\n" + linea},
        {"[Default Applications]\nx/y=a.desktop\n\n[Added Associations]\nimage/png=b.desktop;",
         "[Default Applications]\nx/y=a.desktop\n\n" + linea + "[Added Associations]\nimage/png=b.desktop;\n"},
        {"[Default Applications]\napplication/x-orv-otro=c.desktop\n",
         "[Default Applications]\napplication/x-orv-otro=c.desktop\n" + linea},
        {"[Default Applications]\napplication/x-orv = viejo.desktop\n",
         "[Default Applications]\n" + linea},
    };
    // clang-format on
    for (const Fila& f : filas)
        EXPECT_EQ(conPorDefecto(f.antes, "application/x-orv", "orv.desktop"), f.despues) << f.antes;
}

// A variable of the environment set for the test's life, then put back as it was.
class Variable {
  public:
    Variable(const char* nombre, const std::string& valor) : nombre_(nombre) {
        // The old value is copied before `setenv` runs, because the pointer from `getenv` may not
        // survive a change to the variable.
        if (const char* v = std::getenv(nombre)) antes_ = v;
        ::setenv(nombre, valor.c_str(), 1);
    }
    ~Variable() {
        // A variable that was absent is removed again, while one that was set but empty gets its
        // empty value back; the optional tells the two apart.
        if (antes_)
            ::setenv(nombre_, antes_->c_str(), 1);
        else
            ::unsetenv(nombre_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* nombre_;
    std::optional<std::string> antes_;
};

// A user whose XDG_DATA_HOME and XDG_CONFIG_HOME are fresh folders, and the desktop services
// as the program makes them, with the tools they would run recorded instead.
struct Usuario {
    // Members are initialised in the order declared, and that order matters: the paths derive from
    // the folder, the variables from the paths, and the desktop services are made once the
    // environment points at them.
    CarpetaTemporal carpeta;
    fs::path datos = carpeta / "datos";
    fs::path config = carpeta / "config";
    Variable xdgDatos{"XDG_DATA_HOME", datos.string()};
    Variable xdgConfig{"XDG_CONFIG_HOME", config.string()};
    EscritorioQt escritorio;
    std::vector<std::string> herramientas;

    Usuario() {
        // The callback holds `this`, so a `Usuario` has to stay where it was built and not be
        // copied or moved. Each call is recorded as the program and its arguments joined by
        // spaces.
        escritorio.fijarEjecutar([this](const QString& p, const QStringList& a) {
            herramientas.push_back((p + " " + a.join(' ')).toStdString());
        });
        // The space in the folder's name forces quotes in Exec. The data and configuration folders
        // are not created here, so registering has to make them.
        fs::create_directories(carpeta / "Mis programas" / "bin");
        escribirBytes(carpeta / "Mis programas" / "doc.svg", "<svg>documento</svg>");
        escribirBytes(carpeta / "Mis programas" / "orv.svg", "<svg>programa</svg>");
    }
    TipoDocumento tipo(bool ingles) const {
        TipoDocumento t = tipoOrv(carpeta / "Mis programas" / "bin" / "orv", ingles);
        t.iconoDocumento = carpeta / "Mis programas" / "doc.svg";
        t.iconoPrograma = carpeta / "Mis programas" / "orv.svg";
        return t;
    }
};

TEST(EscritorioQt, RegistersTheTypeInTheUsersDataFolder) {
    Usuario u;
    ASSERT_TRUE(u.escritorio.registrarTipoArchivo(u.tipo(true)));
    const std::string entrada = leerBytes(u.datos / "applications" / "orv.desktop");
    const std::string exec =
        "Exec=\"" + (u.carpeta / "Mis programas" / "bin" / "orv").string() + "\" %f\n";
    EXPECT_NE(entrada.find(exec), std::string::npos) << entrada;
    EXPECT_EQ(leerBytes(u.datos / "mime" / "packages" / "orv.xml"), paqueteMime(u.tipo(true)));
    // The document's icon is filed under the MIME type with its slash turned into a dash, the
    // program's under its plain name.
    EXPECT_EQ(leerBytes(u.datos / "icons/hicolor/scalable/mimetypes/application-x-orv.svg"),
              "<svg>documento</svg>");
    EXPECT_EQ(leerBytes(u.datos / "icons/hicolor/scalable/apps/orv.svg"), "<svg>programa</svg>");
    EXPECT_EQ(leerBytes(u.config / "mimeapps.list"),
              "[Default Applications]\napplication/x-orv=orv.desktop\n");
    // Comparing the whole vector fixes the number of tools, their order and the folder each one
    // receives.
    EXPECT_EQ(u.herramientas,
              (std::vector<std::string>{
                  "update-mime-database " + (u.datos / "mime").string(),
                  "update-desktop-database " + (u.datos / "applications").string()}));
    // Registering again in the other language replaces the files.
    ASSERT_TRUE(u.escritorio.registrarTipoArchivo(u.tipo(false)));
    EXPECT_NE(leerBytes(u.datos / "mime" / "packages" / "orv.xml")
                  .find("<comment>Gráfico de funciones</comment>"),
              std::string::npos);
    // The second registration finds its own line and replaces it, so the list does not grow.
    EXPECT_EQ(leerBytes(u.config / "mimeapps.list"),
              "[Default Applications]\napplication/x-orv=orv.desktop\n");
}

TEST(EscritorioQt, AListKeptAsALinkStaysALinkAndItsTargetGetsTheEntry) {
    Usuario u;
    fs::create_directories(u.config);
    fs::create_directories(u.carpeta / "dotfiles");
    const std::string antes =
        "[Added Associations]\ntext/plain=editor.desktop\n"
        "[Default Applications]\ntext/html=navegador.desktop\n";
    escribirBytes(u.carpeta / "dotfiles" / "mimeapps.list", antes);
    // A relative link to a link, as dotfile managers chain them.
    fs::create_symlink("mimeapps.list", u.carpeta / "dotfiles" / "enlace.list");
    // Each relative target counts from the folder of its own link: this one leads from the
    // configuration folder to `enlace.list`, and that one to the real list beside it.
    fs::create_symlink("../dotfiles/enlace.list", u.config / "mimeapps.list");
    ASSERT_TRUE(u.escritorio.registrarTipoArchivo(u.tipo(false)));
    // Renaming a new file over the path would turn the link into a regular file and leave the real
    // list without the entry.
    EXPECT_TRUE(fs::is_symlink(u.config / "mimeapps.list"));
    EXPECT_EQ(fs::read_symlink(u.config / "mimeapps.list"), "../dotfiles/enlace.list");
    EXPECT_TRUE(fs::is_symlink(u.carpeta / "dotfiles" / "enlace.list"));
    EXPECT_EQ(leerBytes(u.carpeta / "dotfiles" / "mimeapps.list"),
              "[Added Associations]\ntext/plain=editor.desktop\n"
              "[Default Applications]\ntext/html=navegador.desktop\n"
              "application/x-orv=orv.desktop\n");
}

TEST(EscritorioQt, ALoopOfLinksInsteadOfTheListFails) {
    Usuario u;
    fs::create_directories(u.config);
    // The two links name each other, so following them reaches no file to read or write.
    fs::create_symlink("otro.list", u.config / "mimeapps.list");
    fs::create_symlink("mimeapps.list", u.config / "otro.list");
    EXPECT_FALSE(u.escritorio.registrarTipoArchivo(u.tipo(false)));
    EXPECT_TRUE(fs::is_symlink(u.config / "mimeapps.list"));
}

TEST(EscritorioQt, AMissingIconStopsAfterWhatWasWritten) {
    Usuario u;
    TipoDocumento t = u.tipo(false);
    t.iconoDocumento = u.carpeta / "no-existe.svg";
    EXPECT_FALSE(u.escritorio.registrarTipoArchivo(t));
    // These checks fix the order of the steps: the type and the desktop entry are written before
    // the icons are copied, and the default application and the tools come after. A failed copy
    // thus leaves the user's default as it was.
    EXPECT_TRUE(fs::exists(u.datos / "mime" / "packages" / "orv.xml"));
    EXPECT_TRUE(fs::exists(u.datos / "applications" / "orv.desktop"));
    EXPECT_FALSE(fs::exists(u.config / "mimeapps.list"));
    EXPECT_TRUE(u.herramientas.empty());
}

TEST(EscritorioQt, AnUnwritableDataFolderFails) {
    Usuario u;
    // A regular file in the folder's place makes the failure certain even for root, whom
    // permission bits would not stop.
    escribirBytes(u.datos, "un archivo donde iría la carpeta");
    EXPECT_FALSE(u.escritorio.registrarTipoArchivo(u.tipo(false)));
}

TEST(EscritorioQt, AnInstallationThatCarriesTheAssociationWritesNothing) {
    Usuario u;
    // The program is `bin/orv` under this prefix, so the `share` folder beside `bin` is the
    // installation's own.
    const fs::path prefijo = u.carpeta / "Mis programas";
    fs::create_directories(prefijo / "share" / "applications");
    fs::create_directories(prefijo / "share" / "mime" / "packages");
    escribirBytes(prefijo / "share" / "applications" / "orv.desktop", "[Desktop Entry]\n");
    escribirBytes(prefijo / "share" / "mime" / "packages" / "orv.xml", "<mime-info/>\n");
    // Success here means the association is already in place. The two files hold next to nothing,
    // so their presence is enough.
    EXPECT_TRUE(u.escritorio.registrarTipoArchivo(u.tipo(false)));
    EXPECT_FALSE(fs::exists(u.datos));
    EXPECT_TRUE(u.herramientas.empty());
}

TEST(EscritorioQt, TheUsersFoldersComeFromTheEnvironment) {
    CarpetaTemporal c;
    Variable home("HOME", c.ruta().string());
    {
        Variable datos("XDG_DATA_HOME", (c / "datos").string());
        Variable config("XDG_CONFIG_HOME", (c / "config").string());
        EXPECT_EQ(carpetaDatosUsuario(), c / "datos");
        EXPECT_EQ(carpetaConfiguracionEscritorio(), c / "config");
    }
    // A relative path is ignored and the default under HOME is used. The inner block has ended by
    // now, so its folders no longer apply.
    Variable relativa("XDG_DATA_HOME", "relativa");
    EXPECT_EQ(carpetaDatosUsuario(), c / ".local/share");
}

}  // namespace
}  // namespace orv
