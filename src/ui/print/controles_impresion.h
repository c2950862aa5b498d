// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the print window's controls, as its captions, its core and the window itself
// call them.
#pragma once

#include <array>
#include <string_view>

namespace orv::controlImpresion {

inline constexpr std::string_view frmImprimir = "frmImprimir";  // the window: its title
inline constexpr std::string_view FraVistaPrevia = "FraVistaPrevia";
inline constexpr std::string_view Picture2 = "Picture2";  // the box that stands for the page
inline constexpr std::string_view Image3 = "Image3";      // the movable copy of the plot
inline constexpr std::string_view Shape1 = "Shape1";      // the outline that follows a drag
inline constexpr std::string_view LblMensaje = "LblMensaje";
inline constexpr std::string_view cmdImprimir = "cmdImprimir";
inline constexpr std::string_view cmdSalir = "cmdSalir";
inline constexpr std::string_view cmdImpresora = "cmdImpresora";  // the system's print dialog

// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 9> todos = {
    frmImprimir, FraVistaPrevia, Picture2, Image3,      Shape1,
    LblMensaje,  cmdImprimir,    cmdSalir, cmdImpresora};

}  // namespace orv::controlImpresion
