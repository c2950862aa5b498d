// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the print window in both languages.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "i18n/leyendas.h"
#include "ui/print/controles_impresion.h"

namespace orv {

// The list that the language switch sets, in its order: the title first.
std::span<const Leyenda> captionsImpresion();

// The caption of a control for "ES" or "EN"; empty for a control without one, nothing for
// another language. A name that is no control of the window is a fault of the program
// (std::logic_error).
std::optional<std::string_view> captionImpresion(std::string_view control, std::string_view idioma);

// The page box's tooltip, the same in both languages.
inline constexpr std::string_view tooltipCaja =
    "Puede arrastrar y soltar el gráfico en la posición que desee";

}  // namespace orv
