// SPDX-License-Identifier: GPL-3.0-or-later
// The samples of the graphs of one redraw, worked out ahead and in parallel: each worker has
// an evaluator of its own and shares the decompositions that the core's evaluator made (a
// decomposition never changes). The drawing then takes the values in its own order, so the
// picture and the failure report are the same as when it evaluates sample by sample. A graph
// is taken from here only while the state the values assumed (t, p, the graph table, the
// view) is the one in effect when the drawing reaches it; a drawing that the user stopped,
// or anything else unforeseen, makes the drawing evaluate on the spot instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/evaluador.h"
#include "model/tabla_graficos.h"
#include "ui/plot/vista.h"

namespace orv {

// One code over a run of samples: the value and the success of each.
struct Corrida {
    std::vector<double> y;
    std::vector<std::uint8_t> exito;
};

struct PlanGrafico {
    bool listo = false;
    double t = 0;  // the evaluator's t and p when the drawing reaches the graph
    double p = 0;
    // A function: one run; a conic: its two halves; a sheaf: one per member, whose p are in
    // `valores`; a parametric curve: x(t) and y(t), its t in `valores`.
    std::vector<Corrida> corridas;
    std::vector<double> valores;
};

class Precalculo {
  public:
    // Samples a worker takes at a time, and the most that one redraw works out ahead.
    static constexpr std::size_t muestrasMaximas = std::size_t{1} << 22;

    // Plans the defined graphs from "a" on, as the drawing will meet them starting from the
    // evaluator's t and p, and works out their samples on `hilos` threads (0: one for each
    // core this process may run on).
    void preparar(const TablaGraficos& graficos, Evaluador& evaluador, const Vista& vista,
                  long limiteMiembros, long limiteMuestras, unsigned hilos);
    // The plan of a graph if the state it assumed holds now; null otherwise.
    const PlanGrafico* plan(char letra, double t, double p, std::uint64_t version,
                            const Vista& vista) const;
    // The x of a function's samples, as the drawing steps them.
    const std::vector<double>& equis() const { return equis_; }
    void olvidar();

  private:
    struct Tarea {
        PlanGrafico* plan;
        Corrida* corrida;
        std::shared_ptr<const Descomposicion> codigo;
        double t;
        double p;
        bool porT;           // a parametric curve: over its t at x = 0
        std::size_t inicio;  // the samples [inicio, inicio + cuantos) of the run
        std::size_t cuantos;
    };
    // Samples of one task: small enough that the workers finish together.
    static constexpr std::size_t muestrasPorTarea = 512;
    // Samples that make a thread worth starting: a few milliseconds of work.
    static constexpr std::size_t muestrasPorHilo = 16384;
    void trabajar(Evaluador& e, const Tarea& tarea) const;

    PlanGrafico planes_[26];
    std::vector<double> equis_;
    std::uint64_t version_ = 0;
    double xi_ = 0;
    double xf_ = 0;
    double pasoX_ = 0;
    std::vector<std::unique_ptr<Evaluador>> trabajadores_;
    const TablaGraficos* graficos_ = nullptr;
};

}  // namespace orv
