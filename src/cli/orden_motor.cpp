// SPDX-License-Identifier: GPL-3.0-or-later
// eval, code and selftest: the engine from a shell.
#include <iostream>
#include <ostream>
#include <streambuf>

#include "cli/argumentos.h"
#include "cli/ordenes.h"
#include "engine/compilador.h"
#include "engine/evaluador.h"
#include "engine/numeros.h"
#include "model/grafico.h"
#include "programa/autoprueba.h"
#include "programa/programa.h"

namespace orv {

namespace {

// Longest text taken from standard input, blanks left out. A code is never shorter than 2/7
// of its text ("lngamma" becomes "0@"), so the code of anything longer is beyond the
// engine's limit; reading stops there instead of taking in whatever the input holds.
constexpr std::size_t limiteEntrada = 4 * limiteCodigo;
// And the longest input, blanks included, so that an endless stream of blanks ends too.
constexpr std::size_t limiteEntradaConBlancos = 1024 * limiteEntrada;

// The EXPRESSION argument; "-" reads it from standard input, for expressions longer than a
// command line can hold. One final line break is dropped. Blanks, which the compiler drops,
// are dropped while reading. False when the input is beyond either limit.
bool expresion(const Argumentos& a, std::string& texto) {
    if (a.posicionales[0] != "-") {
        texto = a.posicionales[0];
        return true;
    }
    std::streambuf& entrada = *std::cin.rdbuf();
    texto.clear();
    char ultimos[2] = {0, 0};  // the last two characters read, blanks included
    char bloque[4096];
    std::size_t leidos = 0;
    for (std::streamsize n; (n = entrada.sgetn(bloque, sizeof bloque)) > 0;) {
        leidos += static_cast<std::size_t>(n);
        for (std::streamsize i = 0; i < n; ++i) {
            const char c = bloque[i];
            ultimos[0] = ultimos[1];
            ultimos[1] = c;
            if (c != ' ') texto += c;
        }
        if (texto.size() > limiteEntrada || leidos > limiteEntradaConBlancos) return false;
    }
    if (ultimos[1] == '\n') {
        texto.pop_back();
        if (ultimos[0] == '\r') texto.pop_back();
    }
    return true;
}

}  // namespace

int ordenEval(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Argumentos a =
        leerArgumentos(args, {"--lang", "--x", "--t", "--p", "--graph"}, {"--rad"});
    if (a.posicionales.size() != 1) throw ErrorUso{"eval takes one EXPRESSION"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    if (a.opcion("--rad")) programa.fijarAngulos(UnidadAngulo::radianes);
    const double x = numeroDeOpcion(a, "--x", 0);
    if (a.opcion("--t")) programa.evaluador.fijarT(numeroDeOpcion(a, "--t", 0));
    if (a.opcion("--p")) programa.evaluador.fijarP(numeroDeOpcion(a, "--p", 0));
    for (const std::string& g : a.todas("--graph")) {
        if (g.find('=') != 1 || !esNombreGrafico(g[0]))
            throw ErrorUso{"--graph takes NAME=EQUATION with NAME a letter a to z"};
        programa.graficos.definirGrafico(g[0], g.substr(2), {}, 0, tipoFuncion, {});
    }
    std::string texto;
    if (!expresion(a, texto)) {
        out << textoDeFallo(programa.traduccion, Fallo::limite) << '\n';
        return 1;
    }
    double resultado = 0;
    std::string mensaje;
    if (programa.evaluador.evaluar(x, compilar(texto), resultado, mensaje)) {
        out << aTexto(resultado) << '\n';
        return 0;
    }
    out << mensaje << '\n';
    return 1;
}

int ordenCode(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Argumentos a = leerArgumentos(args, {"--lang"});
    if (a.posicionales.size() != 1) throw ErrorUso{"code takes one EXPRESSION"};
    Traduccion traduccion;
    fijarIdioma(traduccion, a);
    std::string texto;
    if (!expresion(a, texto)) {
        out << textoDeFallo(traduccion, Fallo::limite) << '\n';
        return 1;
    }
    out << compilar(texto) << '\n';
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
