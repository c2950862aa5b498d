// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/derivada.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analisis/textos.h"
#include "engine/numeros.h"

namespace orv {

namespace {

constexpr int niveles = 10;
constexpr double factor = 1.4;  // step ratio between the levels of the tableau
// The result is accepted when the tableau's error estimate is this small against the size
// of the slopes around x.
constexpr double toleranciaError = 1e-7;
// The one-sided slopes must agree this well: they are cruder than the central ones.
constexpr double toleranciaLados = 1e-4;

enum class Esquema { central, adelante, atras };

struct Estimacion {
    bool exito = false;
    double valor = 0;
    double error = 0;
    double paso = 0;     // the smallest step behind valor
    double fallaEn = 0;  // where f failed, when it did
    std::string fallo;
};

class Derivador {
  public:
    Derivador(Funcion& f, double x, int orden) : f_(f), x_(x), orden_(orden) {}

    // The difference quotient of the order at step h.
    bool cociente(Esquema esquema, double h, double& q, Estimacion& e) {
        auto v = [&](double dx, double& y) {
            const double punto = x_ + dx;
            if (f_.valor(punto, y, e.fallo)) return true;
            e.fallaEn = punto;
            return false;
        };
        double a, b, c;
        if (orden_ == 1) {
            switch (esquema) {
                case Esquema::central:
                    if (!v(h, a) || !v(-h, b)) return false;
                    q = (a - b) / (2 * h);
                    return true;
                case Esquema::adelante:
                    if (!v(h, a)) return false;
                    q = (a - fx_) / h;
                    return true;
                case Esquema::atras:
                    if (!v(-h, b)) return false;
                    q = (fx_ - b) / h;
                    return true;
            }
        }
        switch (esquema) {
            case Esquema::central:
                if (!v(h, a) || !v(-h, b)) return false;
                q = (a - 2 * fx_ + b) / (h * h);
                return true;
            case Esquema::adelante:
                if (!v(h, a) || !v(2 * h, c)) return false;
                q = (c - 2 * a + fx_) / (h * h);
                return true;
            case Esquema::atras:
                if (!v(-h, a) || !v(-2 * h, c)) return false;
                q = (c - 2 * a + fx_) / (h * h);
                return true;
        }
        return false;
    }

    // Ridders' tableau from the step h0: central differences have errors in even powers of
    // h, one-sided ones in every power.
    Estimacion tablero(Esquema esquema, double h0) {
        Estimacion e;
        std::array<std::array<double, niveles>, niveles> a{};
        const double paso = esquema == Esquema::central ? factor * factor : factor;
        double h = h0;
        if (!cociente(esquema, h, a[0][0], e)) return e;
        e.exito = true;
        e.valor = a[0][0];
        e.paso = h;
        e.error = HUGE_VAL;
        for (int i = 1; i < niveles; ++i) {
            h /= factor;
            if (!cociente(esquema, h, a[0][i], e)) {
                e.exito = e.error < HUGE_VAL;
                return e;
            }
            double fac = paso;
            for (int j = 1; j <= i; ++j) {
                a[j][i] = (a[j - 1][i] * fac - a[j - 1][i - 1]) / (fac - 1);
                fac *= paso;
                const double err = std::max(std::fabs(a[j][i] - a[j - 1][i]),
                                            std::fabs(a[j][i] - a[j - 1][i - 1]));
                if (err <= e.error) {
                    e.error = err;
                    e.valor = a[j][i];
                    e.paso = h;
                }
            }
            if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * e.error) break;
        }
        return e;
    }

    Derivada calcular(const Traduccion& t);

  private:
    Funcion& f_;
    double x_;
    int orden_;
    double fx_ = 0;
};

Derivada Derivador::calcular(const Traduccion& t) {
    Derivada r;
    const std::string enX = aTexto(x_);
    std::string texto;
    if (!f_.valor(x_, fx_, texto)) {
        r.fallo = t.traducirConParametro("La función falla en x=%1:", enX) + "\r\n" + texto;
        return r;
    }
    // Steps from a tenth of the scale of x down: the one that evaluates on both sides and gives
    // the smallest error estimate wins.
    const double escalaX = std::max(1.0, std::fabs(x_));
    Estimacion mejor;
    double errorMejor = 0;
    double hMejor = 0;
    Estimacion ultimoFallo;
    // At narrow steps the tableau may agree with itself on values made of f's rounding
    // (exp(x)*cos(x) at 1,561, f'': 9E-16 for a value 5E-6 off): a candidate counts with the
    // rounding's share of its step too.
    auto errorDe = [&](const Estimacion& e) {
        const double ruidoE = 1e-14 * std::fabs(fx_) / (orden_ == 1 ? e.paso : e.paso * e.paso);
        return std::max(e.error, ruidoE);
    };
    for (double h0 = 0.1 * escalaX; h0 >= 1e-5 * escalaX || (!mejor.exito && h0 >= 1e-12 * escalaX);
         h0 /= 10) {
        Estimacion e = tablero(Esquema::central, h0);
        if (!e.exito) {
            ultimoFallo = e;
            continue;
        }
        const double errorE = errorDe(e);
        if (!mejor.exito || errorE < errorMejor) {
            mejor = e;
            errorMejor = errorE;
            hMejor = h0;
        }
        if (errorMejor <= 1e-13 * std::fabs(mejor.valor)) break;
    }
    // Where f'' is small against f (sen'' at 1 in degrees) the rounding leaves fewer than 8
    // digits at those steps; wider ones are taken only when they agree with that value within
    // both errors: at wide steps f may have fallen to 0 (exp(-x^2)) and agree with itself there.
    if (mejor.exito && std::fabs(mejor.valor) > errorMejor &&
        errorMejor > 1e-8 * std::fabs(mejor.valor)) {
        for (double h0 = 10 * escalaX; h0 > 0.1 * escalaX * 1.5; h0 /= 10) {
            const Estimacion e = tablero(Esquema::central, h0);
            if (!e.exito) continue;
            const double errorE = errorDe(e);
            if (errorE < errorMejor &&
                std::fabs(e.valor - mejor.valor) <= errorMejor + errorE) {
                mejor = e;
                errorMejor = errorE;
                hMejor = h0;
            }
        }
    }
    if (!mejor.exito) {
        r.fallo =
            t.traducirConParametro("La derivada no existe en x=%1: la función falla cerca,", enX) +
            " x=" + aTexto(ultimoFallo.fallaEn) + ":\r\n" + ultimoFallo.fallo;
        return r;
    }
    // How large slopes are around x, for the checks below.
    double arriba = 0, abajo = 0;
    f_.valor(x_ + hMejor, arriba);
    f_.valor(x_ - hMejor, abajo);
    const double escala =
        orden_ == 1 ? std::max(std::fabs(mejor.valor),
                               (std::fabs(arriba - fx_) + std::fabs(fx_ - abajo)) / (2 * hMejor))
                    : std::max(std::fabs(mejor.valor),
                               (std::fabs(arriba) + 2 * std::fabs(fx_) + std::fabs(abajo)) /
                                   (hMejor * hMejor) * 1e-3);
    const bool asentada =
        mejor.error <= toleranciaError * escala || (escala == 0 && mejor.error == 0);
    // A corner: the central differences of abs(x) at 0 are all 0, the one-sided slopes
    // are -1 and 1.
    // The one-sided tableaux are cruder: where the central one settled at a wide step (exp at
    // x=45) they may still be far off there, so narrower steps are tried before calling the
    // point a corner.
    auto ladosConcuerdan = [&](double h0) {
        const Estimacion adelante = tablero(Esquema::adelante, h0);
        const Estimacion atras = tablero(Esquema::atras, h0);
        if (!adelante.exito || !atras.exito) return false;
        if (escala == 0) return adelante.valor == atras.valor;
        return std::fabs(adelante.valor - atras.valor) <= toleranciaLados * escala;
    };
    bool lados = ladosConcuerdan(hMejor);
    for (double h0 = hMejor / 10; !lados && h0 >= 1e-5 * escalaX; h0 /= 10)
        lados = ladosConcuerdan(h0);
    // The program keeps 15 digits of f, so a difference quotient at step h is known only to
    // about a unit of the 15th digit of f over h (over h squared for f'').
    const double mayorF = std::max({std::fabs(fx_), std::fabs(arriba), std::fabs(abajo)});
    const double ruido = 1e-14 * mayorF / (orden_ == 1 ? mejor.paso : mejor.paso * mejor.paso);
    // f showing the same value at every step tried: a constant, or values too coarse to show
    // the slope (1E15+x^2 near 1). Farther points tell: a constant keeps its value there too.
    bool gruesa = false;
    const bool plana = arriba == fx_ && abajo == fx_;
    if (plana && fx_ != 0) {
        for (double lejos = escalaX; lejos <= 1e3 * escalaX && !gruesa; lejos *= 10) {
            double y;
            gruesa = (f_.valor(x_ + lejos, y) && y != fx_) || (f_.valor(x_ - lejos, y) && y != fx_);
        }
    } else if (!plana) {
        gruesa = ruido > toleranciaError * std::max(std::fabs(mejor.valor), escala);
    }
    // A value that stands out of its error but is known to fewer than 8 digits (sen'' at 1 in
    // degrees, where f'' is 3E-4 of f) is not shown: the differences are made of f's rounding.
    const double errorFinal = std::max(mejor.error, ruido);
    if (asentada && lados && std::fabs(mejor.valor) > errorFinal &&
        errorFinal > 1e-8 * std::fabs(mejor.valor))
        gruesa = true;
    if (gruesa && std::isfinite(mejor.valor)) {
        r.fallo = t.traducirConParametro(
            "No se puede calcular la derivada en x=%1: los valores de la función no cambian lo "
            "bastante cerca de x.",
            enX);
        return r;
    }
    if (!asentada || !lados || !std::isfinite(mejor.valor)) {
        r.fallo =
            t.traducirConParametro(orden_ == 1 ? "La función no tiene derivada en x=%1."
                                               : "La función no tiene segunda derivada en x=%1.",
                                   enX);
        return r;
    }
    r.exito = true;
    r.valor = mejor.valor;
    r.error = std::max(mejor.error, ruido);
    return r;
}

}  // namespace

std::string textoDerivada(const Derivada& d) {
    // A value within its error of 0 reads 0 (sen at 90, in degrees); only a value that stands
    // out of its error keeps the digits 1E-9 needs.
    if (std::fabs(d.valor) <= d.error) return textoConIncertidumbre(d.valor, d.error);
    return textoConIncertidumbre(d.valor, std::min(d.error, 1e-9 * std::fabs(d.valor)));
}

Derivada derivar(Funcion& f, double x, int orden, const Traduccion& t) {
    Derivador d(f, x, orden == 2 ? 2 : 1);
    return d.calcular(t);
}

}  // namespace orv
