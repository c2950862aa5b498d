// SPDX-License-Identifier: GPL-3.0-or-later
// The About box frmAcercaDe without its toolkit: version, edition and rights, the web link and
// the contact address, and the main window shown again however the box closes.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/escritorio.h"
#include "platform/mensajes.h"
#include "platform/ventana.h"

namespace orv {

// The names of the box's controls.
namespace controlAcercaDe {
inline constexpr std::string_view frmAcercaDe = "frmAcercaDe";
inline constexpr std::string_view txtVersion = "txtVersion";
inline constexpr std::string_view txtDerechos = "txtDerechos";
inline constexpr std::string_view txtEncabezadoWeb = "txtEncabezadoWeb";
inline constexpr std::string_view txtWeb = "txtWeb";
inline constexpr std::string_view txtEncabezadoComentarios = "txtEncabezadoComentarios";
inline constexpr std::string_view txtMail = "txtMail";
inline constexpr std::string_view cmdAceptar = "cmdAceptar";
inline constexpr std::string_view Picture1 = "Picture1";
// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 9> todos = {
    frmAcercaDe, txtVersion, txtDerechos, txtEncabezadoWeb, txtWeb, txtEncabezadoComentarios,
    txtMail,     cmdAceptar, Picture1};
}  // namespace controlAcercaDe

// The About box as its core sees it.
class VentanaAcercaDe {
  public:
    virtual ~VentanaAcercaDe() = default;
    virtual void descargarAcercaDe() = 0;  // closes the box; descargar follows
};

class NucleoAcercaDe {
  public:
    // principal: the window shown again when the box closes or stops being active.
    // mensajes: where a link that no program opens is reported; none: nothing is said.
    NucleoAcercaDe(const Traduccion& traduccion, Escritorio& escritorio, VentanaAcercaDe& ventana,
                   Ventana* principal, Mensajes* mensajes = nullptr);

    // ---- Window events
    void cargar();
    void activar();
    void desactivar();
    void descargar();
    void clicWeb();
    void clicMail();
    void aceptar();  // "&Aceptar"

    // "ES": Spanish, "EN": English, other: the captions stay as they were.
    void aplicarIdiomaAcercaDe();
    // What the control shows now; lines of a text field are joined by "\r\n".
    std::string texto(std::string_view control) const;

  private:
    void avisar(std::string_view texto, std::string_view direccion);

    const Traduccion& traduccion_;
    Escritorio& escritorio_;
    VentanaAcercaDe& ventana_;
    Ventana* principal_;
    Mensajes* mensajes_;
    bool ingles_ = false;
    bool avisando_ = false;
};

// The first line of the version text for a language: "ORV alfa 2.8.81" or "ORV alpha 2.8.81".
std::string lineaVersion(bool ingles);

// Through the desktop's mail program, a new message to the contact address with the subject
// "ORV", for the user to write and send. Whether a mail program took it.
bool enviarCorreo(Escritorio& escritorio);

}  // namespace orv
