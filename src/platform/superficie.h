// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of the plot: the few operations that the plot draws with, so that
// the same drawing code serves the window, the clipboard, printing, file export and tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace orv {

// A colour value as the graph record holds it: red + 256 * green + 65536 * blue.
using Color = std::int32_t;
inline constexpr Color negro = 0;
inline constexpr Color blanco = 0xFFFFFF;

// Surface units are twips: 1/1440 inch, 15 to a logical pixel at 96 dots per inch.
inline constexpr double twipsPorPixel = 15;

// The box a text takes on the surface, in surface units.
struct MedidaTexto {
    double ancho = 0;
    double alto = 0;
};

// Coordinates are in twips from the top left corner of the drawable area, X to the right,
// Y downwards. What is drawn stays on the surface until it is cleared.
class Superficie {
  public:
    virtual ~Superficie() = default;

    // Fills the drawable area with white.
    virtual void limpiar() = 0;

    virtual double anchoDibujable() const = 0;
    virtual double altoDibujable() const = 0;
    // Including the border, where the surface has one.
    virtual double anchoExterior() const = 0;
    virtual double altoExterior() const = 0;
    // The drawable width in whole pixels.
    virtual int anchoPixeles() const = 0;

    // The point from which the next continuing line starts.
    virtual void fijarPuntoActual(double X, double Y) = 0;
    virtual void linea(double X1, double Y1, double X2, double Y2, Color color) = 0;
    // From the current point to (X, Y), which becomes the current point; a single dot
    // when (X, Y) is the current point.
    virtual void lineaContinua(double X, double Y, Color color) = 0;
    // A small circle of radius r, filled solid, in black.
    virtual void puntoRelleno(double X, double Y, double radio) = 0;

    // A text (UTF-8) on one line in the surface's font, as medirTexto measures it, with the
    // top left corner of its box at (X, Y). The plot's view layers write the axis numbers
    // and the legend with it.
    virtual MedidaTexto medirTexto(std::string_view texto) const = 0;
    virtual void texto(double X, double Y, std::string_view texto, Color color) = 0;
    // The rectangle from (X1, Y1) to (X2, Y2) filled in a colour; with opacidad below 1 what
    // is beneath shows through.
    virtual void rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                                   double opacidad) = 0;
};

}  // namespace orv
