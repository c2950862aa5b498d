// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/imagen_svg.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include "platform/qt/iconos.h"
#include "platform/qt/texto_qt.h"

namespace orv {

// Draws an SVG file into a square transparent pixmap, or returns a stock icon when the file does
// not load.
QPixmap imagenSvg(const std::filesystem::path& ruta, int lado, const QWidget* para) {
    const qreal razon = para ? para->devicePixelRatioF() : 1.0;
    QSvgRenderer svg(rutaQString(ruta));
    if (!svg.isValid()) return iconoCurva("F").pixmap(QSize(lado, lado), razon);
    QPixmap p(QSize(lado, lado) * razon);
    // With lado 96 and a ratio of 1.5 the pixmap has 144 pixels a side, while the painter still
    // draws from 0 to 96.
    p.setDevicePixelRatio(razon);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    svg.render(&pintor, QRectF(0, 0, lado, lado));
    return p;
}

}  // namespace orv
