// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of a window's controls in the two languages that have them.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace orv {

struct Leyenda {
    std::string_view control;
    std::string_view es;
    std::string_view en;

    // The caption in "ES" or "EN"; nothing for another language.
    std::optional<std::string_view> enIdioma(std::string_view idioma) const;
};

// The caption of a control from the first of the lists that has it, in "ES" or "EN".
// Nothing for a control without one and for any other language.
std::optional<std::string_view> buscarLeyenda(
    std::initializer_list<std::span<const Leyenda>> listas, std::string_view control,
    std::string_view idioma);

}  // namespace orv
