// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluador.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fuente_prueba.h"
#include "engine/numeros.h"

namespace orv {
namespace {

// Runs formula texts through the evaluator and compares what comes back with fixed value texts and
// failure texts. A formula goes through compilar into code, evaluar works the code out at one x,
// and calcular turns the outcome into one string, so a table row can expect either a number or a
// failure. The evaluator is also run over batches of samples, in both angle units and on codes
// that refer to other graphs. The last test counts the steps of a decomposition. GoogleTest builds
// a new fixture for each test, so the language, the graphs and the evaluator start fresh.
class EvaluadorTest : public ::testing::Test {
  protected:
    Traduccion idioma;
    prueba::FuentePrueba graficos;
    // Members are built in declaration order, so the two arguments must stay declared above this
    // line. Tests change idioma and graficos after this point and expect the evaluator to see the
    // change.
    Evaluador ev{idioma, graficos};

    // The value text of the result, or the failure text.
    std::string calcular(std::string_view texto, double x = 0) {
        double r = 0;
        // A marker for failures that set no text: they would come back as "FALLO sin cambios",
        // which matches no expected row.
        std::string mensaje = "sin cambios";
        if (ev.evaluar(x, compilar(texto), r, mensaje)) return aTexto(r);
        return "FALLO " + mensaje;
    }
};

// Rows whose text has no x give 0 for it. In the two failure tables esperado holds the bare
// failure text, and the loop puts "FALLO " in front before comparing.
struct Caso {
    const char* texto;
    double x;
    const char* esperado;  // value text, or "FALLO " and the failure text
};

TEST_F(EvaluadorTest, ValuesOfTheLanguage) {
    // clang-format off
    const Caso casos[] = {
        {"SEN(90)", 0, "1"},
        {"sen ( 9 0 )", 0, "1"},
        {"log(x*10-0,2)+sen(90)+sig x!", 1.02, "3"},
        {"2^3^2", 0, "64"},
        {"8/2*2", 0, "2"},
        {"8*2/4", 0, "4"},
        {"8-2+1", 0, "7"},
        {"8-2-1", 0, "5"},
        {"-2^2", 0, "-4"},
        {"-2*3", 0, "-6"},
        {"2^(-1)", 0, "0,5"},
        {"sen 30+1", 0, "1,5"},
        {"sen x^2", 3, "0,156434465040231"},  // sen(9)
        {"2*e", 0, "5,4365636569181"},
        {"e", 0, "2,71828182845905"},
        {"x*(1,5e3)", 2, "3000"},
        {"x*(1.5E3)", 2, "3000"},
        {"2e-3", 0, "0,002"},
        {"2*x", 3, "6"},
        {"sen cos x", 3, "0,693147180559944"},  // function number sen(11) rounds to 0
        {"sen(cos x)", 3, "0,0174284909444759"},
        {"5@x", 100, "2"},
        {"x#0", 3, "6"},
        {"(1/3)*3", 0, "0,999999999999999"},
        {"1/3", 0, "0,333333333333333"},
        {"7,5\\2", 0, "4"},
        {"6,5\\2", 0, "3"},
        {"-7\\2", 0, "-3"},
        {"7\\-2", 0, "FALLO Error: No se entiende el elemento: \r\nFunción ingresada por usuario"},
        {"sen(30)", 0, "0,5"},
        {"cos(90)", 0, "1,61554457443259E-15"},
        {"tan(45)", 0, "0,999999999999998"},  // pi has 15 digits,
        {"atn(1)", 0, "45"},
        {"3!", 0, "6"},
        {"0!", 0, "1"},
        {"-1!", 0, "-1"},
        {"170!", 0, "7,257415615308E+306"},
        {"gamma(5)", 0, "24,0000000000001"},
        {"lngamma(3)", 0, "0,693147180559944"},
        {"t", 0, "0"},
        {"p", 0, "0"},
        {"(5)", 0, "5"},
        {"((x))", 7, "7"},
        {"trpl(8)", 0, "2"},
        {"raiz3(8)", 0, "2"},
        {"raiz2(16)+sqrt(9)", 0, "7"},
        {"abs(-3)+sgn(-2)+sig(0)", 0, "2"},
        {"inv(4)", 0, "0,25"},
        {"exp(1)", 0, "2,71828182845905"},
        {"ln(e)", 0, "1"},
        {"log(1000)", 0, "3"},
        {"x", 0.1 + 0.2, "0,3"},  // x itself passes as its value text
        {"x+1", 1e20, "1E+20"},
        {"0,1+0,2", 0, "0,3"},
        {"x^2+1", -3, "10"},
        {"0,12345678901234567", 0, "0,123456789012346"},
        {"pi", 0, "3,14159265358979"},
        {" P I ", 0, "3,14159265358979"},
        {"2*Pi", 0, "6,28318530717958"},
        {"sen((pi/6)*(180/pi))", 0, "0,5"},
        {"sen pi", 0, "0,0548036651487894"},  // degrees, as every sine
        {"x/pi", 0, "0"},
        {"-pi^2", 0, "-9,86960440108934"},
    };
    // clang-format on
    for (const auto& c : casos) EXPECT_EQ(calcular(c.texto, c.x), c.esperado) << c.texto;
}

// The same functions with radian arguments; atn gives radians back, so atn(1)*4 is pi to 15
// digits. In the row with computed function numbers, 10 is the sine and 11 the cosine, so it adds
// 0 and 1. The row log(x*10-0,2)+sig x! is log(10) + 1 = 2, as it would be in degrees.
TEST_F(EvaluadorTest, AnglesInRadians) {
    ev.fijarUnidadAngulo(UnidadAngulo::radianes);
    // clang-format off
    const Caso casos[] = {
        {"sen(1,5707963267949)", 0, "1"},
        {"sen(pi/2)", 0, "1"},
        {"cos(pi)", 0, "-1"},
        {"sin(x)", 2, "0,909297426825682"},
        {"sen(90)", 0, "0,893996663600558"},
        {"cos(3,14159265358979)", 0, "-1"},
        {"cos x", 2, "-0,416146836547142"},
        {"tan(1)", 0, "1,5574077246549"},
        {"tan(0,785398163397448)", 0, "0,999999999999999"},
        {"atn(1)", 0, "0,785398163397448"},
        {"atn(1)*4", 0, "3,14159265358979"},
        {"sen(atn(x))", 1, "0,707106781186547"},
        {"(10)@(0)+(11)@(0)", 0, "1"},  // function numbers computed, not written
        // Nothing else depends on the unit.
        {"log(x*10-0,2)+sig x!", 1.02, "2"},
        {"ln(e)+raiz2(16)", 0, "5"},
        {"sen cos x", 3, "FALLO Error de sintaxis."},  // sen(11) rounds to -1: no function
    };
    // clang-format on
    for (const auto& c : casos) EXPECT_EQ(calcular(c.texto, c.x), c.esperado) << c.texto;
}

TEST_F(EvaluadorTest, TheUnitCanChangeBetweenEvaluationsOfOneCode) {
    // sen(90) is a number written in the code, worked out once per decomposition: a change of
    // unit must not reuse the value of the other unit.
    const std::string codigo = compilar("sen(90)+atn(x)");
    // Two rounds, so that each unit is also set after the other has been used on the same text. In
    // degrees the sum is 1 + 45 = 46; in radians it is 0,893996663600558 + 0,785398163397448,
    // which rounds to 1,67939482699801.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        ev.fijarUnidadAngulo(UnidadAngulo::grados);
        EXPECT_EQ(calcular("sen(90)+atn(x)", 1), "46");
        ev.fijarUnidadAngulo(UnidadAngulo::radianes);
        EXPECT_EQ(calcular("sen(90)+atn(x)", 1), "1,67939482699801");
    }
    EXPECT_EQ(ev.unidadAngulo(), UnidadAngulo::radianes);
    // A run of samples takes the unit too, also for a decomposition shared with another
    // evaluator of the other unit.
    const double xs[] = {-2, 0, 0.5, 30, 90};
    for (UnidadAngulo u : {UnidadAngulo::grados, UnidadAngulo::radianes}) {
        for (const char* texto : {"sen(x)", "cos(x)", "tan(x)", "atn(x)", "(10)@x*sen(30)"}) {
            Evaluador solo(idioma, graficos);
            solo.fijarUnidadAngulo(u);
            const auto d = solo.descomposicionCompartida(compilar(texto));
            Evaluador otro(idioma, graficos);
            // The evaluator that runs the batch is set to the opposite unit, yet its results must
            // equal those of solo. The unit therefore belongs to the decomposition and not to the
            // evaluator that happens to run it.
            otro.fijarUnidadAngulo(u == UnidadAngulo::grados ? UnidadAngulo::radianes
                                                             : UnidadAngulo::grados);
            double y[5];
            std::uint8_t exito[5];
            otro.evaluarLote(*d, xs, 5, y, exito);
            for (int i = 0; i < 5; ++i) {
                double r = 0;
                // The reference value comes from a single evaluation in the unit the decomposition
                // was made with. The assertion stops the test here, so a value from a failed
                // evaluation is not compared below.
                ASSERT_TRUE(solo.evaluar(xs[i], compilar(texto), r)) << texto;
                EXPECT_TRUE(exito[i]) << texto;
                EXPECT_EQ(y[i], r) << texto << " at " << xs[i];
            }
        }
    }
}

TEST_F(EvaluadorTest, GammaOfAHalfIntegerComesFromTheSeries) {
    double r = 0;
    // Here the formula goes in as typed, with its decimal comma and without a call to compilar.
    // 2,5! is gamma(3,5), about 3,32335.
    ASSERT_TRUE(ev.evaluarEcuacion(0, "2,5!", r));
    EXPECT_NEAR(r, 3.3234, 1e-4);
    // Six characters cover the digit, the comma and four decimals. They are cut and not rounded,
    // so 3,32335 gives "3,3233" although the check above is centred on 3.3234.
    EXPECT_EQ(aTexto(r).substr(0, 6), "3,3233");
}

TEST_F(EvaluadorTest, FailureTextsInSpanish) {
    // clang-format off
    const Caso casos[] = {
        {"2^-1", 0, "Error: No se entiende el elemento: \r\nFunción ingresada por usuario"},
        {"x^-2", 2, "Error: No se entiende el elemento: \r\nFunción ingresada por usuario"},
        {"x-2e-3", 0, "Error: No se entiende el elemento: '2e'"},
        {"2x", 0, "Error: No se entiende el elemento: '2x'"},
        {"", 0, "Error: No se entiende el elemento: ''"},
        {"()", 0, "Error: No se entiende el elemento: ''"},
        {"+", 0, "Error: No se entiende el elemento: '+'"},
        {"(2x)*3", 0, "Error: No se entiende el elemento: '2x'"},
        // "sig" is a name even inside a word; "o(" then refers to a graph never defined.
        {"signo(x)", 0, "Error: No se entiende el elemento: 'n()'"},
        {"2*()", 0, "Error: No se entiende el elemento: \r\nFunción ingresada por usuario"},
        {"171!", 0, "Error en Función '!'\r\nDetalle: El resultado es demasiado grande."},
        {"(-1)!", 0, "Error en Función '!'\r\nDetalle: El valor debe ser numérico y positivo."},
        {"gamma(0)", 0, "La función LnGamma no existe para el valor solicitado."},
        {"lngamma(0)", 0, "La función LnGamma no existe para el valor solicitado."},
        {"lngamma(-1)", 0, "La función LnGamma no existe para el valor solicitado."},
        {"x^0,5", -4, "Valores demasiado grandes para operar."},
        {"inv(0)", 0, "Valores demasiado grandes para operar."},
        {"0^(-1)", 0, "Valores demasiado grandes para operar."},
        {"10^400", 0, "Valores demasiado grandes para operar."},
        {"exp(1000)", 0, "Valores demasiado grandes para operar."},
        {"gamma(200)", 0, "Valores demasiado grandes para operar."},
        {"1e999", 0, "Valores demasiado grandes para operar."},
        // Rounds to 15 digits beyond the double range: its value text cannot be read back.
        {"(1,7976931348623157e308)*1", 0, "Valores demasiado grandes para operar."},
        {"x*1", 1.7976931348623157e308, "Valores demasiado grandes para operar."},
        {"(1,7976931348623157e308)*1+2x", 0, "Error: No se entiende el elemento: '2x'"},
        {"1/0", 0, "Error: Operador /: El denominador debe ser distinto de cero."},
        {"1/(x-1)", 1, "Error: Operador /: El denominador debe ser distinto de cero."},
        {"7\\0", 0, "Error: Operador \\: El denominador debe ser distinto de cero."},
        {"7\\0,4", 0, "Valores demasiado grandes para operar."},
        {"x\\2", 3e9, "Valores demasiado grandes para operar."},
        {"(0-2147483648)\\(0-1)", 0, "Valores demasiado grandes para operar."},
        {"ln(x)", 0, "Error en Función 'ln'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que cero."},
        {"ln(-1)", 0, "Error en Función 'ln'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que cero."},
        {"log(-0,000001)", 0, "Error en Función 'log'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que cero."},
        {"sqrt(-1)", 0, "Error en Función 'sqrt'\r\n\r\nDetalle: El valor debe ser numérico y mayor o igual que cero."},
        {"raiz2(-1)", 0, "Error en Función 'raiz2'\r\n\r\nDetalle: El valor debe ser numérico y mayor o igual que cero."},
        {"trpl(-8)", 0, "Error en Función 'trpl'\r\n\r\nDetalle: El valor debe ser numérico y mayor o igual que cero."},
        {"2sen(x)", 0, "Error de sintaxis."},
        {"(-1)@x", 0, "Error de sintaxis."},
        {"x#1", 3, "Error de sintaxis."},
        // The first failure met decides the text: left operand first.
        {"1/0+2x", 0, "Error: Operador /: El denominador debe ser distinto de cero."},
        {"2x+1/0", 0, "Error: No se entiende el elemento: '2x'"},
        {"1e999+2x", 0, "Error: No se entiende el elemento: '2x'"},
        {"2x+1e999", 0, "Error: No se entiende el elemento: '2x'"},
        {"ln(0)*(1/0)", 0, "Error en Función 'ln'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que cero."},
        // Next to a digit, a letter or an exponent the constant fails as a variable would.
        {"2pi", 0, "Error: No se entiende el elemento: '2(3,14159265358979)'"},
        {"pix", 0, "Error: No se entiende el elemento: '(3,14159265358979)x'"},
        {"pie3", 0, "Error: No se entiende el elemento: '(3,14159265358979)e3'"},
        {"p*i", 0, "Error: No se entiende el elemento: 'i'"},
    };
    // clang-format on
    for (const auto& c : casos)
        EXPECT_EQ(calcular(c.texto, c.x), std::string("FALLO ") + c.esperado) << c.texto;
}

TEST_F(EvaluadorTest, FailureTextsInEnglish) {
    // The evaluator was built before this assignment, so the rows also show that a change of
    // language reaches an existing evaluator.
    idioma.idioma = "EN";
    // clang-format off
    const Caso casos[] = {
        {"2x", 0, "Cannot understand expression: '2x'"},
        {"2^-1", 0, "Cannot understand expression: \r\nUser function"},
        {"1/0", 0, "Error: Operador /: denominator cannot be zero."},
        {"ln(0)", 0, "Error in function 'ln'\r\n\r\nDetail: Logarithmand must be numeric and greater than zero."},
        {"sqrt(-1)", 0, "Error in function 'sqrt'\r\n\r\nDetail: Value must be numeric and greater than zero."},
        {"171!", 0, "Error in function '!'\r\nDetail: Too big result."},
        {"(-2)!", 0, "Error in function '!'\r\nDetail: Value must be positive and numeric."},
        {"inv(0)", 0, "Too big values"},
        {"gamma(0)", 0, "LnGamma function cannot be evaluated for a value."},
        {"2sen(x)", 0, "Syntax error."},
    };
    // clang-format on
    for (const auto& c : casos)
        EXPECT_EQ(calcular(c.texto, c.x), std::string("FALLO ") + c.esperado) << c.texto;
}

TEST_F(EvaluadorTest, SuccessLeavesTheMessageAlone) {
    double r = 0;
    std::string mensaje = "previo";
    // The message starts with a text of its own, so a success that cleared it would be noticed as
    // much as one that wrote to it.
    EXPECT_TRUE(ev.evaluar(2, "x^2", r, mensaje));
    EXPECT_EQ(mensaje, "previo");
    EXPECT_EQ(r, 4);
}

// One evaluator goes through passing and failing samples in turn, to show that nothing of one
// sample reaches the next. At x = -1 the root fails, at x = 1 the division does, and at x = 0 the
// result is -1 + 0 = -1. The value 1 comes twice, the second time after a success.
TEST_F(EvaluadorTest, SameCodeAtManyXGivesWhatEachGivesAlone) {
    const std::string codigo = compilar("1/(x-1)+raiz2(x)");
    std::vector<std::pair<bool, double>> seguidos;
    for (double x : {-1.0, 0.0, 1.0, 2.0, 3.5, 1.0, 4.0}) {
        double r = 0;
        const bool ok = ev.evaluar(x, codigo, r);
        // A failed sample is stored with 0 to keep the list in step; its number is not compared
        // later.
        seguidos.push_back({ok, ok ? r : 0});
    }
    std::size_t i = 0;
    // The list must stay equal to the one in the first loop, because i pairs the samples by
    // position.
    for (double x : {-1.0, 0.0, 1.0, 2.0, 3.5, 1.0, 4.0}) {
        // A new evaluator for each sample has no earlier evaluation behind it, which makes it the
        // reference.
        Evaluador solo(idioma, graficos);
        double r = 0;
        const bool ok = solo.evaluar(x, codigo, r);
        EXPECT_EQ(seguidos[i].first, ok) << x;
        if (ok) {
            EXPECT_EQ(seguidos[i].second, r) << x;
        }
        ++i;
    }
}

// Square roots, absolute values and signs over a run, which the column rounding works out
// where every argument allows it: on every path each sample as on its own, the failure text
// of the last one that fails (a negative root, an infinite argument) included.
TEST_F(EvaluadorTest, RootsAbsoluteValuesAndSignsOverARunAsEachAlone) {
    std::vector<double> todas, positivas;
    for (double x = -3; x < 3; x += 0.0123) {
        todas.push_back(x);
        // Without negative samples raiz2(x) succeeds over the whole run, while the full list mixes
        // failures in. The two lists lead the same code through runs with and without failing
        // roots.
        if (x >= 0) positivas.push_back(x);
    }
    // The factor 1E308 brings in infinite arguments: at x = 1 the product is finite, at x = 2 it
    // exceeds the double range. In the last text the root fails where x*x is below 1, that is in
    // the middle of the full run.
    for (const char* texto : {"raiz2(x)", "raiz2(x/4)", "raiz2(x+0,5)*2", "raiz2(abs(x))", "abs(x*1E308)",
                              "sig(x)", "sig(x*1E308)", "sig(x)*raiz2(x*x-1)"}) {
        const std::string codigo = compilar(texto);
        for (const std::vector<double>* xs : {&todas, &positivas}) {
            // The same run is repeated under each setting, and all three must give the bits of the
            // single evaluations.
            for (const Instrucciones camino :
                 {Instrucciones::mejores, Instrucciones::avx2, Instrucciones::base}) {
                ev.fijarInstrucciones(camino);
                std::vector<double> ys(xs->size());
                std::vector<std::uint8_t> exitos(xs->size());
                ev.evaluarLote(codigo, xs->data(), xs->size(), ys.data(), exitos.data());
                // The text is taken right after the batch, before anything else is evaluated with
                // ev.
                const std::string fallo = ev.textoFallo();
                Evaluador solo(idioma, graficos);
                // Stays empty when no sample fails, so the final comparison also demands that a
                // clean run leaves no failure text from the run before it, which used the same
                // evaluator.
                std::string ultimo;
                for (std::size_t i = 0; i < xs->size(); ++i) {
                    double r = 0;
                    std::string m;
                    const bool ok = solo.evaluar((*xs)[i], codigo, r, m);
                    // The flag must be exactly 1 on success; another nonzero value would count as
                    // a mismatch.
                    ASSERT_EQ(exitos[i] == 1, ok) << texto << " at " << (*xs)[i];
                    if (ok)
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(ys[i]), std::bit_cast<std::uint64_t>(r))
                            << texto << " at " << (*xs)[i];
                    else
                        ultimo = m;
                }
                EXPECT_EQ(fallo, ultimo) << texto;
            }
        }
    }
    ev.fijarInstrucciones(Instrucciones::mejores);
}

TEST_F(EvaluadorTest, VariablesTAndP) {
    ev.fijarT(2.5);
    ev.fijarP(-3);
    // 2,5 * (-3) + 1 = -6,5.
    EXPECT_EQ(calcular("t*p+x", 1), "-6,5");
    EXPECT_EQ(ev.valorDeP(), -3);
    ev.fijarP(0.1 + 0.2);
    // The sum 0.1 + 0.2 is slightly above the double nearest to 0.3, so this exact comparison
    // passes only if p went through the 15-digit rounding.
    EXPECT_EQ(ev.valorDeP(), 0.3);  // kept as its value text
    ev.iniciarEvaluador();
    EXPECT_EQ(ev.valorDeP(), 0);
}

// A formula that fails at some x still passes, as ln(x-1) and raiz2(-x) do, since it may have
// values elsewhere. Those that do not pass are texts that fail whatever x is, such as 2x or x^-2.
TEST_F(EvaluadorTest, EquationTestFailsOnlyForCriticalTexts) {
    // clang-format off
    const std::pair<const char*, bool> casos[] = {
        {"1/(x-1)", true}, {"ln(x-1)", true},  {"raiz2(-x)", true}, {"x^2", true},
        {"2x", false},     {"2sen(x)", false}, {"x^-2", false},     {"t*p", true},
    };
    // clang-format on
    for (const auto& [texto, pasa] : casos) {
        std::string mensaje;
        EXPECT_EQ(ev.probarEcuacion(texto, mensaje), pasa) << texto << ": " << mensaje;
    }
    // It leaves t and p at 1.
    EXPECT_EQ(calcular("t+p"), "2");
}

TEST_F(EvaluadorTest, ReferencesToOtherGraphs) {
    graficos.definir('f', compilar("x+1"));
    graficos.definir('g', compilar("f(x)*2"));
    graficos.definir('h', compilar("g(x)"));
    // With f as x+1, this is 2*(3+1) = 8.
    EXPECT_EQ(calcular("2*f(x)", 3), "8");
    EXPECT_EQ(calcular("f(x)*2", 3), "8");  // the code of g
    // Chains: h uses g, which uses f.
    EXPECT_EQ(calcular("g(x)", 3), "8");
    EXPECT_EQ(calcular("h(x)", 3), "8");
    // h(3) is 8 through g and f, and g(2) is (2+1)*2 = 6, so the argument x-1 must travel down the
    // whole chain.
    EXPECT_EQ(calcular("h(x)-g(x-1)", 3), "2");
    EXPECT_EQ(calcular("q(x)", 3),
              "FALLO Error: No se entiende el elemento: ''");  // a slot never used
    // From here on f is x^2: f(3)+f(3) is 18, f(3)+f(2) is 9+4 = 13, and f(x+1)-f(x) at 2 is 9-4 =
    // 5.
    graficos.definir('f', compilar("x^2"));
    EXPECT_EQ(calcular("f(x)+f(x)", 3), "18");
    EXPECT_EQ(calcular("f(x)+f(2)", 3), "13");
    // The difference quotient: one graph with two arguments.
    EXPECT_EQ(calcular("f(x+1)-f(x)", 2), "5");
    // A graph in a cycle cannot be expanded: it fails as not understood, as before.
    graficos.definir('c', compilar("d(x)*2"));
    graficos.definir('d', compilar("c(x)+1"));
    // With 0 as the start position rfind can match only at the beginning, so this is a prefix
    // test. The element named after the prefix is left open for a cycle of two graphs.
    EXPECT_EQ(calcular("c(x)", 3).rfind("FALLO Error: No se entiende el elemento: ", 0), 0u);
    graficos.definir('s', compilar("s(x)"));
    EXPECT_EQ(calcular("s(x)", 3), "FALLO Error: No se entiende el elemento: 's((x))'");
    // A change of a referenced graph is seen at once, also for the same code text.
    EXPECT_EQ(calcular("2*f(x)", 3), "18");
    // definir stores the new code and raises the version of the source. The formula is the same
    // text as before, so a result kept for that text alone would give 18 again and not 2*27 = 54.
    graficos.definir('f', compilar("x^3"));
    EXPECT_EQ(calcular("2*f(x)", 3), "54");
}

TEST_F(EvaluadorTest, CodesBeyondTheLimitsFailCritically) {
    const std::string textoLimite =
        "Error de sintaxis.\r\nLa expresión es demasiado larga o tiene demasiados paréntesis "
        "anidados.";
    // Grows by two characters at a time until it has passed limiteCodigo, so it ends one or two
    // characters above the limit.
    std::string largo = "x";
    while (largo.size() <= limiteCodigo) largo += "+x";
    EXPECT_EQ(calcular(largo, 1), "FALLO " + textoLimite);
    const std::string anidado =
        std::string(limiteAnidamiento + 1, '(') + "x" + std::string(limiteAnidamiento + 1, ')');
    EXPECT_EQ(calcular(anidado, 1), "FALLO " + textoLimite);
    std::string mensaje;
    // The limit counts as a critical failure, so the equation test refuses the formula too.
    EXPECT_FALSE(ev.probarEcuacion(anidado, mensaje));
    // Just inside the limits the same shapes evaluate.
    const std::string dentro =
        std::string(limiteAnidamiento, '(') + "x" + std::string(limiteAnidamiento, ')');
    EXPECT_EQ(calcular(dentro, 2), "2");
    std::string suma = "x";
    while (suma.size() + 2 <= limiteCodigo) suma += "+x";
    // A sum of n terms has n letters and n-1 signs, 2n-1 characters, so (size+1)/2 gives n. At x =
    // 1 that is also the value: x+x+x has 5 characters and gives 3.
    EXPECT_EQ(calcular(suma, 1), aTexto(static_cast<double>((suma.size() + 1) / 2)));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(Descomposicion, StepsOfWrittenNumbersAreWorkedOutOnce) {
    // sen(90) and (5)^2 become numbers; what depends on x stays.
    EXPECT_EQ(Descomposicion("10@(90)+x").pasos().size(), 2u);
    // (5)^2 is folded into the single step 25. The difference (0)-x depends on x, and so does
    // everything built on it, so the rest of the listed steps stay.
    EXPECT_EQ(Descomposicion("7@((5)^2-((0)-x)^2)+(0)").pasos().size(), 7u);  // 25 0 - ^ - @ +
    const Descomposicion d("2*3");
    // Checked with an assertion because the next line indexes the first step.
    ASSERT_EQ(d.pasos().size(), 1u);
    EXPECT_EQ(d.pasos()[0].valor, 6);
    // A rounded result: (1/3)*3 is 0,999999999999999 also when folded.
    EXPECT_EQ(Descomposicion("(1/3)*3").pasos()[0].valor, 0.999999999999999);
    // Steps that fail are kept, so that they fail in their turn: 1/0 before 2x.
    EXPECT_EQ(Descomposicion("1/0+x").pasos().size(), 3u);
    Traduccion t;
    SinGraficos g;
    Evaluador ev(t, g);
    double r = 0;
    std::string m;
    // The division by zero stands first and 2*3 can be folded, yet the failure reported must be
    // that of the division. In the second formula 2x comes before the division and wins.
    EXPECT_FALSE(ev.evaluar(0, "(1/0)+(2*3)+2x", r, m));
    EXPECT_EQ(m, "Error: Operador /: El denominador debe ser distinto de cero.");
    EXPECT_FALSE(ev.evaluar(0, "(2*3)+2x+(1/0)", r, m));
    EXPECT_EQ(m, "Error: No se entiende el elemento: '2x'");
}

}  // namespace
}  // namespace orv
