// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/orden.h"
#include "cli/correr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "apoyo/carpeta_temporal.h"
#include "cli/argumentos.h"
#include "engine/compilador.h"

namespace orv {
namespace {

using prueba::correr;
using prueba::Salida;

// Failures of the expression itself come back on standard output with status 1, and standard error
// stays empty in both outcomes. The rows pin exact text, so they fix the rules of evaluation too:
// 2^3^2 is 64 because powers group from the left, (2^3)^2, where the other grouping would give
// 512. A decimal is accepted with comma or point but printed with a comma. With f=x^2+1 and x=3,
// 2*f(x-1) is 2*f(2) = 2*5 = 10.
TEST(OrdenEval, ValuesAndFailures) {
    struct Caso {
        std::vector<std::string> args;
        int estado;
        const char* out;
    };
    // clang-format off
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
        {{"eval", "--x", "1", "ln(x-1)"}, 1, "Error en Función 'ln'\r\n\r\nDetalle: El logaritmando debe ser numérico y mayor que cero.\n"},
        {{"eval", "--graph", "f=x^2+1", "--x", "3", "2*f(x-1)"}, 0, "10\n"},
        {{"eval", "--graph", "f=x+1", "--graph", "g=f(x)*2", "--x", "3", "g(x)"}, 0, "8\n"},
        {{"eval", "--graph", "f=x^2", "--x", "2", "f(x+1)-f(x)"}, 0, "5\n"},
        {{"eval", "cos(90)"}, 0, "1,61554457443259E-15\n"},
        {{"eval", "--rad", "atn(1)"}, 0, "0,785398163397448\n"},
        {{"eval", "--rad", "sen(pi/2)"}, 0, "1\n"},
        {{"eval", "--rad", "--x", "1,5707963267949", "sen(x)"}, 0, "1\n"},
        {{"eval", "--x", "2", "--rad", "cos(x)"}, 0, "-0,416146836547142\n"},
        {{"eval", "--rad", "log(x*10-0,2)+sig x!", "--x", "1,02"}, 0, "2\n"},
    };
    // clang-format on
    for (const auto& c : casos) {
        const Salida s = correr(c.args);
        // The last argument labels a failure; it is the expression except in the row that puts --x
        // after it.
        EXPECT_EQ(s.estado, c.estado) << c.args.back();
        EXPECT_EQ(s.out, c.out) << c.args.back();
        EXPECT_EQ(s.err, "") << c.args.back();
    }
}

// A command line that cannot be understood ends with status 2, apart from the 1 of an expression
// that fails, and leaves standard output empty so that a script reading it gets no false result.
// The empty list stands for a call without any command.
TEST(OrdenEval, BadArgumentsGiveUsageAndStatus2) {
    // clang-format off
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
        {"code", "--lang", "FR", "x"},
        {"selftest", "extra"},
    };
    // clang-format on
    for (const auto& args : casos) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 2);
        EXPECT_EQ(s.out, "");
        // Only the word is looked for, so the usage text can change without touching this test.
        EXPECT_NE(s.err.find("Usage:"), std::string::npos);
    }
}

// Standard input of `total` copies of one character, as /dev/zero or `yes` give, counting
// how much of it was handed out.
class EntradaRepetida : public std::streambuf {
  public:
    // The block is filled once and handed out again and again, so a large total costs no more
    // memory than the block.
    EntradaRepetida(char c, std::size_t total) : total_(total) { bloque_.fill(c); }
    // Counts what was put in the get area, a block at a time, so it can run ahead of what the
    // reader really consumed by less than one block.
    std::size_t entregados() const { return entregados_; }

  protected:
    // The stream calls this when its get area is used up. With a total of 5000 it gives 4096
    // characters, then 904, then end of file.
    int_type underflow() override {
        // Must come before the subtraction below, which is unsigned; past this point at least one
        // character is left, so the block handed out is not empty.
        if (entregados_ >= total_) return traits_type::eof();
        const std::size_t n = std::min(bloque_.size(), total_ - entregados_);
        entregados_ += n;
        setg(bloque_.data(), bloque_.data(), bloque_.data() + n);
        // The conversion keeps a character such as '\xff' from being mistaken for end of file
        // where char is signed.
        return traits_type::to_int_type(bloque_[0]);
    }

  private:
    std::array<char, 4096> bloque_{};
    std::size_t total_;
    std::size_t entregados_ = 0;
};

// Standard input taken from a buffer for the life of the object.
class EntradaDe {
  public:
    // Swapping returns the previous buffer, kept for the destructor. The new one is not owned and
    // must outlive this object, so callers declare it first.
    explicit EntradaDe(std::streambuf* buffer) : anterior_(std::cin.rdbuf(buffer)) {}
    // A copy would put the old buffer back a second time, perhaps while another replacement is in
    // use.
    EntradaDe(const EntradaDe&) = delete;
    EntradaDe& operator=(const EntradaDe&) = delete;
    ~EntradaDe() {
        std::cin.rdbuf(anterior_);
        // An end of file or failure left by the reader must not carry over to the next test that
        // uses std::cin.
        std::cin.clear();
    }

  private:
    std::streambuf* anterior_;
};

// Locals are destroyed in reverse order, so std::cin has its own buffer back before this one goes
// away.
Salida correrConEntrada(const std::vector<std::string>& args, const std::string& entrada) {
    std::stringbuf buffer(entrada);
    EntradaDe de(&buffer);
    return correr(args);
}

const char* const textoLimiteEs =
    "Error de sintaxis.\r\nLa expresión es demasiado larga o tiene demasiados paréntesis "
    "anidados.\n";

// One line ending at the very end, \n or \r\n, is dropped; other line breaks reach the compiler
// and are refused. In "2 \n " the last character is a blank, so the break stays and shows up in
// the error as '2\n'.
TEST(OrdenEntrada, ADashReadsTheExpressionFromStandardInput) {
    struct Caso {
        std::vector<std::string> args;
        std::string entrada;
        const char* out;
    };
    // clang-format off
    const Caso casos[] = {
        {{"eval", "--x", "3", "-"}, "x^2\n", "9\n"},
        {{"eval", "-"}, "2*3\r\n", "6\n"},
        {{"eval", "-"}, "1+\n2\n", "Error: No se entiende el elemento: '\n2'\n"},
        {{"code", "-"}, "SEN (x) !\n", "10@(x)#0\n"},
        // Blanks do not count towards the limit, as the compiler drops them.
        {{"eval", "-"}, std::string(300000, ' ') + "1 + 1" + std::string(300000, ' '), "2\n"},
        {{"eval", "-"}, "2 \n ", "Error: No se entiende el elemento: '2\n'\n"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        const Salida s = correrConEntrada(c.args, c.entrada);
        // The expected status is read off the expected text: the failures here start with "Error"
        // and no value or code starts with E.
        EXPECT_EQ(s.estado, c.out[0] == 'E' ? 1 : 0) << c.out;
        EXPECT_EQ(s.out, c.out);
        EXPECT_EQ(s.err, "");
    }
}

// Reading has to stop by itself, since waiting for the end of such input would take in all that is
// offered. The language given by --lang applies to this failure as well.
TEST(OrdenEntrada, EndlessInputStopsPastTheCodeLimitWithItsText) {
    struct Caso {
        std::vector<std::string> args;
        char relleno;
        std::string out;
    };
    // clang-format off
    const Caso casos[] = {
        {{"eval", "-"}, '\0', textoLimiteEs},
        {{"eval", "--lang", "EN", "-"}, 'x', "Syntax error.\r\nThe expression is too long or too deeply nested.\n"},
        {{"code", "-"}, '1', textoLimiteEs},
        {{"eval", "-"}, ' ', textoLimiteEs},
    };
    // clang-format on
    for (const Caso& c : casos) {
        EntradaRepetida sinFin(c.relleno, std::size_t{256} << 20);
        EntradaDe de(&sinFin);
        const Salida s = correr(c.args);
        // Printed as a number because one of the fillers is the NUL character.
        EXPECT_EQ(s.estado, 1) << int(c.relleno);
        EXPECT_EQ(s.out, c.out) << int(c.relleno);
        // Far from the 256 MiB on offer: the blanks up to 64 MiB, anything else far less.
        EXPECT_LE(sinFin.entregados(), (c.relleno == ' ' ? 65u : 1u) << 20) << int(c.relleno);
    }
    // A code just within the limit from standard input still evaluates.
    std::string suma = "1";
    while (suma.size() + 2 <= limiteCodigo) suma += "+1";
    // The sum grows by two characters a step and stops at the limit or one short of it, so the
    // final line break must not count. Its length is odd and its value is length/2 + 1: "1+1+1"
    // has 5 characters, and 5/2 + 1 = 3.
    const Salida cabe = correrConEntrada({"eval", "-"}, suma + "\n");
    EXPECT_EQ(cabe.out, std::to_string(suma.size() / 2 + 1) + "\n");
}

// Functions become numbered codes, log 5@, sen 10@ and sig 3@, and ! becomes #0, while x stays as
// a name because nothing is evaluated. The blank after sig is dropped.
TEST(OrdenCode, PrintsTheCompiledCode) {
    const Salida s = correr({"code", "log(x*10-0,2)+sen(90)+sig x!"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, "5@(x*10-0,2)+10@(90)+3@x#0\n");
}

// Without a settings file the first non-empty value decides, in the order lcAll, lcMessages, lang:
// "C" in the first gives EN even when the other two are Spanish, while "" is passed over. The
// language code must match whole, so est_EE is not taken for es.
TEST(IdiomaPorDefecto, TheUsersSettingsFirstThenTheDesktop) {
    // The table below points to these folders, so they must live as long as it does. The last one
    // is left without a file on purpose.
    CarpetaTemporal conIngles, conEspanol, conOtro, sinArchivo;
    escribirBytes(conIngles / "config.ini", "EN\r\nTrue");
    escribirBytes(conEspanol / "config.ini", "ES\r\nFalse");
    escribirBytes(conOtro / "config.ini", "FR\r\nFalse");
    struct Caso {
        const CarpetaTemporal* carpeta;
        const char *lcAll, *lcMessages, *lang;
        const char* idioma;
    };
    // clang-format off
    const Caso casos[] = {
        {&conIngles,  nullptr, nullptr, "es_ES.UTF-8", "EN"},
        {&conEspanol, nullptr, nullptr, "en_US.UTF-8", "ES"},
        {&conOtro,    nullptr, nullptr, "en_US.UTF-8", "ES"},  // taken as Spanish
        {&sinArchivo, nullptr, nullptr, "es_AR.UTF-8", "ES"},
        {&sinArchivo, nullptr, nullptr, "es",          "ES"},
        {&sinArchivo, nullptr, nullptr, "es@euro",     "ES"},
        {&sinArchivo, nullptr, nullptr, "en_GB.UTF-8", "EN"},
        {&sinArchivo, nullptr, nullptr, "C",           "EN"},
        {&sinArchivo, nullptr, nullptr, "est_EE",      "EN"},
        {&sinArchivo, nullptr, nullptr, nullptr,       "EN"},
        {&sinArchivo, "es_MX.UTF-8", nullptr, "en_US", "ES"},
        {&sinArchivo, "", "es_ES", "en_US",            "ES"},
        {&sinArchivo, "", "", "es_ES",                 "ES"},
        {&sinArchivo, "C", "es_ES", "es_ES",           "EN"},
        {nullptr,     nullptr, nullptr, "es_CL.UTF-8", "ES"},  // no settings folder
    };
    // clang-format on
    for (const Caso& c : casos) {
        // A null pointer in the table becomes an empty path, which stands for having no settings
        // folder.
        const std::filesystem::path carpeta = c.carpeta ? c.carpeta->ruta() : "";
        // The label replaces a null lang with "-", because streaming a null char pointer is
        // undefined.
        EXPECT_EQ(idiomaPorDefecto(carpeta, c.lcAll, c.lcMessages, c.lang), c.idioma)
            << carpeta << " " << (c.lang ? c.lang : "-");
    }
    // The settings are read, never made.
    EXPECT_TRUE(sinArchivo.nombres().empty());
}

// The fourth argument of ejecutarOrden is the language used when --lang is absent, so the rows
// with --lang pass the opposite one to show which wins. After "--" the text --lang is an
// expression, not an option, and the default still holds.
TEST(IdiomaPorDefecto, ACommandLineWithoutLangSpeaksTheDefaultAndLangWins) {
    struct Caso {
        std::vector<std::string> args;
        const char* idioma;
        const char* out;
    };
    // clang-format off
    const Caso casos[] = {
        {{"eval", "1/0"}, "EN", "Error: Operador /: denominator cannot be zero.\n"},
        {{"eval", "1/0"}, "ES", "Error: Operador /: El denominador debe ser distinto de cero.\n"},
        {{"eval", "--lang", "ES", "1/0"}, "EN", "Error: Operador /: El denominador debe ser distinto de cero.\n"},
        {{"eval", "--lang", "en", "1/0"}, "ES", "Error: Operador /: denominator cannot be zero.\n"},
        {{"eval", "--", "--lang"}, "EN", "Cannot understand expression: '-'\n"},
        {{"check", std::string(ORV_TEST_DATA) + "/documentos/roto_sin_version.orv"}, "EN", "File you try to open is uncompatible with that program version.\n"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        std::ostringstream out, err;
        ejecutarOrden(c.args, out, err, c.idioma);
        // eval answers on standard output, failures or not; the other commands fail on the error stream.
        const std::string dicho = c.args[0] == "eval" ? out.str() : err.str();
        // Only the start is compared, as a command may add more after the message; a shorter
        // answer still fails.
        EXPECT_EQ(dicho.substr(0, std::string_view(c.out).size()), c.out) << c.args.back() << " " << c.idioma;
        if (c.args[0] != "eval") {
            EXPECT_EQ(out.str(), "") << c.args.back();
        }
    }
    std::ostringstream out, err;
    // An unknown language is a usage error, not a reason to fall back on the default.
    EXPECT_EQ(ejecutarOrden({"eval", "--lang", "FR", "1"}, out, err, "EN"), 2);
}

// Success is silent: a script needs only the status.
TEST(OrdenSelftest, Passes) {
    const Salida s = correr({"selftest"});
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.out, "");
}

}  // namespace
}  // namespace orv
