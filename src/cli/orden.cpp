#include "cli/orden.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "app/autoprueba.h"
#include "app/programa.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "model/grafico.h"

namespace orv {

namespace {

constexpr const char* uso =
    "Usage:\n"
    "  orv-cli eval [--lang ES|EN] [--x N] [--t N] [--p N] [--graph NAME=EQUATION]... "
    "EXPRESSION\n"
    "      Evaluates EXPRESSION at x (default 0); each --graph defines an explicit function\n"
    "      that EXPRESSION may refer to. Prints the value, or the failure text and exits 1.\n"
    "  orv-cli code EXPRESSION\n"
    "      Prints the compiled code of EXPRESSION.\n"
    "  orv-cli selftest [--lang ES|EN]\n"
    "      Runs the start-up self-test of the evaluator.\n"
    "Numbers take a decimal comma or point. Exit status: 0 success, 1 failure, 2 bad "
    "arguments.\n";

struct ErrorUso {
    std::string motivo;
};

// Options of the form --name VALUE, then one positional argument at most; "--" ends the
// options, and an argument that does not start with "--" (such as "-x^2") is positional.
struct Linea {
    std::optional<std::string> idioma, x, t, p;
    std::vector<std::string> graficos;
    std::vector<std::string> posicionales;
};

Linea leerLinea(const std::vector<std::string>& args, std::size_t desde, bool conValores) {
    Linea l;
    bool opciones = true;
    for (std::size_t i = desde; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!opciones || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            l.posicionales.push_back(a);
            continue;
        }
        if (a == "--") {
            opciones = false;
            continue;
        }
        if (i + 1 >= args.size()) throw ErrorUso{"missing value after " + a};
        const std::string& v = args[++i];
        if (a == "--lang")
            l.idioma = v;
        else if (conValores && a == "--x")
            l.x = v;
        else if (conValores && a == "--t")
            l.t = v;
        else if (conValores && a == "--p")
            l.p = v;
        else if (conValores && a == "--graph")
            l.graficos.push_back(v);
        else
            throw ErrorUso{"unknown option " + a};
    }
    return l;
}

double numeroDeOpcion(const std::optional<std::string>& texto, const char* nombre) {
    double v = 0;
    if (!texto) return 0;
    if (!leerNumero(*texto, v)) throw ErrorUso{std::string("not a number for ") + nombre};
    return v;
}

void fijarIdioma(Programa& programa, const std::optional<std::string>& idioma) {
    if (!idioma) return;
    std::string i = *idioma;
    for (char& c : i) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (i != "ES" && i != "EN") throw ErrorUso{"--lang takes ES or EN"};
    programa.traduccion.idioma = i;
}

int eval(const std::vector<std::string>& args, std::ostream& out) {
    const Linea l = leerLinea(args, 1, true);
    if (l.posicionales.size() != 1) throw ErrorUso{"eval takes one EXPRESSION"};
    Programa programa;
    fijarIdioma(programa, l.idioma);
    const double x = numeroDeOpcion(l.x, "--x");
    if (l.t) programa.evaluador.fijarT(numeroDeOpcion(l.t, "--t"));
    if (l.p) programa.evaluador.fijarP(numeroDeOpcion(l.p, "--p"));
    for (const std::string& g : l.graficos) {
        const std::size_t igual = g.find('=');
        if (igual != 1 || !esNombreGrafico(g[0]))
            throw ErrorUso{"--graph takes NAME=EQUATION with NAME a letter a to z"};
        programa.graficos.definirGrafico(g[0], g.substr(2), {}, 0, tipoFuncion, {});
    }
    double resultado = 0;
    std::string mensaje;
    if (programa.evaluador.evaluar(x, compilar(l.posicionales[0]), resultado, mensaje)) {
        out << aTexto(resultado) << '\n';
        return 0;
    }
    out << mensaje << '\n';
    return 1;
}

int codigo(const std::vector<std::string>& args, std::ostream& out) {
    const Linea l = leerLinea(args, 1, false);
    if (l.posicionales.size() != 1 || l.idioma) throw ErrorUso{"code takes one EXPRESSION"};
    out << compilar(l.posicionales[0]) << '\n';
    return 0;
}

int autoprueba(const std::vector<std::string>& args, std::ostream& out) {
    const Linea l = leerLinea(args, 1, false);
    if (!l.posicionales.empty()) throw ErrorUso{"selftest takes no arguments"};
    Programa programa;
    fijarIdioma(programa, l.idioma);
    std::string detalle;
    if (pruebaEvaluador(programa.evaluador, detalle)) return 0;
    out << mensajeAutoprueba(programa.traduccion, detalle) << '\n';
    return 1;
}

}  // namespace

int ejecutarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) throw ErrorUso{"missing command"};
        const std::string& orden = args[0];
        if (orden == "--help" || orden == "-h" || orden == "help") {
            out << uso;
            return 0;
        }
        if (orden == "eval") return eval(args, out);
        if (orden == "code") return codigo(args, out);
        if (orden == "selftest") return autoprueba(args, out);
        throw ErrorUso{"unknown command " + orden};
    } catch (const ErrorUso& e) {
        err << "orv-cli: " << e.motivo << "\n" << uso;
        return 2;
    }
}

}  // namespace orv
