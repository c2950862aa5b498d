// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/curva.h"

#include "engine/numeros.h"

namespace orv {

bool curvaDeGrafico(const TablaGraficos& tabla, char letra, Mitad mitad, std::optional<double> p,
                    const Traduccion& t, Curva& curva, std::string& fallo) {
    // The letter is checked before it indexes the table. The message names the letter asked for,
    // since an undefined entry may carry no name of its own.
    if (!esNombreGrafico(letra) || !tabla[letra].definido) {
        fallo = t.traducirConParametro("No hay ningún gráfico %1.", std::string(1, letra));
        return false;
    }
    return curvaDeGrafico(tabla[letra], mitad, p, t, curva, fallo);
}

bool curvaDeGrafico(const Grafico& g, Mitad mitad, std::optional<double> p, const Traduccion& t,
                    Curva& curva, std::string& fallo) {
    // A graph whose name is still '\0' reads as "?" in the messages, not as an embedded null
    // character.
    const std::string nombre(1, g.nombre ? g.nombre : '?');
    if (!g.definido) {
        fallo = t.traducirConParametro("No hay ningún gráfico %1.", nombre);
        return false;
    }
    const bool conica =
        g.tipo == tipoCircunferencia || g.tipo == tipoElipse || g.tipo == tipoHiperbola;
    if (g.tipo == tipoParametrica) {
        fallo = t.traducirConParametro(
            "El gráfico %1 es una curva paramétrica; el análisis trabaja con funciones de x.",
            nombre);
        return false;
    }
    if (conica && mitad == Mitad::ninguna) {
        fallo = t.traducirConParametro(
            "El gráfico %1 es una cónica; elija su mitad superior (%1+) o inferior (%1-).", nombre);
        return false;
    }
    if (!conica && mitad != Mitad::ninguna) {
        fallo = t.traducirConParametro("El gráfico %1 no tiene mitades.", nombre);
        return false;
    }
    // Up to here a failure leaves the caller's curve untouched. The reset drops a p left from an
    // earlier use, which fijar would otherwise apply to a graph that is no sheaf.
    curva = {};
    if (conica) {
        curva.codigo =
            g.parametrosGrafico.get(mitad == Mitad::superior ? "codigo1" : "codigo2").value_or("");
    } else {
        curva.codigo = g.codigo;
    }
    if (g.tipo == tipoHaz) {
        double inicio = 0;
        // With no p given, an "inicio" that aNumero rejects counts as 0.
        if (!p && !aNumero(g.parametrosGrafico.get("inicio").value_or(""), inicio)) inicio = 0;
        curva.p = p ? *p : inicio;
    }
    return true;
}

// The evaluator's p is read here, before any evaluation changes it. Two objects alive on one
// evaluator must be destroyed in reverse order, or the older p is not the one left at the end.
Funcion::Funcion(Evaluador& evaluador, Curva f)
    : evaluador_(evaluador), f_(std::move(f)), pGuardado_(evaluador.valorDeP()) {}

Funcion::Funcion(Evaluador& evaluador, Curva f, Curva g)
    : evaluador_(evaluador), f_(std::move(f)), g_(std::move(g)), pGuardado_(evaluador.valorDeP()) {}

Funcion::~Funcion() {
    evaluador_.fijarP(pGuardado_);
}

// A curve without p runs under whatever p the evaluator holds at that moment.
void Funcion::fijar(const Curva& c) {
    if (c.p) evaluador_.fijarP(*c.p);
}

bool Funcion::valorDeF(double x, double& y) {
    fijar(f_);
    return evaluador_.evaluar(x, f_.codigo, y);
}

template <bool Redondear>
bool Funcion::valorDe(double x, double& y) {
    // p is set before each evaluation because f and g may be members of one sheaf, say p=1 and
    // p=2. If g fails, y already holds f(x), so y counts only when the result is true.
    auto evaluar = [&](const Curva& c, double& v) {
        fijar(c);
        return Redondear ? evaluador_.evaluar(x, c.codigo, v)
                         : evaluador_.evaluarSinRedondeo(x, c.codigo, v);
    };
    if (!evaluar(f_, y)) return false;
    if (!g_) return true;
    double yg = 0;
    if (!evaluar(*g_, yg)) return false;
    y -= yg;
    return true;
}

bool Funcion::valor(double x, double& y) {
    return valorDe<true>(x, y);
}

bool Funcion::valorSinRedondeo(double x, double& y) {
    return valorDe<false>(x, y);
}

bool Funcion::valor(double x, double& y, std::string& fallo) {
    fijar(f_);
    if (!evaluador_.evaluar(x, f_.codigo, y, fallo)) return false;
    if (!g_) return true;
    double yg = 0;
    fijar(*g_);
    if (!evaluador_.evaluar(x, g_->codigo, yg, fallo)) return false;
    y -= yg;
    return true;
}

// All of f runs before g, so p changes once per curve and not per sample. The array x must not
// overlap y, as g reads x after f's values are written. With f=5 and g=3 a sample gives 2; if
// either fails, ok and y are both 0.
void Funcion::muestras(const double* x, std::size_t n, double* y, std::uint8_t* ok) {
    fijar(f_);
    evaluador_.evaluarLote(f_.codigo, x, n, y, ok);
    if (!g_) return;
    yg_.resize(n);
    okg_.resize(n);
    fijar(*g_);
    evaluador_.evaluarLote(g_->codigo, x, n, yg_.data(), okg_.data());
    for (std::size_t i = 0; i < n; ++i) {
        ok[i] = ok[i] && okg_[i];
        y[i] = ok[i] ? y[i] - yg_[i] : 0;
    }
}

}  // namespace orv
