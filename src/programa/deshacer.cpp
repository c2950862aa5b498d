// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/deshacer.h"

namespace orv {

namespace {

// Carries the history's states to and from the program object. An undo or redo first records any
// pending edit, then moves the history, and only then writes the state it stands at into the graph
// table, the view and the evaluator. The menu captions come from the same history, so they name
// the step that would be taken.
void restaurar(Programa& p, const EstadoDocumento& e) {
    p.graficos.limpiarGraficos();
    for (const Grafico& g : e.graficos) p.graficos.guardarGrafico(g);
    p.vista = e.vista;
    // Needs the restored view in place, since the angle unit is part of it.
    p.aplicarAngulos();
    // The table's version only grows, so the saved state is known by the history.
    if (p.historial.enGuardado()) p.guardado = {p.graficos.version(), p.vista};
}

std::string texto(const Programa& p, std::string_view verbo, const AccionHistorial* accion) {
    std::string r = p.traduccion.traducir(verbo);
    // A null action means there is no step, and leaves the verb alone.
    return accion ? r + " " + textoAccion(p, *accion) : r;
}

}  // namespace

std::string textoAccion(const Programa& p, const AccionHistorial& accion) {
    const Traduccion& t = p.traduccion;
    return accion.nombres.empty() ? t.traducir(accion.texto)
                                  : t.traducirConParametro(accion.texto, accion.nombres);
}

bool registrarCambios(Programa& p) {
    return p.historial.registrar(p.estadoDocumento());
}

bool deshacer(Programa& p) {
    registrarCambios(p);
    const EstadoDocumento* e = p.historial.deshacer();
    if (!e) return false;
    restaurar(p, *e);
    return true;
}

bool rehacer(Programa& p) {
    // A pending edit recorded here empties the redo steps, so the call then returns false and the
    // edit stays.
    registrarCambios(p);
    const EstadoDocumento* e = p.historial.rehacer();
    if (!e) return false;
    restaurar(p, *e);
    return true;
}

void reiniciarHistorial(Programa& p) {
    p.historial.reiniciar(p.estadoDocumento());
}

std::string textoDeshacer(const Programa& p) {
    return texto(p, "&Deshacer", p.historial.accionDeshacer());
}

std::string textoRehacer(const Programa& p) {
    return texto(p, "&Rehacer", p.historial.accionRehacer());
}

}  // namespace orv
