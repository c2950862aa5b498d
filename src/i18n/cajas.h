// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed shapes of every notice, error and report the program shows: title, icon,
// buttons and text, each fixed piece translated. The toolkit only displays them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/traduccion.h"

namespace orv {

struct Caja {
    enum class Icono { ninguno, critico, advertencia };
    enum class Botones { aceptar, aceptarCancelar, guardarDescartarCancelar };
    // The button pressed: aceptar or cancelar for the first two shapes, guardar, descartar or
    // cancelar for the third; closing the box is cancelar.
    enum class Respuesta { aceptar, cancelar, guardar, descartar };
    std::string titulo;
    std::string texto;  // line breaks as CR LF
    Icono icono = Icono::ninguno;
    Botones botones = Botones::aceptar;
    // The captions of Save, Discard and Cancel, translated; empty for the other shapes, whose
    // buttons are the toolkit's own.
    std::vector<std::string> leyendasBotones{};

    friend bool operator==(const Caja&, const Caja&) = default;
};

// The text unchanged under "ORV - ATENCIÓN", critical icon; nothing for an empty text.
std::optional<Caja> cajaAtencion(const Traduccion& t, std::string_view texto);
// The text translated under "Información", no icon; shown even when empty.
Caja cajaInformacion(const Traduccion& t, std::string_view texto);
// "No se puede realizar la operación.", "Causa: " and the cause; nothing for an empty cause.
std::optional<Caja> cajaError(const Traduccion& t, std::string_view causa);
// The critical error report naming the active graph; nothing unless the text is critical.
std::optional<Caja> cajaErrorCritico(const Traduccion& t, std::string_view texto,
                                     std::string_view nombreActivo);
// A question with OK and Cancel, no icon; the caller's texts as they are.
Caja cajaPregunta(std::string_view texto, std::string_view titulo);

// The question asked before graphs with unsaved changes are discarded: the text translated
// (textoCambiosSinGuardar) under "ORV", warning icon, the buttons Save, Discard and Cancel
// with translated captions.
Caja cajaGuardarCambios(const Traduccion& t);

}  // namespace orv
