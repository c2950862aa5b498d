// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/integral.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <queue>
#include <vector>

#include "analisis/raices.h"
#include "analisis/textos.h"
#include "engine/numeros.h"

namespace orv {

namespace {

// Nodes of the 15-point Kronrod rule on [-1, 1] (the positive half; the odd ones are the
// 7-point Gauss nodes) and the weights of both.
constexpr std::array<double, 8> nodos = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
// In the order of the nodes: the first seven weights each serve a node and its mirror image, the
// last one the centre alone.
constexpr std::array<double, 8> pesosKronrod = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// These pair with nodes 1, 3, 5 and 7, hence the index i / 2 below: node 3 takes weight 1.
constexpr std::array<double, 4> pesosGauss = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Pieza {
    double a, b;
    double integral, area, error;
    // Orders by error, so that the top of the priority queue is the piece with the largest error.
    bool operator<(const Pieza& o) const { return error < o.error; }
};

class Integrador {
  public:
    Integrador(Funcion& f, const Traduccion& t) : f_(f), t_(t) {}

    // The rules on [a, b]; false when f fails at a node (the failure is then set).
    bool pieza(double a, double b, Pieza& p) {
        // Halved before adding or subtracting: from -1e308 to 1e308 the full width overflows,
        // while its half, 1e308, does not.
        const double centro = a / 2 + b / 2;
        const double radio = b / 2 - a / 2;
        std::array<double, 15> x;
        for (int i = 0; i < 7; ++i) {
            // Mirrored nodes sit side by side, 2i on the left and 2i+1 on the right, with the
            // centre last; the sums below rely on this layout.
            x[2 * i] = centro - radio * nodos[i];
            x[2 * i + 1] = centro + radio * nodos[i];
        }
        x[14] = centro;
        std::array<double, 15> y;
        std::array<std::uint8_t, 15> ok;
        f_.muestras(x.data(), 15, y.data(), ok.data());
        for (int i = 0; i < 15; ++i) {
            if (!ok[i]) {
                double v;
                std::string texto;
                // The batch gives no failure text, so the failing node is evaluated once more on
                // its own to get it.
                f_.valor(x[i], v, texto);
                // Deep in the refinement the node stands for the whole small piece.
                const double incertidumbre = radio < 1e-9 * ancho_ ? radio : 0;  // both halves
                fallo_ = t_.traducirConParametro("La función falla en x=%1:",
                                                 textoConIncertidumbre(x[i], incertidumbre)) +
                         "\r\n" + texto;
                return false;
            }
            // An infinite or NaN sample is stopped here, before it can spoil the sums and the
            // comparisons of errors.
            if (!std::isfinite(y[i])) {
                fallo_ = noConverge(x[i], 0);
                return false;
            }
        }
        // k and g estimate the integral, ka and ga the area. Both pairs are needed: for f(x)=x on
        // [-1, 1] the mirrored samples cancel and k equals g, but ka and ga differ because |x| has
        // a corner, so the piece is still split.
        double k = pesosKronrod[7] * y[14], ka = pesosKronrod[7] * std::fabs(y[14]);
        double g = pesosGauss[3] * y[14], ga = pesosGauss[3] * std::fabs(y[14]);
        for (int i = 0; i < 7; ++i) {
            const double s = y[2 * i] + y[2 * i + 1];
            const double sa = std::fabs(y[2 * i]) + std::fabs(y[2 * i + 1]);
            k += pesosKronrod[i] * s;
            ka += pesosKronrod[i] * sa;
            if (i % 2 == 1) {
                g += pesosGauss[i / 2] * s;
                ga += pesosGauss[i / 2] * sa;
            }
        }
        p.a = a;
        p.b = b;
        // The weights are for a width of 2, so the sums scale by half the width: f=1 on [0, 4]
        // gives 2 * 2 = 4.
        p.integral = k * radio;
        p.area = ka * radio;
        // The values carry the evaluator's 15-digit rounding: an error below it means
        // nothing, and no piece is asked to do better.
        p.error = std::max({std::fabs((k - g) * radio), std::fabs((ka - ga) * radio),
                            50 * 1e-16 * std::fabs(p.area)});
        return true;
    }

    std::string noConverge(double x, double incertidumbre) {
        return t_.traducirConParametro(
            "La integral no converge cerca de x=%1: la función no está acotada allí o varía "
            "demasiado.",
            textoConIncertidumbre(x, incertidumbre));
    }

    Integral calcular(double a, double b) {
        Integral r;
        if (!std::isfinite(a) || !std::isfinite(b)) {
            r.fallo = t_.traducir("Los extremos de la integral deben ser números finitos.");
            return r;
        }
        if (a == b) {
            r.exito = true;
            return r;
        }
        const bool invertida = a > b;
        if (invertida) std::swap(a, b);
        ancho_ = b / 2 - a / 2;  // half the width: the whole may overflow
        // Pieces that are 0 at every node pass for converged (exp(-x^2) over -1E6..1E6 is 0
        // at the 15 nodes of both halves): the samples of a root search check them, and
        // where one shows a value its piece missed, the integral starts again from pieces
        // between those samples.
        std::vector<double> cortes{a, b};
        for (int intento = 0;; ++intento) {
            std::vector<Pieza> finales;
            double integral = 0, area = 0, error = 0;
            if (!adaptar(cortes, r, finales, integral, area, error)) return r;
            std::sort(finales.begin(), finales.end(),
                      [](const Pieza& p, const Pieza& q) { return p.a < q.a; });
            if (intento == 0 && pasadoPorAlto(finales, a, b, cortes)) continue;
            if (!acotada(finales, a, b)) {
                r.fallo = fallo_;
                return r;
            }
            areaPorSignos(finales, area, error);
            if (!std::isfinite(integral) || !std::isfinite(area)) {
                r.fallo = noConverge(a / 2 + b / 2, (b - a) / 2);
                return r;
            }
            r.exito = true;
            r.integral = invertida ? -integral : integral;
            r.area = area;
            r.error = error;
            return r;
        }
    }

  private:
    // |f| has a corner where f changes sign, and the two rules can agree there on a wrong
    // area (sen(100*x)*cos(x) over -78,1..-26,7: 4E-5 off with an estimate of 2E-11). A
    // piece whose nodes change sign is split at each crossing (narrowed by bisection) and
    // the area is the sum of |the integral| of the parts, on each of which f keeps its sign.
    void areaPorSignos(const std::vector<Pieza>& finales, double& area, double& error) {
        double nueva = 0, errorArea = 0;
        for (const Pieza& p : finales) {
            const double centro = p.a / 2 + p.b / 2, radio = p.b / 2 - p.a / 2;
            std::array<double, 17> x;
            x[0] = p.a;
            for (int i = 0; i < 7; ++i) {
                x[1 + i] = centro - radio * nodos[i];
                x[15 - i] = centro + radio * nodos[i];
            }
            x[8] = centro;
            x[16] = p.b;
            std::array<double, 17> y;
            std::array<std::uint8_t, 17> ok;
            f_.muestras(x.data() + 1, 15, y.data() + 1, ok.data() + 1);
            // The ends are no nodes: their values only when they evaluate.
            ok[0] = f_.valor(x[0], y[0]);
            ok[16] = f_.valor(x[16], y[16]);
            std::vector<double> cortes{p.a};
            for (int i = 0; i + 1 < 17; ++i) {
                if (!ok[i] || !ok[i + 1] || !((y[i] < 0 && y[i + 1] > 0) || (y[i] > 0 && y[i + 1] < 0)))
                    continue;
                double lo = x[i], hi = x[i + 1];
                const bool negativo = y[i] < 0;
                for (int k = 0; k < 200; ++k) {
                    const double m = lo / 2 + hi / 2;
                    if (m <= lo || m >= hi) break;
                    double v;
                    if (!f_.valor(m, v)) break;
                    if (v == 0) {
                        lo = hi = m;
                        break;
                    }
                    ((v < 0) == negativo ? lo : hi) = m;
                }
                const double raiz = lo / 2 + hi / 2;
                if (raiz > cortes.back() && raiz < p.b) cortes.push_back(raiz);
            }
            if (cortes.size() == 1) {
                nueva += p.area;
                errorArea += p.error;
                continue;
            }
            cortes.push_back(p.b);
            double suma = 0, errorSuma = 0;
            bool bien = true;
            for (std::size_t i = 0; i + 1 < cortes.size() && bien; ++i) {
                Pieza q;
                bien = pieza(cortes[i], cortes[i + 1], q);
                suma += std::fabs(q.integral);
                errorSuma += q.error;
            }
            nueva += bien ? suma : p.area;
            errorArea += bien ? errorSuma : p.error;
        }
        area = nueva;
        error = std::max(error, errorArea);
    }

    // The adaptive loop from the pieces between the cuts: false with the failure in r.
    bool adaptar(const std::vector<double>& cortes, Integral& r, std::vector<Pieza>& finales,
                 double& integral, double& area, double& error) {
        std::priority_queue<Pieza> piezas;
        integral = area = error = 0;
        for (std::size_t i = 0; i + 1 < cortes.size(); ++i) {
            if (!(cortes[i] < cortes[i + 1])) continue;
            Pieza p;
            if (!pieza(cortes[i], cortes[i + 1], p)) {
                r.fallo = fallo_;
                return false;
            }
            integral += p.integral;
            area += p.area;
            error += p.error;
            piezas.push(p);
        }
        // Within the tolerance of the integral too where positive and negative parts cancel
        // (sen(30*x)*cos(x) over -41,8..-16,4: integral 0,199, area 13,7), down to a hundredth
        // of the area: below that the pieces' own floor (50 ulps of their area) would never let
        // the sum settle (sen(x) over 0..360 is 0).
        auto tolerancia = [&] {
            return toleranciaIntegral * std::max(std::fabs(integral), 1e-2 * area);
        };
        while (error > tolerancia() && error > DBL_MIN) {
            const Pieza peor = piezas.top();
            const double m = peor.a / 2 + peor.b / 2;
            const double centro = medioSeguro(peor);
            if (static_cast<int>(piezas.size()) >= limiteSubintervalos || m <= peor.a ||
                m >= peor.b) {
                // The target of the integral is out of reach where the values' own rounding
                // (x to 15 digits: 1E-12 of sen(x) near x=36000 in degrees) is above it; the
                // estimate within 1E-12 of the area still vouches for the figures.
                if (error <= toleranciaIntegral * area) break;
                r.fallo = noConverge(centro, (peor.b - peor.a) / 2);
                return false;
            }
            piezas.pop();
            Pieza izq, der;
            if (!pieza(peor.a, m, izq) || !pieza(m, peor.b, der)) {
                r.fallo = fallo_;
                return false;
            }
            integral += izq.integral + der.integral - peor.integral;
            area += izq.area + der.area - peor.area;
            error += izq.error + der.error - peor.error;
            piezas.push(izq);
            piezas.push(der);
        }
        // The running sums drift; the final figures are summed afresh.
        integral = area = error = 0;
        r.subintervalos = static_cast<int>(piezas.size());
        finales.clear();
        finales.reserve(piezas.size());
        while (!piezas.empty()) {
            integral += piezas.top().integral;
            area += piezas.top().area;
            error += piezas.top().error;
            finales.push_back(piezas.top());
            piezas.pop();
        }
        return true;
    }

    // Whether a sample of [a, b] shows |f| far beyond what its piece (sorted by a) took in:
    // then `cortes` are a, those samples and b. A converged piece is close to a polynomial,
    // whose largest value is within some hundreds of its mean.
    bool pasadoPorAlto(const std::vector<Pieza>& finales, double a, double b,
                       std::vector<double>& cortes) {
        // At the plot's step (every refinamientoRaices-th sample of the search).
        const Rejilla rejilla = rejillaRaices(a, b, intervalosMinimos);
        std::vector<double> xs;
        xs.reserve(rejilla.x.size() / refinamientoRaices + 1);
        for (std::size_t i = 0; i < rejilla.x.size(); i += refinamientoRaices)
            if (rejilla.x[i] > a && rejilla.x[i] < b) xs.push_back(rejilla.x[i]);
        std::vector<double> ys(xs.size());
        std::vector<std::uint8_t> ok(xs.size());
        f_.muestras(xs.data(), xs.size(), ys.data(), ok.data());
        bool falta = false;
        for (std::size_t j = 0; j < xs.size() && !falta; ++j) {
            const double v = std::fabs(ys[j]);
            if (!ok[j] || !(v > 0) || !std::isfinite(v)) continue;
            auto p = std::upper_bound(finales.begin(), finales.end(), xs[j],
                                      [](double x, const Pieza& q) { return x < q.a; });
            if (p == finales.begin()) continue;
            --p;
            const double ancho = p->b / 2 - p->a / 2;  // half: the whole may overflow
            falta = v * ancho > 5e3 * p->area;
        }
        if (!falta) return false;
        cortes.clear();
        cortes.push_back(a);
        cortes.insert(cortes.end(), xs.begin(), xs.end());
        cortes.push_back(b);
        return true;
    }

    // A finite sum is no proof of a finite integral: an integrable pole (1/raiz2(x) at 0,
    // ln(abs(x)) at 0) converges to a number that would pass for the integral of a function
    // that has none there. The refinement shows where to look: it only goes this deep
    // (pieces this small beside the interval) at a jump, a kink or a pole, never on a smooth
    // stretch. Around the smallest piece of each such cluster |f| is probed at distances
    // that halve; a bounded function levels off (its steps shrink by 2 or 4 each halving),
    // a pole's steps keep their size or grow.
    static constexpr double profundidadSospechosa = 0x1p-24;
    static constexpr int sondeos = 40;
    static constexpr int ventanaSondeo = 12;
    static constexpr int pasosPolo = 7;

    // `finales` sorted by a.
    bool acotada(const std::vector<Pieza>& finales, double a, double b) {
        const double ancho = 2 * ancho_;
        const double umbral = profundidadSospechosa * ancho_;
        int grupos = 0;
        for (std::size_t i = 0; i < finales.size() && grupos < 20;) {
            if (finales[i].b / 2 - finales[i].a / 2 >= umbral) {
                ++i;
                continue;
            }
            // A run of deep pieces: its smallest one is next to the trouble.
            std::size_t menor = i;
            for (; i < finales.size() && finales[i].b / 2 - finales[i].a / 2 < umbral; ++i)
                if (finales[i].b - finales[i].a < finales[menor].b - finales[menor].a) menor = i;
            ++grupos;
            const Pieza& p = finales[menor];
            if (!acotadaCerca(medioSeguro(p), p.b - p.a, a, b, ancho)) return false;
        }
        return true;
    }

    // Whether |f| levels off toward x on either side (false: the failure is set).
    bool acotadaCerca(double x, double h, double a, double b, double ancho) {
        for (double lado : {-1.0, 1.0}) {
            // From far to near: 4 h 2^(sondeos-1) down to 4 h, where x stands for the pole.
            std::array<double, sondeos> xs;
            int n = 0;
            for (int k = sondeos - 1; k >= 0; --k) {
                const double d = std::ldexp(4 * h, k);
                if (d > ancho / 8) continue;
                const double v = x + lado * d;
                if (v <= a || v >= b) continue;
                xs[n++] = v;
            }
            if (n < ventanaSondeo) continue;
            std::array<double, sondeos> ys;
            std::array<std::uint8_t, sondeos> ok;
            f_.muestras(xs.data(), n, ys.data(), ok.data());
            for (int i = 0; i < n; ++i) {
                if (!ok[i]) {
                    double v;
                    std::string texto;
                    f_.valor(xs[i], v, texto);
                    fallo_ = t_.traducirConParametro("La función falla en x=%1:", aTexto(xs[i])) +
                             "\r\n" + texto;
                    return false;
                }
            }
            const int desde = n - ventanaSondeo;
            bool crece = true;
            for (int i = desde; i + 1 < n && crece; ++i)
                crece = std::fabs(ys[i + 1]) > std::fabs(ys[i]);
            if (!crece) continue;
            // Each of the last steps at least most of the one before: a bounded function's
            // shrink toward its value (by 2 or 4 each halving, also at the end of a smooth
            // rise toward a peak), a pole's keep their size (ln) or grow.
            bool polo = true;
            for (int i = n - pasosPolo - 1; i + 2 < n && polo; ++i) {
                const double paso = std::fabs(ys[i + 1]) - std::fabs(ys[i]);
                const double siguiente = std::fabs(ys[i + 2]) - std::fabs(ys[i + 1]);
                polo = siguiente >= 0.8 * paso;
            }
            const double ultimo = std::fabs(ys[n - 1]) - std::fabs(ys[n - 2]);
            if (polo && ultimo > 1e-9 * std::fabs(ys[n - 1])) {
                fallo_ = t_.traducirConParametro(
                    "La función no está acotada cerca de x=%1: su integral no se calcula.",
                    textoConIncertidumbre(x, 4 * h));
                return false;
            }
        }
        return true;
    }

    static double medioSeguro(const Pieza& p) { return p.a / 2 + p.b / 2; }

    Funcion& f_;
    const Traduccion& t_;
    std::string fallo_;
    double ancho_ = 0;
};

}  // namespace

std::string textoIntegral(double valor, double error) {
    // An integral whose parts cancel to within the estimate is 0 to the digits known; its
    // rounding noise (-2E-12 for sen(x) over 0..3600 in degrees) would pass for a value.
    if (std::fabs(valor) <= error) return aTexto(0.0);
    return textoConIncertidumbre(valor, error / 100);
}

// A new Integrador for each call, so no failure text or width carries over from an earlier
// integral.
Integral integrar(Funcion& f, double a, double b, const Traduccion& t) {
    Integrador i(f, t);
    return i.calcular(a, b);
}

}  // namespace orv
