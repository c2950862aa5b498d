// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of x that the analysis works on: an explicit function, a parabola, one
// member of a sheaf or one half of a conic, and the difference of two of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/grafico.h"
#include "model/tabla_graficos.h"

namespace orv {

// A code and, for a sheaf member, the value of p it is evaluated under.
struct Curva {
    std::string codigo;
    std::optional<double> p;
};

// Which half of a circumference, ellipse or hyperbola (as functions of x).
enum class Mitad { ninguna, superior, inferior };

// The curve of a graph: a function or parabola its code; a sheaf its code under p (the
// sheaf's "inicio" when no p is given); a conic the code of the half asked for. Fails, with
// the reason in `fallo` (in the language of `t`), for a graph not in use, a parametric curve,
// a conic without a half or a half of a graph that has none.
bool curvaDeGrafico(const Grafico& g, Mitad mitad, std::optional<double> p, const Traduccion& t,
                    Curva& curva, std::string& fallo);
// The same for the graph of a letter of the table, in use or not.
bool curvaDeGrafico(const TablaGraficos& tabla, char nombre, Mitad mitad, std::optional<double> p,
                    const Traduccion& t, Curva& curva, std::string& fallo);

// Whether the analysis can work on a graph of this type (every type but parametric curves).
constexpr bool tipoAnalizable(char tipo) {
    return tipo != '\0' && tipo != tipoParametrica;
}

// f(x), or f(x) - g(x), evaluated with the program's evaluator, so that the document's angle
// unit and references apply as in the plot. The evaluator's p is put back as it was when
// the function is destroyed: the plot and the trace go on with the member they had.
class Funcion {
  public:
    Funcion(Evaluador& evaluador, Curva f);
    Funcion(Evaluador& evaluador, Curva f, Curva g);
    ~Funcion();
    Funcion(const Funcion&) = delete;
    Funcion& operator=(const Funcion&) = delete;

    bool valor(double x, double& y);
    // The same with the failure text of the evaluator.
    bool valor(double x, double& y, std::string& fallo);
    // The same without the 15-digit rounding of x and of every step (f and g each), for
    // polishing a root; near the edge of a domain it may fail where valor does not, or the
    // other way round.
    bool valorSinRedondeo(double x, double& y);
    // f alone (without g), for the y of an intersection.
    bool valorDeF(double x, double& y);
    // n values at once; ok[i] is 1 where the sample evaluated.
    void muestras(const double* x, std::size_t n, double* y, std::uint8_t* ok);

    Evaluador& evaluador() { return evaluador_; }

  private:
    void fijar(const Curva& c);
    // f(x), or f(x) - g(x), rounded as the language does or in plain doubles.
    template <bool Redondear>
    bool valorDe(double x, double& y);

    Evaluador& evaluador_;
    Curva f_;
    std::optional<Curva> g_;
    double pGuardado_;
    std::vector<double> yg_;
    std::vector<std::uint8_t> okg_;
};

}  // namespace orv
