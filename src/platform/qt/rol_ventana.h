// SPDX-License-Identifier: GPL-3.0-or-later
// The role a top-level window of plain QWidget has for assistive technology.
#pragma once

class QWidget;

namespace orv {

// A top-level QWidget that is neither a dialog nor a main window is announced as a
// "filler" by screen readers; this one is announced as a window (a frame), or a dialog when
// its window type is Qt::Dialog, instead. Called in
// the window's constructor, before anything asks for its accessible interface.
void anunciarComoVentana(QWidget& ventana);

}  // namespace orv
