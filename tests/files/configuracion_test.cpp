// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/configuracion.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>

#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <optional>

#include "apoyo/carpeta_temporal.h"
#include "files/escritura_limitada.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// The cases fix how the text is read: the language is the first two bytes of the first line, fewer
// if the line is shorter, and the second line turns the confirmation on only if, without the
// spaces and tabs around it, it is "true" or "verdadero" in upper or lower case. So "ESPAÑOL"
// gives "ES", and "Trueish" or a missing second line gives false.
TEST(CargarConfiguracion, FilesOfTheSettings) {
    struct Caso {
        std::string contenido;
        std::string idioma;
        bool confirmar;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES\r\nTrue", "ES", true},
        {"EN\r\n  verdadero  ", "EN", true},
        {"EN\r\nFalso", "EN", false},
        {"EN\r\nFALSE", "EN", false},
        {"ES\r\n\tTRUE\t", "ES", true},
        {"ES\r\nTrue\r\nmas lineas", "ES", true},
        {"ES\r\nTrue \r\n", "ES", true},
        {"ES\r\nTrueish", "ES", false},
        {"ES\nTrue", "ES", false},  // a lone LF is no line break: one line
        {"ESPAÑOL\r\ntrue", "ES", true},
        {"E\r\ntrue", "E", true},
        {"\xc3\x89S\r\ntrue", "\xc3\x89", true},  // two bytes, whatever they spell
        {"\r\ntrue", "", true},
        // One line, as an interrupted write left it: the language, the confirmation off.
        {"EN", "EN", false},
        {"EN\r\n", "EN", false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        CarpetaTemporal carpeta;
        escribirBytes(carpeta / "config.ini", c.contenido);
        // Both fields start with values the case does not expect, so a load that returned true
        // without filling them would fail the checks.
        Configuracion leida{"XX", !c.confirmar};
        EXPECT_TRUE(cargarConfiguracion(carpeta.ruta(), leida)) << c.contenido;
        EXPECT_EQ(leida.idioma, c.idioma) << c.contenido;
        EXPECT_EQ(leida.confirmarBorrado, c.confirmar) << c.contenido;
    }
}

// The same conf goes through each failed load, and its two fields are checked once at the end: a
// failure that overwrote either would show there.
TEST(CargarConfiguracion, NothingToReadLeavesTheSettings) {
    CarpetaTemporal c;
    Configuracion conf{"EN", true};
    // Missing: settings unchanged, and no file left behind.
    EXPECT_FALSE(cargarConfiguracion(c.ruta(), conf));
    EXPECT_FALSE(fs::exists(c / "config.ini"));
    // Empty.
    std::ofstream(c / "config.ini").close();
    EXPECT_FALSE(cargarConfiguracion(c.ruta(), conf));
    // A folder in its place, a folder that does not exist, no folder at all.
    fs::remove(c / "config.ini");
    // The empty file had to be removed first, because create_directory does not replace a regular
    // file of the same name.
    fs::create_directory(c / "config.ini");
    EXPECT_FALSE(cargarConfiguracion(c.ruta(), conf));
    EXPECT_FALSE(cargarConfiguracion(c / "falta", conf));
    // Reading must not create the folder it was asked to look in.
    EXPECT_FALSE(fs::exists(c / "falta"));
    EXPECT_FALSE(cargarConfiguracion("", conf));
    EXPECT_EQ(conf.idioma, "EN");
    EXPECT_TRUE(conf.confirmarBorrado);
}

// The two lines are read from a file of any size, however long its lines, whatever follows
// them; a CRLF may fall across two reads.
TEST(CargarConfiguracion, TheTwoLinesOfAFileOfAnySize) {
    // 1 << 20 is 1048576 spaces. One case puts this string on both sides of the word, so over two
    // megabytes must be passed through to reach the right answer.
    const std::string mega(1 << 20, ' ');
    struct Caso {
        const char* nombre;
        // The lengths matter. In "CRLF across two reads", "ES" and 16381 spaces make 16383 bytes,
        // so the CR is the last byte of the first 16384 and the LF the first byte after them. In
        // the two cases with 40 blanks, only blanks at the ends of the line may be dropped: an "x"
        // after them, or blanks within the word, make it a different word.
        std::string contenido;
        std::string idioma;
        bool confirmar;
    };
    // clang-format off
    const Caso casos[] = {
        {"blanks after the two lines",    "EN\r\nTrue" + std::string(5000, ' '),                 "EN", true},
        {"a megabyte of blanks around",   "ES\r\n" + mega + "verdadero\t" + mega,                "ES", true},
        {"more lines after",              "EN\r\nTRUE\r\n" + std::string(100000, 'x'),            "EN", true},
        {"a long first line",             std::string(100000, 'E') + "\r\ntrue",                 "EE", true},
        {"a long second line",            "EN\r\n" + std::string(5000, 'x'),                     "EN", false},
        {"the word inside a long line",   "EN\r\nTRUE" + std::string(40, ' ') + "x",             "EN", false},
        {"the word split by blanks",      "EN\r\nTR" + std::string(40, ' ') + "UE",              "EN", false},
        {"CRLF across two reads",         "ES" + std::string(16381, ' ') + "\r\nTrue",          "ES", true},
        {"a lone CR is a character",      "ES\r" + std::string(20000, ' ') + "\r\nTrue",         "ES", true},
        {"one long line",                 "EN" + std::string(20000, ' '),                        "EN", false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal carpeta;
        escribirBytes(carpeta / "config.ini", c.contenido);
        Configuracion leida{"XX", !c.confirmar};
        // It starts non-empty so that the check below proves a successful read clears the cause.
        std::string motivo = "x";
        EXPECT_EQ(leerConfiguracion(carpeta.ruta(), leida, motivo), LecturaConfiguracion::leida);
        EXPECT_EQ(motivo, "");
        EXPECT_EQ(leida.idioma, c.idioma);
        EXPECT_EQ(leida.confirmarBorrado, c.confirmar);
    }
}

// A missing or empty file is no settings; one that exists and cannot be read is told apart,
// with its cause.
TEST(LeerConfiguracion, AFileThatExistsAndCannotBeReadIsNamedWithItsCause) {
    struct Caso {
        const char* nombre;
        // Receives the path where config.ini is expected and puts there what the case needs, or
        // nothing at all.
        std::function<void(const fs::path&)> preparar;
        LecturaConfiguracion lectura;
        const char* motivo;
    };
    // clang-format off
    const Caso casos[] = {
        {"missing",      [](const fs::path&) {},                                          LecturaConfiguracion::falta,    ""},
        {"empty",        [](const fs::path& r) { escribirBytes(r, ""); },                 LecturaConfiguracion::falta,    ""},
        {"a folder",     [](const fs::path& r) { fs::create_directory(r); },              LecturaConfiguracion::ilegible, "Es una carpeta."},
        {"a pipe",       [](const fs::path& r) { ::mkfifo(r.c_str(), 0600); },            LecturaConfiguracion::ilegible, "No es un archivo común."},
        {"a link loop",  [](const fs::path& r) { fs::create_symlink(r, r); },              LecturaConfiguracion::ilegible, "Demasiados enlaces simbólicos en la ruta."},
        {"a broken link", [](const fs::path& r) { fs::create_symlink(r.parent_path() / "nada", r); }, LecturaConfiguracion::falta, ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal carpeta;
        c.preparar(carpeta / "config.ini");
        Configuracion leida{"XX", true};
        std::string motivo;
        // For the pipe, returning at all is part of the test: a plain blocking open for reading
        // waits until some writer opens the other end, and here there is none. A link whose target
        // is missing counts as a missing file, while a link to itself is unreadable.
        EXPECT_EQ(leerConfiguracion(carpeta.ruta(), leida, motivo), c.lectura);
        EXPECT_EQ(motivo, c.motivo);
        // Missing or unreadable, the settings passed in stay as they were.
        EXPECT_EQ(leida.idioma, "XX");
        EXPECT_TRUE(leida.confirmarBorrado);
    }
    // Without read permission (the superuser reads it all the same).
    if (::geteuid() != 0) {
        CarpetaTemporal carpeta;
        escribirBytes(carpeta / "config.ini", "EN\r\nTrue");
        ::chmod((carpeta / "config.ini").c_str(), 0200);
        Configuracion leida;
        std::string motivo;
        // Mode 0200 leaves the owner only the right to write, so opening the file for reading is
        // refused.
        EXPECT_EQ(leerConfiguracion(carpeta.ruta(), leida, motivo), LecturaConfiguracion::ilegible);
        EXPECT_EQ(motivo, "Permiso denegado.");
    }
}

// The expected bytes have a CRLF between the lines and none after the second. An empty language
// still writes its line break, so the flag stays on the second line and reads back correctly.
TEST(GuardarConfiguracion, WritesTwoLinesAndReadsThemBack) {
    // clang-format off
    const std::pair<Configuracion, std::string> casos[] = {
        {{"ES", true}, "ES\r\nTrue"},
        {{"EN", false}, "EN\r\nFalse"},
        {{"", false}, "\r\nFalse"},
    };
    // clang-format on
    for (const auto& [conf, bytes] : casos) {
        CarpetaTemporal c;
        ASSERT_TRUE(guardarConfiguracion(c.ruta(), conf));
        EXPECT_EQ(leerBytes(c / "config.ini"), bytes);
        Configuracion leida{"XX", !conf.confirmarBorrado};
        ASSERT_TRUE(cargarConfiguracion(c.ruta(), leida));
        EXPECT_EQ(leida.idioma, conf.idioma);
        EXPECT_EQ(leida.confirmarBorrado, conf.confirmarBorrado);
    }
}

TEST(GuardarConfiguracion, CreatesItsFolderPrivately) {
    CarpetaTemporal c;
    // Neither "config" nor "orv" exists yet, so saving has to create both levels.
    const fs::path carpeta = c / "config" / "orv";
    ASSERT_TRUE(guardarConfiguracion(carpeta, {"EN", true}));
    EXPECT_EQ(leerBytes(carpeta / "config.ini"), "EN\r\nTrue");
    struct stat st {};
    ::stat(carpeta.c_str(), &st);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: owner
    // only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(guardarConfiguracion("", {"EN", true}));
}

TEST(GuardarConfiguracion, AFailedWriteKeepsTheOldFile) {
    CarpetaTemporal c;
    escribirBytes(c / "config.ini", "EN\r\nTrue");
    {
        // The new text, "ES\r\nFalse", is 9 bytes long, so the write stops partway. The block
        // destroys the limit before the next attempt, which must fail because of the permissions
        // alone.
        EscrituraLimitada limite(3);  // cut after "ES\r"
        EXPECT_FALSE(guardarConfiguracion(c.ruta(), {"ES", false}));
    }
    ::chmod((c / "config.ini").c_str(), 0444);
    ::chmod(c.ruta().c_str(), 0555);
    // With the file at 0444 and the folder at 0555, it can neither be written in place nor be
    // replaced by a new one.
    EXPECT_FALSE(guardarConfiguracion(c.ruta(), {"ES", false}));
    ::chmod(c.ruta().c_str(), 0700);
    EXPECT_EQ(leerBytes(c / "config.ini"), "EN\r\nTrue");
    // No partial or temporary file may remain beside the old one.
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"config.ini"});
}

// Mode 0555 forbids new names in the folder, but the existing file can still be opened for
// writing, so saving must succeed without creating another file.
TEST(GuardarConfiguracion, AReadOnlyFolderGetsItsWritableFileWrittenInPlace) {
    CarpetaTemporal c;
    escribirBytes(c / "config.ini", "EN\r\nTrue");
    ::chmod(c.ruta().c_str(), 0555);
    EXPECT_TRUE(guardarConfiguracion(c.ruta(), {"ES", false}));
    ::chmod(c.ruta().c_str(), 0700);
    EXPECT_EQ(leerBytes(c / "config.ini"), "ES\r\nFalse");
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"config.ini"});
}

// Sets or removes an environment variable for one test and puts it back.
class Entorno {
  public:
    Entorno(const char* nombre, const char* valor) : nombre_(nombre) {
        // The value is copied because the text getenv points to may change or vanish once the
        // variable is set again.
        if (const char* v = std::getenv(nombre)) anterior_ = v;
        // Null removes the variable, while "" sets it to an empty value; the cases need both.
        if (valor)
            ::setenv(nombre, valor, 1);
        else
            ::unsetenv(nombre);
    }
    ~Entorno() {
        if (anterior_)
            ::setenv(nombre_, anterior_->c_str(), 1);
        else
            ::unsetenv(nombre_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals passed
    // below do.
    const char* nombre_;
    // No value means the variable was not set, which differs from set but empty.
    std::optional<std::string> anterior_;
};

// An absolute XDG_CONFIG_HOME wins. If it is unset, empty or relative, ".config" under HOME is
// used, and if HOME is unset or relative too, the result is an empty path, which
// guardarConfiguracion refuses.
TEST(CarpetaConfiguracionUsuario, FollowsTheUsersConfigurationFolder) {
    struct Caso {
        const char* xdg;
        const char* home;
        const char* carpeta;
    };
    // clang-format off
    const Caso casos[] = {
        {"/tmp/xdg", "/home/ana", "/tmp/xdg/orv"},
        {nullptr, "/home/ana", "/home/ana/.config/orv"},
        {"", "/home/ana", "/home/ana/.config/orv"},
        {"relativa", "/home/ana", "/home/ana/.config/orv"},
        {nullptr, nullptr, ""},
        {nullptr, "relativa", ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        // Both objects die at the end of each turn, so every case starts from the original
        // environment.
        Entorno xdg("XDG_CONFIG_HOME", c.xdg);
        Entorno home("HOME", c.home);
        // The "-" stands in for null, which must not be streamed as a C string.
        EXPECT_EQ(carpetaConfiguracionUsuario(), fs::path(c.carpeta))
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

}  // namespace
}  // namespace orv
