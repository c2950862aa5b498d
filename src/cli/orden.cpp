// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/orden.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/archivo.h"
#include "base/texto.h"
#include "base/version.h"
#include "cli/argumentos.h"
#include "cli/ordenes.h"
#include "i18n/traduccion.h"

namespace orv {

namespace {

// One row per command: its synopsis, what it does and its options, so that the usage, `help
// COMMAND` and `COMMAND --help` are printed from the same text. A new command is one row.
struct Entrada {
    // Matched whole and case-sensitively by buscar, where the first row that fits wins, so two
    // rows must not share a name.
    std::string_view nombre;
    // Called with the command's name at index 0 and the default --lang right after it. It returns
    // the exit status and may throw ErrorUso, which ejecutar turns into status 2.
    Orden orden;
    std::string_view sinopsis;     // after "orv-cli "
    std::string_view descripcion;  // lines of at most 76 characters, each ending in "\n"
    // Every text that is not empty must end in "\n": escribirAyuda appends opcionesComunes
    // straight after it, and without the break "--lang" would join the last option's line.
    std::string_view opciones;     // "--name VALUE\ttext\n" lines, or empty
};

// The order of the rows is the order of the usage and of nombresOrdenes. The views point at string
// literals, so they stay valid for the whole run.
constexpr Entrada ordenes[] = {
    {"eval", ordenEval,
     "eval [--lang ES|EN] [--rad] [--x N] [--t N] [--p N] [--graph NAME=EQUATION]... "
     "EXPRESSION",
     "Evaluates EXPRESSION at x (default 0); each --graph defines an explicit function\n"
     "that EXPRESSION may refer to. Prints the value, or the failure text and exits 1.\n"
     "An EXPRESSION of \"-\" is read from standard input; \"--\" ends the options.\n",
     "--rad\tsen, cos and tan take radians and atn gives them (default: degrees)\n"
     "--x N, --t N, --p N\tthe values of x, t and P\n"
     "--graph NAME=EQUATION\tdefines the explicit function NAME (a letter a to z)\n"},
    {"code", ordenCode, "code [--lang ES|EN] EXPRESSION",
     "Prints the compiled code of EXPRESSION (\"-\" reads it from standard input).\n", ""},
    {"selftest", ordenSelftest, "selftest [--lang ES|EN]",
     "Runs the start-up self-test of the evaluator.\n", ""},
    {"check", ordenCheck, "check FILE.orv [--lang ES|EN]",
     "Loads a document and prints its view fields and graphs (UTF-8, control characters\n"
     "shown as \"?\").\n",
     ""},
    {"save", ordenSave,
     "save FILE.orv [--from DOC.orv] [--graph NAME=EQUATION]... [--polar NAME=R]... "
     "[--t-from A --t-to B --t-step S] [--view KEY=VALUE]... [--rad|--deg] [--lang ES|EN]",
     "Writes a document from DOC, the graphs and the view fields. Every graph passes the\n"
     "graph editor's equation test first; nothing is written when one fails.\n",
     "--from DOC.orv\tstarts from the graphs and view of DOC\n"
     "--graph NAME=EQUATION\tadds or replaces the explicit function NAME\n"
     "--polar NAME=R\tadds or replaces the polar curve r(t) = R named NAME, stored as the\n"
     "\tparametric curve (R)*cos(t), (R)*sen(t)\n"
     "--t-from A, --t-to B, --t-step S\tthe range and step of t of every --polar\n"
     "--view KEY=VALUE\tsets a view field: xi, xf, yi, yf, escala_x, escala_y,\n"
     "\tproporcional, definicion, angulos (rad or grados), numeros_ejes (1 or 0),\n"
     "\tcuadricula (1, puntos or 0), leyenda (1 or 0)\n"
     "--rad, --deg\tthe document's angles in radians (a document of version 3.0,\n"
     "\twhich ORV 2.x refuses) or in degrees\n"},
    {"roots", ordenRoots, "roots DOC.orv G [--from A] [--to B] [--p P] [--lang ES|EN]",
     "Prints every x in A..B (default: the view's x range) where the graph G is zero,\n"
     "one a line, each to its 15 digits (a zero that only touches the axis to the digits\n"
     "it is known to); after 100, one line \"and N more\". G is a letter; a conic's\n"
     "upper half is G+, its lower half G-; --p P chooses a sheaf's member. Exits 1,\n"
     "after the roots it found, when the search could not answer: no sample has a value,\n"
     "the sign flips toward a gap more often than the search tells apart, G oscillates\n"
     "faster than its finest samples, or G is 0 over a stretch (two graphs that\n"
     "coincide, for intersect).\n",
     "--from A, --to B\tthe range of x (default: the document's view)\n"
     "--p P\tthe member of a sheaf, one of its steps (default: its last, as the plot\n"
     "\twindow analyses the member it draws last)\n"},
    {"intersect", ordenIntersect,
     "intersect DOC.orv G H [--from A] [--to B] [--p P] [--lang ES|EN]",
     "Prints the points where the graphs G and H meet in A..B, one \"x<TAB>y\" a line.\n",
     "--from A, --to B\tthe range of x (default: the document's view)\n"
     "--p P\tthe member of a sheaf, one of its steps (default: its last, as the plot\n"
     "\twindow analyses the member it draws last)\n"},
    {"table", ordenTable,
     "table DOC.orv --graph G [--graph H]... --from A --to B --step S [--csv] [--p P] "
     "[--lang ES|EN]",
     "Prints a header line and one row per x from A to B by S (at most 100000 rows),\n"
     "a column per graph, separated by tabs; a failed cell holds its failure text.\n",
     "--graph G\ta column (G, G+ or G-), in order\n"
     "--from A, --to B, --step S\tthe values of x\n"
     "--csv\tCSV as the language writes it: ES semicolons and decimal commas, EN commas\n"
     "\tand decimal points\n"
     "--p P\tthe member of a sheaf, one of its steps (default: its last, as the plot\n"
     "\twindow analyses the member it draws last)\n"},
    {"deriv", ordenDeriv, "deriv DOC.orv G X [--order 1|2] [--p P] [--lang ES|EN]",
     "Prints the derivative of the graph G at X, or fails (exit 1) where there is none:\n"
     "where G fails near X, at a corner, where the differences do not settle.\n",
     "--order 1|2\tthe first (default) or the second derivative\n"
     "--p P\tthe member of a sheaf, one of its steps (default: its last, as the plot\n"
     "\twindow analyses the member it draws last)\n"},
    {"integrate", ordenIntegrate, "integrate DOC.orv G [A B] [--minus H] [--p P] [--lang ES|EN]",
     "Prints the integral of G from A to B (default: the view's x range), then the area\n"
     "between G and the x axis (or H), then the error estimate, one a line. A graph that\n"
     "fails or is unbounded in A..B fails (exit 1) with a text naming x.\n",
     "--minus H\tintegrates G - H: the area between the two graphs\n"
     "--p P\tthe member of a sheaf, one of its steps (default: its last, as the plot\n"
     "\twindow analyses the member it draws last)\n"},
    {"render", ordenRender,
     "render FILE.orv OUT.png|OUT.svg|OUT.pdf [--size WxH] [--p P] [--numbers] "
     "[--grid[=lines|dots]] [--legend] [--no-numbers] [--no-grid] [--no-legend] [--lang ES|EN]",
     "Draws a document's plot into a picture, PNG, SVG or PDF by OUT's extension. After a\n"
     "critical error report the picture is still written and the exit status is 1.\n",
     "--size WxH\tthe picture's size in pixels (default 800x600, each side at most\n"
     "\t16384)\n"
     "--p P\teach sheaf drawn as its member P alone, as the plot window's \"This member\n"
     "\tonly\" shows it (exit 2 when P is no member of a sheaf)\n"
     "--numbers, --grid[=lines|dots], --legend\tnumbers on the axes, a grid, a legend, over\n"
     "\tthe document's view options; --no-numbers, --no-grid, --no-legend leave one out\n"},
};

// Shared by the usage and each command's help; the three numbers are the ones ejecutar returns, so
// a change there has to be made here too.
constexpr std::string_view estadosSalida = "Exit status: 0 success, 1 failure, 2 bad arguments.\n";

// The stream is the caller's choice: standard output when help was asked for, err after an
// ErrorUso, so that a script reading the output never takes the usage for a result.
void escribirUso(std::ostream& out) {
    out << "Usage:\n";
    for (const Entrada& e : ordenes) out << "  orv-cli " << e.sinopsis << "\n";
    out << "  orv-cli help [COMMAND]\n"
           "  orv-cli --version\n"
           "Numbers take a decimal comma or point. Without --lang the language is the one of\n"
           "the user's settings, else the desktop's. 'orv-cli help COMMAND' tells more.\n"
        << estadosSalida;
}

// The options of every command end with these two.
constexpr std::string_view opcionesComunes =
    "--lang ES|EN\tthe language of the messages (default: the user's settings, else\n"
    "\tthe desktop's)\n"
    "--help\tshows this text\n";

// "NAME\tTEXT" lines as two columns; a line without a name continues the text above.
void escribirOpciones(std::ostream& out, std::string_view lineas) {
    // Two passes over the same lines: the first finds the widest name, the second pads every name
    // to it.
    std::size_t ancho = 0;
    for (std::string_view resto = lineas; !resto.empty();) {
        const std::string_view linea = resto.substr(0, resto.find('\n'));
        // The 1 is for the line break. The min matters for a last line without one: remove_prefix
        // past the end of a view is undefined.
        resto.remove_prefix(std::min(resto.size(), linea.size() + 1));
        // A line without a tab counts whole, and one that starts with a tab counts 0. For eval the
        // widest is "--graph NAME=EQUATION", 21 characters.
        ancho = std::max(ancho, std::min(linea.find('\t'), linea.size()));
    }
    for (std::string_view resto = lineas; !resto.empty();) {
        const std::string_view linea = resto.substr(0, resto.find('\n'));
        resto.remove_prefix(std::min(resto.size(), linea.size() + 1));
        // Without a tab, find gives npos; the min makes the whole line the name, and the min at
        // the text's substr below then yields an empty text instead of an out_of_range exception.
        const std::size_t tab = std::min(linea.find('\t'), linea.size());
        const std::string_view nombre = linea.substr(0, tab);
        // With a width of 21, "--rad" is followed by 21 - 5 + 2 = 18 spaces, and a continuation
        // line, whose name is empty, by 23, so both texts start in the same column. The
        // subtraction is unsigned but cannot wrap, as the first pass measured this name too.
        out << "  " << nombre << std::string(ancho - nombre.size() + 2, ' ')
            << linea.substr(std::min(tab + 1, linea.size())) << "\n";
    }
}

void escribirAyuda(std::ostream& out, const Entrada& e) {
    out << "Usage: orv-cli " << e.sinopsis << "\n" << e.descripcion << "\nOptions:\n";
    // The joined string is a temporary that lives until the call returns, which is long enough for
    // the views escribirOpciones cuts from it. Joining before printing lets the common options
    // share the column width of the command's own.
    escribirOpciones(out, std::string(e.opciones) + std::string(opcionesComunes));
    out << "\n" << estadosSalida;
}

// The pointer leads into the static table, so nobody frees it; null means that no command has this
// name, and each caller turns that into an ErrorUso.
const Entrada* buscar(std::string_view nombre) {
    for (const Entrada& e : ordenes)
        if (nombre == e.nombre) return &e;
    return nullptr;
}

// "--help" among the options (before a "--" that ends them) asks for the command's help.
bool pideAyuda(const std::vector<std::string>& args) {
    // Starts at 1 because args[0] is the command's name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        // What follows "--" is an operand: in "eval -- --help" the command gets "--help" as its
        // expression.
        if (args[i] == "--") return false;
        if (args[i] == "--help") return true;
    }
    return false;
}

}  // namespace

// Stands outside the unnamed namespace because orden.h declares it. The views returned refer to
// the table's literals and outlive the vector.
std::vector<std::string_view> nombresOrdenes() {
    std::vector<std::string_view> nombres;
    for (const Entrada& e : ordenes) nombres.push_back(e.nombre);
    return nombres;
}

namespace {

// The language a command line speaks: its last --lang before "--" (the command has
// checked it), else the default.
std::string idiomaDeLinea(const std::vector<std::string>& args, std::string_view idioma) {
    std::string r(idioma);
    // The bound i + 1 leaves out a --lang that is the last word, so that args[++i] below always
    // exists.
    for (std::size_t i = 1; i + 1 < args.size() && args[i] != "--"; ++i)
        if (args[i] == "--lang") {
            // Stepping i onto the value keeps that value from being read as an option in the next
            // turn.
            const std::string l = mayusculasAscii(args[++i]);
            // Any other value leaves the language found so far. With the default ES, "--lang EN
            // --lang FR" gives EN.
            if (l == "ES" || l == "EN") r = l;
        }
    return r;
}

// Picks what to run and turns ErrorUso, bad_alloc and system_error into an exit status; other
// exceptions pass through to the caller. It does not check whether the output was really written:
// ejecutarOrden does that afterwards.
int ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             std::string_view idioma) {
    try {
        // Has to come first, since the tests below read args[0].
        if (args.empty()) throw ErrorUso{"missing command"};
        if (args[0] == "--version") {
            if (args.size() > 1) throw ErrorUso{"--version takes no arguments"};
            out << textoVersion("orv-cli");
            return 0;
        }
        // These words are not in the table, so they are handled before buscar would call them
        // unknown.
        if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            // The count includes the word help itself: two arguments are "help roots", three are
            // too many.
            if (args.size() > 2) throw ErrorUso{"help takes at most one command"};
            if (args.size() == 1) {
                escribirUso(out);
                return 0;
            }
            const Entrada* e = buscar(args[1]);
            if (!e) throw ErrorUso{"unknown command " + args[1]};
            escribirAyuda(out, *e);
            return 0;
        }
        const Entrada* e = buscar(args[0]);
        if (!e) throw ErrorUso{"unknown command " + args[0]};
        // Asked before the command reads its arguments, so "roots --help" prints the help although
        // the document and the graph are missing.
        if (pideAyuda(args)) {
            escribirAyuda(out, *e);
            return 0;
        }
        // Every command takes --lang, and the last one given counts: the default stands
        // first, so that the command line's own wins.
        std::vector<std::string> conIdioma{args[0], "--lang", std::string(idioma)};
        // Skips args[0], which conIdioma already holds. With ES as default, "roots d.orv f --lang
        // EN" becomes "roots --lang ES d.orv f --lang EN", and EN is the last one given.
        conIdioma.insert(conIdioma.end(), args.begin() + 1, args.end());
        return e->orden(conIdioma, out, err);
    } catch (const ErrorUso& e) {
        // Catches the errors thrown above as well as those a command throws while it checks its
        // own arguments.
        err << "orv-cli: " << e.motivo << "\n";
        escribirUso(err);
        return 2;
    } catch (const std::bad_alloc&) {
        // Whatever a command was doing: one line, the usual failure, never an abort.
        err << "orv-cli: not enough memory to run " << (args.empty() ? "" : args[0]) << '\n';
        return 1;
    } catch (const std::system_error& e) {
        // The handlers test args again because they can be reached from any point of the try
        // block, even with an empty command line.
        err << "orv-cli: " << (args.empty() ? "" : args[0]) << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace

// Runs the command, then makes sure that its output arrived, since a stream only records a failed
// write and the command's status says nothing of it.
int ejecutarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  std::string_view idioma) {
    const int estado = ejecutar(args, out, err, idioma);
    // Library calls may leave errno set even when they succeed. Cleared here, a value other than 0
    // after the flush comes from the flush.
    errno = 0;
    // Text may still sit in the stream's buffer, so a write error might show only now. It has to
    // come before the stream is tested.
    out.flush();
    if (out) return estado;
    // A full disk or a closed pipe took the value or the listing: a script must not read
    // success. The cause is known when the last write failed, which is the usual case.
    const int causa = errno;
    // ejecutar hands back only a status, so the message needs a translation of its own, with the
    // language worked out again from the arguments.
    Traduccion t;
    t.idioma = idiomaDeLinea(args, idioma);
    err << "orv-cli: " << t.traducir("No se pudo escribir la salida estándar.");
    // A cause of 0 means that the flush left no error number, as when the stream had already
    // failed earlier; the message then stands without a cause.
    if (causa) err << ' ' << t.traducir("Causa: ") << t.traducir(motivoSistema(causa));
    err << '\n';
    // Only a success is turned into 1; a command that had already failed keeps its own 1 or 2.
    return estado == 0 ? 1 : estado;
}

}  // namespace orv
