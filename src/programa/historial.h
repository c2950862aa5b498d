// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the open document: the states of its graphs and view before each edit,
// and after each undone one. Every state is kept whole (a document is a few kilobytes), so a
// step is undone by putting its state back, whatever window made the edit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/vista_principal.h"
#include "model/grafico.h"

namespace orv {

// What an edit can change: the graphs in use, "a" to "z", and the view fields.
struct EstadoDocumento {
    std::vector<Grafico> graficos;
    VistaPrincipal vista;

    friend bool operator==(const EstadoDocumento&, const EstadoDocumento&) = default;
};

// An edit as the Edit menu names it: a catalogue text with %1 for the graphs' names ("borrar
// %1") and those names ("a, b"), or a text alone ("cambiar el rango").
struct AccionHistorial {
    std::string texto;
    std::string nombres;

    friend bool operator==(const AccionHistorial&, const AccionHistorial&) = default;
};

// The edit that takes one state to the next: graphs added, removed or changed first (by the
// first kind met from "a"), else the view field that changed.
AccionHistorial describirCambio(const EstadoDocumento& antes, const EstadoDocumento& despues);

class Historial {
  public:
    // Forgets every step: `actual` is the state of a document just opened, made or saved
    // unchanged, and the saved state.
    void reiniciar(EstadoDocumento actual);
    // When `ahora` differs from the last state recorded, one step from that state to it;
    // the steps undone are forgotten. Whether a step was recorded.
    bool registrar(EstadoDocumento ahora);
    bool puedeDeshacer() const { return !pasos_.empty(); }
    bool puedeRehacer() const { return !deshechos_.empty(); }
    // The edit the next undo (redo) takes back (makes again); null when there is none.
    const AccionHistorial* accionDeshacer() const;
    const AccionHistorial* accionRehacer() const;
    // The state to put back; the history then stands at it. Null when there is nothing.
    const EstadoDocumento* deshacer();
    const EstadoDocumento* rehacer();
    // The last state recorded is the one on disk.
    void marcarGuardado() { guardado_ = actualId_; }
    // Whether the history stands at the state that was saved (or opened) last.
    bool enGuardado() const { return guardado_ == actualId_; }
    const EstadoDocumento& actual() const { return actual_; }

  private:
    struct Paso {
        EstadoDocumento estado;  // the state on the other side of the edit
        std::uint64_t id;
        AccionHistorial accion;
    };
    std::vector<Paso> pasos_;      // undo: the state before each edit, the last on top
    std::vector<Paso> deshechos_;  // redo: the state after each undone edit
    EstadoDocumento actual_;
    std::uint64_t actualId_ = 0;
    std::uint64_t siguienteId_ = 1;
    std::uint64_t guardado_ = 0;
};

}  // namespace orv
