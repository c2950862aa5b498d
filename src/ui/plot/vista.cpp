// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/vista.h"

namespace orv {

double comprobado(double v) {
    if (!std::isfinite(v)) throw FalloCalculo{};
    return v;
}

double dividido(double a, double b) {
    if (b == 0) throw FalloCalculo{};
    return comprobado(a / b);
}

void Vista::ajustarProporcion(double anchoExterior, double altoExterior) {
    // On a 6000 by 3000 surface an x range of -10 to 10 gives a height of 3000 * 20 / 6000 = 10; a
    // y range of 0 to 4 keeps its centre at 2 and becomes -3 to 7.
    const double altura =
        dividido(comprobado(altoExterior * comprobado(std::fabs(xf - xi))), anchoExterior);
    const double centro = comprobado(comprobado(yf - yi) / 2 + yi);
    yf = comprobado(altura / 2 + centro);
    yi = comprobado(centro - altura / 2);
}

void Vista::calcularEscalas(double anchoDibujable, double altoDibujable) {
    // The Y scale is stored before the X division, so an empty x range throws with Y already
    // changed.
    escalaPantallaY = dividido(altoDibujable, comprobado(std::fabs(yf - yi)));
    escalaPantallaX = dividido(anchoDibujable, comprobado(std::fabs(xf - xi)));
}

void Vista::calcularPaso() {
    pasoX = std::fabs(dividido(comprobado(xf - xi), muestras));
}

}  // namespace orv
