// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/superficie_qt.h"
#include "base/archivo.h"
#include "base/nucleos.h"
#include "base/texto.h"
#include "platform/qt/color_qt.h"

#include "platform/qt/png.h"
#include "platform/qt/texto_qt.h"

#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>

namespace orv {

namespace {

// A text as the surfaces draw it: through the text boundary (a Latin-1 byte of an old document
// is its letter), without the control characters no picture can show and XML forbids.
QString textoVisible(std::string_view texto) {
    QString r = aQString(texto);
    r.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t') || u == 0xFFFE || u == 0xFFFF;
    });
    return r;
}

QPen pluma(Color c) {
    QPen p(aQColor(c), twipsPorPixel);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// The rectangle between two corners in any order, cut to the box: false when nothing of it is
// left or a corner is not a number.
bool rectanguloEnCaja(const QRectF& caja, double X1, double Y1, double X2, double Y2, QPointF& a,
                      QPointF& b) {
    a = QPointF(std::min(X1, X2), std::min(Y1, Y2));
    b = QPointF(std::max(X1, X2), std::max(Y1, Y2));
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    a = QPointF(std::max(a.x(), caja.left()), std::max(a.y(), caja.top()));
    b = QPointF(std::min(b.x(), caja.right()), std::min(b.y(), caja.bottom()));
    return a.x() <= b.x() && a.y() <= b.y();
}

// Cuts the segment to the box (Cohen and Sutherland); false when nothing of it lies inside.
// Points far beyond the surface (the vertices of a conic outside the view, say) would
// otherwise reach the rasteriser with coordinates it cannot hold. Each cut point is computed
// from the line's own ends, so a horizontal or vertical line stays exact however far its
// ends lie.
bool recortar(const QRectF& caja, QPointF& a, QPointF& b) {
    enum : int { izquierda = 1, derecha = 2, arriba = 4, abajo = 8 };
    auto codigo = [&](const QPointF& p) {
        return (p.x() < caja.left() ? izquierda : 0) | (p.x() > caja.right() ? derecha : 0) |
               (p.y() < caja.top() ? arriba : 0) | (p.y() > caja.bottom() ? abajo : 0);
    };
    int ca = codigo(a);
    int cb = codigo(b);
    for (int vueltas = 0; vueltas < 8; ++vueltas) {
        if ((ca | cb) == 0) return true;
        if ((ca & cb) != 0) return false;
        const int fuera = ca != 0 ? ca : cb;
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        QPointF p;
        if (fuera & arriba)
            p = QPointF(a.x() + dx * ((caja.top() - a.y()) / dy), caja.top());
        else if (fuera & abajo)
            p = QPointF(a.x() + dx * ((caja.bottom() - a.y()) / dy), caja.bottom());
        else if (fuera & izquierda)
            p = QPointF(caja.left(), a.y() + dy * ((caja.left() - a.x()) / dx));
        else
            p = QPointF(caja.right(), a.y() + dy * ((caja.right() - a.x()) / dx));
        if (fuera == ca) {
            a = p;
            ca = codigo(a);
        } else {
            b = p;
            cb = codigo(b);
        }
    }
    return (ca | cb) == 0;
}

QRectF cajaSeguraDe(double ancho, double alto) {
    const double margen = std::max(ancho, alto) + 1000;
    return QRectF(-margen, -margen, ancho + 2 * margen, alto + 2 * margen);
}

bool enCaja(const QRectF& caja, QPointF p) {
    return p.x() >= caja.left() && p.x() <= caja.right() && p.y() >= caja.top() &&
           p.y() <= caja.bottom();
}

// QPointF's == (fuzzy), sooner where the numbers are the same: to it, equal finite numbers are
// equal points too.
bool mismoPunto(QPointF a, QPointF b) {
    return (a.x() == b.x() && a.y() == b.y()) || a == b;
}

double cruz(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

}  // namespace

namespace {

// The directions each step from the last but one point allows, as one point at a time would
// work them out, operation for operation: a processor's wider vectors take several steps per
// instruction, each lane rounded as alone. A step of at most the tolerance gives no direction;
// its lanes are computed and never read.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void direccionesPermitidas(const double* __restrict x, const double* __restrict y,
                           double tolerancia, int n, double* __restrict largos2,
                           double* __restrict bajoX, double* __restrict bajoY,
                           double* __restrict altoX, double* __restrict altoY) {
    for (int k = 0; k < n; ++k) {
        const double largo2 = x[k] * x[k] + y[k] * y[k];
        const double largo = std::sqrt(largo2);
        const double seno = tolerancia / largo;
        const double coseno = std::sqrt(1 - seno * seno);
        const double ux = x[k] / largo;
        const double uy = y[k] / largo;
        largos2[k] = largo2;
        bajoX[k] = ux * coseno + uy * seno;
        bajoY[k] = uy * coseno - ux * seno;
        altoX[k] = ux * coseno - uy * seno;
        altoY[k] = uy * coseno + ux * seno;
    }
}

}  // namespace

void TrazoSimplificado::direcciones(QPointF a, QPointF b, int desde, int hasta) {
    Direcciones& d = dir_;
    for (int k = desde; k < hasta; ++k) {
        const QPointF p = k == desde ? b : enEspera_[k - 1];
        d.x[k] = p.x() - a.x();
        d.y[k] = p.y() - a.y();
    }
    direccionesPermitidas(d.x + desde, d.y + desde, tolerancia_, hasta - desde, d.largo2 + desde,
                          d.bajoX + desde, d.bajoY + desde, d.altoX + desde, d.altoY + desde);
}

void TrazoSimplificado::decidir() {
    const int m = esperando_;
    esperando_ = 0;
    int j = 0;
    for (; j < m && puntos_.size() < 2; ++j) {
        puntos_.append(enEspera_[j]);
        conoLibre_ = true;
    }
    if (j == m) return;
    // The last point is kept aside while later ones replace it; the cone likewise.
    QPointF a = puntos_.constData()[puntos_.size() - 2];
    QPointF b = puntos_.constLast();
    direcciones(a, b, j, m);
    const Direcciones& d = dir_;
    const double tolerancia2 = tolerancia_ * tolerancia_;
    QPointF desde = conoDesde_;
    QPointF hasta = conoHasta_;
    bool libre = conoLibre_;
    for (; j < m; ++j) {
        const QPointF c = enEspera_[j];
        const QPointF ab(d.x[j], d.y[j]);
        const QPointF ac = c - a;
        const double ab2 = d.largo2[j];
        // Only a point further along may replace the last one.
        bool cabe = QPointF::dotProduct(ac, ac) >= ab2 && QPointF::dotProduct(ab, ac) > 0;
        QPointF nuevoDesde = desde;
        QPointF nuevoHasta = hasta;
        bool nuevoLibre = libre;
        if (cabe && ab2 > tolerancia2) {
            const QPointF bajo(d.bajoX[j], d.bajoY[j]);
            const QPointF alto(d.altoX[j], d.altoY[j]);
            if (nuevoLibre) {
                nuevoDesde = bajo;
                nuevoHasta = alto;
                nuevoLibre = false;
            } else {
                if (cruz(nuevoDesde, bajo) > 0) nuevoDesde = bajo;
                if (cruz(alto, nuevoHasta) > 0) nuevoHasta = alto;
            }
            cabe = cruz(nuevoDesde, nuevoHasta) >= 0 && cruz(nuevoDesde, ac) >= 0 &&
                   cruz(ac, nuevoHasta) >= 0;
        }
        if (cabe) {
            b = c;
            libre = nuevoLibre;
            desde = nuevoDesde;
            hasta = nuevoHasta;
        } else {
            puntos_.last() = b;
            puntos_.append(c);
            a = b;
            b = c;
            libre = true;
            if (j + 1 < m) direcciones(a, b, j + 1, m);
        }
    }
    puntos_.last() = b;
    conoLibre_ = libre;
    conoDesde_ = desde;
    conoHasta_ = hasta;
}

namespace {

// A cubic from a through b and c to d.
struct Cubica {
    QPointF a, b, c, d;
    QPointF en(double t) const {
        const double s = 1 - t;
        return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
    }
    QPointF derivada(double t) const {
        const double s = 1 - t;
        return 3 * s * s * (b - a) + 6 * s * t * (c - b) + 3 * t * t * (d - c);
    }
    QPointF segunda(double t) const {
        return 6 * (1 - t) * (c - 2 * b + a) + 6 * t * (d - 2 * c + b);
    }
};

double distancia2(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    double t = l2 > 0 ? QPointF::dotProduct(p - a, ab) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

// An interval of the parameter along a line; empty when lo > hi.
struct Tramo {
    double lo = 2;
    double hi = -1;
    void unir(Tramo t) {
        if (t.lo > t.hi) return;
        lo = std::min(lo, t.lo);
        hi = std::max(hi, t.hi);
    }
};

// Where along q0 + u v (vv = v.v, not 0) the line is within r of the point c.
Tramo cercaDePunto(QPointF q0, QPointF v, double vv, QPointF c, double r) {
    const QPointF w = q0 - c;
    const double mitad = QPointF::dotProduct(v, w) / vv;
    const double disc = mitad * mitad - (QPointF::dotProduct(w, w) - r * r) / vv;
    if (disc >= 0) return {-mitad - std::sqrt(disc), -mitad + std::sqrt(disc)};
    return {};
}

// Where along q0 + u v, for u in [0, 1] (vv = v.v, not 0), the line is within r of the segment
// from a along ab (l2 = ab.ab, largo its root), given where it is within r of either end: the
// points within r of a segment are a convex set, so this is one interval.
Tramo dentroDeCapsula(QPointF q0, QPointF v, Tramo cercaDeA, Tramo cercaDeB, QPointF a,
                      QPointF ab, double l2, double largo, double r) {
    Tramo t;
    t.unir(cercaDeA);
    t.unir(cercaDeB);
    // The band along the segment: its projection within the segment, its distance across
    // within r, both linear in u.
    if (l2 > 0) {
        double l = -std::numeric_limits<double>::infinity();
        double h = std::numeric_limits<double>::infinity();
        auto entre = [&](double base, double pendiente, double minimo, double maximo) {
            if (pendiente == 0) {
                if (base < minimo || base > maximo) {
                    l = 1;  // empty
                    h = 0;
                }
                return;
            }
            double u1 = (minimo - base) / pendiente;
            double u2 = (maximo - base) / pendiente;
            if (u1 > u2) std::swap(u1, u2);
            l = std::max(l, u1);
            h = std::min(h, u2);
        };
        entre(QPointF::dotProduct(q0 - a, ab) / l2, QPointF::dotProduct(v, ab) / l2, 0, 1);
        entre(cruz(ab, q0 - a) / largo, cruz(ab, v) / largo, -r, r);
        t.unir({l, h});
    }
    t.lo = std::max(t.lo, 0.0);
    t.hi = std::min(t.hi, 1.0);
    return t;
}

// Fits pieces to a run of samples and checks each one against them.
class Ajuste {
  public:
    Ajuste(const QPointF* p, qsizetype n, double tolerancia, int porUnidad)
        : p_(p),
          n_(n),
          porUnidad_(porUnidad),
          // The check flattens a piece into chords within a fifth of the tolerance of it and
          // holds the chords to the rest.
          flecha_(tolerancia / 5),
          cerca_(tolerancia - flecha_),
          t_(static_cast<std::size_t>(n)) {
        // Each segment's length squared and its root, for every chord held to it.
        l2_.reserve(static_cast<std::size_t>(std::max<qsizetype>(0, n - 1)));
        raiz_.reserve(l2_.capacity());
        for (qsizetype s = 0; s + 1 < n; ++s) {
            const QPointF ab = p[s + 1] - p[s];
            l2_.push_back(QPointF::dotProduct(ab, ab));
            raiz_.push_back(std::sqrt(l2_.back()));
        }
    }

    // Whether one piece from sample i to sample j fits; the piece when it does.
    bool pieza(qsizetype i, qsizetype j, PiezaTrazo& r) {
        const QPointF a = enRejilla(p_[i]);
        const QPointF d = enRejilla(p_[j]);
        if (j == i + 1) return recta(a, d, r), true;
        // Straight first: it writes fewer numbers (unless the middle sample is off already).
        if (distancia2(p_[(i + j) / 2], a, d) <= cerca_ * cerca_) {
            // The samples' places along it: where they stand across it.
            const QPointF ad = d - a;
            const double l2 = QPointF::dotProduct(ad, ad);
            for (qsizetype k = i; k <= j; ++k)
                t_[static_cast<std::size_t>(k)] =
                    l2 > 0 ? std::clamp(QPointF::dotProduct(p_[k] - a, ad) / l2, 0.0, 1.0) : 0;
            if (cumple(i, j, Cubica{a, a + ad / 3, a + 2 * ad / 3, d})) return recta(a, d, r), true;
        }
        // Parameters by the length along the samples, bettered twice by Newton's step towards
        // the points of the cubic nearest to them.
        // The lengths from sample i are the same sums for every j tried from it: kept.
        if (recorridoDesde_ != i) {
            recorridoDesde_ = i;
            recorrido_.assign(1, 0.0);
        }
        for (qsizetype k = i + static_cast<qsizetype>(recorrido_.size()); k <= j; ++k)
            recorrido_.push_back(recorrido_.back() + std::hypot(p_[k].x() - p_[k - 1].x(),
                                                        p_[k].y() - p_[k - 1].y()));
        const double total = recorrido_[static_cast<std::size_t>(j - i)];
        if (!(total > 0)) return false;
        t_[static_cast<std::size_t>(i)] = 0;
        for (qsizetype k = i + 1; k <= j; ++k)
            t_[static_cast<std::size_t>(k)] = recorrido_[static_cast<std::size_t>(k - i)] / total;
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            Cubica c;
            if (!cuadrados(i, j, a, d, c)) return false;
            c.b = enRejilla(c.b);
            c.c = enRejilla(c.c);
            // Far from the samples at their parameters, Newton's steps will not bring it
            // within the tolerance.
            for (qsizetype k = i + 1; k < j; ++k) {
                const QPointF e = c.en(t_[static_cast<std::size_t>(k)]) - p_[k];
                if (QPointF::dotProduct(e, e) > 16 * cerca_ * cerca_) return false;
            }
            if (cumple(i, j, c)) {
                r = {false,         paso(c.b.x()), paso(c.b.y()), paso(c.c.x()),
                     paso(c.c.y()), paso(d.x()),   paso(d.y())};
                return true;
            }
            if (vuelta == 2) break;
            for (qsizetype k = i + 1; k < j; ++k) {
                double& t = t_[static_cast<std::size_t>(k)];
                const QPointF e = c.en(t) - p_[k];
                const QPointF d1 = c.derivada(t);
                const double den =
                    QPointF::dotProduct(d1, d1) + QPointF::dotProduct(e, c.segunda(t));
                if (den > 0) t = std::clamp(t - QPointF::dotProduct(e, d1) / den, 0.0, 1.0);
            }
        }
        return false;
    }

    long long paso(double v) const { return std::llround(v * porUnidad_); }

  private:
    QPointF enRejilla(QPointF q) const {
        return QPointF(static_cast<double>(paso(q.x())) / porUnidad_,
                       static_cast<double>(paso(q.y())) / porUnidad_);
    }
    void recta(QPointF, QPointF d, PiezaTrazo& r) const {
        r = {true, 0, 0, 0, 0, paso(d.x()), paso(d.y())};
    }

    // The least squares cubic from a to d through the samples at their parameters.
    bool cuadrados(qsizetype i, qsizetype j, QPointF a, QPointF d, Cubica& c) const {
        double c11 = 0, c12 = 0, c22 = 0;
        QPointF x1, x2;
        for (qsizetype k = i + 1; k < j; ++k) {
            const double t = t_[static_cast<std::size_t>(k)];
            const double s = 1 - t;
            const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
            const QPointF resto = p_[k] - b0 * a - b3 * d;
            c11 += b1 * b1;
            c12 += b1 * b2;
            c22 += b2 * b2;
            x1 += b1 * resto;
            x2 += b2 * resto;
        }
        const double det = c11 * c22 - c12 * c12;
        if (std::fabs(det) > 1e-9 * c11 * c22) {
            c = {a, (c22 * x1 - c12 * x2) / det, (c11 * x2 - c12 * x1) / det, d};
        } else {
            // Too few samples to tell the control points apart (one between the ends): both
            // the same point.
            const double cc = c11 + 2 * c12 + c22;
            if (!(cc > 0)) return false;
            const QPointF b = (x1 + x2) / cc;
            c = {a, b, b, d};
        }
        return std::isfinite(c.b.x()) && std::isfinite(c.b.y()) && std::isfinite(c.c.x()) &&
               std::isfinite(c.c.y());
    }

    // Flattened into chords no further than flecha_ from the cubic: every chord within cerca_
    // of the samples' polyline, and every sample within cerca_ of a chord. Checked near the
    // chord's place along the run only, which may refuse a piece that would do, never take
    // one that does not.
    bool cumple(qsizetype i, qsizetype j, const Cubica& c) {
        const QPointF s1 = c.a - 2 * c.b + c.c;
        const QPointF s2 = c.b - 2 * c.c + c.d;
        const double curvatura = std::hypot(std::max(std::fabs(s1.x()), std::fabs(s2.x())),
                                            std::max(std::fabs(s1.y()), std::fabs(s2.y())));
        // A chord over a step h of the parameter is within 3/4 h^2 of that bound of the cubic.
        const double cuerdas = std::ceil(std::sqrt(0.75 * curvatura / flecha_));
        if (!(cuerdas <= 4096)) return false;
        const int m = std::max(1, static_cast<int>(cuerdas));
        q_.resize(static_cast<std::size_t>(m) + 1);
        for (int k = 0; k <= m; ++k) q_[static_cast<std::size_t>(k)] = c.en(double(k) / m);
        // Each sample is looked for near the chord at its parameter (t_), each chord near the
        // samples whose parameters fall on it: where the parameters are out of order a piece
        // may be refused that would do, never taken one that does not.
        const double* t = t_.data();
        const qsizetype holgura = 2;
        auto lugar = [&](double u) {
            return static_cast<qsizetype>(std::lower_bound(t + i, t + j + 1, u) - t);
        };
        const double cerca2 = cerca_ * cerca_;
        for (qsizetype s = i; s <= j; ++s) {
            const int centro = std::clamp(static_cast<int>(t[s] * m), 0, m - 1);
            const int margen = 2;
            bool cerca = false;
            // From the chord at the sample's place outwards.
            for (int d = 0; d <= margen && !cerca; ++d)
                for (const int k : {centro - d, centro + d})
                    if (k >= 0 && k < m && (d > 0 || k == centro) &&
                        distancia2(p_[s], q_[static_cast<std::size_t>(k)],
                                   q_[static_cast<std::size_t>(k) + 1]) <= cerca2) {
                        cerca = true;
                        break;
                    }
            if (!cerca) return false;
        }
        std::vector<std::pair<double, double>>& tramos = tramos_;
        qsizetype arriba = lugar(0.0);
        for (int k = 0; k < m; ++k) {
            const QPointF q0 = q_[static_cast<std::size_t>(k)];
            const QPointF q1 = q_[static_cast<std::size_t>(k) + 1];
            // Where the chord ends is where the next one starts: looked up once.
            const qsizetype abajo = arriba;
            arriba = lugar(double(k + 1) / m);
            const qsizetype desde = std::max(i, abajo - holgura);
            const qsizetype hasta = std::min(j - 1, arriba + holgura - 1);
            tramos.clear();
            // Whether the capsules cover the chord does not depend on their order, and a part
            // of them that covers it settles it: they are taken from the one at the chord's
            // middle outwards, kept in order, until they cover it. Neighbouring segments share
            // a sample: where the chord comes near it is found once.
            const QPointF v = q1 - q0;
            const double vv = QPointF::dotProduct(v, v);
            const qsizetype medio = std::clamp((arriba + abajo) / 2 - 1, desde,
                                               std::max(desde, hasta));
            discos_.assign(static_cast<std::size_t>(std::max<qsizetype>(0, hasta - desde + 2)),
                           {3, -3});
            auto disco = [&](qsizetype s) {
                Tramo& d = discos_[static_cast<std::size_t>(s - desde)];
                if (d.lo == 3) d = cercaDePunto(q0, v, vv, p_[s], cerca_);
                return d;
            };
            double cubierto = 0;
            for (qsizetype d = 0; cubierto < 1 && (medio - d >= desde || medio + d <= hasta);
                 ++d) {
                for (const qsizetype s : {medio - d, medio + d}) {
                    if (s < desde || s > hasta || (d == 0 && s != medio)) continue;
                    Tramo tramo;
                    if (vv == 0) {
                        if (distancia2(q0, p_[s], p_[s + 1]) <= cerca_ * cerca_) tramo = {0, 1};
                    } else {
                        const std::size_t e = static_cast<std::size_t>(s);
                        tramo = dentroDeCapsula(q0, v, disco(s), disco(s + 1), p_[s],
                                                p_[s + 1] - p_[s], l2_[e], raiz_[e], cerca_);
                    }
                    if (tramo.lo <= tramo.hi) {
                        const std::pair<double, double> par(tramo.lo, tramo.hi);
                        tramos.insert(std::upper_bound(tramos.begin(), tramos.end(), par), par);
                    }
                }
                cubierto = 0;
                for (const auto& [lo, hi] : tramos) {
                    if (lo > cubierto) break;
                    cubierto = std::max(cubierto, hi);
                }
            }
            if (cubierto < 1) return false;
        }
        return true;
    }

    const QPointF* p_;
    qsizetype n_;
    int porUnidad_;
    double flecha_;
    double cerca_;
    std::vector<double> t_;
    qsizetype recorridoDesde_ = -1;
    std::vector<double> recorrido_;
    std::vector<double> l2_;
    std::vector<double> raiz_;
    std::vector<QPointF> q_;
    std::vector<Tramo> discos_;
    std::vector<std::pair<double, double>> tramos_;
};

}  // namespace

std::vector<PiezaTrazo> ajustarPiezas(const QPointF* puntos, qsizetype cuantos, double tolerancia,
                                      int porUnidad, std::array<long long, 2>& inicio) {
    std::vector<PiezaTrazo> piezas;
    if (cuantos < 1) return piezas;
    Ajuste ajuste(puntos, cuantos, tolerancia, porUnidad);
    inicio = {ajuste.paso(puntos[0].x()), ajuste.paso(puntos[0].y())};
    // Each piece about as long as it fits: first as long as the piece before, then at twice
    // the length until one does not fit, then halved between the last that fitted and the
    // first that did not, to within a sixteenth of its length.
    constexpr qsizetype largoMaximo = 4096;
    qsizetype antes = 8;
    for (qsizetype i = 0; i + 1 < cuantos;) {
        PiezaTrazo mejor{};
        ajuste.pieza(i, i + 1, mejor);
        qsizetype bueno = i + 1;
        qsizetype malo = std::min(cuantos, i + largoMaximo + 1);
        PiezaTrazo p;
        auto probar = [&](qsizetype j) {
            if (!ajuste.pieza(i, j, p)) return malo = j, false;
            mejor = p;
            bueno = j;
            return true;
        };
        if (probar(std::min(i + antes, malo - 1)))
            for (qsizetype largo = 2 * antes;
                 bueno + 1 < malo && probar(std::min(i + largo, malo - 1));)
                largo *= 2;
        while (malo - bueno > std::max<qsizetype>(1, (bueno - i) / 16))
            probar(bueno + (malo - bueno) / 2);
        piezas.push_back(mejor);
        antes = std::max<qsizetype>(2, bueno - i);
        i = bueno;
    }
    return piezas;
}

SuperficiePintor::SuperficiePintor(int ancho, int alto, Trazado trazado)
    : ancho_(ancho),
      alto_(alto),
      cajaSegura_(cajaSeguraDe(anchoDibujable(), altoDibujable())),
      trazado_(trazado),
      trazo_(trazado == Trazado::pagina ? 0 : toleranciaTrazo) {}

SuperficiePintor::~SuperficiePintor() {
    // The derived surface has closed the painter, so the thread has nothing left to paint.
    if (hilo_.joinable()) {
        {
            const std::lock_guard<std::mutex> cerrojo(mutex_);
            parar_ = true;
        }
        hayTrabajo_.notify_one();
        hilo_.join();
    }
}

void SuperficiePintor::Lote::vaciar() {
    ordenes.clear();
    puntos.clear();
    textos.clear();
    imagenes.clear();
}

bool SuperficiePintor::abrir() {
    enBlanco_ = false;
    // A device that is not there is not opened again at every drawing, each time with a
    // warning from Qt.
    if (!abierto_ && dispositivoValido() && pintor_.begin(dispositivo())) {
        abierto_ = true;
        pintor_.setRenderHint(QPainter::Antialiasing);
        // Twip X of pixel i is the centre of that pixel, so one-pixel lines stay crisp.
        pintor_.translate(0.5, 0.5);
        pintor_.scale(1 / twipsPorPixel, 1 / twipsPorPixel);
        enHilo_ = cuadroEntero_ && pintarEnHilo() && !puntosEnTrazo();
    }
    return abierto_;
}

bool SuperficiePintor::preparar() {
    // Opening draws nothing: a new image stays known to be white.
    const bool enBlanco = enBlanco_;
    const bool activo = abrir();
    enBlanco_ = enBlanco;
    return activo;
}

void SuperficiePintor::quizaHilo() {
    // Many drawings without a clear (a redraw after the picture was shown half-way) move to
    // the thread too; the painter is idle between two drawings painted at once.
    constexpr int muchas = 256;
    if (!enHilo_ && ++directas_ == muchas) enHilo_ = pintarEnHilo() && !puntosEnTrazo();
}

void SuperficiePintor::pintar(const Orden& orden) {
    quizaHilo();
    if (!enHilo_) {
        ejecutar(orden, lote_);
        return;
    }
    lote_.ordenes.push_back(orden);
    // Small batches: the thread starts on the first curves while the next ones are drawn (on
    // the 26 graphs of the redraw benchmark a batch of 32 drawings or 512 points paints sooner
    // than one of 512 or 8192, by about a millisecond in six); the white of a new picture goes
    // at once, while the samples are worked out.
    if (orden.clase == Orden::Clase::blanco || lote_.ordenes.size() >= 32 ||
        lote_.puntos.size() >= 512 || !lote_.imagenes.empty())
        if (!enviar()) {
            // No thread: what is queued is painted here, and all that follows.
            enHilo_ = false;
            for (const Orden& o : lote_.ordenes) ejecutar(o, lote_);
            lote_.vaciar();
        }
}

bool SuperficiePintor::enviar() {
    if (lote_.vacio()) return true;
    // Enough waiting batches that a burst of drawing seldom waits for the thread, few enough
    // that a long drawing holds well under a megabyte of itself.
    constexpr std::size_t enEspera = 64;
    if (!hilo_.joinable()) {
        try {
            cola_.reserve(enEspera + 1);
            libres_.reserve(enEspera + 2);
            hilo_ = std::thread(&SuperficiePintor::trabajarHilo, this);
        } catch (const std::system_error&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        // A drawing much faster than its painting waits here rather than queueing all of it.
        hecho_.wait(cerrojo, [this] { return cola_.size() < enEspera || sinMemoria_; });
        if (sinMemoria_) {
            cerrojo.unlock();
            lote_.vaciar();
            esperar();
            return true;
        }
        cola_.push_back(std::move(lote_));
        if (libres_.empty()) {
            lote_ = Lote();
        } else {
            lote_ = std::move(libres_.back());
            libres_.pop_back();
        }
    }
    hayTrabajo_.notify_one();
    return true;
}

void SuperficiePintor::esperar() {
    if (!enHilo_) return;
    if (!enviar()) {
        enHilo_ = false;
        for (const Orden& o : lote_.ordenes) ejecutar(o, lote_);
        lote_.vaciar();
    }
    {
        std::unique_lock<std::mutex> cerrojo(mutex_);
        hecho_.wait(cerrojo, [this] { return cola_.empty() && !trabajando_; });
    }
    lanzarFallo();
}

void SuperficiePintor::lanzarFallo() {
    if (!sinMemoria_) return;
    sinMemoria_ = false;
    throw std::bad_alloc();
}

void SuperficiePintor::trabajarHilo() {
    std::unique_lock<std::mutex> cerrojo(mutex_);
    for (;;) {
        hayTrabajo_.wait(cerrojo, [this] { return parar_ || !cola_.empty(); });
        if (cola_.empty()) return;
        Lote lote = std::move(cola_.front());
        cola_.erase(cola_.begin());
        trabajando_ = true;
        const bool pintar = !sinMemoria_;
        cerrojo.unlock();
        bool falta = false;
        if (pintar) {
            try {
                for (const Orden& o : lote.ordenes) ejecutar(o, lote);
            } catch (const std::bad_alloc&) {
                falta = true;
            }
        }
        lote.vaciar();
        cerrojo.lock();
        libres_.push_back(std::move(lote));
        trabajando_ = false;
        sinMemoria_ = sinMemoria_ || falta;
        hecho_.notify_all();
    }
}

void SuperficiePintor::ejecutar(const Orden& o, const Lote& lote) {
    QPainter& p = pintor_;
    switch (o.clase) {
        case Orden::Clase::polilinea:
            pintarPolilinea(lote.puntos.data() + o.desde, static_cast<qsizetype>(o.cuantos),
                            o.color);
            break;
        case Orden::Clase::pixel:
            p.fillRect(QRectF(o.a.x() - twipsPorPixel / 2, o.a.y() - twipsPorPixel / 2,
                              twipsPorPixel, twipsPorPixel),
                       aQColor(o.color));
            break;
        case Orden::Clase::linea:
            p.setPen(pluma(o.color));
            p.drawLine(o.a, o.b);
            break;
        case Orden::Clase::blanco: {
            const double medio = twipsPorPixel / 2;
            p.fillRect(QRectF(-medio, -medio, anchoDibujable(), altoDibujable()), Qt::white);
            break;
        }
        case Orden::Clase::punto:
            pintarPunto(o.a.x(), o.a.y(), o.radio);
            break;
        case Orden::Clase::texto:
            pintarTexto(o.a, lote.textos[o.desde], o.color);
            break;
        case Orden::Clase::rectangulo:
            p.setWorldMatrixEnabled(false);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(o.r, o.colorRelleno);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setWorldMatrixEnabled(true);
            break;
        case Orden::Clase::imagen:
            p.save();
            p.resetTransform();
            p.drawImage(QRectF(0, 0, ancho_, alto_), lote.imagenes[o.desde]);
            p.restore();
            break;
    }
}

void SuperficiePintor::pintarImagen(const QImage& imagen) {
    if (!abrir()) return;
    vaciarTrazo();
    Orden o{Orden::Clase::imagen};
    if (enHilo_) {
        o.desde = lote_.imagenes.size();
        lote_.imagenes.push_back(imagen);
        pintar(o);
        return;
    }
    lote_.imagenes.push_back(imagen);
    ejecutar(o, lote_);
    lote_.imagenes.clear();
}

void SuperficiePintor::terminarPintura() {
    if (!abierto_) return;
    // Closed even when a failure comes out: once the thread has stopped painting.
    struct Cerrar {
        SuperficiePintor& s;
        ~Cerrar() {
            if (s.hilo_.joinable()) {
                std::unique_lock<std::mutex> cerrojo(s.mutex_);
                s.hecho_.wait(cerrojo, [this] { return s.cola_.empty() && !s.trabajando_; });
            }
            s.lote_.vaciar();
            s.enHilo_ = false;
            s.cuadroEntero_ = false;
            s.directas_ = 0;
            s.pintor_.end();
            s.abierto_ = false;
        }
    } cerrar{*this};
    vaciarTrazo();
    esperar();
}

void SuperficiePintor::cambiarTamano(int ancho, int alto) {
    terminarPintura();
    ancho_ = ancho;
    alto_ = alto;
    cajaSegura_ = cajaSeguraDe(anchoDibujable(), altoDibujable());
}

void SuperficiePintor::vaciarTrazo() {
    if (!puntos_.isEmpty()) {
        // After the run they were met along; not stacked between its pieces. Only a document
        // gathers them, and a document is painted at once.
        const QPainterPath puntos = std::move(puntos_);
        puntos_ = QPainterPath();
        vaciarTrazo();
        const double escala = trazado_ == Trazado::pagina ? rejillaPagina : 1;
        QPen pluma(aQColor(negro), 2 * radioPuntos_ * escala);
        pluma.setCapStyle(Qt::RoundCap);
        pintor_.save();
        pintor_.scale(1 / escala, 1 / escala);
        pintor_.setPen(pluma);
        pintor_.setBrush(Qt::NoBrush);
        pintor_.drawPath(puntos);
        pintor_.restore();
        return;
    }
    if (trazo_.vacio()) return;
    const QPolygonF& puntos = trazo_.puntos();
    if (puntos.size() == 1) {
        Orden o{Orden::Clase::pixel, colorTrazo_, puntos.front()};
        pintar(o);
    } else {
        quizaHilo();
        if (!enHilo_) {
            pintarPolilinea(puntos.constData(), puntos.size(), colorTrazo_);
        } else {
            Orden o{Orden::Clase::polilinea, colorTrazo_};
            o.desde = lote_.puntos.size();
            o.cuantos = static_cast<std::size_t>(puntos.size());
            lote_.puntos.insert(lote_.puntos.end(), puntos.begin(), puntos.end());
            pintar(o);
        }
    }
    trazo_.vaciar();
}

void SuperficiePintor::pintarPolilinea(const QPointF* puntos, qsizetype cuantos, Color color) {
    QPainter& p = pintor_;
    p.setBrush(Qt::NoBrush);
    if (trazado_ != Trazado::pagina) {
        p.setPen(pluma(color));
        p.drawPolyline(puntos, static_cast<int>(cuantos));
        return;
    }
    // In steps of the grid, so the document writes whole numbers.
    std::array<long long, 2> inicio{};
    const std::vector<PiezaTrazo> piezas =
        ajustarPiezas(puntos, cuantos, toleranciaPagina, rejillaPagina, inicio);
    auto en = [](long long x, long long y) {
        return QPointF(static_cast<double>(x), static_cast<double>(y));
    };
    QPainterPath camino(en(inicio[0], inicio[1]));
    for (const PiezaTrazo& t : piezas) {
        if (t.recta)
            camino.lineTo(en(t.finx, t.finy));
        else
            camino.cubicTo(en(t.bx, t.by), en(t.cx, t.cy), en(t.finx, t.finy));
    }
    QPen grueso = pluma(color);
    grueso.setWidthF(grueso.widthF() * rejillaPagina);
    p.save();
    p.scale(1.0 / rejillaPagina, 1.0 / rejillaPagina);
    p.setPen(grueso);
    p.drawPath(camino);
    p.restore();
}

void SuperficiePintor::limpiar() {
    // A whole picture begins: until the painter closes the thread pays for its start and
    // hand-overs. With the painter open at once nothing is pending, so the painting may move
    // to the thread.
    cuadroEntero_ = true;
    if (abierto_ && !enHilo_) enHilo_ = pintarEnHilo() && !puntosEnTrazo();
    // A new image is white already: painting it white again would only cost the time.
    if (enBlanco_) return;
    if (!abrir()) return;
    trazo_.vaciar();
    puntos_ = QPainterPath();
    pintar(Orden{Orden::Clase::blanco});
}

void SuperficiePintor::fijarPuntoActual(double X, double Y) {
    actual_ = QPointF(X, Y);
}

void SuperficiePintor::linea(double X1, double Y1, double X2, double Y2, Color color) {
    if (!abrir()) return;
    vaciarTrazo();
    QPointF a(X1, Y1);
    QPointF b(X2, Y2);
    if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2) ||
        !recortar(cajaSegura_, a, b))
        return;
    pintar(Orden{Orden::Clase::linea, color, a, b});
}

void SuperficiePintor::lineaContinua(double X, double Y, Color color) {
    const QPointF desde = actual_;
    const QPointF hasta(X, Y);
    actual_ = hasta;
    // Once for every sample: what abrir does when the painter is open already.
    enBlanco_ = false;
    if (!abierto_ && !abrir()) return;
    if (!enCajaSegura(desde) || !enCajaSegura(hasta)) {
        if (desde != hasta) linea(desde.x(), desde.y(), X, Y, color);
        return;
    }
    // The polyline goes on only from its own last point and in its own colour. That point is
    // mostly the very same: equal numbers are equal points, without the fuzzy comparison.
    if (!trazo_.vacio() && (color != colorTrazo_ || !mismoPunto(trazo_.ultimo(), desde)))
        vaciarTrazo();
    if (trazo_.vacio()) {
        trazo_.agregar(desde);
        colorTrazo_ = color;
    }
    // To the current point itself: a single dot, already there as the polyline's point.
    if (hasta != desde) trazo_.agregar(hasta);
}

void SuperficiePintor::puntoRelleno(double X, double Y, double radio) {
    if (!abrir()) return;
    // The outline one pixel wide is painted as part of the fill: a disc half a pixel wider,
    // at a fraction of the cost of stroking a circle.
    const double exterior = radio + twipsPorPixel / 2;
    if (puntosEnTrazo()) {
        if (!enCajaSegura(QPointF(X, Y)) || !(exterior > 0)) return;
        if (!puntos_.isEmpty() && radioPuntos_ != exterior) vaciarTrazo();
        // A disc as a round cap on a segment too short to see: a document draws it from a
        // few numbers, where a filled ellipse takes four curves.
        radioPuntos_ = exterior;
        if (trazado_ == Trazado::pagina) {
            // On the grid, a step long: a few short whole numbers.
            const double x = static_cast<double>(std::llround(X * rejillaPagina));
            const double y = static_cast<double>(std::llround(Y * rejillaPagina));
            puntos_.moveTo(x, y);
            puntos_.lineTo(x + 1, y);
        } else {
            puntos_.moveTo(X, Y);
            puntos_.lineTo(X + 1.0 / 1024, Y);
        }
        if (puntos_.elementCount() >= 65536) vaciarTrazo();
        return;
    }
    vaciarTrazo();
    if (!enCajaSegura(QPointF(X, Y))) return;
    Orden o{Orden::Clase::punto, negro, QPointF(X, Y)};
    o.radio = radio;
    pintar(o);
}

void SuperficiePintor::pintarPunto(double X, double Y, double radio) {
    QPainter& p = pintor_;
    const double exterior = radio + twipsPorPixel / 2;
    // On an image, a dot at whole twips is copied from the one painted for its position
    // within the pixel: the same coverage, without building and filling an ellipse each time.
    constexpr int n = twipsPorPixelEntero;
    constexpr double lejos = 1e9;
    if (sellarPuntos() && X == std::floor(X) && Y == std::floor(Y) && std::fabs(X) < lejos &&
        std::fabs(Y) < lejos && exterior > 0 && exterior < 10 * twipsPorPixel) {
        if (radioSellos_ != radio) {
            for (QImage& s : sellos_) s = QImage();
            radioSellos_ = radio;
        }
        const auto ix = static_cast<long long>(X);
        const auto iy = static_cast<long long>(Y);
        const int fx = static_cast<int>(((ix % n) + n) % n);
        const int fy = static_cast<int>(((iy % n) + n) % n);
        // Pixels of margin around the dot's own pixel: its radius and one more.
        const int margen = static_cast<int>(std::ceil(exterior / twipsPorPixel)) + 1;
        QImage& sello = sellos_[static_cast<std::size_t>(fy * n + fx)];
        if (sello.isNull()) {
            sello = QImage(2 * margen + 1, 2 * margen + 1, QImage::Format_ARGB32_Premultiplied);
            sello.fill(Qt::transparent);
            QPainter q(&sello);
            q.setRenderHint(QPainter::Antialiasing);
            q.translate(0.5, 0.5);
            q.scale(1 / twipsPorPixel, 1 / twipsPorPixel);
            q.setPen(Qt::NoPen);
            q.setBrush(aQColor(negro));
            q.drawEllipse(QPointF(margen * n + fx, margen * n + fy), exterior, exterior);
        }
        p.setWorldMatrixEnabled(false);
        p.drawImage(QPoint(static_cast<int>((ix - fx) / n) - margen,
                           static_cast<int>((iy - fy) / n) - margen),
                    sello);
        p.setWorldMatrixEnabled(true);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(aQColor(negro));
    p.drawEllipse(QPointF(X, Y), exterior, exterior);
}

namespace {

// The font in pixels of the picture: on a PDF page (72 device units an inch) or an SVG
// document a size in points would come out at another size than on the screen.
QFont enPixeles(QFont f) {
    if (f.pixelSize() <= 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * 96.0 / 72.0))));
    return f;
}

}  // namespace

void SuperficiePintor::fijarFuente(const QFont& f) {
    // The texts queued are painted in the font they were drawn in.
    esperar();
    fuente_ = enPixeles(f);
    medidas_.clear();
    textos_.clear();
}

const QFont& SuperficiePintor::fuente() const {
    if (!fuente_) fuente_ = enPixeles(QGuiApplication::font());
    return *fuente_;
}

namespace {
constexpr std::size_t limiteTextosGuardados = 1024;
}  // namespace

MedidaTexto SuperficiePintor::medirTexto(std::string_view texto) const {
    const std::string clave(texto);
    if (const auto it = medidas_.find(clave); it != medidas_.end()) return it->second;
    const QFontMetricsF m(fuente());
    const QString s = textoVisible(texto);
    const MedidaTexto r{m.horizontalAdvance(s) * twipsPorPixel, m.height() * twipsPorPixel};
    if (medidas_.size() >= limiteTextosGuardados) medidas_.clear();
    medidas_.emplace(clave, r);
    return r;
}

void SuperficiePintor::texto(double X, double Y, std::string_view texto, Color color) {
    if (!abrir()) return;
    vaciarTrazo();
    if (!std::isfinite(X) || !std::isfinite(Y) || !enCajaSegura(QPointF(X, Y))) return;
    fuente();  // taken here, where the application is: the painting only reads it
    Orden o{Orden::Clase::texto, color, QPointF(X, Y)};
    o.desde = lote_.textos.size();
    lote_.textos.emplace_back(texto);
    pintar(o);
    if (!enHilo_) lote_.textos.clear();
}

void SuperficiePintor::pintarTexto(QPointF en, const std::string& clave, Color color) {
    QPainter& p = pintor_;
    auto it = textos_.find(clave);
    if (it == textos_.end()) {
        if (textos_.size() >= limiteTextosGuardados) textos_.clear();
        QStaticText t(textoVisible(clave));
        t.setTextFormat(Qt::PlainText);
        t.setPerformanceHint(QStaticText::AggressiveCaching);
        it = textos_.emplace(clave, std::move(t)).first;
    }
    // In logical pixels, where the font is sized: the glyphs are then laid out and hinted as
    // the window's own texts are, at the device's resolution.
    p.setWorldMatrixEnabled(false);
    if (p.font() != fuente()) p.setFont(fuente());
    p.setPen(aQColor(color));
    p.drawStaticText(QPointF(en.x() / twipsPorPixel, en.y() / twipsPorPixel), it->second);
    p.setWorldMatrixEnabled(true);
}

void SuperficiePintor::rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                                         double opacidad) {
    if (!abrir()) return;
    vaciarTrazo();
    QPointF a, b;
    if (!rectanguloEnCaja(cajaSegura_, X1, Y1, X2, Y2, a, b)) return;
    QColor c = aQColor(color);
    c.setAlphaF(static_cast<float>(std::clamp(opacidad, 0.0, 1.0)));
    // The pixels whose centres lie from (X1, Y1) up to (X2, Y2), whole: filled without
    // antialiasing in pixels, which is crisp and many times faster than a scaled fill.
    auto pixel = [](double t) { return static_cast<int>(std::ceil(t / twipsPorPixel)); };
    Orden o{Orden::Clase::rectangulo};
    o.r = QRect(QPoint(pixel(a.x()), pixel(a.y())), QPoint(pixel(b.x()) - 1, pixel(b.y()) - 1));
    if (o.r.isEmpty()) return;
    o.colorRelleno = c;
    pintar(o);
}

SuperficieImagen::SuperficieImagen(int ancho, int alto, double proporcionDispositivo,
                                   MemoriaImagen memoria)
    : SuperficiePintor(ancho, alto), memoria_(memoria) {
    nuevaImagen(ancho, alto, proporcionDispositivo);
}

SuperficieImagen::~SuperficieImagen() {
    // Nobody is left to learn that the last drawings could not be painted.
    try {
        terminarPintura();
    } catch (const std::bad_alloc&) {
    }
}

namespace {

constexpr std::size_t paginaGrande = std::size_t{1} << 21;
// A huge page the host already backs is written in a tenth of this.
constexpr std::chrono::milliseconds paginaLenta{1};

}  // namespace

void llenarBlancoPaginasGrandes(unsigned char* datos, std::size_t bytes, std::size_t reservados,
                                std::chrono::nanoseconds lenta) {
    using Reloj = std::chrono::steady_clock;
    std::size_t hecho = 0;
    while (hecho < bytes) {
        const std::size_t n = std::min(bytes - hecho, paginaGrande);
        const auto inicio = Reloj::now();
        std::memset(datos + hecho, 0xFF, n);
        hecho += n;
        if (Reloj::now() - inicio > lenta) break;
    }
    if (hecho == bytes) return;
    // The host is backing pages as they are written: the rest in pages of 4 KB, a part for
    // every MB on as many threads as cores are free.
    ::madvise(datos + hecho, reservados - hecho, MADV_NOHUGEPAGE);
    const std::size_t resto = bytes - hecho;
    const std::size_t hilos = std::max<std::size_t>(
        1, std::min<std::size_t>(nucleosDisponibles(), resto / (std::size_t{1} << 20)));
    auto llenar = [&](std::size_t i) {
        const std::size_t desde = hecho + resto * i / hilos;
        const std::size_t hasta = hecho + resto * (i + 1) / hilos;
        std::memset(datos + desde, 0xFF, hasta - desde);
    };
    // The parts whose thread could not be started are this one's.
    const std::size_t enHilos = trabajarEnHilos(hilos, llenar);
    for (std::size_t i = 1 + enHilos; i < hilos; ++i) llenar(i);
}

namespace {

// An opaque white image of w x h device pixels; null when there is no memory for it.
QImage imagenBlanca(int w, int h, MemoriaImagen memoria) {
    const std::size_t bytes = static_cast<std::size_t>(w) * 4 * static_cast<std::size_t>(h);
    // Smaller than two huge pages, the pages saved would not pay for the rounding up.
    if (memoria == MemoriaImagen::paginasGrandes && bytes >= 2 * paginaGrande &&
        bytes <= static_cast<std::size_t>(std::numeric_limits<qsizetype>::max())) {
        const std::size_t reservados = (bytes + paginaGrande - 1) / paginaGrande * paginaGrande;
        if (void* p = std::aligned_alloc(paginaGrande, reservados)) {
            ::madvise(p, reservados, MADV_HUGEPAGE);
            // White in RGB32 is every byte 0xFF, as fill writes it.
            llenarBlancoPaginasGrandes(static_cast<uchar*>(p), bytes, reservados, paginaLenta);
            return QImage(
                static_cast<uchar*>(p), w, h, static_cast<qsizetype>(w) * 4, QImage::Format_RGB32,
                [](void* datos) { std::free(datos); }, p);
        }
    }
    QImage imagen(w, h, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    return imagen;
}

}  // namespace

void SuperficieImagen::nuevaImagen(int ancho, int alto, double proporcion) {
    imagen_ = imagenBlanca(std::max(1, static_cast<int>(std::lround(ancho * proporcion))),
                           std::max(1, static_cast<int>(std::lround(alto * proporcion))), memoria_);
    imagen_.setDevicePixelRatio(proporcion);
    marcarEnBlanco();
}

bool SuperficieImagen::pintarEnHilo() const {
    // With one core free the thread would only take turns with the drawing.
    return modoHilo_ == Hilo::siempre ||
           (modoHilo_ == Hilo::segunNucleos && nucleosDisponibles() > 1);
}

const QImage& SuperficieImagen::imagen() {
    terminarPintura();
    return imagen_;
}

void SuperficieImagen::redimensionar(int ancho, int alto) {
    redimensionar(ancho, alto, imagen_.devicePixelRatio());
}

void SuperficieImagen::redimensionar(int ancho, int alto, double proporcionDispositivo) {
    cambiarTamano(ancho, alto);
    nuevaImagen(ancho, alto, proporcionDispositivo);
}

namespace {

// Pictures call anything there but a regular file (a folder too) not a regular file.
std::string textoFallo(FalloEscritura f) {
    if (f.error == EISDIR) f.noRegular = true;
    return f.texto();
}

// The picture goes through the program's one whole-file writer.
bool escribirArchivo(const std::string& ruta, std::string_view datos, std::string& fallo) {
    FalloEscritura f;
    if (orv::escribirArchivo(ruta, datos, f)) return true;
    fallo = textoFallo(f);
    return false;
}

}  // namespace

bool SuperficieImagen::guardar(const std::string& ruta, std::string& fallo) {
    const QByteArray datos = pngRapido(imagen());
    if (datos.isEmpty()) {
        fallo = motivoSinPng;
        return false;
    }
    return escribirArchivo(
        ruta, std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())), fallo);
}

namespace {

// The group that draws in twips: every primitive but the texts stands in it.
constexpr std::string_view grupoTwips =
    "<g transform=\"matrix(0.0666667,0,0,0.0666667,0.5,0.5)\" fill=\"none\" "
    "stroke-width=\"15\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" "
    "stroke-miterlimit=\"2\">\n";

}  // namespace

SuperficieSvg::SuperficieSvg(int ancho, int alto, Trazado trazado)
    : ancho_(ancho),
      alto_(alto),
      trazado_(trazado),
      cajaSegura_(cajaSeguraDe(anchoDibujable(), altoDibujable())),
      trazo_(trazado == Trazado::pagina ? 0 : toleranciaTrazo) {
    // A pixel of the picture is a pixel at 96 dots per inch, as the twip assumes.
    cuerpo_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
    numero(cuerpo_, ancho * 25.4 / 96);
    cuerpo_ += "mm\" height=\"";
    numero(cuerpo_, alto * 25.4 / 96);
    cuerpo_ += "mm\"\n viewBox=\"0 0 " + std::to_string(ancho) + ' ' + std::to_string(alto);
    cuerpo_ +=
        "\"\n xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
        "baseProfile=\"tiny\">\n<title>ORV</title>\n";
    // Twip X of pixel i is the centre of that pixel, so one-pixel lines stay crisp.
    cuerpo_ += grupoTwips;
    cabecera_ = cuerpo_.size();
}

SuperficieSvg::~SuperficieSvg() = default;

SuperficieSvg::Texto::~Texto() {
    std::free(datos_);
}

void SuperficieSvg::Texto::agregar(const char* datos, std::size_t largo) {
    if (largo_ + largo > capacidad_) {
        const std::size_t capacidad = std::max(largo_ + largo, 2 * capacidad_ + 4096);
        // realloc moves a large block by remapping its pages; a copy would hold it twice.
        char* nuevo = static_cast<char*>(std::realloc(datos_, capacidad));
        if (!nuevo) throw std::bad_alloc();
        datos_ = nuevo;
        capacidad_ = capacidad;
    }
    std::memcpy(datos_ + largo_, datos, largo);
    largo_ += largo;
}

void SuperficieSvg::numero(Texto& t, double v) {
    // Six significant digits, as a text stream writes them.
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::general, 6);
    t.agregar(texto, static_cast<std::size_t>(r.ptr - texto));
}

void SuperficieSvg::entero(Texto& t, long long v) {
    char texto[24];
    const auto r = std::to_chars(texto, texto + sizeof texto, v);
    t.agregar(texto, static_cast<std::size_t>(r.ptr - texto));
}

void SuperficieSvg::coordenada(double v) {
    if (trazado_ == Trazado::pagina)
        entero(cuerpo_, std::llround(v * rejillaPagina));
    else
        numero(cuerpo_, v);
}

void SuperficieSvg::escribirPiezas(const QPolygonF& puntos) {
    std::array<long long, 2> inicio{};
    const std::vector<PiezaTrazo> piezas =
        ajustarPiezas(puntos.constData(), puntos.size(), toleranciaPagina, rejillaPagina, inicio);
    std::size_t elementos = 1;
    for (const PiezaTrazo& p : piezas) elementos += p.recta ? 1 : 3;
    abrirCamino(colorTrazo_, elementos);
    auto par = [this](char antes, long long x, long long y) {
        cuerpo_ += antes;
        entero(cuerpo_, x);
        cuerpo_ += ' ';
        entero(cuerpo_, y);
    };
    par('M', inicio[0], inicio[1]);
    for (const PiezaTrazo& p : piezas) {
        if (p.recta) {
            par('L', p.finx, p.finy);
        } else {
            par('C', p.bx, p.by);
            par(' ', p.cx, p.cy);
            par(' ', p.finx, p.finy);
        }
    }
}

void SuperficieSvg::color(Color c) {
    static constexpr char hex[] = "0123456789abcdef";
    const int rgb[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
    cuerpo_ += '#';
    for (int v : rgb) {
        cuerpo_ += hex[v >> 4];
        cuerpo_ += hex[v & 0xF];
    }
}

void SuperficieSvg::vaciarTrazo() {
    if (trazo_.vacio()) return enviar();
    const QPolygonF& puntos = trazo_.puntos();
    if (puntos.size() == 1) {
        // A single dot: its pixel filled, as the image fills it.
        cerrarCamino();
        const QPointF c = puntos.front();
        cuerpo_ += "<rect x=\"";
        numero(cuerpo_, c.x() - twipsPorPixel / 2);
        cuerpo_ += "\" y=\"";
        numero(cuerpo_, c.y() - twipsPorPixel / 2);
        cuerpo_ += "\" width=\"15\" height=\"15\" stroke=\"none\" fill=\"";
        color(colorTrazo_);
        cuerpo_ += "\"/>\n";
    } else if (trazado_ == Trazado::pagina) {
        escribirPiezas(puntos);
    } else {
        abrirCamino(colorTrazo_, static_cast<std::size_t>(puntos.size()));
        for (qsizetype i = 0; i < puntos.size(); ++i) {
            cuerpo_ += i == 0 ? 'M' : (i == 1 ? 'L' : ' ');
            numero(cuerpo_, puntos[i].x());
            cuerpo_ += ' ';
            numero(cuerpo_, puntos[i].y());
        }
    }
    trazo_.vaciar();
    enviar();
}

void SuperficieSvg::escribirEn(const std::string& ruta) {
    rutaEscritura_ = ruta;
    escritura_ = std::make_unique<EscrituraArchivo>();
    if (!escritura_->abrir(ruta)) fallarEscritura();
}

void SuperficieSvg::fallarEscritura() {
    falloEscritura_ = textoFallo(escritura_->fallo());
    escritura_.reset();
    // Nothing more is drawn for a file that cannot be written.
    terminado_ = true;
    cuerpo_.recortar(0);
    puntos_.recortar(0);
}

void SuperficieSvg::enviar(bool todo) {
    if (!escritura_ || (!todo && cuerpo_.size() < bloqueEscritura)) return;
    if (!escritura_->escribir(cuerpo_.vista())) return fallarEscritura();
    cuerpo_.recortar(0);
}

void SuperficieSvg::abrirCamino(Color c, std::size_t elementos) {
    // Qt's SVG reader (the printer's pages) cuts a path of more than 32 767 elements.
    constexpr std::size_t maximoElementos = 16384;
    if (caminoAbierto_ && colorCamino_ == c && elementosCamino_ + elementos <= maximoElementos) {
        elementosCamino_ += elementos;
        return;
    }
    cerrarCamino();
    elementosCamino_ = elementos;
    cuerpo_ += "<path stroke=\"";
    color(c);
    // A page's paths in steps of its grid, each a whole number.
    if (trazado_ == Trazado::pagina)
        cuerpo_ += "\" transform=\"scale(" + std::to_string(1.0 / rejillaPagina) +
                   ")\" stroke-width=\"" + std::to_string(15 * rejillaPagina);
    cuerpo_ += "\" d=\"";
    caminoAbierto_ = true;
    colorCamino_ = c;
}

void SuperficieSvg::cerrarCamino() {
    if (!caminoAbierto_) return;
    cuerpo_ += "\"/>\n";
    caminoAbierto_ = false;
}

void SuperficieSvg::vaciar() {
    vaciarTrazo();
    cerrarCamino();
    if (puntos_.empty()) return;
    if (trazado_ == Trazado::pagina) {
        cuerpo_ += "<path transform=\"scale(" + std::to_string(1.0 / rejillaPagina) +
                   ")\" stroke=\"#000000\" stroke-linecap=\"round\" stroke-width=\"";
        numero(cuerpo_, 2 * radioPuntos_ * rejillaPagina);
        cuerpo_ += "\" d=\"";
        cuerpo_ += puntos_.vista();
        cuerpo_ += "\"/>\n";
        cuantosPuntos_ = 0;
    } else {
        cuerpo_ += "<g fill=\"#000000\" stroke=\"none\">\n";
        cuerpo_ += puntos_.vista();
        cuerpo_ += "</g>\n";
    }
    puntos_.recortar(0);
}

void SuperficieSvg::limpiar() {
    if (terminado_) return;
    // What was drawn is covered whole: it need not be written.
    trazo_.vaciar();
    puntos_.recortar(0);
    cuantosPuntos_ = 0;
    radios_.clear();  // their definitions go with the rest
    const std::size_t enviados = escritura_ ? escritura_->largo() : 0;
    if (cabecera_ >= enviados) {
        cuerpo_.recortar(cabecera_ - enviados);
    } else {
        cuerpo_.recortar(0);
        if (!escritura_->recortar(cabecera_)) return fallarEscritura();
    }
    caminoAbierto_ = false;
    cuerpo_ += "<rect x=\"-7.5\" y=\"-7.5\" width=\"";
    numero(cuerpo_, anchoDibujable());
    cuerpo_ += "\" height=\"";
    numero(cuerpo_, altoDibujable());
    cuerpo_ += "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
}

void SuperficieSvg::fijarPuntoActual(double X, double Y) {
    actual_ = QPointF(X, Y);
}

void SuperficieSvg::linea(double X1, double Y1, double X2, double Y2, Color c) {
    if (terminado_) return;
    if (puntos_.empty())
        vaciarTrazo();
    else
        vaciar();
    QPointF a(X1, Y1);
    QPointF b(X2, Y2);
    if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2) ||
        !recortar(cajaSegura_, a, b))
        return;
    abrirCamino(c, 2);
    cuerpo_ += 'M';
    coordenada(a.x());
    cuerpo_ += ' ';
    coordenada(a.y());
    cuerpo_ += 'L';
    coordenada(b.x());
    cuerpo_ += ' ';
    coordenada(b.y());
}

void SuperficieSvg::lineaContinua(double X, double Y, Color c) {
    if (terminado_) return;
    const QPointF desde = actual_;
    const QPointF hasta(X, Y);
    actual_ = hasta;
    if (!enCaja(cajaSegura_, desde) || !enCaja(cajaSegura_, hasta)) {
        if (desde != hasta) linea(desde.x(), desde.y(), X, Y, c);
        return;
    }
    // The run goes on only from its own last point and in its own colour; runs of one colour
    // one after the other are pieces of one path, unless dots come between them.
    if (!trazo_.vacio() && (c != colorTrazo_ || !mismoPunto(trazo_.ultimo(), desde))) {
        if (puntos_.empty())
            vaciarTrazo();
        else
            vaciar();
    }
    if (trazo_.vacio()) {
        if (!puntos_.empty()) vaciar();  // the dots of the run before
        trazo_.agregar(desde);
        colorTrazo_ = c;
    }
    if (hasta != desde) trazo_.agregar(hasta);
    // A long run is written in pieces, each from the last point of the one before.
    if (trazo_.puntosComoMucho() >= 8192 && trazo_.puntos().size() >= 8192) vaciarTrazo();
}

void SuperficieSvg::puntoRelleno(double X, double Y, double radio) {
    if (terminado_ || !enCaja(cajaSegura_, QPointF(X, Y))) return;
    // The outline one pixel wide is part of the disc, as on the image.
    const double exterior = radio + twipsPorPixel / 2;
    if (!(exterior > 0)) return;
    if (trazado_ == Trazado::pagina) {
        // On a page a disc is a round cap on a segment of one step of the grid, a quarter of
        // a twip: a few short numbers where a circle takes four curves and a fill of its own.
        if (!puntos_.empty() && radioPuntos_ != exterior) vaciar();
        radioPuntos_ = exterior;
        const long long x = std::llround(X * rejillaPagina);
        const long long y = std::llround(Y * rejillaPagina);
        puntos_ += 'M';
        entero(puntos_, x);
        puntos_ += ' ';
        entero(puntos_, y);
        puntos_ += 'L';
        entero(puntos_, x + 1);
        puntos_ += ' ';
        entero(puntos_, y);
        // Two elements a dot: a path Qt's reader takes whole.
        if (++cuantosPuntos_ >= 8192) vaciar();
        return;
    }
    auto definido = std::find(radios_.begin(), radios_.end(), exterior);
    if (definido == radios_.end()) {
        // Defined where first used: a use may refer to what comes before it.
        cerrarCamino();
        cuerpo_ += "<defs><circle id=\"d" + std::to_string(radios_.size()) + "\" r=\"";
        numero(cuerpo_, exterior);
        cuerpo_ += "\"/></defs>\n";
        radios_.push_back(exterior);
        definido = radios_.end() - 1;
    }
    puntos_ += "<use xlink:href=\"#d" + std::to_string(definido - radios_.begin()) + "\" x=\"";
    numero(puntos_, X);
    puntos_ += "\" y=\"";
    numero(puntos_, Y);
    puntos_ += "\"/>\n";
    // A long run is written in pieces, each path from the last point of the one before.
    if (puntos_.size() >= std::size_t{1} << 20) vaciar();
}

void SuperficieSvg::pintarImagen(const QImage& imagen) {
    if (terminado_) return;
    vaciar();
    cuerpo_ += "<image x=\"-7.5\" y=\"-7.5\" width=\"";
    numero(cuerpo_, anchoDibujable());
    cuerpo_ += "\" height=\"";
    numero(cuerpo_, altoDibujable());
    cuerpo_ += "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,";
    const QByteArray png = pngRapido(imagen).toBase64();
    cuerpo_.agregar(png.constData(), static_cast<std::size_t>(png.size()));
    cuerpo_ += "\"/>\n";
}

MedidaTexto SuperficieSvg::medirTexto(std::string_view texto) const {
    if (!fuente_) fuente_ = enPixeles(QGuiApplication::font());
    const QFontMetricsF m(*fuente_);
    const QString s = textoVisible(texto);
    return {m.horizontalAdvance(s) * twipsPorPixel, m.height() * twipsPorPixel};
}

void SuperficieSvg::texto(double X, double Y, std::string_view texto, Color c) {
    if (terminado_ || !std::isfinite(X) || !std::isfinite(Y) || !enCaja(cajaSegura_, QPointF(X, Y)))
        return;
    vaciar();
    if (!fuente_) fuente_ = enPixeles(QGuiApplication::font());
    const QFontMetricsF m(*fuente_);
    // In pixels, outside the group of twips, so that a reader finds the text where it stands.
    cuerpo_ += "</g>\n<text x=\"";
    numero(cuerpo_, X / twipsPorPixel);
    cuerpo_ += "\" y=\"";
    numero(cuerpo_, Y / twipsPorPixel + m.ascent());
    cuerpo_ += "\" font-family=\"";
    for (QChar ch : fuente_->family()) {
        if (ch == '"' || ch == '<' || ch == '&') continue;
        cuerpo_ += QString(ch).toStdString();
    }
    cuerpo_ += "\" font-size=\"" + std::to_string(fuente_->pixelSize()) + "\" fill=\"";
    color(c);
    cuerpo_ += "\" stroke=\"none\" xml:space=\"preserve\">";
    QString escrito;
    for (const QChar ch : textoVisible(texto)) {
        const char16_t u = ch.unicode();
        if (u == '&')
            escrito += u"&amp;";
        else if (u == '<')
            escrito += u"&lt;";
        else if (u == '>')
            escrito += u"&gt;";
        else
            escrito += ch;
    }
    cuerpo_ += desdeQString(escrito);
    cuerpo_ += "</text>\n";
    cuerpo_ += grupoTwips;
}

void SuperficieSvg::rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color c,
                                      double opacidad) {
    if (terminado_) return;
    vaciar();
    QPointF a, b;
    if (!rectanguloEnCaja(cajaSegura_, X1, Y1, X2, Y2, a, b)) return;
    // The pixels whose centres lie from (X1, Y1) up to (X2, Y2), as the image fills them.
    const double medio = twipsPorPixel / 2;
    cuerpo_ += "<rect x=\"";
    numero(cuerpo_, a.x() - medio);
    cuerpo_ += "\" y=\"";
    numero(cuerpo_, a.y() - medio);
    cuerpo_ += "\" width=\"";
    numero(cuerpo_, b.x() - a.x());
    cuerpo_ += "\" height=\"";
    numero(cuerpo_, b.y() - a.y());
    cuerpo_ += "\" stroke=\"none\" fill=\"";
    color(c);
    if (opacidad < 1) {
        cuerpo_ += "\" fill-opacity=\"";
        numero(cuerpo_, std::clamp(opacidad, 0.0, 1.0));
    }
    cuerpo_ += "\"/>\n";
}

void SuperficieSvg::terminar() {
    if (terminado_) return;
    vaciar();
    cuerpo_ += "</g>\n</svg>\n";
    terminado_ = true;
}

QByteArray SuperficieSvg::documento() {
    terminar();
    return QByteArray(cuerpo_.vista().data(), static_cast<qsizetype>(cuerpo_.size()));
}

bool SuperficieSvg::guardar(const std::string& ruta, std::string& fallo) {
    terminar();
    if (!escritura_ && falloEscritura_.empty())
        return escribirArchivo(ruta, cuerpo_.vista(), fallo);
    if (ruta != rutaEscritura_) {
        fallo = "the picture was drawn for another file";
        return false;
    }
    enviar(true);
    if (escritura_ && !escritura_->terminar()) fallarEscritura();
    escritura_.reset();
    fallo = falloEscritura_;
    return falloEscritura_.empty();
}

SuperficiePdf::SuperficiePdf(int ancho, int alto)
    : SuperficiePintor(ancho, alto, Trazado::pagina), escritor_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    escritor_.setPageSize(
        QPageSize(QSizeF(ancho, alto), QPageSize::Point, QString(), QPageSize::ExactMatch));
    escritor_.setPageMargins(QMarginsF(0, 0, 0, 0));
    // One device unit a point, so a logical pixel of the picture is a point of the page.
    escritor_.setResolution(72);
    escritor_.setCreator("ORV");
    escritor_.setTitle("ORV");
}

SuperficiePdf::~SuperficiePdf() {
    terminarPintura();
}

QByteArray SuperficiePdf::documento() {
    asegurarPintura();
    terminarPintura();
    return buffer_.data();
}

bool SuperficiePdf::guardar(const std::string& ruta, std::string& fallo) {
    const QByteArray datos = documento();
    return escribirArchivo(
        ruta, std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())), fallo);
}

std::unique_ptr<SuperficieArchivo> crearSuperficieArchivo(FormatoArchivo formato, int ancho,
                                                          int alto) {
    switch (formato) {
        case FormatoArchivo::svg:
            return std::make_unique<SuperficieSvg>(ancho, alto);
        case FormatoArchivo::pdf:
            return std::make_unique<SuperficiePdf>(ancho, alto);
        case FormatoArchivo::png:
            break;
    }
    return std::make_unique<SuperficieImagen>(ancho, alto, 1, MemoriaImagen::paginasGrandes);
}

}  // namespace orv
