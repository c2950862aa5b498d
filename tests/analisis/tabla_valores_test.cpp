// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/tabla_valores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo_analisis.h"

namespace orv {
namespace {

using namespace prueba;

// These tests pin down how a range and step become table rows, how each formula's results fill its
// column, and how the finished table turns into tab-separated or CSV text. The row count is
// checked first on its own. A fixture then computes one small table through the real evaluator for
// the tests that read cells and export them, while the quoting and decimal mark tests fill a table
// by hand so that they depend on the text functions alone. The last test covers ranges that must
// be refused, and ones at the edge that must pass.
TEST(TablaValores, RowsCountTheEndWhenAStepLandsOnIt) {
    struct Caso {
        double desde, hasta, paso;
        std::size_t filas;
    };
    for (const Caso& c :
         {Caso{-10, 10, 2, 11}, Caso{0, 1, 0.1, 11}, Caso{0, 1, 0.3, 4}, Caso{0, 0, 1, 1},
          Caso{0, 1, 0, 0}, Caso{0, 1, -1, 0}, Caso{1, 0, 0.1, 0}})
        EXPECT_EQ(filasDeTabla(c.desde, c.hasta, c.paso), c.filas)
            << c.desde << ".." << c.hasta << " by " << c.paso;
}

class TablaDosColumnas : public ::testing::Test {
  protected:
    void SetUp() override {
        // Steps of 0.5 from -1 to 1 give x = -1, -0.5, 0, 0.5, 1. ln fails on the first three, yet
        // the calculation as a whole must succeed. A fatal failure here keeps the test body from
        // indexing an unfilled table.
        ASSERT_TRUE(calcularTabla(p.evaluador, {curvaDe("x^2"), curvaDe("ln(x)")}, {"f", "g"}, -1,
                                  1, 0.5, p.traduccion, tabla, fallo))
            << fallo;
    }
    Programa p;
    TablaValores tabla;
    std::string fallo;
};

TEST_F(TablaDosColumnas, AFailedCellHoldsItsFailureTextOnOneLine) {
    ASSERT_EQ(tabla.x.size(), 5u);
    ASSERT_EQ(tabla.columnas.size(), 2u);
    // Indexed by column, then row: column 1 is ln(x) and row 2 is x = 0.
    const Celda& cero = tabla.columnas[1][2];  // ln(0)
    EXPECT_FALSE(cero.exito);
    EXPECT_NE(cero.fallo.find("Error en Función 'ln'"), std::string::npos) << cero.fallo;
    EXPECT_NE(cero.fallo.find("Detalle:"), std::string::npos);
    // A tab or line break inside the text would split the cell when the table is copied as
    // tab-separated rows.
    EXPECT_EQ(cero.fallo.find_first_of("\r\n\t"), std::string::npos);
    EXPECT_TRUE(tabla.columnas[1][4].exito);
    EXPECT_EQ(tabla.columnas[1][4].valor, 0);
    EXPECT_EQ(tabla.columnas[0][0].valor, 1);
}

TEST_F(TablaDosColumnas, TabSeparatedTextInTheProgramsNumbers) {
    const std::string texto = textoTabulado(tabla);
    // Stops before the third cell because ln(-1) puts a failure text there.
    const std::string primeras = "x\tf\tg\r\n-1\t1\t";
    EXPECT_EQ(texto.substr(0, primeras.size()), primeras);
    EXPECT_NE(texto.find("\r\n-0,5\t0,25\t"), std::string::npos);
    EXPECT_NE(texto.find("\r\n1\t1\t0"), std::string::npos);
    EXPECT_NE(texto.back(), '\n');
    // One line per row and the header.
    std::size_t lineas = 1;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 1))
        ++lineas;
    EXPECT_EQ(lineas, 6u);
}

TEST_F(TablaDosColumnas, CsvFollowsTheLanguage) {
    struct Caso {
        const char* idioma;
        const char* fila;
        const char* cabecera;
    };
    for (const Caso& c : {Caso{"ES", "\r\n-0,5;0,25;Error en Funci", "x;f;g\r\n"},
                          Caso{"EN", "\r\n-0.5,0.25,Error en Funci", "x,f,g\r\n"}}) {
        const std::string csv = textoCsv(tabla, c.idioma);
        // Searching backwards from position 0 can only match there, so this tests the prefix.
        EXPECT_EQ(csv.rfind(c.cabecera, 0), 0u) << c.idioma;
        EXPECT_NE(csv.find(c.fila), std::string::npos) << c.idioma << ": " << csv;
    }
}

TEST(TablaValores, CsvQuotesACellHoldingTheSeparatorOrAQuote) {
    TablaValores tabla;
    tabla.encabezados = {"x", "f"};
    tabla.x = {1.5};
    // The text holds both separators and quotes, so either language must wrap it and double its
    // inner quotes.
    tabla.columnas = {{Celda{false, 0, "a;b, \"c\""}}};
    EXPECT_EQ(textoCsv(tabla, "ES"), "x;f\r\n1,5;\"a;b, \"\"c\"\"\"");
    EXPECT_EQ(textoCsv(tabla, "EN"), "x,f\r\n1.5,\"a;b, \"\"c\"\"\"");
    tabla.columnas = {{Celda{false, 0, "plain"}}};
    EXPECT_EQ(textoCsv(tabla, "EN"), "x,f\r\n1.5,plain");
}

// The copy is pasted into spreadsheets: its numbers take the CSV's decimal mark for the
// language, while its cells stay tab-separated and a failure text stays word for word.
TEST(TablaValores, TabSeparatedNumbersTakeTheLanguagesDecimalMark) {
    TablaValores tabla;
    tabla.encabezados = {"x", "f", "g"};
    tabla.x = {-0.5, 1e-20};
    // Each inner list is one column, so the failure text lands in g on the first row.
    tabla.columnas = {{Celda{true, -1.75, ""}, Celda{true, 2.5e20, ""}},
                      {Celda{false, 0, "a, b; c"}, Celda{true, 0.125, ""}}};
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    for (const Caso& c : {Caso{"ES", "x\tf\tg\r\n-0,5\t-1,75\ta, b; c\r\n1E-20\t2,5E+20\t0,125"},
                          Caso{"", "x\tf\tg\r\n-0,5\t-1,75\ta, b; c\r\n1E-20\t2,5E+20\t0,125"},
                          Caso{"EN", "x\tf\tg\r\n-0.5\t-1.75\ta, b; c\r\n1E-20\t2.5E+20\t0.125"}})
        EXPECT_EQ(textoTabulado(tabla, c.idioma), c.texto) << '"' << c.idioma << '"';
}

TEST(TablaValores, RefusedTablesSayWhy) {
    Programa p;
    TablaValores tabla;
    struct Caso {
        double desde, hasta, paso;
        const char* motivo;
    };
    // The third case needs 1000001 rows. The last needs only about 1001, so the limit cannot be
    // what refuses it: doubles near 1e16 lie 2 apart, and adding 0.1 rounds back to the same x.
    for (const Caso& c :
         {Caso{0, 1, 0, "paso"}, Caso{1, 0, 0.5, "final"}, Caso{0, 1e6, 1, "100000"},
          Caso{0, 1, 1e-300, "100000"},
          // Steps that x cannot take there: every row would repeat one x.
          Caso{1e16, 1.00000000000001e16, 0.1, "pequeño para mover x desde 1E+16"}}) {
        // Fresh for each case, so an earlier message cannot satisfy the search.
        std::string fallo;
        EXPECT_FALSE(calcularTabla(p.evaluador, {curvaDe("x")}, {"f"}, c.desde, c.hasta, c.paso,
                                   p.traduccion, tabla, fallo));
        EXPECT_NE(fallo.find(c.motivo), std::string::npos) << fallo;
    }
    std::string fallo;
    // From 0 to 99999 by 1 is exactly 100000 rows, so the limit itself is allowed.
    EXPECT_TRUE(
        calcularTabla(p.evaluador, {curvaDe("x")}, {"f"}, 0, 99999, 1, p.traduccion, tabla, fallo));
    EXPECT_EQ(tabla.x.size(), limiteFilasTabla);
    // Where a step moves x, if only by rounding, each row has its own x.
    EXPECT_TRUE(calcularTabla(p.evaluador, {curvaDe("x")}, {"f"}, 1e16, 1.0000000000001e16, 2,
                              p.traduccion, tabla, fallo))
        << fallo;
    // The range spans 1000, and 1000 / 2 + 1 = 501.
    EXPECT_EQ(tabla.x.size(), 501u);
}

}  // namespace
}  // namespace orv
