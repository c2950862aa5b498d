// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/historial.h"

#include <utility>

namespace orv {

namespace {

// Holds the current state between two stacks of whole states, and names each edit by comparing the
// states on its two sides. Recording pushes the old state for undo and empties the redo stack;
// undo and redo move one state across, with its action. Each state carries a number that travels
// with it, and the saved mark is compared with that number rather than with the contents.
const Grafico* buscar(const std::vector<Grafico>& graficos, char nombre) {
    for (const Grafico& g : graficos)
        if (g.nombre == nombre) return &g;
    return nullptr;
}

void agregarNombre(std::string& nombres, char nombre) {
    if (!nombres.empty()) nombres += ", ";
    nombres += nombre;
}

}  // namespace

AccionHistorial describirCambio(const EstadoDocumento& antes, const EstadoDocumento& despues) {
    std::string agregados, borrados, modificados;
    // Going by letter makes the list alphabetical whatever the vectors' order: from {b, a} to {}
    // gives "a, b".
    for (char n = 'a'; n <= 'z'; ++n) {
        const Grafico* a = buscar(antes.graficos, n);
        const Grafico* d = buscar(despues.graficos, n);
        if (!a && d) agregarNombre(agregados, n);
        if (a && !d) agregarNombre(borrados, n);
        if (a && d && !(*a == *d)) agregarNombre(modificados, n);
    }
    // One edit of the main window touches one kind; a mix is named by its first kind.
    if (!borrados.empty()) return {"borrar %1", borrados};
    if (!agregados.empty()) return {"agregar %1", agregados};
    if (!modificados.empty()) return {"modificar %1", modificados};
    const VistaPrincipal& a = antes.vista;
    const VistaPrincipal& d = despues.vista;
    if (a.xi != d.xi || a.xf != d.xf || a.yi != d.yi || a.yf != d.yf)
        return {"cambiar el rango", {}};
    if (a.escala_x != d.escala_x || a.escala_y != d.escala_y) return {"cambiar la escala", {}};
    if (a.definicion != d.definicion) return {"cambiar la calidad", {}};
    if (a.proporcional != d.proporcional) return {"cambiar la proporcionalidad", {}};
    if (a.angulos != d.angulos) return {"cambiar los ángulos", {}};
    // Reached when the graphs match and none of the view fields compared above differs.
    return {"cambiar las opciones de vista", {}};
}

void Historial::reiniciar(EstadoDocumento actual) {
    pasos_.clear();
    deshechos_.clear();
    actual_ = std::move(actual);
    // Numbers are not reused. Save at 2, undo to 1 and edit again: the new state is 3, and no
    // later undo can be mistaken for the lost state 2.
    actualId_ = siguienteId_++;
    guardado_ = actualId_;
}

bool Historial::registrar(EstadoDocumento ahora) {
    // Equal states leave the redo steps alone, so recording without a change is harmless before a
    // redo.
    if (ahora == actual_) return false;
    // Must come before actual_ is moved into the step, as it reads both states.
    AccionHistorial accion = describirCambio(actual_, ahora);
    pasos_.push_back({std::move(actual_), actualId_, std::move(accion)});
    deshechos_.clear();
    actual_ = std::move(ahora);
    actualId_ = siguienteId_++;
    return true;
}

const AccionHistorial* Historial::accionDeshacer() const {
    return pasos_.empty() ? nullptr : &pasos_.back().accion;
}

const AccionHistorial* Historial::accionRehacer() const {
    return deshechos_.empty() ? nullptr : &deshechos_.back().accion;
}

const EstadoDocumento* Historial::deshacer() {
    if (pasos_.empty()) return nullptr;
    Paso paso = std::move(pasos_.back());
    pasos_.pop_back();
    // With A before the edit and B current, B goes to the redo stack and A becomes current, under
    // its old number. The action is copied because redo names the same edit.
    deshechos_.push_back({std::move(actual_), actualId_, paso.accion});
    actual_ = std::move(paso.estado);
    actualId_ = paso.id;
    return &actual_;
}

const EstadoDocumento* Historial::rehacer() {
    if (deshechos_.empty()) return nullptr;
    Paso paso = std::move(deshechos_.back());
    deshechos_.pop_back();
    pasos_.push_back({std::move(actual_), actualId_, paso.accion});
    actual_ = std::move(paso.estado);
    actualId_ = paso.id;
    // Points at the history's own current state, which the next recording, undo, redo or restart
    // replaces.
    return &actual_;
}

}  // namespace orv
