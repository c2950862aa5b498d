// SPDX-License-Identifier: GPL-3.0-or-later
// deriv: the first or second derivative of a graph of a document at a point.
#include <ostream>

#include "analisis/derivada.h"
#include "analisis/textos.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"
#include "engine/numeros.h"

namespace orv {

int ordenDeriv(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--lang", "--order", "--p"});
    if (a.posicionales.size() != 3) throw ErrorUso{"deriv takes DOC.orv, a graph G and X"};
    int orden = 1;
    if (const std::string* o = a.opcion("--order")) {
        if (*o != "1" && *o != "2") throw ErrorUso{"--order takes 1 or 2"};
        orden = *o == "2" ? 2 : 1;
    }
    const double x = numeroDeArgumento(a.posicionales[2], "X");
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    if (!cargarParaAnalisis(programa, a.posicionales[0], err)) return 1;
    Curva curva;
    if (!curvaDeNombre(programa, a.posicionales[1], a, curva, err)) return 1;
    avisarPSinHaz(programa, {a.posicionales[1]}, a, err);
    Funcion f(programa.evaluador, curva);
    const Derivada d = derivar(f, x, orden, programa.traduccion);
    if (!d.exito) {
        escribirCaja(err, d.fallo);
        return 1;
    }
    // Only the digits that the extrapolation vouches for.
    out << textoDerivada(d) << '\n';
    return 0;
}

}  // namespace orv
