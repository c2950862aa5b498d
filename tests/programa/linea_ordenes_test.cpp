// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/linea_ordenes.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LineaOrdenes, OptionsDocumentAndErrors) {
    using A = LineaOrdenes::Accion;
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
        EXPECT_EQ(l.motivo.empty(), c.accion != A::error) << testing::PrintToString(c.args);
    }
    EXPECT_EQ(leerLineaOrdenes({"f.orv", "--bogus", "-y"}).motivo, "unknown option --bogus");
}

TEST(LineaOrdenes, HelpNamesEveryOption) {
    const std::string ayuda = textoAyudaPrograma();
    EXPECT_EQ(ayuda.rfind("Usage: orv ", 0), 0u);
    for (const char* opcion : {"--help", "-h", "--version", "--", "config.ini", "Exit status"})
        EXPECT_NE(ayuda.find(opcion), std::string::npos) << opcion;
}

}  // namespace
}  // namespace orv
