// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/textos_impresion.h"

#include <array>

#include "base/nombres.h"

namespace orv {

namespace {

namespace c = controlImpresion;

// clang-format off
constexpr std::array<Leyenda, 6> kCaptions{{
    {c::frmImprimir,    "Imprimir Gráfico", "Print graphics"},
    {c::cmdImprimir,    "&Imprimir",        "&Print"},
    {c::cmdSalir,       "&Cerrar",          "&Close"},
    {c::FraVistaPrevia, "Vista Previa",     "Preview"},
    {c::LblMensaje,     "Inicializando...", "initializing..."},
    {c::cmdImpresora,   "Impre&sora...",    "P&rinter..."},
}};
// clang-format on

}  // namespace

std::span<const Leyenda> captionsImpresion() {
    return kCaptions;
}

std::optional<std::string_view> captionImpresion(std::string_view control,
                                                 std::string_view idioma) {
    // The name is checked before the language, so a wrong control name fails even when the
    // language is one that would only give nullopt.
    exigirNombre(c::todos, control, c::frmImprimir);
    if (idioma != "ES" && idioma != "EN") return std::nullopt;
    // A valid control without a row in kCaptions gives an empty view, not nullopt, so callers can
    // tell "no caption" from "language not supported".
    return buscarLeyenda({kCaptions}, control, idioma).value_or(std::string_view());
}

}  // namespace orv
