// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's analysis commands: roots, intersections, a table of values, derivatives
// at the marker and the integral over the view, on the active graph's curves.
#include "ui/plot/analisis_ventana.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analisis/curva.h"
#include "analisis/derivada.h"
#include "analisis/integral.h"
#include "analisis/raices.h"
#include "analisis/tabla_valores.h"
#include "analisis/textos.h"
#include "engine/numeros.h"
#include "model/colores.h"
#include "model/tipos_grafico.h"
#include "ui/campos/validaciones.h"
#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

std::string ResultadosAnalisis::texto() const {
    std::string r;
    for (const ResultadoAnalisis& f : filas) {
        if (!r.empty()) r += "\r\n";
        r += f.texto;
    }
    return r;
}

namespace {

bool esConica(char tipo) {
    return tipo == tipoCircunferencia || tipo == tipoElipse || tipo == tipoHiperbola;
}

// The graph a box answers for: its display text, and for a sheaf the member p ("  P=1,75"),
// which the slider or a pick may have changed since the drawing.
std::string textoAnalizado(const Grafico& g, double p) {
    std::string r = textoGrafico(g);
    if (g.tipo == tipoHaz)
        r += "  " + g.parametrosGrafico.get("parametro").value_or("P") + "=" + aTexto(p);
    return r;
}

// A graph's curves as functions of x, each with the name a line shows: "f", or a conic's
// halves "c+" and "c-". A sheaf is its member at pHaz.
std::vector<std::pair<std::string, Curva>> curvasDe(const Grafico& g, const Programa& programa,
                                                    double pHaz) {
    std::vector<std::pair<std::string, Curva>> r;
    if (!g.definido || !tipoAnalizable(g.tipo)) return r;
    const std::string nombre(1, g.nombre);
    std::string fallo;
    const std::optional<double> p = g.tipo == tipoHaz ? std::optional<double>(pHaz) : std::nullopt;
    if (esConica(g.tipo)) {
        for (const auto& [mitad, sufijo] :
             {std::pair{Mitad::superior, "+"}, std::pair{Mitad::inferior, "-"}}) {
            Curva c;
            if (curvaDeGrafico(g, mitad, p, programa.traduccion, c, fallo))
                r.emplace_back(nombre + sufijo, c);
        }
    } else {
        Curva c;
        if (curvaDeGrafico(g, Mitad::ninguna, p, programa.traduccion, c, fallo))
            r.emplace_back(nombre, c);
    }
    return r;
}

// The curves of every defined graph but the active one, each with the entry that names it in
// the second-graph chooser. Another sheaf is the member the evaluator's p gives.
struct OtraCurva {
    std::string nombre;
    Curva curva;
    std::string entrada;
};

std::vector<OtraCurva> otrasCurvas(const Grafico& activo, const Programa& programa) {
    std::vector<OtraCurva> r;
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        const Grafico& otro = programa.graficos[letra];
        if (letra == activo.nombre || !otro.definido) continue;
        for (auto& [nombre, curva] : curvasDe(otro, programa, programa.evaluador.valorDeP()))
            r.push_back({nombre, curva, nombre + "  " + textoGrafico(otro)});
    }
    return r;
}

// The chooser of r with its first entry and the curves; a chosen curve that is not among them
// any more goes back to the first entry.
void ponerSegundos(ResultadosAnalisis& r, std::string primera, const std::vector<OtraCurva>& otras,
                   std::string& segundo) {
    r.segundos = {std::move(primera)};
    r.nombresSegundos = {std::string()};
    r.segundoElegido = 0;
    for (const OtraCurva& o : otras) {
        if (o.nombre == segundo) r.segundoElegido = r.segundos.size();
        r.segundos.push_back(o.entrada);
        r.nombresSegundos.push_back(o.nombre);
    }
    if (r.segundoElegido == 0) segundo.clear();
}

// What a search could not answer, one line a row after its results: without it an empty or
// short list would pass for complete. The same words twice (two halves) stand once.
void anadirAviso(ResultadosAnalisis& r, const std::string& aviso) {
    std::size_t desde = 0;
    while (desde < aviso.size()) {
        std::size_t hasta = aviso.find("\r\n", desde);
        if (hasta == std::string::npos) hasta = aviso.size();
        std::string linea = aviso.substr(desde, hasta - desde);
        bool repetida = false;
        for (const ResultadoAnalisis& ya : r.filas) repetida |= !ya.punto && ya.texto == linea;
        if (!linea.empty() && !repetida) r.filas.push_back({std::move(linea)});
        desde = hasta + 2;
    }
}

}  // namespace

void NucleoVentanaGrafico::mostrarResultados(ResultadosAnalisis r) {
    r.visible = true;
    // A sheaf's box follows its slider (seguirResultados).
    hazResultados_ = activo_.tipo == tipoHaz ? activo_.nombre : '\0';
    pResultados_ = pAnalizado();
    if (r.filas.empty()) r.filas.push_back({traducir("No se encontró ninguno en la vista.")});
    resultados_ = std::move(r);
    pantalla_.mostrarResultados();
}

void NucleoVentanaGrafico::analizarRaices() {
    if (!tipoAnalizable(activo_.tipo)) return;
    const Vista& v = nucleo_.vista;
    ResultadosAnalisis r;
    analisisMostrado_ = botonRaices;
    segundo_.clear();
    r.titulo = traducir("Raíces") + " - " + textoAnalizado(activo_, pAnalizado());
    const Color color = colorDibujo(activo_);
    for (const auto& [nombre, curva] : curvasDe(activo_, programa_, pAnalizado())) {
        Funcion f(programa_.evaluador, curva);
        const Raices z = buscarRaices(f, v.xi, v.xf, static_cast<long>(v.muestras));
        for (const Raiz& raiz : z.raices) {
            bool repetida = false;
            for (const ResultadoAnalisis& ya : r.filas) repetida |= ya.texto == raiz.texto;
            if (!repetida) r.filas.push_back({raiz.texto, true, raiz.x, 0, color});
        }
        if (z.mas) r.filas.push_back({textoMas(programa_.traduccion, z.mas)});
        anadirAviso(r, textoAviso(programa_.traduccion, z.aviso));
    }
    mostrarResultados(std::move(r));
}

void NucleoVentanaGrafico::analizarIntersecciones() {
    if (!tipoAnalizable(activo_.tipo)) return;
    const Vista& v = nucleo_.vista;
    ResultadosAnalisis r;
    r.titulo = traducir("Intersecciones") + " - " + textoAnalizado(activo_, pAnalizado());
    const Color color = colorDibujo(activo_);
    const auto propias = curvasDe(activo_, programa_, pAnalizado());
    if (analisisMostrado_ != botonIntersecciones) segundo_.clear();
    analisisMostrado_ = botonIntersecciones;
    const std::vector<OtraCurva> otras = otrasCurvas(activo_, programa_);
    ponerSegundos(r, traducir("Todos los demás gráficos"), otras, segundo_);
    for (const auto& [nombreOtra, curvaOtra, entrada] : otras) {
        if (!segundo_.empty() && nombreOtra != segundo_) continue;
        for (const auto& [nombre, curva] : propias) {
            const Intersecciones s = buscarIntersecciones(
                programa_.evaluador, curva, curvaOtra, v.xi, v.xf, static_cast<long>(v.muestras));
            for (const Interseccion& p : s.puntos)
                r.filas.push_back({p.x.texto + "\t" + p.textoY + "\t" + nombre + " " + nombreOtra,
                                   true, p.x.x, p.y, color});
            if (s.mas) r.filas.push_back({textoMas(programa_.traduccion, s.mas)});
            anadirAviso(r, textoAviso(programa_.traduccion, s.aviso));
        }
    }
    mostrarResultados(std::move(r));
}

void NucleoVentanaGrafico::tablaDeValores() {
    if (!tipoAnalizable(activo_.tipo)) return;
    pantalla_.mostrarTablaValores();
}

// The derivative curves are an option of the graph, kept in its parameters (and so in the
// document) only while shown.
void NucleoVentanaGrafico::alternarDerivadaDe(std::string_view clave) {
    if (!tipoAnalizable(activo_.tipo) || !activo_.definido) return;
    Grafico g = programa_.graficos[activo_.nombre];
    if (!g.definido) return;
    if (g.parametrosGrafico.get(clave).value_or("") == "1")
        g.parametrosGrafico.remove(clave);
    else
        g.parametrosGrafico.set(clave, "1");
    programa_.graficos.guardarGrafico(g);
    activo_.parametrosGrafico = g.parametrosGrafico;
    // The trace comes back to the x it left: no step, so the picture it showed stays.
    const std::string imagen = imagenTipo_;
    redibujarYVolverAMarca(xMarca_);
    if (modoTrabajo_ == modoRecorrido) imagenTipo_ = imagen;
}

void NucleoVentanaGrafico::derivadaPrimera() {
    alternarDerivadaDe(claveDerivada);
}

void NucleoVentanaGrafico::derivadaSegunda() {
    alternarDerivadaDe(claveDerivada2);
}

bool NucleoVentanaGrafico::derivadaMostrada() const {
    return activo_.parametrosGrafico.get(claveDerivada).value_or("") == "1";
}

bool NucleoVentanaGrafico::segundaDerivadaMostrada() const {
    return activo_.parametrosGrafico.get(claveDerivada2).value_or("") == "1";
}

std::string NucleoVentanaGrafico::textoDerivadasEn(double x) {
    std::string r;
    if (!tipoAnalizable(activo_.tipo)) return r;
    for (const auto& [clave, marca] :
         {std::pair{claveDerivada, "'"}, std::pair{claveDerivada2, "''"}}) {
        if (activo_.parametrosGrafico.get(clave).value_or("") != "1") continue;
        // The member the value query's Y is of.
        const auto curvas = curvasDe(activo_, programa_, programa_.evaluador.valorDeP());
        if (curvas.empty()) continue;
        // The graph's own code: a conic's upper half, as the value query evaluates it.
        Funcion f(programa_.evaluador, curvas.front().second);
        const Derivada d = derivar(f, x, clave == claveDerivada ? 1 : 2, programa_.traduccion);
        r += std::string("\r\nY") + marca + "=";
        if (d.exito) {
            r += textoDerivada(d);
        } else {
            r += " " + traducir("DESCONOCIDO");
        }
    }
    return r;
}

void NucleoVentanaGrafico::integralYArea() {
    if (!tipoAnalizable(activo_.tipo)) return;
    const Vista& v = nucleo_.vista;
    // Between two results chosen in the box (two consecutive roots), else over the view.
    const double a = intervalo_ ? intervalo_->first : v.xi;
    const double b = intervalo_ ? intervalo_->second : v.xf;
    intervalo_.reset();
    if (analisisMostrado_ != botonIntegral) segundo_.clear();
    analisisMostrado_ = botonIntegral;
    intervaloMostrado_ = {a, b};
    ResultadosAnalisis r;
    r.titulo = traducir("Integral y área") + " - " + textoAnalizado(activo_, pAnalizado()) + "  [" +
               aTexto(a) + "; " + aTexto(b) + "]";
    const std::vector<OtraCurva> otras = otrasCurvas(activo_, programa_);
    ponerSegundos(r, traducir("El eje x"), otras, segundo_);
    r.limites = true;
    r.desde = aTexto(a);
    r.hasta = aTexto(b);
    const Curva* segunda = nullptr;
    for (const OtraCurva& o : otras)
        if (o.nombre == segundo_) segunda = &o.curva;
    const Color color = colorDibujo(activo_);
    sombra_ = {};
    for (const auto& [propio, curva] : curvasDe(activo_, programa_, pAnalizado())) {
        // f, or f - g: the integral and the area between the two graphs.
        const std::string nombre = segunda ? propio + " - " + segundo_ : propio;
        std::optional<Funcion> f;
        if (segunda)
            f.emplace(programa_.evaluador, curva, *segunda);
        else
            f.emplace(programa_.evaluador, curva);
        const Integral i = integrar(*f, a, b, programa_.traduccion);
        if (!i.exito) {
            std::string unaLinea;
            for (char c : i.fallo) unaLinea += (c == '\r' || c == '\n') ? ' ' : c;
            r.filas.push_back({nombre + ": " + unaLinea});
            continue;
        }
        r.filas.push_back(
            {traducir("Integral") + " " + nombre + "\t" + textoIntegral(i.integral, i.error)});
        r.filas.push_back(
            {traducir("Área") + " " + nombre + "\t" + textoIntegral(i.area, i.error)});
        r.filas.push_back({traducir("Error estimado") + "\t" + aTexto(i.error)});
        // The region between the curve and the x axis (or the second graph), at the plot's
        // samples.
        SombraAnalisis s;
        s.visible = true;
        s.color = color;
        const long n = std::max(1L, static_cast<long>(v.muestras));
        // Typed bounds may lie far outside the view: the shade covers what can be seen.
        const double ancho = v.xf - v.xi;
        const double sa = std::max(std::min(a, b), v.xi - ancho);
        const double sb = std::min(std::max(a, b), v.xf + ancho);
        if (!(sa < sb)) continue;
        const long m = std::max(1L, static_cast<long>(n * (sb - sa) / ancho));
        const auto enVista = [&v](double y) {
            return std::clamp(y, v.yi - (v.yf - v.yi), v.yf + (v.yf - v.yi));
        };
        const auto xDe = [&](long k) { return sa + (sb - sa) * static_cast<double>(k) / m; };
        if (!segunda) {
            s.puntos.emplace_back(sa, 0.0);
            for (long k = 0; k <= m; ++k) {
                const double x = xDe(k);
                double y = 0;
                if (f->valor(x, y)) s.puntos.emplace_back(x, enVista(y));
            }
            s.puntos.emplace_back(sb, 0.0);
        } else {
            // Along f from a to b, then back along g.
            for (long k = 0; k <= m; ++k) {
                const double x = xDe(k);
                double y = 0;
                if (f->valorDeF(x, y)) s.puntos.emplace_back(x, enVista(y));
            }
            Funcion g(programa_.evaluador, *segunda);
            for (long k = m; k >= 0; --k) {
                const double x = xDe(k);
                double y = 0;
                if (g.valor(x, y)) s.puntos.emplace_back(x, enVista(y));
            }
        }
        if (!sombra_.visible) sombra_ = std::move(s);
    }
    mostrarResultados(std::move(r));
}

void NucleoVentanaGrafico::elegirResultado(std::size_t i) {
    if (i >= resultados_.filas.size() || !resultados_.filas[i].punto || ocupado()) return;
    const ResultadoAnalisis& f = resultados_.filas[i];
    fijarModo(modoRecorrido);
    const Vista& v = nucleo_.vista;
    xMarca_ = f.x;
    ponerMira(v.pantallaX(f.x), v.pantallaY(f.y));
    limpiarEstado();
    mostrarEstado("X=" + aTexto(f.x), "Y=" + aTexto(f.y),
                  activo_.tipo == tipoHaz ? "P=" + aTexto(pAnalizado()) : "", {});
}

void NucleoVentanaGrafico::elegirIntervalo(std::size_t i, std::size_t j) {
    const auto& filas = resultados_.filas;
    if (i < filas.size() && j < filas.size() && i != j && filas[i].punto && filas[j].punto)
        intervalo_ = std::minmax(filas[i].x, filas[j].x);
    else
        intervalo_.reset();
}

void NucleoVentanaGrafico::integrarEntre(std::string_view a, std::string_view b) {
    if (analisisMostrado_ != botonIntegral || ocupado()) return;
    double desde = 0, hasta = 0;
    if (!valorNumerico(a, desde) || !valorNumerico(b, hasta) || !std::isfinite(desde) ||
        !std::isfinite(hasta)) {
        ResultadosAnalisis r = resultados_;
        r.filas = {{traducir("Los extremos de la integral deben ser números finitos.")}};
        r.desde = a;
        r.hasta = b;
        sombra_ = {};
        mostrarResultados(std::move(r));
        return;
    }
    intervalo_ = {desde, hasta};
    integralYArea();
}

void NucleoVentanaGrafico::elegirSegundoGrafico(std::size_t i) {
    if (i >= resultados_.nombresSegundos.size() || ocupado()) return;
    segundo_ = resultados_.nombresSegundos[i];
    if (analisisMostrado_ == botonIntersecciones) {
        analizarIntersecciones();
    } else if (analisisMostrado_ == botonIntegral) {
        intervalo_ = intervaloMostrado_;
        integralYArea();
    }
}

void NucleoVentanaGrafico::cerrarResultados() {
    resultados_ = {};
    hazResultados_ = '\0';
    intervalo_.reset();
    analisisMostrado_ = {};
    segundo_.clear();
}

}  // namespace orv
