// SPDX-License-Identifier: GPL-3.0-or-later
// The role a plain QWidget has for assistive technology: a top-level window, or a picture.
#pragma once

class QWidget;

namespace orv {

// A top-level QWidget that is neither a dialog nor a main window is announced as a
// "filler" by screen readers; this one is announced as a window (a frame), or a dialog when
// its window type is Qt::Dialog, instead. Called in
// the window's constructor, before anything asks for its accessible interface.
void anunciarComoVentana(QWidget& ventana);

// A plain QWidget that paints a picture (the plot) is announced as a filler too; this one is
// announced as a graphic, with its accessible name and description. Called before anything
// asks for its accessible interface.
void anunciarComoImagen(QWidget& control);

// A toolbar is named for good by the title it had when first asked for (Qt's own interface);
// this one is named by its accessible name whenever asked, so a change of language reaches it.
void anunciarComoBarra(QWidget& barra);

}  // namespace orv
