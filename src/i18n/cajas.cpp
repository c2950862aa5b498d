// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/cajas.h"

namespace orv {

// Builds each message box as plain data, translating the fixed pieces through the Traduccion and
// joining them with CR LF. Boxes that depend on a text return nothing when there is none to
// report, so the caller can pass a result on without testing it first.
std::optional<Caja> cajaAtencion(const Traduccion& t, std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    return Caja{t.traducir("ORV - ATENCIÓN"), std::string(texto), Caja::Icono::critico};
}

Caja cajaInformacion(const Traduccion& t, std::string_view texto) {
    // A text without a catalogue row is shown as given.
    return Caja{t.traducir("Información"), t.traducir(texto), Caja::Icono::ninguno};
}

std::optional<Caja> cajaError(const Traduccion& t, std::string_view causa) {
    // The cause is inserted untranslated, so it must arrive in the language to be shown.
    if (causa.empty()) return std::nullopt;
    return Caja{t.traducir("ORV - Reporte de errores"),
                t.traducir("No se puede realizar la operación.") + "\r\n" + t.traducir("Causa: ") +
                    std::string(causa),
                Caja::Icono::critico};
}

std::optional<Caja> cajaErrorCritico(const Traduccion& t, std::string_view texto,
                                     std::string_view nombreActivo) {
    // The text is compared with translated phrases, so it must already be in t's language.
    if (!esErrorCritico(t, texto)) return std::nullopt;
    return Caja{t.traducir("ORV - Reporte de errores criticos"),
                t.traducir("Operación cancelada.") + "\r\n" + t.traducir("Causa: ") +
                    std::string(texto) + "\r\n" + t.traducir("Detalle: gráfico activo ") +
                    std::string(nombreActivo),
                Caja::Icono::critico};
}

Caja cajaPregunta(std::string_view texto, std::string_view titulo) {
    return Caja{std::string(titulo), std::string(texto), Caja::Icono::ninguno,
                Caja::Botones::aceptarCancelar};
}

Caja cajaGuardarCambios(const Traduccion& t) {
    Caja c{"ORV", t.traducir(textoCambiosSinGuardar), Caja::Icono::advertencia,
           Caja::Botones::guardarDescartarCancelar};
    // The captions go by position: Save, Discard, Cancel.
    c.leyendasBotones = {t.traducir("&Guardar"), t.traducir("&Descartar"), t.traducir("&Cancelar")};
    return c;
}

}  // namespace orv
