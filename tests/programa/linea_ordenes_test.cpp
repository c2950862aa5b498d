// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/linea_ordenes.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LineaOrdenes, OptionsDocumentAndErrors) {
    using A = LineaOrdenes::Accion;
    // Plain words are joined with one space, so an unquoted path with a space still opens. Help
    // wins over an unknown option, whatever follows "--" belongs to the document name, even a
    // second "--", and a single "-" is a name too.
    struct Caso {
        std::vector<std::string> args;
        A accion;
        const char* documento;
    };
    // clang-format off
    const Caso casos[] = {
        {{}, A::abrir, ""},
        {{"f.orv"}, A::abrir, "f.orv"},
        {{"/tmp/mis", "graficos.orv"}, A::abrir, "/tmp/mis graficos.orv"},
        {{"--help"}, A::ayuda, ""},
        {{"-h"}, A::ayuda, ""},
        {{"--version"}, A::version, ""},
        {{"f.orv", "--version"}, A::version, ""},
        {{"--bogus", "--help"}, A::ayuda, ""},
        {{"--", "--help"}, A::abrir, "--help"},
        {{"--", "-x.orv"}, A::abrir, "-x.orv"},
        {{"--", "a", "--", "b"}, A::abrir, "a -- b"},
        {{"-x.orv"}, A::error, ""},
        {{"f.orv", "--bogus"}, A::error, ""},
        {{"-"}, A::abrir, "-"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        const LineaOrdenes l = leerLineaOrdenes(c.args);
        EXPECT_EQ(l.accion, c.accion) << testing::PrintToString(c.args);
        EXPECT_EQ(l.documento, c.documento) << testing::PrintToString(c.args);
        // A reason is present exactly when the action is error; the last check shows that it names
        // the first unknown option.
        EXPECT_EQ(l.motivo.empty(), c.accion != A::error) << testing::PrintToString(c.args);
    }
    EXPECT_EQ(leerLineaOrdenes({"f.orv", "--bogus", "-y"}).motivo, "unknown option --bogus");
}

TEST(LineaOrdenes, TheToolkitsOptionsAreLeftToIt) {
    // An option that takes a value removes the next word too, or only itself when written with
    // "=". "-reverse" takes none, so "-reverse=1" stays, and "-platforms" stays because names must
    // match in full. A final "-display" goes alone, and nothing after "--" is touched.
    struct Caso {
        std::vector<std::string> args, quedan;
    };
    // clang-format off
    const Caso casos[] = {
        {{"-platform", "offscreen", "f.orv"}, {"f.orv"}},
        {{"--platform", "xcb", "-style=fusion", "-reverse", "f.orv"}, {"f.orv"}},
        {{"-style", "fusion", "--bogus"}, {"--bogus"}},
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
        {{"-reverse=1"}, {"-reverse=1"}},
        {{"-platforms"}, {"-platforms"}},
        {{"-display"}, {}},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(sinOpcionesToolkit(c.args), c.quedan) << testing::PrintToString(c.args);
}

TEST(LineaOrdenes, ADisplayIsNamedOrNone) {
    EXPECT_FALSE(hayPantalla({"f.orv"}, nullptr, nullptr, nullptr));
    // An empty string counts the same as a null pointer, as a variable that is set but empty names
    // no display.
    EXPECT_FALSE(hayPantalla({"f.orv"}, "", "", ""));
    // After "--" these words are part of a document name, so they do not select a platform.
    EXPECT_FALSE(hayPantalla({"--", "-platform", "offscreen"}, nullptr, nullptr, nullptr));
    EXPECT_TRUE(hayPantalla({}, nullptr, ":0", nullptr));
    EXPECT_TRUE(hayPantalla({}, nullptr, nullptr, "wayland-0"));
    EXPECT_TRUE(hayPantalla({}, "offscreen", nullptr, nullptr));
    EXPECT_TRUE(hayPantalla({"-platform", "offscreen"}, nullptr, nullptr, nullptr));
    EXPECT_TRUE(hayPantalla({"-platform=offscreen"}, nullptr, nullptr, nullptr));
}

TEST(LineaOrdenes, HelpNamesEveryOption) {
    const std::string ayuda = textoAyudaPrograma();
    // The text must begin with the usage line: rfind at position 0 matches nowhere else.
    EXPECT_EQ(ayuda.rfind("Usage: orv ", 0), 0u);
    for (const char* opcion : {"--help", "-h", "--version", "--", "config.ini", "Exit status"})
        EXPECT_NE(ayuda.find(opcion), std::string::npos) << opcion;
}

}  // namespace
}  // namespace orv
