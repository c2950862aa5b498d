// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands of orv-cli give the program's flows in place of windows: the boxes as
// lines on a stream, and file dialogs that are never needed.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"

namespace orv {

// A text that may come from a document as a terminal shows it: in UTF-8, as every message
// is, with the bytes that are no UTF-8 read as Latin-1 (a document of another system), and
// each control character as "?", since a terminal obeys those (a title, colours, the
// cursor) and a tab would split columns.
std::string paraTerminal(std::string_view texto);

// A message's text as one line of the stream, its CR LF breaks the terminal's LF and the
// rest as paraTerminal gives it: an engine's failure quotes the document's equation.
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
