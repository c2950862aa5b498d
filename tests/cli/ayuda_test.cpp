// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and the manual pages of both programs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "cli/correr.h"
#include "cli/orden.h"
#include "cli/proceso.h"

namespace orv {
namespace {

using prueba::correr;
using prueba::Salida;

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(AyudaCli, VersionHelpAndCommandHelp) {
    const Salida v = correr({"--version"});
    EXPECT_EQ(v.estado, 0);
    EXPECT_EQ(v.out.substr(0, v.out.find('\n')),
              std::string("orv-cli (ORV) ") + ORV_VERSION_PROYECTO);
    EXPECT_NE(v.out.find("GPLv3+"), std::string::npos);

    const Salida uso = correr({"help"});
    EXPECT_EQ(uso.estado, 0);
    for (std::string_view orden : nombresOrdenes()) {
        EXPECT_NE(uso.out.find("  orv-cli " + std::string(orden)), std::string::npos) << orden;
        const Salida ayuda = correr({"help", std::string(orden)});
        EXPECT_EQ(ayuda.estado, 0) << orden;
        EXPECT_EQ(ayuda.out.rfind("Usage: orv-cli " + std::string(orden), 0), 0u) << orden;
        EXPECT_NE(ayuda.out.find("--lang"), std::string::npos) << orden;
        // "COMMAND --help" is the same text, wherever the option stands before "--".
        EXPECT_EQ(correr({std::string(orden), "--help"}).out, ayuda.out) << orden;
        EXPECT_EQ(correr({std::string(orden), "x", "--help"}).estado, 0) << orden;
    }
    EXPECT_EQ(correr({"--help"}).out, uso.out);
}

TEST(AyudaCli, BadHelpRequestsAreUsageErrors) {
    // clang-format off
    const std::vector<std::string> casos[] = {
        {"help", "nope"},
        {"help", "eval", "code"},
        {"--version", "x"},
    };
    // clang-format on
    for (const auto& args : casos) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 2) << args.back();
        EXPECT_EQ(s.out, "") << args.back();
        EXPECT_NE(s.err.find("Usage:"), std::string::npos) << args.back();
    }
    // After "--" it is an expression, not a request for help.
    const Salida s = correr({"eval", "--", "--help"});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out.find("Usage"), std::string::npos);
}

// Every command and every option that a command's help names is in both manual pages, so
// the pages cannot fall behind the program.
TEST(AyudaCli, ManualPagesNameEveryCommandAndOption) {
    const std::string fuentes = ORV_FUENTES;
    for (const char* pagina : {"/data/man/orv-cli.1", "/data/man/es/orv-cli.1"}) {
        const std::string texto = leer(fuentes + pagina);
        ASSERT_FALSE(texto.empty()) << pagina;
        // roff writes a dash in an option as "\-".
        const std::string plano = std::regex_replace(texto, std::regex(R"(\\-)"), "-");
        for (std::string_view orden : nombresOrdenes()) {
            EXPECT_NE(plano.find(".B " + std::string(orden)), std::string::npos)
                << pagina << " has no entry for the command " << orden;
            const std::string ayuda = correr({"help", std::string(orden)}).out;
            const std::regex opcion("--[a-z][a-z-]*");
            for (auto i = std::sregex_iterator(ayuda.begin(), ayuda.end(), opcion);
                 i != std::sregex_iterator(); ++i)
                EXPECT_NE(plano.find(i->str()), std::string::npos)
                    << pagina << " does not name " << i->str() << " of " << orden;
        }
    }
}

// The program answers --help and --version without a display, so they work over ssh and in
// a package's checks.
TEST(AyudaPrograma, HelpAndVersionNeedNoDisplay) {
    prueba::OpcionesProceso o;
    o.programa = ORV_APP;
    const prueba::Proceso ayuda = prueba::correrPrograma({"--help"}, o);
    EXPECT_TRUE(ayuda.termino);
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_EQ(ayuda.out.rfind("Usage: orv ", 0), 0u);
    const prueba::Proceso version = prueba::correrPrograma({"--version"}, o);
    EXPECT_EQ(version.estado, 0);
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')),
              std::string("orv (ORV) ") + ORV_VERSION_PROYECTO);

    // A bad option is a usage error with or without a display, behind Qt's own options too.
    for (const auto& entorno :
         {std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "HOME=/nonexistent"},
          std::vector<std::string>{"HOME=/nonexistent"}}) {
        o.entorno = entorno;
        for (const auto& args :
             {std::vector<std::string>{"--bogus"},
              std::vector<std::string>{"-platform", "offscreen", "a.orv", "-x"}}) {
            const prueba::Proceso mala = prueba::correrPrograma(args, o);
            EXPECT_TRUE(mala.termino) << mala.err;
            EXPECT_EQ(mala.estado, 2) << mala.err;
            EXPECT_NE(mala.err.find("orv: unknown option -"), std::string::npos) << mala.err;
        }
    }
}

// Without a window system the program says so and exits 1; it never aborts.
TEST(AyudaPrograma, WithoutADisplayStartUpFailsWithItsReason) {
    prueba::OpcionesProceso o;
    o.programa = ORV_APP;
    o.entorno = {"HOME=/nonexistent"};
    const prueba::Proceso sin = prueba::correrPrograma({"f.orv"}, o);
    EXPECT_TRUE(sin.termino);
    EXPECT_EQ(sin.estado, 1);
    EXPECT_NE(sin.err.find("orv: no display"), std::string::npos) << sin.err;
    // A display that does not answer: Qt's own reason, then exit 1.
    o.entorno = {"HOME=/nonexistent", "DISPLAY=:987654"};
    const prueba::Proceso muda = prueba::correrPrograma({}, o);
    EXPECT_TRUE(muda.termino) << "killed by signal " << muda.estado;
    EXPECT_EQ(muda.estado, 1);
    EXPECT_NE(muda.err.find("orv: cannot start the window system"), std::string::npos) << muda.err;
}

}  // namespace
}  // namespace orv
