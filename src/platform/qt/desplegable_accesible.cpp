// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/desplegable_accesible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace orv {

namespace {

// Dynamic property that marks a button for the factory below; an unmarked button has no such
// property, which reads as false.
constexpr const char* propiedadDesplegable = "orvAnunciadoComoDesplegable";

// Replaces the interface Qt would give the tool button: it reports a popup and treats "ShowMenu"
// and "Press" alike, leaving other actions to the base class.
class DesplegableAccesible : public QAccessibleWidget {
  public:
    explicit DesplegableAccesible(QToolButton* boton)
        : QAccessibleWidget(boton, QAccessible::ButtonMenu) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        return s;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled()) return {};
        return {showMenuAction(), pressAction()};
    }

    void doAction(const QString& accion) override {
        if (accion != showMenuAction() && accion != pressAction()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        // Becomes null if the button is destroyed before the queued call runs, where a plain
        // pointer would dangle.
        QPointer<QToolButton> boton = static_cast<QToolButton*>(widget());
        if (!boton->isEnabled()) return;
        // Queued, so showMenu() runs from the event loop after doAction() has returned, even
        // though caller and button share a thread.
        QMetaObject::invokeMethod(
            boton,
            [boton] {
                // Checked again because the button may have been deleted or disabled while the
                // call waited.
                if (boton && boton->isEnabled()) boton->showMenu();
            },
            Qt::QueuedConnection);
    }
};

constexpr const char* propiedadDiferida = "orvPulsacionDiferida";

// A plain button whose "Press" clicks it once the call has been answered.
class PulsacionDiferida : public QAccessibleWidget {
  public:
    explicit PulsacionDiferida(QAbstractButton* boton)
        : QAccessibleWidget(boton, QAccessible::Button) {}

    QStringList actionNames() const override {
        // The base class's actions stay; "Press" goes first, and only while the button is enabled.
        QStringList r = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) r.prepend(pressAction());
        return r;
    }

    void doAction(const QString& accion) override {
        if (accion != pressAction()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        QPointer<QAbstractButton> boton = static_cast<QAbstractButton*>(widget());
        if (!boton->isEnabled()) return;
        QMetaObject::invokeMethod(
            boton,
            [boton] {
                if (boton && boton->isEnabled()) boton->click();
            },
            Qt::QueuedConnection);
    }
};

// The menu mark is tested first, so a tool button carrying both marks opens its menu; null leaves
// the object to Qt's other factories.
QAccessibleInterface* interfazDesplegable(const QString&, QObject* objeto) {
    if (auto* boton = qobject_cast<QToolButton*>(objeto);
        boton && boton->property(propiedadDesplegable).toBool())
        return new DesplegableAccesible(boton);
    if (auto* boton = qobject_cast<QAbstractButton*>(objeto);
        boton && boton->property(propiedadDiferida).toBool())
        return new PulsacionDiferida(boton);
    return nullptr;
}

void instalarFabrica() {
    // The static's initialiser runs once, so marking many buttons installs a single factory.
    static const bool instalada = [] {
        QAccessible::installFactory(interfazDesplegable);
        return true;
    }();
    static_cast<void>(instalada);
}

}  // namespace

void anunciarDesplegable(QToolButton& boton) {
    instalarFabrica();
    boton.setProperty(propiedadDesplegable, true);
}

void anunciarPulsacionDiferida(QAbstractButton& boton) {
    instalarFabrica();
    // Qt keeps the interface it first makes for an object, so a mark set after that would have no
    // effect.
    boton.setProperty(propiedadDiferida, true);
}

}  // namespace orv
