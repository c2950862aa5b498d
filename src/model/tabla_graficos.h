// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the graphs of the current document: one slot for each letter "a" to "z".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compilador.h"
#include "model/grafico.h"
#include "model/mapa_ordenado.h"

namespace orv {

// Names outside "a" to "z" have no slot. Callers must not pass them; should one arrive
// anyway, the operations that change the table ignore it (definirGrafico and guardarGrafico
// then return false), those that read a slot give an empty record, and the searches treat
// it as no name at all; no bad name can reach outside the slots.
class TablaGraficos : public FuenteGraficos {
  public:
    static constexpr int numeroSlots = 26;

    // The number of slots in use, 0 to 26.
    int numeroGraficos() const { return numeroGraficos_; }

    // Builds the record and derives the codes that the definer leaves open: F and Z compile
    // the equation whatever code is given, P keeps the given code, C, E and H take the
    // map's "codigo1", T sets "codigo_xt" and "codigo_yt" in the map from "ecuacion_xt" and
    // "ecuacion_yt" and leaves the code empty. The map is taken by value: the record owns
    // its parameters, so a definer that goes on using its map cannot change a stored graph.
    bool definirGrafico(char nombre, std::string ecuacion, std::string codigo, std::int32_t color,
                        char tipo, MapaOrdenado<std::string> parametros);

    // Replaces the whole slot of the record's name; counts the graph only when the slot
    // was not in use, so a redefinition is never counted twice.
    bool guardarGrafico(Grafico grafico);

    // The slot keeps its record with definido false, but a reference to the graph then
    // expands as one to a slot never used: a document holds only the graphs in use, so
    // the picture must not draw what the saved document cannot bring back. A slot not in
    // use is left as it is.
    void quitarGrafico(char nombre);

    // Every slot back to an empty record.
    void limpiarGraficos();

    // The record in the slot, in use or not.
    const Grafico& obtenerGrafico(char nombre) const;
    const Grafico& operator[](char nombre) const { return obtenerGrafico(nombre); }

    // The next (previous) graph in use after (before) the name, wrapping around; without a
    // name the search starts at "z" (at "a") itself, so a graph there is found first.
    // An empty record when the table holds no graph.
    const Grafico& siguienteGrafico(std::optional<char> nombre = std::nullopt) const;
    const Grafico& anteriorGrafico(std::optional<char> nombre = std::nullopt) const;

    // The code of a graph in use; empty for a slot not in use.
    std::string_view codigoDe(char letra) const override;
    // Grows on every define, store, removal and clear.
    std::uint64_t version() const override { return version_; }

  private:
    std::array<Grafico, numeroSlots> slots_{};
    int numeroGraficos_ = 0;
    std::uint64_t version_ = 0;
};

// Whether the engine can compute the graph: its code and the codes among its parameters
// ("codigo_xt", "codigo_yt", "codigo1", "codigo2") each within limiteCodigo, beyond which
// the engine refuses a code as a critical failure, so that such a graph can never be drawn
// (nor made by the editor, whose test evaluation meets the same refusal).
bool codigosCalculables(const Grafico& grafico);

// Whether any text of the graph (equation, code, parameter keys and values) holds a NUL
// character, which no text typed in the program or written to a document can hold.
bool contieneNulo(const Grafico& grafico);

}  // namespace orv
