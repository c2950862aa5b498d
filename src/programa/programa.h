// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state, created once at start-up and handed to whoever needs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/evaluador.h"
#include "files/preferencias.h"
#include "files/vista_principal.h"
#include "i18n/traduccion.h"
#include "model/grafico.h"
#include "model/tabla_graficos.h"
#include "programa/historial.h"
#include "programa/parametros.h"
#include "programa/valores_inicio_grafico.h"

namespace orv {

struct Programa {
    Traduccion traduccion;  // holds idioma
    TablaGraficos graficos;
    Evaluador evaluador{traduccion, graficos};

    // Whether the main window asks before removing graphs; kept in the settings file.
    bool confirmarBorrado = false;
    // The hand-over map between windows.
    Parametros parametros;
    // The plot-start values that "Graficar" sets from the scale fields; the plot window and
    // orv-cli render draw with them.
    ValoresInicioGrafico valoresInicio = valoresInicioIniciales;
    // The copy of a graph record that the plot window works on: the graph that its labels
    // describe and that the trace follows; during a plot each graph in turn.
    Grafico graficoActivo;
    // What the main window's view fields hold; documents save and load it.
    VistaPrincipal vista;
    // The view options that a new document starts with: the ones last chosen, kept in the
    // preferences file beside the settings.
    OpcionesVista opcionesNuevas = opcionesNuevasIniciales;
    // A view option chosen in a window: the document's, and from now on every new one's.
    void elegirOpciones(const OpcionesVista& o) {
        vista.opciones = o;
        opcionesNuevas = o;
        if (o.cuadricula != Cuadricula::ninguna) estiloCuadricula = o.cuadricula;
    }
    // The commands of the view menus: each turns one option on or off; the grid comes back in
    // the style it last had, and choosing a style turns it on.
    void alternarNumerosEjes() {
        OpcionesVista o = vista.opciones;
        o.numerosEjes = !o.numerosEjes;
        elegirOpciones(o);
    }
    void alternarCuadricula() {
        OpcionesVista o = vista.opciones;
        if (o.cuadricula != Cuadricula::ninguna) estiloCuadricula = o.cuadricula;
        o.cuadricula = o.cuadricula == Cuadricula::ninguna ? estiloCuadricula : Cuadricula::ninguna;
        elegirOpciones(o);
    }
    void alternarLeyenda() {
        OpcionesVista o = vista.opciones;
        o.leyenda = !o.leyenda;
        elegirOpciones(o);
    }
    void elegirCuadricula(Cuadricula estilo) {
        OpcionesVista o = vista.opciones;
        o.cuadricula = estilo;
        elegirOpciones(o);
    }
    Cuadricula estiloCuadricula = Cuadricula::lineas;
    // The evaluator works in the angle unit of the view: whatever sets vista.angulos (or the
    // whole view) calls this, so that every evaluation of the document uses its unit.
    void aplicarAngulos() { evaluador.fijarUnidadAngulo(vista.angulos); }
    void fijarAngulos(UnidadAngulo u) {
        vista.angulos = u;
        aplicarAngulos();
    }
    // The current document: its file name without folder (empty for a new document) and its
    // full path.
    std::string nombreDocumento;
    std::string rutaDocumento;

    // Whether the graphs or the view fields changed since the document was last opened or
    // saved, or begun with "Nuevo" (or since start-up): every change of the graph table
    // counts, and a view field when its value differs.
    bool modificado() const {
        return graficos.version() != guardado.versionGraficos || !(vista == guardado.vista);
    }
    // The graphs and the view are now those of the document on disk, or of a new one. The
    // history records what changed up to here and takes this state as the saved one.
    void marcarGuardado() {
        historial.registrar(estadoDocumento());
        historial.marcarGuardado();
        guardado = {graficos.version(), vista};
    }
    // The undo history of the open document (programa/deshacer.h undoes and redoes).
    Historial historial;
    EstadoDocumento estadoDocumento() const {
        EstadoDocumento e{{}, vista};
        for (char n = 'a'; n <= 'z'; ++n)
            if (graficos[n].definido) e.graficos.push_back(graficos[n]);
        return e;
    }
    struct EstadoGuardado {
        std::uint64_t versionGraficos = 0;
        VistaPrincipal vista;
    };
    EstadoGuardado guardado;  // as marcarGuardado last found them

    // Where "config.ini" lives. Empty (as for every program object that start-up does not
    // set up, such as a test's) means that no settings file is read or written.
    std::filesystem::path carpetaConfiguracion;
    // The first-run record: set at start-up when no settings could be read, that is when
    // this machine has never stored a language; the first-run sequence then runs
    // (primeraEjecucion), and storing its language completes it.
    bool primeraEjecucionPendiente = false;
    // Why a "config.ini" that exists could not be read at start-up; empty when it was read or
    // is missing. Such a file is the user's and is never written over: no first run, and the
    // settings are not written at exit.
    std::string configuracionIlegible;

    Programa() = default;
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;
};

}  // namespace orv
