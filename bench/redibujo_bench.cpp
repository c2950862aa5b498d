// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw of 26 graphs of all seven types on a 1920 x 1080 image at quality 100
// (1900 sample intervals a graph), and the same redraw split into its two costs: the plot
// core with its evaluations on a surface that paints nothing, and the painting alone,
// replayed from a recording; and a step of the interaction (a wheel notch, a middle-button
// drag) from the event to the finished picture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "documento_bench.h"
#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/tabla_graficos.h"
#include "model/tipos_grafico.h"
#include "platform/qt/aplicacion_textos.h"
#include "platform/qt/superficie_qt.h"
#include "ui/plot/capas_vista.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/sin_usuario.h"
#include "ui/plot/superficie_grabadora.h"
#include "ui/plot/vista_previa.h"

#include <QPainter>

namespace {

using namespace orv;

constexpr int ancho = 1920;
constexpr int alto = 1080;

// Measures what is drawn without painting it.
class SuperficieNula : public Superficie {
  public:
    void limpiar() override {}
    double anchoDibujable() const override { return ancho * twipsPorPixel; }
    double altoDibujable() const override { return alto * twipsPorPixel; }
    double anchoExterior() const override { return anchoDibujable(); }
    double altoExterior() const override { return altoDibujable(); }
    int anchoPixeles() const override { return ancho; }
    void fijarPuntoActual(double, double) override {}
    void linea(double, double, double, double, Color) override { ++primitivas; }
    void lineaContinua(double, double, Color) override { ++primitivas; }
    void puntoRelleno(double, double, double) override { ++primitivas; }
    MedidaTexto medirTexto(std::string_view texto) const override {
        return {static_cast<double>(texto.size()) * 7 * twipsPorPixel, 14 * twipsPorPixel};
    }
    void texto(double, double, std::string_view, Color) override { ++primitivas; }
    void rectanguloRelleno(double, double, double, double, Color, double) override { ++primitivas; }
    long primitivas = 0;
};

// The message boxes of a plot that nobody watches: failures are counted.
class MensajesContados : public Mensajes {
  public:
    void mostrarAtencion(std::string_view) override { fallos++; }
    void mostrarInformacion(std::string_view) override {}
    void reportarError(std::string_view) override {}
    bool preguntarAceptarCancelar(std::string_view, std::string_view) override { return false; }
    RespuestaGuardar preguntarGuardarCambios() override { return RespuestaGuardar::cancelar; }
    int fallos = 0;
};

// The program, the document and one surface, drawn by the plot window's core as it becomes
// active; each iteration is one redibujar.
template <class S>
struct Banco {
    Programa programa;
    PlataformaSinUsuario plataforma;
    MensajesContados mensajes;
    S& superficie;
    NucleoVentanaGrafico ventana{programa, superficie, plataforma, plataforma.servicios(mensajes),
                                 plataforma};
    NucleoGrafico& nucleo = ventana.nucleo();

    explicit Banco(S& s) : superficie(s) {
        plataforma.alReportarCritico = [this](const std::string&, char) { mensajes.fallos++; };
        definirDocumento(programa.graficos);
        programa.parametros = {{"xi", -10.0}, {"xf", 10.0},          {"yi", -10.0},
                               {"yf", 10.0},  {"definicion", 100.0}, {"mantener_prop", false}};
        ventana.cargar();
        ventana.activar();
    }
};

// The argument: the threads that work out the samples (1: one core; 0: every core).
void BM_Redibujo(benchmark::State& estado) {
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    banco.nucleo.hilosEvaluacion = static_cast<unsigned>(estado.range(0));
    for (auto _ : estado) {
        banco.nucleo.redibujar();
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
    estado.counters["samples"] = banco.nucleo.vista.muestras;
    estado.counters["failures"] = banco.mensajes.fallos;
}
BENCHMARK(BM_Redibujo)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The view layers' cost: the same full redraw (one evaluation thread) with every option off
// (argument 0) and with numbers, grid and legend on (1), side by side in one run.
void BM_RedibujoCapas(benchmark::State& estado) {
    AplicacionTextos aplicacion;  // the fonts of the numbers and the legend
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    banco.nucleo.hilosEvaluacion = 1;
    if (estado.range(0)) banco.nucleo.opciones = {true, Cuadricula::lineas, true};
    for (auto _ : estado) {
        banco.nucleo.redibujar();
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
    estado.counters["failures"] = banco.mensajes.fallos;
}
BENCHMARK(BM_RedibujoCapas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The layers alone on the image of the same view: what the options add to a redraw, without
// the noise of the curves' evaluation on a shared machine.
void BM_SoloCapas(benchmark::State& estado) {
    AplicacionTextos aplicacion;
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    // The argument: a mask of the options, 1 numbers, 2 grid, 4 legend.
    const long m = estado.range(0);
    const OpcionesVista opciones{(m & 1) != 0, (m & 2) ? Cuadricula::lineas : Cuadricula::ninguna,
                                 (m & 4) != 0};
    for (auto _ : estado) {
        CapasVista capas(imagen, banco.nucleo.vista, banco.programa.valoresInicio, opciones);
        capas.dibujarDebajo();
        capas.dibujarNumeros(banco.programa.graficos);
        capas.dibujarLeyenda(banco.programa.graficos);
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
}
BENCHMARK(BM_SoloCapas)
    ->Arg(7)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A navigation step from the toolbar: the view moves by a sixth and is redrawn in full.
void BM_PasoNavegacion(benchmark::State& estado) {
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    bool derecha = true;
    for (auto _ : estado) {
        banco.ventana.pulsarBoton(derecha ? botonDerecha : botonIzquierda);
        derecha = !derecha;
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
    estado.counters["failures"] = banco.mensajes.fallos;
}
BENCHMARK(BM_PasoNavegacion)->Unit(benchmark::kMillisecond)->UseRealTime();

// A step of the interaction, from the event to the finished picture: a wheel notch around a
// point off the centre (argument 0), out when the view is narrower than at the start and in
// otherwise (a notch in and one out leave 8/9 of the range: by plain turns the view would
// shrink until it could not be drawn), or a middle-button drag of 40 by 25 pixels (argument
// 1), there and back by turns.
void BM_Interaccion(benchmark::State& estado) {
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    const bool arrastre = estado.range(0) == 1;
    const double X = 700 * twipsPorPixel;
    const double Y = 400 * twipsPorPixel;
    if (arrastre) banco.ventana.pulsarRaton(ratonMedio, X, Y);
    bool ida = true;
    for (auto _ : estado) {
        if (arrastre)
            banco.ventana.moverRaton(ratonMedio, ida ? X + 40 * twipsPorPixel : X,
                                     ida ? Y + 25 * twipsPorPixel : Y);
        else
            banco.ventana.girarRueda(
                banco.ventana.vista().xf - banco.ventana.vista().xi >= 20 ? 1 : -1, X, Y);
        ida = !ida;
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
    if (arrastre) banco.ventana.soltarRaton(ratonMedio, X, Y);
    estado.counters["failures"] = banco.mensajes.fallos;
}
BENCHMARK(BM_Interaccion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the plot window shows at once for a step of the interaction, before its redraw: the
// last finished picture moved by a drag of 40 by 25 pixels (argument 1) or scaled by a wheel
// notch (argument 0), painted over the background as the window's surface paints it.
void BM_VistaPrevia(benchmark::State& estado) {
    SuperficieImagen imagen(ancho, alto);
    Banco banco(imagen);
    const QImage ultima = imagen.imagen();
    const Vista mostrada = banco.ventana.vista();
    Vista destino = mostrada;
    if (estado.range(0) == 1) {
        const double dx = 40 * twipsPorPixel / mostrada.escalaPantallaX;
        const double dy = 25 * twipsPorPixel / mostrada.escalaPantallaY;
        destino.xi -= dx;
        destino.xf -= dx;
        destino.yi += dy;
        destino.yf += dy;
    } else {
        destino.xi += (destino.xf - destino.xi) / 6;
        destino.yi += (destino.yf - destino.yi) / 6;
    }
    QImage pantalla(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : estado) {
        QPainter p(&pantalla);
        p.fillRect(pantalla.rect(), Qt::white);
        const VistaPrevia t = previaEntre(mostrada, destino);
        p.translate(t.bx / twipsPorPixel, t.by / twipsPorPixel);
        p.scale(t.ax, t.ay);
        p.drawImage(QPoint(0, 0), ultima);
        p.end();
        benchmark::DoNotOptimize(pantalla.constBits());
    }
}
BENCHMARK(BM_VistaPrevia)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The core and the evaluator alone: every sample computed and mapped, nothing painted.
void BM_RedibujoSinPintar(benchmark::State& estado) {
    SuperficieNula nula;
    Banco banco(nula);
    banco.nucleo.hilosEvaluacion = static_cast<unsigned>(estado.range(0));
    for (auto _ : estado) {
        nula.primitivas = 0;
        banco.nucleo.redibujar();
    }
    estado.counters["primitives"] = static_cast<double>(nula.primitivas);
}
BENCHMARK(BM_RedibujoSinPintar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The painting alone: the recorded primitives of one redraw replayed onto the image.
void BM_SoloPintura(benchmark::State& estado) {
    SuperficieGrabadora grabadora(ancho * twipsPorPixel, alto * twipsPorPixel);
    Banco banco(grabadora);
    banco.nucleo.redibujar();
    SuperficieImagen imagen(ancho, alto);
    for (auto _ : estado) {
        imagen.limpiar();
        for (const Trazo& t : grabadora.trazos()) {
            switch (t.clase) {
                case Trazo::Clase::linea:
                    imagen.linea(t.X1, t.Y1, t.X2, t.Y2, t.color);
                    break;
                case Trazo::Clase::continua:
                case Trazo::Clase::punto:
                    imagen.fijarPuntoActual(t.X1, t.Y1);
                    imagen.lineaContinua(t.X2, t.Y2, t.color);
                    break;
                case Trazo::Clase::puntoRelleno:
                    imagen.puntoRelleno(t.X1, t.Y1, t.radio);
                    break;
                case Trazo::Clase::texto:
                    imagen.texto(t.X1, t.Y1, t.texto, t.color);
                    break;
                case Trazo::Clase::rectangulo:
                    imagen.rectanguloRelleno(t.X1, t.Y1, t.X2, t.Y2, t.color, t.opacidad);
                    break;
            }
        }
        benchmark::DoNotOptimize(imagen.imagen().constBits());
    }
    estado.counters["primitives"] = static_cast<double>(grabadora.trazos().size());
}
BENCHMARK(BM_SoloPintura)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
