// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/qt/fila_deslizador.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <vector>

#include "platform/qt/color_qt.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

// The value's room before the members are known.
constexpr int anchoMinimoValor = 48;

QString leyenda(std::string_view control, const std::string& idioma) {
    return aQString(captionDeslizador(control, idioma));
}

}  // namespace

FilaDeslizador::FilaDeslizador(NucleoVentanaGrafico& nucleo, std::function<void()> alCambiar,
                               QWidget* padre)
    : QWidget(padre), nucleo_(nucleo), alCambiar_(std::move(alCambiar)) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    deslizador_ = new QSlider(Qt::Horizontal, this);
    deslizador_->setObjectName(aQString(controlDeslizador::sldParametro));
    deslizador_->setFocusPolicy(Qt::StrongFocus);
    deslizador_->setMinimumWidth(80);
    // Long enough for a step a pixel or two over a few hundred members; a wide window's room
    // beyond that goes to the equation.
    deslizador_->setMaximumWidth(480);
    deslizador_->setSingleStep(1);
    // The value is the slider's label: its letter is the access key (Alt+P), and the row
    // spends no room on a caption saying what "P=" says.
    valor_ = new QLabel(this);
    valor_->setObjectName(aQString(controlDeslizador::LblValorParametro));
    valor_->setBuddy(deslizador_);
    valor_->setFixedWidth(anchoMinimoValor);
    reproducir_ = new QPushButton(this);
    reproducir_->setObjectName(aQString(controlDeslizador::cmdReproducir));
    reproducir_->setFocusPolicy(Qt::StrongFocus);
    etiquetaVelocidad_ = new QLabel(this);
    etiquetaVelocidad_->setObjectName(aQString(controlDeslizador::LblVelocidad));
    velocidad_ = new QComboBox(this);
    velocidad_->setObjectName(aQString(controlDeslizador::cboVelocidad));
    etiquetaVelocidad_->setBuddy(velocidad_);
    solo_ = new QCheckBox(this);
    solo_->setObjectName(aQString(controlDeslizador::chkSoloMiembro));
    fila->addWidget(valor_);
    fila->addWidget(deslizador_, 1);
    fila->addWidget(reproducir_);
    fila->addWidget(etiquetaVelocidad_);
    fila->addWidget(velocidad_);
    fila->addWidget(solo_);
    // Room to spare goes to the slider, up to its longest; the rest keep their size, so a wide
    // window gives its room beyond that to the equation.
    for (QWidget* w : std::initializer_list<QWidget*>{reproducir_, etiquetaVelocidad_, velocidad_, solo_})
        w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    accionReproducir_ = new QAction(this);
    accionReproducir_->setObjectName(QStringLiteral("accionReproducir"));
    accionReproducir_->setShortcut(
        QKeySequence::fromString(aQString(atajoReproducir), QKeySequence::PortableText));
    accionReproducir_->setShortcutContext(Qt::WindowShortcut);

    const auto cambio = [this](auto&& accion) {
        return [this, accion](auto&&... argumentos) {
            accion(argumentos...);
            alCambiar_();
        };
    };
    connect(deslizador_, &QSlider::valueChanged, this, cambio([this](int k) {
                if (k >= 0) nucleo_.elegirMiembro(static_cast<std::size_t>(k));
            }));
    const auto alternar = cambio([this] { nucleo_.alternarReproduccion(); });
    connect(reproducir_, &QPushButton::clicked, this, [alternar] { alternar(); });
    connect(accionReproducir_, &QAction::triggered, this, [alternar] { alternar(); });
    connect(velocidad_, &QComboBox::activated, this, cambio([this](int i) {
                if (i >= 0) nucleo_.fijarVelocidad(static_cast<std::size_t>(i));
            }));
    connect(solo_, &QCheckBox::toggled, this,
            cambio([this](bool marcado) { nucleo_.fijarSoloMiembro(marcado); }));
    mostrar();
}

void FilaDeslizador::aplicarCaptions() {
    idioma_ = nucleo_.idiomaCaptions();
    deslizador_->setAccessibleName(leyenda(controlDeslizador::sldParametro, idioma_));
    deslizador_->setToolTip(leyenda("sldParametro.ToolTipText", idioma_));
    valor_->setAccessibleName(leyenda(controlDeslizador::LblValorParametro, idioma_));
    reproducir_->setToolTip(leyenda("cmdReproducir.ToolTipText", idioma_));
    aplicarLeyenda(*etiquetaVelocidad_, leyenda(controlDeslizador::LblVelocidad, idioma_));
    velocidad_->setAccessibleName(leyenda(controlDeslizador::cboVelocidad, idioma_));
    velocidad_->setToolTip(leyenda(controlDeslizador::cboVelocidad, idioma_));
    aplicarLeyenda(*solo_, leyenda(controlDeslizador::chkSoloMiembro, idioma_));
    {
        const QSignalBlocker bloqueo(velocidad_);
        velocidad_->clear();
        for (std::size_t i = 0; i < velocidadesHaz.size(); ++i)
            velocidad_->addItem(aQString(textoVelocidad(i, idioma_)));
    }
    // The button's text at once, also while the row is hidden: its accessible name.
    reproduciendoMostrado_ = nucleo_.deslizador().reproduciendo();
    aplicarLeyenda(*reproducir_, leyenda(reproduciendoMostrado_ ? "cmdReproducir.Pausa"
                                                                : controlDeslizador::cmdReproducir,
                                         idioma_));
    limitarAncho();
}

void FilaDeslizador::limitarAncho() {
    // No wider than its controls at their size and the slider at its longest.
    layout()->invalidate();
    setMaximumWidth(layout()->maximumSize().width());
}

void FilaDeslizador::mostrar() {
    const DeslizadorHaz& d = nucleo_.deslizador();
    if (idioma_ != nucleo_.idiomaCaptions()) aplicarCaptions();
    const bool visible = d.visible();
    if (isVisibleTo(parentWidget()) != visible) setVisible(visible);
    accionReproducir_->setEnabled(d.reproduccionDisponible());
    if (!visible) return;
    {
        const QSignalBlocker bloqueo(deslizador_);
        const int maximo = static_cast<int>(d.miembros()) - 1;
        if (deslizador_->maximum() != maximo) deslizador_->setRange(0, maximo);
        deslizador_->setPageStep(static_cast<int>(d.pasoPagina()));
        if (deslizador_->value() != static_cast<int>(d.indice()))
            deslizador_->setValue(static_cast<int>(d.indice()));
    }
    // As wide as the longest member's value: each shows whole, and the slider keeps its length
    // as it moves.
    const QString masLargo = aQString(d.textoValorMasLargo());
    if (masLargo != anchoPara_) {
        anchoPara_ = masLargo;
        valor_->setFixedWidth(valor_->fontMetrics().horizontalAdvance(masLargo) +
                              valor_->fontMetrics().averageCharWidth());
        limitarAncho();
    }
    const QString texto = aQString(d.textoValor());
    if (deslizador_->accessibleDescription() != texto) {
        QString conTecla = texto;
        valor_->setText(QLatin1Char('&') + conTecla.replace(QLatin1Char('&'), QStringLiteral("&&")));
        deslizador_->setAccessibleDescription(texto);
    }
    if (reproduciendoMostrado_ != d.reproduciendo()) {
        reproduciendoMostrado_ = d.reproduciendo();
        aplicarLeyenda(*reproducir_,
                       leyenda(reproduciendoMostrado_ ? "cmdReproducir.Pausa"
                                                      : controlDeslizador::cmdReproducir,
                               idioma_));
    }
    reproducir_->setEnabled(d.reproduccionDisponible());
    if (velocidad_->currentIndex() != static_cast<int>(d.velocidad())) {
        const QSignalBlocker bloqueo(velocidad_);
        velocidad_->setCurrentIndex(static_cast<int>(d.velocidad()));
    }
    if (solo_->isChecked() != d.soloMiembro()) {
        const QSignalBlocker bloqueo(solo_);
        solo_->setChecked(d.soloMiembro());
    }
}

void pintarMiembro(QPainter& p, const SuperficieGrabadora& miembro) {
    const auto& trazos = miembro.trazos();
    if (trazos.empty()) return;
    // The runs of continuing lines, in pixels, centred on the pixels as the picture's own.
    std::vector<std::pair<Color, QPolygonF>> tramos;
    for (const Trazo& t : trazos) {
        const QPointF desde(t.X1 / twipsPorPixel + 0.5, t.Y1 / twipsPorPixel + 0.5);
        const QPointF hasta(t.X2 / twipsPorPixel + 0.5, t.Y2 / twipsPorPixel + 0.5);
        const bool sigue = t.clase == Trazo::Clase::continua && !tramos.empty() &&
                           tramos.back().first == t.color && tramos.back().second.back() == desde;
        if (!sigue) {
            tramos.emplace_back(t.color, QPolygonF());
            // A line (a dash of a derivative curve) starts where it says.
            if (t.clase != Trazo::Clase::punto) tramos.back().second << desde;
        }
        tramos.back().second << hasta;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // Bold as five one-pixel strokes side by side: a one-pixel pen takes the painter's fast
    // path, several times faster than a wide one with its joins over a long curve.
    constexpr double d = 0.75;
    for (const auto& [color, tramo] : tramos) {
        p.setPen(QPen(aQColor(color), 1));
        for (const QPointF desplazamiento :
             {QPointF(0, 0), QPointF(-d, 0), QPointF(d, 0), QPointF(0, -d), QPointF(0, d)}) {
            if (tramo.size() == 1)
                p.drawPoint(tramo.front() + desplazamiento);
            else
                p.drawPolyline(tramo.translated(desplazamiento));
        }
    }
    p.restore();
}

}  // namespace orv
