// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/rol_ventana.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace orv {

namespace {

constexpr const char* propiedadVentana = "orvAnunciadaComoVentana";

QAccessibleInterface* interfazVentana(const QString&, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (w && w->isWindow() && w->property(propiedadVentana).toBool())
        return new QAccessibleWidget(
            w, w->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

}  // namespace

void anunciarComoVentana(QWidget& ventana) {
    // Qt asks the factories installed last first; ours answers only for the marked windows.
    static const bool instalada = [] {
        QAccessible::installFactory(interfazVentana);
        return true;
    }();
    static_cast<void>(instalada);
    ventana.setProperty(propiedadVentana, true);
}

}  // namespace orv
