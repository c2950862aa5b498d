// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes of the program, behind which the toolkit's boxes sit.
#pragma once

#include <string_view>

namespace orv {

// Each box sets its own title, icon and buttons and translates its own fixed texts in the
// current language.
class Mensajes {
  public:
    virtual ~Mensajes() = default;
    // The text unchanged under "ORV - ATENCIÓN", critical icon, OK; nothing for an empty text.
    virtual void mostrarAtencion(std::string_view texto) = 0;
    // The text translated under "Información", no icon, OK; shown even when empty.
    virtual void mostrarInformacion(std::string_view texto) = 0;
    // "No se puede realizar la operación.", a line break, "Causa: " and the cause, under
    // "ORV - Reporte de errores", critical icon, OK; nothing for an empty cause.
    virtual void reportarError(std::string_view causa) = 0;
    // The text under the title, no icon, buttons OK and Cancel: true for OK.
    virtual bool preguntarAceptarCancelar(std::string_view texto, std::string_view titulo) = 0;

    enum class RespuestaGuardar { guardar, descartar, cancelar };
    // Before graphs with unsaved changes are discarded: "Los gráficos tienen cambios sin
    // guardar..." under "ORV", with the buttons Save, Discard and Cancel (closing the box
    // is Cancel).
    virtual RespuestaGuardar preguntarGuardarCambios() = 0;
};

}  // namespace orv
