// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the main window in both languages and its menu tree, as data that the
// window builds its controls and menus from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/leyendas.h"
#include "ui/main/controles_principal.h"

namespace orv {

// The name under which the window's own title stands in the caption list.
inline constexpr std::string_view controlTitulo = controlPrincipal::frmDatosIni;

// The list that the language switch sets, in its order: the title first, then the buttons,
// labels, frames and menu items.
std::span<const Leyenda> captionsPrincipal();

// Captions that no language changes: the two language items.
std::span<const Leyenda> captionsFijosPrincipal();

// The caption of a control for "ES" or "EN", from either list. Nothing for a control
// without a caption and for any other language.
std::optional<std::string_view> captionPrincipal(std::string_view control, std::string_view idioma);

struct ElementoMenu {
    std::string_view nombre;
    std::string_view padre;  // empty for the menus of the menu bar
    std::string_view atajo;  // in the toolkits' portable form, "Ctrl+N"; empty for none
    bool separador = false;
    std::string_view otroAtajo = {};  // a second shortcut, or none
};

// The menu tree in display order: every menu comes before its items.
std::span<const ElementoMenu> menuPrincipal();

// The access key of a caption: the character after the first single "&" ("&&" stands for
// a literal ampersand), as UTF-8. Empty when the caption has none.
std::string teclaAcceso(std::string_view caption);

}  // namespace orv
