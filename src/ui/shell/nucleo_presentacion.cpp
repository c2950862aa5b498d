// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_presentacion.h"

#include "base/nombres.h"

#include <array>

#include "ui/shell/producto.h"

namespace orv {

// Drives the splash from showing to closing. mostrarPresentacion stores the caller and sets the
// timer; activation, ticks, keys and clicks then decide when cerrarPresentacion runs, which stops
// the timer, hides the window and gives the caller its turn. The flag activada_ links activation
// to the ticks.
NucleoPresentacion::NucleoPresentacion(const Traduccion& traduccion, Temporizador& temporizador,
                                       VentanaPresentacion& ventana)
    : traduccion_(traduccion), temporizador_(temporizador), ventana_(ventana) {
    // The callback holds this, so the core must outlive any tick the timer can still deliver.
    temporizador_.alVencer([this] { vencer(); });
}

void NucleoPresentacion::cargar() {
    aplicarIdiomaPresentacion();
    idiomaCargado_ = traduccion_.idioma;
    temporizador_.fijarIntervalo(intervaloPresentacion);
}

void NucleoPresentacion::aplicarIdiomaPresentacion() {
    queEsOrv_ = traduccion_.traducir("Graficador de funciones matemáticas");
    cerrar_ = traduccion_.traducir("Cerrar");
}

void NucleoPresentacion::mostrarPresentacion(bool temporizadorActivo, Ventana* llamador) {
    setLlamador(llamador);
    // Set before the window is shown, because activar reads the timer's state to decide on the
    // close button.
    temporizador_.fijarActivo(temporizadorActivo);
    visible_ = true;
    ventana_.mostrarPresentacion();
}

void NucleoPresentacion::cerrarPresentacion() {
    temporizador_.fijarActivo(false);
    visible_ = false;
    ventana_.ocultarPresentacion();
    if (llamador_) llamador_->mostrarVentana();
}

void NucleoPresentacion::activar() {
    if (traduccion_.idioma != idiomaCargado_) aplicarIdiomaPresentacion();
    activada_ = true;
    // The close button appears only when no timer is running to close the splash.
    cerrarVisible_ = !temporizador_.activo();
}

void NucleoPresentacion::vencer() {
    // Activation buys one tick: with the 2000 ms interval, a splash activated at 100 ms has its
    // flag cleared at 2000 and closes at 4000. One never activated closes at its first tick, and a
    // new activation in between grants another.
    if (!activada_) cerrarPresentacion();
    activada_ = false;
}

void NucleoPresentacion::tecla(char32_t caracter) {
    if (caracter == U'p' || caracter == U'P') {
        temporizador_.fijarActivo(!temporizador_.activo());
        // Read back after the toggle: a running timer stops and gives true, a stopped one starts
        // and gives false.
        pausado_ = !temporizador_.activo();
    } else {
        cerrarPresentacion();
    }
}

void NucleoPresentacion::clicImagen() {
    cerrarPresentacion();
}

void NucleoPresentacion::clicVersion() {
    // While the timer is stopped, by "P" or from the start, a click here leaves the splash open.
    if (temporizador_.activo()) cerrarPresentacion();
}

void NucleoPresentacion::clicCerrar() {
    cerrarPresentacion();
}

std::string NucleoPresentacion::texto(std::string_view control) const {
    namespace c = controlPresentacion;
    if (control == c::frmPresentacion) return "ORV - Acerca de...";
    if (control == c::Image1) return "ORV";
    if (control == c::LblQueEsORV) return queEsOrv_;
    if (control == c::LblVersion) return "ORV " + std::string(versionProducto);
    if (control == c::LblEstado)
        return pausado_ ? traduccion_.traducir("EN PAUSA...") : std::string(selloCompilacion);
    if (control == c::LblDerechos) return std::string(derechosProducto);
    if (control == c::LblUrlWeb) return std::string(direccionWeb);
    if (control == c::bCerrar) return cerrar_;
    nombreDesconocido(c::frmPresentacion, control);
}

}  // namespace orv
