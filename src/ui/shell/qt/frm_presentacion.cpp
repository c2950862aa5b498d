// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_presentacion.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/leyenda_qt.h"
#include "platform/qt/rol_ventana.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

// Builds the splash window and turns its input into calls on nucleo_, which supplies the texts,
// says whether the close button shows, and shows or hides the window through the two private
// overrides at the end. The constructor registers the controls in controles_, puts an event filter
// on each, loads the core and fills in the texts. Key and mouse presses therefore reach
// eventFilter before the control they were meant for. A request to close the window is refused and
// handed to the core.
FrmPresentacion::FrmPresentacion(const Traduccion& traduccion, const std::filesystem::path& imagen,
                                 Temporizador* temporizador)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      nucleo_(traduccion, temporizador ? *temporizador : propio_, *this) {
    anunciarComoVentana(*this);
    controles_[controlPresentacion::frmPresentacion] = this;
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(18, 18, 18, 18);
    raiz->setSpacing(18);
    auto* imagen1 = new QLabel(this);
    imagen1->setPixmap(imagenSvg(imagen, 128, this));
    imagen1->setAlignment(Qt::AlignTop);
    controles_[controlPresentacion::Image1] = imagen1;
    raiz->addWidget(imagen1);

    auto* columna = new QVBoxLayout;
    auto etiqueta = [&](std::string_view c, int puntos, bool negrita) {
        auto* l = new QLabel(this);
        QFont f = l->font();
        // A size of 0 keeps the label's default size and changes only the weight.
        if (puntos) f.setPointSize(puntos);
        f.setBold(negrita);
        l->setFont(f);
        controles_[c] = l;
        columna->addWidget(l);
        return l;
    };
    etiqueta(controlPresentacion::LblQueEsORV, 14, true)->setWordWrap(true);
    etiqueta(controlPresentacion::LblVersion, 22, true);
    etiqueta(controlPresentacion::LblEstado, 0, false);
    columna->addStretch(1);
    etiqueta(controlPresentacion::LblDerechos, 0, false);
    etiqueta(controlPresentacion::LblUrlWeb, 0, false);
    auto* cerrar = new QPushButton(this);
    controles_[controlPresentacion::bCerrar] = cerrar;
    connect(cerrar, &QPushButton::clicked, this, [this] { nucleo_.clicCerrar(); });
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(cerrar);
    columna->addLayout(fila);
    raiz->addLayout(columna, 1);

    for (auto& [c, w] : controles_) {
        w->setObjectName(aQString(c));
        // controles_ holds the window too, so a key is caught whichever of them has the focus.
        w->installEventFilter(this);
    }
    setFixedSize(600, 270);
    nucleo_.cargar();
    refrescar();
}

void FrmPresentacion::refrescar() {
    for (auto& [c, w] : controles_) {
        const QString t = aQString(nucleo_.texto(c));
        aplicarLeyenda(*w, t, t);
    }
    // Set after the captions, because the core alone decides whether the button shows.
    controles_[controlPresentacion::bCerrar]->setVisible(nucleo_.cerrarVisible());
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
        // Keys that produce text are consumed here, so a space does not press the button. Keys
        // without text, such as the arrows, go on to Qt's normal handling.
        if (!t.isEmpty()) {
            // Converted to whole code points first: a character outside the basic plane takes two
            // QChars but is a single value here.
            const char32_t c = t.toUcs4().value(0);
            nucleo_.tecla(c);
            refrescar();
            return true;
        }
    } else if (evento->type() == QEvent::MouseButtonPress) {
        if (objeto == controles_[controlPresentacion::Image1]) {
            nucleo_.clicImagen();
            return true;
        }
        if (objeto == controles_[controlPresentacion::LblVersion]) {
            nucleo_.clicVersion();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmPresentacion::closeEvent(QCloseEvent* e) {
    // The close box closes like a click on the picture: the caller comes up.
    e->ignore();
    // The event was refused, so the window goes away only when the core hides it. The test leaves
    // out a close that comes when the core no longer counts the splash as visible.
    if (nucleo_.visible()) nucleo_.cerrarPresentacion();
}

void FrmPresentacion::mostrarPresentacion() {
    // Brings the texts up to date before the window appears.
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
