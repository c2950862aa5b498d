// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/precalculo.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <new>
#include <string>

#include "base/nucleos.h"
#include "base/texto.h"
#include "engine/numeros.h"
#include "model/tipos_grafico.h"
#include "ui/plot/muestreo.h"

namespace orv {

namespace {

// A number of the graph's parameters as the drawing reads it; false where the drawing
// would fail the redraw.
bool numeroDe(const Grafico& g, std::string_view clave, double& valor) {
    const std::string* texto = g.parametrosGrafico.find(clave);
    return texto && leerNumero(sinBlancosExteriores(*texto), valor);
}

// The values the drawing meets from inicio stepped by variacion, at most `limite` of them
// when it is not 0; false when there are more than `maximo` (nothing is planned then).
bool pasos(double inicio, double fin, double variacion, long limite, std::size_t maximo,
           std::vector<double>& valores) {
    valores.clear();
    bool caben = true;
    muestrear(inicio, fin, variacion, [&](std::size_t i, double v) {
        if (limite > 0 && static_cast<long>(i) == limite) return false;
        if (i == maximo) return caben = false;
        valores.push_back(v);
        return true;
    });
    return caben;
}

const Traduccion& sinTextos() {
    static const Traduccion t;  // the workers build no failure texts
    return t;
}

}  // namespace

void Precalculo::olvidar() {
    for (PlanGrafico& p : planes_) p.listo = false;
}

void Precalculo::preparar(const TablaGraficos& graficos, Evaluador& evaluador, const Vista& vista,
                          long limiteMiembros, long limiteMuestras, unsigned hilos) {
    olvidar();
    version_ = graficos.version();
    xi_ = vista.xi;
    xf_ = vista.xf;
    pasoX_ = vista.pasoX;
    if (graficos_ != &graficos) trabajadores_.clear();
    graficos_ = &graficos;
    if (!pasos(vista.xi, vista.xf, vista.pasoX, 0, muestrasMaximas, equis_)) return;
    if (trabajadores_.empty())
        trabajadores_.push_back(std::make_unique<Evaluador>(sinTextos(), graficos));

    std::vector<Tarea> tareas;
    std::size_t total = 0;
    double t = evaluador.valorDeT();
    double p = evaluador.valorDeP();
    // The value of t or p that fijarT or fijarP leaves.
    Evaluador& redondeo = *trabajadores_[0];
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        const Grafico& g = graficos.obtenerGrafico(letra);
        if (!g.definido) continue;
        PlanGrafico& plan = planes_[letra - 'a'];
        plan.t = t;
        plan.p = p;
        std::vector<std::string> codigos;
        const bool porT = g.tipo == tipoParametrica;
        if (obtenerTipo(g.tipo).dosMitades) {
            codigos = {g.parametrosGrafico.get("codigo1").value_or(""),
                       g.parametrosGrafico.get("codigo2").value_or("")};
        } else if (g.tipo == tipoHaz || porT) {
            double inicio = 0, fin = 0, variacion = 0;
            if (!numeroDe(g, "inicio", inicio) || !numeroDe(g, "fin", fin) ||
                !numeroDe(g, "variacion", variacion))
                break;  // the redraw stops there
            const long limite = porT ? limiteMuestras : limiteMiembros;
            const std::size_t porMiembro = porT ? 1 : std::max<std::size_t>(equis_.size(), 1);
            if (!pasos(inicio, fin, variacion, limite, muestrasMaximas / porMiembro, plan.valores))
                break;  // too long to plan, and what follows depends on where it ends
            if (porT)
                codigos = {g.parametrosGrafico.get("codigo_xt").value_or(""),
                           g.parametrosGrafico.get("codigo_yt").value_or("")};
            else
                codigos.assign(plan.valores.size(), g.codigo);
        } else {
            codigos = {g.codigo};
        }
        const std::size_t largo = porT ? plan.valores.size() : equis_.size();
        if (total + largo * codigos.size() > muestrasMaximas) break;
        total += largo * codigos.size();
        plan.corridas.resize(codigos.size());
        for (std::size_t i = 0; i < codigos.size(); ++i) {
            Corrida& c = plan.corridas[i];
            c.y.resize(largo);
            c.exito.resize(largo);
            const double pTarea = g.tipo == tipoHaz ? plan.valores[i] : p;
            const auto codigo = evaluador.descomposicionCompartida(codigos[i]);
            for (std::size_t inicio = 0; inicio < largo; inicio += muestrasPorTarea)
                tareas.push_back({&plan, &c, codigo, t, pTarea, porT, inicio,
                                  std::min(muestrasPorTarea, largo - inicio)});
        }
        plan.listo = true;
        // What the drawing of this graph leaves in the evaluator.
        if (g.tipo == tipoHaz && !plan.valores.empty()) {
            redondeo.fijarP(plan.valores.back());
            p = redondeo.valorDeP();
        } else if (porT && !plan.valores.empty()) {
            redondeo.fijarT(plan.valores.back());
            t = redondeo.valorDeT();
        }
    }

    // Only the cores the load leaves free: the drawing waits for the last thread, and on a
    // machine busier than its cores one that waits for a core makes the evaluation slower
    // than a single thread.
    const unsigned nucleos = hilos > 0 ? hilos : nucleosLibres();
    // A thread for every muestrasPorHilo samples at most: on a busy machine every thread
    // more is one more that may be kept waiting for a core while the drawing waits for it.
    const std::size_t cuantos = std::min<std::size_t>(
        {nucleos, tareas.size(), std::max<std::size_t>(1, total / muestrasPorHilo)});
    while (trabajadores_.size() < cuantos)
        trabajadores_.push_back(std::make_unique<Evaluador>(sinTextos(), graficos));
    if (cuantos <= 1) {
        for (const Tarea& tarea : tareas) trabajar(*trabajadores_[0], tarea);
        return;
    }
    std::atomic<std::size_t> siguiente{0};
    // A thread that cannot be started leaves its share to the others, since the tasks are
    // handed out one at a time.
    trabajarEnHilos(cuantos, [&](std::size_t w) {
        Evaluador& e = *trabajadores_[w];
        for (std::size_t i; (i = siguiente.fetch_add(1)) < tareas.size();) trabajar(e, tareas[i]);
    });
}

void Precalculo::trabajar(Evaluador& e, const Tarea& tarea) const {
    Corrida& c = *tarea.corrida;
    e.fijarT(tarea.t);
    e.fijarP(tarea.p);
    const std::size_t i = tarea.inicio;
    if (tarea.porT)
        e.evaluarLoteT(*tarea.codigo, 0, tarea.plan->valores.data() + i, tarea.cuantos,
                       c.y.data() + i, c.exito.data() + i);
    else
        e.evaluarLote(*tarea.codigo, equis_.data() + i, tarea.cuantos, c.y.data() + i,
                      c.exito.data() + i);
}

const PlanGrafico* Precalculo::plan(char letra, double t, double p, std::uint64_t version,
                                    const Vista& vista) const {
    if (letra < 'a' || letra > 'z') return nullptr;
    const PlanGrafico& plan = planes_[letra - 'a'];
    if (!plan.listo || version != version_ || vista.xi != xi_ || vista.xf != xf_ ||
        vista.pasoX != pasoX_)
        return nullptr;
    // Bit for bit: a NaN never matches, and then the drawing evaluates itself.
    if (std::bit_cast<std::uint64_t>(t) != std::bit_cast<std::uint64_t>(plan.t) ||
        std::bit_cast<std::uint64_t>(p) != std::bit_cast<std::uint64_t>(plan.p))
        return nullptr;
    return &plan;
}

}  // namespace orv
