// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/orden.h"

#include <ostream>
#include <string_view>

#include "cli/argumentos.h"
#include "cli/ordenes.h"

namespace orv {

namespace {

constexpr const char* uso =
    "Usage:\n"
    "  orv-cli eval [--lang ES|EN] [--x N] [--t N] [--p N] [--graph NAME=EQUATION]... "
    "EXPRESSION\n"
    "      Evaluates EXPRESSION at x (default 0); each --graph defines an explicit function\n"
    "      that EXPRESSION may refer to. Prints the value, or the failure text and exits 1.\n"
    "  orv-cli code [--lang ES|EN] EXPRESSION\n"
    "      Prints the compiled code of EXPRESSION.\n"
    "  An EXPRESSION of \"-\" is read from standard input.\n"
    "  orv-cli selftest [--lang ES|EN]\n"
    "      Runs the start-up self-test of the evaluator.\n"
    "  orv-cli check FILE.orv [--lang ES|EN]\n"
    "      Loads a document and prints its view fields and graphs.\n"
    "  orv-cli save FILE.orv [--from DOC.orv] [--graph NAME=EQUATION]... [--view KEY=VALUE]...\n"
    "      [--lang ES|EN]  Writes a document from DOC, the graphs and the view fields.\n"
    "  orv-cli render FILE.orv OUT.png|OUT.svg|OUT.pdf [--size WxH] [--lang ES|EN]\n"
    "      Draws a document's plot into a picture; exits 1 after a critical error report,\n"
    "      with the picture written.\n"
    "Without --lang the language is the one of the user's settings, else the desktop's.\n"
    "Numbers take a decimal comma or point. Exit status: 0 success, 1 failure, 2 bad "
    "arguments.\n";

struct Entrada {
    std::string_view nombre;
    Orden orden;
};

constexpr Entrada ordenes[] = {
    {"eval", ordenEval},   {"code", ordenCode}, {"selftest", ordenSelftest},
    {"check", ordenCheck}, {"save", ordenSave}, {"render", ordenRender},
};

}  // namespace

int ejecutarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  std::string_view idioma) {
    try {
        if (args.empty()) throw ErrorUso{"missing command"};
        if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            out << uso;
            return 0;
        }
        // Every command takes --lang, and the last one given counts: the default stands
        // first, so that the command line's own wins.
        std::vector<std::string> conIdioma{args[0], "--lang", std::string(idioma)};
        conIdioma.insert(conIdioma.end(), args.begin() + 1, args.end());
        for (const Entrada& e : ordenes)
            if (args[0] == e.nombre) return e.orden(conIdioma, out, err);
        throw ErrorUso{"unknown command " + args[0]};
    } catch (const ErrorUso& e) {
        err << "orv-cli: " << e.motivo << "\n" << uso;
        return 2;
    }
}

}  // namespace orv
