// SPDX-License-Identifier: GPL-3.0-or-later
// The samples worked out ahead on several threads: the drawing and its failure report are
// those of evaluating every sample where the drawing meets it, also when the user stops a
// sheaf or a curve, or when the graphs change while the plot is drawn.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <functional>
#include <string>

#include "ui/plot/banco_grafico.h"

namespace orv {
namespace {

MapaOrdenado<std::string> haz(const char* inicio, const char* fin, const char* variacion) {
    return {{"parametro", "P"}, {"inicio", inicio}, {"fin", fin}, {"variacion", variacion}};
}

MapaOrdenado<std::string> parametrica(const char* xt, const char* yt, const char* fin) {
    return {{"ecuacion_xt", xt},
            {"ecuacion_yt", yt},
            {"inicio", "0"},
            {"fin", fin},
            {"variacion", "0,25"}};
}

// Every kind of graph, failures of every kind, and graphs that read the t and p that the
// sheaves and curves before them leave.
void definir(TablaGraficos& g, const char* ultimo) {
    g.definirGrafico('a', "sen(x*30)*4", {}, 0x0000FF, tipoFuncion, {});
    g.definirGrafico('b', "ln(x)+raiz2(2-x)", {}, 0x00FF00, tipoFuncion, {});
    g.definirGrafico('c', "a(x)/(x-1)", {}, 0xFF0000, tipoFuncion, {});
    g.definirGrafico('d', "P*x/3+t", {}, 0x808000, tipoHaz, haz("-3", "3", "0,5"));
    g.definirGrafico('f', "x+p-t", {}, 0x008080, tipoFuncion, {});
    g.definirGrafico('g', "", {}, 0xFF00FF, tipoParametrica,
                     parametrica("8*cos(t*40)+p", "6*sen(t*70)/raiz2(t-1)", "20"));
    g.definirGrafico('h', "x*t/5+p", {}, 0x800080, tipoFuncion, {});
    g.definirGrafico('i', "", {}, 0x404040, tipoCircunferencia,
                     parametrosConica(tipoCircunferencia, {{"h", "1"}, {"k", "0"}, {"r", "5"}}));
    g.definirGrafico(
        'j', "", {}, 0x004080, tipoHiperbola,
        parametrosConica(tipoHiperbola, {{"h", "0"}, {"k", "1"}, {"a", "2"}, {"c", "3"}}));
    g.definirGrafico('k', "gamma(x)+x!", {}, 0x408000, tipoFuncion, {});
    g.definirGrafico('z', ultimo, {}, 0x000000, tipoFuncion, {});
}

struct Dibujo {
    std::vector<Trazo> trazos;
    std::vector<std::pair<std::string, char>> criticos;
    double t = 0;
    double p = 0;
};

// One redraw of the document; `alDibujar` runs where pending events would.
Dibujo dibujar(bool precalcular, unsigned hilos, const char* ultimo,
               const std::function<void(BancoGrafico&)>& alDibujar = {}) {
    BancoGrafico b(640, 480);
    definir(b.graficos, ultimo);
    b.cargar(-10, 10, -8, 8, 50);
    b.nucleo.precalcular = precalcular;
    b.nucleo.hilosEvaluacion = hilos;
    if (alDibujar) b.ventana.alProcesarEventos = [&] { alDibujar(b); };
    EXPECT_TRUE(b.nucleo.redibujar());
    return {b.superficie.trazos(), b.ventana.criticos, b.evaluador.valorDeT(),
            b.evaluador.valorDeP()};
}

void esperarIguales(const Dibujo& referencia, const Dibujo& d, const std::string& caso) {
    ASSERT_EQ(d.trazos.size(), referencia.trazos.size()) << caso;
    for (std::size_t i = 0; i < d.trazos.size(); ++i)
        ASSERT_EQ(d.trazos[i], referencia.trazos[i]) << caso << ", primitive " << i;
    EXPECT_EQ(d.criticos, referencia.criticos) << caso;
    EXPECT_EQ(d.t, referencia.t) << caso;
    EXPECT_EQ(d.p, referencia.p) << caso;
}

TEST(Precalculo, TheSamePictureAndReportOnAnyNumberOfThreads) {
    for (const char* ultimo : {"x^-2", "1/(x-2)", "x/4"}) {
        const Dibujo referencia = dibujar(false, 1, ultimo);
        ASSERT_GT(referencia.trazos.size(), 1000u);
        for (unsigned hilos : {1u, 3u, 0u})
            esperarIguales(referencia, dibujar(true, hilos, ultimo),
                           std::string(ultimo) + " on " + std::to_string(hilos) + " threads");
    }
    EXPECT_EQ(dibujar(false, 1, "x^-2").criticos.size(), 1u) << "the last failure is critical";
    EXPECT_TRUE(dibujar(false, 1, "1/(x-2)").criticos.empty());
}

// Under AddressSanitizer the address space cannot be limited: its shadow is reserved at start.
#if !defined(__SANITIZE_ADDRESS__)
// A sheaf of 2 000 members: work enough for a thread on every core and more.
Dibujo dibujarHaz(bool precalcular, unsigned hilos) {
    BancoGrafico b(640, 480);
    b.graficos.definirGrafico('d', "P*x/3+sen(x*P)", {}, 0x808000, tipoHaz,
                              haz("-10", "10", "0,01"));
    b.cargar(-10, 10, -8, 8, 50);
    b.nucleo.precalcular = precalcular;
    b.nucleo.hilosEvaluacion = hilos;
    EXPECT_TRUE(b.nucleo.redibujar());
    return {b.superficie.trazos(), b.ventana.criticos, b.evaluador.valorDeT(),
            b.evaluador.valorDeP()};
}

// In a child process: the address space limited to what is in use, the drawing's own needs
// and a few thread stacks of 8 MB, not 64 of them, so most cannot start (one heap for all
// threads: each of its own would reserve 64 MB). 0 when the drawing is the same.
int dibujarSinHilos(const Dibujo& referencia) {
    long paginas = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &paginas) != 1) paginas = 0;
        std::fclose(f);
    }
    const rlim_t margen = rlim_t{160} << 20;
    const rlim_t usado =
        static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    rlimit limite{};
    limite.rlim_cur = limite.rlim_max = usado + margen;
    if (paginas == 0 || ::mallopt(M_ARENA_MAX, 1) != 1 || ::setrlimit(RLIMIT_AS, &limite) != 0)
        return 2;
    const Dibujo d = dibujarHaz(true, 64);
    return d.trazos == referencia.trazos && d.criticos == referencia.criticos ? 0 : 1;
}

TEST(Precalculo, ThreadsThatCannotBeStartedLeaveTheirShareToTheOthers) {
    const Dibujo referencia = dibujarHaz(false, 1);
    EXPECT_EXIT(std::_Exit(dibujarSinHilos(referencia)), ::testing::ExitedWithCode(0), "");
}
#endif

TEST(Precalculo, StoppingASheafOrACurveLeavesWhatFollowsToTheSpot) {
    for (const Trazo::Clase clase : {Trazo::Clase::continua, Trazo::Clase::puntoRelleno}) {
        // Esc once the sheaf has drawn its third member, or the curve its seventh dot.
        auto parar = [clase](BancoGrafico& b) {
            std::size_t cuantos = 0;
            // The sheaf's lines are in its colour, the curve's dots all black.
            for (const Trazo& t : b.superficie.trazos())
                cuantos +=
                    t.clase == clase && (clase != Trazo::Clase::continua || t.color == 0x808000);
            if (b.nucleo.dibujando && cuantos > (clase == Trazo::Clase::continua ? 250u : 6u))
                b.nucleo.detenerDibujo();
        };
        const Dibujo referencia = dibujar(false, 1, "x^-2", parar);
        esperarIguales(referencia, dibujar(true, 4, "x^-2", parar), "stopped");
        // The stop changed the drawing, and the t or p that the graphs after it read.
        const Dibujo entero = dibujar(false, 1, "x^-2");
        EXPECT_NE(referencia.trazos, entero.trazos);
        EXPECT_TRUE(referencia.t != entero.t || referencia.p != entero.p);
    }
}

TEST(Precalculo, GraphsChangedWhileThePlotIsDrawnAreDrawnAsTheyAreThen) {
    auto cambiar = [](BancoGrafico& b) {
        if (b.graficos.obtenerGrafico('h').codigo != compilar("x*x/9"))
            b.graficos.definirGrafico('h', "x*x/9", {}, 0x800080, tipoFuncion, {});
    };
    const Dibujo referencia = dibujar(false, 1, "x/4", cambiar);
    esperarIguales(referencia, dibujar(true, 4, "x/4", cambiar), "changed");
}

}  // namespace
}  // namespace orv
