// SPDX-License-Identifier: GPL-3.0-or-later
// The first size of a top-level window, bounded by the screen it opens on.
#pragma once

#include <QSize>

class QWidget;

namespace orv {

// The room a top-level window has on the screen it opens on: the screen's available area
// less the frame and title bar the window manager adds.
QSize espacioEnPantalla(const QWidget& ventana);

// Gives the window the size wanted, or less where the screen's available area (less room
// for the window frame) is smaller, as on a small screen with a large scale factor; a window
// that would then reach beyond that area is moved inside it.
void fijarTamanoInicial(QWidget& ventana, QSize deseado);

// Puts a top-level window in the middle of its screen's free area, at its size (adjustSize),
// or at the size it was given when `ajustar` is false.
void centrarEnPantalla(QWidget* ventana, bool ajustar = true);

}  // namespace orv
