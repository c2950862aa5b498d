// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a window core's controls are constants of its own header; asking the core
// about any other name is a fault of the program, not of the user.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

// The one error of a name a window does not know: std::logic_error, "<ventana> has no
// <que> \"<nombre>\"" (que: "control" unless told).
[[noreturn]] inline void nombreDesconocido(std::string_view ventana, std::string_view nombre,
                                           std::string_view que = "control") {
    throw std::logic_error(std::string(ventana) + " has no " + std::string(que) + " \"" +
                           std::string(nombre) + "\"");
}

// Throws std::logic_error unless nombre is one of conocidos; ventana names the window.
inline void exigirNombre(std::span<const std::string_view> conocidos, std::string_view nombre,
                         std::string_view ventana) {
    if (std::find(conocidos.begin(), conocidos.end(), nombre) == conocidos.end())
        nombreDesconocido(ventana, nombre);
}

}  // namespace orv
