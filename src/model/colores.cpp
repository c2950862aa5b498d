// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colores.h"

#include <string_view>

namespace orv {

namespace {

constexpr std::int32_t rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// The editor offers the letters without e, p, t, x and y, in this order: the palette in
// turn, so the first ten it offers differ.
constexpr std::string_view kOrdenLetras = "abcdfghijklmnoqrsuvwz";

// The five letters of documents made elsewhere, each with a colour of its own that neither
// of its neighbours in the alphabet has (e between d and f, x next to y, ...).
constexpr std::string_view kOtrasLetras = "eptxy";
constexpr std::array<std::size_t, kOtrasLetras.size()> kColorOtrasLetras{8, 7, 1, 5, 2};

}  // namespace

const std::array<std::int32_t, numeroColoresPaleta>& paletaGraficos() {
    static constexpr std::array<std::int32_t, numeroColoresPaleta> paleta{
        rgb(31, 95, 191),   // blue
        rgb(200, 30, 30),   // red
        rgb(30, 130, 30),   // green
        rgb(210, 100, 0),   // orange
        rgb(128, 60, 170),  // violet
        rgb(0, 128, 140),   // teal
        rgb(200, 40, 150),  // magenta
        rgb(120, 70, 30),   // brown
        rgb(140, 140, 20),  // olive
        rgb(20, 30, 100),   // navy
    };
    return paleta;
}

std::int32_t colorDibujo(std::int32_t color, char nombre) {
    if (color != colorTextoVentana) return color;
    if (const std::size_t otra = kOtrasLetras.find(nombre); otra != std::string_view::npos)
        return paletaGraficos()[kColorOtrasLetras[otra]];
    const std::size_t pos = kOrdenLetras.find(nombre);
    return paletaGraficos()[pos == std::string_view::npos ? 0 : pos % numeroColoresPaleta];
}

}  // namespace orv
