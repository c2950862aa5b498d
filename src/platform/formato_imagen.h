// SPDX-License-Identifier: GPL-3.0-or-later
// The picture formats a plot is saved in, named by the file's extension: the one check of a
// picture's name, for orv-cli, the plot window's "Guardar imagen" and the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/texto.h"

namespace orv {

enum class FormatoArchivo { png, svg, pdf };

// By the extension of the path (".png", ".svg", ".pdf"), letter case ignored.
inline std::optional<FormatoArchivo> formatoDeRuta(std::string_view ruta) {
    const auto punto = ruta.rfind('.');
    if (punto == std::string_view::npos) return std::nullopt;
    const std::string extension = minusculasAscii(ruta.substr(punto + 1));
    if (extension == "png") return FormatoArchivo::png;
    if (extension == "svg") return FormatoArchivo::svg;
    if (extension == "pdf") return FormatoArchivo::pdf;
    return std::nullopt;
}

}  // namespace orv
