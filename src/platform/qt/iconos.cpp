// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/iconos.h"

#include "platform/dibujos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <string>

namespace orv {

namespace {

// Draws the interface's icons as strokes on a 16 by 16 grid, at the size Qt asks for. iconoCurva
// and iconoDibujo turn away unknown or empty requests and hand a new engine to a QIcon, which owns
// it. An engine carries either a text key or a Dibujo. Both pixmap methods go through paint, which
// scales the painter, sets the pen and calls dibujar; that draws the keyed pictures itself and
// passes a Dibujo on to dibujarBoton. A new key needs a branch in dibujar and an entry in
// claveConocida.
class MotorIcono : public QIconEngine {
  public:
    explicit MotorIcono(std::string clave) : clave_(std::move(clave)) {}
    // Leaves clave_ empty, so paint draws no axes behind a command's picture.
    explicit MotorIcono(Dibujo dibujo) : dibujo_(dibujo) {}

    // QIcon calls this when it needs its own copy of the engine; the copy carries both the key and
    // the Dibujo.
    QIconEngine* clone() const override { return new MotorIcono(*this); }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        QPixmap p(tamano);
        // A new pixmap's contents are undefined, so it must be cleared before the strokes go on.
        p.fill(Qt::transparent);
        QPainter painter(&p);
        paint(&painter, QRect(QPoint(0, 0), tamano), modo, estado);
        return p;
    }

    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        QPixmap p(tamano * escala);
        // Set before the painter is opened, so that painting stays in logical units: a size of 16
        // x 16 at scale 2 gives 32 x 32 pixels, yet paint still receives a 16 x 16 rectangle.
        p.setDevicePixelRatio(escala);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        paint(&painter, QRect(QPoint(0, 0), tamano), modo, estado);
        return p;
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State) override {
        // The painter may belong to the caller, so its transform, pen, brush and hints are put
        // back at the end. The pictures below rely on this and may leave a brush or pen set.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // A 16 x 16 design, scaled to the rectangle.
        p->translate(r.topLeft());
        // Scaling after the translation keeps the offset in the caller's units. A 32 x 32
        // rectangle scales by 2, pen widths included; one that is not square stretches the
        // picture.
        p->scale(r.width() / 16.0, r.height() / 16.0);
        // Only the disabled mode turns grey; the other modes share the normal colours.
        const QColor ejes(modo == QIcon::Disabled ? QColor(170, 170, 170) : QColor(120, 120, 120));
        const QColor tinta(modo == QIcon::Disabled ? QColor(150, 150, 150) : QColor(20, 90, 200));
        // The one-letter keys are graph types and get axes; the trend keys are longer and get
        // none. The axes go first so that the curve lies over them.
        if (clave_.size() == 1) {
            p->setPen(QPen(ejes, 0.8));
            p->drawLine(QPointF(1, 8), QPointF(15, 8));
            p->drawLine(QPointF(8, 1), QPointF(8, 15));
        }
        p->setPen(QPen(tinta, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        dibujar(*p);
        p->restore();
    }

  private:
    // Joins 29 points of f with straight lines, with the origin at (8, 8) and y negated because
    // the painter's y grows downwards. From -7 to 7 the step is 0.5. f is a plain function
    // pointer, so the lambdas passed in cannot capture anything.
    void curva(QPainter& p, double (*f)(double), double x0, double x1) {
        QPainterPath camino;
        for (int i = 0; i <= 28; ++i) {
            const double x = x0 + (x1 - x0) * i / 28;
            const QPointF q(8 + x, 8 - f(x));
            if (i == 0)
                camino.moveTo(q);
            else
                camino.lineTo(q);
        }
        p.drawPath(camino);
    }

    void flecha(QPainter& p, QPointF desde, QPointF hasta) {
        p.drawLine(desde, hasta);
        const QPointF d = hasta - desde;
        const double largo = std::hypot(d.x(), d.y());
        // u points along the arrow and n across it; each barb ends 4 back and 3 aside. From (8,
        // 14) to (8, 2), u is (0, -1) and n is (1, 0), so the barbs end at (11, 6) and (5, 6). The
        // two ends must differ, or this divides by zero.
        const QPointF u = d / largo, n(-u.y(), u.x());
        p.drawLine(hasta, hasta - u * 4 + n * 3);
        p.drawLine(hasta, hasta - u * 4 - n * 3);
    }

    void dibujar(QPainter& p) {
        // A Dibujo takes precedence over the key; a key without a branch below draws nothing here.
        if (dibujo_ != Dibujo::ninguno) {
            dibujarBoton(p, dibujo_);
            return;
        }
        const std::string& k = clave_;
        if (k == "F") {
            curva(
                p, [](double x) { return 4 * std::sin(x * 0.55); }, -7, 7);
        } else if (k == "T") {
            QPainterPath camino;
            for (int i = 0; i <= 60; ++i) {
                // Sixty steps of 6 degrees make one full turn, which brings the curve back to its
                // start at (8, 8). It stays within 2 to 14 across and 3 to 13 down.
                const double t = i * 2 * 3.14159265358979 / 60;
                const QPointF q(8 + 6 * std::sin(2 * t), 8 - 5 * std::sin(3 * t));
                if (i == 0)
                    camino.moveTo(q);
                else
                    camino.lineTo(q);
            }
            p.drawPath(camino);
        } else if (k == "R") {
            // A rose of three petals, r = 6 cos 3t: the polar curve.
            QPainterPath camino;
            for (int i = 0; i <= 72; ++i) {
                // Half a turn draws all three petals, because a negative r lands on the opposite
                // side. At t = 0 and at t = pi the point is (14.5, 8), so the curve closes.
                const double t = i * 3.14159265358979 / 72;
                const double r = 6.5 * std::cos(3 * t);
                const QPointF q(8 + r * std::cos(t), 8 - r * std::sin(t));
                if (i == 0)
                    camino.moveTo(q);
                else
                    camino.lineTo(q);
            }
            p.drawPath(camino);
        } else if (k == "Z") {
            // The same parabola three times, 3 units apart, with its lowest points at y = 7, 10
            // and 13 on the grid.
            curva(
                p, [](double x) { return 0.12 * x * x + 1; }, -7, 7);
            curva(
                p, [](double x) { return 0.12 * x * x - 2; }, -7, 7);
            curva(
                p, [](double x) { return 0.12 * x * x - 5; }, -7, 7);
        } else if (k == "P") {
            curva(
                p, [](double x) { return 0.25 * x * x - 5; }, -6.5, 6.5);
        } else if (k == "C") {
            p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        } else if (k == "E") {
            p.drawEllipse(QPointF(8, 8), 6.5, 4);
        } else if (k == "H") {
            // The two branches of x * x - 0.6 * y * y = 4. Stepping along y gives both from one
            // loop and avoids the vertical tangent at the vertices, which lie 2 units from the
            // centre.
            QPainterPath d, i;
            for (int s = 0; s <= 20; ++s) {
                const double y = -6 + 12.0 * s / 20;
                const double x = std::sqrt(4 + y * y * 0.6);
                const QPointF qd(8 + x, 8 - y), qi(8 - x, 8 - y);
                if (s == 0) {
                    d.moveTo(qd);
                    i.moveTo(qi);
                } else {
                    d.lineTo(qd);
                    i.lineTo(qi);
                }
            }
            p.drawPath(d);
            p.drawPath(i);
        } else if (k == "creciente_der") {
            // Since y grows downwards, ending at a smaller y makes the arrow rise. The names
            // ending in "izq" run from right to left.
            flecha(p, QPointF(3, 13), QPointF(13, 3));
        } else if (k == "creciente_izq") {
            flecha(p, QPointF(13, 13), QPointF(3, 3));
        } else if (k == "decreciente_der") {
            flecha(p, QPointF(3, 3), QPointF(13, 13));
        } else if (k == "decreciente_izq") {
            flecha(p, QPointF(13, 3), QPointF(3, 13));
        } else if (k == "igual") {
            p.drawLine(QPointF(2, 6), QPointF(14, 6));
            p.drawLine(QPointF(2, 10), QPointF(14, 10));
        }
    }

    // The toolbar's pictures, in the same pen and colours as the type pictures.
    void dibujarBoton(QPainter& p, Dibujo d) {
        // Copies of the pen that paint set, so they already carry the disabled colour. The helpers
        // below change the painter's pen and use this copy to put it back.
        const QPen tinta = p.pen();
        QPen fino = tinta;
        fino.setWidthF(1);
        // The grey wave behind several pictures. The points placed on it further down repeat its
        // formula, 3 * sin(0.6 * x), so a change here must be made there too.
        auto onda = [&] {
            QPen gris = tinta;
            gris.setColor(QColor(150, 150, 150));
            gris.setWidthF(1);
            p.setPen(gris);
            curva(
                p, [](double x) { return 3 * std::sin(x * 0.6); }, -7, 7);
            p.setPen(tinta);
        };
        auto mira = [&](QPointF c) {
            p.setPen(fino);
            p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
            p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
            p.setPen(tinta);
        };
        // Both signs share the horizontal bar; only mas adds the vertical one that turns a minus
        // into a plus.
        auto lupa = [&](bool mas, bool menos) {
            p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
            p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
            if (mas || menos) p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
            if (mas) p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
        };
        switch (d) {
            case Dibujo::ninguno:
                break;
            case Dibujo::recorrerAtras: {
                onda();
                // On the wave at x = 1: 8 - 3 * sin(0.6) is about 6.31, so the cross is centred at
                // (9, 6.31).
                mira(QPointF(9, 8 - 3 * std::sin(0.6)));
                flecha(p, QPointF(7, 13.5), QPointF(1.5, 13.5));
                break;
            }
            case Dibujo::recorrer: {
                onda();
                mira(QPointF(8, 8));
                break;
            }
            case Dibujo::recorrerAdelante: {
                onda();
                // On the wave at x = -1, where the sine changes sign: the cross is centred at
                // about (7, 9.69).
                mira(QPointF(7, 8 + 3 * std::sin(0.6)));
                flecha(p, QPointF(9, 13.5), QPointF(14.5, 13.5));
                break;
            }
            case Dibujo::parar: {
                // Filled with the pen's own colour, so the square turns grey with its outline when
                // disabled.
                p.setBrush(p.pen().color());
                p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.5, 1.5);
                break;
            }
            case Dibujo::configurar: {
                for (int i = 0; i < 3; ++i) {
                    const double y = 3.5 + 4.5 * i;
                    // The rows lie at y = 3.5, 8 and 12.5; the middle knob sits to the right and
                    // the other two to the left.
                    const double x = i == 1 ? 10 : 5.5;
                    p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
                    // The white fill hides the stretch of line that runs under the knob.
                    p.setBrush(Qt::white);
                    p.drawEllipse(QPointF(x, y), 1.8, 1.8);
                    p.setBrush(Qt::NoBrush);
                }
                break;
            }
            case Dibujo::arriba: {
                flecha(p, QPointF(8, 14), QPointF(8, 2));
                break;
            }
            case Dibujo::abajo: {
                flecha(p, QPointF(8, 2), QPointF(8, 14));
                break;
            }
            case Dibujo::izquierda: {
                flecha(p, QPointF(14, 8), QPointF(2, 8));
                break;
            }
            case Dibujo::derecha: {
                flecha(p, QPointF(2, 8), QPointF(14, 8));
                break;
            }
            case Dibujo::acercar: {
                lupa(true, false);
                break;
            }
            case Dibujo::alejar: {
                lupa(false, true);
                break;
            }
            case Dibujo::calcularY: {
                onda();
                QPen guiones = fino;
                // Dash lengths are multiples of the pen's width; at width 1 they are grid units.
                guiones.setDashPattern({1.5, 1.5});
                p.setPen(guiones);
                // Grid x = 3 is x = -5 on the wave, which puts the point at about (3, 8.42). The
                // dashes rise to it from below and then run left.
                const QPointF punto(3, 8 - 3 * std::sin(-5 * 0.6));
                p.drawLine(QPointF(3, 15), punto);
                p.drawLine(punto, QPointF(1, punto.y()));
                p.setPen(tinta);
                p.setBrush(p.pen().color());
                p.drawEllipse(punto, 1.3, 1.3);
                break;
            }
            case Dibujo::buscarMaxMin: {
                // Peaks at (8, 3); the small triangle below points down at it, with its tip at (8,
                // 2.2).
                curva(
                    p, [](double x) { return 5 - 0.3 * x * x; }, -6, 6);
                p.setBrush(p.pen().color());
                p.drawPolygon(QPolygonF({QPointF(6.3, 0.3), QPointF(9.7, 0.3), QPointF(8, 2.2)}));
                flecha(p, QPointF(9, 14.5), QPointF(15, 14.5));
                break;
            }
            case Dibujo::zoomAMedida: {
                QPen guiones = fino;
                guiones.setDashPattern({2, 1.5});
                p.setPen(guiones);
                p.drawRect(QRectF(1.5, 1.5, 10, 8));
                p.setPen(tinta);
                // The lens is centred near the lower right corner of the dashed rectangle, which
                // is at (11.5, 9.5).
                p.drawEllipse(QPointF(11, 10.5), 2.8, 2.8);
                p.drawLine(QPointF(13, 12.5), QPointF(15, 14.5));
                break;
            }
            case Dibujo::copiarGrafico: {
                p.drawRect(QRectF(1.5, 1.5, 8.5, 10));
                // The front sheet is filled so that it covers the part of the back sheet it
                // overlaps.
                p.setBrush(Qt::white);
                p.drawRect(QRectF(6, 4.5, 8.5, 10));
                p.setBrush(Qt::NoBrush);
                p.setPen(fino);
                // The range is off centre to keep the line inside the front sheet: it runs from
                // (7, 12.3) to (13, 7.5).
                curva(
                    p, [](double x) { return 0.8 * x - 3.5; }, -1, 5);
                break;
            }
            case Dibujo::imprimir: {
                p.drawRect(QRectF(4.5, 1.5, 7, 4));
                p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
                // Drawn last and filled, so the sheet covers the lower edge of the printer's body.
                p.setBrush(Qt::white);
                p.drawRect(QRectF(4.5, 9, 7, 5.5));
                break;
            }
            case Dibujo::analisis: {
                // A curve through the axis, its root marked, the area under it shaded.
                QPainterPath area;
                area.moveTo(8, 8);
                // A step of 0.5 is exact in binary, so the loop does reach 14.5. The height
                // repeats the right half of the curve drawn below, and the two must agree for the
                // shading to fit under it.
                for (double x = 8; x <= 14.5; x += 0.5)
                    area.lineTo(x, 8 - 0.12 * (x - 8) * (x - 8));
                area.lineTo(14.5, 8);
                area.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 90, 200, 90));
                p.drawPath(area);
                p.setBrush(Qt::NoBrush);
                p.setPen(tinta);
                p.drawLine(QPointF(1, 8), QPointF(15, 8));
                p.setPen(fino);
                // The sign factor turns the left half downwards, so the curve crosses the axis at
                // the centre: x = 5 gives a height of 3 and x = -5 gives -3.
                curva(
                    p, [](double x) { return 0.12 * x * x * (x > 0 ? 1 : -1); }, -6.5, 6.5);
                p.setPen(tinta);
                p.setBrush(Qt::white);
                // Comes after the axis and the curve so that its white fill covers their crossing.
                p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
                p.setBrush(Qt::NoBrush);
                break;
            }
            case Dibujo::vista: {
                // A light grid behind two axes, a number under the horizontal one.
                p.setPen(QPen(QColor(170, 170, 170), 1));
                // Each value serves both directions: verticals at 3.5, 7.5 and 11.5, horizontals 2
                // higher at 1.5, 5.5 and 9.5. The horizontal axis then covers the last of these.
                for (double v : {3.5, 7.5, 11.5}) {
                    p.drawLine(QPointF(v, 1), QPointF(v, 11));
                    p.drawLine(QPointF(1, v - 2), QPointF(15, v - 2));
                }
                p.setPen(tinta);
                p.drawLine(QPointF(1, 9.5), QPointF(15, 9.5));
                p.drawLine(QPointF(5.5, 1), QPointF(5.5, 11));
                p.setPen(fino);
                p.drawLine(QPointF(10, 11.5), QPointF(10, 15));  // a "1"
                p.drawLine(QPointF(10, 11.5), QPointF(8.8, 12.7));
                break;
            }
            case Dibujo::guardarImagen: {
                p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
                p.setPen(fino);
                // Adding 2 keeps the wave between y = 4 and y = 8, clear of the line across the
                // frame at y = 11.
                curva(
                    p, [](double x) { return 2 * std::sin(x * 0.9) + 2; }, -5.5, 5.5);
                p.setPen(tinta);
                p.drawLine(QPointF(1.5, 11), QPointF(14.5, 11));
                break;
            }
        }
    }

    std::string clave_;
    // Each constructor sets one of the two fields; ninguno here is what sends dibujar to the key.
    Dibujo dibujo_ = Dibujo::ninguno;
};

// Must list the same keys as the branches of dibujar. The comparison is exact, including case.
bool claveConocida(std::string_view k) {
    static constexpr std::string_view claves[] = {"F",
                                                  "T",
                                                  "R",
                                                  "Z",
                                                  "P",
                                                  "C",
                                                  "E",
                                                  "H",
                                                  "creciente_der",
                                                  "creciente_izq",
                                                  "decreciente_der",
                                                  "decreciente_izq",
                                                  "igual"};
    for (std::string_view c : claves)
        if (c == k) return true;
    return false;
}

}  // namespace

QIcon iconoCurva(std::string_view clave) {
    // Without this check an unknown one-letter key would still give an icon, showing only the
    // axes.
    if (!claveConocida(clave)) return {};
    return QIcon(new MotorIcono(std::string(clave)));
}

QIcon iconoDibujo(Dibujo dibujo) {
    // An engine with neither a key nor a Dibujo would paint nothing yet make the icon look
    // present, so the caller gets a null icon instead.
    if (dibujo == Dibujo::ninguno) return {};
    return QIcon(new MotorIcono(dibujo));
}

}  // namespace orv
