// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/inicio.h"

#include "files/configuracion.h"
#include "files/preferencias.h"
#include "files/texto.h"
#include "model/tipos_grafico.h"

namespace orv {

bool cargarConfiguracion(Programa& programa) {
    Configuracion c{programa.traduccion.idioma, programa.confirmarBorrado};
    const LecturaConfiguracion r =
        leerConfiguracion(programa.carpetaConfiguracion, c, programa.configuracionIlegible);
    const bool leida = r == LecturaConfiguracion::leida;
    programa.primeraEjecucionPendiente = r == LecturaConfiguracion::falta;
    if (leida) {
        programa.traduccion.idioma = c.idioma;
        programa.confirmarBorrado = c.confirmarBorrado;
    }
    return leida;
}

bool guardarConfiguracion(const Programa& programa) {
    if (!programa.configuracionIlegible.empty()) return false;
    return guardarConfiguracion(programa.carpetaConfiguracion,
                                {programa.traduccion.idioma, programa.confirmarBorrado});
}

void iniciarGraficos(Programa& programa) {
    tiposGrafico();  // built here rather than during the first plot
    programa.graficos.limpiarGraficos();
    programa.valoresInicio = valoresInicioIniciales;
}

void crearParametros(Programa& programa) {
    programa.parametros.clear();
    programa.parametros.set(parametro::llamador, static_cast<Ventana*>(nullptr));
}

bool probarSistema(Programa& programa, Mensajes& mensajes, PruebaSistema prueba) {
    std::string detalle;
    if (prueba(programa.evaluador, detalle)) return true;
    mensajes.mostrarAtencion(mensajeAutoprueba(programa.traduccion, detalle));
    return false;
}

Arranque Main(Programa& programa, Mensajes& mensajes, PruebaSistema prueba) {
    // A save beyond a file-size limit is reported as a failed save, not the end of the program.
    ignorarLimiteTamano();
    try {
        // Until the settings are read, the language is empty (taken as Spanish).
        programa.traduccion.idioma.clear();
        programa.confirmarBorrado = false;
        cargarConfiguracion(programa);
        cargarPreferencias(programa.carpetaConfiguracion, programa.opcionesNuevas);
        programa.evaluador.iniciarEvaluador();
        iniciarGraficos(programa);
        crearParametros(programa);
        // A start without a document is a new one: the options last chosen.
        programa.vista.opciones = programa.opcionesNuevas;
        programa.marcarGuardado();
        if (!probarSistema(programa, mensajes, prueba)) return Arranque::terminado;
    } catch (...) {
        mensajes.mostrarAtencion(programa.traduccion.traducir(mensajeConfiguracion));
        return Arranque::terminado;
    }
    return programa.primeraEjecucionPendiente ? Arranque::primeraEjecucion : Arranque::presentacion;
}

void salir(Programa& programa, const std::function<void()>& cerrarAyuda) {
    // The program ends whatever happens here: a failure must not keep it running.
    try {
        if (cerrarAyuda) cerrarAyuda();
    } catch (...) {
    }
    try {
        guardarConfiguracion(programa);
    } catch (...) {
    }
    try {
        guardarPreferencias(programa.carpetaConfiguracion, programa.opcionesNuevas);
    } catch (...) {
    }
}

}  // namespace orv
