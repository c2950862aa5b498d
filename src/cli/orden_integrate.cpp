// SPDX-License-Identifier: GPL-3.0-or-later
// integrate: the integral of a graph of a document between two values, the area between it
// and the x axis (or a second graph) and the error estimate.
#include <ostream>

#include "analisis/integral.h"
#include "analisis/textos.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"
#include "engine/numeros.h"

namespace orv {

// Resolves one or two graph names to curves of a loaded document and integrates them through that
// document's evaluator. The bounds come from A and B, or from the analysis range when both are
// left out. Results reach out only after every stage has succeeded; a failed stage returns 1.
int ordenIntegrate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--lang", "--minus", "--p"});
    // Three positionals are refused too, so A never comes without B.
    if (a.posicionales.size() != 2 && a.posicionales.size() != 4)
        throw ErrorUso{"integrate takes DOC.orv, a graph G and optionally A B"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    double desde = 0, hasta = 0;
    if (a.posicionales.size() == 4) {
        desde = numeroDeArgumento(a.posicionales[2], "A");
        hasta = numeroDeArgumento(a.posicionales[3], "B");
    }
    if (!cargarParaAnalisis(programa, a.posicionales[0], err)) return 1;
    Curva f;
    if (!curvaDeNombre(programa, a.posicionales[1], a, f, err)) return 1;
    // The default range needs the loaded document, so it cannot be settled beside A and B above.
    if (a.posicionales.size() == 2) {
        RangoAnalisis rango;
        if (!rangoDeAnalisis(programa, a, rango, err)) return 1;
        desde = rango.desde;
        hasta = rango.hasta;
    }
    Integral r;
    const std::string* menos = a.opcion("--minus");
    if (menos) {
        Curva g;
        if (!curvaDeNombre(programa, *menos, a, g, err)) return 1;
        avisarPSinHaz(programa, {a.posicionales[1], *menos}, a, err);
        // Both curves become one function, so its area is the one between the graphs.
        Funcion diferencia(programa.evaluador, f, g);
        r = integrar(diferencia, desde, hasta, programa.traduccion);
    } else {
        avisarPSinHaz(programa, {a.posicionales[1]}, a, err);
        Funcion funcion(programa.evaluador, f);
        r = integrar(funcion, desde, hasta, programa.traduccion);
    }
    if (!r.exito) {
        escribirCaja(err, r.fallo);
        return 1;
    }
    // For y = x from -1 to 1 the integral is 0 but the area 1; both share one error estimate.
    out << textoIntegral(r.integral, r.error) << '\n'
        << textoIntegral(r.area, r.error) << '\n'
        << aTexto(r.error) << '\n';
    return 0;
}

}  // namespace orv
