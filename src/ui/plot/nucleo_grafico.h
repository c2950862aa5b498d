// The plot core of the plot window: reads the view, redraws the axes and every graph on a
// surface, and reports through the window interface. Plain C++; the window, the command
// line and the tests drive it alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/grafico.h"
#include "model/tabla_graficos.h"
#include "platform/superficie.h"
#include "programa/parametros.h"
#include "programa/valores_inicio_grafico.h"
#include "ui/plot/ventana_grafico.h"
#include "ui/plot/vista.h"

namespace orv {

// The three messages of a failed redraw, in Spanish (translate before showing).
inline constexpr std::string_view mensajeRangoCercano = textoRangoCercano;
inline constexpr std::string_view mensajeRangoElevado =
    "Error: Los valores del rango son demasiado elevados.";
inline constexpr std::string_view mensajeNoGraficable =
    "Error: No se puede graficar con la ecuación y rango elegidos.";

// A sheaf or a parametric curve from a hand-edited document may step so finely that its
// loop would never end; no real graph comes near these counts.
inline constexpr int limiteMiembrosHaz = 10000;
inline constexpr int limiteMuestrasParametricas = 1000000;

// Half-length of an axis mark and radius of a parametric sample's dot, in surface units.
inline constexpr double mitadMarca = 40;
inline constexpr double radioPuntoParametrico = 20;

struct PuntoSuperficie {
    double X = 0;  // 0 means not recorded
    double Y = 0;
};

// Where each half of a conic (0 from "codigo1", 1 from "codigo2") starts and ends on the
// surface: the first visible point after an undefined stretch and the last one before it.
struct ExtremosMitad {
    PuntoSuperficie inicio;
    PuntoSuperficie fin;
};
using ExtremosMitades = std::array<ExtremosMitad, 2>;

class NucleoGrafico {
  public:
    // Every reference must outlive the core. graficoActivo is the program's active graph:
    // the core sets it to each graph in turn while drawing and restores it afterwards.
    NucleoGrafico(Superficie& superficie, VentanaGrafico& ventana, Evaluador& evaluador,
                  const TablaGraficos& graficos, const Traduccion& traduccion,
                  const ValoresInicioGrafico& valoresInicio, Grafico& graficoActivo);

    Vista vista;
    // Set while a sheaf or a parametric curve is being drawn.
    bool dibujando = false;

    // The view from the window parameter map: xi, xf, yi, yf and definicion, which must be
    // there (std::logic_error otherwise), and mantener_prop (false when missing); then the
    // sample count for the current surface.
    void cargarVista(const Parametros& parametros);
    // The whole hundreds of the surface's pixel width times the quality.
    std::int16_t calcularMuestras() const;
    void ajustarProporcion();
    void calcularEscalas();
    void calcularPaso() { vista.calcularPaso(); }
    bool rangoSuficiente() const { return vista.rangoSuficiente(); }

    // The full redraw. False when it failed: the message was shown in the attention box
    // and the window was sent back to the main window. A redraw asked for from within a
    // redraw (while pending events run) is ignored and returns false.
    bool redibujar();

    void dibujarEjes();
    // The marks along the horizontal axis, every escalaX.
    void GrafEscY();
    // The marks along the vertical axis, every escalaY.
    void marcasEjeY();

    void dibujarTodo();
    void graficarConReporte();
    // Each defined graph from "a" to "z"; `fallo` ends up holding the text of the last
    // failed evaluation.
    void dibujarGraficos(std::string& fallo);
    void dibujarGrafico(std::string& fallo);
    void dibujarFuncion(std::string& fallo);
    void dibujarHaz(double inicio, double fin, double variacion, std::string& fallo);
    void dibujarParametrica(std::string_view codigoXt, std::string_view codigoYt, double inicio,
                            double fin, double variacion, std::string& fallo);
    void dibujarConica(std::string& fallo);
    void dibujarMitad(ExtremosMitades& extremos, int mitad, std::string& fallo);
    void unirMitades(const ExtremosMitades& extremos);

    // The status bar after a redraw: the corners of the view.
    void mostrarRango();
    // Makes g the active graph and lets the window show it.
    void activarGrafico(const Grafico& g);
    // Esc or Space: a sheaf or parametric drawing in progress stops.
    void detenerDibujo() { dibujando = false; }

    const Grafico& graficoActivo() const { return graficoActivo_; }

  private:
    double parametroNumerico(std::string_view clave) const;
    // Most samples that fail fail alike (the roots outside a conic), and only the last text
    // is kept: a failure is noted by its code and x, and its text is built from them before
    // the evaluator's t or p may change and when a drawing procedure returns.
    void anotarFallo(std::string_view codigo, double x);
    void escribirFallo(std::string& fallo);

    Superficie& superficie_;
    VentanaGrafico& ventana_;
    Evaluador& evaluador_;
    const TablaGraficos& graficos_;
    const Traduccion& traduccion_;
    const ValoresInicioGrafico& valoresInicio_;
    Grafico& graficoActivo_;
    bool redibujando_ = false;
    bool falloPendiente_ = false;
    std::string codigoFallo_;
    double xFallo_ = 0;
};

}  // namespace orv
