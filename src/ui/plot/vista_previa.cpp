// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/vista_previa.h"

namespace orv {

VistaPrevia previaEntre(const Vista& mostrada, const Vista& destino) {
    const double anchoMostrado = mostrada.xf - mostrada.xi;
    const double altoMostrado = mostrada.yf - mostrada.yi;
    const double anchoDestino = destino.xf - destino.xi;
    const double altoDestino = destino.yf - destino.yi;
    if (!(anchoMostrado > 0) || !(altoMostrado > 0) || !(anchoDestino > 0) || !(altoDestino > 0) ||
        !(mostrada.escalaPantallaX > 0) || !(mostrada.escalaPantallaY > 0))
        return {};
    // The surface keeps its size, so the scale grows as the range shrinks.
    VistaPrevia p;
    p.ax = anchoMostrado / anchoDestino;
    p.ay = altoMostrado / altoDestino;
    // A drag keeps the range's width but for the rounding: the picture only moves, pixel
    // for pixel.
    if (std::fabs(p.ax - 1) < 1e-9) p.ax = 1;
    if (std::fabs(p.ay - 1) < 1e-9) p.ay = 1;
    p.bx = (mostrada.xi - destino.xi) * mostrada.escalaPantallaX * p.ax;
    p.by = (destino.yf - mostrada.yf) * mostrada.escalaPantallaY * p.ay;
    if (!std::isfinite(p.ax) || !std::isfinite(p.ay) || !std::isfinite(p.bx) ||
        !std::isfinite(p.by))
        return {};
    return p;
}

}  // namespace orv
