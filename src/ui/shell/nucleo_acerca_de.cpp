// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_acerca_de.h"

#include <array>

#include "ui/shell/ayuda.h"
#include "ui/shell/producto.h"

namespace orv {

namespace {

// clang-format off
constexpr std::array<std::string_view, 9> kNombres{
    "frmAcercaDe", "txtVersion", "txtDerechos", "txtEncabezadoWeb", "txtWeb",
    "txtEncabezadoComentarios", "txtMail", "cmdAceptar", "Picture1"};
constexpr std::array<ControlAcercaDe, 9> kControles{
    ControlAcercaDe::frmAcercaDe, ControlAcercaDe::txtVersion, ControlAcercaDe::txtDerechos,
    ControlAcercaDe::txtEncabezadoWeb, ControlAcercaDe::txtWeb,
    ControlAcercaDe::txtEncabezadoComentarios, ControlAcercaDe::txtMail,
    ControlAcercaDe::cmdAceptar, ControlAcercaDe::Picture1};
// clang-format on

}  // namespace

std::string_view nombreControl(ControlAcercaDe control) {
    return kNombres[static_cast<std::size_t>(control)];
}

std::span<const ControlAcercaDe> controlesAcercaDe() {
    return kControles;
}

std::string lineaVersion(bool ingles) {
    return std::string("ORV ") + (ingles ? "alpha " : "alfa ") + std::string(versionProducto) +
           "." + std::string(compilacionProducto);
}

bool enviarCorreo(Escritorio& escritorio) {
    try {
        return escritorio.escribirCorreo(correoContacto, asuntoCorreo);
    } catch (...) {
    }
    return false;
}

NucleoAcercaDe::NucleoAcercaDe(const Traduccion& traduccion, Escritorio& escritorio,
                               VentanaAcercaDe& ventana, Ventana* principal, Mensajes* mensajes)
    : traduccion_(traduccion),
      escritorio_(escritorio),
      ventana_(ventana),
      principal_(principal),
      mensajes_(mensajes) {}

void NucleoAcercaDe::cargar() {
    aplicarIdiomaAcercaDe();
}

void NucleoAcercaDe::activar() {
    aplicarIdiomaAcercaDe();
}

void NucleoAcercaDe::desactivar() {
    // The box that says a link could not be opened stands over the About box, which stays.
    if (principal_ && !avisando_) principal_->mostrarVentana();
}

void NucleoAcercaDe::descargar() {
    if (principal_) principal_->mostrarVentana();
}

void NucleoAcercaDe::clicWeb() {
    if (!abrirSitioWeb(escritorio_, traduccion_.idioma))
        avisar(textoSinNavegador, paginaWeb(traduccion_.idioma));
}

void NucleoAcercaDe::clicMail() {
    if (!enviarCorreo(escritorio_)) avisar(textoSinCorreo, correoContacto);
}

void NucleoAcercaDe::avisar(std::string_view texto, std::string_view direccion) {
    if (!mensajes_) return;
    avisando_ = true;
    try {
        mensajes_->mostrarAtencion(traduccion_.traducirConParametro(texto, direccion));
    } catch (...) {
    }
    avisando_ = false;
}

void NucleoAcercaDe::aceptar() {
    ventana_.descargarAcercaDe();
}

void NucleoAcercaDe::aplicarIdiomaAcercaDe() {
    if (traduccion_.idioma == "ES") ingles_ = false;
    if (traduccion_.idioma == "EN") ingles_ = true;
}

std::string NucleoAcercaDe::texto(ControlAcercaDe control) const {
    const bool en = ingles_;
    switch (control) {
        case ControlAcercaDe::frmAcercaDe:
            return en ? "About ORV..." : "Acerca de ORV...";
        case ControlAcercaDe::txtVersion:
            return lineaVersion(en) + "\r\n" + (en ? "Linux edition" : "Edición para Linux");
        case ControlAcercaDe::txtDerechos:
            return std::string(derechosProducto) + "\r\n" +
                   (en ? "Made with Qt on Debian GNU/Linux" : "Hecho con Qt en Debian GNU/Linux");
        case ControlAcercaDe::txtEncabezadoWeb:
            return en ? "Oficial Web site:" : "Sitio web oficial:";
        case ControlAcercaDe::txtWeb:
            return std::string(direccionWeb);
        case ControlAcercaDe::txtEncabezadoComentarios:
            return en ? "Send comments to:" : "Comentarios a";
        case ControlAcercaDe::txtMail:
            return std::string(correoContacto);
        case ControlAcercaDe::cmdAceptar:
            return en ? "&OK" : "&Aceptar";
        case ControlAcercaDe::Picture1:
            return "ORV";
    }
    return {};
}

}  // namespace orv
