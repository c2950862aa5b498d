// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/nucleo_tabla.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/dialogo_falso.h"
#include "model/tipos_grafico.h"

namespace orv {
namespace {

// Checks the core of the value table without any widget: a table is built from the program's
// graphs and a view, its fields are edited as text, and calcular either fills it or leaves a
// reason in fallo. The fixture supplies two functions, a parametric curve and a circle, so the
// choice of columns can be tested. The copied and CSV texts are then read from the calculated
// table, in the language set at that moment.
class TablaVentana : public ::testing::Test {
  protected:
    void SetUp() override {
        p.graficos.definirGrafico('f', "x^2", {}, 0, tipoFuncion, {});
        p.graficos.definirGrafico('g', "ln(x)", {}, 0, tipoFuncion, {});
        p.graficos.definirGrafico('t', "curva", {}, 0, tipoParametrica,
                                  {{"ecuacion_xt", "cos(t)"},
                                   {"ecuacion_yt", "sen(t)"},
                                   {"inicio", "0"},
                                   {"fin", "360"},
                                   {"variacion", "1"}});
        // A circle of radius 1 centred on the origin. The conic's codes are added to the map
        // before the graph is defined from it.
        MapaOrdenado<std::string> m{{"h", "0"}, {"k", "0"}, {"r", "1"}};
        agregarCodigosConica(obtenerTipo(tipoCircunferencia), m);
        p.graficos.definirGrafico('c', "circunferencia", {}, 0, tipoCircunferencia, m);
    }
    Programa p;
};

TEST_F(TablaVentana, DefaultsAreTheViewInTenStepsAndTheActiveGraph) {
    NucleoTabla t(p, p.graficos['g'], -10, 10);
    EXPECT_EQ(t.desde, "-10");
    EXPECT_EQ(t.hasta, "10");
    // The view spans 10 - (-10) = 20, and a tenth of it is 2. Both ends count, so the calculation
    // below gives 11 rows.
    EXPECT_EQ(t.paso, "2");
    // Every graph that is a function of x, a conic by its halves; no parametric curve.
    ASSERT_EQ(t.columnas.size(), 4u);
    EXPECT_EQ(t.columnas[0].nombre, "c+");
    EXPECT_EQ(t.columnas[1].nombre, "c-");
    EXPECT_EQ(t.columnas[2].nombre, "f");
    EXPECT_EQ(t.columnas[3].nombre, "g");
    for (const ColumnaTabla& c : t.columnas) EXPECT_EQ(c.elegida, c.nombre == "g");
    ASSERT_TRUE(t.calcular()) << t.fallo();
    EXPECT_EQ(t.tabla().x.size(), 11u);
    EXPECT_EQ(t.tabla().encabezados, (std::vector<std::string>{"x", "g"}));
}

TEST_F(TablaVentana, FailedCellsCopyAndCsvInBothLanguages) {
    NucleoTabla t(p, p.graficos['f'], -10, 10);
    // The columns run c+, c-, f, g, so index 3 is g; f is already chosen as the active graph.
    t.columnas[3].elegida = true;  // g
    t.desde = "0";
    t.hasta = "1";
    // The step is typed with a decimal comma. The rows are x = 0, 0.5 and 1.
    t.paso = "0,5";
    ASSERT_TRUE(t.calcular()) << t.fallo();
    const std::string copia = t.textoCopia();
    EXPECT_EQ(copia.substr(0, copia.find("\r\n")), "x\tf\tg");
    // ln(0) fails in its own cell alone: the table is still calculated and the error text takes
    // the value's place.
    EXPECT_NE(copia.find("\r\n0\t0\tError en Función 'ln'"), std::string::npos) << copia;
    EXPECT_NE(copia.find("\r\n0,5\t0,25\t-0,693147180559945"), std::string::npos) << copia;
    // Spanish uses the comma for decimals, so its CSV separates fields with semicolons; the
    // English one uses a point and commas.
    EXPECT_NE(t.textoCsv().find("\r\n0,5;0,25;-0,693147180559945"), std::string::npos);
    p.traduccion.idioma = "EN";
    // The table is not calculated again after the switch: numbers are written out at each call.
    EXPECT_NE(t.textoCsv().find("\r\n0.5,0.25,-0.693147180559945"), std::string::npos);
    // The English copy pastes as numbers into an English spreadsheet, like its CSV.
    const std::string copiaEn = t.textoCopia();
    EXPECT_NE(copiaEn.find("\r\n0.5\t0.25\t-0.693147180559945"), std::string::npos) << copiaEn;
    // The failed cell's text is kept word for word (the row of x=0 holds no decimal mark).
    auto fila = [](const std::string& texto, std::size_t n) {
        // Skips n CRLF line ends and returns the line after them; 0 is the header, so 1 is the row
        // of x = 0.
        std::size_t i = 0;
        for (std::size_t k = 0; k < n; ++k) i = texto.find("\r\n", i) + 2;
        return texto.substr(i, texto.find("\r\n", i) - i);
    };
    EXPECT_EQ(fila(copiaEn, 1), fila(copia, 1));

    // Saved where the dialog says, as the language writes CSV.
    CarpetaTemporal carpeta;
    prueba::DialogoFalso dialogo;
    dialogo.respuestas = {(carpeta.ruta() / "tabla.csv").string()};
    ASSERT_TRUE(t.guardarCsv(dialogo)) << t.fallo();
    EXPECT_EQ(dialogo.ultimas.extension, ".csv");
    // Binary mode keeps the CRLFs as written, which the comparison needs.
    std::ifstream in(carpeta.ruta() / "tabla.csv", std::ios::binary);
    std::stringstream leido;
    leido << in.rdbuf();
    EXPECT_EQ(leido.str(), t.textoCsv());
    // A folder that cannot take the file: the reason names it.
    const std::string mala = (carpeta.ruta() / "no" / "tabla.csv").string();
    dialogo.respuestas = {mala};
    EXPECT_FALSE(t.guardarCsv(dialogo));
    EXPECT_NE(t.fallo().find(mala), std::string::npos) << t.fallo();
    // Cancelled: nothing written, no failure.
    EXPECT_TRUE(t.guardarCsv(dialogo));
}

TEST_F(TablaVentana, BadFieldsAndTablesAreRefusedWithTheirReason) {
    struct Caso {
        const char *desde, *hasta, *paso;
        bool ninguna;
        const char* motivo;
    };
    // The first case has two bad fields, and the start is the one reported. In the third, 0 to
    // 1000000 by 1 would need 1000001 rows, above the limit its message names.
    for (const Caso& c :
         {Caso{"a", "1", "x", false, "Desde"}, Caso{"0", "1", "0", false, "paso"},
          Caso{"0", "1000000", "1", false, "100000"}, Caso{"0", "1", "1", true, "al menos un"}}) {
        NucleoTabla t(p, p.graficos['f'], -10, 10);
        t.desde = c.desde;
        t.hasta = c.hasta;
        t.paso = c.paso;
        if (c.ninguna)
            for (ColumnaTabla& col : t.columnas) col.elegida = false;
        EXPECT_FALSE(t.calcular());
        EXPECT_NE(t.fallo().find(c.motivo), std::string::npos) << t.fallo();
        // A refusal leaves no partial rows behind.
        EXPECT_TRUE(t.tabla().x.empty());
    }
}

}  // namespace
}  // namespace orv
