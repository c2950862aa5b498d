// SPDX-License-Identifier: GPL-3.0-or-later
// An image painted on the surface's own thread holds the pixels of the same drawing painted at
// once on the caller's thread: plots of every kind of graph with and without the view's
// layers, at several sizes and device ratios, and the surface's drawings mixed with reads of
// the image half-way. An application on the offscreen platform, for the texts.
#include <gtest/gtest.h>
#include <QFont>
#include <QImage>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../bench/documento_bench.h"
#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/tabla_graficos.h"
#include "model/tipos_grafico.h"
#include "platform/qt/superficie_qt.h"
#include "ui/plot/nucleo_grafico.h"

namespace orv {
namespace {

using Hilo = SuperficieImagen::Hilo;

class SinVentana : public VentanaGrafico {
  public:
    void mostrarEstado(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
    void procesarEventos() override {}
    void graficoActivado(const Grafico&) override {}
    void mostrarAtencion(const std::string&) override { ADD_FAILURE(); }
    void reportarErrorCritico(const std::string&, char) override {}
    void volverADatos() override {}
};

long pixelesNoBlancos(const QImage& imagen) {
    long n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            n += (imagen.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
    return n;
}

// The pictures of two redraws of the document on one surface painted where `hilo` says: the
// second redraw paints over the first, from a picture that is not white.
std::vector<QImage> dibujos(const std::function<void(TablaGraficos&)>& documento, int ancho,
                            int alto, double proporcion, const OpcionesVista& opciones, Hilo hilo) {
    SinVentana ventana;
    Traduccion traduccion;
    TablaGraficos graficos;
    documento(graficos);
    Evaluador evaluador(traduccion, graficos);
    const ValoresInicioGrafico inicio{1, 1, true, true};
    Grafico activo;
    SuperficieImagen s(ancho, alto, proporcion);
    s.fijarHilo(hilo);
    NucleoGrafico nucleo(s, ventana, evaluador, graficos, traduccion, inicio, activo);
    nucleo.opciones = opciones;
    nucleo.cargarVista(
        {{"xi", -10.0}, {"xf", 10.0}, {"yi", -10.0}, {"yf", 10.0}, {"definicion", 100.0}});
    std::vector<QImage> r;
    nucleo.redibujar();
    r.push_back(s.imagen().copy());
    nucleo.vista.xi = -7.5;
    nucleo.vista.xf = 9;
    nucleo.vista.yi = -3;
    nucleo.redibujar();
    r.push_back(s.imagen().copy());
    return r;
}

TEST(SuperficieImagen, APlotPaintedOnTheSurfacesThreadHasThePixelsOfOnePaintedAtOnce) {
    struct Documento {
        const char* nombre;
        std::function<void(TablaGraficos&)> definir;
    };
    const Documento documentos[] = {
        {"26 graphs of every kind", [](TablaGraficos& g) { definirDocumento(g); }},
        {"steep and broken curves",
         [](TablaGraficos& g) {
             g.definirGrafico('a', "tan(x)", {}, 0x0000FF, tipoFuncion, {});
             g.definirGrafico('b', "1/(x-1)", {}, 0x00FF00, tipoFuncion, {});
             g.definirGrafico('c', "raiz2(4-x^2)*3", {}, 0xFF0000, tipoFuncion, {});
             g.definirGrafico('d', "sen(x*200)*9", {}, 0x808080, tipoFuncion, {});
         }},
        {"a dense sheaf and dotted curves",
         [](TablaGraficos& g) {
             g.definirGrafico(
                 'h', "x^2/P-P", {}, 0x336699, tipoHaz,
                 {{"parametro", "P"}, {"inicio", "1"}, {"fin", "9"}, {"variacion", "0,25"}});
             g.definirGrafico('u', "rosa", {}, 0xFF00FF, tipoParametrica,
                              {{"ecuacion_xt", "9*cos(t*0,05)*sen(t*0,15)"},
                               {"ecuacion_yt", "9*sen(t*0,05)*sen(t*0,15)"},
                               {"inicio", "0"},
                               {"fin", "2000"},
                               {"variacion", "1"}});
         }},
    };
    struct Tamano {
        int ancho, alto;
        double proporcion;
    };
    const Tamano tamanos[] = {{1920, 1080, 1}, {640, 400, 1}, {500, 300, 2}};
    const OpcionesVista capas[] = {
        {}, {true, Cuadricula::lineas, true}, {true, Cuadricula::puntos, false}};
    for (const Documento& d : documentos)
        for (const Tamano& t : tamanos)
            for (const OpcionesVista& o : capas) {
                SCOPED_TRACE(std::string(d.nombre) + " at " + std::to_string(t.ancho) + "x" +
                             std::to_string(t.alto) + " ratio " + std::to_string(t.proporcion) +
                             (o.numerosEjes ? " with layers" : ""));
                const auto enHilo =
                    dibujos(d.definir, t.ancho, t.alto, t.proporcion, o, Hilo::siempre);
                const auto aLaVez =
                    dibujos(d.definir, t.ancho, t.alto, t.proporcion, o, Hilo::nunca);
                ASSERT_EQ(enHilo.size(), aLaVez.size());
                for (std::size_t i = 0; i < enHilo.size(); ++i) {
                    EXPECT_GT(pixelesNoBlancos(aLaVez[i]), t.ancho * 4);
                    EXPECT_TRUE(enHilo[i] == aLaVez[i]) << "redraw " << i;
                }
            }
}

// Every kind of drawing, many of them (several batches for the thread), with the image read
// half-way, a font changed, a picture painted over and the surface cleared in between. Without
// a clear first the painting moves to the thread part of the way through.
void dibujarMezcla(SuperficieImagen& s, bool limpiarAntes, std::vector<QImage>& vistas) {
    if (limpiarAntes) s.limpiar();
    s.linea(0, 0, 3000, 1500, 255);
    for (int i = 0; i < 3000; ++i) {
        const double X = i * 2.0 + 7;
        const double Y = 1500 + 1200 * std::sin(i * 0.01) + (i % 7);
        if (i % 400 == 0) s.fijarPuntoActual(X, Y);
        s.lineaContinua(X, Y, static_cast<Color>(0x102030 + (i / 400) * 0x0A0B0C));
        if (i % 5 == 0) s.puntoRelleno(X, Y, i % 3 == 0 ? 20 : 33.5);
    }
    s.texto(300, 300, "y = sen(x)", 0x0000FF);
    s.rectanguloRelleno(150, 150, 2400, 900, 0x00FF00, 0.3);
    vistas.push_back(s.imagen().copy());
    QFont grande("DejaVu Sans");
    grande.setPixelSize(22);
    s.fijarFuente(grande);
    s.texto(600, 1800, "otra letra", 0xFF0000);
    for (int i = 0; i < 20000; ++i) s.linea(i % 5000, 0, 5000 - i % 5000, 3000, 0x800080);
    vistas.push_back(s.imagen().copy());
    QImage encima(100, 60, QImage::Format_RGB32);
    encima.fill(qRgb(200, 10, 10));
    s.pintarImagen(encima);
    s.lineaContinua(4000, 200, 0);
    s.puntoRelleno(1000.5, 1000.25, 20);
    vistas.push_back(s.imagen().copy());
    s.limpiar();
    s.rectanguloRelleno(0, 0, 750, 750, 0x000000, 1);
    vistas.push_back(s.imagen().copy());
}

TEST(SuperficieImagen, EveryDrawingPaintedOnTheThreadKeepsItsOrderAndItsPixels) {
    for (double proporcion : {1.0, 1.5})
        for (bool limpiarAntes : {true, false}) {
            SCOPED_TRACE(std::to_string(proporcion) + (limpiarAntes ? " cleared first" : ""));
            std::vector<QImage> enHilo;
            std::vector<QImage> aLaVez;
            {
                SuperficieImagen s(400, 250, proporcion);
                s.fijarHilo(Hilo::siempre);
                dibujarMezcla(s, limpiarAntes, enHilo);
            }
            {
                SuperficieImagen s(400, 250, proporcion);
                s.fijarHilo(Hilo::nunca);
                dibujarMezcla(s, limpiarAntes, aLaVez);
            }
            ASSERT_EQ(enHilo.size(), aLaVez.size());
            for (std::size_t i = 0; i < enHilo.size(); ++i) {
                EXPECT_GT(pixelesNoBlancos(aLaVez[i]), 1000) << "picture " << i;
                EXPECT_TRUE(enHilo[i] == aLaVez[i]) << "picture " << i;
            }
        }
}

// A surface that goes away while its thread still has drawings queued paints them first.
TEST(SuperficieImagen, ASurfaceDestroyedMidDrawingEndsItsThread) {
    for (int vez = 0; vez < 20; ++vez) {
        SuperficieImagen s(300, 200);
        s.fijarHilo(Hilo::siempre);
        s.limpiar();
        for (int i = 0; i < 5000; ++i) s.linea(0, i % 3000, 4500, 3000 - i % 3000, 255);
        if (vez % 2) {
            EXPECT_GT(pixelesNoBlancos(s.imagen()), 10000);
        }
    }
}

}  // namespace
}  // namespace orv
