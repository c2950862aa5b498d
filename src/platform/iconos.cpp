/*
 * Draws small icons from vector shapes at whatever size Qt asks for, without image files.
 * iconoCurva turns a known key into a QIcon whose engine keeps just that key; both pixmap methods
 * prepare a transparent surface and hand it to paint, which sets scale, colours and pen before
 * dibujar picks the shape. The keys are spelled in dibujar and again in claveConocida, and the two
 * must agree: a key only in the list gives a blank icon, one only in dibujar is never drawn.
 */
#include "platform/iconos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <string>

namespace orv {

namespace {

class MotorIcono : public QIconEngine {
  public:
    explicit MotorIcono(std::string clave) : clave_(std::move(clave)) {}

    QIconEngine* clone() const override { return new MotorIcono(clave_); }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        QPixmap p(tamano);
        // A new QPixmap starts with undefined contents, so it has to be cleared before painting.
        p.fill(Qt::transparent);
        QPainter painter(&p);
        paint(&painter, QRect(QPoint(0, 0), tamano), modo, estado);
        return p;
    }

    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        QPixmap p(tamano * escala);
        // The ratio is set before the painter opens, so that painting is in logical units: a size
        // of 16 x 16 at scale 2 makes 32 x 32 pixels, yet paint still gets a 16 x 16 rectangle and
        // fills them all.
        p.setDevicePixelRatio(escala);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        paint(&painter, QRect(QPoint(0, 0), tamano), modo, estado);
        return p;
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State) override {
        // The painter may be the caller's own, so its transform, pen and brush are put back at the
        // end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // A 16 x 16 design, scaled to the rectangle.
        p->translate(r.topLeft());
        // Pen widths scale too: the 1.5 stroke is 3 pixels wide in a 32-pixel icon. A rectangle
        // that is not square stretches the drawing.
        p->scale(r.width() / 16.0, r.height() / 16.0);
        const QColor ejes(modo == QIcon::Disabled ? QColor(170, 170, 170) : QColor(120, 120, 120));
        const QColor tinta(modo == QIcon::Disabled ? QColor(150, 150, 150) : QColor(20, 90, 200));
        // The one-letter keys are curves and get a pair of axes behind them; the arrows and the
        // equals sign do not.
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
    // Joins 29 points of f with the origin at the centre (8, 8). Painter coordinates grow
    // downwards, hence 8 - f(x): a value of -5 at x=0 lands at (8, 13). As f is a plain function
    // pointer, a lambda passed here cannot capture.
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
        // u is the arrow's direction at length 1 and n its perpendicular; each barb runs 4 back
        // and 3 aside. An arrow from (0, 8) to (10, 8) gets barbs ending at (6, 11) and (6, 5).
        // The two ends must differ, or largo is 0.
        const QPointF u = d / largo, n(-u.y(), u.x());
        p.drawLine(hasta, hasta - u * 4 + n * 3);
        p.drawLine(hasta, hasta - u * 4 - n * 3);
    }

    void dibujar(QPainter& p) {
        const std::string& k = clave_;
        if (k == "F") {
            curva(
                p, [](double x) { return 4 * std::sin(x * 0.55); }, -7, 7);
        } else if (k == "T") {
            QPainterPath camino;
            // One full turn of t, so the last point falls back on the first and the curve closes.
            for (int i = 0; i <= 60; ++i) {
                const double t = i * 2 * 3.14159265358979 / 60;
                const QPointF q(8 + 6 * std::sin(2 * t), 8 - 5 * std::sin(3 * t));
                if (i == 0)
                    camino.moveTo(q);
                else
                    camino.lineTo(q);
            }
            p.drawPath(camino);
        } else if (k == "Z") {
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
            QPainterPath d, i;
            // Steps along y, since each branch has one x per height: 2 at the middle and about 5.1
            // at y=-6 and y=6. Two paths keep the branches from being joined by a line.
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
            // With y growing downwards, going from 13 to 3 is a rise.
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

    std::string clave_;
};

bool claveConocida(std::string_view k) {
    static constexpr std::string_view claves[] = {"F",
                                                  "T",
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
    // An unknown key gives a null icon, which a caller can test with isNull; an engine that paints
    // nothing would not show up that way.
    if (!claveConocida(clave)) return {};
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new MotorIcono(std::string(clave)));
}

}  // namespace orv
