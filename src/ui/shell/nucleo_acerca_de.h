// SPDX-License-Identifier: GPL-3.0-or-later
// The About box frmAcercaDe without its toolkit: version, edition and rights, the web link and
// the contact address, and the main window shown again however the box closes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/escritorio.h"
#include "platform/mensajes.h"
#include "platform/ventana.h"

namespace orv {

enum class ControlAcercaDe {
    frmAcercaDe,
    txtVersion,
    txtDerechos,
    txtEncabezadoWeb,
    txtWeb,
    txtEncabezadoComentarios,
    txtMail,
    cmdAceptar,
    Picture1,
};
std::string_view nombreControl(ControlAcercaDe control);
std::span<const ControlAcercaDe> controlesAcercaDe();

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
    std::string texto(ControlAcercaDe control) const;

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
