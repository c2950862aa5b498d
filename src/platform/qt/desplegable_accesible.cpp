// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/desplegable_accesible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace orv {

namespace {

// The factory below is asked about objects throughout the application; this dynamic property marks
// the buttons that it should answer for.
constexpr const char* propiedadDesplegable = "orvAnunciadoComoDesplegable";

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
        // A disabled button offers no actions, in line with doAction, which ignores both of them
        // then.
        if (!widget()->isEnabled()) return {};
        return {showMenuAction(), pressAction()};
    }

    void doAction(const QString& accion) override {
        if (accion != showMenuAction() && accion != pressAction()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        // The menu opens from the event loop, after this call has returned, and the button may be
        // destroyed in between; the QPointer then reads as null.
        QPointer<QToolButton> boton = static_cast<QToolButton*>(widget());
        if (!boton->isEnabled()) return;
        QMetaObject::invokeMethod(
            boton,
            [boton] {
                // Checked again because the button may have been disabled while the call was
                // queued.
                if (boton && boton->isEnabled()) boton->showMenu();
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface* interfazDesplegable(const QString&, QObject* objeto) {
    auto* boton = qobject_cast<QToolButton*>(objeto);
    if (boton && boton->property(propiedadDesplegable).toBool())
        return new DesplegableAccesible(boton);
    // Null tells Qt to go on to its other factories, so unmarked tool buttons keep their usual
    // interface.
    return nullptr;
}

}  // namespace

void anunciarDesplegable(QToolButton& boton) {
    // The initialiser of a static local runs once, so the factory is installed a single time
    // however many buttons are announced.
    static const bool instalada = [] {
        QAccessible::installFactory(interfazDesplegable);
        return true;
    }();
    static_cast<void>(instalada);
    boton.setProperty(propiedadDesplegable, true);
}

}  // namespace orv
