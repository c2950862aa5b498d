// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/leyendas.h"

namespace orv {

// Finds a control's caption by walking the lists in order and picking the column of the language.
std::optional<std::string_view> Leyenda::enIdioma(std::string_view idioma) const {
    if (idioma == "ES") return es;
    if (idioma == "EN") return en;
    return std::nullopt;
}

std::optional<std::string_view> buscarLeyenda(
    std::initializer_list<std::span<const Leyenda>> listas, std::string_view control,
    std::string_view idioma) {
    // The first match ends the search, even when the language has no caption, so earlier lists
    // override later ones.
    for (std::span<const Leyenda> lista : listas)
        for (const Leyenda& l : lista)
            if (l.control == control) return l.enIdioma(idioma);
    return std::nullopt;
}

}  // namespace orv
