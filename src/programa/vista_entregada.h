// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's view as the windows hand it to each other in parametros: "Graficar" writes it
// for the plot window, the plot window writes it back for the main window and the print
// window. One writer and one reader, so the keys and their types are spelled once.
#pragma once

#include "programa/parametros.h"

namespace orv {

struct VistaEntregada {
    double xi = 0;
    double xf = 0;
    double yi = 0;
    double yf = 0;
    double definicion = 0;  // the quality, a percentage
    bool mantenerProporcion = false;
};

// Puts the view's keys into p (xi, xf, yi, yf, mantener_prop, definicion; a key already
// there keeps its place); the other keys stay.
void escribirVista(Parametros& p, const VistaEntregada& v);

// Whether p holds a view handed over: an "xi" with a finite number, or a text that is not
// empty.
bool hayVista(const Parametros& p);

// The view in p. xi, xf, yi, yf and definicion must be there (std::logic_error otherwise);
// a number, a bool (-1 or 0) or a number text each, anything else reads 0. mantener_prop is
// false when missing.
VistaEntregada leerVista(const Parametros& p);

}  // namespace orv
