// The fixed shapes of every notice, error and report the program shows: title, icon,
// buttons and text, each fixed piece translated. The toolkit only displays them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"

namespace orv {

struct Caja {
    enum class Icono { ninguno, critico };
    enum class Botones { aceptar, aceptarCancelar };
    std::string titulo;
    std::string texto;  // line breaks as CR LF
    Icono icono = Icono::ninguno;
    Botones botones = Botones::aceptar;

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

}  // namespace orv
