// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's view options and its pointer's panel.
#include <cmath>

#include "ui/plot/capas_vista.h"
#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

// In each of these switches the option changes first, so that the redraw already runs with the new
// value.
void NucleoVentanaGrafico::alternarNumerosEjes() {
    programa_.alternarNumerosEjes();
    redibujar();
}

void NucleoVentanaGrafico::alternarCuadricula() {
    programa_.alternarCuadricula();
    redibujar();
}

void NucleoVentanaGrafico::alternarLeyenda() {
    programa_.alternarLeyenda();
    redibujar();
}

void NucleoVentanaGrafico::cuadriculaDeLineas() {
    programa_.elegirCuadricula(Cuadricula::lineas);
    redibujar();
}

void NucleoVentanaGrafico::cuadriculaDePuntos() {
    programa_.elegirCuadricula(Cuadricula::puntos);
    redibujar();
}

bool NucleoVentanaGrafico::numerosEjesMostrados() const {
    return programa_.vista.opciones.numerosEjes;
}

bool NucleoVentanaGrafico::cuadriculaMostrada() const {
    // Lines and dots both count as a grid shown; the two questions further down tell them apart.
    return programa_.vista.opciones.cuadricula != Cuadricula::ninguna;
}

bool NucleoVentanaGrafico::leyendaMostrada() const {
    return programa_.vista.opciones.leyenda;
}

bool NucleoVentanaGrafico::cuadriculaEnLineas() const {
    return programa_.vista.opciones.cuadricula == Cuadricula::lineas;
}

bool NucleoVentanaGrafico::cuadriculaEnPuntos() const {
    return programa_.vista.opciones.cuadricula == Cuadricula::puntos;
}

void NucleoVentanaGrafico::punteroEn(double X, double Y) {
    const Vista& v = nucleo_.vista;
    // The scales are 0 until a redraw has computed them, and the conversion below divides by both.
    // Written as a negated comparison, the test also turns away a scale that is not a number.
    if (!(v.escalaPantallaX > 0) || !(v.escalaPantallaY > 0)) {
        textoPuntero_.clear();
        return;
    }
    double x = 0;
    double y = 0;
    // With xi = -10, yf = 5 and both scales at 300, the point (1500, 600) reads as x = 1500 / 300
    // - 10 = -5 and y = 5 - 600 / 300 = 3.
    v.pantallaAMundo(X, Y, x, y);
    // As many digits as a pixel tells apart.
    textoPuntero_ = textoCoordenada(x, twipsPorPixel / v.escalaPantallaX) + "; " +
                    textoCoordenada(y, twipsPorPixel / v.escalaPantallaY);
}

void NucleoVentanaGrafico::punteroFuera() {
    textoPuntero_.clear();
}

}  // namespace orv
