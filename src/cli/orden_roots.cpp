// SPDX-License-Identifier: GPL-3.0-or-later
// roots: the zeros of a graph of a document over its view or a given range.
#include <ostream>

#include "analisis/raices.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"

namespace orv {

int ordenRoots(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--lang", "--from", "--to", "--p"});
    if (a.posicionales.size() != 2) throw ErrorUso{"roots takes DOC.orv and a graph G"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    if (!cargarParaAnalisis(programa, a.posicionales[0], err)) return 1;
    Curva curva;
    if (!curvaDeNombre(programa, a.posicionales[1], a, curva, err)) return 1;
    avisarPSinHaz(programa, {a.posicionales[1]}, a, err);
    RangoAnalisis rango;
    if (!rangoDeAnalisis(programa, a, rango, err)) return 1;
    Funcion f(programa.evaluador, curva);
    const Raices r = buscarRaices(f, rango.desde, rango.hasta, rango.intervalos);
    for (const Raiz& z : r.raices) out << z.texto << '\n';
    if (r.mas) out << textoMas(programa.traduccion, r.mas) << '\n';
    // A list that is not the whole answer is no success: what is missing goes to err.
    if (const std::string aviso = textoAviso(programa.traduccion, r.aviso); !aviso.empty()) {
        escribirCaja(err, aviso);
        return 1;
    }
    return 0;
}

}  // namespace orv
