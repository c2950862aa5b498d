// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_acerca_de.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/leyenda_qt.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/shell/qt/imagen_svg.h"

namespace orv {

namespace {

// Builds the About dialog from Qt widgets and keeps it in step with nucleo_, which supplies the
// texts and handles the clicks. The constructor registers the widgets under their control names in
// controles_, loads the core and calls refrescar, which asks the core for the text of each
// registered control. Window activation and deactivation are passed to the core too. However the
// dialog is closed, the request goes through close(), and closeEvent unloads the core.
QString lineas(const std::string& s) {
    return aQString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

FrmAcercaDe::FrmAcercaDe(const Traduccion& traduccion, Escritorio& escritorio, Ventana* principal,
                         const std::filesystem::path& imagen, Mensajes* mensajes)
    : nucleo_(traduccion, escritorio, *this, principal, mensajes) {
    // The window is an entry like the others, so refrescar sets its title in the same loop.
    controles_[controlAcercaDe::frmAcercaDe] = this;
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(16, 16, 16, 16);
    raiz->setSpacing(16);
    auto* picture1 = new QLabel(this);
    picture1->setPixmap(imagenSvg(imagen, 96, this));
    picture1->setAlignment(Qt::AlignTop);
    controles_[controlAcercaDe::Picture1] = picture1;
    raiz->addWidget(picture1);

    auto* columna = new QVBoxLayout;
    auto texto = [&](std::string_view c) {
        auto* l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        controles_[c] = l;
        columna->addWidget(l);
        return l;
    };
    QFont grande = font();
    grande.setBold(true);
    texto(controlAcercaDe::txtVersion)->setFont(grande);
    texto(controlAcercaDe::txtDerechos);
    columna->addSpacing(8);
    texto(controlAcercaDe::txtEncabezadoWeb);
    auto* web = texto(controlAcercaDe::txtWeb);
    columna->addSpacing(4);
    texto(controlAcercaDe::txtEncabezadoComentarios);
    auto* mail = texto(controlAcercaDe::txtMail);
    // The two links: a hand over them, the keyboard can reach them, the core opens them, and
    // they can be selected and copied, for a desktop where no program opens them.
    for (QLabel* l : {web, mail}) {
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard |
                                   Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setFocusPolicy(Qt::StrongFocus);
        l->setCursor(Qt::PointingHandCursor);
    }
    // The href is ignored: which label was activated is enough to tell the core what to open.
    connect(web, &QLabel::linkActivated, this, [this] { nucleo_.clicWeb(); });
    connect(mail, &QLabel::linkActivated, this, [this] { nucleo_.clicMail(); });
    auto* aceptar = new QPushButton(this);
    aceptar->setDefault(true);
    controles_[controlAcercaDe::cmdAceptar] = aceptar;
    connect(aceptar, &QPushButton::clicked, this, [this] { nucleo_.aceptar(); });
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(aceptar);
    columna->addStretch(1);
    columna->addLayout(fila);
    raiz->addLayout(columna, 1);
    for (auto& [c, w] : controles_) w->setObjectName(aQString(c));
    setMinimumWidth(420);
    // refrescar reaches only what is already in controles_, so both calls come after the last
    // control is registered.
    nucleo_.cargar();
    refrescar();
}

void FrmAcercaDe::refrescar() {
    for (auto& [c, w] : controles_) {
        const std::string t = nucleo_.texto(c);
        // The two links show as links; every text is read as its lines.
        const bool enlace = c == controlAcercaDe::txtWeb || c == controlAcercaDe::txtMail;
        // The text is escaped because these labels are set to rich text: a "<" or "&" in it would
        // be read as markup. The href "#" only makes the label emit linkActivated.
        const QString caption =
            enlace ? QStringLiteral("<a href=\"#\">%1</a>").arg(lineas(t).toHtmlEscaped())
                   : lineas(t);
        aplicarLeyenda(*w, w == this ? aQString(t) : caption, sinTeclaAcceso(lineas(t)));
    }
}

void FrmAcercaDe::mostrarVentana() {
    // Set before show(), since event() passes on a deactivation only while this is true.
    visible_ = true;
    centrarEnPantalla(this);
    show();
    raise();
    activateWindow();
}

bool FrmAcercaDe::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        nucleo_.activar();
        refrescar();
    } else if (e->type() == QEvent::WindowDeactivate && visible_ && isVisible()) {
        nucleo_.desactivar();
    }
    return QDialog::event(e);
}

void FrmAcercaDe::closeEvent(QCloseEvent* e) {
    e->accept();
    // Cleared before the window hides, so the deactivation that closing brings is not reported to
    // the core. The base closeEvent is not called: QDialog's version calls reject(), which here
    // calls close() again.
    visible_ = false;
    nucleo_.descargar();
}

}  // namespace orv
