// SPDX-License-Identifier: GPL-3.0-or-later
#include "analisis/raices.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "analisis/pulido.h"
#include "analisis/textos.h"
#include "engine/numeros.h"

namespace orv {

namespace {

// Enough steps to halve any bracket down to adjacent doubles, subnormals included.
constexpr int maxIteraciones = 2200;
// Two zeros closer than this (relative to max(1, |x|)) with no sign change outside them are
// one zero that touches the axis, seen through the evaluator's rounding as a short noisy
// stretch; a touching zero of a rounded function is known to about half of its digits.
constexpr double anchoTocante = 2e-7;
// At the end of a sign change, |f| this far below the samples' on both sides marks a root; a
// pole or a jump ends with |f| as large as the samples or larger on one side at least. Not
// less: the rounding leaves sen(x) near x=1E8 (degrees) a staircase 2E-9 high, with samples
// of 9E-4 around it.
constexpr double caidaRaiz = 1e-4;
// More sign changes than this on the way from a sample to the end of the function's domain
// are an oscillation the search cannot resolve.
constexpr std::size_t maxCrucesAlBorde = 4;

// The finer sampling of a stretch whose samples turn at every step: each interval is split
// this many times per round, for at most so many rounds and so many samples in all.
constexpr int divisionOscilacion = 16;
constexpr int rondasOscilacion = 6;
constexpr std::size_t presupuestoOscilacion = 400000;
// A sample is not resolved when it is a turn (above or below both neighbours) and lies off
// the line through its neighbours by more than this part of the values' spread over the
// nine samples around it (a sine with fewer than
// five samples to its period; a smooth curve sampled finely stays far below) and by more
// than rounding noise. A pole, a jump or a kink looks the same at every scale: after a
// round of finer samples it is again a run of at most rachaSalto intervals, and is left
// alone; a longer run is an oscillation still not resolved.
constexpr double desvioSinResolver = 0.25;
constexpr double ruidoSinResolver = 1e-12;
constexpr std::size_t rachaSalto = 14;
// A deviation below this part of the largest |f| is checked against the rounding's noise,
// measured as the distance of the rounded values from the plain ones, times the margin.
constexpr double ruidoRelativo = 1e-9;
constexpr double margenRuido = 4;
// A stretch of exact zeros whose edge leaves 0 with |f| below limiteResolucion, and still
// below it a touch's width (anchoTocante) farther out, is underflow (exp(x) below -745, x^200
// near 0), not zeros of the function: a double holds full precision down to about 2,2E-308,
// and what falls below it fades to 0 through subnormals; 1E-290 leaves room for the few
// orders that a product or a power of tiny terms loses on the way there. A zero of the
// function's own leaves the axis at once (abs(x)-x at 0; (abs(x)-x)^2 underflows only within
// 1E-162 of 0).
constexpr double limiteResolucion = 1e-290;
// At most this many samples of a stretch of zeros are evaluated without the rounding.
constexpr long muestrasResolucion = 1024;

int signo(double v) {
    return (v > 0) - (v < 0);
}

double medio(double a, double b) {
    const double m = (a + b) / 2;
    return std::isfinite(m) ? m : a / 2 + b / 2;
}

// The middle of a bracket narrowed to adjacent doubles: in value, except across orders of
// magnitude toward 0, where halving x takes 1075 steps down to the subnormals (1/x toward 0,
// the end of the zeros of x at 0); there the middle in the order of the doubles gets to
// adjacent ones in 64.
double medioBorde(double a, double b) {
    if (a != 0 && b != 0 && std::signbit(a) != std::signbit(b)) return medio(a, b);
    const double ma = std::fabs(a), mb = std::fabs(b);
    if (!(std::min(ma, mb) < std::max(ma, mb) * 0x1p-8)) return medio(a, b);
    const auto u = std::bit_cast<std::uint64_t>(ma), v = std::bit_cast<std::uint64_t>(mb);
    const double m = std::bit_cast<double>(u / 2 + v / 2 + (u & v & 1));
    return std::signbit(a != 0 ? a : b) ? -m : m;
}

// Whether no double lies strictly between a and b.
bool adyacentes(double a, double b) {
    const double m = medio(a, b);
    return m == a || m == b;
}

class Buscador {
  public:
    Buscador(Funcion& f) : f_(f) {}

    Raices buscar(const Rejilla& rejilla, const Muestras& muestras);

  private:
    bool valor(double x, double& y) { return f_.valor(x, y); }
    bool cero(double x) {
        double y;
        return valor(x, y) && y == 0;
    }
    // Narrows [si, no] (either order) to adjacent doubles: `si` keeps the property.
    template <class P>
    void biseccion(double& si, double& no, P propiedad) {
        for (int i = 0; i < maxIteraciones; ++i) {
            const double m = medioBorde(si, no);
            if (m == si || m == no) return;
            (propiedad(m) ? si : no) = m;
        }
    }
    // The stretch of exact zeros around z, bounded by izq and der (not zeros).
    void meseta(double izq, double z, double der, double& desde, double& hasta) {
        auto esCero = [&](double x) { return cero(x); };
        double si = z, no = izq;
        biseccion(si, no, esCero);
        desde = si;
        si = z;
        no = der;
        biseccion(si, no, esCero);
        hasta = si;
        if (desde > hasta) std::swap(desde, hasta);
    }
    void agregar(double desde, double hasta, bool tocante) {
        Raiz r;
        r.x = desde <= 0 && hasta >= 0 ? 0.0 : medio(desde, hasta);
        r.incertidumbre = (hasta - desde) / 2;
        // A touching zero is known to fewer digits. Around a crossing every x of the stretch
        // fits the values equally: its middle, or a shorter number in its inner half (the
        // rounding of raiz2(x+5)-2 leaves the zeros from -1,000000000000015 to
        // -0,999999999999975, and -1 is the root).
        r.texto = textoConIncertidumbre(r.x, tocante ? r.incertidumbre : r.incertidumbre / 2);
        r.tocante = tocante;
        r.cero = true;
        raices_.push_back(std::move(r));
    }
    void agregarPunto(double x) {
        Raiz r;
        r.x = x;
        r.texto = aTexto(x);
        raices_.push_back(std::move(r));
    }

    void cambioDeSigno(double a, double fa, double b, double fb, double escala);
    // Whether a sign change between a and b is the rounding's noise (exp(x)-x-1 near 0):
    // tiny beside the largest |f|, one of its signs no farther from 0 than the rounded value
    // lies from the plain one, and no sign change of the plain f.
    bool ruidoDeSigno(double a, double fa, double b, double fb) {
        if (!(std::max(std::fabs(fa), std::fabs(fb)) <= ruidoRelativo * tope_)) return false;
        double pa, pb;
        if (!f_.valorSinRedondeo(a, pa) || !f_.valorSinRedondeo(b, pb)) return false;
        if (signo(pa) == 0 || signo(pa) != signo(pb)) return false;
        return std::fabs(fa) <= margenRuido * std::fabs(fa - pa) ||
               std::fabs(fb) <= margenRuido * std::fabs(fb - pb);
    }
    void contarCambio(double a, double fa, double b, double fb, double escala);
    void minimoDeModulo(double a, double fa, double b, double fb, double c, double fc);
    void tocanteSinCero(double a, double b, double c, double mb, int s, double ancho0);
    void bordeDeDominio(double si, double no);
    void muestraCero(long i, long j);
    bool bajoResolucion(long i, long j);
    // Whether f, 0 at `si` and fno at the adjacent double `no`, fades to 0 there by underflow.
    bool desvanece(double si, double no, double fno) {
        if (fno == 0 || !(std::fabs(fno) < limiteResolucion)) return false;
        const double lejos =
            no + std::copysign(anchoTocante * std::max(1.0, std::fabs(no)), no - si);
        double v;
        return valor(lejos, v) && std::fabs(v) < limiteResolucion;
    }
    void unirTocantes(std::vector<Raiz>& raices);
    void unirCruces(std::vector<Raiz>& raices);

    Funcion& f_;
    const double* x_ = nullptr;
    const double* y_ = nullptr;
    const std::uint8_t* ok_ = nullptr;
    long n_ = 0;
    double paso_ = 0;
    double tope_ = 0;  // the largest |f| of the samples
    // Enough roots found to fill the list (with room for repeats): the rest are counted.
    bool soloContar_ = false;
    std::size_t contadas_ = 0;
    std::vector<Raiz> raices_;
    std::optional<double> oscilacion_;
    std::optional<std::pair<double, double>> tramoCero_;
    bool tramoBajoResolucion_ = false;
};

// Brent's method with no tolerance of its own: it stops when the bracket cannot shrink,
// then bisection makes its ends adjacent doubles.
// `escala`: the size of |f| at the samples around the bracket.
void Buscador::cambioDeSigno(double a, double fa, double b, double fb, double escala) {
    if (ruidoDeSigno(a, fa, b, fb)) return;
    if (soloContar_) {
        contarCambio(a, fa, b, fb, escala);
        return;
    }
    const double a0 = a, fa0 = fa, b0 = b, fb0 = fb;
    const double anchoInicial = std::fabs(b - a);
    // The sign-change bracket, apart from Brent's own bookkeeping.
    double lo = a, flo = fa, hi = b, fhi = fb;
    auto anotar = [&](double x, double fx) {
        if (signo(fx) == signo(flo)) {
            lo = x;
            flo = fx;
        } else {
            hi = x;
            fhi = fx;
        }
    };
    double c = b, fc = fb, d = b - a, e = d;
    for (int it = 0; it < maxIteraciones; ++it) {
        if (signo(fb) == signo(fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 =
            2 * DBL_EPSILON * std::fabs(b) + std::numeric_limits<double>::denorm_min();
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1) break;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            const double min1 = 3 * xm * q - std::fabs(tol1 * q);
            const double min2 = std::fabs(e * q);
            if (2 * p < std::min(min1, min2) && std::isfinite(p / q)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        if (!valor(b, fb)) return;  // a failure inside: a gap, not a root
        if (fb == 0) {
            double desde, hasta;
            meseta(lo, b, hi, desde, hasta);
            agregar(desde, hasta, false);
            return;
        }
        anotar(b, fb);
        // A pole: the bracket has closed in and |f| only grew.
        if (std::fabs(hi - lo) <= 1e-9 * anchoInicial &&
            std::min(std::fabs(flo), std::fabs(fhi)) > escala)
            return;
    }
    // The last ulps by bisection.
    for (int it = 0; it < maxIteraciones && !adyacentes(lo, hi); ++it) {
        const double m = medio(lo, hi);
        double fm;
        if (!valor(m, fm)) return;
        if (fm == 0) {
            double desde, hasta;
            meseta(lo, m, hi, desde, hasta);
            agregar(desde, hasta, false);
            return;
        }
        anotar(m, fm);
    }
    // Or, far out (|x| beyond 1E6), within the steps the 15 digits of x leave at the
    // bracket's slope (sen(x) in degrees past 1E9: a staircase 1,6E-7 high beside samples of
    // 9E-4); a jump's slope over the bracket is its height over a sample step, far above
    // any such step.
    const double pendiente = std::fabs((fb0 - fa0) / (b0 / 2 - a0 / 2)) / 2;
    const double escalon =
        std::fabs(lo) > 1e6 ? std::min(100 * pendiente * 1e-15 * std::fabs(lo), 1e-2 * escala)
                            : 0;
    if (std::max(std::fabs(flo), std::fabs(fhi)) > std::max(caidaRaiz * escala, escalon)) return;
    if (std::min(lo, hi) <= 0 && std::max(lo, hi) >= 0) {
        agregarPunto(0);
        return;
    }
    // A side far nearer to zero than the other is a zero that the rounding left a residue
    // on (sen(x*20) at 9 is 1,2E-16 while x*20 rounds to 180): the stretch where f keeps
    // that value is taken, and the root is its middle.
    const bool bajoLo = std::fabs(flo) <= std::fabs(fhi);
    const double cerca = bajoLo ? lo : hi, fe = bajoLo ? flo : fhi, fo = bajoLo ? fhi : flo;
    if (std::fabs(fe) <= 0.5 * std::fabs(fo)) {
        // Away from the crossing: toward the first sample on e's side.
        double lejos = signo(fa0) == signo(fe) ? a0 : b0;
        // A sample may lie on the stretch itself: look further out until f differs.
        double wl;
        for (int k = 0; k < 60 && valor(lejos, wl) && wl == fe; ++k)
            lejos = cerca - 2 * (cerca - lejos);
        double si = cerca, no = lejos;
        biseccion(si, no, [&](double v) {
            double w;
            return valor(v, w) && w == fe;
        });
        const double desde = std::min(cerca, si), hasta = std::max(cerca, si);
        Raiz r;
        r.x = desde <= 0 && hasta >= 0 ? 0.0 : medio(desde, hasta);
        r.incertidumbre = (hasta - desde) / 2;
        r.texto = aTexto(r.x);
        raices_.push_back(std::move(r));
        return;
    }
    agregarPunto(cerca);
}

// Beyond the roots listed only the count matters: a few halvings tell a root (|f| falls
// toward zero) from a pole or a jump (it does not), at a bounded cost per bracket.
void Buscador::contarCambio(double lo, double flo, double hi, double fhi, double escala) {
    for (int it = 0; it < 48; ++it) {
        const double m = medio(lo, hi);
        if (m == lo || m == hi) break;
        double fm;
        if (!valor(m, fm)) return;
        if (fm == 0) {
            ++contadas_;
            return;
        }
        if (signo(fm) == signo(flo)) {
            lo = m;
            flo = fm;
        } else {
            hi = m;
            fhi = fm;
        }
    }
    if (std::max(std::fabs(flo), std::fabs(fhi)) <= caidaRaiz * escala) ++contadas_;
}

// Golden-section search for the minimum of |f| between a and c, b holding the smallest
// sample. It ends at a zero, at a sign change (found between samples), or at a stretch
// where |f| is flat and not zero.
void Buscador::minimoDeModulo(double a, double fa, double b, double fb, double c, double fc) {
    const int s = signo(fb);
    const double ancho0 = c - a;
    double ma = std::fabs(fa), mb = std::fabs(fb), mc = std::fabs(fc);
    constexpr double oro = 0.3819660112501051;
    for (int it = 0; it < maxIteraciones; ++it) {
        const double x = (c - b) > (b - a) ? b + oro * (c - b) : b - oro * (b - a);
        if ((ma == mb && mb == mc) || x == a || x == b || x == c) {
            tocanteSinCero(a, b, c, mb, s, ancho0);
            return;
        }
        double y;
        if (!valor(x, y)) return;
        if (y == 0 || signo(y) != s) {
            // Where the sign of the samples ends on either side of x.
            auto deSigno = [&](double v) {
                double w;
                return valor(v, w) && signo(w) == s;
            };
            double si = a, izq = x;
            biseccion(si, izq, deSigno);
            double si2 = c, der = x;
            biseccion(si2, der, deSigno);
            const double ancho = der - izq;
            if (ancho <= anchoTocante * std::max({1.0, std::fabs(izq), std::fabs(der)})) {
                agregar(izq, der, true);
            } else {
                agregarPunto(izq);
                agregarPunto(der);
            }
            return;
        }
        const double mx = std::fabs(y);
        if (mx < mb) {
            if (x > b) {
                a = b;
                ma = mb;
            } else {
                c = b;
                mc = mb;
            }
            b = x;
            mb = mx;
        } else if (x > b) {
            c = x;
            mc = mx;
        } else {
            a = x;
            ma = mx;
        }
    }
}

// A minimum of |f| that the rounded values narrow to a floor above 0: (x^2-2)^2 bottoms out
// at 1E-28 (x^2 is never 2 to 15 digits), sen(x)^2 at 180 degrees at 1E-29. On the plain
// doubles, narrowed again around b (a < b < c), it is a touching zero when f reaches 0 or
// changes sign there, or when its lowest value v is one a parabola k(x-r)^2 + v leaves
// within `dobles` doubles of x: its pair of complex zeros r +- i*sqrt(v/k) is then closer to
// the axis than the plain doubles' own noise in f can tell (their rounding of f's terms puts
// an exact touch within 1,7 doubles at most over some 400 squares of polynomials, sines,
// tangents, logarithms out to 1E6). Not a root: (x-1/7)^2+1E-30, whose zeros lie 1E-15 off
// the axis, 36 doubles of 1/7; x^2+1; abs(x)+1E-300 (not a parabola: its k from the
// neighbours is 1/d, and sqrt(v/k) is some 1E-154). Nearer than that no double can tell:
// (x^2-2,69)^2+1E-29 reads as a touch.
void Buscador::tocanteSinCero(double a, double b, double c, double mb, int s, double ancho0) {
    constexpr double dobles = 4;
    if (soloContar_ || !(mb > 0) || !std::isfinite(b)) return;
    double x = b, v;
    if (!f_.valorSinRedondeo(x, v)) return;
    auto tocante = [&](double r, double incertidumbre) {
        Raiz z;
        z.x = r;
        z.incertidumbre = incertidumbre;
        z.texto = textoConIncertidumbre(r, incertidumbre);
        z.tocante = true;
        raices_.push_back(std::move(z));
    };
    // A bracket a few of the 15th digits wide at least: the rounded floor may be flat.
    const double holgura = 1e-13 * std::max(std::fabs(b), ancho0 * 1e-6);
    double lo = std::min(a, b - holgura), hi = std::max(c, b + holgura);
    // The parabola's k, from the plain f a ten-millionth of the samples' span away.
    const double d = 1e-7 * std::max(std::fabs(b), ancho0);
    auto curvatura = [&](double r, double& k) {
        double fl, fr;
        if (!f_.valorSinRedondeo(r - d, fl) || !f_.valorSinRedondeo(r + d, fr)) return false;
        if (signo(fl) != s || signo(fr) != s) return false;
        k = std::min(std::fabs(fl), std::fabs(fr)) / d / d;
        return std::isfinite(k) && k > 0;
    };
    double k;
    if (!curvatura(b, k)) return;
    // Most minima are nowhere near the axis (x^2+1): the rounded floor itself is already more
    // than a parabola 1E-10 of x off the axis, and the plain search is not worth its steps.
    // Nor where the floor is above the rounding's noise: x^4-4*x^2+4 at raiz2(2), whose terms
    // of 16 blur f by 1E-14, is one the plain f crosses or reaches 0 at.
    const double lejos = 1e-10 * std::max(std::fabs(b), ancho0);
    if (!(mb <= k * lejos * lejos) && !(mb <= 4 * std::fabs(std::fabs(v) - mb))) return;
    // The rounded floor leaves x known to where k(x-r)^2 rises above it.
    const double incertidumbre = 2 * std::sqrt(mb / k);
    // Golden-section search on the plain |f|.
    constexpr double oro = 0.3819660112501051;
    double mx = std::fabs(v);
    for (int it = 0; it < 400 && signo(v) == s; ++it) {
        const double t = (hi - x) > (x - lo) ? x + oro * (hi - x) : x - oro * (x - lo);
        if (t == lo || t == x || t == hi) break;
        double y;
        if (!f_.valorSinRedondeo(t, y)) return;
        if (signo(y) != s) {
            x = t;
            v = y;
            break;
        }
        if (std::fabs(y) < mx) {
            (t > x ? lo : hi) = x;
            x = t;
            v = y;
            mx = std::fabs(y);
        } else {
            (t > x ? hi : lo) = t;
        }
    }
    if (signo(v) != s) {
        tocante(x, incertidumbre);
        return;
    }
    const double ulp = std::nextafter(std::fabs(x), INFINITY) - std::fabs(x);
    const double h = dobles * ulp;
    if (std::fabs(v) <= k * h * h) tocante(x, std::max(incertidumbre, h));
}

// Between a sample that evaluates and one that fails: a zero exactly at the end of the
// domain (the ends of a conic's half, raiz2(x) at 0) is a root. On the way to the end f may
// change sign: x^2-2 sampled at 0 and at 1E197, where x^2 overflows, crosses at raiz2(2);
// sen(1/x) toward 0 crosses without end, more often than any sampling can tell apart.
void Buscador::bordeDeDominio(double si, double no) {
    if (soloContar_) return;
    const double muestra = si, fuera = no;
    struct Punto {
        double x, y;
    };
    std::vector<Punto> camino;
    double y0;
    if (valor(muestra, y0)) camino.push_back({muestra, y0});
    biseccion(si, no, [&](double v) {
        double w;
        if (!valor(v, w)) return false;
        camino.push_back({v, w});
        return true;
    });
    std::size_t cambios = 0;
    const Punto* previo = nullptr;
    for (const Punto& q : camino) {
        if (q.y == 0) continue;
        if (previo && signo(previo->y) != signo(q.y)) {
            // The nearest crossings are brackets like any other; past a few the sign flips
            // faster than the bracket shrinks.
            if (++cambios <= maxCrucesAlBorde)
                cambioDeSigno(previo->x, previo->y, q.x, q.y,
                              std::max(std::fabs(previo->y), std::fabs(q.y)));
        }
        previo = &q;
    }
    // The end, to the digits a millionth of the samples' step leaves it.
    if (cambios > maxCrucesAlBorde && !oscilacion_) {
        double x = 0;
        aNumero(textoConIncertidumbre(no, 1e-6 * std::fabs(fuera - muestra)), x);
        oscilacion_ = x;
    }
    double fe;
    if (!valor(si, fe) || fe != 0) return;
    double hasta = muestra;
    if (cero(muestra)) return;  // the sample itself is a zero and is taken on its own
    double desde = si;
    biseccion(desde, hasta, [&](double v) { return cero(v); });
    agregar(std::min(si, desde), std::max(si, desde), false);
}

// Samples i to j, exact zeros over a stretch, may be values too small to tell from 0: an edge
// of the stretch is underflow, or f without the rounding is not 0 at one of them.
bool Buscador::bajoResolucion(long i, long j) {
    auto borde = [&](long cero0, long fuera) {
        if (fuera < 0 || fuera >= n_ || !ok_[fuera]) return false;
        double si = x_[cero0], no = x_[fuera];
        biseccion(si, no, [&](double v) { return cero(v); });
        double v;
        return valor(no, v) && desvanece(si, no, v);
    };
    if (borde(i, i - 1) || borde(j, j + 1)) return true;
    const long salto = std::max(1L, (j - i) / muestrasResolucion);
    for (long k = i; k <= j; k += salto) {
        double v;
        if (f_.valorSinRedondeo(x_[k], v) && v != 0) return true;
    }
    return false;
}

// Samples i to j are exact zeros. The signs just outside the stretch tell a crossing from a
// touch, and a sign there other than the neighbouring sample's hides one more root between.
void Buscador::muestraCero(long i, long j) {
    // Three samples in a row or more over a step at least: the graph lies on the axis over a
    // stretch (f - f, 0*x), which holds no isolated root to name. Narrower, the samples are
    // the quarter octaves or finer ones crowded into the flat bottom of a touch.
    if (j - i >= 2 && !(x_[j] - x_[i] < paso_)) {
        // Said once, within the interval (the outer samples lie a hair beyond its ends).
        if (!tramoCero_) {
            tramoCero_ = {std::clamp(x_[i], x_[1], x_[n_ - 2]),
                          std::clamp(x_[j], x_[1], x_[n_ - 2])};
            tramoBajoResolucion_ = bajoResolucion(i, j);
        }
        return;
    }
    if (soloContar_) {
        ++contadas_;
        return;
    }
    double desde = x_[i], hasta = x_[j];
    const long n = n_;
    double escala = 0;
    for (long k = std::max(0L, i - 2); k <= std::min(n - 1, j + 2); ++k)
        if (ok_[k]) escala = std::max(escala, std::fabs(y_[k]));
    int antes = 0, despues = 0;
    bool oculta = false;  // a crossing found between a neighbouring sample and the stretch
    bool desvanecida = false;  // an edge is underflow: the zeros may be none (exp(-1/x^2))
    if (i > 0 && ok_[i - 1]) {
        double si = x_[i], no = x_[i - 1];
        biseccion(si, no, [&](double v) { return cero(v); });
        desde = si;
        double fno;
        if (valor(no, fno)) {
            desvanecida = desvanece(si, no, fno);
            antes = signo(fno);
            if (antes != 0 && antes != signo(y_[i - 1])) {
                oculta = true;
                cambioDeSigno(x_[i - 1], y_[i - 1], no, fno, escala);
            }
        }
    }
    if (j + 1 < n && ok_[j + 1]) {
        double si = x_[j], no = x_[j + 1];
        biseccion(si, no, [&](double v) { return cero(v); });
        hasta = si;
        double fno;
        if (valor(no, fno)) {
            desvanecida = desvanecida || desvanece(si, no, fno);
            despues = signo(fno);
            if (despues != 0 && despues != signo(y_[j + 1])) {
                oculta = true;
                cambioDeSigno(no, fno, x_[j + 1], y_[j + 1], escala);
            }
        }
    }
    // A crossing or a touch by the neighbouring samples: right beside the stretch the
    // rounding's noise may have either sign.
    const bool cambia =
        i > 0 && j + 1 < n && ok_[i - 1] && ok_[j + 1] && signo(y_[i - 1]) != signo(y_[j + 1]);
    // Without a sign change, zeros that underflow may hide a touch or none at all
    // (exp(-1/x^2) beside 0, where it fails): the stretch is said instead of a root. Around 0
    // they are taken for the touch there, as the powers of x have it (x^50).
    if (desvanecida && !oculta && !cambia && !(desde <= 0 && hasta >= 0)) {
        if (!tramoCero_) {
            tramoCero_ = {std::clamp(desde, x_[1], x_[n - 2]), std::clamp(hasta, x_[1], x_[n - 2])};
            tramoBajoResolucion_ = true;
        }
        return;
    }
    const bool tocante = !cambia && !(oculta && antes != 0 && despues != 0 && antes != despues);
    // A touch cut by an end of the interval: where the plain |f| is least at that end, the
    // bottom lies beyond it (1-cos(x^2) from 0,001, whose rounded values are 0 up to 0,00116,
    // touches at 0).
    if (tocante && (i <= 1 || j >= n - 2)) {
        const double borde = i <= 1 ? std::max(desde, x_[1]) : std::min(hasta, x_[n - 2]);
        const double otro = i <= 1 ? hasta : desde;
        double fb;
        if (borde != otro && f_.valorSinRedondeo(borde, fb) && fb != 0) {
            bool fuera = true;
            for (int k = 1; k <= 16 && fuera; ++k) {
                double v;
                const double xk = borde + (otro - borde) * k / 16;
                fuera = f_.valorSinRedondeo(xk, v) && std::fabs(fb) <= std::fabs(v) &&
                        (k < 16 || std::fabs(fb) < std::fabs(v));
            }
            if (fuera) return;
        }
    }
    agregar(desde, hasta, tocante);
}

// Roots closer together than anchoTocante and a step, between which and just outside which the plain
// doubles keep one sign, are one touch seen through the rounding's noise: x^2 and 2*x-1
// differ by (x-1)^2, whose rounded value crosses 0 and back within 4E-8 of 1. A true pair
// of crossings that close ((x-1)^2-1E-14) dips below the axis in plain doubles too.
void Buscador::unirTocantes(std::vector<Raiz>& raices) {
    std::vector<Raiz> unidas;
    for (std::size_t i = 0; i < raices.size();) {
        std::size_t j = i;
        const double x0 = raices[i].x;
        // Within a step of the samples too: far out the relative width is wide (sen(x) at 1E9
        // has its roots 1,8E-7 apart).
        while (j + 1 < raices.size() && raices[j + 1].x - x0 < paso_ &&
               raices[j + 1].x - x0 <= anchoTocante * std::max(1.0, std::fabs(x0)))
            ++j;
        bool unir = j > i;
        const double ancho = raices[j].x - x0;
        double margen = ancho;
        for (std::size_t k = i; k <= j; ++k) margen = std::max(margen, raices[k].incertidumbre);
        int s = 0;
        // Just outside, then between each two.
        auto mismoSigno = [&](double v) {
            double y;
            if (!f_.valorSinRedondeo(v, y) || y == 0) return false;
            if (s == 0) s = signo(y);
            return signo(y) == s;
        };
        // Between them the plain f may be noise as well (ln(1+x)-x within 1,5E-8 of 0): a value
        // no farther from 0 than the rounded values lie from the plain ones there is none of a
        // dip.
        if (unir) unir = mismoSigno(x0 - margen) && mismoSigno(raices[j].x + margen);
        std::vector<double> plano;
        double ruido = 0;
        for (std::size_t k = i; unir && k < j; ++k) {
            const double m = medio(raices[k].x, raices[k + 1].x);
            double y, r;
            unir = f_.valorSinRedondeo(m, y) && valor(m, r);
            plano.push_back(y);
            ruido = std::max(ruido, std::fabs(r - y));
        }
        for (std::size_t k = i; unir && k < j; ++k) {
            const double y = plano[k - i];
            unir = std::fabs(y) <= margenRuido * ruido || signo(y) == s;
        }
        if (!unir) {
            unidas.push_back(std::move(raices[i]));
            ++i;
            continue;
        }
        Raiz r;
        r.x = medio(x0, raices[j].x);
        r.incertidumbre = ancho / 2 + margen;
        r.texto = textoConIncertidumbre(r.x, r.incertidumbre);
        r.tocante = true;
        unidas.push_back(std::move(r));
        i = j + 1;
    }
    raices = std::move(unidas);
}

// Roots closer together than a step, around and between which every value of f is the
// rounding's noise, with the plain doubles of one sign on one side and of the other on the
// other, are one crossing of higher order: sen(x)-x*pi/180 (degrees) is some 1E-21 at 1E-5,
// below what the 15 digits of its terms (2E-7) tell, and its rounded values flip sign at
// random for 1E-5 on either side of 0. The plain f, between the roots, changes sign once
// apart from values no larger than the rounding's distance from them; genuine close roots
// ((x-1)^2-1E-14, sen(1/x) near 0) change it at each root, far above that noise.
void Buscador::unirCruces(std::vector<Raiz>& raices) {
    std::vector<Raiz> unidas;
    for (std::size_t i = 0; i < raices.size();) {
        std::size_t j = i;
        const double x0 = raices[i].x;
        while (j + 1 < raices.size() && raices[j + 1].x - x0 < paso_) ++j;
        if (j - i < 2) {
            unidas.push_back(std::move(raices[i]));
            ++i;
            continue;
        }
        const double ancho = raices[j].x - x0;
        double margen = ancho;
        for (std::size_t k = i; k <= j; ++k) margen = std::max(margen, raices[k].incertidumbre);
        // Just outside, between each two, and a little further out.
        std::vector<double> puntos;
        puntos.push_back(x0 - 2 * margen);
        puntos.push_back(x0 - margen);
        for (std::size_t k = i; k < j; ++k) puntos.push_back(medio(raices[k].x, raices[k + 1].x));
        puntos.push_back(raices[j].x + margen);
        puntos.push_back(raices[j].x + 2 * margen);
        std::vector<double> plano(puntos.size()), redondo(puntos.size());
        bool unir = true;
        double ruido = 0;
        for (std::size_t k = 0; unir && k < puntos.size(); ++k) {
            unir = f_.valorSinRedondeo(puntos[k], plano[k]) && valor(puntos[k], redondo[k]) &&
                   std::isfinite(plano[k]) && std::isfinite(redondo[k]);
            ruido = std::max(ruido, std::fabs(redondo[k] - plano[k]));
        }
        const std::size_t ultimo = puntos.size() - 1;
        // The values are noise beside the largest |f| of the samples; both ends stand clear of
        // it with opposite signs.
        const double nivel = margenRuido * ruido;
        if (unir) {
            unir = ruido > 0 && nivel <= ruidoRelativo * tope_ && std::fabs(plano[0]) > nivel &&
                   std::fabs(plano[ultimo]) > nivel && signo(plano[0]) == signo(redondo[0]) &&
                   signo(plano[ultimo]) == signo(redondo[ultimo]) &&
                   signo(plano[0]) == -signo(plano[ultimo]);
        }
        // Inside, rounded values within the noise, and the plain sign turns once.
        int cambios = 0;
        int previo = signo(plano[0]);
        std::size_t antes = 0, despues = ultimo;
        for (std::size_t k = 1; unir && k < ultimo; ++k) {
            if (std::fabs(redondo[k]) > nivel && std::fabs(plano[k]) > nivel) {
                unir = signo(redondo[k]) == signo(plano[k]) || k == 1 || k + 1 == ultimo;
            }
            if (std::fabs(plano[k]) <= nivel) continue;
            if (k > 1 && k + 1 < ultimo && std::fabs(redondo[k]) > nivel &&
                signo(redondo[k]) != signo(plano[k]))
                unir = false;
            if (signo(plano[k]) != previo) {
                ++cambios;
                despues = k;
            }
            if (cambios == 0) antes = k;
            previo = signo(plano[k]);
        }
        if (unir && signo(plano[ultimo]) != previo) {
            ++cambios;
            if (cambios == 1) despues = ultimo;
        }
        if (!unir || cambios != 1) {
            unidas.push_back(std::move(raices[i]));
            ++i;
            continue;
        }
        // Where the plain f leaves the sign of each side: the root is the middle between.
        const int sa = signo(plano[0]);
        auto deSigno = [&](double v, int s) {
            double w;
            return f_.valorSinRedondeo(v, w) && signo(w) == s;
        };
        double si = puntos[antes], no = puntos[despues];
        biseccion(si, no, [&](double v) { return deSigno(v, sa); });
        const double izq = si;
        si = puntos[despues];
        no = puntos[antes];
        biseccion(si, no, [&](double v) { return deSigno(v, -sa); });
        const double der = si;
        Raiz r;
        r.x = izq <= 0 && der >= 0 ? 0.0 : medio(izq, der);
        r.incertidumbre = std::max(r.x - x0, raices[j].x - r.x);
        r.texto = textoConIncertidumbre(r.x, r.incertidumbre);
        r.cero = true;
        unidas.push_back(std::move(r));
        i = j + 1;
    }
    raices = std::move(unidas);
}

Raices Buscador::buscar(const Rejilla& rejilla, const Muestras& muestras) {
    Raices resultado;
    if (rejilla.x.empty() || muestras.y.size() != rejilla.x.size() ||
        muestras.ok.size() != rejilla.x.size())
        return resultado;
    x_ = rejilla.x.data();
    y_ = muestras.y.data();
    ok_ = muestras.ok.data();
    n_ = static_cast<long>(rejilla.x.size());
    paso_ = rejilla.paso;
    for (long i = 0; i < n_; ++i)
        if (ok_[i] && std::isfinite(y_[i])) tope_ = std::max(tope_, std::fabs(y_[i]));
    const long m = n_ - 1;
    if (std::none_of(muestras.ok.begin(), muestras.ok.end(), [](std::uint8_t v) { return v; })) {
        resultado.aviso.sinValores = true;
        double y;
        f_.valor(x_[n_ / 2], y, resultado.aviso.fallo);
        return resultado;
    }

    // The samples the loop below does anything at, marked first in one pass without
    // branches (most samples are none of these): an exact zero, a sign change or a change
    // of domain to the next sample, a sample no farther from 0 than both neighbours.
    std::vector<std::uint8_t> mirar(static_cast<std::size_t>(n_), 1);
    for (long i = 1; i < m; ++i) {
        const double a = y_[i - 1], v = y_[i], d = y_[i + 1];
        const bool oa = ok_[i - 1], ov = ok_[i], od = ok_[i + 1];
        const bool cero = ov & (v == 0);
        const bool cambio = ov & od & (d != 0) & (signo(v) != signo(d));
        const bool borde = ov != od;
        const double mv = std::fabs(v);
        const bool minimo = oa & ov & od & (mv <= std::fabs(a)) & (mv <= std::fabs(d));
        mirar[static_cast<std::size_t>(i)] = cero | cambio | borde | minimo;
    }
    for (long i = 0; i <= m; ++i) {
        if (!mirar[static_cast<std::size_t>(i)]) continue;
        if (!soloContar_ && raices_.size() >= limiteRaices + 20) soloContar_ = true;
        if (ok_[i] && y_[i] == 0) {
            long j = i;
            while (j + 1 <= m && ok_[j + 1] && y_[j + 1] == 0) ++j;
            muestraCero(i, j);
            i = j;
            continue;
        }
        if (i == m) break;
        if (ok_[i] && ok_[i + 1]) {
            if (y_[i + 1] != 0 && signo(y_[i]) != signo(y_[i + 1])) {
                // The neighbours count too: the brackets beyond the ends are a hair wide.
                double escala = 0;
                for (long k = std::max(0L, i - 1); k <= std::min(m, i + 2); ++k)
                    if (ok_[k]) escala = std::max(escala, std::fabs(y_[k]));
                cambioDeSigno(x_[i], y_[i], x_[i + 1], y_[i + 1], escala);
            }
        } else if (ok_[i] != ok_[i + 1]) {
            if (ok_[i])
                bordeDeDominio(x_[i], x_[i + 1]);
            else
                bordeDeDominio(x_[i + 1], x_[i]);
        }
        if (i > 0 && ok_[i - 1] && ok_[i] && ok_[i + 1] && y_[i] != 0) {
            const double yi = std::fabs(y_[i]);
            const double ya = std::fabs(y_[i - 1]), yb = std::fabs(y_[i + 1]);
            // The cheap test first: most samples are no minimum of |f|.
            if (yi <= ya && yi <= yb && (yi < ya || yi < yb) &&
                signo(y_[i - 1]) == signo(y_[i]) && signo(y_[i + 1]) == signo(y_[i]))
                minimoDeModulo(x_[i - 1], y_[i - 1], x_[i], y_[i], x_[i + 1], y_[i + 1]);
        }
    }

    // In order, without the same zero found twice (from two neighbouring minima, or from a
    // sample and the end of the domain beside it).
    std::sort(raices_.begin(), raices_.end(),
              [](const Raiz& p, const Raiz& q) { return p.x < q.x; });
    std::vector<Raiz> unicas;
    for (Raiz& r : raices_) {
        if (!unicas.empty()) {
            const Raiz& u = unicas.back();
            // The rounding's noise around one root can cross zero more than once: crossings
            // closer than the 15 digits can tell apart are one root, taken where f is an
            // exact zero when one of them is.
            const double cerca = std::max(u.incertidumbre, r.incertidumbre) +
                                 1e-13 * std::max({1e-3, std::fabs(u.x), std::fabs(r.x)});
            if (r.x - u.x <= cerca || r.texto == u.texto) {
                if (r.cero && !u.cero) unicas.back() = std::move(r);
                continue;
            }
        }
        unicas.push_back(std::move(r));
    }
    unirCruces(unicas);
    unirTocantes(unicas);
    pulirRaices(f_, unicas);
    if (unicas.size() > limiteRaices) {
        resultado.mas = unicas.size() - limiteRaices;
        unicas.resize(limiteRaices);
    }
    resultado.mas += contadas_;
    resultado.raices = std::move(unicas);
    resultado.aviso.oscilacion = oscilacion_;
    resultado.aviso.tramoCero = tramoCero_;
    resultado.aviso.tramoBajoResolucion = tramoBajoResolucion_;
    return resultado;
}

// The intervals (between samples i and i + 1) around a sample that is not resolved.
// Only the samples `revisar` marks are looked at, when given.
// `f` and `tope` (the largest |f| of the samples) tell the rounding's noise: a sample whose
// deviation is tiny beside `tope` is looked at on the plain doubles too, and a deviation no
// larger than the rounding's own there is noise, not an oscillation (exp(x)-x-1 within 2E-7
// of 0 is some 1E-14, which the 15 digits of exp(x) and of x+1 blur by 1E-15).
std::vector<std::uint8_t> intervalosSinResolver(const std::vector<double>& x,
                                                const std::vector<double>& y,
                                                const std::vector<std::uint8_t>& ok,
                                                const std::vector<std::uint8_t>* revisar,
                                                bool& alguno, Funcion& f, double tope) {
    const std::size_t n = y.size();
    std::vector<std::uint8_t> marca(n > 0 ? n - 1 : 0, 0);
    alguno = false;
    // How far the rounded values of the nine samples around i lie from the plain ones, times
    // a margin for the samples where the two happen to agree.
    auto ruidoDe = [&](std::size_t i) {
        double r = 0;
        for (std::size_t k = i >= 4 ? i - 4 : 0; k <= std::min(n - 1, i + 4); ++k) {
            if (!ok[k]) continue;
            double p;
            if (!f.valorSinRedondeo(x[k], p)) return std::numeric_limits<double>::infinity();
            r = std::max(r, std::fabs(y[k] - p));
        }
        return margenRuido * r;
    };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Only a turn can lie off the line by that much (a jump in a monotone stretch is
        // no oscillation): most samples end here.
        const double yi = y[i];
        if (!((yi > y[i - 1] && yi > y[i + 1]) || (yi < y[i - 1] && yi < y[i + 1]))) continue;
        if (revisar && !(*revisar)[i]) continue;
        if (!ok[i - 1] || !ok[i] || !ok[i + 1]) continue;
        const double ancho = x[i + 1] - x[i - 1];
        if (!(ancho > 0)) continue;
        const double t = (x[i] - x[i - 1]) / ancho;
        const double recta = y[i - 1] * (1 - t) + y[i + 1] * t;  // no product overflows
        const double desvio = std::fabs(y[i] - recta);
        // The spread of the nine is at least that of the three: most samples end here.
        const double tres = std::max({y[i - 1], y[i], y[i + 1]}) -
                            std::min({y[i - 1], y[i], y[i + 1]});
        if (!(desvio > desvioSinResolver * tres)) continue;
        double menor = y[i], mayor = y[i];
        for (std::size_t k = i >= 4 ? i - 4 : 0; k <= std::min(n - 1, i + 4); ++k)
            if (ok[k]) {
                menor = std::min(menor, y[k]);
                mayor = std::max(mayor, y[k]);
            }
        if (desvio > desvioSinResolver * (mayor - menor) &&
            desvio > ruidoSinResolver * std::max(std::fabs(menor), std::fabs(mayor)) &&
            !(desvio <= ruidoRelativo * tope && desvio <= ruidoDe(i))) {
            // The whole window: among unresolved samples some fit a line by chance.
            for (std::size_t k = i >= 4 ? i - 4 : 0; k < std::min(n - 1, i + 4); ++k) marca[k] = 1;
            alguno = true;
        }
    }
    // The hair beyond each end is only there for a root at the end itself: finer samples
    // there would find roots outside the interval (sen(1/x) from 0 has them a hair below 0).
    if (marca.size() >= 2) {
        marca.front() = marca.back() = 0;
        alguno = std::find(marca.begin(), marca.end(), 1) != marca.end();
    }
    return marca;
}

// A number in [0, 1) that a counter turns into (splitmix64).
double azar(std::uint64_t n) {
    std::uint64_t z = n * 0x9E3779B97F4A7C15ull + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1p-53;
}

// Where a sample between the equal steps lies off the line between its interval's ends by
// more than a quarter of the values' spread around, the intervals about it are marked (sen(x)
// in degrees at steps of 5000 looks as a smooth wave of nine samples). True when any was.
bool sondearEntreMuestras(const Rejilla& rejilla, const Muestras& muestras,
                          std::vector<std::uint8_t>& marca, Funcion& f, double tope) {
    const std::vector<double>& y = muestras.y;
    const std::vector<std::uint8_t>& ok = muestras.ok;
    const std::size_t n = rejilla.x.size();
    if (muestras.ySondas.size() != rejilla.sondas.size() ||
        muestras.okSondas.size() != rejilla.sondas.size())
        return false;
    bool alguno = false;
    for (std::size_t k = 0; k < rejilla.sondas.size(); ++k) {
        const std::size_t i = rejilla.intervaloSonda[k];
        if (!muestras.okSondas[k] || !ok[i] || !ok[i + 1]) continue;
        const double u = rejilla.fraccionSonda[k];
        const double recta = y[i] * (1 - u) + y[i + 1] * u;
        const double v = muestras.ySondas[k];
        const double desvio = std::fabs(v - recta);
        double menor = v, mayor = v;
        for (std::size_t j = i >= 4 ? i - 4 : 0; j <= std::min(n - 1, i + 5); ++j)
            if (ok[j]) {
                menor = std::min(menor, y[j]);
                mayor = std::max(mayor, y[j]);
            }
        // The rounding's noise, as between the samples (exp(x)-x-1 near 0).
        auto ruido = [&] {
            double r = 0, p;
            for (const auto& [xk, yk] : {std::pair{rejilla.sondas[k], v},
                                         std::pair{rejilla.x[i], y[i]},
                                         std::pair{rejilla.x[i + 1], y[i + 1]}}) {
                if (!f.valorSinRedondeo(xk, p)) return std::numeric_limits<double>::infinity();
                r = std::max(r, std::fabs(yk - p));
            }
            return margenRuido * r;
        };
        if (desvio > desvioSinResolver * (mayor - menor) &&
            desvio > ruidoSinResolver * std::max(std::fabs(menor), std::fabs(mayor)) &&
            !(desvio <= ruidoRelativo * tope && desvio <= ruido())) {
            for (std::size_t j = i >= 5 ? i - 4 : 1; j <= std::min(n - 3, i + 4); ++j) marca[j] = 1;
            alguno = true;
        }
    }
    return alguno;
}

// Calls cada(i, j) for each run [i, j) of marked intervals, in order; cada may unmark it.
template <class Cada>
void porRachas(const std::vector<std::uint8_t>& marca, Cada cada) {
    for (std::size_t i = 0; i < marca.size();) {
        if (!marca[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < marca.size() && marca[j]) ++j;
        cada(i, j);
        i = j;
    }
}

// Unmarks the short runs: after a round of finer samples they are a pole, a jump or a kink.
void soltarSaltos(std::vector<std::uint8_t>& marca) {
    porRachas(marca, [&](std::size_t i, std::size_t j) {
        if (j - i <= rachaSalto)
            std::fill(marca.begin() + static_cast<long>(i), marca.begin() + static_cast<long>(j), 0);
    });
}

// The grid and samples refined where they are not resolved; false when they all are.
bool refinarSinResolver(Funcion& f, const Rejilla& rejilla, const Muestras& muestras,
                     Rejilla& fina, Muestras& finas,
                     std::optional<std::pair<double, double>>& sinResolver) {
    bool alguno = false;
    double tope = 0;
    for (std::size_t i = 0; i < muestras.y.size(); ++i)
        if (muestras.ok[i] && std::isfinite(muestras.y[i]))
            tope = std::max(tope, std::fabs(muestras.y[i]));
    std::vector<std::uint8_t> marca =
        intervalosSinResolver(rejilla.x, muestras.y, muestras.ok, nullptr, alguno, f, tope);
    if (sondearEntreMuestras(rejilla, muestras, marca, f, tope)) alguno = true;
    if (!alguno) return false;
    fina = rejilla;
    finas = muestras;
    std::size_t gastadas = 0;
    for (int ronda = 0;; ++ronda) {
        const std::vector<double>& x = fina.x;
        // Intervals that can still be split: their ends at least some digits apart.
        std::size_t nuevas = 0;
        for (std::size_t i = 0; i < marca.size(); ++i) {
            const bool divisible =
                x[i + 1] - x[i] > 1e-13 * divisionOscilacion *
                                      std::max({std::fabs(x[i]), std::fabs(x[i + 1]), 1e-300});
            if (!marca[i] || !divisible) continue;
            nuevas += divisionOscilacion - 1;
        }
        const bool agotado = gastadas + nuevas > presupuestoOscilacion;
        if (ronda == rondasOscilacion || nuevas == 0 || agotado) {
            // The runs still marked: past the budget all of them, else the long ones.
            std::size_t primero = marca.size(), ultimo = 0;
            if (ronda > 0) soltarSaltos(marca);
            porRachas(marca, [&](std::size_t i, std::size_t j) {
                if (agotado || ronda == 0 || j - i > rachaSalto) {
                    primero = std::min(primero, i);
                    ultimo = j;
                }
            });
            if (primero < ultimo) {
                // Said within the interval (the outer samples lie a hair beyond its ends).
                const std::size_t n = x.size();
                sinResolver = {std::clamp(x[primero], x[1], x[n - 2]),
                               std::clamp(x[ultimo], x[1], x[n - 2])};
            }
            return true;
        }
        gastadas += nuevas;
        std::vector<double> xn;
        xn.reserve(x.size() + nuevas);
        std::vector<std::size_t> dondeNuevas;
        dondeNuevas.reserve(nuevas);
        // The intervals just outside a long stretch made finer (an oscillation, not a pole):
        // their ends are now checked against close neighbours only, beside which an aliased
        // wave at the old step looks smooth. They are made finer in the next round (such a
        // stretch grows by one a round).
        std::vector<std::size_t> largo(marca.size(), 0);  // of the run an interval is in
        porRachas(marca, [&](std::size_t i, std::size_t j) {
            std::fill(largo.begin() + static_cast<long>(i), largo.begin() + static_cast<long>(j),
                      j - i);
        });
        std::vector<std::size_t> fronteras;
        for (std::size_t i = 0; i < x.size(); ++i) {
            xn.push_back(x[i]);
            if (i + 1 < x.size() && !marca[i] &&
                ((i > 0 && largo[i - 1] > rachaSalto) ||
                 (i + 1 < marca.size() && largo[i + 1] > rachaSalto)))
                fronteras.push_back(xn.size() - 1);
            if (i + 1 == x.size() || !marca[i]) continue;
            const double paso = (x[i + 1] - x[i]) / divisionOscilacion;
            if (!(x[i + 1] - x[i] > 1e-13 * divisionOscilacion *
                                        std::max({std::fabs(x[i]), std::fabs(x[i + 1]), 1e-300})))
                continue;
            for (int k = 1; k < divisionOscilacion; ++k) {
                dondeNuevas.push_back(xn.size());
                // Off the even steps by up to a third of one, at random but the same each
                // time: an oscillation of about the step's period would look as a smooth
                // wave at even (or evenly spread) steps, and pass for resolved.
                const double sesgo = 0.65 * (azar(dondeNuevas.size()) - 0.5);
                xn.push_back(x[i] + paso * (k + sesgo));
            }
        }
        std::vector<double> xs(dondeNuevas.size()), ys(dondeNuevas.size());
        std::vector<std::uint8_t> oks(dondeNuevas.size());
        for (std::size_t k = 0; k < dondeNuevas.size(); ++k) xs[k] = xn[dondeNuevas[k]];
        f.muestras(xs.data(), xs.size(), ys.data(), oks.data());
        std::vector<double> yn(xn.size());
        std::vector<std::uint8_t> okn(xn.size());
        for (std::size_t i = 0, j = 0, k = 0; i < xn.size(); ++i) {
            if (k < dondeNuevas.size() && dondeNuevas[k] == i) {
                yn[i] = ys[k];
                okn[i] = oks[k];
                ++k;
            } else {
                yn[i] = finas.y[j];
                okn[i] = finas.ok[j];
                ++j;
            }
        }
        fina.x = std::move(xn);
        finas.y = std::move(yn);
        finas.ok = std::move(okn);
        // Elsewhere nothing changed: the samples within reach of a new one are looked at.
        std::vector<std::uint8_t> revisar(fina.x.size(), 0);
        for (std::size_t k : dondeNuevas)
            for (std::size_t j = k >= 5 ? k - 5 : 0; j <= std::min(revisar.size() - 1, k + 5); ++j)
                revisar[j] = 1;
        marca = intervalosSinResolver(fina.x, finas.y, finas.ok, &revisar, alguno, f, tope);
        for (std::size_t k : fronteras)
            if (k > 0 && k + 1 < marca.size()) {
                marca[k] = 1;
                alguno = true;
            }
        if (!alguno) return true;
    }
}

}  // namespace

namespace {
// Adds the quarter octaves near 0 to the equal steps of r (n of them over [a, b]; `ancho`:
// b - a is a double).
void agregarOctavas(Rejilla& r, double a, double b, long n, bool ancho);
}  // namespace

Rejilla rejillaRaices(double a, double b, long intervalos) {
    Rejilla r;
    if (!std::isfinite(a) || !std::isfinite(b)) return r;
    if (a > b) std::swap(a, b);
    intervalos = std::clamp(intervalos, intervalosMinimos, limiteIntervalos);
    // A sample a hair beyond each end: the computed zero of sen(x) at 720 lies some 1E-14
    // past 720, so a zero at an end of the interval is found from outside it too.
    // Each end's own: a wide interval's margin at 0 would reach past roots beyond it.
    const double margenA = 1e-13 * std::max(1.0, std::fabs(a));
    const double margenB = 1e-13 * std::max(1.0, std::fabs(b));
    const long n = a == b ? 0 : intervalos * refinamientoRaices;
    // A width beyond the doubles (-1E308 to 1E308) is spread from both ends instead.
    const bool ancho = std::isfinite(b - a);
    auto punto = [&](long i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        return ancho ? a + (b - a) * static_cast<double>(i) / static_cast<double>(n)
                     : a * (1 - t) + b * t;
    };
    r.x.resize(n + 3);
    if (n > 0) r.paso = ancho ? (b - a) / static_cast<double>(n) : b / n - a / n;
    r.x[0] = std::isfinite(a - margenA) ? a - margenA : a;
    for (long i = 0; i <= n; ++i) r.x[i + 1] = n == 0 ? a : punto(i);
    r.x[n + 1] = b;
    r.x[n + 2] = std::isfinite(b + margenB) ? b + margenB : b;
    if (n == 0) return r;
    agregarOctavas(r, a, b, n, ancho);
    // Not the hair beyond each end (the first and the last interval).
    for (std::size_t i = 1; i + 2 < r.x.size(); i += refinamientoRaices) {
        if (!(r.x[i + 1] > r.x[i])) continue;
        const double u = 0.2 + 0.6 * azar(i);
        r.intervaloSonda.push_back(i);
        r.fraccionSonda.push_back(u);
        r.sondas.push_back(r.x[i] + (r.x[i + 1] - r.x[i]) * u);
    }
    return r;
}

namespace {

void agregarOctavas(Rejilla& r, double a, double b, long n, bool ancho) {
    // Near 0 equal steps are coarse beside x itself (sen(1/x) from 0,001 crosses four times
    // in its first step): the quarter octaves below a few steps join them, down to a
    // millionth of a step when 0 is inside, or to the end nearest 0. Wider than the 15
    // digits reach (-1E300..1E300) x near 0 has no sample at all: every quarter octave.
    const double paso = ancho ? (b - a) / static_cast<double>(n) : 0;
    const bool todas = !(b - a <= 1e15);
    // In ascending order: the negative side's magnitudes downward, then the positive upward.
    std::vector<double> octavas;
    for (double lado : {-1.0, 1.0}) {
        const std::size_t inicio = octavas.size();
        // The magnitudes of this side inside (a, b).
        const double lejos = lado > 0 ? b : -a;
        const double cerca = lado > 0 ? a : -b;
        if (lejos <= 0) continue;
        const double desde = todas ? 0 : (cerca > 0 ? cerca : paso * 1e-6);
        const double hasta = todas ? lejos : std::min(lejos, 6 * paso);
        if (!(desde < hasta)) continue;
        const int k0 = desde > 0 ? static_cast<int>(std::floor(std::log2(desde) * 4)) : -1074 * 4;
        for (int k = k0; k <= 1024 * 4; ++k) {
            const double m = std::exp2(k / 4.0);
            if (!std::isfinite(m) || m >= hasta) break;
            if (m > desde) octavas.push_back(lado * m);
        }
        if (lado < 0) {
            std::reverse(octavas.begin() + static_cast<long>(inicio), octavas.end());
            if (todas && 0 > a && 0 < b) octavas.push_back(0);
        }
    }
    if (octavas.empty()) return;
    std::vector<double> todos(r.x.size() + octavas.size());
    std::merge(r.x.begin(), r.x.end(), octavas.begin(), octavas.end(), todos.begin());
    todos.erase(std::unique(todos.begin(), todos.end()), todos.end());
    r.x = std::move(todos);
}

}  // namespace

Muestras muestrear(Funcion& f, const Rejilla& rejilla) {
    // One batch for the samples and the sondas.
    const std::size_t n = rejilla.x.size(), s = rejilla.sondas.size();
    std::vector<double> x(rejilla.x);
    x.insert(x.end(), rejilla.sondas.begin(), rejilla.sondas.end());
    std::vector<double> y(n + s);
    std::vector<std::uint8_t> ok(n + s);
    f.muestras(x.data(), x.size(), y.data(), ok.data());
    Muestras m;
    m.y.assign(y.begin(), y.begin() + static_cast<long>(n));
    m.ok.assign(ok.begin(), ok.begin() + static_cast<long>(n));
    m.ySondas.assign(y.begin() + static_cast<long>(n), y.end());
    m.okSondas.assign(ok.begin() + static_cast<long>(n), ok.end());
    return m;
}

Raices buscarRaices(Funcion& f, const Rejilla& rejilla, const Muestras& muestras) {
    Buscador buscador(f);
    Rejilla fina;
    Muestras finas;
    std::optional<std::pair<double, double>> sinResolver;
    if (muestras.y.size() != rejilla.x.size() || muestras.ok.size() != rejilla.x.size() ||
        !refinarSinResolver(f, rejilla, muestras, fina, finas, sinResolver))
        return buscador.buscar(rejilla, muestras);
    Raices r = buscador.buscar(fina, finas);
    r.aviso.sinResolver = sinResolver;
    return r;
}

Raices buscarRaices(Funcion& f, double a, double b, long intervalos) {
    const Rejilla rejilla = rejillaRaices(a, b, intervalos);
    return buscarRaices(f, rejilla, muestrear(f, rejilla));
}

Intersecciones buscarIntersecciones(Evaluador& evaluador, const Curva& f, const Curva& g,
                                    const Rejilla& rejilla, const Muestras& mf,
                                    const Muestras& mg) {
    Funcion diferencia(evaluador, f, g);
    Muestras d;
    const std::size_t n = std::min(mf.y.size(), mg.y.size());
    d.y.resize(n);
    d.ok.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        d.ok[i] = mf.ok[i] && mg.ok[i];
        d.y[i] = d.ok[i] ? mf.y[i] - mg.y[i] : 0;
    }
    const std::size_t s = std::min(mf.ySondas.size(), mg.ySondas.size());
    if (mf.okSondas.size() >= s && mg.okSondas.size() >= s) {
        d.ySondas.resize(s);
        d.okSondas.resize(s);
        for (std::size_t k = 0; k < s; ++k) {
            d.okSondas[k] = mf.okSondas[k] && mg.okSondas[k];
            d.ySondas[k] = d.okSondas[k] ? mf.ySondas[k] - mg.ySondas[k] : 0;
        }
    }
    Raices raices = buscarRaices(diferencia, rejilla, d);
    Intersecciones resultado;
    resultado.mas = raices.mas;
    resultado.aviso = std::move(raices.aviso);
    resultado.aviso.interseccion = true;
    for (Raiz& r : raices.raices) {
        Interseccion p;
        p.x = std::move(r);
        // A zero of f - g where f itself fails (the end of its domain) is left out.
        if (!diferencia.valorDeF(p.x.x, p.y)) continue;
        // A touch is known to the digits of its text: y is f's there ((1; 1) for x^2 and its
        // tangent 2*x-1, not f at the middle of the noise 3E-8 away).
        double leido;
        if (p.x.tocante && aNumero(p.x.texto, leido) && leido != p.x.x) {
            double y;
            if (diferencia.valorDeF(leido, y)) p.y = y;
        }
        p.textoY = aTexto(p.y);
        resultado.puntos.push_back(std::move(p));
    }
    return resultado;
}

Intersecciones buscarIntersecciones(Evaluador& evaluador, const Curva& f, const Curva& g, double a,
                                    double b, long intervalos) {
    const Rejilla rejilla = rejillaRaices(a, b, intervalos);
    Muestras mf, mg;
    {
        Funcion ff(evaluador, f);
        mf = muestrear(ff, rejilla);
        Funcion fg(evaluador, g);
        mg = muestrear(fg, rejilla);
    }
    return buscarIntersecciones(evaluador, f, g, rejilla, mf, mg);
}

std::string textoMas(const Traduccion& t, std::size_t mas) {
    return t.traducirConParametro("y %1 más", std::to_string(mas));
}

namespace {

std::string conTramo(std::string texto, const std::pair<double, double>& tramo) {
    for (const auto& [marca, valor] : {std::pair{"%1", tramo.first}, std::pair{"%2", tramo.second}})
        if (const std::size_t k = texto.find(marca); k != std::string::npos)
            texto.replace(k, 2, aTexto(valor));
    return texto;
}

}  // namespace

std::string textoAviso(const Traduccion& t, const AvisoBusqueda& aviso) {
    if (aviso.sinValores)
        return t.traducir("La función no tiene valor en ninguna muestra del intervalo:") + "\r\n" +
               aviso.fallo;
    // Every gap of the answer is told, one a line.
    std::string texto;
    auto agregar = [&](std::string linea) {
        if (!texto.empty()) texto += "\r\n";
        texto += linea;
    };
    if (aviso.oscilacion)
        agregar(t.traducirConParametro(
            "Cerca de x=%1 la función cambia de signo más veces de las que la búsqueda distingue: "
            "allí faltan raíces.",
            aTexto(*aviso.oscilacion)));
    if (aviso.sinResolver)
        agregar(conTramo(t.traducir("De x=%1 a x=%2 la función oscila más deprisa de lo que la "
                                    "búsqueda distingue: allí pueden faltar raíces."),
                         *aviso.sinResolver));
    if (aviso.tramoCero) {
        const char* frase =
            aviso.tramoBajoResolucion
                ? (aviso.interseccion
                       ? "De x=%1 a x=%2 la diferencia de los gráficos es demasiado pequeña "
                         "para distinguirla de 0: allí no se distingue dónde se cortan."
                       : "De x=%1 a x=%2 los valores de la función son demasiado pequeños para "
                         "distinguirlos de 0: allí no se distinguen sus raíces.")
                : (aviso.interseccion ? "Los gráficos coinciden de x=%1 a x=%2."
                                      : "La función vale 0 de x=%1 a x=%2: cada x de ese "
                                        "tramo es una raíz.");
        agregar(conTramo(t.traducir(frase), *aviso.tramoCero));
    }
    return texto;
}

}  // namespace orv
