// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what a PDF document draws: its streams inflated, its stroked paths placed in the
// drawing's twips, and runs of whole-twip samples to draw and to hold those paths to.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/desvio_trazo.h"
#include "platform/superficie.h"

namespace orv {

// Every compressed stream of the document, inflated: the page's drawing operators.
inline std::string flujos(const std::string& pdf) {
    std::string todo;
    for (std::size_t desde = 0;;) {
        std::size_t inicio = pdf.find("stream\n", desde);
        if (inicio == std::string::npos) break;
        inicio += 7;
        const std::size_t fin = pdf.find("endstream", inicio);
        if (fin == std::string::npos) break;
        // qUncompress wants the inflated length first; a generous guess serves.
        QByteArray datos("\x00\x10\x00\x00", 4);
        datos.append(pdf.data() + inicio, static_cast<qsizetype>(fin - inicio));
        todo += qUncompress(datos).toStdString();
        desde = fin;
    }
    return todo;
}

// A stroked subpath of a page: dense, in the page's points, and the pen's width there.
struct TrazoPagina {
    QPolygonF puntos;
    double ancho;
};

// The stroked paths of a page's operators by stroke colour ("r g b"): the transforms (cm)
// within their q and Q, the pen's width (w) and the pieces (m, l, c).
inline std::map<std::string, std::vector<TrazoPagina>> trazosDePagina(
    const std::string& operadores) {
    std::map<std::string, std::vector<TrazoPagina>> r;
    std::vector<QTransform> pila{QTransform()};
    std::vector<double> numeros;
    std::string color = "0 0 0";
    double ancho = 1;
    CaminoDenso camino(0.01);
    std::istringstream palabras(operadores);
    for (std::string w; palabras >> w;) {
        char* fin = nullptr;
        const double v = std::strtod(w.c_str(), &fin);
        if (fin && *fin == '\0') {
            numeros.push_back(v);
            continue;
        }
        const QTransform& m = pila.back();
        auto punto = [&](std::size_t k) {
            return m.map(QPointF(numeros[numeros.size() - k], numeros[numeros.size() - k + 1]));
        };
        if (w == "q") {
            pila.push_back(pila.back());
        } else if (w == "Q") {
            if (pila.size() > 1) pila.pop_back();
        } else if (w == "cm" && numeros.size() >= 6) {
            const double* a = numeros.data() + numeros.size() - 6;
            pila.back() = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]) * pila.back();
        } else if (w == "SCN" && numeros.size() >= 3) {
            color = std::to_string(numeros[numeros.size() - 3]) + ' ' +
                    std::to_string(numeros[numeros.size() - 2]) + ' ' +
                    std::to_string(numeros[numeros.size() - 1]);
        } else if (w == "m" && numeros.size() >= 2) {
            camino.mover(punto(2));
        } else if (w == "l" && numeros.size() >= 2 && !camino.trazos.empty()) {
            camino.recta(punto(2));
        } else if (w == "c" && numeros.size() >= 6 && !camino.trazos.empty()) {
            camino.cubica(punto(6), punto(4), punto(2));
        } else if (w == "w" && !numeros.empty()) {
            ancho = numeros.back();
        } else if (w == "S") {
            for (const QPolygonF& t : camino.trazos)
                r[color].push_back({t, ancho * std::sqrt(std::fabs(m.determinant()))});
            camino.trazos.clear();
        } else if (w == "n" || w == "f" || w == "W*" || w == "W") {
            camino.trazos.clear();
        }
        numeros.clear();
    }
    return r;
}

inline const std::string colorNegro = "0.000000 0.000000 0.000000";

// The strokes of one colour, placed back in the drawing's twips by a line in red from (0, 0)
// to (9000, 6000) drawn with them (`puntosPorTwip` the scale it must show); empty when
// something is amiss (said by the assertions).
inline std::vector<TrazoPagina> enTwips(
    const std::map<std::string, std::vector<TrazoPagina>>& trazos, const std::string& color,
    double puntosPorTwip) {
    const auto rojas = trazos.find("1.000000 0.000000 0.000000");
    const auto suyos = trazos.find(color);
    EXPECT_NE(rojas, trazos.end());
    EXPECT_NE(suyos, trazos.end());
    if (rojas == trazos.end() || suyos == trazos.end()) return {};
    EXPECT_EQ(rojas->second.size(), 1u);
    const QPointF p0 = rojas->second[0].puntos.front();
    const QPointF p1 = rojas->second[0].puntos.back();
    const double ex = (p1.x() - p0.x()) / 9000;
    const double ey = (p1.y() - p0.y()) / 6000;
    EXPECT_NEAR(ex, puntosPorTwip, 1e-4);
    EXPECT_NEAR(ey, -ex, 1e-6);
    std::vector<TrazoPagina> r = suyos->second;
    for (TrazoPagina& t : r) {
        for (QPointF& p : t.puntos) p = QPointF((p.x() - p0.x()) / ex, (p.y() - p0.y()) / ey);
        t.ancho /= ex;
    }
    return r;
}

// Whole twips, as a plot's samples are: a wide wave, a gentle one with a bump of a few twips
// that a looser simplification would flatten, and a steep sawtooth.
inline std::vector<QPolygonF> corridasDePrueba() {
    const double pi = std::acos(-1.0);
    std::vector<QPolygonF> corridas(3);
    for (int k = 0; k < 600; ++k) {
        const double x = 15.0 * k;
        corridas[0].append(QPointF(x, std::round(3000 + 2500 * std::sin(k * pi / 300))));
        corridas[1].append(QPointF(
            x, std::round(1000 + 30 * std::sin(k * pi / 150) + (k > 400 && k < 410 ? 4 : 0))));
        corridas[2].append(QPointF(x, 5000 + 37.0 * (k % 25)));
    }
    return corridas;
}

// The red line that places the drawing, then the runs in black.
inline void dibujarCorridas(Superficie& s, const std::vector<QPolygonF>& corridas) {
    s.linea(0, 0, 9000, 6000, 0x0000FF);
    for (const QPolygonF& c : corridas) {
        s.fijarPuntoActual(c.front().x(), c.front().y());
        for (const QPointF& p : c) s.lineaContinua(p.x(), p.y(), negro);
    }
}

// The worst distance of a run from what was drawn for it, both ways: the drawn polylines that
// start at its first sample.
inline double desvioDeCorridas(const std::map<std::string, std::vector<TrazoPagina>>& trazos,
                               double puntosPorTwip, const std::vector<QPolygonF>& corridas) {
    std::vector<QPolygonF> dibujo;
    for (const TrazoPagina& t : enTwips(trazos, colorNegro, puntosPorTwip))
        dibujo.push_back(t.puntos);
    double peor = 0;
    for (const QPolygonF& c : corridas) {
        std::vector<QPolygonF> suyo;
        for (const QPolygonF& l : dibujo)
            if (std::fabs(l.front().y() - c.front().y()) < 2 && std::fabs(l.front().x()) < 2)
                suyo.push_back(l);
        EXPECT_FALSE(suyo.empty()) << c.front().y();
        peor = std::max(peor, suyo.empty() ? INFINITY : desvio(suyo, c));
    }
    return peor;
}

}  // namespace orv
