// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator: computes a code for given values of x, t and p. Values pass between the
// steps of a computation rounded to 15 significant digits, as the language defines them;
// failures come back as texts in the current language.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/biblioteca.h"
#include "engine/columna.h"
#include "engine/compilador.h"
#include "engine/descomposicion.h"
#include "i18n/traduccion.h"

namespace orv {

// A source without graphs: every reference expands to an empty body.
class SinGraficos : public FuenteGraficos {
  public:
    std::string_view codigoDe(char) const override { return {}; }
    std::uint64_t version() const override { return 0; }
};

// The text of a failure of the engine, in the language of `t`. `elemento` is the text
// that was not understood, `operador` the division operator, `funcion` the number of the
// function whose domain was left.
std::string textoDeFallo(const Traduccion& t, Fallo fallo, std::string_view elemento = {},
                         char operador = 0, int funcion = 0);

class Evaluador {
  public:
    // Samples that evaluarLote works on at once.
    static constexpr std::size_t kBloque = 256;

    // Both references must outlive the evaluator.
    Evaluador(const Traduccion& traduccion, const FuenteGraficos& graficos);

    void iniciarEvaluador();
    void fijarX(double v);
    void fijarT(double v);
    void fijarP(double v);
    double valorDeP() const;
    double valorDeT() const { return t_; }
    // The unit of the angles of every later evaluation: degrees until set. The
    // decompositions of this evaluator are worked out in it (see Descomposicion).
    void fijarUnidadAngulo(UnidadAngulo u);
    UnidadAngulo unidadAngulo() const { return unidad_; }

    // The code at x, with the current t and p. On failure the message is replaced by the
    // failure text.
    bool evaluar(double x, std::string_view codigo, double& resultado, std::string& mensaje);
    // The same without building the text of a failure: for the plot, which needs only the
    // text of the last failure (textoFallo).
    bool evaluar(double x, std::string_view codigo, double& resultado);
    // The code at x as the plain doubles give it: neither x nor any step is rounded to
    // 15 digits, the checks are the same (a step fails on its unrounded operands, so near
    // the edge of a domain it may differ from evaluar). For polishing a root, where the
    // rounded steps leave f a staircase.
    bool evaluarSinRedondeo(double x, std::string_view codigo, double& resultado);
    // The code at each of the n values of x, with the current t and p: for every sample the
    // same result and failure as evaluar (exito[i] is 1 or 0; y[i] is 0 where it fails), but
    // the dispatch, the checks and the rounding run once per step over a run of samples.
    // Afterwards ultimoFallo() and textoFallo() tell the failure of the last sample that
    // failed (Fallo::ninguno when none did). Returns how many failed.
    std::size_t evaluarLote(std::string_view codigo, const double* x, std::size_t n, double* y,
                            std::uint8_t* exito);
    // The same for a decomposition held elsewhere: a decomposition never changes, so
    // evaluators on other threads may share one.
    std::size_t evaluarLote(const Descomposicion& d, const double* x, std::size_t n, double* y,
                            std::uint8_t* exito);
    // The code at one x for each of the n values of t (as fijarT(t[i]) before each sample;
    // t itself stays as it was), the rest as evaluarLote.
    std::size_t evaluarLoteT(const Descomposicion& d, double x, const double* t, std::size_t n,
                             double* y, std::uint8_t* exito);
    // Compiles an equation text and evaluates it; the failure text goes to mensajeError().
    bool evaluarEcuacion(double x, std::string_view texto, double& resultado);
    // The editor's test: at x = t = p = 1 the text may fail, but not for a critical reason.
    bool probarEcuacion(std::string_view texto, std::string& mensaje);

    // The vector instructions of the batch path (the best the processor has unless set).
    void fijarInstrucciones(Instrucciones i) { instrucciones_ = i; }

    Fallo ultimoFallo() const { return fallo_; }
    std::string textoFallo() const;
    const std::string& mensajeError() const { return mensajeError_; }

    // The decomposition of a code after expanding its references, cached.
    const Descomposicion& descomposicion(std::string_view codigo);
    // The same, to be kept beyond the next evaluations (which may drop it from the cache).
    std::shared_ptr<const Descomposicion> descomposicionCompartida(std::string_view codigo);

  private:
    bool ejecutar(const Descomposicion& d, double x, double& resultado);
    // The steps of ejecutar; Redondear: x and each step rounded to 15 digits, as the
    // language defines them (a parameter of the loop, not a test in it).
    template <bool Redondear>
    bool ejecutarPasos(const Descomposicion& d, double x, double& resultado);
    // Up to kBloque samples: fallos[i] the failure of each (Fallo::ninguno on success).
    // x and t: one per sample, or one for all when t is null. False when none failed.
    bool ejecutarBloque(const Descomposicion& d, const double* x, const double* t, std::size_t n,
                        double* y, Fallo* fallos);
    std::size_t lote(const Descomposicion& d, const double* x, const double* t, std::size_t n,
                     double* y, std::uint8_t* exito);
    bool fallar(Fallo f) {
        fallo_ = f;
        return false;
    }

    const Traduccion& traduccion_;
    const FuenteGraficos& graficos_;

    double x_ = 0;
    double t_ = 0;  // 0 until set, as an empty value text reads
    double p_ = 0;
    UnidadAngulo unidad_ = UnidadAngulo::grados;
    Instrucciones instrucciones_ = Instrucciones::mejores;

    Fallo fallo_ = Fallo::ninguno;
    char falloOperador_ = 0;
    int falloFuncion_ = 0;
    std::string falloElemento_;
    std::string mensajeError_;

    struct Reciente {
        std::string codigo;
        std::uint64_t version = 0;
        std::shared_ptr<const Descomposicion> d;
    };
    std::array<Reciente, 4> recientes_;
    std::unordered_map<std::string, std::shared_ptr<const Descomposicion>> porExpansion_;
    std::shared_ptr<const Descomposicion> excedida_;
    std::vector<double> pila_;
    std::vector<double> pilaLote_;  // columns of kBloque samples
};

}  // namespace orv
