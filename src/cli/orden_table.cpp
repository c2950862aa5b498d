// SPDX-License-Identifier: GPL-3.0-or-later
// table: a table of values of graphs of a document, tab-separated or as CSV.
#include <ostream>

#include "analisis/tabla_valores.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"

namespace orv {

int ordenTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // --csv is a switch, the only option without a value: it is taken out first.
    std::vector<std::string> resto;
    bool csv = false;
    bool enOpciones = true;
    for (const std::string& arg : args) {
        if (arg == "--") enOpciones = false;
        if (enOpciones && arg == "--csv")
            csv = true;
        else
            resto.push_back(arg);
    }
    const Argumentos a =
        leerArgumentos(resto, {"--lang", "--graph", "--from", "--to", "--step", "--p"});
    if (a.posicionales.size() != 1) throw ErrorUso{"table takes one DOC.orv"};
    const std::vector<std::string> nombres = a.todas("--graph");
    if (nombres.empty()) throw ErrorUso{"table takes at least one --graph G"};
    const std::string* desde = a.opcion("--from");
    const std::string* hasta = a.opcion("--to");
    const std::string* paso = a.opcion("--step");
    if (!desde || !hasta || !paso) throw ErrorUso{"table takes --from A --to B --step S"};
    const double d = numeroDeArgumento(*desde, "--from");
    const double h = numeroDeArgumento(*hasta, "--to");
    const double s = numeroDeArgumento(*paso, "--step");
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    if (!cargarParaAnalisis(programa, a.posicionales[0], err)) return 1;
    std::vector<Curva> curvas;
    for (const std::string& n : nombres) {
        Curva c;
        if (!curvaDeNombre(programa, n, a, c, err)) return 1;
        curvas.push_back(std::move(c));
    }
    avisarPSinHaz(programa, nombres, a, err);
    TablaValores tabla;
    std::string fallo;
    if (!calcularTabla(programa.evaluador, curvas, nombres, d, h, s, programa.traduccion, tabla,
                       fallo)) {
        escribirCaja(err, fallo);
        return 1;
    }
    // A failure text quotes the document's equation: the terminal gets it as check shows it.
    for (auto& columna : tabla.columnas)
        for (Celda& celda : columna)
            if (!celda.exito) celda.fallo = paraTerminal(celda.fallo);
    for (std::size_t i = filaEncabezado; i == filaEncabezado || i < tabla.x.size(); ++i)
        out << (csv ? filaCsv(tabla, i, programa.traduccion.idioma) : filaTabulada(tabla, i))
            << '\n';
    return 0;
}

}  // namespace orv
