// SPDX-License-Identifier: GPL-3.0-or-later
// The plot core of the plot window: reads the view, redraws the axes and every graph on a
// surface, and reports through the window interface. Plain C++; the window, the command
// line and the tests drive it alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluador.h"
#include "files/vista_principal.h"
#include "i18n/traduccion.h"
#include "model/grafico.h"
#include "model/tabla_graficos.h"
#include "platform/superficie.h"
#include "programa/parametros.h"
#include "programa/valores_inicio_grafico.h"
#include "ui/plot/precalculo.h"
#include "ui/plot/ventana_grafico.h"
#include "ui/plot/vista.h"

namespace orv {

// The three messages of a failed redraw, in Spanish (translate before showing).
inline constexpr std::string_view mensajeRangoCercano = textoRangoCercano;
inline constexpr std::string_view mensajeRangoElevado =
    "Error: Los valores del rango son demasiado elevados.";
inline constexpr std::string_view mensajeNoGraficable =
    "Error: No se puede graficar con la ecuación y rango elegidos.";

// The samples of a plot are the quality's count for every whole 100 pixels of width: a
// narrower surface has none and cannot be drawn.
inline constexpr int pixelesPorMuestras = 100;

// The bounds that a drawing without a user to stop it (orv-cli render) keeps: a sheaf or a
// parametric curve from a hand-edited document may step so finely that its loop would
// never end. The window has none: Esc or Space stop the drawing there.
inline constexpr long limiteMiembrosHaz = 10000;
inline constexpr long limiteMuestrasParametricas = 1000000;

// A sheaf or parametric curve that a bound cut short: how many members or samples of it
// were drawn.
struct Recorte {
    char nombre = '\0';
    char tipo = '\0';
    long dibujados = 0;

    friend bool operator==(const Recorte&, const Recorte&) = default;
};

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
    // The layers drawn beyond the axes and the graphs (numbers, grid, legend); none by default.
    OpcionesVista opciones;
    // Set while a sheaf or a parametric curve is being drawn.
    bool dibujando = false;
    // Members of one sheaf and samples of one parametric curve drawn at most; none when 0.
    long limiteMiembros = 0;
    long limiteMuestras = 0;
    // The graphs that the bounds cut short in the last redraw, in letter order.
    std::vector<Recorte> recortes;
    // Whether the last redraw drew a sheaf or a parametric curve beyond the bounds above: a
    // plot that takes long to draw again, and too big a picture for the clipboard's vectors.
    bool extenso = false;
    // Threads that work out the samples of a redraw ahead of its drawing; 0: one for each
    // core the program may run on.
    unsigned hilosEvaluacion = 0;
    // False: every sample is evaluated when the drawing reaches it, as the reference the
    // samples worked out ahead must match.
    bool precalcular = true;
    // A graph the redraw leaves out ('\0': none): the picture under a sheaf's member drawn
    // alone.
    char omitido = '\0';
    // Every sheaf drawn as its member of parameter miembroUnico alone (orv-cli render --p),
    // at the member's own value; a sheaf it is no member of draws the member nearest.
    std::optional<double> miembroUnico;

    // The view handed over in parametros (leerVista: std::logic_error when a key it needs is
    // missing); then the sample count for the current surface.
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
    // The dashed curves of f' and f'' of a graph whose parameters ask for them
    // ("derivada", "derivada2"), in its colour, at the plot's samples; of a sheaf, those of
    // the members of parameters miembros.
    void dibujarDerivadas(const Grafico& g, const std::vector<double>& miembros);
    // The active graph's code across the view, one sample a step of x, joined while the
    // samples succeed and are visible: a function, a member of a sheaf, or a conic's half,
    // whose ends on the surface go into `extremos`.
    void dibujarCurva(std::string& fallo, ExtremosMitad* extremos = nullptr);
    void dibujarHaz(double inicio, double fin, double variacion, std::string& fallo);
    void dibujarParametrica(std::string_view codigoXt, std::string_view codigoYt, double inicio,
                            double fin, double variacion, std::string& fallo,
                            bool conPuntos = true);
    void dibujarConica(std::string& fallo);
    void unirMitades(const ExtremosMitades& extremos);

    // The status bar after a redraw: the corners of the view.
    void mostrarRango();
    // Makes g the active graph and lets the window show it.
    void activarGrafico(const Grafico& g);
    // Esc or Space: a sheaf or parametric drawing in progress stops.
    void detenerDibujo() {
        if (dibujando) detenido = true;
        dibujando = false;
    }
    // Set when Esc or Space stopped the last redraw before its end: its picture is not the
    // whole plot, and printing keeps it as it is instead of drawing the plot again.
    bool detenido = false;
    // The redraw in progress, if any, ends as soon as it can: the graphs not drawn yet are
    // left out. For a window that closes while it draws.
    void cancelarRedibujo() {
        dibujando = false;
        cancelado_ = redibujando_;
    }
    // Whether a redraw is running (pending user events may run meanwhile).
    bool redibujando() const { return redibujando_; }

    const Grafico& graficoActivo() const { return graficoActivo_; }

  private:
    struct Rango {
        double xi, xf, yi, yf;
    };

    double parametroNumerico(std::string_view clave) const;
    // Most samples that fail fail alike (the roots outside a conic), and only the last text
    // is kept: a failure is noted by its code and x, and its text is built from them before
    // the evaluator's t or p may change and when a drawing procedure returns.
    void anotarFallo(std::string_view codigo, double x);
    // Sample i of the code at x: from the run worked out ahead when there is one.
    bool muestra(std::size_t i, double x, std::string_view codigo, double& y);
    void escribirFallo(std::string& fallo);

    Superficie& superficie_;
    VentanaGrafico& ventana_;
    Evaluador& evaluador_;
    const TablaGraficos& graficos_;
    const Traduccion& traduccion_;
    const ValoresInicioGrafico& valoresInicio_;
    Grafico& graficoActivo_;
    bool redibujando_ = false;
    bool cancelado_ = false;
    // The p of each member the last sheaf drawing drew, in order: its derivatives follow them.
    std::vector<double> miembrosDibujados_;
    // The range of the last redraw that drew since the view was loaded: a refused move or
    // zoom hands that back to the main window, not the range it could not draw.
    std::optional<Rango> ultimoRango_;
    bool falloPendiente_ = false;
    // The graph being drawn when the failure text was last written: the critical report
    // names it, not the graph that was active before the plot.
    char nombreFallo_ = '\0';
    std::string codigoFallo_;
    double xFallo_ = 0;
    Precalculo precalculo_;
    const PlanGrafico* planActual_ = nullptr;  // of the graph being drawn, if it holds
    const Corrida* corrida_ = nullptr;         // of the code being drawn, if any
};

// The view drawn again on another surface (a printer, a vector picture, the clipboard),
// with no window to report to: the evaluator's p and t and the active graph stay as they
// were. The sample count is the view's own. False when the redraw failed.
bool dibujarVistaEn(Superficie& superficie, const Vista& vista, Evaluador& evaluador,
                    const TablaGraficos& graficos, const Traduccion& traduccion,
                    const ValoresInicioGrafico& valoresInicio, const Grafico& activo,
                    const OpcionesVista& opciones = {}, char omitido = '\0');

// One member of the sheaf haz, the one of parameter p, on another surface as the redraw of
// the view draws it (its continuing lines in the sheaf's colour), and nothing else: the
// member a slider chose, drawn over the picture; with the member's derivative curves when the
// sheaf shows them (the value query's Y' is of that member). The evaluator's p is left at p.
void dibujarMiembroEn(Superficie& superficie, const Vista& vista, Evaluador& evaluador,
                      const TablaGraficos& graficos, const Traduccion& traduccion,
                      const ValoresInicioGrafico& valoresInicio, const Grafico& haz, double p);

}  // namespace orv
