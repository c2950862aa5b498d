// SPDX-License-Identifier: GPL-3.0-or-later
// orv-cli as a shell starts it: the process's own signals, limits and environment.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "cli/proceso.h"

namespace orv {
namespace {

using prueba::correrPrograma;
using prueba::OpcionesProceso;
using prueba::Proceso;

TEST(ProgramaCli, ASaveBeyondTheFileSizeLimitIsReportedNotKilled) {
    CarpetaTemporal c;
    const std::string destino = (c / "doc.orv").string();
    escribirBytes(destino, "viejo");
    std::string larga = "x";
    // An equation within the engine's limit that makes a document of some 16 000 bytes.
    while (larga.size() < 8000) larga += "+x";
    OpcionesProceso o;
    o.entorno = {"LANG=es_ES.UTF-8"};
    o.limiteArchivo = 8192;
    const Proceso p = correrPrograma({"save", destino, "--graph", "f=" + larga}, o);
    ASSERT_TRUE(p.termino) << "ended by signal " << p.estado;
    EXPECT_EQ(p.estado, 1);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "No se pudo salvar el archivo.\n" + destino +
                         "\nCausa: El archivo es demasiado grande.\n");
    EXPECT_EQ(leerBytes(destino), "viejo");
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
    // Within the limit the same save works.
    o.limiteArchivo = RLIM_INFINITY;
    EXPECT_EQ(correrPrograma({"save", destino, "--graph", "f=" + larga}, o).estado, 0);
    EXPECT_GT(leerBytes(destino).size(), 16000u);
}

TEST(ProgramaCli, WithoutLangTheUsersSettingsDecideElseTheDesktop) {
    CarpetaTemporal c;
    const std::string xdg = "XDG_CONFIG_HOME=" + c.ruta().string();
    const std::string es = "Error: Operador /: El denominador debe ser distinto de cero.\n";
    const std::string en = "Error: Operador /: denominator cannot be zero.\n";
    struct Caso {
        std::vector<std::string> entorno;
        std::string out;
    };
    // clang-format off
    const Caso sinAjustes[] = {
        {{xdg, "LANG=es_AR.UTF-8"}, es},
        {{xdg, "LANG=en_US.UTF-8"}, en},
        {{xdg}, en},
        {{xdg, "LANG=en_US.UTF-8", "LC_ALL=es_ES.UTF-8"}, es},
        {{"HOME=" + c.ruta().string(), "LANG=es_ES"}, es},
    };
    // clang-format on
    for (const Caso& k : sinAjustes) {
        OpcionesProceso o;
        o.entorno = k.entorno;
        const Proceso p = correrPrograma({"eval", "1/0"}, o);
        EXPECT_EQ(p.estado, 1);
        EXPECT_EQ(p.out, k.out) << k.entorno.back();
    }
    EXPECT_TRUE(c.nombres().empty());  // nothing was made in the settings folder

    std::filesystem::create_directory(c / "orv");
    escribirBytes(c / "orv" / "config.ini", "EN\r\nFalse");
    OpcionesProceso o;
    o.entorno = {xdg, "LANG=es_ES.UTF-8"};
    EXPECT_EQ(correrPrograma({"eval", "1/0"}, o).out, en);
    EXPECT_EQ(correrPrograma({"eval", "--lang", "ES", "1/0"}, o).out, es);
    escribirBytes(c / "orv" / "config.ini", "ES\r\nFalse");
    o.entorno = {xdg, "LANG=en_US.UTF-8"};
    EXPECT_EQ(correrPrograma({"eval", "1/0"}, o).out, es);
    EXPECT_EQ(leerBytes(c / "orv" / "config.ini"), "ES\r\nFalse");
}

TEST(ProgramaCli, OutputThatCannotBeWrittenIsAFailureNotASuccess) {
    struct stat st {};
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
        GTEST_SKIP() << "no /dev/full on this machine";
    CarpetaTemporal c;
    const std::string doc = (c / "doc.orv").string();
    OpcionesProceso o;
    o.entorno = {"XDG_CONFIG_HOME=" + c.ruta().string(), "LANG=C"};
    ASSERT_EQ(correrPrograma({"save", doc, "--graph", "f=x^2"}, o).estado, 0);
    // Each prints on standard output, and exits 1 when that is full: 0 would tell a script
    // that the value or the listing is there. The cause in the command line's language.
    const std::string ingles = "orv-cli: Cannot write the standard output. Reason: ";
    const std::string espanol = "orv-cli: No se pudo escribir la salida estándar. Causa: ";
    const struct {
        std::vector<std::string> args;
        std::string texto;
    } casos[] = {
        {{"eval", "1+1"}, ingles + "No space left on the disk.\n"},
        {{"eval", "1/0", "--lang", "es"}, espanol + "No queda espacio en el disco.\n"},
        {{"code", "sen(x)", "--lang", "EN"}, ingles + "No space left on the disk.\n"},
        {{"check", doc, "--lang", "EN", "--lang", "ES"}, espanol + "No queda espacio en el disco.\n"},
        {{"--help"}, ingles + "No space left on the disk.\n"},
    };
    for (const auto& [args, texto] : casos) {
        const std::string orden = args.front();
        EXPECT_FALSE(correrPrograma(args, o).out.empty()) << orden;
        o.salida = "/dev/full";
        const Proceso p = correrPrograma(args, o);
        o.salida.clear();
        ASSERT_TRUE(p.termino) << orden;
        EXPECT_EQ(p.estado, 1) << orden;
        EXPECT_EQ(p.err.substr(p.err.size() - std::min(p.err.size(), texto.size())), texto) << p.err;
    }
    // Nothing on standard output at all: nothing lost, the status is the command's own.
    o.salida = "/dev/full";
    EXPECT_EQ(correrPrograma({"save", doc, "--from", doc}, o).estado, 0);
    const Proceso uso = correrPrograma({"eval"}, o);
    EXPECT_EQ(uso.estado, 2);
    EXPECT_EQ(uso.err.find("standard output"), std::string::npos);
}

// The program leaves without the libraries' teardown: whatever it printed or wrote must be
// whole by then.
TEST(ProgramaCli, WhatItPrintsAndWritesIsWholeWhenItEnds) {
    CarpetaTemporal c;
    const std::string doc = (c / "doc.orv").string();
    const std::string png = (c / "o.png").string();
    OpcionesProceso o;
    o.entorno = {"XDG_CONFIG_HOME=" + c.ruta().string(), "LANG=C", "QT_QPA_PLATFORM=offscreen"};
    ASSERT_EQ(correrPrograma({"save", doc, "--graph", "f=x"}, o).estado, 0);

    // Some 200 KB of rows, far more than a stream's buffer.
    std::string filas = "x\tf\n";
    for (int x = 0; x < 20000; ++x) filas += std::to_string(x) + '\t' + std::to_string(x) + '\n';
    const std::vector<std::string> tabla{"table", doc,    "--graph", "f",      "--from",
                                         "0",     "--to", "19999",   "--step", "1"};
    const Proceso aArchivo = correrPrograma(tabla, o);
    EXPECT_EQ(aArchivo.estado, 0);
    EXPECT_EQ(aArchivo.out, filas);

    // A warning on standard error, the picture whole and in its place.
    const Proceso render = correrPrograma({"render", doc, png, "--p", "3"}, o);
    EXPECT_EQ(render.estado, 0);
    EXPECT_EQ(render.err, "orv-cli: --p: the document has no sheaf; P is not used\n");
    const std::string bytes = leerBytes(png);
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
    EXPECT_EQ(c.nombres(), (std::vector<std::string>{"doc.orv", "o.png"}));
}

// Under AddressSanitizer the program cannot start in a limited address space at all.
#if !defined(__SANITIZE_ADDRESS__)
TEST(ProgramaCli, RunningOutOfMemoryIsOneLineAndAFailureNeverAnAbort) {
    CarpetaTemporal c;
    const std::string doc = (c / "doc.orv").string();
    escribirBytes(doc, leerBytes(std::string(ORV_TEST_DATA) + "/documentos/completo.orv"));
    const std::string destino = (c / "o.png").string();
    OpcionesProceso o;
    o.entorno = {"XDG_CONFIG_HOME=" + c.ruta().string(), "LANG=C"};
    // From too little for the picture itself to enough for everything: each failure found
    // on the way (the picture, the threads that sample ahead, the encoding) is reported.
    bool falloLaImagen = false, bastoAlguna = false;
    for (rlim_t megas : {150, 350, 450, 500, 700, 1000}) {
        for (const char* tamano : {"8000x8000", "12000x9000"}) {
            const std::string caso = std::to_string(megas) + " MB, " + tamano;
            escribirBytes(destino, "viejo");
            o.limiteMemoria = megas << 20;
            const Proceso p = correrPrograma({"render", doc, destino, "--size", tamano}, o);
            ASSERT_TRUE(p.termino) << caso << ": ended by signal " << p.estado << "\n" << p.err;
            EXPECT_EQ(c.nombres(), (std::vector<std::string>{"doc.orv", "o.png"})) << caso;
            if (p.estado == 0) {
                bastoAlguna = true;
                EXPECT_EQ(leerBytes(destino).rfind("\x89PNG\r\n", 0), 0u) << caso;
                continue;
            }
            EXPECT_EQ(p.estado, 1) << caso;
            EXPECT_EQ(p.err.rfind("orv-cli: not enough memory ", 0), 0u) << caso << ": " << p.err;
            EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << caso << ": " << p.err;
            EXPECT_EQ(leerBytes(destino), "viejo") << caso;
            if (p.err ==
                "orv-cli: not enough memory for a picture of " + std::string(tamano) + " pixels\n")
                falloLaImagen = true;
        }
    }
    EXPECT_TRUE(falloLaImagen);
    EXPECT_TRUE(bastoAlguna);
}
#endif

}  // namespace
}  // namespace orv
