// eval, code and selftest: the engine from a shell.
#include <iostream>
#include <iterator>
#include <ostream>

#include "cli/argumentos.h"
#include "cli/ordenes.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "model/grafico.h"
#include "programa/autoprueba.h"
#include "programa/programa.h"

namespace orv {

namespace {

// The EXPRESSION argument; "-" reads it from standard input, for expressions longer than a
// command line can hold. One final line break is dropped.
std::string expresion(const Argumentos& a) {
    if (a.posicionales[0] != "-") return a.posicionales[0];
    std::string texto{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (!texto.empty() && texto.back() == '\n') texto.pop_back();
    if (!texto.empty() && texto.back() == '\r') texto.pop_back();
    return texto;
}

}  // namespace

int ordenEval(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Argumentos a = leerArgumentos(args, {"--lang", "--x", "--t", "--p", "--graph"});
    if (a.posicionales.size() != 1) throw ErrorUso{"eval takes one EXPRESSION"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    const double x = numeroDeOpcion(a, "--x", 0);
    if (a.opcion("--t")) programa.evaluador.fijarT(numeroDeOpcion(a, "--t", 0));
    if (a.opcion("--p")) programa.evaluador.fijarP(numeroDeOpcion(a, "--p", 0));
    for (const std::string& g : a.todas("--graph")) {
        if (g.find('=') != 1 || !esNombreGrafico(g[0]))
            throw ErrorUso{"--graph takes NAME=EQUATION with NAME a letter a to z"};
        programa.graficos.definirGrafico(g[0], g.substr(2), {}, 0, tipoFuncion, {});
    }
    double resultado = 0;
    std::string mensaje;
    if (programa.evaluador.evaluar(x, compilar(expresion(a)), resultado, mensaje)) {
        out << aTexto(resultado) << '\n';
        return 0;
    }
    out << mensaje << '\n';
    return 1;
}

int ordenCode(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Argumentos a = leerArgumentos(args, {});
    if (a.posicionales.size() != 1) throw ErrorUso{"code takes one EXPRESSION"};
    out << compilar(expresion(a)) << '\n';
    return 0;
}

int ordenSelftest(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Argumentos a = leerArgumentos(args, {"--lang"});
    if (!a.posicionales.empty()) throw ErrorUso{"selftest takes no arguments"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    std::string detalle;
    if (pruebaEvaluador(programa.evaluador, detalle)) return 0;
    out << mensajeAutoprueba(programa.traduccion, detalle) << '\n';
    return 1;
}

}  // namespace orv
