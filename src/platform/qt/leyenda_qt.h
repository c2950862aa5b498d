// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a window puts a control's caption on its widget.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace orv {

// Where the widget's kind shows a caption: a window's title, a button's, label's or option's
// text, a frame's or menu's title, a field's placeholder (a label holding a picture keeps the
// picture). The accessible name becomes `accesible`, or the caption without its access-key
// marker when none is given.
void aplicarLeyenda(QWidget& control, const QString& caption, const QString& accesible = {});
// A menu item's text.
void aplicarLeyenda(QAction& accion, const QString& caption);

// The caption as read: its access-key markers gone ("&&" stays one "&").
QString sinTeclaAcceso(const QString& caption);

}  // namespace orv
