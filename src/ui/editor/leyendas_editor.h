// SPDX-License-Identifier: GPL-3.0-or-later
// The graph editor's captions: its own two-language list, the captions that no language
// changes, and the window title taken from the message catalogue.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/leyendas.h"
#include "i18n/traduccion.h"

namespace orv {

// Every caption that follows the language, in the order the window sets them. Tabs are
// named by their type letter and menu items by their array and index (controlEditor::pestana,
// archivo, insertar); the separators 3 and 8 read "-" in both languages.
std::span<const Leyenda> leyendasEditor();

// The caption of a control in "ES" or "EN"; nothing for another language or a control not
// in the list (the fixed ones and the two name labels included).
std::optional<std::string_view> leyendaEditor(std::string_view control, std::string_view idioma);

// The accessible names of controls that show no caption of their own or whose caption is no
// name for them: the name list (else named by the letter it holds), the type picture, the
// header box, the tab strip and its scroll buttons (else Qt's English). Keys are the control
// and ".AccessibleName", or "TabStrip1.ScrollLeft" and "TabStrip1.ScrollRight".
std::span<const Leyenda> leyendasAccesiblesEditor();

struct LeyendaFija {
    std::string_view control;
    std::string_view leyenda;
};

// Captions that read the same in both languages and are never set again, the colour
// swatch's tooltip (FondoColor) among them.
std::span<const LeyendaFija> leyendasFijasEditor();

// The caption of the two labels that carry the graph's name: "f(x)=" and "f(x,P)=".
std::string leyendaNombreFuncion(std::string_view nombre);
std::string leyendaNombreHaz(std::string_view nombre, std::string_view parametro = "P");

// The window title: "Agregar nuevo gráfico" or "Modificar gráfico", translated.
std::string tituloEditor(const Traduccion& t, bool modoAgregar);

}  // namespace orv
