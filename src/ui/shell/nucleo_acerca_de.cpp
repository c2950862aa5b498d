// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_acerca_de.h"

#include <array>

#include "base/nombres.h"

#include "ui/shell/ayuda.h"
#include "ui/shell/producto.h"

namespace orv {

// Answers the About box's events and computes each caption on demand. Loading and activation
// refresh ingles_ from the shared Traduccion, and texto picks its wording by that flag alone. The
// link clicks go out through the desktop, and a failure comes back through avisar, which raises
// avisando_ while its message is up. Closing takes two steps: aceptar asks the window to unload,
// and the descargar that follows brings the main window back.
std::string lineaVersion(bool ingles) {
    return std::string("ORV ") + (ingles ? "alpha " : "alfa ") + std::string(versionProducto) +
           "." + std::string(compilacionProducto);
}

bool enviarCorreo(Escritorio& escritorio) {
    try {
        // An exception from the desktop ends as false, so clicMail reports it just like a mail
        // program that was not found.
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
    // The page opened and the address in the message both depend on traduccion_.idioma, not on
    // ingles_.
    if (!abrirSitioWeb(escritorio_, traduccion_.idioma))
        avisar(textoSinNavegador, paginaWeb(traduccion_.idioma));
}

void NucleoAcercaDe::clicMail() {
    if (!enviarCorreo(escritorio_)) avisar(textoSinCorreo, correoContacto);
}

void NucleoAcercaDe::avisar(std::string_view texto, std::string_view direccion) {
    if (!mensajes_) return;
    // Must be set before the message appears: showing it can deactivate the About box, and
    // desactivar would then bring up the main window.
    avisando_ = true;
    try {
        mensajes_->mostrarAtencion(traduccion_.traducirConParametro(texto, direccion));
    } catch (...) {
    }
    // Reached even when the message throws, since the exception is swallowed above; a flag left
    // set would keep desactivar from ever showing the main window again.
    avisando_ = false;
}

void NucleoAcercaDe::aceptar() {
    ventana_.descargarAcercaDe();
}

void NucleoAcercaDe::aplicarIdiomaAcercaDe() {
    // Any other code leaves the flag alone, so a box loaded before a language is chosen starts in
    // Spanish, the initial value.
    if (traduccion_.idioma == "ES") ingles_ = false;
    if (traduccion_.idioma == "EN") ingles_ = true;
}

std::string NucleoAcercaDe::texto(std::string_view control) const {
    namespace c = controlAcercaDe;
    const bool en = ingles_;
    if (control == c::frmAcercaDe) return en ? "About ORV..." : "Acerca de ORV...";
    if (control == c::txtVersion)
        return lineaVersion(en) + "\r\n" + (en ? "Linux edition" : "Edición para Linux");
    if (control == c::txtDerechos)
        return std::string(derechosProducto) + "\r\n" +
               (en ? "Made with Qt on Debian GNU/Linux" : "Hecho con Qt en Debian GNU/Linux");
    if (control == c::txtEncabezadoWeb) return en ? "Oficial Web site:" : "Sitio web oficial:";
    if (control == c::txtWeb) return std::string(direccionWeb);
    if (control == c::txtEncabezadoComentarios) return en ? "Send comments to:" : "Comentarios a";
    if (control == c::txtMail) return std::string(correoContacto);
    if (control == c::cmdAceptar) return en ? "&OK" : "&Aceptar";
    if (control == c::Picture1) return "ORV";
    // No return follows, so the function relies on this call not returning.
    nombreDesconocido(c::frmAcercaDe, control);
}

}  // namespace orv
