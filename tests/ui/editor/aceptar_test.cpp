// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/aceptar.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/mensajes_falsos.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "ui/editor/editor_graficos.h"

namespace orv {
namespace {

using Mapa = MapaOrdenado<std::string>;
using Desenlace = ResultadoAceptar::Desenlace;
using Campos = std::vector<std::pair<const char*, const char*>>;

std::vector<std::pair<std::string, std::string>> entradas(const Mapa& m) {
    return {m.begin(), m.end()};
}

class Aceptar : public ::testing::Test {
  protected:
    // The editor opened by the main window, with the user's choices made.
    void abrir(char tipo, const Campos& campos, ModoEditor modo = ModoEditor::agregar,
               const std::string& nombre = "f") {
        Parametros p;
        if (modo == ModoEditor::agregar)
            p.set("modo", std::string("agregar"));
        else
            p.set("nombre", nombre);
        cargarEditor(e_, t_.idioma);
        activarEditor(e_, p, tabla_, t_.idioma);
        // Name and type can be chosen only when adding.
        if (modo == ModoEditor::agregar) {
            seleccionarNombre(e_, nombre, tabla_);
            setTipo(e_, tipo);
        }
        for (const auto& [control, texto] : campos) e_.fijarTexto(control, texto);
    }

    ResultadoAceptar aceptar() { return aceptarGrafico(e_, tabla_, evaluador_, t_); }

    // A failed Accept leaves the table as it was.
    void esperarError(const std::string& error) {
        const TablaGraficos antes = tabla_;
        const ResultadoAceptar r = aceptar();
        EXPECT_EQ(r.desenlace, Desenlace::errorCampos);
        EXPECT_EQ(r.texto, error);
        EXPECT_FALSE(r.cerrar());
        expectTablaIgual(antes);
    }

    void esperarAtencion(const std::string& texto) {
        const TablaGraficos antes = tabla_;
        const ResultadoAceptar r = aceptar();
        EXPECT_EQ(r.desenlace, Desenlace::atencion);
        EXPECT_EQ(r.texto, texto);
        expectTablaIgual(antes);
    }

    void expectTablaIgual(const TablaGraficos& antes) {
        EXPECT_EQ(tabla_.numeroGraficos(), antes.numeroGraficos());
        for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(tabla_[c], antes[c]) << c;
    }

    double valor(std::string_view codigo, double x) {
        double r = 0;
        std::string mensaje;
        EXPECT_TRUE(evaluador_.evaluar(x, codigo, r, mensaje)) << codigo << ": " << mensaje;
        return r;
    }

    Traduccion t_;
    TablaGraficos tabla_;
    Evaluador evaluador_{t_, tabla_};
    EstadoEditor e_;
};

struct CasoTipo {
    char tipo;
    Campos campos;
    const char* ecuacion;
    const char* codigo;
    Mapa parametros;
};

TEST_F(Aceptar, DefinesOneGraphOfEachType) {
    // clang-format off
    const CasoTipo casos[] = {
        {tipoFuncion, {{"txtFuncion", "X^2 + 1"}}, "X^2 + 1", "x^2+1", {}},
        {tipoParametrica, {{"txtTx", "  cos(t) "}, {"txtTy", "sen(t)"}, {"txtTinicio", "0"}, {"txtTfin", "360"}, {"txtTvariacion", "10"}}, "f[X(t)=cos(t);Y(t)=sen(t)]", "", {{"ecuacion_xt", "  cos(t) "}, {"ecuacion_yt", "sen(t)"}, {"inicio", "0"}, {"fin", "360"}, {"variacion", "10"}, {"codigo_xt", "11@(t)"}, {"codigo_yt", "10@(t)"}}},
        {tipoHaz, {{"txtZFuncion", "P*x"}, {"txtZinicio", "1"}, {"txtZfin", "5"}, {"txtZvariacion", "1"}}, "P*x", "p*x", {{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}, {"variacion", "1"}}},
        {tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}}, "f(1;2;2)", "(0,25)*x^2-2*(1)*(0,25)*x+(0,25)*(1)^2+(1)", {{"h", "1"}, {"k", "1"}, {"p", "2"}, {"a", "0,25"}}},
        {tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "2"}, {"txtCRadio", "3"}}, "f(1;2;3)", "7@((3)^2-((1)-x)^2)+(2)", {{"h", "1"}, {"k", "2"}, {"r", "3"}, {"codigo1", "7@((3)^2-((1)-x)^2)+(2)"}, {"codigo2", "-7@((3)^2-((1)-x)^2)+(2)"}}},
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "3"}, {"txtEMenor", "2"}}, "f(0;0;3;2)", "7@((1-(x-(0))^2/(3)^2)*(2)^2)+(0)", {{"h", "0"}, {"k", "0"}, {"a", "3"}, {"b", "2"}, {"codigo1", "7@((1-(x-(0))^2/(3)^2)*(2)^2)+(0)"}, {"codigo2", "-7@((1-(x-(0))^2/(3)^2)*(2)^2)+(0)"}}},
        {tipoHiperbola, {{"txtHX", "1"}, {"txtHY", "-1"}, {"txtHVertice", "2"}, {"txtHFoco", "3"}}, "f(1;-1;2;3)", "7@(((x-(1))^2/(2)^2-1)*((3)^2-(2)^2))+(-1)", {{"h", "1"}, {"k", "-1"}, {"a", "2"}, {"c", "3"}, {"codigo1", "7@(((x-(1))^2/(2)^2-1)*((3)^2-(2)^2))+(-1)"}, {"codigo2", "-7@(((x-(1))^2/(2)^2-1)*((3)^2-(2)^2))+(-1)"}}},
    };
    // clang-format on
    for (const CasoTipo& c : casos) {
        tabla_.limpiarGraficos();
        abrir(c.tipo, c.campos);
        e_.color = 0x0000FF;
        const ResultadoAceptar r = aceptar();
        ASSERT_EQ(r.desenlace, Desenlace::definido) << c.tipo << ": " << r.texto;
        EXPECT_TRUE(r.cerrar());
        EXPECT_EQ(r.texto, "");
        const Grafico& g = tabla_['f'];
        EXPECT_TRUE(g.definido) << c.tipo;
        EXPECT_EQ(g.tipo, c.tipo);
        EXPECT_EQ(g.color, 0x0000FF);
        EXPECT_EQ(g.ecuacion, c.ecuacion) << c.tipo;
        EXPECT_EQ(g.codigo, c.codigo) << c.tipo;
        EXPECT_EQ(entradas(g.parametrosGrafico), entradas(c.parametros)) << c.tipo;
        EXPECT_EQ(tabla_.numeroGraficos(), 1);
    }
}

TEST_F(Aceptar, APolarCurveIsStoredAsTheParametricCurveOfItsRadius) {
    abrir(tipoPolar, {{"txtRr", " 1+cos(t) "},
                      {"txtRinicio", "0"},
                      {"txtRfin", "360"},
                      {"txtRvariacion", "5"}});
    e_.color = 255;
    ASSERT_EQ(aceptar().desenlace, Desenlace::definido);
    const Grafico& g = tabla_['f'];
    EXPECT_EQ(g.tipo, tipoParametrica);
    EXPECT_EQ(g.ecuacion, "f[X(t)=(1+cos(t))*cos(t);Y(t)=(1+cos(t))*sen(t)]");
    EXPECT_EQ(g.codigo, "");
    // clang-format off
    EXPECT_EQ(entradas(g.parametrosGrafico), entradas(Mapa{
        {"ecuacion_xt", "(1+cos(t))*cos(t)"}, {"ecuacion_yt", "(1+cos(t))*sen(t)"},
        {"inicio", "0"}, {"fin", "360"}, {"variacion", "5"}, {"polar_r", " 1+cos(t) "},
        {"codigo_xt", "(1+11@(t))*11@(t)"}, {"codigo_yt", "(1+11@(t))*10@(t)"}}));
    // clang-format on
    EXPECT_EQ(textoGrafico(g), "r(t)=1+cos(t)  [0<=t<=360]");
    EXPECT_EQ(iconoGrafico(g), tipoPolar);
    // The point at t = 60: r = 1,5, x = 0,75.
    evaluador_.fijarT(60);
    EXPECT_NEAR(valor(g.parametrosGrafico.get("codigo_xt").value(), 0), 0.75, 1e-12);

    // Equations changed by hand make it a plain parametric curve again.
    Grafico cambiado = g;
    cambiado.parametrosGrafico.set("ecuacion_xt", "cos(t)");
    EXPECT_FALSE(esPolar(cambiado));
    EXPECT_EQ(textoGrafico(cambiado), cambiado.ecuacion);
    EXPECT_EQ(iconoGrafico(cambiado), tipoParametrica);
}

TEST_F(Aceptar, ConicCodesComputeTheirCurves) {
    // Circle of radius 3 around (1, 2): the halves meet the vertical through the centre at
    // 5 and -1.
    abrir(tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "2"}, {"txtCRadio", "3"}});
    ASSERT_TRUE(aceptar().cerrar());
    const Mapa& c = tabla_['f'].parametrosGrafico;
    EXPECT_DOUBLE_EQ(valor(*c.find("codigo1"), 1), 5);
    EXPECT_DOUBLE_EQ(valor(*c.find("codigo2"), 1), -1);
    EXPECT_DOUBLE_EQ(valor(*c.find("codigo1"), 4), 2);

    // Parabola with focus (1, 2) and distance 2: vertex (1, 1), y = (x - 1)^2 / 4 + 1.
    abrir(tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}},
          ModoEditor::agregar, "g");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_DOUBLE_EQ(valor(tabla_['g'].codigo, 1), 1);
    EXPECT_DOUBLE_EQ(valor(tabla_['g'].codigo, 5), 5);

    // Ellipse 3 by 2 around (-1, 0,5), in field texts with points and blanks: the codes
    // must still be read by the evaluator.
    abrir(tipoElipse, {{"txtEX", " -1"}, {"txtEY", "0.5 "}, {"txtEMayor", "3"}, {"txtEMenor", "2"}},
          ModoEditor::agregar, "h");
    ASSERT_TRUE(aceptar().cerrar());
    const Mapa& el = tabla_['h'].parametrosGrafico;
    EXPECT_EQ(*el.find("h"), " -1");  // the map keeps the texts as typed
    EXPECT_EQ(tabla_['h'].ecuacion, "h( -1;0.5 ;3;2)");
    EXPECT_DOUBLE_EQ(valor(*el.find("codigo1"), -1), 2.5);
    EXPECT_DOUBLE_EQ(valor(*el.find("codigo2"), -1), -1.5);

    // Hyperbola with vertex 2 and focus 3 around the origin: b^2 = 5.
    abrir(tipoHiperbola, {{"txtHX", "0"}, {"txtHY", "0"}, {"txtHVertice", "2"}, {"txtHFoco", "3"}},
          ModoEditor::agregar, "k");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_NEAR(valor(tabla_['k'].codigo, 4), std::sqrt(15.0), 1e-12);
}

TEST_F(Aceptar, ParabolaWritesItsComputedNumbersAsValueTexts) {
    // d = 3: a = 1/6 in 15 digits, k = 0,5 - 1,5.
    abrir(tipoParabola, {{"txtPX", "-2.5"}, {"txtPY", "0,5"}, {"txtPDirectriz", "3"}});
    ASSERT_TRUE(aceptar().cerrar());
    const Grafico& g = tabla_['f'];
    EXPECT_EQ(entradas(g.parametrosGrafico),
              (entradas(Mapa{{"h", "-2,5"}, {"k", "-1"}, {"p", "3"}, {"a", "0,166666666666667"}})));
    EXPECT_EQ(g.ecuacion, "f(-2.5;0,5;3)");
    EXPECT_NEAR(valor(g.codigo, -2.5), -1, 1e-12);

    // A tiny distance gives an exponent form, which the code reads inside its parentheses.
    abrir(tipoParabola, {{"txtPX", "0"}, {"txtPY", "0"}, {"txtPDirectriz", "1E-8"}});
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(*tabla_['f'].parametrosGrafico.find("a"), "50000000");
    EXPECT_EQ(*tabla_['f'].parametrosGrafico.find("k"), "-5E-09");
    EXPECT_NEAR(valor(tabla_['f'].codigo, 0.001), 50000000 * 1e-6 - 5e-9, 1e-9);
}

TEST_F(Aceptar, AcceptedGraphsReopenInModifyModeWithWhatWasTyped) {
    // clang-format off
    const std::pair<char, Campos> casos[] = {
        {tipoFuncion, {{"txtFuncion", "sen(x)"}}},
        {tipoParametrica, {{"txtTx", " t "}, {"txtTy", "t^2"}, {"txtTinicio", "-1"}, {"txtTfin", "1"}, {"txtTvariacion", "0,1"}}},
        {tipoHaz, {{"txtZFuncion", "x+p"}, {"txtZinicio", "0"}, {"txtZfin", "2"}, {"txtZvariacion", "0,5"}}},
        {tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "2"}}},
        {tipoParabola, {{"txtPX", "0,1"}, {"txtPY", "0,7"}, {"txtPDirectriz", "0,3"}}},
        {tipoPolar, {{"txtRr", " 2*cos(3*t) "}, {"txtRinicio", "0"}, {"txtRfin", "360"}, {"txtRvariacion", "2"}}},
        {tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "2"}, {"txtCRadio", "0"}}},
        {tipoElipse, {{"txtEX", "1"}, {"txtEY", "2"}, {"txtEMayor", "4"}, {"txtEMenor", "3,5"}}},
        {tipoHiperbola, {{"txtHX", "1"}, {"txtHY", "2"}, {"txtHVertice", "1E-1"}, {"txtHFoco", "4"}}},
    };
    // clang-format on
    for (const auto& [tipo, campos] : casos) {
        tabla_.limpiarGraficos();
        abrir(tipo, campos, ModoEditor::agregar, "m");
        e_.color = 0x123456;
        ASSERT_TRUE(aceptar().cerrar()) << tipo;

        e_ = EstadoEditor{};
        abrir(tipoFuncion, {}, ModoEditor::modificar, "m");
        EXPECT_EQ(e_.tipo, tipo);
        EXPECT_EQ(e_.color, 0x123456);
        for (const auto& [control, texto] : campos)
            EXPECT_EQ(e_.texto(control), texto) << tipo << " " << control;

        // Accepting again unchanged stores the same graph, still counted once.
        const Grafico antes = tabla_['m'];
        ASSERT_TRUE(aceptar().cerrar()) << tipo;
        EXPECT_EQ(tabla_['m'], antes) << tipo;
        EXPECT_EQ(tabla_.numeroGraficos(), 1);
    }
}

TEST_F(Aceptar, ModifyModeReplacesTheGraphWhenTheTableIsFull) {
    for (char c = 'a'; c <= 'z'; ++c) tabla_.definirGrafico(c, "x", "", 0, tipoFuncion, {});
    abrir(tipoFuncion, {}, ModoEditor::modificar, "q");
    e_.fijarTexto("txtFuncion", "x+1");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['q'].ecuacion, "x+1");
    EXPECT_EQ(tabla_['q'].codigo, "x+1");
    EXPECT_EQ(tabla_.numeroGraficos(), 26);
}

TEST_F(Aceptar, AddModeRefusesA27thGraph) {
    for (char c = 'a'; c <= 'z'; ++c) tabla_.definirGrafico(c, "x", "", 0, tipoFuncion, {});
    abrir(tipoFuncion, {{"txtFuncion", "x"}});
    esperarAtencion("No se puede definir mas gráficos.");
    t_.idioma = "EN";
    esperarAtencion("Cannot create more graphics.");
    // Capacity is checked before the fields: even bad fields give only this message.
    e_.fijarTexto("txtFuncion", "");
    esperarAtencion("Cannot create more graphics.");
}

TEST_F(Aceptar, AddModeWithoutAFreeNameFailsAfterTheChecks) {
    for (char c : letrasEditor) tabla_.definirGrafico(c, "x", "", 0, tipoFuncion, {});
    abrir(tipoCircunferencia, {{"txtCX", "0"}, {"txtCY", "0"}, {"txtCRadio", "1"}});
    e_.nombre.clear();  // the empty list selects nothing
    esperarAtencion("No se pudo agregar o modificar el gráfico.");
    e_.fijarTexto("txtCRadio", "-1");
    esperarError(
        "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
        "Radio\r\n\r\n");
}

// A distance of 0 would divide by zero: refused at Accept naming its field, as a distance
// that is not positive.
TEST_F(Aceptar, ParabolaOfDistanceZeroIsRefusedNamingItsField) {
    abrir(tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "0"}});
    esperarError(
        "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
        "Distancia foco-directriz\r\n\r\n");
    e_.fijarTexto("txtPDirectriz", " 0,0E5 ");
    esperarError(
        "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
        "Distancia foco-directriz\r\n\r\n");
    t_.idioma = "EN";
    abrir(tipoParabola, {{"txtPX", "1"}, {"txtPY", "2"}, {"txtPDirectriz", "0"}});
    esperarError(
        "Size must be numeric value greater than zero in fields:\r\n"
        "Guideline-focus distance\r\n\r\n");
}

// Twice the distance leaves the double range long before the distance does: a would come
// out 0 and the parabola a flat line.
TEST_F(Aceptar, ParabolaWhoseDoubledDistanceOverflowsIsRefusedNamingItsField) {
    for (const char* d : {"9E307", "1,7E308"}) {
        SCOPED_TRACE(d);
        abrir(tipoParabola, {{"txtPX", "0"}, {"txtPY", "0"}, {"txtPDirectriz", d}});
        esperarError(
            "Valores demasiado grandes para operar en los siguientes campos:\r\n"
            "Distancia foco-directriz\r\n\r\n");
    }
    // Just below the bound the parabola is built, with a small but not zero opening.
    abrir(tipoParabola, {{"txtPX", "0"}, {"txtPY", "0"}, {"txtPDirectriz", "8E307"}});
    ASSERT_TRUE(aceptar().cerrar());
    double a = 0;
    ASSERT_TRUE(valorNumerico(*tabla_['f'].parametrosGrafico.find("a"), a));
    EXPECT_GT(a, 0);
}

TEST_F(Aceptar, ModifyingAGraphNamedByALetterNotOfferedChangesThatGraphAlone) {
    tabla_.definirGrafico('a', "x+1", "", 0, tipoFuncion, {});
    tabla_.definirGrafico('x', "2*x", "", 0, tipoFuncion, {});
    const Grafico a = tabla_['a'];
    abrir(tipoFuncion, {{"txtFuncion", "3*x"}}, ModoEditor::modificar, "x");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['x'].ecuacion, "3*x");
    EXPECT_EQ(tabla_['a'], a);
    EXPECT_EQ(tabla_.numeroGraficos(), 2);
}

TEST_F(Aceptar, ANewGraphHoldsTheWindowTextColourUntilOneIsChosen) {
    abrir(tipoFuncion, {{"txtFuncion", "x"}});
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['f'].color, -2147483640);
    abrir(tipoFuncion, {{"txtFuncion", "x"}}, ModoEditor::agregar, "g");
    e_.color = 0;  // black, chosen
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['g'].color, 0);
}

TEST_F(Aceptar, CircumferenceOfRadiusZeroIsAccepted) {
    abrir(tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "1"}, {"txtCRadio", "0"}});
    EXPECT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['f'].ecuacion, "f(1;1;0)");
}

struct CasoError {
    char tipo;
    Campos campos;
    const char* error;
};

TEST_F(Aceptar, FailedChecksReportTheirAccumulatedText) {
    // clang-format off
    const CasoError casos[] = {
        // The circumference with radius -2 and an empty X.
        {tipoCircunferencia, {{"txtCX", ""}, {"txtCY", "0"}, {"txtCRadio", "-2"}}, "Los valores de distancia deben ser números positivos en los siguientes campos:\r\nRadio\r\n\r\nLos siguientes campos deben contener valores numéricos:\r\nX\r\n"},
        // Equal semi-axes.
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "2"}, {"txtEMenor", "2"}}, "\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nMenor\r\nMayor"},
        // Increasing block first, each block after it on a line of its own.
        {tipoHiperbola, {{"txtHX", ""}, {"txtHY", "0"}, {"txtHVertice", "3"}, {"txtHFoco", "2"}}, "\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nVértice\r\nFoco\r\nLos siguientes campos deben contener valores numéricos:\r\nX\r\n"},
        {tipoHiperbola, {{"txtHX", "0"}, {"txtHY", "0"}, {"txtHVertice", "-1"}, {"txtHFoco", "x"}}, "\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nVértice\r\nFoco\r\nLos valores de distancia deben ser números positivos en los siguientes campos:\r\nVértice\r\nFoco\r\n\r\n"},
        {tipoParabola, {{"txtPX", "a"}, {"txtPY", ""}, {"txtPDirectriz", "-1"}}, "Los valores de distancia deben ser números positivos en los siguientes campos:\r\nDistancia foco-directriz\r\n\r\nLos siguientes campos deben contener valores numéricos:\r\nX\r\nY\r\n"},
        // Empty and unbalanced expressions, named after the selected graph.
        {tipoFuncion, {{"txtFuncion", "  "}}, "El campo f(x) no puede estar vacío.\r\n"},
        {tipoFuncion, {{"txtFuncion", "(x+1))"}}, "Error en paréntesis en el campo f(x).\r\n"},
        // A sheaf without its parameter; the later checks of the step still run.
        {tipoHaz, {{"txtZFuncion", "x^2"}, {"txtZinicio", "1"}, {"txtZfin", "5"}, {"txtZvariacion", "1"}}, "\r\nDebe incluir el nombre del parámetro en la declaración de la función paramétrica.\r\n"},
        {tipoHaz, {{"txtZFuncion", "(p*x"}, {"txtZinicio", "5"}, {"txtZfin", "1"}, {"txtZvariacion", "-1"}}, "Error en paréntesis en el campo f(x,P).\r\n\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nRango\r\nLos valores de distancia deben ser números positivos en los siguientes campos:\r\nVariación\r\n\r\n"},
        // An empty sheaf stops at its first check.
        {tipoHaz, {{"txtZFuncion", ""}, {"txtZinicio", "5"}, {"txtZfin", "1"}}, "El campo f(x,P) no puede estar vacío.\r\n"},
        // Parametric: the first step's checks, then (only when they pass) the second's.
        {tipoParametrica, {{"txtTx", ""}, {"txtTy", ""}, {"txtTinicio", "0"}, {"txtTfin", "1"}}, "El campo X(t) no puede estar vacío.\r\nEl campo Y(t) no puede estar vacío.\r\n"},
        {tipoParametrica, {{"txtTx", ""}, {"txtTy", "t"}, {"txtTinicio", "0"}, {"txtTfin", ""}}, "El campo X(t) no puede estar vacío.\r\n\r\nLos siguientes campos deben contener valores numéricos:\r\nt\r\n"},
        {tipoParametrica, {{"txtTx", "t)"}, {"txtTy", "t"}, {"txtTinicio", "1"}, {"txtTfin", "1"}, {"txtTvariacion", "x"}}, "Error en paréntesis en el campo X(t).\r\n\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nt\r\nLos valores de distancia deben ser números positivos en los siguientes campos:\r\nVariación\r\n\r\n"},
        // Polar: the parametric frame's checks on r(t) and t, then the test of r(t).
        {tipoPolar, {{"txtRr", " "}, {"txtRinicio", "0"}, {"txtRfin", ""}}, "El campo r(t) no puede estar vacío.\r\nLos siguientes campos deben contener valores numéricos:\r\nt\r\n"},
        {tipoPolar, {{"txtRr", "1)+(t"}, {"txtRinicio", "2"}, {"txtRfin", "1"}, {"txtRvariacion", "x"}}, "Error en paréntesis en el campo r(t).\r\n\r\nLos siguientes campos deben contener valores numéricos crecientes:\r\nt\r\nLos valores de distancia deben ser números positivos en los siguientes campos:\r\nVariación\r\n\r\n"},
        {tipoPolar, {{"txtRr", "2t"}, {"txtRinicio", "0"}, {"txtRfin", "1"}, {"txtRvariacion", "1"}}, "Error: No se entiende el elemento: '2t'"},
    };
    // clang-format on
    for (const CasoError& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + ": " + c.error);
        tabla_.limpiarGraficos();
        abrir(c.tipo, c.campos);
        esperarError(c.error);
    }
}

// The conics square their distances: a square beyond the double range would make every
// point fail, so it is refused at Accept like any other wrong value, naming its fields.
TEST_F(Aceptar, AConicWhoseSquaredDistanceOverflowsIsRefusedNamingItsFields) {
    const std::string bloque =
        "Valores demasiado grandes para operar en los siguientes campos:\r\n";
    // clang-format off
    const CasoError casos[] = {
        {tipoCircunferencia, {{"txtCX", "1"}, {"txtCY", "-1"}, {"txtCRadio", "1E308"}}, "Radio\r\n\r\n"},
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "1E155"}, {"txtEMenor", "1"}}, "Mayor\r\n\r\n"},
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "1E200"}, {"txtEMenor", "1E160"}}, "Mayor\r\nMenor\r\n\r\n"},
        {tipoHiperbola, {{"txtHX", "0"}, {"txtHY", "0"}, {"txtHVertice", "1E200"}, {"txtHFoco", "1E201"}}, "Vértice\r\nFoco\r\n\r\n"},
        {tipoHiperbola, {{"txtHX", "0"}, {"txtHY", "0"}, {"txtHVertice", "1"}, {"txtHFoco", "1E155"}}, "Foco\r\n\r\n"},
    };
    // clang-format on
    for (const CasoError& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + ": " + c.error);
        tabla_.limpiarGraficos();
        abrir(c.tipo, c.campos);
        esperarError(bloque + c.error);
    }
    // After the other blocks, in the order the checks run.
    abrir(tipoCircunferencia, {{"txtCX", ""}, {"txtCY", "0"}, {"txtCRadio", "1E200"}});
    esperarError("Los siguientes campos deben contener valores numéricos:\r\nX\r\n" + bloque +
                 "Radio\r\n\r\n");
    t_.idioma = "EN";
    abrir(tipoHiperbola,
          {{"txtHX", "0"}, {"txtHY", "0"}, {"txtHVertice", "1E200"}, {"txtHFoco", "1E201"}});
    esperarError(
        "Too big values to operate with in the following fields:\r\nVertex\r\nFocus\r\n\r\n");
    // Just within the range the circumference is accepted and its top computes.
    abrir(tipoCircunferencia, {{"txtCX", "0"}, {"txtCY", "0"}, {"txtCRadio", "1E154"}});
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_NEAR(valor(*tabla_['f'].parametrosGrafico.find("codigo1"), 0), 1e154, 1e140);
}

// A centre or a vertex whose square leaves the double range: the formulas square the distance
// of x from it, so no point would compute wherever the view is, and the plot could not place
// the vertices. Refused at Accept with the block of the distances, naming its fields.
TEST_F(Aceptar, AConicFarOutIsRefusedNamingItsFields) {
    const std::string bloque =
        "Valores demasiado grandes para operar en los siguientes campos:\r\n";
    // clang-format off
    const CasoError casos[] = {
        {tipoCircunferencia, {{"txtCX", "1E308"}, {"txtCY", "0"}, {"txtCRadio", "1"}}, "X\r\n\r\n"},
        {tipoCircunferencia, {{"txtCX", "1E308"}, {"txtCY", "-1E308"}, {"txtCRadio", "1E308"}}, "X\r\nY\r\nRadio\r\n\r\n"},
        {tipoElipse, {{"txtEX", "0"}, {"txtEY", "-1E200"}, {"txtEMayor", "2"}, {"txtEMenor", "1"}}, "Y\r\n\r\n"},
        {tipoHiperbola, {{"txtHX", "-1E155"}, {"txtHY", "1E155"}, {"txtHVertice", "1"}, {"txtHFoco", "2"}}, "X\r\nY\r\n\r\n"},
        {tipoParabola, {{"txtPX", "1E200"}, {"txtPY", "0"}, {"txtPDirectriz", "1"}}, "X\r\n\r\n"},
        // The vertex height Y - d/2 would leave the range too.
        {tipoParabola, {{"txtPX", "1"}, {"txtPY", "-1,7E308"}, {"txtPDirectriz", "8E307"}}, "Y\r\n\r\n"},
        // So narrow an opening, 1/(d+d), that a*h^2 or a itself is beyond the range.
        {tipoParabola, {{"txtPX", "1E150"}, {"txtPY", "0"}, {"txtPDirectriz", "1E-10"}}, "X\r\nDistancia foco-directriz\r\n\r\n"},
        {tipoParabola, {{"txtPX", "0"}, {"txtPY", "0"}, {"txtPDirectriz", "1E-320"}}, "Distancia foco-directriz\r\n\r\n"},
    };
    // clang-format on
    for (const CasoError& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + ": " + c.error);
        tabla_.limpiarGraficos();
        abrir(c.tipo, c.campos);
        esperarError(bloque + c.error);
    }
    // Just within the range, far out and accepted; the curve computes at its centre.
    abrir(tipoCircunferencia, {{"txtCX", "1E154"}, {"txtCY", "-1E154"}, {"txtCRadio", "1"}});
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_NEAR(valor(*tabla_['f'].parametrosGrafico.find("codigo1"), 1e154), -1e154, 1e140);
}

// A step of 0, or one too small to move t or P over the range, would draw nothing, one member,
// or sample without end: refused with the other checks of its step, naming the field.
TEST_F(Aceptar, AStepThatDoesNotMoveIsRefusedNamingItsField) {
    const std::string bloque =
        "La variación debe ser mayor que cero y bastante grande para avanzar en todo el rango en "
        "los siguientes campos:\r\nVariación\r\n\r\n";
    for (const char* paso : {"0", "1E-300", "0,00"}) {
        SCOPED_TRACE(paso);
        abrir(tipoParametrica, {{"txtTx", "cos(t)"},
                                {"txtTy", "sen(t)"},
                                {"txtTinicio", "0"},
                                {"txtTfin", "360"},
                                {"txtTvariacion", paso}});
        esperarError(bloque);
        abrir(tipoHaz, {{"txtZFuncion", "P*x"},
                        {"txtZinicio", "0"},
                        {"txtZfin", "360"},
                        {"txtZvariacion", paso}});
        esperarError(bloque);
        abrir(tipoPolar,
              {{"txtRr", "2"}, {"txtRinicio", "0"}, {"txtRfin", "360"}, {"txtRvariacion", paso}});
        esperarError(bloque);
    }
    // After the blocks of the checks before it, as they run.
    abrir(tipoHaz,
          {{"txtZFuncion", "x"}, {"txtZinicio", "1"}, {"txtZfin", "5"}, {"txtZvariacion", "0"}});
    esperarError(
        "\r\nDebe incluir el nombre del parámetro en la declaración de la función "
        "paramétrica.\r\n" +
        bloque);
    t_.idioma = "EN";
    abrir(tipoParametrica, {{"txtTx", "t"},
                            {"txtTy", "t"},
                            {"txtTinicio", "-1"},
                            {"txtTfin", "1"},
                            {"txtTvariacion", "1E-300"}});
    esperarError(
        "The step must be greater than zero and big enough to move over the whole range in the "
        "following fields:\r\nStep\r\n\r\n");
    // A small step that moves is accepted.
    abrir(tipoParametrica, {{"txtTx", "t"},
                            {"txtTy", "t"},
                            {"txtTinicio", "0"},
                            {"txtTfin", "360"},
                            {"txtTvariacion", "0,001"}});
    EXPECT_TRUE(aceptar().cerrar());
}

// A graph that does not exist still counts as the language says (c(x)=z(x)+1 draws y = 1),
// but Accept names the missing graphs and asks before keeping the equation.
TEST_F(Aceptar, MissingGraphsAreNamedAndAskedAbout) {
    tabla_.definirGrafico('a', "x", "", 0, tipoFuncion, {});
    tabla_.definirGrafico('q', "x", "", 0, tipoFuncion, {});
    tabla_.quitarGrafico('q');  // removed: it counts as missing too
    struct Caso {
        char tipo;
        Campos campos;
        const char* pregunta;  // empty: defined at once
    };
    // clang-format off
    const Caso casos[] = {
        {tipoFuncion, {{"txtFuncion", "z(x)+1"}}, "La ecuación usa gráficos que no existen: z.\r\n¿Desea aceptarla de todos modos?"},
        {tipoFuncion, {{"txtFuncion", "z(2)+(Q(x)+a(x))"}}, "La ecuación usa gráficos que no existen: q y z.\r\n¿Desea aceptarla de todos modos?"},
        {tipoHaz, {{"txtZFuncion", "b(x)+P"}, {"txtZinicio", "0"}, {"txtZfin", "1"}, {"txtZvariacion", "1"}}, "La ecuación usa gráficos que no existen: b.\r\n¿Desea aceptarla de todos modos?"},
        {tipoParametrica, {{"txtTx", "c(t)+t"}, {"txtTy", "d(t)+a(t)"}, {"txtTinicio", "0"}, {"txtTfin", "1"}, {"txtTvariacion", "0,5"}}, "La ecuación usa gráficos que no existen: c y d.\r\n¿Desea aceptarla de todos modos?"},
        {tipoFuncion, {{"txtFuncion", "a(x)+1"}}, ""},
        {tipoFuncion, {{"txtFuncion", "exp(x)"}}, ""},  // names of functions are no references
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pregunta);
        tabla_.quitarGrafico('f');
        abrir(c.tipo, c.campos);
        if (*c.pregunta == '\0') {
            EXPECT_TRUE(aceptar().cerrar());
            continue;
        }
        const TablaGraficos antes = tabla_;
        const ResultadoAceptar r = aceptar();
        EXPECT_EQ(r.desenlace, Desenlace::pregunta);
        EXPECT_EQ(r.texto, c.pregunta);
        expectTablaIgual(antes);
        // Cancel keeps the editor as it was; OK keeps the equation.
        prueba::MensajesFalsos m;
        m.respuesta = false;
        EXPECT_FALSE(aceptarConCajas(e_, tabla_, evaluador_, t_, m));
        ASSERT_EQ(m.preguntas.size(), 1u);
        EXPECT_EQ(m.preguntas[0].texto, c.pregunta);
        EXPECT_EQ(m.preguntas[0].titulo, "ORV");
        expectTablaIgual(antes);
        m.respuesta = true;
        EXPECT_TRUE(aceptarConCajas(e_, tabla_, evaluador_, t_, m));
        EXPECT_TRUE(tabla_['f'].definido);
        EXPECT_TRUE(m.errores.empty() && m.atenciones.empty());
    }
    // The missing graph still counts as before: z(x)+1 is 1.
    EXPECT_EQ(valor(compilar("z(x)+1"), 5), 1);
    t_.idioma = "EN";
    abrir(tipoFuncion, {{"txtFuncion", "z(x)+(b(x)+(c(x)+x))"}});
    EXPECT_EQ(aceptar().texto,
              "The equation uses graphs that do not exist: b, c and z.\r\nDo you want to accept it "
              "anyway?");
}

// A graph that uses itself, directly or through others, can never be computed: refused,
// naming the graphs of the cycle; nothing is asked.
TEST_F(Aceptar, AGraphInACycleIsRefusedNamingTheCycle) {
    tabla_.definirGrafico('f', "d(x)*2", "", 0, tipoFuncion, {});
    tabla_.definirGrafico('h', "g(x)+1", "", 0, tipoFuncion, {});
    tabla_.definirGrafico('k', "h(x)-1", "", 0, tipoFuncion, {});
    struct Caso {
        char nombre;
        Campos campos;
        const char* ciclo;
    };
    // clang-format off
    const Caso casos[] = {
        {'d', {{"txtFuncion", "f(x)+1"}}, "d -> f -> d"},
        {'g', {{"txtFuncion", "g(x)"}}, "g -> g"},
        {'g', {{"txtFuncion", "k(x)*z(x)"}}, "g -> k -> h -> g"},  // before asking about z
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ciclo);
        abrir(tipoFuncion, c.campos, ModoEditor::agregar, std::string(1, c.nombre));
        esperarError(std::string("Un gráfico no puede usarse a sí mismo, ni directamente ni a "
                                 "través de otros: ") +
                     c.ciclo);
    }
    // In modify mode too: f changed to use itself through d once d uses f.
    tabla_.definirGrafico('d', "x", "", 0, tipoFuncion, {});
    abrir(tipoFuncion, {{"txtFuncion", "d(x)+f(x)"}}, ModoEditor::modificar, "f");
    esperarError(
        "Un gráfico no puede usarse a sí mismo, ni directamente ni a través de otros: "
        "f -> f");
    t_.idioma = "EN";
    abrir(
        tipoHaz,
        {{"txtZFuncion", "P*h(x)"}, {"txtZinicio", "0"}, {"txtZfin", "1"}, {"txtZvariacion", "1"}},
        ModoEditor::agregar, "g");
    esperarError("A graph cannot use itself, directly or through others: g -> h -> g");
}

TEST_F(Aceptar, MessagesAndFieldNamesFollowTheLanguage) {
    t_.idioma = "EN";
    abrir(tipoCircunferencia, {{"txtCX", ""}, {"txtCY", "0"}, {"txtCRadio", "-2"}});
    esperarError(
        "Size must be numeric value greater than zero in fields:\r\nRadio\r\n\r\n"
        "Next fields must contains numeric values:\r\nX\r\n");
    abrir(tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "2"}, {"txtEMenor", "2"}});
    esperarError("\r\nNext fields must contains increasing numeric values:\r\nMinor\r\nMajor");
}

TEST_F(Aceptar, EquationTestRefusesOnlyCriticalFailures) {
    // 2x is not understood: the engine's text replaces the error text.
    abrir(tipoFuncion, {{"txtFuncion", "2x"}});
    const TablaGraficos antes = tabla_;
    const ResultadoAceptar r = aceptar();
    EXPECT_EQ(r.desenlace, Desenlace::errorCampos);
    EXPECT_NE(r.texto.find("Error: No se entiende el elemento: "), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("2x"), std::string::npos) << r.texto;
    expectTablaIgual(antes);

    abrir(tipoHaz,
          {{"txtZFuncion", "2p+x"}, {"txtZinicio", "1"}, {"txtZfin", "2"}, {"txtZvariacion", "1"}});
    EXPECT_EQ(aceptar().desenlace, Desenlace::errorCampos);

    // Failing at x = 1 for a minor reason is accepted, and the message is not kept.
    for (const char* texto : {"1/(x-1)", "ln(x-1)", "raiz2(-x)"}) {
        abrir(tipoFuncion, {{"txtFuncion", texto}});
        const ResultadoAceptar bien = aceptar();
        EXPECT_EQ(bien.desenlace, Desenlace::definido) << texto << ": " << bien.texto;
        EXPECT_EQ(bien.texto, "");
    }
    abrir(tipoHaz, {{"txtZFuncion", "x/(p-1)"},
                    {"txtZinicio", "1"},
                    {"txtZfin", "2"},
                    {"txtZvariacion", "1"}});
    EXPECT_TRUE(aceptar().cerrar());
}

TEST_F(Aceptar, EquationTestSeesTheOtherGraphs) {
    tabla_.definirGrafico('g', "x^2", "", 0, tipoFuncion, {});
    abrir(tipoFuncion, {{"txtFuncion", "g(x)+1"}});
    EXPECT_TRUE(aceptar().cerrar());
    EXPECT_EQ(tabla_['f'].codigo, "g(x)+1");
}

TEST_F(Aceptar, ParametricTestsBothEquationsAndKeepsTheFailingMessage) {
    const Campos rango{{"txtTinicio", "0"}, {"txtTfin", "1"}, {"txtTvariacion", "0,1"}};
    auto abrirT = [&](const char* x, const char* y) {
        abrir(tipoParametrica, rango);
        e_.fijarTexto("txtTx", x);
        e_.fijarTexto("txtTy", y);
    };
    auto error = [&] { return aceptar().texto; };

    abrirT("t", "2t");
    EXPECT_NE(error().find("'2t'"), std::string::npos);
    abrirT("3t", "t");
    EXPECT_NE(error().find("'3t'"), std::string::npos);
    // Both fail: Y(t) is tested first, X(t) last.
    abrirT("3t", "2t");
    EXPECT_NE(error().find("'3t'"), std::string::npos);
    // X(t) failing only for a minor reason must not hide the syntax error of Y(t).
    abrirT("1/(t-1)", "2t");
    const std::string texto = error();
    EXPECT_NE(texto.find("'2t'"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("denominador"), std::string::npos) << texto;
    EXPECT_EQ(tabla_.numeroGraficos(), 0);

    abrirT("1/(t-1)", "ln(t-1)");
    EXPECT_TRUE(aceptar().cerrar());
}

TEST_F(Aceptar, FailedAcceptLeavesTheEditorAsItWas) {
    abrir(tipoElipse, {{"txtEX", "0"}, {"txtEY", "0"}, {"txtEMayor", "2"}, {"txtEMenor", "2"}});
    const EstadoEditor antes = e_;
    EXPECT_FALSE(aceptar().cerrar());
    EXPECT_EQ(e_.textos, antes.textos);
    EXPECT_EQ(e_.tipo, antes.tipo);
    EXPECT_EQ(e_.nombre, antes.nombre);
}

TEST_F(Aceptar, ResultIsShownInItsBox) {
    prueba::MensajesFalsos m;
    mostrarResultado({Desenlace::definido, ""}, m);
    EXPECT_TRUE(m.atenciones.empty());
    EXPECT_TRUE(m.errores.empty());

    abrir(tipoCircunferencia, {{"txtCX", ""}, {"txtCY", "0"}, {"txtCRadio", "1"}});
    mostrarResultado(aceptar(), m);
    EXPECT_EQ(m.errores, (std::vector<std::string>{
                             "Los siguientes campos deben contener valores numéricos:\r\nX\r\n"}));
    abrir(tipoCircunferencia, {{"txtCX", "0"}, {"txtCY", "0"}, {"txtCRadio", "1"}});
    e_.nombre.clear();  // no free name: the building fails
    mostrarResultado(aceptar(), m);
    EXPECT_EQ(m.atenciones,
              (std::vector<std::string>{"No se pudo agregar o modificar el gráfico."}));
    // Accept shows no information box and asks nothing.
    EXPECT_TRUE(m.informaciones.empty());
    EXPECT_TRUE(m.preguntas.empty());
}

struct CasoAjustes {
    char tipoNuevo;
    Campos campos;
    bool conservados;
};

TEST_F(Aceptar, ModifyingAGraphKeepsItsDerivativeCurvesWhileTheyStillApply) {
    // clang-format off
    const CasoAjustes casos[] = {
        {tipoFuncion, {{"txtFuncion", "x^3"}}, true},
        {tipoHaz, {{"txtZFuncion", "P*x"}, {"txtZinicio", "1"}, {"txtZfin", "3"}, {"txtZvariacion", "1"}}, true},
        {tipoCircunferencia, {{"txtCX", "0"}, {"txtCY", "0"}, {"txtCRadio", "2"}}, true},
        {tipoParametrica, {{"txtTx", "cos(t)"}, {"txtTy", "sen(t)"}, {"txtTinicio", "0"}, {"txtTfin", "360"}, {"txtTvariacion", "10"}}, false},
    };
    // clang-format on
    for (const CasoAjustes& caso : casos) {
        tabla_.definirGrafico('f', "x^2", "", 0, tipoFuncion,
                              {{"derivada", "1"}, {"derivada2", "1"}});
        abrir(tipoFuncion, {}, ModoEditor::modificar, "f");
        setTipo(e_, caso.tipoNuevo);
        for (const auto& [control, texto] : caso.campos) e_.fijarTexto(control, texto);
        ASSERT_TRUE(aceptar().cerrar()) << caso.tipoNuevo;
        const Mapa& m = tabla_['f'].parametrosGrafico;
        EXPECT_EQ(m.get("derivada"),
                  caso.conservados ? std::optional<std::string>("1") : std::nullopt)
            << caso.tipoNuevo;
        EXPECT_EQ(m.get("derivada2"),
                  caso.conservados ? std::optional<std::string>("1") : std::nullopt)
            << caso.tipoNuevo;
        EXPECT_EQ(tabla_['f'].tipo, caso.tipoNuevo);
    }
    // Only the keys that were set come back; a graph without them gains none.
    tabla_.definirGrafico('g', "x", "", 0, tipoFuncion, {{"derivada2", "1"}});
    abrir(tipoFuncion, {{"txtFuncion", "2*x"}}, ModoEditor::modificar, "g");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_EQ(entradas(tabla_['g'].parametrosGrafico),
              (std::vector<std::pair<std::string, std::string>>{{"derivada2", "1"}}));
    tabla_.definirGrafico('h', "x", "", 0, tipoFuncion, {});
    abrir(tipoFuncion, {{"txtFuncion", "2*x"}}, ModoEditor::modificar, "h");
    ASSERT_TRUE(aceptar().cerrar());
    EXPECT_TRUE(tabla_['h'].parametrosGrafico.empty());
}

}  // namespace
}  // namespace orv
