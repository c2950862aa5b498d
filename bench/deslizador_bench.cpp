// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the sheaf's slider on a 200-member sheaf at 1920 x 1080, quality 100 (1900 sample
// intervals a member): from the move to the picture on screen, the member chosen drawn again
// and painted bold over the picture kept aside (argument 0), or alone over the picture of the
// rest (1); the member drawn again without painting (2); and, for scale, the full redraw a step
// would cost without the picture kept aside.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/superficie_qt.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/qt/fila_deslizador.h"
#include "ui/plot/sin_usuario.h"

namespace {

using namespace orv;

constexpr int ancho = 1920;
constexpr int alto = 1080;
constexpr int miembros = 200;

class SinMensajes : public Mensajes {
  public:
    void mostrarAtencion(std::string_view) override {}
    void mostrarInformacion(std::string_view) override {}
    void reportarError(std::string_view) override {}
    bool preguntarAceptarCancelar(std::string_view, std::string_view) override { return false; }
    RespuestaGuardar preguntarGuardarCambios() override { return RespuestaGuardar::cancelar; }
};

struct Banco {
    Programa programa;
    PlataformaSinUsuario plataforma;
    SinMensajes mensajes;
    SuperficieImagen imagen{ancho, alto};
    NucleoVentanaGrafico ventana{programa, imagen, plataforma, plataforma.servicios(mensajes),
                                 plataforma};

    Banco() {
        programa.graficos.definirGrafico('h', "sen(x*P*9)*P/20+x/5", "", 0xC00000, tipoHaz,
                                         {{"parametro", "P"},
                                          {"inicio", "1"},
                                          {"fin", std::to_string(miembros)},
                                          {"variacion", "1"}});
        programa.parametros = {{"xi", -10.0}, {"xf", 10.0},          {"yi", -10.0},
                               {"yf", 10.0},  {"definicion", 100.0}, {"mantener_prop", false}};
        ventana.cargar();
        ventana.activar();
    }
};

void BM_PasoDeslizador(benchmark::State& estado) {
    Banco banco;
    const bool solo = estado.range(0) == 1;
    const bool pintar = estado.range(0) != 2;
    SuperficieImagen resto(ancho, alto);
    if (solo) {
        banco.ventana.fijarSoloMiembro(true);
        banco.ventana.dibujarRestoEn(resto);
    }
    const QImage& bajo = solo ? resto.imagen() : banco.imagen.imagen();
    // The window's surface as the screen's paint event finds it.
    QImage pantalla(ancho, alto, bajo.format());
    std::size_t k = 0;
    for (auto _ : estado) {
        k = (k + 1) % miembros;
        banco.ventana.elegirMiembro(k);
        if (!pintar) continue;
        QPainter p(&pantalla);
        p.drawImage(QPoint(0, 0), bajo);
        pintarMiembro(p, banco.ventana.miembroElegido());
        p.end();
        benchmark::DoNotOptimize(pantalla.constBits());
    }
    estado.counters["lines"] = static_cast<double>(banco.ventana.miembroElegido().trazos().size());
    estado.counters["members"] = static_cast<double>(banco.ventana.deslizador().miembros());
}
BENCHMARK(BM_PasoDeslizador)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One evaluation thread, as a step is one core's work.
void BM_RedibujoHaz(benchmark::State& estado) {
    Banco banco;
    banco.ventana.nucleo().hilosEvaluacion = 1;
    for (auto _ : estado) {
        banco.ventana.redibujar();
        benchmark::DoNotOptimize(banco.imagen.imagen().constBits());
    }
}
BENCHMARK(BM_RedibujoHaz)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
