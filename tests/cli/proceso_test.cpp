// orv-cli as a shell starts it: the process's own signals, limits and environment.
#include <gtest/gtest.h>

#include <string>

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
    while (larga.size() < 20000) larga += "+x";  // a document of some 40 000 bytes
    OpcionesProceso o;
    o.entorno = {"LANG=es_ES.UTF-8"};
    o.limiteArchivo = 8192;
    const Proceso p = correrPrograma({"save", destino, "--graph", "f=" + larga}, o);
    ASSERT_TRUE(p.termino) << "ended by signal " << p.estado;
    EXPECT_EQ(p.estado, 1);
    EXPECT_EQ(p.out, "No se pudo salvar el archivo.\n");
    EXPECT_EQ(leerBytes(destino), "viejo");
    EXPECT_EQ(c.nombres(), std::vector<std::string>{"doc.orv"});
    // Within the limit the same save works.
    o.limiteArchivo = RLIM_INFINITY;
    EXPECT_EQ(correrPrograma({"save", destino, "--graph", "f=" + larga}, o).estado, 0);
    EXPECT_GT(leerBytes(destino).size(), 40000u);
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
    const Caso sinAjustes[] = {
        {{xdg, "LANG=es_AR.UTF-8"}, es},
        {{xdg, "LANG=en_US.UTF-8"}, en},
        {{xdg}, en},
        {{xdg, "LANG=en_US.UTF-8", "LC_ALL=es_ES.UTF-8"}, es},
        {{"HOME=" + c.ruta().string(), "LANG=es_ES"}, es},
    };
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

}  // namespace
}  // namespace orv
