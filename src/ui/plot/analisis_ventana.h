// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot window shows of the analysis commands: the results box of our own (one
// copyable line per result, in the program's number texts), the markers painted over the
// picture, and the shaded area of an integral.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/superficie.h"

namespace orv {

struct ResultadoAnalisis {
    std::string texto;   // one line of the box
    bool punto = false;  // a point on the plot: choosing the line moves the marker there
    double x = 0;
    double y = 0;
    Color color = 0;
};

struct ResultadosAnalisis {
    bool visible = false;
    std::string titulo;
    std::vector<ResultadoAnalisis> filas;
    // The chooser of the second graph (intersections, the integral), empty for the other
    // commands: its entries (the first means every other graph, or the x axis), the curve
    // name of each ("" for the first) and the one chosen.
    std::vector<std::string> segundos;
    std::vector<std::string> nombresSegundos;
    std::size_t segundoElegido = 0;
    // The integral's bounds, shown in the box's fields a and b (only for the integral).
    bool limites = false;
    std::string desde, hasta;
    // All lines, CR LF between them: what the box copies.
    std::string texto() const;
};

// The region of an integral in world coordinates, painted translucent in the graph's
// colour over the picture until the next redraw.
struct SombraAnalisis {
    bool visible = false;
    Color color = 0;
    std::vector<std::pair<double, double>> puntos;  // a closed polygon
};

}  // namespace orv
