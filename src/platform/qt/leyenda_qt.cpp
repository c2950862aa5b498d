// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/leyenda_qt.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace orv {

// Puts captions on widgets and menu actions: the widget overload picks the setter by run-time
// type, then takes the accessible name from sinTeclaAcceso unless one is given.
QString sinTeclaAcceso(const QString& caption) {
    QString r;
    r.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // The increment consumes the pair's second '&', so "A&&B" gives "A&B", while "&File"
            // gives "File".
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) r += caption[++i];
            continue;
        }
        r += caption[i];
    }
    return r;
}

void aplicarLeyenda(QWidget& control, const QString& caption, const QString& accesible) {
    // Menus come before the isWindow test because a QMenu is normally a popup window itself and
    // would get a window title instead.
    if (auto* m = qobject_cast<QMenu*>(&control))
        m->setTitle(caption);
    else if (control.isWindow())
        control.setWindowTitle(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(&control))
        b->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(&control))
        g->setTitle(caption);
    else if (auto* l = qobject_cast<QLabel*>(&control)) {
        // QLabel::setText would discard the picture.
        if (l->pixmap().isNull()) l->setText(caption);
    } else if (auto* e = qobject_cast<QLineEdit*>(&control))
        e->setPlaceholderText(caption);
    control.setAccessibleName(accesible.isEmpty() ? sinTeclaAcceso(caption) : accesible);
}

void aplicarLeyenda(QAction& accion, const QString& caption) {
    accion.setText(caption);
}

}  // namespace orv
