// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands of orv-cli give the program's flows in place of windows: the boxes as
// lines on a stream, and file dialogs that are never needed.
#pragma once

#include <ostream>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"

namespace orv {

// A message's text as one line of the stream, its CR LF breaks the terminal's LF.
void escribirCaja(std::ostream& salida, std::string_view texto);

// Each box writes the text it would show (i18n/cajas.h); a question is answered Cancel.
class MensajesConsola : public Mensajes {
  public:
    MensajesConsola(std::ostream& salida, const Traduccion& t) : salida_(salida), t_(t) {}
    void mostrarAtencion(std::string_view texto) override;
    void mostrarInformacion(std::string_view texto) override;
    void reportarError(std::string_view causa) override;
    bool preguntarAceptarCancelar(std::string_view, std::string_view) override { return false; }
    RespuestaGuardar preguntarGuardarCambios() override { return RespuestaGuardar::cancelar; }

  private:
    std::ostream& salida_;
    const Traduccion& t_;
};

// The commands always name their files; a dialog that is asked cancels.
class SinDialogo : public DialogoArchivo {
  public:
    std::string elegirParaAbrir(const OpcionesDialogo&) override { return {}; }
    std::string elegirParaGuardar(const OpcionesDialogo&) override { return {}; }
};

}  // namespace orv
