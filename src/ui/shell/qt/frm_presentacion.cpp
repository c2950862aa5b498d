// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_presentacion.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/rol_ventana.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

FrmPresentacion::FrmPresentacion(const Traduccion& traduccion, const std::filesystem::path& imagen,
                                 Temporizador* temporizador)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      nucleo_(traduccion, temporizador ? *temporizador : propio_, *this) {
    anunciarComoVentana(*this);
    controles_[ControlPresentacion::frmPresentacion] = this;
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(18, 18, 18, 18);
    raiz->setSpacing(18);
    auto* imagen1 = new QLabel(this);
    imagen1->setPixmap(imagenSvg(imagen, 128, this));
    imagen1->setAlignment(Qt::AlignTop);
    controles_[ControlPresentacion::Image1] = imagen1;
    raiz->addWidget(imagen1);

    auto* columna = new QVBoxLayout;
    auto etiqueta = [&](ControlPresentacion c, int puntos, bool negrita) {
        auto* l = new QLabel(this);
        QFont f = l->font();
        if (puntos) f.setPointSize(puntos);
        f.setBold(negrita);
        l->setFont(f);
        controles_[c] = l;
        columna->addWidget(l);
        return l;
    };
    etiqueta(ControlPresentacion::LblQueEsORV, 14, true)->setWordWrap(true);
    etiqueta(ControlPresentacion::LblVersion, 22, true);
    etiqueta(ControlPresentacion::LblEstado, 0, false);
    columna->addStretch(1);
    etiqueta(ControlPresentacion::LblDerechos, 0, false);
    etiqueta(ControlPresentacion::LblUrlWeb, 0, false);
    auto* cerrar = new QPushButton(this);
    controles_[ControlPresentacion::bCerrar] = cerrar;
    connect(cerrar, &QPushButton::clicked, this, [this] { nucleo_.clicCerrar(); });
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(cerrar);
    columna->addLayout(fila);
    raiz->addLayout(columna, 1);

    for (auto& [c, w] : controles_) {
        w->setObjectName(aQString(nombreControl(c)));
        w->installEventFilter(this);
    }
    setFixedSize(600, 270);
    nucleo_.cargar();
    refrescar();
}

void FrmPresentacion::refrescar() {
    for (auto& [c, w] : controles_) {
        const QString t = aQString(nucleo_.texto(c));
        if (w == this)
            setWindowTitle(t);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            b->setText(t);
        else if (auto* l = qobject_cast<QLabel*>(w); l && c != ControlPresentacion::Image1)
            l->setText(t);
        w->setAccessibleName(t);
    }
    controles_[ControlPresentacion::bCerrar]->setVisible(nucleo_.cerrarVisible());
}

bool FrmPresentacion::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        nucleo_.activar();
        refrescar();
    }
    return QWidget::event(e);
}

bool FrmPresentacion::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (!t.isEmpty()) {
            const char32_t c = t.toUcs4().value(0);
            nucleo_.tecla(c);
            refrescar();
            return true;
        }
    } else if (evento->type() == QEvent::MouseButtonPress) {
        if (objeto == controles_[ControlPresentacion::Image1]) {
            nucleo_.clicImagen();
            return true;
        }
        if (objeto == controles_[ControlPresentacion::LblVersion]) {
            nucleo_.clicVersion();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmPresentacion::closeEvent(QCloseEvent* e) {
    // The close box closes like a click on the picture: the caller comes up.
    e->ignore();
    if (nucleo_.visible()) nucleo_.cerrarPresentacion();
}

void FrmPresentacion::mostrarPresentacion() {
    refrescar();
    centrarEnPantalla(this);
    show();
    raise();
    activateWindow();
}

void FrmPresentacion::ocultarPresentacion() {
    hide();
}

}  // namespace orv
