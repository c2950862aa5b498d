// SPDX-License-Identifier: GPL-3.0-or-later
// The view layers of the plot beyond the bare axes: the numbers on the axes, the grid and the
// legend. Drawn through the surface like the rest of the plot, so the window, the clipboard,
// pictures, printing and orv-cli show them alike; with every option off nothing is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/vista_principal.h"
#include "model/tabla_graficos.h"
#include "platform/superficie.h"
#include "programa/valores_inicio_grafico.h"
#include "ui/plot/vista.h"

namespace orv {

// Lengths of the layers in surface units.
inline constexpr double separacionEtiqueta = 3 * twipsPorPixel;  // from an axis, mark or border
// An automatic step leaves at least this much between two labelled positions.
inline constexpr double distanciaAutomatica = 80 * twipsPorPixel;
inline constexpr double margenLeyenda = 8 * twipsPorPixel;         // from the surface's corner
inline constexpr double rellenoLeyenda = 5 * twipsPorPixel;        // inside the box
inline constexpr double muestraLeyenda = 24 * twipsPorPixel;       // the colour line of a row
inline constexpr double textoLeyendaMaximo = 260 * twipsPorPixel;  // longer texts are elided
inline constexpr double opacidadLeyenda = 0.85;

inline constexpr Color colorEtiqueta = negro;
inline constexpr Color colorCuadricula = 0xDCDCDC;
inline constexpr Color colorPuntoCuadricula = 0x909090;
inline constexpr Color colorBordeLeyenda = 0xA0A0A0;

// The smallest of 1, 2 and 5 times a power of ten that puts two positions at least `minimo`
// surface units apart at `escala` surface units per world unit; 0 when there is none.
double pasoAutomatico(double escala, double minimo);

// The texts of values `paso` apart: the shortest that tell each from its neighbours, with the
// decimal comma (0,5 1 1,5; never 0,500000000000001), in exponent form from 1E+06 on and
// below 1E-04 ("2E+07", "1E-05"), zero always "0".
std::vector<std::string> textosEtiquetas(const std::vector<double>& valores, double paso);

// A coordinate to the digits that `resolucion` (the world size of a pixel) tells apart, as
// the labels write numbers: decimal comma, exponent form from 1E+06 on and below 1E-04.
std::string textoCoordenada(double v, double resolucion);

// A label on the surface: its value, its text and the box it takes.
struct EtiquetaEje {
    double valor = 0;
    std::string texto;
    double X = 0;  // top left corner of its box
    double Y = 0;
    double ancho = 0;
    double alto = 0;
};

// What the layers work out for one axis: the positions with a value (the marks of the
// plot-start step, or an automatic step where there are no marks), which of them carry a
// number, and the labels placed.
struct EjeCapas {
    std::vector<double> marcas;          // world values, increasing
    bool automaticas = false;            // no marks of the step: the layers draw these
    double paso = 0;                     // world distance between two marks
    int k = 1;                           // every k-th mark is labelled
    std::vector<double> rotuladas;       // world values of the labelled marks
    std::vector<EtiquetaEje> etiquetas;  // as drawn, after overlaps were left out
};

// The box the legend takes on the surface, its border included.
struct RectanguloLeyenda {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

class CapasVista {
  public:
    // The scales of the view must be computed; every reference must outlive the layers.
    CapasVista(Superficie& superficie, const Vista& vista, const ValoresInicioGrafico& valores,
               const OpcionesVista& opciones);

    // Beneath the axes: works out the labelled positions and draws the grid.
    void dibujarDebajo();
    // Over the axes, beneath the curves: the automatic marks and the numbers.
    void dibujarNumeros();
    // The same, leaving out the labels that the legend of `graficos` will cover, so that no
    // number shows half hidden under its box.
    void dibujarNumeros(const TablaGraficos& graficos);
    // Over everything: the legend of the defined graphs.
    void dibujarLeyenda(const TablaGraficos& graficos);

    const EjeCapas& ejeX() const { return x_; }
    const EjeCapas& ejeY() const { return y_; }

  private:
    void calcularEje(EjeCapas& eje, bool horizontal);
    void elegirK(EjeCapas& eje, bool horizontal);
    void colocarX();
    void colocarY();
    bool bajoLeyenda(const EtiquetaEje& e) const;

    Superficie& superficie_;
    const Vista& vista_;
    const ValoresInicioGrafico& valores_;
    const OpcionesVista& opciones_;
    bool calculado_ = false;
    EjeCapas x_;
    EjeCapas y_;
    // The legend's box, with its border, when the numbers must leave it free.
    std::optional<RectanguloLeyenda> leyenda_;
};

// A text shortened at its end with "…" so that it takes at most `maximo` on the surface;
// whole characters of UTF-8 are kept.
std::string elidirTexto(const Superficie& superficie, const std::string& texto, double maximo);

}  // namespace orv
