// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the plot: the world rectangle shown, the quality, the derived scales and the
// sampling step, and the mapping between world and surface coordinates.
#pragma once

#include <cmath>
#include <cstdint>

namespace orv {

// An arithmetic failure during a redraw (a division by zero, a result beyond double range,
// a value that does not read as a number). The redraw stops with its general message.
struct FalloCalculo {};

// v itself, or FalloCalculo when v is infinite or not a number.
double comprobado(double v);
// a / b, or FalloCalculo when b is 0 or the quotient is not finite.
double dividido(double a, double b);

struct Vista {
    double xi = 0;  // left and right end of the x range shown
    double xf = 0;
    double yi = 0;  // bottom and top end of the y range shown
    double yf = 0;
    std::int16_t definicion = 0;  // quality in percent
    bool mantenerProporcion = false;
    float muestras = 0;          // sample intervals across the x range, a whole number
    double escalaPantallaX = 0;  // surface units per world unit
    double escalaPantallaY = 0;
    double pasoX = 0;  // world distance between two samples

    // Keeps the x range and the vertical centre; sets the y range so that a world unit is
    // equally long on both axes of a surface of the given outer size.
    void ajustarProporcion(double anchoExterior, double altoExterior);
    void calcularEscalas(double anchoDibujable, double altoDibujable);
    void calcularPaso();
    // Whether one step moves xi at all.
    bool rangoSuficiente() const { return xi + pasoX != xi; }

    // World to surface; the floor, so a value just left of xi maps to -1, not 0.
    double pantallaX(double x) const { return std::floor((x - xi) * escalaPantallaX); }
    double pantallaY(double y) const { return std::floor((yf - y) * escalaPantallaY); }
    // Bounds included.
    bool enVista(double x, double y) const { return xi <= x && x <= xf && yi <= y && y <= yf; }
    // X and Y are set only when the point is visible.
    void mundoAPantalla(double x, double y, double& X, double& Y, bool& visible) const {
        visible = enVista(x, y);
        if (!visible) return;
        X = pantallaX(x);
        Y = pantallaY(y);
    }
    void pantallaAMundo(double X, double Y, double& x, double& y) const {
        x = X / escalaPantallaX + xi;
        y = yf - Y / escalaPantallaY;
    }
};

}  // namespace orv
