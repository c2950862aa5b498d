// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative curves of the plot: f' and f'' of a graph drawn dashed in its colour,
// computed by the analysis at the plot's samples; the pen lifts where the derivative fails.
#include <cmath>
#include <optional>
#include <vector>

#include "analisis/curva.h"
#include "analisis/derivada.h"
#include "model/colores.h"
#include "ui/plot/muestreo.h"
#include "ui/plot/nucleo_grafico.h"

namespace orv {

namespace {

// Dashes of 6 pixels with gaps of 4, measured along the curve.
constexpr double trazo = 6 * twipsPorPixel;
constexpr double hueco = 4 * twipsPorPixel;

// A polyline drawn in dashes: the phase runs on across its segments.
class Discontinua {
  public:
    Discontinua(Superficie& s, Color color) : s_(s), color_(color) {}
    void levantar() { abajo_ = false; }
    void punto(double X, double Y) {
        if (!abajo_) {
            abajo_ = true;
            X_ = X;
            Y_ = Y;
            return;
        }
        double dx = X - X_, dy = Y - Y_;
        double largo = std::hypot(dx, dy);
        double x0 = X_, y0 = Y_;
        while (largo > 0) {
            const double limite = enTrazo_ ? trazo : hueco;
            const double paso = std::min(largo, limite - fase_);
            const double x1 = x0 + dx / largo * paso, y1 = y0 + dy / largo * paso;
            if (enTrazo_) s_.linea(x0, y0, x1, y1, color_);
            fase_ += paso;
            if (fase_ >= limite) {
                fase_ = 0;
                enTrazo_ = !enTrazo_;
            }
            dx = X - x1;
            dy = Y - y1;
            largo -= paso;
            x0 = x1;
            y0 = y1;
        }
        X_ = X;
        Y_ = Y;
    }

  private:
    Superficie& s_;
    Color color_;
    bool abajo_ = false;
    bool enTrazo_ = true;
    double fase_ = 0;
    double X_ = 0, Y_ = 0;
};

}  // namespace

void NucleoGrafico::dibujarDerivadas(const Grafico& g, const std::vector<double>& dibujados) {
    if (!tipoAnalizable(g.tipo)) return;
    const bool primera = g.parametrosGrafico.get(claveDerivada).value_or("") == "1";
    const bool segunda = g.parametrosGrafico.get(claveDerivada2).value_or("") == "1";
    if (!primera && !segunda) return;
    const bool conica =
        g.tipo == tipoCircunferencia || g.tipo == tipoElipse || g.tipo == tipoHiperbola;
    const Color color = colorDibujo(g);
    // A sheaf: the derivatives of every member drawn, as the members are (the option is the
    // graph's), and like them stopped by Esc or Space.
    const bool haz = g.tipo == tipoHaz;
    std::vector<std::optional<double>> miembros;
    if (haz)
        miembros.assign(dibujados.begin(), dibujados.end());
    else
        miembros.push_back(std::nullopt);
    if (haz) dibujando = true;
    for (const std::optional<double>& p : miembros) {
        for (Mitad mitad : conica ? std::vector{Mitad::superior, Mitad::inferior}
                                  : std::vector{Mitad::ninguna}) {
            Curva curva;
            std::string fallo;
            if (!curvaDeGrafico(g, mitad, p, traduccion_, curva, fallo)) continue;
            Funcion f(evaluador_, curva);
            for (int orden : {1, 2}) {
                if ((orden == 1 && !primera) || (orden == 2 && !segunda)) continue;
                Discontinua linea(superficie_, color);
                muestrear(vista.xi, vista.xf, vista.pasoX, [&](std::size_t, double x) {
                    const Derivada d = derivar(f, x, orden, traduccion_);
                    double X = 0, Y = 0;
                    bool visible = false;
                    if (d.exito) vista.mundoAPantalla(x, d.valor, X, Y, visible);
                    if (visible)
                        linea.punto(X, Y);
                    else
                        linea.levantar();
                    return !cancelado_;
                });
            }
        }
        if (cancelado_) break;
        if (haz) {
            ventana_.procesarEventos();
            if (!dibujando) break;
        }
    }
    if (haz) dibujando = false;
}

}  // namespace orv
