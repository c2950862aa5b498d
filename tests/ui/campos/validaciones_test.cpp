// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/campos/validaciones.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Pins what numeric and expression fields accept: which keys pass while typing, how a text is read
// as a number, how a label becomes a field name, and what the validations write when a field is
// wrong. A typed key is judged against the text already there, after sinSeleccion has cut the part
// it replaces. The validations append to one error string shared through a fixture, so independent
// cases clear it first, and the order of calls decides the order of the message blocks.
struct CasoTecla {
    char16_t tecla;
    const char* texto;
    bool rechazarMenos;
    bool pasa;
};

// The filter sees the key, the present text and whether a minus is refused, but no caret position.
// A key that passes breaks none of the rules, which does not make the text a number: '*' and '('
// pass too.
TEST(FiltrarTeclaNumerica, RefusesExactlyTheKeysOfItsRules) {
    // clang-format off
    const CasoTecla casos[] = {
        // The exponent letter: only upper case, once, and not first.
        {u'E', "", false, false},
        {u'E', "1", false, true},
        {u'E', "1E", false, false},
        {u'E', "1e", false, true},  // a lower-case e already there is no exponent letter
        {u'e', "1", false, false},
        {u'e', "", false, false},
        // Every other letter, either case.
        {u'a', "1", false, false},
        {u'Z', "1", false, false},
        {u'x', "", false, false},
        // The minus sign: never in a distance field, once elsewhere wherever it stands.
        {u'-', "", true, false},
        {u'-', "2", true, false},
        {u'-', "", false, true},
        {u'-', "1E", false, true},
        {u'-', "-1", false, false},
        {u'-', "1E-", false, false},
        {u'-', "-1E", false, false},
        // One decimal separator, either spelling.
        {u',', "1,5", false, false},
        {u'.', "1,5", false, false},
        {u',', "1.5", false, false},
        {u'.', "15", false, true},
        {u',', "", false, true},
        // Blanks never.
        {u' ', "", false, false},
        {u' ', "1", true, false},
        // The rest passes: digits, control keys, other characters.
        {u'5', "1,5", false, true},
        {u'5', "1,5", true, true},
        {u'\b', "1,5", false, true},
        {u'\r', "", true, true},
        {u'+', "1,5", false, true},
        {u'+', "+", true, true},
        {u'*', "", false, true},
        {u'(', "", false, true},
        {u'\u00f1', "", false, true},  // a letter outside A to Z is not a letter to the filter
    };
    // clang-format on
    for (const CasoTecla& c : casos)
        EXPECT_EQ(filtrarTeclaNumerica(c.tecla, c.texto, c.rechazarMenos), c.pasa)
            << "key " << static_cast<int>(c.tecla) << " after \"" << c.texto << "\""
            << (c.rechazarMenos ? " (distance)" : "");
}

// Typing replaces the selection, so the selected characters are cut before the filter runs. With
// "1E5" and {1, 2} only "1" remains and a new E passes; with {0, 3} nothing remains and E would
// come first. Cutting {0, 2} from "1E-5" leaves "-5", whose minus still blocks a second one.
TEST(FiltrarTeclaNumerica, AKeyOverASelectionIsJudgedOnWhatRemains) {
    struct Caso {
        char16_t tecla;
        const char* texto;
        // Zero-based start and length, in that order.
        Seleccion seleccion;
        bool pasa;
    };
    // clang-format off
    const Caso casos[] = {
        {u'-', "-7", {0, 2}, true},      // the whole text replaced
        {u'-', "-7", {0, 1}, true},      // only its minus replaced
        {u'-', "-7", {1, 1}, false},     // the minus stays
        {u',', "1,5", {0, 3}, true},
        {u'.', "1,5", {1, 1}, true},
        {u'E', "1E5", {1, 2}, true},
        {u'E', "1E5", {0, 3}, false},    // nothing left before it
        {u'-', "1E-5", {0, 2}, false},
        {u'-', "-9", {5, 3}, false},     // a selection past the end replaces nothing
        {u'-', "-9", {0, 0}, false},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(filtrarTeclaNumerica(c.tecla, sinSeleccion(c.texto, c.seleccion), false), c.pasa)
            << char(c.tecla) << " over \"" << c.texto << "\" [" << c.seleccion.desde << ", "
            << c.seleccion.largo << "]";
    // Positions 1 and 2 hold "3,", so "-25" remains.
    EXPECT_EQ(sinSeleccion("-3,25", {1, 2}), "-25");
    // A length running past the end is cut short: from position 4 only the "5" goes.
    EXPECT_EQ(sinSeleccion("-3,25", {4, 9}), "-3,2");
}

// Comma and point both separate decimals, and one side of the separator may be missing, as in ",5"
// and "5,". An exponent needs digits on both sides, so "E5" and "1E" fail. A number too big for a
// double, such as 1E999, is not numeric either.
TEST(ValorNumerico, ReadsTheWholeTrimmedTextAsOneNumber) {
    struct Caso {
        const char* texto;
        bool numerico;
        double valor;
    };
    const Caso casos[] =
        {
            {"2", true, 2},
            {"  2  ", true, 2},
            {"1,5", true, 1.5},
            {"1.5", true, 1.5},
            {"-0,1", true, -0.1},
            {"+3", true, 3},
            {",5", true, 0.5},
            {"5,", true, 5},
            {"1E3", true, 1000},
            {"-2,5E-2", true, -0.025},
            {"1e3", true, 1000},  // as the language reads it: pasted texts reach the formulas
            {"", false, 0},
            {"   ", false, 0},
            {"1 5", false, 0},
            {"1,5,2", false, 0},
            {"1,5.2", false, 0},
            {"E5", false, 0},
            {"1E", false, 0},
            {"--1", false, 0},
            {"x", false, 0},
            {"\t2", false, 0},  // blanks are spaces only, as the compiler drops only spaces
            {"1E999", false, 0},
        };
    for (const Caso& c : casos) {
        // A value that no case expects, so a success that forgets to write its result is caught.
        // After a failure valor is not examined.
        double valor = -12345;
        EXPECT_EQ(valorNumerico(c.texto, valor), c.numerico) << '"' << c.texto << '"';
        // Both functions must give the same verdict on each text.
        EXPECT_EQ(esNumerico(c.texto), c.numerico) << '"' << c.texto << '"';
        if (c.numerico) {
            EXPECT_DOUBLE_EQ(valor, c.valor) << '"' << c.texto << '"';
        }
    }
}

// Taking the signs from "<= t <=" leaves blanks around the t, so the blanks have to be trimmed
// after the signs go. Blanks inside a name stay, and a label made only of signs gives an empty
// name.
TEST(NombreCampo, DropsComparisonSignsAndOuterBlanks) {
    // clang-format off
    const std::pair<const char*, const char*> casos[] = {
        {"Radio=", "Radio"},
        {"<= t <=", "t"},
        {"f(x,P)=", "f(x,P)"},
        {"g(x)=", "g(x)"},
        {"Vértice=", "Vértice"},
        {"Rango", "Rango"},
        {" Step= ", "Step"},
        {"Reales/unidad X =", "Reales/unidad X"},
        {"<>=", ""},
        {"", ""},
    };
    // clang-format on
    for (const auto& [leyenda, nombre] : casos) EXPECT_EQ(nombreCampo(leyenda), nombre) << leyenda;
}

// GoogleTest builds a new fixture for each test, so error_ starts empty there; inside a test it
// keeps growing until cleared.
class Comprobaciones : public ::testing::Test {
  protected:
    // The default language, from which the tests expect Spanish texts.
    Traduccion es_;
    Traduccion en_{"EN"};
    // The checks append here and leave earlier text in place.
    std::string error_;
};

TEST_F(Comprobaciones, EmptyFieldAddsItsMessageAndALineBreakWhenAnythingIsWritten) {
    // Two empty parametric expressions.
    EXPECT_FALSE(verificarVacio({"", "X(t)"}, es_, error_));
    // Blanks alone count as empty.
    EXPECT_FALSE(verificarVacio({"  ", "Y(t)"}, es_, error_));
    EXPECT_EQ(error_,
              "El campo X(t) no puede estar vacío.\r\nEl campo Y(t) no puede estar vacío.\r\n");

    // Only X(t) empty: the passing check still adds a line break to a non-empty text.
    error_.clear();
    EXPECT_FALSE(verificarVacio({"", "X(t)"}, es_, error_));
    // The line break depends on the order: had the filled field been checked first, the error text
    // would still be empty and nothing would be added.
    EXPECT_TRUE(verificarVacio({"cos(t)", "Y(t)"}, es_, error_));
    EXPECT_EQ(error_, "El campo X(t) no puede estar vacío.\r\n\r\n");

    // A passing check on an empty error text writes nothing.
    error_.clear();
    EXPECT_TRUE(verificarVacio({"x", "f(x)"}, es_, error_));
    EXPECT_EQ(error_, "");

    // No clear is needed, as the passing check above left the text empty.
    EXPECT_FALSE(verificarVacio({"", "f(x)"}, en_, error_));
    EXPECT_EQ(error_, "Text field f(x) can't be empty.\r\n");
}

// This is not a plain count of both signs: ")(" has one of each and is refused, while "()(" leaves
// one open and passes. A simple balance counter would change both verdicts.
TEST_F(Comprobaciones, ParenthesesFollowTheLanguagesTest) {
    // clang-format off
    const std::pair<const char*, bool> casos[] = {
        {"(x+1)*(x)", true}, {"f()", true},   {"()(", true}, {"x", true},
        {"(x+1))", false},   {"((x)", false}, {")(", false}, {"sen(x", false},
    };
    // clang-format on
    for (const auto& [texto, pasa] : casos) {
        // Without this, the message of a refused case would still be there when the next one is
        // compared.
        error_.clear();
        EXPECT_EQ(verificarParentesis({texto, "f(x)"}, es_, error_), pasa) << texto;
        EXPECT_EQ(error_, pasa ? "" : "Error en paréntesis en el campo f(x).\r\n") << texto;
    }
    error_.clear();
    EXPECT_FALSE(verificarParentesis({"((x)", "X(t)"}, en_, error_));
    EXPECT_EQ(error_, "Parenthesis error in field X(t).\r\n");
}

// The letter is searched for anywhere in the text, in either case, without asking whether it
// stands alone as a name.
TEST_F(Comprobaciones, ParameterLetterInEitherCase) {
    EXPECT_TRUE(validarParametro("P*x", 'P', es_, error_));
    EXPECT_TRUE(validarParametro("p*x", 'P', es_, error_));
    EXPECT_TRUE(validarParametro("exp(x)", 'P', es_, error_));  // the p of exp counts
    EXPECT_EQ(error_, "");
    EXPECT_FALSE(validarParametro("x^2+1", 'P', es_, error_));
    // The block opens with its own line break, even when it is the first text written.
    EXPECT_EQ(error_,
              "\r\nDebe incluir el nombre del parámetro en la declaración de la función "
              "paramétrica.\r\n");
    error_.clear();
    // An empty expression simply lacks the letter, so it gets this same message.
    EXPECT_FALSE(validarParametro("", 'P', en_, error_));
    EXPECT_EQ(error_, "\r\nCannot find parameter name in parametric definition.\r\n");
}

// The values are compared as numbers and must grow strictly: "3" and "3,0" are equal and refused.
// A text that cannot be read on either side fails as well. Two different labels are both listed,
// the lower field first.
TEST_F(Comprobaciones, IncreasingValuesNameASharedLabelOnce) {
    struct Caso {
        Campo inferior, superior;
        bool pasa;
        const char* error;
    };
    // Each label brings its line break before it, so this block ends without one, unlike the
    // blocks of the other list checks.
    const char* cabecera = "\r\nLos siguientes campos deben contener valores numéricos crecientes:";
    // clang-format off
    const Caso casos[] = {
        {{"1", "t"}, {"2", "t"}, true, ""},
        {{"-1,5", "t"}, {"-1.4", "t"}, true, ""},
        {{"3", "t"}, {"3", "t"}, false, "\r\nt"},
        {{"3", "t"}, {"3,0", "t"}, false, "\r\nt"},
        {{"4", "t"}, {"3", "t"}, false, "\r\nt"},
        {{"", "Rango"}, {"3", "Rango"}, false, "\r\nRango"},
        {{"1", "Rango"}, {"x", "Rango"}, false, "\r\nRango"},
        {{"2", "Menor"}, {"2", "Mayor"}, false, "\r\nMenor\r\nMayor"},
        {{"1", "Vértice"}, {"2", "Foco"}, true, ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        error_.clear();
        EXPECT_EQ(validarCrecientes(c.inferior, c.superior, es_, error_), c.pasa)
            << c.inferior.texto << " " << c.superior.texto;
        // The conversion to std::string is needed because two character pointers cannot be added.
        EXPECT_EQ(error_, c.pasa ? std::string() : cabecera + std::string(c.error))
            << c.inferior.texto << " " << c.superior.texto;
    }
    error_.clear();
    EXPECT_FALSE(validarCrecientes({"2", "Minor"}, {"1", "Major"}, en_, error_));
    EXPECT_EQ(error_, "\r\nNext fields must contains increasing numeric values:\r\nMinor\r\nMajor");
}

TEST_F(Comprobaciones, NumericFieldsAreListedInOrder) {
    // Outer blanks are dropped before reading, so " -2,5 " is numeric.
    const std::vector<Campo> buenos{{"1", "X"}, {" -2,5 ", "Y"}};
    EXPECT_TRUE(validarNumericos(buenos, es_, error_));
    EXPECT_EQ(error_, "");

    // The good field in the middle is left out, and the bad ones keep the order of the list.
    const std::vector<Campo> malos{{"", "X"}, {"2", "Y"}, {"1,2,3", "Radio"}};
    EXPECT_FALSE(validarNumericos(malos, es_, error_));
    EXPECT_EQ(error_, "Los siguientes campos deben contener valores numéricos:\r\nX\r\nRadio\r\n");

    error_.clear();
    EXPECT_FALSE(validarNumericos(malos, en_, error_));
    EXPECT_EQ(error_, "Next fields must contains numeric values:\r\nX\r\nRadio\r\n");
}

TEST_F(Comprobaciones, DistancesMayBeZeroButNotNegativeNorText) {
    // "-0" reads as negative zero, which is not less than zero, so it passes.
    const std::vector<Campo> buenos{{"0", "Radio"}, {"2,5", "Mayor"}, {"-0", "Menor"}};
    EXPECT_TRUE(validarPositivos(buenos, es_, error_));
    EXPECT_EQ(error_, "");

    // An empty distance is named here too, as it is no number. This block closes with two line
    // breaks, where the numeric one closes with one.
    const std::vector<Campo> malos{{"-0,1", "Mayor"}, {"1", "Menor"}, {"", "Variación"}};
    EXPECT_FALSE(validarPositivos(malos, es_, error_));
    EXPECT_EQ(error_,
              "Los valores de distancia deben ser números positivos en los siguientes campos:"
              "\r\nMayor\r\nVariación\r\n\r\n");
}

TEST_F(Comprobaciones, DistancesWhoseSquareOrDoubleLeavesTheDoubleRangeAreNamed) {
    // The largest double is about 1.8E308, so squares fit up to about 1.3E154: 1E154 gives 1E308,
    // while 1E155 would give 1E310.
    auto cuadrado = [](double v) { return v * v; };
    // Doubling fits up to about 9E307: 8E307 gives 1.6E308, but 9E307 would give 1.8E308, just out
    // of range.
    auto doble = [](double v) { return v + v; };
    // Not numeric or negative: named by the other checks, not here.
    const std::vector<Campo> buenos{
        {"1E154", "Radio"}, {"0", "Mayor"}, {"", "Menor"}, {"-1E308", "Foco"}, {"x", "Vértice"}};
    EXPECT_TRUE(validarOperables(buenos, cuadrado, es_, error_));
    EXPECT_EQ(error_, "");

    // The last value is itself a valid double; only its square leaves the range.
    const std::vector<Campo> malos{{"1E155", "Vértice"}, {"2", "Foco"}, {"1,7E308", "Radio"}};
    EXPECT_FALSE(validarOperables(malos, cuadrado, es_, error_));
    EXPECT_EQ(error_,
              "Valores demasiado grandes para operar en los siguientes campos:\r\nVértice\r\n"
              "Radio\r\n\r\n");

    error_.clear();
    const std::vector<Campo> distancia{{"8E307", "Distancia foco-directriz"}};
    // Passing writes nothing, so the text compared below comes from the second call alone.
    EXPECT_TRUE(validarOperables(distancia, doble, en_, error_));
    const std::vector<Campo> lejana{{"9E307", "Guideline-focus distance"}};
    EXPECT_FALSE(validarOperables(lejana, doble, en_, error_));
    EXPECT_EQ(error_,
              "Too big values to operate with in the following fields:\r\n"
              "Guideline-focus distance\r\n\r\n");
}

TEST_F(Comprobaciones, CoordinatesAreCheckedWhateverTheirSign) {
    auto cuadrado = [](double v) { return v * v; };
    // The operation travels with each field. The last member is true for a distance, whose
    // negative values are left to the distance check, and false for a coordinate. That is why
    // -1E200 is named as X and skipped as Radio.
    const std::vector<CampoOperable> campos{{{"-1E200", "X"}, cuadrado, false},
                                            {{"1E154", "Y"}, cuadrado, false},
                                            {{"-1E200", "Radio"}, cuadrado, true}};
    EXPECT_FALSE(validarOperables(campos, es_, error_));
    EXPECT_EQ(error_,
              "Valores demasiado grandes para operar en los siguientes campos:\r\nX\r\n\r\n");
}

TEST_F(Comprobaciones, ADistanceThatDividesMustNotBeZero) {
    // Only zero is refused: the tiniest distance passes, and an empty text is left to the numeric
    // check.
    const std::vector<Campo> buenos{{"1E-300", "Distancia foco-directriz"}, {"", "Radio"}};
    EXPECT_TRUE(validarNoNulos(buenos, es_, error_));
    EXPECT_EQ(error_, "");
    // Four spellings that all read as zero; negative zero compares equal to zero.
    for (const char* cero : {"0", " 0,0 ", "-0", "0E5"}) {
        error_.clear();
        EXPECT_FALSE(
            validarNoNulos(std::vector<Campo>{{cero, "Guideline-focus distance"}}, en_, error_))
            << cero;
        EXPECT_EQ(error_,
                  "Size must be numeric value greater than zero in fields:\r\n"
                  "Guideline-focus distance\r\n\r\n");
    }
}

// The step is tried at both ends of the range, and the sum must differ in its first 15 digits.
// Adding 1E-12 to 360 changes the 15th digit; 1E-13 would change the 16th, which is lost although
// the double itself moves. Around 1E300 a step of 1E284 lies 16 places down and is lost too, while
// 1E290 shows.
TEST_F(Comprobaciones, AStepMustMoveTheValueOverTheWholeRange) {
    struct Caso {
        const char *inicio, *fin, *paso;
        bool pasa;
    };
    // clang-format off
    const Caso casos[] = {
        {"0", "360", "1", true},
        {"0", "360", "1E-12", true},    // 360,000000000001 still has 15 digits
        {"-1", "1", "1E-300", false},   // moves from -1 only by less than its last digit
        {"0", "360", "1E-300", false},  // moves 0, never 360
        {"0", "360", "1E-13", false},   // moves the double, not its 15 digits
        {"0", "360", "0", false},
        {"0", "360", "0,0", false},
        {"-1E300", "1E300", "1E284", false},
        {"-1E300", "1E300", "1E290", true},
        // Left to the other checks: a negative or unreadable step, a range that does not grow.
        {"0", "360", "-1", true},
        {"0", "360", "", true},
        {"5", "1", "0", true},
        {"x", "1", "0", true},
    };
    // clang-format on
    for (const Caso& c : casos) {
        error_.clear();
        // Names the case in the failures of both expectations below.
        SCOPED_TRACE(std::string(c.inicio) + ".." + c.fin + " by " + c.paso);
        // The range fields serve only the comparison; a refusal names the field of the step alone.
        EXPECT_EQ(validarAvance({c.inicio, "t"}, {c.fin, "t"}, {c.paso, "Variación"}, es_, error_),
                  c.pasa);
        EXPECT_EQ(
            error_,
            c.pasa
                ? ""
                : "La variación debe ser mayor que cero y bastante grande para avanzar en todo el "
                  "rango en los siguientes campos:\r\nVariación\r\n\r\n");
    }
    error_.clear();
    EXPECT_FALSE(validarAvance({"0", "Range"}, {"1", "Range"}, {"0", "Step"}, en_, error_));
    EXPECT_EQ(error_,
              "The step must be greater than zero and big enough to move over the whole range in "
              "the following fields:\r\nStep\r\n\r\n");
}

// Nothing is cleared between the two calls, so the second block follows the first. Swapping the
// calls would swap the blocks in the message.
TEST_F(Comprobaciones, BlocksAccumulateInTheOrderTheChecksRun) {
    // The circumference with radius -2 and an empty X: distance check, then numeric check.
    const std::vector<Campo> radio{{"-2", "Radio"}};
    // Only X is wrong here; Y holds a valid zero and must not be listed.
    const std::vector<Campo> centro{{"", "X"}, {"0", "Y"}};
    EXPECT_FALSE(validarPositivos(radio, es_, error_));
    EXPECT_FALSE(validarNumericos(centro, es_, error_));
    EXPECT_EQ(error_,
              "Los valores de distancia deben ser números positivos en los siguientes campos:\r\n"
              "Radio\r\n\r\n"
              "Los siguientes campos deben contener valores numéricos:\r\nX\r\n");
}

}  // namespace
}  // namespace orv
