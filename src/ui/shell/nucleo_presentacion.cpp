// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_presentacion.h"

#include <array>

#include "ui/shell/producto.h"

namespace orv {

namespace {

// clang-format off
constexpr std::array<std::string_view, 8> kNombres{
    "frmPresentacion", "Image1", "LblQueEsORV", "LblVersion",
    "LblEstado", "LblDerechos", "LblUrlWeb", "bCerrar"};
// clang-format on

}  // namespace

std::string_view nombreControl(ControlPresentacion control) {
    return kNombres[static_cast<std::size_t>(control)];
}

NucleoPresentacion::NucleoPresentacion(const Traduccion& traduccion, Temporizador& temporizador,
                                       VentanaPresentacion& ventana)
    : traduccion_(traduccion), temporizador_(temporizador), ventana_(ventana) {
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
    cerrarVisible_ = !temporizador_.activo();
}

void NucleoPresentacion::vencer() {
    if (!activada_) cerrarPresentacion();
    activada_ = false;
}

void NucleoPresentacion::tecla(char32_t caracter) {
    if (caracter == U'p' || caracter == U'P') {
        temporizador_.fijarActivo(!temporizador_.activo());
        pausado_ = !temporizador_.activo();
    } else {
        cerrarPresentacion();
    }
}

void NucleoPresentacion::clicImagen() {
    cerrarPresentacion();
}

void NucleoPresentacion::clicVersion() {
    if (temporizador_.activo()) cerrarPresentacion();
}

void NucleoPresentacion::clicCerrar() {
    cerrarPresentacion();
}

std::string NucleoPresentacion::texto(ControlPresentacion control) const {
    switch (control) {
        case ControlPresentacion::frmPresentacion:
            return "ORV - Acerca de...";
        case ControlPresentacion::Image1:
            return "ORV";
        case ControlPresentacion::LblQueEsORV:
            return queEsOrv_;
        case ControlPresentacion::LblVersion:
            return "ORV " + std::string(versionProducto);
        case ControlPresentacion::LblEstado:
            return pausado_ ? traduccion_.traducir("EN PAUSA...") : std::string(selloCompilacion);
        case ControlPresentacion::LblDerechos:
            return std::string(derechosProducto);
        case ControlPresentacion::LblUrlWeb:
            return std::string(direccionWeb);
        case ControlPresentacion::bCerrar:
            return cerrar_;
    }
    return {};
}

}  // namespace orv
