// SPDX-License-Identifier: GPL-3.0-or-later
// Graph colours: the value that stands for the system's window-text colour and the colour a
// graph is drawn in.
#pragma once

#include <array>
#include <cstdint>

#include "model/grafico.h"

namespace orv {

// The system-colour value of the window-text colour (&H80000008): what a new graph holds
// until the user picks a colour. Documents write it as "color=-2147483640".
inline constexpr std::int32_t colorTextoVentana = static_cast<std::int32_t>(0x80000008u);

// The colours a graph holding colorTextoVentana is drawn in, as red + 256 * green + 65536 *
// blue: clearly distinct from each other and from the black axes, dark enough to read on
// white.
inline constexpr std::size_t numeroColoresPaleta = 10;
const std::array<std::int32_t, numeroColoresPaleta>& paletaGraficos();

// The colour a graph of this name holding this colour is drawn in: for colorTextoVentana
// the palette's colour of the name (the letters in the editor's order first, so the first
// ten graphs it offers differ), any other value as it is (a chosen colour, a 0 read from a
// document).
std::int32_t colorDibujo(std::int32_t color, char nombre);
inline std::int32_t colorDibujo(const Grafico& g) {
    return colorDibujo(g.color, g.nombre);
}

}  // namespace orv
