// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/tamano_inicial.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orv {

namespace {

// The title bar and borders the window manager adds around the window's own area.
constexpr int bordes = 16;
constexpr int barraTitulo = 40;

QScreen* pantallaDe(const QWidget& ventana) {
    // Still null when the application has no screen at all, so both callers test the result.
    return ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

QSize espacioEnPantalla(const QWidget& ventana) {
    const QScreen* pantalla = pantallaDe(ventana);
    // A bound no widget can exceed, so a caller that limits a size with it changes nothing.
    if (!pantalla) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect zona = pantalla->availableGeometry();
    return QSize(std::max(1, zona.width() - bordes), std::max(1, zona.height() - barraTitulo));
}

void fijarTamanoInicial(QWidget& ventana, QSize deseado) {
    QScreen* pantalla = pantallaDe(ventana);
    if (!pantalla) {
        ventana.resize(deseado);
        return;
    }
    const QRect zona = pantalla->availableGeometry();
    const QSize cabe = espacioEnPantalla(ventana);
    // The minimum size is applied last and wins over the screen: such a window may still be larger
    // than the area.
    ventana.resize(deseado.boundedTo(cabe).expandedTo(ventana.minimumSize()));
    const QRect ocupa(ventana.pos(), ventana.size());
    if (zona.contains(ocupa)) return;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires;
    // a window too wide lands on the left edge. With an area 1366 wide from 0, a window 1000 wide
    // at 600 moves to 1365 - 1000 - 16 = 349.
    const int x = std::clamp(ocupa.left(), zona.left(),
                             std::max(zona.left(), zona.right() - ocupa.width() - bordes));
    const int y = std::clamp(ocupa.top(), zona.top(),
                             std::max(zona.top(), zona.bottom() - ocupa.height() - barraTitulo));
    ventana.move(x, y);
}

void centrarEnPantalla(QWidget* ventana, bool ajustar) {
    const QScreen* pantalla = ventana->screen();
    if (!pantalla) return;
    // Before the frame is measured, since the centring depends on the final size.
    if (ajustar) ventana->adjustSize();
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana->move(marco.topLeft());
}

}  // namespace orv
