// SPDX-License-Identifier: GPL-3.0-or-later
// The references between the graphs of the table: which graphs an equation uses, which of
// them do not exist, the cycle a graph would close, and the graphs that use one about to go.
#pragma once

#include <string>
#include <string_view>

#include "model/grafico.h"
#include "model/tabla_graficos.h"

namespace orv {

// The graphs the codes of a graph refer to (its code, or a parametric curve's two codes), in
// alphabetical order, each once.
std::string referenciasDeGrafico(const Grafico& grafico);

// The letters among `referidas` that name no graph in use (never defined, or removed).
std::string graficosFaltantes(const TablaGraficos& tabla, std::string_view referidas);

// The cycle that the graph `nombre`, referring to `referidas`, would close through the graphs
// in use: the letters from `nombre` along the references back to `nombre` ("dfd" when d uses
// f and f uses d, "gg" when g uses itself); empty when there is none.
std::string cicloDeReferencias(const TablaGraficos& tabla, char nombre, std::string_view referidas);

// The graphs in use, other than those of `quitados`, that refer to any of `quitados`.
std::string graficosQueUsan(const TablaGraficos& tabla, std::string_view quitados);

// Letters as the boxes list them: "a, b y c" in Spanish, "a, b and c" in English.
std::string listaDeLetras(std::string_view letras, std::string_view idioma);

}  // namespace orv
