// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's questions about a curve: the trace of the marker along the active graph,
// the pick of the curve nearest to a click, the value query and the extremum search.
#include <cmath>

#include "base/texto.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "model/colores.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "ui/campos/validaciones.h"
#include "ui/plot/muestreo.h"
#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

namespace {

// A pick visits at most this many members of one sheaf: a sheaf that steps so finely would
// keep a click waiting for minutes.
constexpr long miembrosVisitadosMaximo = 1000000;

// A key missing from the graph's parameters reads as 0, so a sheaf without "variacion" has a step
// of 0 and siguienteCurva gives just its first member.
double numeroDe(const Grafico& g, std::string_view clave) {
    const std::string* texto = g.parametrosGrafico.find(clave);
    double v = 0;
    if (texto) aNumero(*texto, v);
    return v;
}

int signo(double v) {
    return (v > 0) - (v < 0);
}

// The range and step of t of a parametric graph; false when one does not read as a number.
bool rangoT(const Grafico& g, double& inicio, double& fin, double& paso) {
    const MapaOrdenado<std::string>& m = g.parametrosGrafico;
    const std::string* textos[] = {m.find("inicio"), m.find("fin"), m.find("variacion")};
    double* valores[] = {&inicio, &fin, &paso};
    for (int i = 0; i < 3; ++i)
        if (!textos[i] || !aNumero(*textos[i], *valores[i])) return false;
    return true;
}

}  // namespace

// For a sheaf the result also depends on the P last given to the evaluator, so whoever picks a
// member has to call fijarP first.
bool NucleoVentanaGrafico::evaluarActivo(double x, double& y) {
    return programa_.evaluador.evaluar(x, activo_.codigo, y);
}

// ---- Trace

void NucleoVentanaGrafico::recorrer(double x, float direccion) {
    if (nucleo_.dibujando) return;
    if (esPolar(activo_))
        moverMarcaPolar(x, direccion);
    else
        moverMarca(x, direccion);
}

int NucleoVentanaGrafico::evaluarPolar(double t, std::array<double, 3>& valores) {
    const MapaOrdenado<std::string>& m = activo_.parametrosGrafico;
    const std::string codigos[] = {compilar(m.get(clavePolarR).value_or("")),
                                   m.get("codigo_xt").value_or(""),
                                   m.get("codigo_yt").value_or("")};
    Evaluador& e = programa_.evaluador;
    // The plot reads t after the trace: it must find the value the drawing left.
    const double tAntes = e.valorDeT();
    e.fijarT(t);
    int evaluados = 0;
    while (evaluados < 3 && e.evaluar(0, codigos[evaluados], valores[evaluados])) ++evaluados;
    e.fijarT(tAntes);
    return evaluados;
}

void NucleoVentanaGrafico::moverMarcaPolar(std::optional<double> desde, float d) {
    double inicio = 0;
    double fin = 0;
    double paso = 0;
    bool visible = false;
    double t = 0;
    double X = 0;
    double Y = 0;
    std::array<double, 3> valores{};
    if (rangoT(activo_, inicio, fin, paso) && paso > 0) {
        t = desde.value_or(inicio);
        for (bool primera = true;; primera = false) {
            if (desde || !primera) {
                const double antes = t;
                t = t + d * paso;
                // A step too small for t would never reach either end.
                if (d != 0 && t == antes) break;
            }
            // The curve is drawn over its range of t only.
            if (t < inicio || !(t <= fin)) break;
            if (evaluarPolar(t, valores) == 3)
                nucleo_.vista.mundoAPantalla(valores[1], valores[2], X, Y, visible);
            if (d == 0 || visible) break;
        }
    }
    if (!visible) {
        fijarModo(modoNormal);
        return;
    }
    xMarca_ = t;
    ponerMira(X, Y);
    limpiarEstado();
    mostrarEstado("T=" + aTexto(t), "R=" + aTexto(valores[0]), "X=" + aTexto(valores[1]),
                  "Y=" + aTexto(valores[2]));
}

// Steps x by d * pasoX until a sample is defined and visible, so gaps in the curve are jumped:
// with pasoX 0.1 and d +1 from 1.0, an undefined 1.1 leads on to 1.2. With d 0 only x itself is
// tried. When no sample is visible up to the end of the view, the window goes back to normal mode.
void NucleoVentanaGrafico::moverMarca(double x, float d) {
    const Vista& v = nucleo_.vista;
    double X = 0;
    double Y = 0;
    double y = 0;
    bool visible = false;
    for (;;) {
        const double antes = x;
        x = x + d * v.pasoX;
        double valor = 0;
        if (evaluarActivo(x, valor)) {
            y = valor;
            v.mundoAPantalla(x, y, X, Y, visible);
        }
        // Visibility is tested before the limits, so a visible sample is kept even if its step
        // passed the edge.
        if (d == 0 || visible) break;
        if (d > 0 && !(x <= v.xf)) break;
        if (d < 0 && x < v.xi) break;
        // A step too small for x would never reach either end.
        if (x == antes) break;
    }
    if (!visible) {
        fijarModo(modoNormal);
        return;
    }
    xMarca_ = x;
    ponerMira(X, Y);
    limpiarEstado();
    mostrarEstado("X=" + aTexto(x), "Y=" + aTexto(y),
                  activo_.tipo == tipoHaz ? "P=" + aTexto(programa_.evaluador.valorDeP()) : "", {});
}

void NucleoVentanaGrafico::ponerMira(double X, double Y) {
    mira_ = {true, X, Y, colorDibujo(activo_)};
    // A polar curve's steps are no steps of x: its picture stays.
    if (modoTrabajo_ == modoRecorrido && marcaAnterior_.hay &&
        marcaAnterior_.codigo == activo_.codigo && !esPolar(activo_))
        indicarTendencia(X, Y, marcaAnterior_.X, marcaAnterior_.Y);
    marcaAnterior_ = {true, X, Y, activo_.codigo};
}

void NucleoVentanaGrafico::indicarTendencia(double X, double Y, double pX, double pY) {
    const Vista& v = nucleo_.vista;
    const float paso =
        static_cast<float>(signo(X - pX) * std::nearbyint(v.pasoX * v.escalaPantallaX));
    // The arrow is shown only if the marker moved by about one step; otherwise the graph's own
    // icon appears. With a step of 15 on the surface and pX 300, X 315 matches, while X 330 is 15
    // away from the expected place and counts as a jump.
    if (std::fabs(pX + paso - X) > 1) {
        imagenTipo_ = activo_.tipo ? std::string(1, iconoGrafico(activo_)) : std::string();
        return;
    }
    // A smaller Y counts as a rise, judged along the movement: from Y 500 to 480 gives 20,
    // "creciente_der" going right and "creciente_izq" going left.
    const double subida = pY - Y;
    const bool derecha = X - pX > 0;
    if (subida > 0)
        imagenTipo_ = derecha ? "creciente_der" : "creciente_izq";
    else if (subida < 0)
        imagenTipo_ = derecha ? "decreciente_der" : "decreciente_izq";
    else
        imagenTipo_ = "igual";
}

bool NucleoVentanaGrafico::seleccionarCurvaEnPunto(double X, double Y) {
    const Vista& v = nucleo_.vista;
    double x = 0;
    double y = 0;
    v.pantallaAMundo(X, Y, x, y);
    double parametro = 0;
    Grafico elegido;
    double distancia = 0;
    const bool curva = curvaMasCercana(x, y, parametro, elegido, &distancia);
    // A polar curve is no function of x: it is picked by its sample nearest to the click,
    // when that lies nearer on the surface than the curve found above it or below it.
    Grafico polar;
    double t = 0;
    double distanciaPolar = 0;
    if (polarMasCercana(X, Y, polar, t, distanciaPolar) &&
        (!curva || distanciaPolar < distancia * v.escalaPantallaY)) {
        activarGrafico(polar);
        moverMarcaPolar(t, 0);
        return modoTrabajo_ == modoRecorrido;
    }
    if (!curva) return false;
    activarGrafico(elegido);
    if (elegido.tipo == tipoHaz) programa_.evaluador.fijarP(pDePick(parametro));
    recorrer(X / v.escalaPantallaX + v.xi, +1);
    return true;
}

bool NucleoVentanaGrafico::curvaMasCercana(double x, double y, double& parametro, Grafico& elegido,
                                           double* distancia) {
    const TablaGraficos& tabla = programa_.graficos;
    if (tabla.numeroGraficos() == 0 || !tabla[activo_.nombre].definido) return false;
    const Vista& v = nucleo_.vista;
    const bool enVista = v.enVista(x, y);
    double mejor = -1;
    bool encontrado = false;
    bool mas = false;
    std::string codigo;
    siguienteCurva(activo_, mas, true, codigo);
    Grafico g = activo_;
    long visitados = 0;
    for (;;) {
        siguienteCurva(g, mas, false, codigo);
        if (mas && ++visitados >= miembrosVisitadosMaximo) mas = false;
        double valor = 0;
        if (programa_.evaluador.evaluar(x, codigo, valor)) {
            const double d = std::fabs(y - valor);
            if ((enVista && d < mejor) || mejor == -1) {
                mejor = d;
                encontrado = true;
                elegido = g;
                if (g.tipo == tipoHaz) parametro = programa_.evaluador.valorDeP();
            }
        }
        if (!mas) {
            g = tabla.siguienteGrafico(g.nombre);
            visitados = 0;
        }
        if (g.nombre == activo_.nombre && !mas) break;
    }
    if (distancia) *distancia = mejor;
    return encontrado;
}

bool NucleoVentanaGrafico::polarMasCercana(double X, double Y, Grafico& elegida, double& t,
                                           double& distancia) {
    // A curve sampled more finely than this is left to the trace buttons: a click must not
    // keep the window waiting.
    constexpr std::size_t muestrasMaximas = 100000;
    const Vista& v = nucleo_.vista;
    Evaluador& e = programa_.evaluador;
    const double tAntes = e.valorDeT();
    bool encontrada = false;
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        const Grafico& g = programa_.graficos[letra];
        if (!g.definido || !esPolar(g)) continue;
        double inicio = 0;
        double fin = 0;
        double paso = 0;
        if (!rangoT(g, inicio, fin, paso) || !(paso > 0)) continue;
        const std::string codigoX = g.parametrosGrafico.get("codigo_xt").value_or("");
        const std::string codigoY = g.parametrosGrafico.get("codigo_yt").value_or("");
        muestrear(inicio, fin, paso, [&](std::size_t k, double tk) {
            if (k == muestrasMaximas) return false;
            e.fijarT(tk);
            double x = 0;
            double y = 0;
            if (!e.evaluar(0, codigoX, x) || !e.evaluar(0, codigoY, y)) return true;
            double Xk = 0;
            double Yk = 0;
            bool visible = false;
            v.mundoAPantalla(x, y, Xk, Yk, visible);
            if (!visible) return true;
            const double d = std::hypot(Xk - X, Yk - Y);
            if (!encontrada || d < distancia) {
                encontrada = true;
                distancia = d;
                elegida = g;
                t = tk;
            }
            return true;
        });
    }
    e.fijarT(tAntes);
    return encontrada;
}

void NucleoVentanaGrafico::siguienteCurva(const Grafico& g, bool& mas, bool primera,
                                          std::string& codigo) {
    codigo = g.codigo;
    if (primera) {
        // Clearing the letter makes the active graph start at its first half or member, even if
        // the previous search ended on that same graph.
        iterador_.letra = '\0';
        return;
    }
    mas = false;
    switch (g.tipo) {
        case tipoCircunferencia:
        case tipoElipse:
        case tipoHiperbola:
            // The first visit gives "codigo1" and announces another; the second finds its own
            // letter stored and gives "codigo2".
            mas = g.nombre != iterador_.letra;
            codigo = g.parametrosGrafico.get(mas ? "codigo1" : "codigo2").value_or("");
            break;
        case tipoHaz: {
            // With inicio 1, fin 2 and variacion 0.5 the visits set P to 1, 1.5 and 2; then 2.5
            // exceeds fin and mas stays false. The first member is visited whatever fin says.
            if (g.nombre != iterador_.letra) iterador_.siguienteP = numeroDe(g, "inicio");
            programa_.evaluador.fijarP(iterador_.siguienteP);
            const double siguiente = iterador_.siguienteP + numeroDe(g, "variacion");
            // A step that does not move the parameter on gives no further member.
            mas = siguiente > iterador_.siguienteP && numeroDe(g, "fin") >= siguiente;
            iterador_.siguienteP = siguiente;
            break;
        }
        default:
            break;
    }
    iterador_.letra = g.nombre;
}

// ---- Value query

void NucleoVentanaGrafico::calcularValor() {
    // A polar curve is asked for its t and answers r and the point.
    const bool polar = esPolar(activo_);
    const std::string indicacion =
        traducir("Gráfico") + ": " + textoGrafico(activo_) + "\r\n" +
        traducir(polar ? "Ingrese un valor de t para evaluar la curva polar."
                       : "Ingrese un valor de X para evaluar la función.") +
        "\r\n" + traducir("Para salir presione 'Cancelar'.");
    const std::string variable = polar ? "T=" : "X=";
    const std::string inicial = aTexto(polar ? numeroDe(activo_, "inicio") : nucleo_.vista.xi);
    for (;;) {
        const std::string texto = servicios_.entrada.pedirTexto(
            indicacion, traducir("Cálculo de un valor específico"), inicial);
        if (texto.empty()) return;
        double v = 0;
        if (!valorNumerico(texto, v)) {
            // A number written in full but beyond the double range is not a typing slip:
            // the user is told why it has no value, then asked again.
            if (formaNumerica(sinEspaciosExteriores(texto)))
                servicios_.mensajes.mostrarInformacion(
                    variable + texto + "\r\n" + (polar ? "R= " : "Y= ") + traducir("DESCONOCIDO") +
                    "\r\n" + traducir("Causa: ") +
                    traducir("Valores demasiado grandes para operar."));
            continue;
        }
        servicios_.mensajes.mostrarInformacion(variable + texto +
                                               (polar ? respuestaPolar(v) : respuestaFuncion(v)));
    }
}

std::string NucleoVentanaGrafico::respuestaFuncion(double x) {
    double y = 0;
    if (evaluarActivo(x, y)) return "\r\nY=" + aTexto(y) + textoDerivadasEn(x);
    return "\r\nY= " + traducir("DESCONOCIDO") + "\r\n" + traducir("Causa: ") +
           traducir(programa_.evaluador.textoFallo());
}

std::string NucleoVentanaGrafico::respuestaPolar(double t) {
    std::array<double, 3> valores{};
    const int evaluados = evaluarPolar(t, valores);
    static constexpr std::string_view nombres[] = {"R=", "X=", "Y="};
    std::string respuesta;
    for (int i = 0; i < evaluados; ++i)
        respuesta += "\r\n" + std::string(nombres[i]) + aTexto(valores[i]);
    if (evaluados < 3)
        respuesta += "\r\n" + std::string(nombres[evaluados]) + " " + traducir("DESCONOCIDO") +
                     "\r\n" + traducir("Causa: ") + traducir(programa_.evaluador.textoFallo());
    return respuesta;
}

// ---- Extremum search

std::string_view clasificarExtremo(int s, int p) {
    // `s` is the sign of the newest change in y and `p` that of the one before. Heights 1, 3, 2
    // give p 1 and s -1, a "MAX"; a plateau counts at either end, but two flat steps give nothing.
    if ((s <= 0 && p > 0) || (s < 0 && p == 0)) return "MAX";
    if ((s >= 0 && p < 0) || (s > 0 && p == 0)) return "Min";
    return {};
}

// Samples every half step from `inicio` to the right edge, then from the left edge until past
// `inicio`, and stops at the first turn found. The position reported is a sample, not a refined
// extremum.
void NucleoVentanaGrafico::buscarMaxMin(double inicio) {
    const Vista& v = nucleo_.vista;
    double x = inicio;
    const double h = v.pasoX / 2;
    bool dioLaVuelta = false;
    double seguidas = 0;
    int signoActual = 0;
    int signoAnterior = 0;
    struct Muestra {
        double x = 0, y = 0, X = 0, Y = 0;
    } anterior;
    double marcaX = 0;
    double marcaY = 0;
    double X = 0;  // changed only by visible samples
    double Y = 0;
    std::string_view etiqueta;
    for (;;) {
        const double antes = x;
        x = x + h;
        if (!(x <= v.xf)) {
            // A start right of the view would never be passed again: one wrap is the whole
            // view, a second one ends the search.
            if (dioLaVuelta) break;
            x = v.xi;
            dioLaVuelta = true;
            // The samples on either side of the wrap are not neighbours, so the run starts afresh.
            signoActual = 0;
            signoAnterior = 0;
            seguidas = 0;
        } else if (x == antes) {
            break;  // a step too small for x
        }
        double y = 0;
        if (evaluarActivo(x, y)) {
            bool visible = false;
            v.mundoAPantalla(x, y, X, Y, visible);
            signoActual = signo(y - anterior.y);
            // After three samples in an unbroken visible run both signs compare true neighbours.
            // Heights 1, 2, 3, 2.5 give "MAX" on the fourth, and the mark goes to the third.
            if (seguidas >= 3 && visible) {
                etiqueta = clasificarExtremo(signoActual, signoAnterior);
                if (!etiqueta.empty()) {
                    marcaX = anterior.X;
                    marcaY = anterior.Y;
                }
            }
            // Once a label is found `anterior` is left alone, since it holds the extremum shown
            // below.
            if (etiqueta.empty()) {
                anterior = {x, y, X, Y};
                seguidas = seguidas + 1;
                signoAnterior = signoActual;
                if (!visible) seguidas = 0;
            }
        } else {
            seguidas = 0;
        }
        if (!etiqueta.empty()) break;
        if (dioLaVuelta && x > inicio) break;
    }
    if (!etiqueta.empty()) {
        xMarca_ = anterior.x;
        ponerMira(marcaX, marcaY);
        mostrarEstado(traducir("Posible") + " " + std::string(etiqueta), "X=" + aTexto(anterior.x),
                      "Y=" + aTexto(anterior.y),
                      activo_.tipo == tipoHaz ? "P=" + aTexto(programa_.evaluador.valorDeP()) : "");
    } else {
        mostrarEstado(traducir("No se encuentran MÁXIMOS ni Mínimos."), {}, {}, {});
    }
}

}  // namespace orv
