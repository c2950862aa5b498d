// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's events of the sheaf's slider: the member chosen becomes the sheaf's p for
// the trace and the value query, and is drawn over the picture kept aside; the trace's pick
// moves the slider; Play steps it on its timer.
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "ui/plot/controles_grafico.h"
#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

void NucleoVentanaGrafico::elegirMiembro(std::size_t k) {
    if (ocupado() || !deslizador_.elegir(k)) return;
    tomarMiembro();
}

void NucleoVentanaGrafico::alternarReproduccion() {
    if (ocupado() && !deslizador_.reproduciendo()) return;
    deslizador_.alternarReproduccion();
}

void NucleoVentanaGrafico::fijarSoloMiembro(bool solo) {
    deslizador_.fijarSoloMiembro(solo);
    // Asking for the member alone chooses the one the slider stands on.
    if (solo && !deslizador_.tocado())
        elegirMiembro(deslizador_.indice());
    else
        actualizarMiembro();
}

bool NucleoVentanaGrafico::miembroSolo() const {
    return deslizador_.soloMiembro() && miembroMostrado_;
}

bool NucleoVentanaGrafico::dibujarRestoEn(Superficie& superficie) const {
    return dibujarVistaEn(superficie, nucleo_.vista, programa_.evaluador, programa_.graficos,
                          programa_.traduccion, programa_.valoresInicio, activo_,
                          programa_.vista.opciones, deslizador_.nombre());
}

void NucleoVentanaGrafico::tomarMiembro() {
    // A tick while a drawing runs moves the slider only: the drawing sets p member by member,
    // and the end of the redraw puts it on the member chosen.
    if (ocupado() || !deslizador_.visible()) return;
    programa_.evaluador.fijarP(deslizador_.valor());
    actualizarMiembro();
    seguirResultados();
    if (modoTrabajo_ == modoRecorrido) {
        // Another member is no step along the curve: no trend between the two points.
        marcaAnterior_.hay = false;
        imagenTipo_ = std::string(1, iconoGrafico(activo_));
        recorrer(xMarca_, 0);
    }
}

void NucleoVentanaGrafico::actualizarMiembro() {
    miembro_.fijarTamano(superficie_.anchoDibujable(), superficie_.altoDibujable());
    miembroMostrado_ = false;
    // Only over a finished picture of the sheaf held, whose scales the member is drawn at.
    if (!deslizador_.tocado() || !deslizador_.visible() || ocupado() || versionImagen_ == 0 ||
        activo_.nombre != deslizador_.nombre())
        return;
    dibujarMiembroEn(miembro_, nucleo_.vista, programa_.evaluador, programa_.graficos,
                     programa_.traduccion, programa_.valoresInicio, activo_, deslizador_.valor());
    miembroMostrado_ = true;
}

void NucleoVentanaGrafico::seguirTraza() {
    if (activo_.tipo != tipoHaz) return;
    deslizador_.seguir(programa_.evaluador.valorDeP());
    actualizarMiembro();
    seguirResultados();
}

double NucleoVentanaGrafico::pDePick(double p) {
    if (!deslizador_.tocado() || activo_.nombre != deslizador_.nombre()) return p;
    deslizador_.seguir(p);
    return deslizador_.valor();
}

double NucleoVentanaGrafico::pAnalizado() const {
    if (activo_.tipo == tipoHaz && deslizador_.visible() && activo_.nombre == deslizador_.nombre())
        return deslizador_.valor();
    return programa_.evaluador.valorDeP();
}

void NucleoVentanaGrafico::trasRedibujo() {
    ++versionImagen_;
    if (!deslizador_.visible()) {
        actualizarMiembro();
        return;
    }
    if (deslizador_.tocado())
        programa_.evaluador.fijarP(deslizador_.valor());
    else
        deslizador_.seguir(programa_.evaluador.valorDeP());
    actualizarMiembro();
    seguirResultados();
}

void NucleoVentanaGrafico::seguirResultados() {
    if (!resultados_.visible || hazResultados_ == '\0' || activo_.nombre != hazResultados_ ||
        pAnalizado() == pResultados_ || ocupado())
        return;
    // Computed again for the new member: a box left on the old one would read as the answer
    // for the member the slider shows. Its rows change, so a choice of two of them goes.
    if (analisisMostrado_ == botonRaices) {
        intervalo_.reset();
        analizarRaices();
    } else if (analisisMostrado_ == botonIntersecciones) {
        intervalo_.reset();
        analizarIntersecciones();
    } else if (analisisMostrado_ == botonIntegral) {
        intervalo_ = intervaloMostrado_;
        integralYArea();
    }
}

}  // namespace orv
