// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard and picture files as the plot window uses them. The plot is handed
// over as its surface (for the bitmap as drawn) and as a way to draw it again on another
// surface (for vectors), so this layer needs to know nothing about plotting.
#pragma once

#include <functional>
#include <string>

namespace orv {

class Superficie;

// Draws the plot again on the surface given, at that surface's size. Empty when the plot on
// the surface is not to be drawn again (its drawing was stopped before its end): the
// surface's own picture then serves alone.
using DibujoGrafico = std::function<void(Superficie&)>;

class Portapapeles {
  public:
    virtual ~Portapapeles() = default;
    // Empties the clipboard and puts the plot on it: the surface's own image as a bitmap at
    // its device pixels and, for programs that paste vectors sharp and when there is a
    // drawing, the same plot as SVG.
    virtual void copiarGrafico(Superficie& superficie, const DibujoGrafico& dibujar) = 0;
};

class ArchivoImagen {
  public:
    virtual ~ArchivoImagen() = default;
    // Writes the plot into a file of the format its extension names (".png", ".svg",
    // ".pdf"): a PNG is the surface's own image at its device pixels, an SVG or a PDF the
    // plot drawn again at the surface's logical size, or its image when there is no drawing.
    // False with a reason when the path names no such format or the file cannot be written.
    virtual bool guardarImagen(const std::string& ruta, Superficie& superficie,
                               const DibujoGrafico& dibujar, std::string& fallo) = 0;
};

}  // namespace orv
