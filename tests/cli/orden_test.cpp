#include "cli/orden.h"
#include "cli/correr.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orv {
namespace {

using prueba::correr;
using prueba::Salida;

TEST(OrdenEval, ValuesAndFailures) {
    struct Caso {
        std::vector<std::string> args;
        int estado;
        const char* out;
    };
    const Caso casos[] = {
        {{"eval", "2^3^2"}, 0, "64\n"},
        {{"eval", "--x", "2,5", "x^2"}, 0, "6,25\n"},
        {{"eval", "--x", "2.5", "x^2"}, 0, "6,25\n"},
        {{"eval", "--x", "1,02", "log(x*10-0,2)+sen(90)+sig x!"}, 0, "3\n"},
        {{"eval", "-x^2"}, 0, "0\n"},
        {{"eval", "--x", "3", "--", "--x"}, 1, "Error: No se entiende el elemento: '-'\n"},
        {{"eval", "--t", "2", "--p", "0,5", "t*p"}, 0, "1\n"},
        {{"eval", "1/0"}, 1, "Error: Operador /: El denominador debe ser distinto de cero.\n"},
        {{"eval", "--lang", "EN", "1/0"}, 1, "Error: Operador /: denominator cannot be zero.\n"},
        {{"eval", "--lang", "en", "2x"}, 1, "Cannot understand expression: '2x'\n"},
        {{"eval", "--x", "1", "ln(x-1)"},
         1,
         "Error en Función 'ln'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que "
         "cero.\n"},
        {{"eval", "--graph", "f=x^2+1", "--x", "3", "2*f(x-1)"}, 0, "10\n"},
        {{"eval", "--graph", "f=x+1", "--graph", "g=f(x)*2", "--x", "3", "g(x)"},
         1,
         "Error: No se entiende el elemento: 'f((x))'\n"},
        {{"eval", "cos(90)"}, 0, "1,61554457443259E-15\n"},
    };
    for (const auto& c : casos) {
        const Salida s = correr(c.args);
        EXPECT_EQ(s.estado, c.estado) << c.args.back();
        EXPECT_EQ(s.out, c.out) << c.args.back();
        EXPECT_EQ(s.err, "") << c.args.back();
    }
}

TEST(OrdenEval, BadArgumentsGiveUsageAndStatus2) {
    const std::vector<std::string> casos[] = {
        {},
        {"evaluate", "x"},
        {"eval"},
        {"eval", "x", "y"},
        {"eval", "--x"},
        {"eval", "--x", "abc", "x"},
        {"eval", "--x", "1,2,3", "x"},
        {"eval", "--lang", "FR", "x"},
        {"eval", "--graph", "F=x", "x"},
        {"eval", "--graph", "fg=x", "x"},
        {"eval", "--graph", "f", "x"},
        {"eval", "--y", "1", "x"},
        {"code"},
        {"code", "--x", "1", "x"},
        {"selftest", "extra"},
    };
    for (const auto& args : casos) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 2);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find("Usage:"), std::string::npos);
    }
}

TEST(OrdenCode, PrintsTheCompiledCode) {
    const Salida s = correr({"code", "log(x*10-0,2)+sen(90)+sig x!"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, "5@(x*10-0,2)+10@(90)+3@x#0\n");
}

TEST(OrdenSelftest, Passes) {
    const Salida s = correr({"selftest"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, "");
}

}  // namespace
}  // namespace orv
