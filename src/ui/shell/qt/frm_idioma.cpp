// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_idioma.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/leyenda_qt.h"
#include "platform/qt/texto_qt.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

namespace {

// The options' captions never change, so their access keys do not either: the letters stay
// apart from each other and from "&Aceptar" and "&OK". The caption shows with its letter
// underlined.
QString conTeclaAcceso(std::string_view c, const QString& caption) {
    // The position is the index where "&" goes: a caption "abc" becomes "&abc" on the first option
    // and "a&bc" on the second. Every other control gets -1 and keeps its caption.
    const int posicion = c == controlIdioma::optIdioma0   ? 0
                         : c == controlIdioma::optIdioma1 ? 1
                                                          : -1;
    // A caption that already has an "&" keeps its own access key, and one too short to have a
    // letter at the position is returned as it is.
    if (posicion < 0 || caption.contains(QLatin1Char('&')) || caption.size() <= posicion)
        return caption;
    return QString(caption).insert(posicion, QLatin1Char('&'));
}

}  // namespace

FrmIdioma::FrmIdioma(Programa& programa, Escritorio& escritorio, RutasPrograma rutas,
                     std::function<void()> alAceptar, std::function<void()> alCerrar)
    : nucleo_(programa, escritorio, *this, rutas),
      alAceptar_(std::move(alAceptar)),
      alCerrar_(std::move(alCerrar)) {
    setObjectName(aQString(controlIdioma::frmIdioma));
    controles_[controlIdioma::frmIdioma] = this;
    auto* raiz = new QHBoxLayout(this);
    auto* imagen1 = new QLabel(this);
    imagen1->setObjectName(QStringLiteral("Picture1"));
    imagen1->setPixmap(imagenSvg(rutas.iconoPrograma, 64, this));
    imagen1->setAlignment(Qt::AlignTop);
    raiz->addWidget(imagen1);

    auto* columna = new QVBoxLayout;
    auto* marco = new QGroupBox(this);
    controles_[controlIdioma::fraIdioma] = marco;
    auto* opciones = new QVBoxLayout(marco);
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        const std::string_view c = i == 0 ? controlIdioma::optIdioma0 : controlIdioma::optIdioma1;
        auto* o = new QRadioButton(marco);
        controles_[c] = o;
        // The group makes the options exclusive: checking one unchecks the other.
        grupo->addButton(o, i);
        opciones->addWidget(o);
        // On the change of state, so that an assistive technology's "Toggle", which sets the
        // option without a click, switches the language too.
        connect(o, &QRadioButton::toggled, this, [this, i](bool elegida) {
            // A change of choice fires toggled twice, with false on the option that loses the mark
            // and true on the new one. Only the second reaches the core, so each choice counts
            // once.
            if (!elegida) return;
            nucleo_.clicOpcion(i);
            // The core has just taken the new choice, so all the captions are asked for again.
            refrescar();
        });
    }
    columna->addWidget(marco);
    auto* aceptar = new QPushButton(this);
    controles_[controlIdioma::cmdAceptar] = aceptar;
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, [this] { nucleo_.aceptar(); });
    auto* fila = new QHBoxLayout;
    auto* imagen2 = new QLabel(this);
    imagen2->setObjectName(QStringLiteral("Picture2"));
    imagen2->setPixmap(imagenSvg(rutas.iconoDocumento, 32, this));
    fila->addWidget(imagen2);
    fila->addStretch(1);
    fila->addWidget(aceptar);
    columna->addLayout(fila);
    raiz->addLayout(columna, 1);
    for (auto& [c, w] : controles_)
        if (w != this) w->setObjectName(aQString(c));
    setMinimumWidth(340);
    refrescar();
}

void FrmIdioma::refrescar() {
    for (auto& [c, w] : controles_) {
        const QString t = aQString(nucleo_.caption(c));
        // The visible caption carries the added access key; the last argument is the text with any
        // key removed.
        aplicarLeyenda(*w, conTeclaAcceso(c, t), sinTeclaAcceso(t));
    }
}

void FrmIdioma::ocultarIdioma() {
    // Marks that a choice was made, so a later close does not run alCerrar_. Nothing in this class
    // sets it back to false.
    aceptado_ = true;
    hide();
}

void FrmIdioma::mostrarPresentacion() {
    // Calling an empty std::function throws, so both callbacks are tested before use.
    if (alAceptar_) alAceptar_();
}

void FrmIdioma::closeEvent(QCloseEvent* e) {
    e->accept();
    // Reached from the close box and also from Esc, because reject() calls close(). hide() sends
    // no close event, so accepting the language does not pass here. The base closeEvent is left
    // out because QDialog's version calls reject(), which would ask for the close again.
    if (!aceptado_ && alCerrar_) alCerrar_();
}

}  // namespace orv
