// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/rol_ventana.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace orv {

namespace {

constexpr const char* propiedadVentana = "orvAnunciadaComoVentana";
constexpr const char* propiedadRol = "orvRolAccesible";

QAccessibleInterface* interfazVentana(const QString&, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return nullptr;
    if (w->isWindow() && w->property(propiedadVentana).toBool())
        return new QAccessibleWidget(
            w, w->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    // Without a name fixed at creation, as Qt's own gives a toolbar: the widget's accessible
    // name is read each time, so it follows the language.
    if (const QVariant rol = w->property(propiedadRol); rol.isValid())
        return new QAccessibleWidget(w, static_cast<QAccessible::Role>(rol.toInt()));
    return nullptr;
}

// Qt asks the factories installed last first; ours answers only for the marked widgets.
void instalarFabrica() {
    static const bool instalada = [] {
        QAccessible::installFactory(interfazVentana);
        return true;
    }();
    static_cast<void>(instalada);
}

}  // namespace

void anunciarComoVentana(QWidget& ventana) {
    instalarFabrica();
    ventana.setProperty(propiedadVentana, true);
}

void anunciarComoImagen(QWidget& control) {
    instalarFabrica();
    control.setProperty(propiedadRol, static_cast<int>(QAccessible::Graphic));
}

void anunciarComoBarra(QWidget& barra) {
    instalarFabrica();
    barra.setProperty(propiedadRol, static_cast<int>(QAccessible::ToolBar));
}

}  // namespace orv
