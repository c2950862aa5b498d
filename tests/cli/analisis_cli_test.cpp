// SPDX-License-Identifier: GPL-3.0-or-later
// roots, intersect, table, deriv and integrate on a document with every kind of graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/carpeta_temporal.h"
#include "cli/correr.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "programa/programa.h"

namespace orv {
namespace {

using prueba::correr;
using prueba::Salida;

// Its view is -3,5..7,25; a parametric "a", a circumference "c" of radius 2 at the origin, an
// ellipse "e" of centre (1; 0) and semi-axes 3 and 2, f = x^2, a sheaf g = P*x with P from 1
// to 5, a hyperbola "h" with a = 1, c = 2, and a parabola q = x^2/4 + 1.
const std::string documento = std::string(ORV_TEST_DATA) + "/documentos/completo.orv";

// Splits printed text at '\n'. The newline that ends the last line adds no empty element, and
// empty text gives an empty vector, so a row that expects `{}` demands that nothing at all was
// printed. A blank line in the middle is kept as an empty string and would make a comparison fail.
std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

// One row of the table below. `args` leaves out the document and the language, which the test puts
// in. `estado` decides how `out` is read: with 0 it is the full list of output lines, otherwise
// only its first element is used.
struct CasoSalida {
    std::vector<std::string> args;
    int estado;
    std::vector<std::string> out;  // the lines printed, or the start of standard error
};

// The fixture holds no state. It exists so that each row runs and is reported as a test of its
// own.
class OrdenesAnalisis : public ::testing::TestWithParam<CasoSalida> {};

// Turns a row into a full command line, runs it and checks both streams, so that a result never
// comes with a message and a failure never comes with a partial result.
TEST_P(OrdenesAnalisis, PrintTheirResultsOneALine) {
    const CasoSalida& c = GetParam();
    std::vector<std::string> args = c.args;
    // The document goes right after the command, where the program expects it: {"roots", "f"}
    // becomes roots, the document, f, --lang, EN. A row therefore needs the command and at least
    // one more argument, which the failure message below reads as args[2].
    args.insert(args.begin() + 1, documento);
    // The rows quote messages in English, so the language is fixed here and does not depend on the
    // program's default.
    args.insert(args.end(), {"--lang", "EN"});
    const Salida s = correr(args);
    EXPECT_EQ(s.estado, c.estado) << args[0] << " " << args[2] << ": " << s.err;
    // On success the lines must match in number, order and text. Standard error must be empty, so
    // a stray warning fails the row even when the numbers are right.
    if (c.estado == 0) {
        EXPECT_EQ(lineas(s.out), c.out) << s.err;
        EXPECT_EQ(s.err, "");
    } else {
        EXPECT_EQ(s.out, "");
        // A failing row must bring some text to look for. Without this stop, reading out[0] of an
        // empty vector would be undefined.
        ASSERT_FALSE(c.out.empty());
        // A search for a fragment, so a prefix before the message or more text after it does not
        // matter.
        EXPECT_NE(s.err.find(c.out[0]), std::string::npos) << s.err;
    }
}

// The depth of the lower half of the circle at x=1: 4 - 1^2 = 3. It is written with aTexto so that
// the expected cell carries the digits and the decimal mark of the program's own number format,
// not a copy typed by hand.
const std::string raiz3 = aTexto(std::sqrt(3.0));
// With u = x^2, squaring gives u^2 = 4 - u, whose positive solution is u = (raiz2(17) - 1)/2,
// about 1,5616. So x is about 1,2496 on either side of 0 and the height of both points is cruce *
// cruce = u.
const double cruce = std::sqrt((std::sqrt(17.0) - 1) / 2);  // x^2 = raiz2(4 - x^2)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, OrdenesAnalisis, ::testing::Values(
    CasoSalida{{"roots", "f"}, 0, {"0"}},
    CasoSalida{{"roots", "c+"}, 0, {"-2", "2"}},
    CasoSalida{{"roots", "e-"}, 0, {"-2", "4"}},
    CasoSalida{{"roots", "h+", "--from", "-3", "--to", "3"}, 0, {"-1", "1"}},
    CasoSalida{{"roots", "g", "--p", "3"}, 0, {"0"}},
    CasoSalida{{"roots", "q"}, 0, {}},
    CasoSalida{{"roots", "f", "--from", "1", "--to", "5"}, 0, {}},
    // A sheaf is its last member, as the plot window analyses the member it draws last.
    CasoSalida{{"intersect", "f", "g"}, 0, {"0\t0", "5\t25"}},
    CasoSalida{{"intersect", "f", "g", "--p", "1"}, 0, {"0\t0", "1\t1"}},
    CasoSalida{{"deriv", "g", "7"}, 0, {"5"}},
    CasoSalida{{"table", "--graph", "g", "--from", "2", "--to", "2", "--step", "1"}, 0,
               {"x\tg", "2\t10"}},
    CasoSalida{{"roots", "g", "--p", "99"}, 1,
               {"P=99 is not a member of sheaf g: its members run from 1 to 5 in steps of 1."}},
    CasoSalida{{"roots", "g", "--p", "2,5"}, 1, {"P=2,5 is not a member of sheaf g"}},
    CasoSalida{{"deriv", "g", "1", "--p", "0"}, 1, {"P=0 is not a member of sheaf g"}},
    CasoSalida{{"intersect", "f", "f"}, 1, {"The graphs coincide from x=-3,5 to x=7,25."}},
    CasoSalida{{"intersect", "f", "g", "--p", "2"}, 0, {"0\t0", "2\t4"}},
    CasoSalida{{"intersect", "c+", "f"}, 0, {aTexto(-cruce) + "\t" + aTexto(cruce * cruce),
                                            aTexto(cruce) + "\t" + aTexto(cruce * cruce)}},
    CasoSalida{{"table", "--graph", "f", "--graph", "c-", "--from", "1", "--to", "2", "--step", "1"},
               0, {"x\tf\tc-", "1\t1\t-" + raiz3, "2\t4\t0"}},
    CasoSalida{{"table", "--csv", "--graph", "f", "--from", "-0,5", "--to", "0.5", "--step", "0,5"},
               0, {"x,f", "-0.5,0.25", "0,0", "0.5,0.25"}},
    CasoSalida{{"deriv", "f", "3"}, 0, {"6"}},
    CasoSalida{{"deriv", "f", "-1,5", "--order", "2"}, 0, {"2"}},
    CasoSalida{{"deriv", "g", "7", "--p", "4"}, 0, {"4"}},
    CasoSalida{{"deriv", "f", "0"}, 0, {"0"}},
    CasoSalida{{"roots", "a"}, 1, {"Graph a is a parametric curve"}},
    CasoSalida{{"roots", "c"}, 1, {"choose its upper half (c+)"}},
    CasoSalida{{"roots", "f+"}, 1, {"Graph f has no halves."}},
    CasoSalida{{"intersect", "f", "z"}, 1, {"There is no graph z."}},
    CasoSalida{{"deriv", "c+", "2"}, 1, {"no derivative at x=2: the function fails near it"}},
    CasoSalida{{"integrate", "c+", "0", "3"}, 1, {"The function fails at x="}},
    CasoSalida{{"table", "--graph", "f", "--from", "0", "--to", "1", "--step", "0,000001"},
               1, {"more than 100000 rows"}}));
// clang-format on

// A --p where no graph named is a sheaf changes nothing: the result as without it, and a
// line on standard error; one sheaf among the graphs named takes it silently.
TEST(OrdenesAnalisisCli, APThatMeetsNoSheafIsToldAndChangesNothing) {
    // The whole of standard error is compared with this, final newline included, so the notice
    // must come once and alone. The runs below give no --lang and still expect this wording.
    const std::string aviso = "orv-cli: --p: no graph named is a sheaf; P is not used\n";
    struct Caso {
        std::vector<std::string> args;
        // Points into `aviso` or at a literal. `aviso` has to outlive the cases and stay unchanged
        // while they are used.
        const char* err;
    };
    // integrate, intersect and table appear both with and without the sheaf g, because they can
    // name two graphs and one sheaf among them is enough to silence the notice. roots and deriv
    // take a single graph here and appear with f.
    for (const Caso& c :
         {Caso{{"roots", documento, "f"}, aviso.c_str()},
          Caso{{"deriv", documento, "f", "3"}, aviso.c_str()},
          Caso{{"integrate", documento, "f", "0", "3"}, aviso.c_str()},
          Caso{{"integrate", documento, "f", "0", "3", "--minus", "q"}, aviso.c_str()},
          Caso{{"integrate", documento, "f", "0", "3", "--minus", "g"}, ""},
          Caso{{"intersect", documento, "f", "q"}, aviso.c_str()},
          Caso{{"intersect", documento, "f", "g"}, ""},
          Caso{{"table", documento, "--graph", "f", "--from", "0", "--to", "1", "--step", "1"},
               aviso.c_str()},
          Caso{{"table", documento, "--graph", "f", "--graph", "g", "--from", "0", "--to", "1",
                "--step", "1"},
               ""}}) {
        // The run without --p is the reference. If it fails there is nothing to compare with, so
        // the test stops there.
        const Salida sin = correr(c.args);
        ASSERT_EQ(sin.estado, 0) << c.args[0] << ": " << sin.err;
        std::vector<std::string> conP = c.args;
        // 2 is a member of g, which runs from 1 to 5, so the cases that name g succeed too. A
        // value such as 99 would turn them into failures and hide what is tested.
        conP.insert(conP.end(), {"--p", "2"});
        const Salida con = correr(conP);
        EXPECT_EQ(con.estado, 0) << c.args[0] << ": " << con.err;
        EXPECT_EQ(con.err, c.err) << c.args[0] << " " << c.args[2];
        // Without a sheaf named the output is that without --p (with one, its member 2's).
        if (!std::string(c.err).empty()) {
            // Cases with g are left out because their result may rightly change: f and g meet at 0
            // and 5 by default, but at 0 and 2 with P=2.
            EXPECT_EQ(con.out, sin.out) << c.args[0];
        }
    }
}

// Reads the three printed lines back as numbers and compares them with values worked out by hand.
// The test relies on their order: integral, area, error.
TEST(OrdenesAnalisisCli, IntegrateGivesTheIntegralTheAreaAndTheError) {
    struct Caso {
        std::vector<std::string> args;
        // `integral` counts stretches below the axis as negative and `area` counts them as
        // positive. They differ only in the last case, the one whose difference changes sign.
        double integral, area;
    };
    const double pi = 3.14159265358979323846;
    // x^2 over the view -3,5..7,25; the upper half of the circle; x^2 - (x^2/4 + 1) on 0..3,
    // which crosses at 2/raiz2(3).
    const double corte = 2 / std::sqrt(3.0);
    // The antiderivative of x^2 - (x^2/4 + 1) = 0,75x^2 - 1 that is 0 at 0, so the integral on
    // 0..3 is g(3) = 6,75 - 3 = 3,75. Up to the crossing, about 1,1547, it falls to about -0,7698.
    // The area turns that stretch positive: -g(corte) + (g(3) - g(corte)) = g(3) - 2g(corte),
    // about 5,2896.
    auto g = [](double x) { return 0.75 * x * x * x / 3 - x; };
    // Without bounds the integral runs over the document's view: (7,25^3 + 3,5^3)/3, about
    // 141,3177. The half circle of radius 2 gives half of 4*pi.
    for (const Caso& c : {Caso{{"integrate", documento, "f"},
                               (std::pow(7.25, 3) + std::pow(3.5, 3)) / 3,
                               (std::pow(7.25, 3) + std::pow(3.5, 3)) / 3},
                          Caso{{"integrate", documento, "c+", "-2", "2"}, 2 * pi, 2 * pi},
                          Caso{{"integrate", documento, "f", "0", "3", "--minus", "q"},
                               g(3),
                               -2 * g(corte) + g(3)}}) {
        const Salida s = correr(c.args);
        ASSERT_EQ(s.estado, 0) << s.err;
        const std::vector<std::string> l = lineas(s.out);
        // Must come before l[0], l[1] and l[2] are read. A missing line then stops the test with
        // the output shown.
        ASSERT_EQ(l.size(), 3u) << s.out;
        double integral, area, error;
        // The three variables get their values here. The && stops at the first line that does not
        // read as a number, and the ASSERT then leaves the test before any of them is used.
        ASSERT_TRUE(aNumero(l[0], integral) && aNumero(l[1], area) && aNumero(l[2], error));
        // The tolerance is relative, so it suits results of about 4 and of about 141 alike. fabs
        // keeps it positive should a case with a negative integral be added.
        EXPECT_NEAR(integral, c.integral, 1e-12 * std::fabs(c.integral)) << c.args[2];
        EXPECT_NEAR(area, c.area, 1e-12 * c.area) << c.args[2];
        // The printed error is itself under test: it may not be negative, and it has to claim a
        // precision as good as the one just demanded of the result.
        EXPECT_GE(error, 0);
        EXPECT_LE(error, 1e-12 * c.area);
    }
}

// The expected cell is not typed in: the evaluator is asked for its own failure text, that text is
// put on one line, and the table must print the same.
TEST(OrdenesAnalisisCli, AFailedCellHoldsTheEvaluatorsTextOnOneLine) {
    Programa p;
    // Must be the language given to the command below, or the two texts would differ.
    p.traduccion.idioma = "EN";
    double y;
    std::string texto;
    // At x=3 the radicand is 4 - 9 = -5, so the evaluation fails and leaves its reason in `texto`.
    // It is the same radicand as that of c+, the upper half of the circle of radius 2.
    ASSERT_FALSE(p.evaluador.evaluar(3, compilar("raiz2(4-x^2)"), y, texto));
    std::string unaLinea;
    // Folds line breaks as the table does: a run of '\r' and '\n' becomes one space, and breaks at
    // the start or after a space add nothing. "A\r\nB" becomes "A B", while a break at the very
    // end leaves one space behind.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n') {
            unaLinea += texto[i];
        } else if (!unaLinea.empty() && unaLinea.back() != ' ') {
            unaLinea += ' ';
        }
    }
    // Equal bounds give a table of one row, at x=3.
    const Salida s = correr({"table", documento, "--graph", "c+", "--from", "3", "--to", "3",
                             "--step", "1", "--lang", "EN"});
    // A cell that cannot be computed does not make the command fail: the table is still printed
    // and the status is 0.
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(lineas(s.out), (std::vector<std::string>{"x\tc+", "3\t" + unaLinea}));
}

// A document from elsewhere whose equation the evaluator cannot read: its failure text quotes
// the equation, with a terminal title (ESC ] 0 ; ... BEL), a Latin-1 letter and U+009B.
TEST(OrdenesAnalisisCli, AFailedCellReachesTheTerminalAsTextInUtf8) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "ajeno.orv").string();
    // save tests an equation before it writes it, so a broken one cannot be stored this way. A
    // valid document is saved first and its bytes are changed afterwards.
    ASSERT_EQ(correr({"save", ruta, "--graph", "f=x+7"}).estado, 0);
    std::string texto = leerBytes(ruta);
    // Changes each place where the document holds the equation. The loop ends because the new text
    // does not contain "x+7" itself.
    for (std::size_t i; (i = texto.find("x+7")) != std::string::npos;)
        texto.replace(i, 3, "x\x1b]0;hola\x07+\xf1\xc2\x9b(");
    escribirBytes(ruta, texto);
    // The empty format stands for the default, cells parted by tabs.
    for (const char* formato : {"", "--csv"}) {
        std::vector<std::string> args{"table", ruta, "--graph", "f", "--from", "0",
                                      "--to",  "1",  "--step",  "1", "--lang", "EN"};
        // An empty string would be passed on as an argument of its own, so it is left out.
        if (*formato) args.push_back(formato);
        const Salida s = correr(args);
        ASSERT_EQ(s.estado, 0) << s.err;
        const std::vector<std::string> l = lineas(s.out);
        // The header and the rows for x=0 and x=1. The size is checked before l[1] and l[2] are
        // read.
        ASSERT_EQ(l.size(), 3u) << s.out;
        for (const std::string& fila : {l[1], l[2]}) {
            // ESC, BEL and U+009B in its two UTF-8 bytes. None of them may reach the output, where
            // a terminal could act on it.
            for (const char* control : {"\x1b", "\x07", "\xc2\x9b"})
                EXPECT_EQ(fila.find(control), std::string::npos) << formato << ": " << fila;
            // Each control character becomes one '?', also U+009B, which takes two bytes. The lone
            // byte F1 is read as Latin-1 and comes out as the two UTF-8 bytes of the same letter.
            EXPECT_NE(fila.find("x?]0;hola?+\xc3\xb1?("), std::string::npos)
                << formato << ": " << fila;
            // Two cells: the x and the failure.
            EXPECT_EQ(std::count(fila.begin(), fila.end(), *formato ? ',' : '\t'), 1) << fila;
        }
    }
}

// Never "no roots" when the search could not look, nor an incomplete list passed off as whole.
TEST(OrdenesAnalisisCli, WhatTheSearchCannotAnswerIsAFailureNamingIt) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "raros.orv").string();
    // Four graphs that strain the search: `a` has a negative radicand at every x, `b` oscillates
    // without end near 0, and `h` and `k` are plain but are searched over enormous intervals.
    // Saving accepts `a` although it has no value anywhere.
    ASSERT_EQ(correr({"save", ruta, "--graph", "a=raiz2(-1-x^2)", "--graph", "b=sen(1/x)",
                      "--graph", "h=x", "--graph", "k=x^2-4"})
                  .estado,
              0);
    // `out` is the exact output when `estado` is 0. Otherwise it holds roots that must be among
    // those printed, and `err` is a fragment of standard error.
    struct Caso {
        std::vector<std::string> args;
        int estado;
        std::vector<std::string> out;
        const char* err;
    };
    // x = x^2 - 4
    const double menor = (1 - std::sqrt(17.0)) / 2, mayor = (1 + std::sqrt(17.0)) / 2;
    // clang-format off
    for (const Caso& c : {
             // In degrees sen(1/x) is 0 where 1/x is a multiple of 180, so the two roots asked of
             // `b` are -1/180 and -1/360. The wide intervals test overflow: at 1E200 the square
             // would be 1E400, beyond a double, and the roots -2 and 2 must still be found.
             Caso{{"roots", ruta, "a"}, 1, {}, "no value at any sample of the interval:\nError"},
             Caso{{"intersect", ruta, "a", "h"}, 1, {}, "no value at any sample"},
             Caso{{"intersect", ruta, "h", "a"}, 1, {}, "no value at any sample"},
             // The roots the samples reach beside a gap toward which the sign flips without end.
             Caso{{"roots", ruta, "b"}, 1, {"-0,00555555555555556", "-0,00277777777777778"},
                  "than the search can tell apart"},
             Caso{{"roots", ruta, "h", "--from", "-1E308", "--to", "1E308"}, 0, {"0"}, ""},
             Caso{{"roots", ruta, "k", "--from", "-1E200", "--to", "1E200"}, 0, {"-2", "2"}, ""},
             Caso{{"intersect", ruta, "h", "k", "--from", "-1E200", "--to", "1E200"}, 0,
                  {aTexto(menor) + "\t" + aTexto(menor), aTexto(mayor) + "\t" + aTexto(mayor)}, ""},
             // x^2 overflows at every equal step; the samples near 0 find the points.
             Caso{{"intersect", ruta, "h", "k", "--from", "-1E300", "--to", "1E300"}, 0,
                  {aTexto(menor) + "\t" + aTexto(menor), aTexto(mayor) + "\t" + aTexto(mayor)}, ""},
         }) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--lang", "EN"});
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, c.estado) << c.args[2] << ": " << s.err;
        if (c.estado == 0) {
            EXPECT_EQ(s.err, "");
            EXPECT_EQ(lineas(s.out), c.out);
        } else {
            // The failure has to say why the answer is missing or incomplete. The status alone
            // would not tell these cases apart.
            EXPECT_NE(s.err.find(c.err), std::string::npos) << s.err;
            // The roots that were found are still given.
            const std::vector<std::string> l = lineas(s.out);
            // Checks that the expected roots are among the printed ones, with others allowed
            // between them. std::includes needs both lists in increasing order under the same
            // comparison, so the lines are compared as numbers; as text, "-0,002" would come
            // before "-0,005". An empty expected list passes.
            EXPECT_TRUE(std::includes(l.begin(), l.end(), c.out.begin(), c.out.end(),
                                      [](const std::string& p, const std::string& q) {
                                          double u = 0, v = 0;
                                          aNumero(p, u);
                                          aNumero(q, v);
                                          return u < v;
                                      }))
                << s.out;
        }
    }
    // clang-format on
}

// Underflow to 0 is said as values too small to tell from 0, a stretch that is 0 of its own
// as roots everywhere: both a failure (exit 1) on standard error, nothing listed.
TEST(OrdenesAnalisisCli, UnderflowIsNotCalledAStretchOfRoots) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "ceros.orv").string();
    // exp(x) drops below the smallest double near x=-745, x^200 at 0,02 would be about 1E-340, and
    // exp(-1/x^2) vanishes around 0. None of these is truly 0 there, save p at x=0. In contrast,
    // abs(x)-x is exactly 0 from x=0 on.
    ASSERT_EQ(correr({"save", ruta, "--graph", "e=exp(x)", "--graph", "p=x^200", "--graph",
                      "q=exp(-1/x^2)", "--graph", "z=abs(x)-x", "--graph", "d=exp(2*x)"})
                  .estado,
              0);
    // `en` and `es` are fragments of the same message in each language, both looked for in
    // standard error.
    struct Caso {
        std::vector<std::string> args;
        const char* en;
        const char* es;
    };
    // clang-format off
    for (const Caso& c : {
             // In the case with `e` and `d` both graphs underflow over most of -1000..-700, so
             // their difference reads 0 without the graphs meeting.
             Caso{{"roots", ruta, "e", "--from", "-1000", "--to", "1000"},
                  "the function's values are too small to tell from 0: the roots there cannot be told.",
                  "los valores de la función son demasiado pequeños para distinguirlos de 0"},
             Caso{{"roots", ruta, "p", "--from", "-1", "--to", "1"},
                  "From x=-0,02", "De x=-0,02"},
             Caso{{"roots", ruta, "q", "--from", "-400", "--to", "400"},
                  "the roots there cannot be told.", "allí no se distinguen sus raíces."},
             Caso{{"intersect", ruta, "e", "d", "--from", "-1000", "--to", "-700"},
                  "the graphs differ by too little to tell from 0: where they meet there cannot be told.",
                  "la diferencia de los gráficos es demasiado pequeña para distinguirla de 0"},
             Caso{{"roots", ruta, "z", "--from", "-1", "--to", "1"},
                  "The function is 0 from x=0 to x=1: every x there is a root.",
                  "La función vale 0 de x=0 a x=1: cada x de ese tramo es una raíz."},
         }) {
        // clang-format on
        for (const char* idioma : {"EN", "ES"}) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--lang", idioma});
            const Salida s = correr(args);
            EXPECT_EQ(s.estado, 1) << c.args[2] << ": " << s.err;
            EXPECT_EQ(s.out, "") << c.args[2];
            // The language is turned into a std::string first because == between two char pointers
            // would compare addresses, not letters.
            EXPECT_NE(s.err.find(std::string(idioma) == "EN" ? c.en : c.es), std::string::npos)
                << c.args[2] << " " << idioma << ": " << s.err;
            // True when the message claims that a whole stretch consists of roots, in either
            // language.
            const bool raices = s.err.find("every x there") != std::string::npos ||
                                s.err.find("cada x de ese") != std::string::npos;
            // Tested in both directions: only `z` may be described that way, and `z` has to be.
            EXPECT_EQ(raices, c.args[2] == "z") << s.err;
        }
    }
}

// The members of a sheaf stepped by a decimal: a typed member is one though its sum differs
// in the last bits (0,1 + 0,1 + 0,1 is no 0,3), and the default is where the stepping ends.
TEST(OrdenesAnalisisCli, ASheafsMembersAreItsSteps) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "haz.orv").string();
    std::string texto = leerBytes(documento);
    // The sheaf's range is edited in the document's bytes, to P from 0 to 1 by 0,1. The '\r' in
    // the last pair makes the match cover the whole value, so that a longer number starting with 1
    // is not taken for it.
    for (const auto& [viejo, nuevo] : {std::pair<std::string, std::string>{"inicio=1", "inicio=0"},
                                       {"fin=5", "fin=1"},
                                       {"variacion=1\r", "variacion=0,1\r"}}) {
        const std::size_t i = texto.find(viejo);
        // replace would throw with npos, so a fixture that no longer holds the key stops the test
        // here and is named.
        ASSERT_NE(i, std::string::npos) << viejo;
        texto.replace(i, viejo.size(), nuevo);
    }
    escribirBytes(ruta, texto);
    struct Caso {
        std::vector<std::string> args;
        int estado;
        std::string out;
    };
    // The derivative of P*x is P, so the printed number shows which member was used. Without --p
    // it is the last one, 1. The value 0,35 falls between two steps and 1,1 lies past the end, so
    // both are refused with nothing on standard output.
    for (const Caso& c : {Caso{{"deriv", ruta, "g", "2"}, 0, "1\n"},
                          Caso{{"deriv", ruta, "g", "2", "--p", "0,3"}, 0, "0,3\n"},
                          Caso{{"deriv", ruta, "g", "2", "--p", "0"}, 0, "0\n"},
                          Caso{{"deriv", ruta, "g", "2", "--p", "0,35"}, 1, ""},
                          Caso{{"deriv", ruta, "g", "2", "--p", "1,1"}, 1, ""}}) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--lang", "EN"});
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, c.estado) << args.back() << ": " << s.err;
        EXPECT_EQ(s.out, c.out);
        if (c.estado) {
            // The refusal gives the edited range, which shows that it was read from this document.
            EXPECT_NE(s.err.find("run from 0 to 1 in steps of 0,1"), std::string::npos) << s.err;
        }
    }
    // The default member is the last one by its own value: -5 stepped 200 times by 0,05 sums
    // to 4,99999999999998, while the member is 5 (the plot window's analysis says so too).
    texto = leerBytes(documento);
    // P now runs from -5 by 0,05, and the end stays at the document's own 5.
    for (const auto& [viejo, nuevo] : {std::pair<std::string, std::string>{"inicio=1", "inicio=-5"},
                                       {"variacion=1\r", "variacion=0,05\r"}})
        texto.replace(texto.find(viejo), viejo.size(), nuevo);
    escribirBytes(ruta, texto);
    // Three commands that choose the default member must agree on 5: the slope, the value at x=1,
    // and the crossing with x^2 at x=5, height 25. A member of 4,99999999999998 would show in the
    // printed digits.
    for (const auto& [args, out] :
         {std::pair<std::vector<std::string>, std::string>{{"deriv", ruta, "g", "2"}, "5\n"},
          {{"table", ruta, "--graph", "g", "--from", "1", "--to", "1", "--step", "1"},
           "x\tg\n1\t5\n"},
          {{"intersect", ruta, "f", "g"}, "0\t0\n5\t25\n"}}) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 0) << args[0] << ": " << s.err;
        EXPECT_EQ(s.out, out) << args[0];
    }
}

// Arguments that cannot be understood give status 2, apart from the 1 of a request that is
// understood but fails. Among them are a missing or extra graph, names that are not one lower-case
// letter, an order of 3, and 1e999, which no double can hold.
TEST(OrdenesAnalisisCli, BadArgumentsExitTwoWithTheUsage) {
    // clang-format off
    const std::vector<std::vector<std::string>> casos = {
        {"roots", documento},
        {"roots", documento, "f", "g"},
        {"roots", documento, "ff"},
        {"roots", documento, "F"},
        {"roots", documento, "f", "--from", "uno"},
        {"roots", documento, "f", "--p", "x"},
        {"intersect", documento, "f"},
        {"table", documento, "--from", "0", "--to", "1", "--step", "1"},
        {"table", documento, "--graph", "f", "--from", "0", "--to", "1"},
        {"deriv", documento, "f"},
        {"deriv", documento, "f", "1", "--order", "3"},
        {"deriv", documento, "f", "1e999"},
        {"integrate", documento, "f", "0"},
        {"integrate", documento, "f", "0", "b"},
    };
    // clang-format on
    for (const auto& args : casos) {
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 2) << args[0] << " " << args.back();
        // No result may come before the usage text, which belongs on standard error.
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find("Usage:"), std::string::npos);
    }
}

TEST(OrdenesAnalisisCli, AMissingDocumentIsAFailureNamingIt) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "no.orv").string();
    // Two commands are tried, to see that the failure to load is reported alike whichever of them
    // asked for the document.
    for (const char* orden : {"roots", "deriv"}) {
        std::vector<std::string> args{orden, ruta, "f"};
        // deriv also needs a point. Without it the command would end with status 2 before the
        // missing document mattered.
        if (std::string(orden) == "deriv") args.push_back("1");
        const Salida s = correr(args);
        EXPECT_EQ(s.estado, 1);
        EXPECT_NE(s.err.find(ruta), std::string::npos) << s.err;
    }
}

// No command after save names the unit: it has to come from the document alone.
TEST(OrdenesAnalisisCli, ADocumentInRadiansIsAnalysedInRadians) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "rad.orv").string();
    ASSERT_EQ(correr({"save", ruta, "--rad", "--graph", "s=sen(x)"}).estado, 0);
    const double pi = 3.14159265358979323846;
    // From 1 to 7 the sine in radians is 0 at pi and 2*pi, about 3,14 and 6,28. The bounds leave
    // out 0 and 3*pi. In degrees there would be no root here, since the first one above 0 is 180.
    const Salida s = correr({"roots", ruta, "s", "--from", "1", "--to", "7"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(lineas(s.out), (std::vector<std::string>{aTexto(pi), aTexto(2 * pi)}));
    // The slope of the sine at 0 is 1 in radians; in degrees it would be pi/180, about 0,01745.
    EXPECT_EQ(lineas(correr({"deriv", ruta, "s", "0"}).out), std::vector<std::string>{"1"});
    // Only the first line, the integral, is compared: over half a turn of the sine it is exactly
    // 2.
    EXPECT_EQ(lineas(correr({"integrate", ruta, "s", "0", aTexto(pi)}).out)[0], "2");
}

TEST(OrdenesAnalisisCli, AnIntegrablePoleIsAFailureNotANumber) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "polo.orv").string();
    ASSERT_EQ(correr({"save", ruta, "--graph", "r=1/raiz2(x)"}).estado, 0);
    // The integral of 1/raiz2(x) from 0 to 1 exists and is 2, but the function grows without bound
    // toward 0. The command has to refuse with the place of the trouble and print no number.
    const Salida s = correr({"integrate", ruta, "r", "0", "1", "--lang", "ES"});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find("La función no está acotada cerca de x=0"), std::string::npos) << s.err;
}

TEST(OrdenesAnalisisCli, ManyRootsEndWithTheCountOfTheRest) {
    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta.ruta() / "seno.orv").string();
    ASSERT_EQ(correr({"save", ruta, "--graph", "s=sen(x)"}).estado, 0);
    // In degrees the roots are the multiples of 180. Starting at 1 leaves out 0 and ending at
    // 36001 takes in 36000, so there are 36000/180 = 200 of them.
    const Salida s = correr({"roots", ruta, "s", "--from", "1", "--to", "36001", "--lang", "ES"});
    ASSERT_EQ(s.estado, 0) << s.err;
    const std::vector<std::string> l = lineas(s.out);
    // 100 roots and one closing line that counts the 100 left out. The size is checked before the
    // first and last lines are read.
    ASSERT_EQ(l.size(), 101u);
    EXPECT_EQ(l[0], "180");
    EXPECT_EQ(l.back(), "y 100 más");
}

}  // namespace
}  // namespace orv
