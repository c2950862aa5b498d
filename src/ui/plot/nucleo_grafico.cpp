// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/nucleo_grafico.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/texto.h"
#include "engine/numeros.h"
#include "model/colores.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "programa/vista_entregada.h"
#include "ui/plot/capas_vista.h"
#include "ui/plot/muestreo.h"

namespace orv {

namespace {

// The distance from one drawn axis mark to the next: the step itself, or, when marks would
// stand closer together than one pixel, the smallest multiple of it that spans a pixel.
// So a tiny step costs no more than one mark per pixel.
double avanceMarcas(double paso, double escalaPantalla) {
    // When a step spans 0.4 of a pixel, the ceiling of 2.5 gives 3, so marks stand three steps or
    // 1.2 pixels apart. A step that is not positive is returned unchanged.
    const double enSuperficie = paso * escalaPantalla;
    if (!(paso > 0) || enSuperficie >= twipsPorPixel) return paso;
    return std::ceil(twipsPorPixel / enSuperficie) * paso;
}

// a mod b = a - floor(a / b) * b; dividing by a zero step fails the redraw.
double modulo(double a, double b) {
    // Flooring keeps the result from 0 up to b for a positive b: 7.5 mod 2 is 1.5.
    return comprobado(a - std::floor(dividido(a, b)) * b);
}

}  // namespace

NucleoGrafico::NucleoGrafico(Superficie& superficie, VentanaGrafico& ventana, Evaluador& evaluador,
                             const TablaGraficos& graficos, const Traduccion& traduccion,
                             const ValoresInicioGrafico& valoresInicio, Grafico& graficoActivo)
    : superficie_(superficie),
      ventana_(ventana),
      evaluador_(evaluador),
      graficos_(graficos),
      traduccion_(traduccion),
      valoresInicio_(valoresInicio),
      graficoActivo_(graficoActivo) {}

void NucleoGrafico::cargarVista(const Parametros& parametros) {
    const VistaEntregada v = leerVista(parametros);
    vista.xi = v.xi;
    vista.xf = v.xf;
    vista.yi = v.yi;
    vista.yf = v.yf;
    // Rounded and clamped as a double before the cast, because converting a value outside the
    // 16-bit range would be undefined.
    const double definicion = std::nearbyint(v.definicion);
    vista.definicion = static_cast<std::int16_t>(
        std::clamp(definicion, double{std::numeric_limits<std::int16_t>::min()},
                   double{std::numeric_limits<std::int16_t>::max()}));
    vista.mantenerProporcion = v.mantenerProporcion;
    // Must follow the assignment of vista.definicion, which calcularMuestras multiplies by.
    vista.muestras = calcularMuestras();
    // A new view has no range drawn yet, so a refused first redraw must not go back to the range
    // of the view before it.
    ultimoRango_.reset();
}

std::int16_t NucleoGrafico::calcularMuestras() const {
    // The quotient is cut to a whole number before it is multiplied, so the count is a whole
    // multiple of vista.definicion until the clamp takes hold.
    const long muestras = static_cast<long>(superficie_.anchoPixeles() / pixelesPorMuestras) * vista.definicion;
    return static_cast<std::int16_t>(std::clamp<long>(muestras,
                                                      std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

void NucleoGrafico::ajustarProporcion() {
    // The proportion works from the outer size of the surface, whereas the scales below use its
    // drawable size.
    vista.ajustarProporcion(superficie_.anchoExterior(), superficie_.altoExterior());
}

void NucleoGrafico::calcularEscalas() {
    vista.calcularEscalas(superficie_.anchoDibujable(), superficie_.altoDibujable());
}

bool NucleoGrafico::redibujar() {
    // Drawing lets the window process events, and one of these may ask for another redraw; the
    // nested call is turned away with false instead of clearing the surface under the first.
    if (redibujando_) return false;
    redibujando_ = true;
    detenido = false;
    cancelado_ = false;
    recortes.clear();
    extenso = false;
    std::string_view mensaje;
    try {
        superficie_.limpiar();
        // The proportion comes before the scales and the step, so that both are worked out from
        // the range it leaves.
        if (vista.mantenerProporcion) ajustarProporcion();
        calcularEscalas();
        calcularPaso();
        if (!rangoSuficiente()) {
            mensaje = mensajeRangoCercano;
        } else if (comprobado(vista.escalaPantallaY * vista.escalaPantallaX * vista.muestras) ==
                   0) {
            mensaje = mensajeRangoElevado;
        } else {
            dibujarTodo();
            mostrarRango();
            // Recorded only when the drawing ran through without a FalloCalculo, so it is a range
            // that is known to draw, taken after any adjustment of the proportion.
            ultimoRango_ = Rango{vista.xi, vista.xf, vista.yi, vista.yf};
        }
    } catch (const FalloCalculo&) {
        mensaje = mensajeNoGraficable;
        // The exception may leave dibujarHaz or dibujarParametrica before they clear this flag
        // themselves.
        dibujando = false;
    }
    // Released before the notice is shown, so a redraw asked for from then on is not turned away.
    redibujando_ = false;
    if (mensaje.empty()) return true;
    // The box stands over the status bar: it shows the range refused, not one drawn before.
    mostrarRango();
    ventana_.mostrarAtencion(traduccion_.traducir(mensaje));
    // Only the four limits go back; scales and step are worked out anew at the start of the next
    // redraw. Without an earlier good drawing the refused range stays.
    if (ultimoRango_) {
        vista.xi = ultimoRango_->xi;
        vista.xf = ultimoRango_->xf;
        vista.yi = ultimoRango_->yi;
        vista.yf = ultimoRango_->yf;
    }
    ventana_.volverADatos();
    return false;
}

void NucleoGrafico::dibujarEjes() {
    const double X0 = vista.pantallaX(0);
    const double Y0 = vista.pantallaY(0);
    const double W = superficie_.anchoDibujable();
    const double H = superficie_.altoDibujable();
    // The vertical axis exists only when x = 0 falls on the surface, edges included, and its marks
    // depend on it. The same holds below for the horizontal axis and y = 0.
    if (0 <= X0 && X0 <= W) {
        superficie_.linea(X0, 0, X0, H, negro);
        if (valoresInicio_.usarEscalaY) marcasEjeY();
    }
    if (0 <= Y0 && Y0 <= H) {
        superficie_.linea(0, Y0, W, Y0, negro);
        if (valoresInicio_.usarEscalaX) GrafEscY();
    }
}

// Despite its name this marks the horizontal axis: it runs from xi to xf by escalaX and draws
// short vertical strokes at the height of y = 0.
void NucleoGrafico::GrafEscY() {
    const double ancho = std::fabs(vista.xf - vista.xi);
    // Ranges wider than 200 units or narrower than 1 get no marks at all.
    if (ancho > 200 || ancho < 1) return;
    const double paso = valoresInicio_.escalaX;
    const double avance = avanceMarcas(paso, vista.escalaPantallaX);
    const double Y = vista.pantallaY(0);
    // Starts at the first multiple of the step inside a view that begins left of zero: with xi =
    // -10.5 and a step of 1, 0.5 is added and the first mark stands at -10. The loop then moves by
    // avance, which may be several steps, while the start still depends on the step itself.
    muestrear(modulo(std::fabs(vista.xi), paso) + vista.xi, vista.xf, avance,
              [&](std::size_t, double x) {
                  const double X = vista.pantallaX(x);
                  superficie_.linea(X, Y - mitadMarca, X, Y + mitadMarca, negro);
                  return true;
              });
}

void NucleoGrafico::marcasEjeY() {
    const double alto = std::fabs(vista.yf - vista.yi);
    if (alto > 200 || alto < 1) return;
    const double paso = valoresInicio_.escalaY;
    const double avance = avanceMarcas(paso, vista.escalaPantallaY);
    const double X = vista.pantallaX(0);
    // The same scheme along y: with yi = -7.5 and a step of 2, 1.5 is added and the first mark
    // stands at -6.
    muestrear(modulo(std::fabs(vista.yi), paso) + vista.yi, vista.yf, avance,
              [&](std::size_t, double y) {
                  const double Y = vista.pantallaY(y);
                  superficie_.linea(X - mitadMarca, Y, X + mitadMarca, Y, negro);
                  return true;
              });
}

void NucleoGrafico::dibujarTodo() {
    CapasVista capas(superficie_, vista, valoresInicio_, opciones);
    // The order is the stacking order, as what is drawn later covers what is there: lower layers,
    // axes, numbers, graphs, legend.
    capas.dibujarDebajo();
    dibujarEjes();
    capas.dibujarNumeros(graficos_);
    ventana_.procesarEventos();
    graficarConReporte();
    // A cancelled drawing ends without its legend.
    if (!cancelado_) capas.dibujarLeyenda(graficos_);
}

void NucleoGrafico::graficarConReporte() {
    std::string fallo;
    // Both the text and the letter are overwritten by each later failure, so what is judged here
    // is the last one of the whole redraw.
    nombreFallo_ = '\0';
    dibujarGraficos(fallo);
    if (esErrorCritico(traduccion_, fallo)) ventana_.reportarErrorCritico(fallo, nombreFallo_);
}

void NucleoGrafico::dibujarGraficos(std::string& fallo) {
    // The loop puts each graph in turn into graficoActivo_, and the drawing methods read it from
    // there, so the user's active graph is kept aside and put back at the end.
    const Grafico copia = graficoActivo_;
    const std::string definidos = std::to_string(graficos_.numeroGraficos());
    const std::string graficando = " [" + traduccion_.traducir("GRAFICANDO") + "]... ";
    const std::string de = traduccion_.traducir(textoPosicionGrafico);
    if (precalcular)
        precalculo_.preparar(graficos_, evaluador_, vista, limiteMiembros, limiteMuestras,
                             hilosEvaluacion);
    for (char letra = 'a'; letra <= 'z' && !cancelado_; ++letra) {
        const Grafico& g = graficos_.obtenerGrafico(letra);
        if (!g.definido || letra == omitido) continue;
        // Asked for with t and p as they stand now, since a sheaf or parametric curve drawn
        // earlier in this loop has moved them. A null plan means that every sample is evaluated as
        // it is drawn.
        planActual_ = precalculo_.plan(letra, evaluador_.valorDeT(), evaluador_.valorDeP(),
                                       graficos_.version(), vista);
        graficoActivo_ = g;
        ventana_.mostrarEstado(graficando + letra + "(x)",
                               " (" + std::to_string(letra - 'a' + 1) + de + definidos + ")", {},
                               {});
        // Types made of two halves carry two codes and need their ends joined, which dibujarCurva
        // alone does not do.
        if (obtenerTipo(g.tipo).dosMitades)
            dibujarConica(fallo);
        else
            dibujarGrafico(fallo);
        // The plan belongs to this graph's own samples, so it is dropped before the derivatives
        // are drawn, and before precalculo_ forgets its plans after the loop.
        planActual_ = nullptr;
        dibujarDerivadas(g, miembrosDibujados_);
        ventana_.procesarEventos();
    }
    precalculo_.olvidar();
    // Goes through activarGrafico rather than a plain assignment so that the window is told as
    // well.
    activarGrafico(copia);
}

double NucleoGrafico::parametroNumerico(std::string_view clave) const {
    const std::string* texto = graficoActivo_.parametrosGrafico.find(clave);
    double valor = 0;
    // A missing or unreadable parameter gives up the whole redraw, not just this graph: redibujar
    // catches the exception and shows mensajeNoGraficable.
    if (!texto || !leerNumero(sinBlancosExteriores(*texto), valor)) throw FalloCalculo{};
    return valor;
}

void NucleoGrafico::dibujarGrafico(std::string& fallo) {
    switch (graficoActivo_.tipo) {
        case tipoHaz:
            dibujarHaz(parametroNumerico("inicio"), parametroNumerico("fin"),
                       parametroNumerico("variacion"), fallo);
            break;
        case tipoParametrica: {
            const double inicio = parametroNumerico("inicio");
            const double fin = parametroNumerico("fin");
            const double variacion = parametroNumerico("variacion");
            const MapaOrdenado<std::string>& m = graficoActivo_.parametrosGrafico;
            const std::string codigoXt = m.get("codigo_xt").value_or("");
            const std::string codigoYt = m.get("codigo_yt").value_or("");
            // A polar curve is a line: its samples are no points the user chose.
            dibujarParametrica(codigoXt, codigoYt, inicio, fin, variacion, fallo,
                               !esPolar(graficoActivo_));
            break;
        }
        default:
            // A plain function has a single run of samples. The pointer is cleared afterwards
            // because muestra prefers it to the evaluator for whatever curve comes next.
            corrida_ = planActual_ ? &planActual_->corridas[0] : nullptr;
            dibujarCurva(fallo);
            corrida_ = nullptr;
    }
}

// Samples the active graph's code across the view and joins neighbouring visible samples, lifting
// the pen at a failure or outside the view. When extremos is given, it also records where the
// curve begins and stops having values, for unirMitades.
void NucleoGrafico::dibujarCurva(std::string& fallo, ExtremosMitad* extremos) {
    const std::string& codigo = graficoActivo_.codigo;
    const Color color = colorDibujo(graficoActivo_);
    bool plumaArriba = true;
    bool exitoAnterior = false;
    bool visibleAnterior = false;
    double X = 0;
    double Y = 0;
    muestrear(vista.xi, vista.xf, vista.pasoX, [&](std::size_t i, double x) {
        double y = 0;
        bool visible = false;
        const bool exito = muestra(i, x, codigo, y);
        if (exito)
            vista.mundoAPantalla(x, y, X, Y, visible);
        else
            anotarFallo(codigo, x);
        // At a failed sample X and Y still hold the last good one, since only a success recomputes
        // them, so fin is the last point with a value and inicio the first. A later change
        // overwrites an earlier one: a curve with a gap from -2 to 2 ends with fin on the left of
        // the gap and inicio on its right. Changes with neither sample visible are ignored.
        if (extremos && exito != exitoAnterior && (visible || visibleAnterior))
            (exito ? extremos->inicio : extremos->fin) = PuntoSuperficie{X, Y};
        if (visible) {
            // Moves the pen to the point first, so the line that follows starts there and is not
            // joined to the previous stretch.
            if (plumaArriba) superficie_.fijarPuntoActual(X, Y);
            superficie_.lineaContinua(X, Y, color);
        }
        visibleAnterior = visible;
        plumaArriba = !(exito && visible);
        exitoAnterior = exito;
        return true;
    });
    // Must run before p or t change, because it evaluates the failed sample again.
    escribirFallo(fallo);
}

void NucleoGrafico::dibujarHaz(double inicio, double fin, double variacion, std::string& fallo) {
    dibujando = true;
    miembrosDibujados_.clear();
    if (miembroUnico) {
        // Finds the member nearest to the value asked for: from 0 by 0.5, a value of 1.3 is 2.6
        // steps, rounded to 3, which gives 1.5. A step that is not positive leaves only the first
        // member.
        const double pasos = variacion > 0 ? std::round((*miembroUnico - inicio) / variacion) : 0;
        // The bounds keep the cast to std::size_t defined; a negative, huge or not-a-number count
        // falls back to inicio.
        const double p = pasos >= 0 && pasos <= 1e15
                             ? valorDeMuestra(inicio, variacion, static_cast<std::size_t>(pasos))
                             : inicio;
        // A member rounded to beyond the end of the sheaf is not drawn, and the list of drawn
        // members stays empty.
        if (p <= fin) {
            evaluador_.fijarP(p);
            dibujarCurva(fallo);
            miembrosDibujados_.push_back(p);
        }
        dibujando = false;
        return;
    }
    muestrear(inicio, fin, variacion, [&](std::size_t m, double p) {
        const long miembros = static_cast<long>(m);
        // m counts from zero, so with a limit of 3 the members 0, 1 and 2 are drawn and the fourth
        // call stops, noting 3 as the number drawn. A limit of 0 means none.
        if (limiteMiembros > 0 && miembros == limiteMiembros) {
            recortes.push_back({graficoActivo_.nombre, graficoActivo_.tipo, miembros});
            return false;
        }
        // This threshold only raises a flag for a long drawing; the loop goes on.
        if (miembros == limiteMiembrosHaz) extenso = true;
        evaluador_.fijarP(p);
        // Exact equality is meant: both sides step through muestrear and meet identical doubles.
        // Any difference means the run was worked out for other values, and the member is
        // evaluated live.
        corrida_ = planActual_ && m < planActual_->valores.size() && planActual_->valores[m] == p
                       ? &planActual_->corridas[m]
                       : nullptr;
        dibujarCurva(fallo);
        corrida_ = nullptr;
        miembrosDibujados_.push_back(p);
        ventana_.procesarEventos();
        // Events were processed just before, and clearing dibujando during them ends the sheaf
        // after the member already drawn.
        return dibujando;
    });
    dibujando = false;
}

void NucleoGrafico::dibujarParametrica(std::string_view codigoXt, std::string_view codigoYt,
                                       double inicio, double fin, double variacion,
                                       std::string& fallo, bool conPuntos) {
    const Color color = colorDibujo(graficoActivo_);
    dibujando = true;
    bool plumaArriba = true;
    double X = 0;
    double Y = 0;
    muestrear(inicio, fin, variacion, [&](std::size_t k, double t) {
        const long muestras = static_cast<long>(k);
        if (limiteMuestras > 0 && muestras == limiteMuestras) {
            recortes.push_back({graficoActivo_.nombre, graficoActivo_.tipo, muestras});
            return false;
        }
        if (muestras == limiteMuestrasParametricas) extenso = true;
        // Set even when the sample comes from the plan, because a failure is evaluated again below
        // and needs this t.
        evaluador_.fijarT(t);
        double xt = 0;
        double yt = 0;
        bool exitoX = false;
        bool exito = false;
        if (planActual_ && k < planActual_->valores.size() && planActual_->valores[k] == t) {
            const Corrida& cx = planActual_->corridas[0];
            const Corrida& cy = planActual_->corridas[1];
            exitoX = cx.exito[k] != 0;
            // y counts only when x succeeded, in the plan as in the live branch, so a failure of
            // both is put down to the code of x.
            exito = exitoX && cy.exito[k] != 0;
            xt = exitoX ? cx.y[k] : 0;
            yt = exito ? cy.y[k] : 0;
        } else {
            exitoX = evaluador_.evaluar(0, codigoXt, xt);
            exito = exitoX && evaluador_.evaluar(0, codigoYt, yt);
        }
        // As for a function, the pen lifts at a sample that fails or lies outside the view:
        // a curve that leaves the view and comes back is not joined by a straight segment
        // from its exit to its re-entry that none of its samples lies on.
        bool visible = false;
        if (!exito) {
            anotarFallo(exitoX ? codigoYt : codigoXt, 0);
            // Written inside the loop, unlike for a function, since the next sample changes t and
            // the repeated evaluation would no longer meet the same failure.
            escribirFallo(fallo);
        } else {
            vista.mundoAPantalla(xt, yt, X, Y, visible);
            if (visible) {
                if (plumaArriba) superficie_.fijarPuntoActual(X, Y);
                superficie_.lineaContinua(X, Y, color);
                if (conPuntos) superficie_.puntoRelleno(X, Y, radioPuntoParametrico);
            }
        }
        // visible stays false for a failed sample too, so one test covers both reasons to lift the
        // pen.
        plumaArriba = !visible;
        ventana_.procesarEventos();
        return dibujando;
    });
    dibujando = false;
}

void NucleoGrafico::dibujarConica(std::string& fallo) {
    ExtremosMitades extremos{};
    const MapaOrdenado<std::string>& m = graficoActivo_.parametrosGrafico;
    const std::string codigo1 = m.get("codigo1").value_or("");
    const std::string codigo2 = m.get("codigo2").value_or("");
    // dibujarCurva takes its code from the active graph, so each half is put there in turn. This
    // is a copy: the graph in the table keeps its own code.
    graficoActivo_.codigo = codigo1;
    corrida_ = planActual_ ? &planActual_->corridas[0] : nullptr;
    dibujarCurva(fallo, &extremos[0]);
    graficoActivo_.codigo = codigo2;
    corrida_ = planActual_ ? &planActual_->corridas[1] : nullptr;
    dibujarCurva(fallo, &extremos[1]);
    corrida_ = nullptr;
    unirMitades(extremos);
}

// Sampling rarely hits the vertices exactly, so the two halves stop short of each other there.
// This closes the gaps with straight lines through the vertices at h - a and h + a on the height
// k; a circle with h = 1 and r = 3 has them at x = -2 and 4.
void NucleoGrafico::unirMitades(const ExtremosMitades& extremos) {
    const Color color = colorDibujo(graficoActivo_);
    const double h = parametroNumerico("h");
    const double k = parametroNumerico("k");
    const double a = parametroNumerico(graficoActivo_.tipo == tipoCircunferencia ? "r" : "a");
    const double Y = comprobado(vista.pantallaY(k));
    const PuntoSuperficie L{comprobado(vista.pantallaX(h - a)), Y};
    const PuntoSuperficie R{comprobado(vista.pantallaX(h + a)), Y};
    auto unir = [&](const PuntoSuperficie& p0, const PuntoSuperficie& vertice,
                    const PuntoSuperficie& p1) {
        // The ends start out zeroed, so an X of 0 is taken as an end that dibujarCurva did not
        // record, and that side is left open.
        if (p0.X == 0 || p1.X == 0) return;
        superficie_.linea(p0.X, p0.Y, vertice.X, vertice.Y, color);
        superficie_.linea(vertice.X, vertice.Y, p1.X, p1.Y, color);
    };
    // A hyperbola has no values between its vertices: the left branch finishes at L and the right
    // one begins at R. The other conics have values only between them, so both halves begin at L
    // and finish at R.
    if (graficoActivo_.tipo == tipoHiperbola) {
        unir(extremos[0].fin, L, extremos[1].fin);
        unir(extremos[0].inicio, R, extremos[1].inicio);
    } else {
        unir(extremos[0].inicio, L, extremos[1].inicio);
        unir(extremos[0].fin, R, extremos[1].fin);
    }
}

bool NucleoGrafico::muestra(std::size_t i, double x, std::string_view codigo, double& y) {
    // Takes the sample worked out ahead when the current run reaches index i, and evaluates
    // otherwise. The index must come from the same muestrear loop that filled the run, as x is not
    // compared here.
    if (corrida_ && i < corrida_->y.size()) {
        y = corrida_->y[i];
        return corrida_->exito[i] != 0;
    }
    return evaluador_.evaluar(x, codigo, y);
}

void NucleoGrafico::anotarFallo(std::string_view codigo, double x) {
    // A later failure replaces the one noted before, so at most one is pending. The code is copied
    // because the caller's view may not outlive the call.
    falloPendiente_ = true;
    codigoFallo_.assign(codigo);
    xFallo_ = x;
}

void NucleoGrafico::escribirFallo(std::string& fallo) {
    if (!falloPendiente_) return;
    // Cleared first, so a failure is written once and does not carry over to the next curve.
    falloPendiente_ = false;
    // The evaluator depends only on the code, x, t, p and the graph table, none of which has
    // changed since: the same evaluation fails again, with the same text.
    double y = 0;
    if (!evaluador_.evaluar(xFallo_, codigoFallo_, y)) {
        fallo = evaluador_.textoFallo();
        nombreFallo_ = graficoActivo_.nombre;
    }
}

void NucleoGrafico::mostrarRango() {
    ventana_.mostrarEstado(" Xmin=" + aTexto(vista.xi) + "  ", " XMAX=" + aTexto(vista.xf) + "  ",
                           " Ymin=" + aTexto(vista.yi) + "  ", " YMAX=" + aTexto(vista.yf) + "  ");
}

void NucleoGrafico::activarGrafico(const Grafico& g) {
    graficoActivo_ = g;
    ventana_.graficoActivado(g);
}

namespace {

// Another surface's redraw shows nothing: its status texts and labels are the window's own.
class SinVentanaGrafico : public VentanaGrafico {
  public:
    void mostrarEstado(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
    // With no events processed, the drawing loops cannot be interrupted from a window and run to
    // their end or their limits.
    void procesarEventos() override {}
    void graficoActivado(const Grafico&) override {}
    void mostrarAtencion(const std::string&) override {}
    void reportarErrorCritico(const std::string&, char) override {}
    void volverADatos() override {}
};

}  // namespace

bool dibujarVistaEn(Superficie& superficie, const Vista& vista, Evaluador& evaluador,
                    const TablaGraficos& graficos, const Traduccion& traduccion,
                    const ValoresInicioGrafico& valoresInicio, const Grafico& activo,
                    const OpcionesVista& opciones, char omitido) {
    SinVentanaGrafico ventana;
    // The core overwrites its active graph while drawing, so it works on a copy and the caller's
    // graph stays as it was.
    Grafico copia = activo;
    // The evaluator is shared with the caller, and drawing sheaves and parametric curves moves its
    // p and t; both are put back after the redraw.
    const double p = evaluador.valorDeP();
    const double t = evaluador.valorDeT();
    NucleoGrafico nucleo(superficie, ventana, evaluador, graficos, traduccion, valoresInicio,
                         copia);
    // Also a copy: a range changed by the proportion or restored after a refusal does not reach
    // the caller's view.
    nucleo.vista = vista;
    nucleo.opciones = opciones;
    nucleo.omitido = omitido;
    const bool bien = nucleo.redibujar();
    evaluador.fijarP(p);
    evaluador.fijarT(t);
    return bien;
}

void dibujarMiembroEn(Superficie& superficie, const Vista& vista, Evaluador& evaluador,
                      const TablaGraficos& graficos, const Traduccion& traduccion,
                      const ValoresInicioGrafico& valoresInicio, const Grafico& haz, double p) {
    SinVentanaGrafico ventana;
    Grafico copia = haz;
    NucleoGrafico nucleo(superficie, ventana, evaluador, graficos, traduccion, valoresInicio,
                         copia);
    // Nothing here works out scales or step, and the surface is not cleared: the view must come
    // with them ready, and the member is drawn over what is already there.
    nucleo.vista = vista;
    evaluador.fijarP(p);
    std::string fallo;
    // Called without redibujar, so there is no plan and each sample is evaluated. The failure text
    // is dropped.
    nucleo.dibujarCurva(fallo);
    nucleo.dibujarDerivadas(haz, {p});
    // Leaves the evaluator on this member whatever the derivatives did to p; unlike
    // dibujarVistaEn, it does not bring back the value from before the call.
    evaluador.fijarP(p);
}

}  // namespace orv
