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
};

// Runs the checks and the building of the editor's current type, with the equation test on
// the evaluator (which must see the program's graph table, for references).
ConstruccionGrafico construirGrafico(const EstadoEditor& e, Evaluador& evaluador,
                                     const Traduccion& t);

struct ResultadoAceptar {
    enum class Desenlace {
        definido,     // the graph is in the table: the editor closes
        errorCampos,  // error report with `texto` as its cause; the editor stays open
        atencion,     // attention box with `texto`; the editor stays open
    };
    Desenlace desenlace = Desenlace::atencion;
    std::string texto;  // already in the current language

    bool cerrar() const { return desenlace == Desenlace::definido; }
};

// Accept as a whole: the capacity check when adding, the building, the definition in the
// table. The table is changed only when the result is `definido`.
ResultadoAceptar aceptarGrafico(const EstadoEditor& e, TablaGraficos& tabla, Evaluador& evaluador,
                                const Traduccion& t);

// Shows what a failed Accept has to say: the error report or the attention box.
void mostrarResultado(const ResultadoAceptar& r, Mensajes& mensajes);

}  // namespace orv
