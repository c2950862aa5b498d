// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/capas_vista.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/colores.h"
#include "model/tipos_grafico.h"
#include "ui/plot/muestreo.h"
#include "ui/plot/nucleo_grafico.h"

namespace orv {

namespace {

// More marks than pixels never stand on a surface (the marks are thinned to one a pixel);
// the bound only keeps a broken view from building a huge list.
constexpr std::size_t limiteMarcas = 100000;

constexpr std::string_view puntosSuspensivos = "\xE2\x80\xA6";  // "…"

// As the axes' marks advance: the step, or the smallest multiple of it that spans a pixel.
double avanceMarcas(double paso, double escalaPantalla) {
    const double enSuperficie = paso * escalaPantalla;
    if (!(paso > 0) || enSuperficie >= twipsPorPixel) return paso;
    return std::ceil(twipsPorPixel / enSuperficie) * paso;
}

// The first mark of the axes' rule, (|inicio| mod paso) + inicio.
double primeraMarca(double inicio, double paso) {
    const double a = std::fabs(inicio);
    return a - std::floor(a / paso) * paso + inicio;
}

// v with d decimals, decimal comma, no trailing zeros.
std::string fijo(double v, int d) {
    char b[400];
    std::snprintf(b, sizeof b, "%.*f", d, v);
    std::string s(b);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    std::replace(s.begin(), s.end(), '.', ',');
    if (s == "-0") s = "0";
    return s;
}

// v as mantissa with m decimals and a signed exponent of at least two digits: 2E+07.
std::string exponencial(double v, int m) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*E", m, v);
    std::string s(b);
    const std::size_t e = s.find('E');
    std::string mantisa = s.substr(0, e);
    if (mantisa.find('.') != std::string::npos) {
        while (mantisa.back() == '0') mantisa.pop_back();
        if (mantisa.back() == '.') mantisa.pop_back();
    }
    std::replace(mantisa.begin(), mantisa.end(), '.', ',');
    return mantisa + s.substr(e);
}

bool enExponente(double v) {
    const double a = std::fabs(v);
    return a != 0 && (a >= 1e6 || a < 1e-4);
}

double leer(const std::string& texto) {
    std::string t = texto;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::strtod(t.c_str(), nullptr);
}

bool seSolapan(const EtiquetaEje& a, const EtiquetaEje& b) {
    return a.X < b.X + b.ancho && b.X < a.X + a.ancho && a.Y < b.Y + b.alto && b.Y < a.Y + a.alto;
}

}  // namespace

double pasoAutomatico(double escala, double minimo) {
    if (!(escala > 0) || !std::isfinite(escala) || !(minimo > 0)) return 0;
    const double bruto = minimo / escala;
    if (!std::isfinite(bruto) || !(bruto > 0)) return 0;
    double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (int vuelta = 0; vuelta < 3; ++vuelta, potencia *= 10)
        for (double f : {1.0, 2.0, 5.0}) {
            const double paso = f * potencia;
            if (std::isfinite(paso) && paso > 0 && paso * escala >= minimo * (1 - 1e-12))
                return paso;
        }
    return 0;
}

std::vector<std::string> textosEtiquetas(const std::vector<double>& valores, double paso) {
    std::vector<std::string> textos(valores.size());
    // A text may stand this far from its value: far below the step, so that it still tells
    // the marks apart, and far above the rounding of the marks' own additions.
    const double tolerancia = std::fabs(paso) * 1e-6;
    auto cercanos = [&](const std::string& t, double v) {
        const double leido = leer(t);
        return std::fabs(leido - v) <= tolerancia || leido == v;
    };
    // The fixed texts first, then those in exponent form, each with the fewest digits that
    // keep every text near its value and different from its neighbours.
    for (int forma = 0; forma < 2; ++forma) {
        const bool exponente = forma == 1;
        for (int d = 0; d <= 16; ++d) {
            bool bien = true;
            std::string anterior;
            bool hayAnterior = false;
            for (std::size_t i = 0; i < valores.size(); ++i) {
                const double v = valores[i];
                if (v == 0 || std::fabs(v) <= tolerancia * 1e-3) {
                    textos[i] = "0";
                } else if (enExponente(v) != exponente) {
                    hayAnterior = false;
                    continue;
                } else {
                    textos[i] = exponente ? exponencial(v, std::min(d, 14)) : fijo(v, d);
                    if (d < 16 && !cercanos(textos[i], v)) bien = false;
                }
                if (hayAnterior && textos[i] == anterior && d < 16) bien = false;
                anterior = textos[i];
                hayAnterior = true;
                if (!bien) break;
            }
            if (bien) break;
        }
    }
    return textos;
}

std::string textoCoordenada(double v, double resolucion) {
    if (!std::isfinite(v)) return {};
    if (!(resolucion > 0) || !std::isfinite(resolucion)) resolucion = std::fabs(v) * 1e-15;
    // Zero within a pixel of it: not 3,5E-17.
    if (std::fabs(v) < resolucion / 2) return "0";
    if (enExponente(v)) {
        const double cifras =
            std::floor(std::log10(std::fabs(v))) - std::floor(std::log10(resolucion));
        return exponencial(v, static_cast<int>(std::clamp(cifras, 0.0, 14.0)));
    }
    const double decimales = -std::floor(std::log10(resolucion));
    return fijo(v, static_cast<int>(std::clamp(decimales, 0.0, 15.0)));
}

std::string elidirTexto(const Superficie& superficie, const std::string& texto, double maximo) {
    if (superficie.medirTexto(texto).ancho <= maximo) return texto;
    // The starts of the characters, to cut only between them.
    std::vector<std::size_t> cortes;
    for (std::size_t i = 0; i < texto.size(); ++i)
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) cortes.push_back(i);
    std::size_t bajo = 0;  // characters that fit
    std::size_t alto = cortes.size();
    while (bajo < alto) {
        const std::size_t medio = (bajo + alto + 1) / 2;
        const std::size_t fin = medio < cortes.size() ? cortes[medio] : texto.size();
        const std::string candidato = texto.substr(0, fin) + std::string(puntosSuspensivos);
        if (superficie.medirTexto(candidato).ancho <= maximo)
            bajo = medio;
        else
            alto = medio - 1;
    }
    if (bajo == 0) return std::string(puntosSuspensivos);
    const std::size_t fin = bajo < cortes.size() ? cortes[bajo] : texto.size();
    return texto.substr(0, fin) + std::string(puntosSuspensivos);
}

CapasVista::CapasVista(Superficie& superficie, const Vista& vista,
                       const ValoresInicioGrafico& valores, const OpcionesVista& opciones)
    : superficie_(superficie), vista_(vista), valores_(valores), opciones_(opciones) {}

void CapasVista::calcularEje(EjeCapas& eje, bool horizontal) {
    const double inicio = horizontal ? vista_.xi : vista_.yi;
    const double fin = horizontal ? vista_.xf : vista_.yf;
    const double escala = horizontal ? vista_.escalaPantallaX : vista_.escalaPantallaY;
    const double pasoMarcas = horizontal ? valores_.escalaX : valores_.escalaY;
    const bool usar = horizontal ? valores_.usarEscalaX : valores_.usarEscalaY;
    const double ancho = std::fabs(fin - inicio);
    eje = {};
    if (!std::isfinite(inicio) || !std::isfinite(fin) || !(escala > 0)) return;
    // The marks the axes draw (or would draw, for an axis outside the view), else a step of
    // our own whose marks the layers draw.
    if (usar && ancho <= 200 && ancho >= 1 && pasoMarcas > 0 && std::isfinite(pasoMarcas)) {
        eje.paso = avanceMarcas(pasoMarcas, escala);
        // The axes' own loop, so the values are the marks' to the last bit.
        muestrear(primeraMarca(inicio, pasoMarcas), fin, eje.paso, [&](std::size_t, double v) {
            eje.marcas.push_back(v);
            return eje.marcas.size() < limiteMarcas;
        });
        return;
    }
    eje.automaticas = true;
    eje.paso = pasoAutomatico(escala, distanciaAutomatica);
    if (!(eje.paso > 0)) return;
    const double n0 = std::ceil(inicio / eje.paso);
    const double n1 = std::floor(fin / eje.paso);
    if (!std::isfinite(n0) || !std::isfinite(n1) || n1 - n0 >= double(limiteMarcas)) return;
    for (double n = n0; n <= n1; ++n) {
        const double v = n * eje.paso;
        eje.marcas.push_back(v == 0 ? 0.0 : v);
    }
}

void CapasVista::elegirK(EjeCapas& eje, bool horizontal) {
    eje.rotuladas.clear();
    if (eje.marcas.empty()) return;
    const double escala = horizontal ? vista_.escalaPantallaX : vista_.escalaPantallaY;
    const double distancia = eje.paso * escala;  // between two marks, on the surface
    // Marks on the multiples of the step are labelled at the multiples of k steps, so zero
    // keeps its label; shifted marks from their first one.
    const double primera = eje.marcas.front() / eje.paso;
    const bool enMultiplos =
        std::fabs(primera - std::nearbyint(primera)) < 1e-6 && std::fabs(primera) < 1e15;
    const double espacio = superficie_.medirTexto(" ").ancho;
    const double altoTexto = superficie_.medirTexto("0").alto;
    const double minimo = horizontal ? superficie_.medirTexto("0").ancho + espacio : 2 * altoTexto;
    std::vector<double> rotuladas;
    for (double k = 1; k < 1e15; k *= 10) {
        for (double f : {1.0, 2.0, 5.0}) {
            const double kk = k * f;
            // Labels of a single digit would already be too close.
            if (kk * distancia < minimo &&
                kk * eje.paso < std::fabs(eje.marcas.back() - eje.marcas.front()))
                continue;
            rotuladas.clear();
            for (std::size_t i = 0; i < eje.marcas.size(); ++i) {
                const double n =
                    enMultiplos ? std::nearbyint(eje.marcas[i] / eje.paso) : static_cast<double>(i);
                if (std::fmod(n, kk) == 0) rotuladas.push_back(eje.marcas[i]);
            }
            bool cabe = true;
            if (rotuladas.size() > 1) {
                if (horizontal) {
                    double mayor = 0;
                    double cero = 0;
                    for (const std::string& t : textosEtiquetas(rotuladas, kk * eje.paso)) {
                        const double w = superficie_.medirTexto(t).ancho;
                        mayor = std::max(mayor, w);
                        if (t == "0") cero = w;
                    }
                    cabe = kk * distancia >= mayor + espacio;
                    // Zero moves left of a vertical axis in the view: room for it too.
                    const double X0 = vista_.pantallaX(0);
                    if (cero > 0 && 0 <= X0 && X0 <= superficie_.anchoDibujable())
                        cabe = cabe &&
                               kk * distancia >= cero + separacionEtiqueta + mayor / 2 + espacio;
                } else {
                    cabe = kk * distancia >= 2 * altoTexto;
                }
            }
            if (cabe) {
                eje.k = static_cast<int>(std::min<double>(kk, std::numeric_limits<int>::max()));
                eje.rotuladas = rotuladas;
                return;
            }
        }
    }
}

void CapasVista::dibujarDebajo() {
    if (!opciones_.numerosEjes && opciones_.cuadricula == Cuadricula::ninguna) return;
    calcularEje(x_, true);
    calcularEje(y_, false);
    elegirK(x_, true);
    elegirK(y_, false);
    calculado_ = true;
    const double W = superficie_.anchoDibujable();
    const double H = superficie_.altoDibujable();
    // Lines one pixel wide as filled rectangles: a painter fills them far faster than it
    // strokes a line, and they are never slanted.
    if (opciones_.cuadricula == Cuadricula::lineas) {
        for (double v : x_.rotuladas) {
            const double X = vista_.pantallaX(v);
            superficie_.rectanguloRelleno(X, 0, X + twipsPorPixel, H, colorCuadricula, 1);
        }
        for (double v : y_.rotuladas) {
            const double Y = vista_.pantallaY(v);
            superficie_.rectanguloRelleno(0, Y, W, Y + twipsPorPixel, colorCuadricula, 1);
        }
    } else if (opciones_.cuadricula == Cuadricula::puntos) {
        const double r = twipsPorPixel;
        for (double vy : y_.rotuladas) {
            const double Y = vista_.pantallaY(vy);
            for (double vx : x_.rotuladas) {
                const double X = vista_.pantallaX(vx);
                superficie_.rectanguloRelleno(X - r / 2, Y - r / 2, X + r * 1.5, Y + r * 1.5,
                                              colorPuntoCuadricula, 1);
            }
        }
    }
}

void CapasVista::colocarX() {
    x_.etiquetas.clear();
    const double W = superficie_.anchoDibujable();
    const double H = superficie_.altoDibujable();
    const double X0 = vista_.pantallaX(0);
    const double Y0 = vista_.pantallaY(0);
    const bool ejeVertical = 0 <= X0 && X0 <= W;
    const bool visible = 0 <= Y0 && Y0 <= H;
    const double espacio = superficie_.medirTexto(" ").ancho;
    const std::vector<std::string> textos = textosEtiquetas(x_.rotuladas, x_.k * x_.paso);
    double derechaAnterior = -std::numeric_limits<double>::infinity();
    bool desplazadaAnterior = false;
    for (std::size_t i = 0; i < x_.rotuladas.size(); ++i) {
        EtiquetaEje e;
        e.valor = x_.rotuladas[i];
        e.texto = textos[i];
        const MedidaTexto m = superficie_.medirTexto(e.texto);
        e.ancho = m.ancho;
        e.alto = m.alto;
        const double X = vista_.pantallaX(e.valor);
        e.X = X - e.ancho / 2;
        const double centrada = e.X;
        // Zero beside the vertical axis, left of it, where it stands for both axes.
        if (e.texto == "0" && ejeVertical && visible) {
            e.X = X0 - separacionEtiqueta - e.ancho;
            if (e.X < separacionEtiqueta) e.X = X0 + separacionEtiqueta;
        }
        if (visible) {
            e.Y = Y0 + mitadMarca + separacionEtiqueta;
            if (e.Y + e.alto > H - separacionEtiqueta)
                e.Y = Y0 - mitadMarca - separacionEtiqueta - e.alto;
        } else {
            e.Y = Y0 < 0 ? separacionEtiqueta : H - separacionEtiqueta - e.alto;
        }
        e.X = std::clamp(e.X, separacionEtiqueta,
                         std::max(separacionEtiqueta, W - separacionEtiqueta - e.ancho));
        e.Y = std::clamp(e.Y, separacionEtiqueta,
                         std::max(separacionEtiqueta, H - separacionEtiqueta - e.alto));
        if (e.X + e.ancho > W || e.Y + e.alto > H) continue;  // larger than the surface
        if (bajoLeyenda(e)) continue;
        const bool desplazada = std::fabs(e.X - centrada) > twipsPorPixel && e.texto != "0";
        // A label pushed in from the border gives way to its neighbour at its own mark.
        if (!x_.etiquetas.empty() && e.X < derechaAnterior + espacio && desplazadaAnterior &&
            !desplazada) {
            x_.etiquetas.pop_back();
            derechaAnterior = x_.etiquetas.empty()
                                  ? -std::numeric_limits<double>::infinity()
                                  : x_.etiquetas.back().X + x_.etiquetas.back().ancho;
        }
        if (e.X < derechaAnterior + espacio) continue;
        derechaAnterior = e.X + e.ancho;
        desplazadaAnterior = desplazada;
        x_.etiquetas.push_back(std::move(e));
    }
}

void CapasVista::colocarY() {
    y_.etiquetas.clear();
    const double W = superficie_.anchoDibujable();
    const double H = superficie_.altoDibujable();
    const double X0 = vista_.pantallaX(0);
    const double Y0 = vista_.pantallaY(0);
    const bool visible = 0 <= X0 && X0 <= W;
    const bool ejeHorizontal = 0 <= Y0 && Y0 <= H;
    const std::vector<std::string> textos = textosEtiquetas(y_.rotuladas, y_.k * y_.paso);
    // From the top of the surface down: the largest value first.
    double abajoAnterior = -std::numeric_limits<double>::infinity();
    bool desplazadaAnterior = false;
    for (std::size_t j = y_.rotuladas.size(); j-- > 0;) {
        EtiquetaEje e;
        e.valor = y_.rotuladas[j];
        e.texto = textos[j];
        // Zero is written once, by the horizontal axis, when both axes cross in the view.
        if (e.texto == "0" && ejeHorizontal && visible && opciones_.numerosEjes &&
            std::any_of(x_.etiquetas.begin(), x_.etiquetas.end(),
                        [](const EtiquetaEje& x) { return x.texto == "0"; }))
            continue;
        const MedidaTexto m = superficie_.medirTexto(e.texto);
        e.ancho = m.ancho;
        e.alto = m.alto;
        const double Y = vista_.pantallaY(e.valor);
        e.Y = Y - e.alto / 2;
        const double centrada = e.Y;
        if (visible) {
            e.X = X0 - mitadMarca - separacionEtiqueta - e.ancho;
            if (e.X < separacionEtiqueta) e.X = X0 + mitadMarca + separacionEtiqueta;
        } else {
            e.X = X0 < 0 ? separacionEtiqueta : W - separacionEtiqueta - e.ancho;
        }
        e.X = std::clamp(e.X, separacionEtiqueta,
                         std::max(separacionEtiqueta, W - separacionEtiqueta - e.ancho));
        e.Y = std::clamp(e.Y, separacionEtiqueta,
                         std::max(separacionEtiqueta, H - separacionEtiqueta - e.alto));
        if (e.X + e.ancho > W || e.Y + e.alto > H || bajoLeyenda(e)) continue;
        const bool desplazada = std::fabs(e.Y - centrada) > twipsPorPixel;
        if (!y_.etiquetas.empty() && e.Y < abajoAnterior && desplazadaAnterior && !desplazada) {
            y_.etiquetas.pop_back();
            abajoAnterior = y_.etiquetas.empty() ? -std::numeric_limits<double>::infinity()
                                                 : y_.etiquetas.back().Y + y_.etiquetas.back().alto;
        }
        if (e.Y < abajoAnterior) continue;
        // The labels of the other axis keep their place.
        if (std::any_of(x_.etiquetas.begin(), x_.etiquetas.end(),
                        [&](const EtiquetaEje& x) { return seSolapan(x, e); }))
            continue;
        abajoAnterior = e.Y + e.alto;
        desplazadaAnterior = desplazada;
        y_.etiquetas.push_back(std::move(e));
    }
}

void CapasVista::dibujarNumeros() {
    if (!opciones_.numerosEjes || !calculado_) return;
    const double W = superficie_.anchoDibujable();
    const double H = superficie_.altoDibujable();
    const double X0 = vista_.pantallaX(0);
    const double Y0 = vista_.pantallaY(0);
    // The marks of an automatic step, as the axes draw theirs.
    if (x_.automaticas && 0 <= Y0 && Y0 <= H)
        for (double v : x_.marcas) {
            const double X = vista_.pantallaX(v);
            superficie_.linea(X, Y0 - mitadMarca, X, Y0 + mitadMarca, negro);
        }
    if (y_.automaticas && 0 <= X0 && X0 <= W)
        for (double v : y_.marcas) {
            const double Y = vista_.pantallaY(v);
            superficie_.linea(X0 - mitadMarca, Y, X0 + mitadMarca, Y, negro);
        }
    colocarX();
    colocarY();
    for (const EtiquetaEje& e : x_.etiquetas) superficie_.texto(e.X, e.Y, e.texto, colorEtiqueta);
    for (const EtiquetaEje& e : y_.etiquetas) superficie_.texto(e.X, e.Y, e.texto, colorEtiqueta);
}

namespace {

struct FilaLeyenda {
    Color color;
    std::string texto;
    double ancho;
    bool muestra = true;  // with its colour line
};

// The legend's rows and where its box stands; nothing when there is no row or no room.
struct Leyenda {
    std::vector<FilaLeyenda> filas;
    double alto = 0;  // of a row
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

std::optional<Leyenda> disponerLeyenda(const Superficie& superficie,
                                       const TablaGraficos& graficos) {
    const double W = superficie.anchoDibujable();
    const double H = superficie.altoDibujable();
    const double espacio = superficie.medirTexto(" ").ancho;
    // At most half the surface's width, so that a small plot stays visible beside it.
    const double maximo = std::min(
        textoLeyendaMaximo, W / 2 - margenLeyenda - 2 * rellenoLeyenda - muestraLeyenda - espacio);
    if (maximo < superficie.medirTexto("MM").ancho) return std::nullopt;
    Leyenda l;
    double ancho = 0;
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        const Grafico& g = graficos.obtenerGrafico(letra);
        if (!g.definido) continue;
        FilaLeyenda f{colorDibujo(g), elidirTexto(superficie, textoGrafico(g), maximo), 0, true};
        const MedidaTexto m = superficie.medirTexto(f.texto);
        f.ancho = m.ancho;
        l.alto = std::max(l.alto, m.alto);
        ancho = std::max(ancho, f.ancho);
        l.filas.push_back(std::move(f));
    }
    if (l.filas.empty()) return std::nullopt;
    // As many rows as the surface holds; a last row of "…" says that more were left out.
    const double disponible = H - 2 * margenLeyenda - 2 * rellenoLeyenda;
    std::size_t caben =
        l.alto > 0 ? static_cast<std::size_t>(std::max(0.0, disponible / l.alto)) : 0;
    if (caben == 0) return std::nullopt;
    if (caben < l.filas.size()) {
        l.filas.resize(caben);
        l.filas.back() = {negro, std::string(puntosSuspensivos),
                          superficie.medirTexto(puntosSuspensivos).ancho, false};
    }
    const double anchoCaja = 2 * rellenoLeyenda + muestraLeyenda + espacio + ancho;
    const double altoCaja = 2 * rellenoLeyenda + l.alto * static_cast<double>(l.filas.size());
    l.X2 = W - margenLeyenda;
    l.X1 = l.X2 - anchoCaja;
    l.Y1 = margenLeyenda;
    l.Y2 = l.Y1 + altoCaja;
    return l;
}

}  // namespace

void CapasVista::dibujarNumeros(const TablaGraficos& graficos) {
    leyenda_.reset();
    if (opciones_.leyenda)
        if (const std::optional<Leyenda> l = disponerLeyenda(superficie_, graficos))
            leyenda_ =
                RectanguloLeyenda{l->X1, l->Y1, l->X2 + twipsPorPixel, l->Y2 + twipsPorPixel};
    dibujarNumeros();
}

bool CapasVista::bajoLeyenda(const EtiquetaEje& e) const {
    if (!leyenda_) return false;
    return e.X < leyenda_->X2 && leyenda_->X1 < e.X + e.ancho && e.Y < leyenda_->Y2 &&
           leyenda_->Y1 < e.Y + e.alto;
}

void CapasVista::dibujarLeyenda(const TablaGraficos& graficos) {
    if (!opciones_.leyenda) return;
    const std::optional<Leyenda> l = disponerLeyenda(superficie_, graficos);
    if (!l) return;
    const double espacio = superficie_.medirTexto(" ").ancho;
    const double X1 = l->X1;
    const double X2 = l->X2;
    const double Y1 = l->Y1;
    const double Y2 = l->Y2;
    const double alto = l->alto;
    const double px = twipsPorPixel;
    superficie_.rectanguloRelleno(X1, Y1, X2, Y2, blanco, opacidadLeyenda);
    superficie_.rectanguloRelleno(X1, Y1, X2 + px, Y1 + px, colorBordeLeyenda, 1);
    superficie_.rectanguloRelleno(X1, Y2, X2 + px, Y2 + px, colorBordeLeyenda, 1);
    superficie_.rectanguloRelleno(X1, Y1, X1 + px, Y2, colorBordeLeyenda, 1);
    superficie_.rectanguloRelleno(X2, Y1, X2 + px, Y2, colorBordeLeyenda, 1);
    double Y = Y1 + rellenoLeyenda;
    for (const FilaLeyenda& f : l->filas) {
        const double medio = std::floor((Y + alto / 2) / twipsPorPixel) * twipsPorPixel;
        if (f.muestra) {
            const double Xm = X1 + rellenoLeyenda;
            superficie_.rectanguloRelleno(Xm, medio, Xm + muestraLeyenda, medio + 2 * px, f.color,
                                          1);
        }
        superficie_.texto(X1 + rellenoLeyenda + muestraLeyenda + espacio, Y, f.texto,
                          colorEtiqueta);
        Y += alto;
    }
}

}  // namespace orv
