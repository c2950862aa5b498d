// SPDX-License-Identifier: GPL-3.0-or-later
// How far a drawing stands from the polyline through the samples it stands for, both ways,
// measured by brute force: the drawing's paths are taken as dense polylines (cubics cut into
// many chords), and every point of each is held to every segment of the other.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {

inline double distanciaASegmento(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double largo2 = QPointF::dotProduct(ab, ab);
    const double t =
        largo2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / largo2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::sqrt(QPointF::dotProduct(d, d));
}

// A path being read back: straight and cubic pieces from its last point, kept dense.
struct CaminoDenso {
    // The longest step along a straight piece, in the path's units.
    explicit CaminoDenso(double paso_) : paso(paso_) {}
    double paso;
    std::vector<QPolygonF> trazos;
    void mover(QPointF p) { trazos.push_back(QPolygonF{p}); }
    void recta(QPointF p) {
        const QPointF a = trazos.back().back();
        const int pasos = std::max(
            1, static_cast<int>(std::ceil(std::hypot(p.x() - a.x(), p.y() - a.y()) / paso)));
        for (int k = 1; k <= pasos; ++k) trazos.back().append(a + (p - a) * (double(k) / pasos));
    }
    void cubica(QPointF b, QPointF c, QPointF d) {
        const QPointF a = trazos.back().back();
        // Chords of at most a fiftieth of a twip's error for pieces of a few hundred twips.
        constexpr int pasos = 400;
        for (int k = 1; k <= pasos; ++k) {
            const double t = double(k) / pasos;
            const double s = 1 - t;
            trazos.back().append(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c +
                                 t * t * t * d);
        }
    }
};

inline double distanciaAPolilineas(QPointF p, const std::vector<QPolygonF>& lineas) {
    double d = INFINITY;
    for (const QPolygonF& l : lineas) {
        if (l.size() == 1) d = std::min(d, distanciaASegmento(p, l[0], l[0]));
        for (qsizetype i = 0; i + 1 < l.size(); ++i)
            d = std::min(d, distanciaASegmento(p, l[i], l[i + 1]));
    }
    return d;
}

// The largest distance from a point of the drawing to the samples' polyline, and from a sample
// to the drawing (a drawn polyline's vertices dense enough to stand for its points).
inline double desvio(const std::vector<QPolygonF>& dibujo, const QPolygonF& muestras) {
    const std::vector<QPolygonF> exacta{muestras};
    double peor = 0;
    for (const QPolygonF& l : dibujo)
        for (const QPointF& p : l) peor = std::max(peor, distanciaAPolilineas(p, exacta));
    for (const QPointF& p : muestras) peor = std::max(peor, distanciaAPolilineas(p, dibujo));
    return peor;
}

}  // namespace orv
