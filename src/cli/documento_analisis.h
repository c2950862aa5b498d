// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis commands of orv-cli share: the document, the graphs named on the
// command line ("f", a conic's halves "c+" and "c-", a sheaf's member with --p) and the
// range, by default the document's view.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analisis/curva.h"
#include "cli/argumentos.h"
#include "programa/programa.h"

namespace orv {

// Loads the document; on failure its text and name go to err.
bool cargarParaAnalisis(Programa& programa, const std::string& ruta, std::ostream& err);

// The curve named by "G", "G+" or "G-" (ErrorUso for anything else); false with the reason
// on err when the document has no such curve.
bool curvaDeNombre(const Programa& programa, const std::string& nombre, const Argumentos& a,
                   Curva& curva, std::ostream& err);

struct RangoAnalisis {
    double desde = 0, hasta = 0;
    long intervalos = 0;  // the plot's sample intervals over the range
};

// --from and --to, each defaulting to the view's end; false with the reason on err when the
// view's own range cannot be read.
bool rangoDeAnalisis(const Programa& programa, const Argumentos& a, RangoAnalisis& r,
                     std::ostream& err);

// Whether p is a member of the sheaf g; when not, the text that says so goes to err. Any other
// graph, or a sheaf whose numbers do not read, passes.
bool miembroDeHaz(const Programa& programa, const Grafico& g, double p, std::ostream& err);

// A --p that meets no sheaf among the graphs named changes nothing: a word on err says so
// (the command goes on).
void avisarPSinHaz(const Programa& programa, const std::vector<std::string>& nombres,
                   const Argumentos& a, std::ostream& err);

// A number argument (comma or point); ErrorUso naming `que` when it is none.
double numeroDeArgumento(const std::string& texto, const char* que);

}  // namespace orv
