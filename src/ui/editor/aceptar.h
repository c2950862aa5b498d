// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's Accept: checks the fields of the current type, builds the graph's equation
// text, parameters and code, and defines it in the graph table.
#pragma once

#include <string>
#include <string_view>

#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/mapa_ordenado.h"
#include "model/tabla_graficos.h"
#include "model/tipos_grafico.h"
#include "platform/mensajes.h"
#include "ui/editor/editor_graficos.h"

namespace orv {

// What the checks and the building of one type give.
struct ConstruccionGrafico {
    enum class Estado {
        construido,  // every check passed; the pieces below are complete
        invalido,    // a check failed; `error` holds the accumulated text
        fallido,     // the building itself failed (a focus-to-directrix distance of 0, ...)
    };
    Estado estado = Estado::fallido;
    std::string error;
    std::string ecuacion;
    std::string codigo;  // only the parabola's; the table derives the others
    MapaOrdenado<std::string> parametros;
    // The type letter stored, when it is not the editor's current type (a polar curve is
    // stored as a parametric one); '\0' otherwise.
    char tipo = '\0';
};

// Runs the checks and the building of the editor's current type, with the equation test on
// the evaluator (which must see the program's graph table, for references). With the table,
// an equation that would use its own graph, directly or through others, is refused before
// its test, naming the graphs of the cycle.
ConstruccionGrafico construirGrafico(const EstadoEditor& e, Evaluador& evaluador,
                                     const Traduccion& t, const TablaGraficos* tabla = nullptr);

struct ResultadoAceptar {
    enum class Desenlace {
        definido,     // the graph is in the table: the editor closes
        errorCampos,  // error report with `texto` as its cause; the editor stays open
        atencion,     // attention box with `texto`; the editor stays open
        pregunta,     // `texto` asks, under "ORV" with OK and Cancel, whether to keep an
                      // equation that uses graphs that do not exist: OK accepts again with
                      // faltantesAceptados, Cancel leaves the editor open
    };
    Desenlace desenlace = Desenlace::atencion;
    std::string texto;  // already in the current language

    bool cerrar() const { return desenlace == Desenlace::definido; }
};

// Accept as a whole: the capacity check when adding, the building, the references (a graph
// that would use itself, directly or through others, is refused; one that uses graphs that do
// not exist is asked about unless faltantesAceptados), the definition in the table. The
// table is changed only when the result is `definido`.
ResultadoAceptar aceptarGrafico(const EstadoEditor& e, TablaGraficos& tabla, Evaluador& evaluador,
                                const Traduccion& t, bool faltantesAceptados = false);

// Shows what a failed Accept has to say: the error report or the attention box.
void mostrarResultado(const ResultadoAceptar& r, Mensajes& mensajes);

// Accept with its boxes: the question when there is one and, on OK, Accept again; then what
// a failed Accept has to say. True when the graph is defined and the editor closes.
bool aceptarConCajas(const EstadoEditor& e, TablaGraficos& tabla, Evaluador& evaluador,
                     const Traduccion& t, Mensajes& mensajes);

}  // namespace orv
