// SPDX-License-Identifier: GPL-3.0-or-later
// intersect: the points where two graphs of a document meet.
#include <ostream>

#include "analisis/raices.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"

namespace orv {

int ordenIntersect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--lang", "--from", "--to", "--p"});
    if (a.posicionales.size() != 3) throw ErrorUso{"intersect takes DOC.orv and two graphs G H"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    if (!cargarParaAnalisis(programa, a.posicionales[0], err)) return 1;
    Curva f, g;
    if (!curvaDeNombre(programa, a.posicionales[1], a, f, err) ||
        !curvaDeNombre(programa, a.posicionales[2], a, g, err))
        return 1;
    avisarPSinHaz(programa, {a.posicionales[1], a.posicionales[2]}, a, err);
    RangoAnalisis rango;
    if (!rangoDeAnalisis(programa, a, rango, err)) return 1;
    const Intersecciones s =
        buscarIntersecciones(programa.evaluador, f, g, rango.desde, rango.hasta, rango.intervalos);
    for (const Interseccion& p : s.puntos) out << p.x.texto << '\t' << p.textoY << '\n';
    if (s.mas) out << textoMas(programa.traduccion, s.mas) << '\n';
    // A list that is not the whole answer is no success: what is missing goes to err.
    if (const std::string aviso = textoAviso(programa.traduccion, s.aviso); !aviso.empty()) {
        escribirCaja(err, aviso);
        return 1;
    }
    return 0;
}

}  // namespace orv
