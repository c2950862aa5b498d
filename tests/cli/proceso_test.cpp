// orv-cli as a shell starts it: the process's own signals, limits and environment.
#include <gtest/gtest.h>

#include <string>

#include "cli/proceso.h"
#include "files/carpeta_temporal.h"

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

}  // namespace
}  // namespace orv
