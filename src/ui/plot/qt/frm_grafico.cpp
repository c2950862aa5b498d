// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/qt/frm_grafico.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/qt/color_qt.h"
#include "platform/qt/desplegable_accesible.h"
#include "platform/qt/fuentes.h"
#include "platform/qt/iconos.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/rol_ventana.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/plot/qt/fila_deslizador.h"
#include "ui/plot/vista_previa.h"
#include "ui/table/qt/frm_tabla.h"

namespace orv {

namespace {

// A label whose width never follows its text: a long equation is cut with an ellipsis and
// shows whole in the tooltip, so the window keeps its size.
class EtiquetaRecortada : public QLabel {
  public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {40, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {40, QLabel::sizeHint().height()}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect r = contentsRect();
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

}  // namespace

// The drawing surface on screen: the plot's image, and over it the crosshair and the rubber
// band, which are therefore never part of the image.
class LienzoGrafico : public QWidget {
  public:
    LienzoGrafico(FrmGrafico& ventana, QWidget* padre) : QWidget(padre), ventana_(ventana) {
        setObjectName(aQString(controlGrafico::picGrafico));
        // A picture, described by what the status bar shows, not an empty filler.
        anunciarComoImagen(*this);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setMinimumSize(200, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const NucleoVentanaGrafico& n = ventana_.nucleo();
        // While the last finished picture stands moved or scaled for the view a drag or the
        // wheel leads to, what was drawn over it goes along: each overlay's point is placed
        // as the picture's pixel under it, at the overlay's own size.
        const bool previa = ventana_.previaActiva();
        const VistaPrevia t =
            previa ? previaEntre(ventana_.vistaPrevia(), n.vistaDestino()) : VistaPrevia{};
        auto mover = [&t](QPointF c) {
            return QPointF(t.ax * c.x() + t.bx / twipsPorPixel,
                           t.ay * c.y() + t.by / twipsPorPixel);
        };
        if (previa) {
            // The last finished picture where the view asked for puts it, the strip it
            // leaves in the background's white; never the image being drawn.
            p.save();
            p.translate(t.bx / twipsPorPixel, t.by / twipsPorPixel);
            p.scale(t.ax, t.ay);
            p.drawImage(QPoint(0, 0), ventana_.previa());
            p.restore();
        } else {
            p.drawImage(QPoint(0, 0), ventana_.imagenBajoMiembro());
            // The sheaf's member the slider chose, over the finished picture.
            if (!n.ocupado()) pintarMiembro(p, n.miembroElegido());
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        if (n.mira().visible) {
            const QPointF c =
                mover(QPointF(n.mira().X / twipsPorPixel + 0.5, n.mira().Y / twipsPorPixel + 0.5));
            const double m = mitadMira / twipsPorPixel;
            // A white edge keeps it readable over its own curve and over others.
            for (const QPen& pluma : {QPen(Qt::white, 4), QPen(aQColor(n.mira().color), 2)}) {
                p.setPen(pluma);
                p.drawLine(c - QPointF(m, 0), c + QPointF(m, 0));
                p.drawLine(c - QPointF(0, m), c + QPointF(0, m));
            }
        }
        // The analysis over the picture, like the crosshair: the shaded integral, then a
        // small ring at each result's point in the graph's colour. Placed in the view of the
        // picture shown: the last finished one while it stands moved.
        p.setRenderHint(QPainter::Antialiasing, true);
        const Vista& v = previa ? ventana_.vistaPrevia() : n.vista();
        auto enPixeles = [&v, &mover](double x, double y) {
            return mover(QPointF(v.pantallaX(x) / twipsPorPixel + 0.5,
                                 v.pantallaY(y) / twipsPorPixel + 0.5));
        };
        if (n.sombra().visible && n.sombra().puntos.size() > 2) {
            QPolygonF poligono;
            for (const auto& [x, y] : n.sombra().puntos) poligono << enPixeles(x, y);
            QColor c = aQColor(n.sombra().color);
            c.setAlpha(60);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(poligono, Qt::WindingFill);
        }
        if (n.resultados().visible) {
            p.setBrush(Qt::NoBrush);
            for (const ResultadoAnalisis& f : n.resultados().filas) {
                if (!f.punto) continue;
                const QPointF c = enPixeles(f.x, f.y);
                for (const QPen& pluma : {QPen(Qt::white, 4), QPen(aQColor(f.color), 2)}) {
                    p.setPen(pluma);
                    p.drawEllipse(c, 4.5, 4.5);
                }
            }
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        const Recuadro& r = n.recuadro();
        if (r.visible) {
            QPen pen(QColor(0, 90, 200), 1, Qt::DashLine);
            p.setPen(pen);
            p.setBrush(QColor(0, 90, 200, 30));
            p.drawRect(QRectF(r.left / twipsPorPixel + 0.5, r.top / twipsPorPixel + 0.5,
                              r.ancho / twipsPorPixel, r.alto / twipsPorPixel));
        }
    }
    void resizeEvent(QResizeEvent*) override { ventana_.lienzoRedimensionado(size()); }
    void keyPressEvent(QKeyEvent* e) override { ventana_.teclaEnLienzo(e->key(), e->text()); }
    void mousePressEvent(QMouseEvent* e) override {
        if (const auto b = boton(e->button())) {
            ventana_.nucleo().pulsarRaton(*b, X(e), Y(e));
            ventana_.mostrarNucleo();
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        ventana_.nucleo().moverRaton(botones(e->buttons()), X(e), Y(e));
        ventana_.punteroEn(X(e), Y(e));
        ventana_.mostrarNucleo();
    }
    void leaveEvent(QEvent*) override { ventana_.punteroFuera(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (const auto b = boton(e->button())) {
            ventana_.nucleo().soltarRaton(*b, X(e), Y(e));
            ventana_.mostrarNucleo();
        }
    }
    void wheelEvent(QWheelEvent* e) override {
        // Touchpads send small steps: they add up to whole notches.
        giro_ += e->angleDelta().y();
        const int pasos = giro_ / 120;
        giro_ -= pasos * 120;
        if (pasos != 0) {
            ventana_.nucleo().girarRueda(pasos, e->position().x() * twipsPorPixel,
                                         e->position().y() * twipsPorPixel);
            ventana_.punteroEn(e->position().x() * twipsPorPixel,
                               e->position().y() * twipsPorPixel);
            ventana_.mostrarNucleo();
        }
        e->accept();
    }

  private:
    static double X(QMouseEvent* e) { return e->position().x() * twipsPorPixel; }
    static double Y(QMouseEvent* e) { return e->position().y() * twipsPorPixel; }
    static std::optional<BotonRaton> boton(Qt::MouseButton b) {
        switch (b) {
            case Qt::LeftButton:
                return ratonIzquierdo;
            case Qt::RightButton:
                return ratonDerecho;
            case Qt::MiddleButton:
                return ratonMedio;
            default:
                return std::nullopt;
        }
    }
    static int botones(Qt::MouseButtons b) {
        return (b & Qt::LeftButton ? ratonIzquierdo : 0) |
               (b & Qt::RightButton ? ratonDerecho : 0) | (b & Qt::MiddleButton ? ratonMedio : 0);
    }

    FrmGrafico& ventana_;
    int giro_ = 0;
};

FrmGrafico::FrmGrafico(Programa& programa, CajasQt& cajas, Ventana& principal,
                       const ServiciosGrafico* servicios)
    : programa_(programa),
      cajas_(cajas),
      superficie_(std::make_unique<SuperficieImagen>(800, 500, qApp->devicePixelRatio())) {
    setObjectName(aQString(controlGrafico::frmGrafico));
    if (!servicios) {
        serviciosQt_ = std::make_unique<ServiciosQt>();
        serviciosQt_->entrada.fijarPadre(this);
        serviciosQt_->dialogo.fijarPadre(this);
    }
    const ServiciosGrafico propios =
        servicios ? *servicios
                  : ServiciosGrafico{cajas_, serviciosQt_->entrada, serviciosQt_->portapapeles,
                                     serviciosQt_->dialogo, serviciosQt_->archivos};
    dialogo_ = &propios.dialogo;
    mensajes_ = &propios.mensajes;
    PantallaGrafico& pantalla = *this;
    nucleo_ = std::make_unique<NucleoVentanaGrafico>(programa_, *superficie_, pantalla, propios,
                                                     principal, this, &reproduccion_);
    // A drag or a notch shows the last picture moved at once and redraws after.
    nucleo_->fijarRedibujoAplazado(true);

    barra_ = addToolBar(aQString(controlGrafico::Toolbar1));
    barra_->setObjectName(aQString(controlGrafico::Toolbar1));
    anunciarComoBarra(*barra_);
    barra_->setMovable(false);
    barra_->setIconSize(QSize(24, 24));
    // One action per command, in the order of todosBotonesGrafico(): a drop-down's items
    // follow it in its menu.
    const auto nuevaAccion = [this](const BotonGrafico& b) {
        auto* a = new QAction(iconoDibujo(b.dibujo), QString(), this);
        a->setObjectName(aQString(b.clave));
        a->setCheckable(b.marcable());
        if (!b.atajo.empty())
            a->setShortcut(QKeySequence::fromString(aQString(b.atajo), QKeySequence::PortableText));
        if (b.marcable()) {
            // A checkable command acts on its change of state, which a click and an
            // assistive technology's "Toggle" (no click) both make; showing the core's state
            // afterwards changes it back when the core did not follow, without acting again.
            const std::string clave(b.clave);
            connect(a, &QAction::toggled, this, [this, clave](bool marcado) {
                if (marcado == nucleo_->marcado(clave)) return;
                nucleo_->pulsarBoton(clave);
                mostrarNucleo();
            });
        } else if (!b.desplegable()) {
            const std::string clave(b.clave);
            connect(a, &QAction::triggered, this, [this, clave] {
                nucleo_->pulsarBoton(clave);
                mostrarNucleo();
            });
        }
        acciones_.push_back(a);
        return a;
    };
    // Toolbar buttons take no focus by default: Tab must reach them without a mouse.
    const auto alcanzable = [this](QAction* a) {
        if (QWidget* w = barra_->widgetForAction(a)) w->setFocusPolicy(Qt::TabFocus);
    };
    for (const BotonGrafico& b : botonesGrafico()) {
        if (b.tiene(separado)) barra_->addSeparator();
        QAction* a = nuevaAccion(b);
        barra_->addAction(a);
        alcanzable(a);
        // A screen reader's Press on a command that opens a box is answered before the box.
        if (auto* boton = qobject_cast<QToolButton*>(barra_->widgetForAction(a));
            boton && !b.marcable() && !b.desplegable())
            anunciarPulsacionDiferida(*boton);
        if (!b.desplegable()) continue;
        auto* menu = new QMenu(this);
        for (const BotonGrafico& item : b.menu) {
            if (item.tiene(separado)) menu->addSeparator();
            menu->addAction(nuevaAccion(item));
        }
        a->setMenu(menu);
        if (auto* boton = qobject_cast<QToolButton*>(barra_->widgetForAction(a))) {
            boton->setPopupMode(QToolButton::InstantPopup);
            anunciarDesplegable(*boton);
        }
    }

    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(4, 4, 4, 0);
    auto* fila = new QHBoxLayout;
    cmdAnterior_ = new QPushButton(QStringLiteral("<"), central);
    cmdSiguiente_ = new QPushButton(QStringLiteral(">"), central);
    cmdAnterior_->setObjectName(aQString(controlGrafico::CmdGrafAnterior));
    cmdSiguiente_->setObjectName(aQString(controlGrafico::CmdGrafSiguiente));
    for (QPushButton* b : {cmdAnterior_, cmdSiguiente_}) {
        b->setFixedWidth(32);
        b->setFocusPolicy(Qt::TabFocus);
    }
    cmdAnterior_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    cmdSiguiente_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(cmdAnterior_, &QPushButton::clicked, this, [this] { cambiarGrafico(-1); });
    connect(cmdSiguiente_, &QPushButton::clicked, this, [this] { cambiarGrafico(+1); });
    imgTipo_ = new QLabel(central);
    imgTipo_->setObjectName(aQString(controlGrafico::ImgTipo));
    imgTipo_->setFixedSize(24, 24);
    lblModo_ = new QLabel(central);
    lblModo_->setObjectName(aQString(controlGrafico::LblModo));
    lblModo_->setMinimumWidth(110);
    lblEcuacion_ = new EtiquetaRecortada(central);
    lblEcuacion_->setObjectName(aQString(controlGrafico::LblEcuacion));
    lblEcuacion_->setFont(fuenteMonoespaciada());
    lblEcuacion_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fila->addWidget(cmdAnterior_);
    fila->addWidget(cmdSiguiente_);
    fila->addWidget(imgTipo_);
    fila->addWidget(lblModo_);
    fila->addWidget(lblEcuacion_, 1);
    filaDeslizador_ = new FilaDeslizador(
        *nucleo_, [this] { mostrarNucleo(); }, central);
    // No taller than the buttons beside it: the plot keeps the height it had.
    filaDeslizador_->setMaximumHeight(cmdAnterior_->sizeHint().height());
    // The slider before the equation's tail: a narrow window cuts the equation's text (its
    // tooltip holds it whole) before the slider shrinks.
    fila->addWidget(filaDeslizador_, 6);
    addAction(filaDeslizador_->accionReproducir());
    columna->addLayout(fila);
    lienzo_ = new LienzoGrafico(*this, central);
    columna->addWidget(lienzo_, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(aQString(controlGrafico::StatusBar1));
    for (auto*& p : paneles_) {
        p = new QLabel(this);
        p->setFont(fuenteMonoespaciada());
        p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addWidget(p, 1);
    }
    panelPuntero_ = new QLabel(this);
    panelPuntero_->setObjectName(QStringLiteral("panelPuntero"));
    panelPuntero_->setFont(fuenteMonoespaciada());
    panelPuntero_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(panelPuntero_, 1);
    relojPuntero_ = new QTimer(this);
    relojPuntero_->setSingleShot(true);
    relojPuntero_->setInterval(16);
    connect(relojPuntero_, &QTimer::timeout, this, [this] {
        const QString t = aQString(nucleo_->textoPuntero());
        if (panelPuntero_->text() != t) panelPuntero_->setText(t);
    });
    // The least size is the window's without the slider's row: on a small screen the row of
    // a sheaf is cut at its right end (the value of P, at its left, whole) rather than the
    // window, and its plot, made wider when it appears.
    setMinimumSize(minimumSizeHint());
    fijarTamanoInicial(*this, QSize(960, 680));
    nucleo_->cargar();
    mostrarNucleo();
}

FrmGrafico::~FrmGrafico() = default;

void FrmGrafico::punteroEn(double X, double Y) {
    nucleo_->punteroEn(X, Y);
    // A burst of moves sets the panel once, a frame later, with the last position.
    if (!relojPuntero_->isActive()) relojPuntero_->start();
}

void FrmGrafico::punteroFuera() {
    nucleo_->punteroFuera();
    relojPuntero_->stop();
    panelPuntero_->clear();
}

void FrmGrafico::mostrarResultados() {
    const Traduccion& t = programa_.traduccion;
    if (!resultados_) {
        resultados_ = new QDialog(this);
        resultados_->setObjectName(QStringLiteral("dlgResultados"));
        resultados_->setModal(false);
        auto* columna = new QVBoxLayout(resultados_);
        // The second graph of the intersections or the integral.
        auto* filaSegundo = new QHBoxLayout;
        etiquetaSegundo_ = new QLabel(resultados_);
        segundo_ = new QComboBox(resultados_);
        segundo_->setObjectName(QStringLiteral("cboSegundoGrafico"));
        etiquetaSegundo_->setBuddy(segundo_);
        filaSegundo->addWidget(etiquetaSegundo_);
        filaSegundo->addWidget(segundo_, 1);
        columna->addLayout(filaSegundo);
        connect(segundo_, &QComboBox::activated, this, [this](int i) {
            if (i < 0) return;
            const QScopedValueRollback enCaja(eleccionEnCaja_, true);
            nucleo_->elegirSegundoGrafico(static_cast<std::size_t>(i));
            mostrarNucleo();
            lienzo_->update();
        });
        // The integral's bounds: the view's or two chosen roots', ready to be typed over.
        auto* limites = new QHBoxLayout;
        etiquetaDesde_ = new QLabel(resultados_);
        desde_ = new QLineEdit(resultados_);
        desde_->setObjectName(QStringLiteral("txtDesdeIntegral"));
        etiquetaDesde_->setBuddy(desde_);
        etiquetaHasta_ = new QLabel(resultados_);
        hasta_ = new QLineEdit(resultados_);
        hasta_->setObjectName(QStringLiteral("txtHastaIntegral"));
        etiquetaHasta_->setBuddy(hasta_);
        integrar_ = new QPushButton(resultados_);
        integrar_->setObjectName(QStringLiteral("cmdIntegrar"));
        // Enter in a field computes (the box's default button while it is shown).
        integrar_->setDefault(true);
        limites->addWidget(etiquetaDesde_);
        limites->addWidget(desde_, 1);
        limites->addWidget(etiquetaHasta_);
        limites->addWidget(hasta_, 1);
        limites->addWidget(integrar_);
        columna->addLayout(limites);
        connect(integrar_, &QPushButton::clicked, this, [this] {
            const QScopedValueRollback enCaja(eleccionEnCaja_, true);
            nucleo_->integrarEntre(desde_->text().toStdString(), hasta_->text().toStdString());
            mostrarNucleo();
            lienzo_->update();
        });
        listaResultados_ = new QListWidget(resultados_);
        listaResultados_->setObjectName(QStringLiteral("lstResultados"));
        listaResultados_->setFont(fuenteMonoespaciada());
        // A failure's text in full, over as many lines as it takes.
        listaResultados_->setWordWrap(true);
        listaResultados_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        columna->addWidget(listaResultados_, 1);
        auto* botones = new QHBoxLayout;
        copiarResultados_ = new QPushButton(resultados_);
        copiarResultados_->setObjectName(QStringLiteral("cmdCopiarResultados"));
        cerrarResultados_ = new QPushButton(resultados_);
        cerrarResultados_->setObjectName(QStringLiteral("cmdCerrarResultados"));
        botones->addStretch(1);
        botones->addWidget(copiarResultados_);
        botones->addWidget(cerrarResultados_);
        columna->addLayout(botones);
        // Choosing a line with a point moves the trace marker there.
        connect(listaResultados_, &QListWidget::currentRowChanged, this, [this](int fila) {
            if (fila < 0) return;
            nucleo_->elegirResultado(static_cast<std::size_t>(fila));
            mostrarNucleo();
            lienzo_->update();
        });
        // Two roots chosen together bound the next integral.
        connect(listaResultados_, &QListWidget::itemSelectionChanged, this, [this] {
            std::vector<std::size_t> elegidas;
            for (int i = 0; i < listaResultados_->count(); ++i)
                if (listaResultados_->item(i)->isSelected())
                    elegidas.push_back(static_cast<std::size_t>(i));
            if (elegidas.size() == 2)
                nucleo_->elegirIntervalo(elegidas[0], elegidas[1]);
            else
                nucleo_->elegirIntervalo(std::size_t(-1), std::size_t(-1));
        });
        // The chosen lines, or all of them, as text: one result a line.
        connect(copiarResultados_, &QPushButton::clicked, this, [this] {
            QStringList lineas;
            auto texto = [this](int i) {
                return listaResultados_->item(i)->data(Qt::UserRole).toString();
            };
            for (int i = 0; i < listaResultados_->count(); ++i)
                if (listaResultados_->item(i)->isSelected()) lineas << texto(i);
            if (lineas.size() < 2) {
                lineas.clear();
                for (int i = 0; i < listaResultados_->count(); ++i) lineas << texto(i);
            }
            QGuiApplication::clipboard()->setText(lineas.join(QStringLiteral("\n")));
        });
        connect(cerrarResultados_, &QPushButton::clicked, resultados_, &QDialog::close);
        connect(resultados_, &QDialog::finished, this, [this] {
            nucleo_->cerrarResultados();
            lienzo_->update();
        });
        resultados_->resize(520, 320);
        // Beside the plot where the screen has room, so that the markers stay in sight.
        QPoint donde = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* pantalla = screen()) {
            const QRect libre = pantalla->availableGeometry();
            if (donde.x() + resultados_->width() > libre.right())
                donde.setX(std::max(libre.left(), libre.right() - resultados_->width()));
        }
        resultados_->move(donde);
    }
    const ResultadosAnalisis& r = nucleo_->resultados();
    resultados_->setWindowTitle(aQString(r.titulo));
    aplicarLeyenda(*copiarResultados_, aQString(t.traducir("&Copiar")));
    aplicarLeyenda(*cerrarResultados_, aQString(t.traducir("Ce&rrar")));
    listaResultados_->setAccessibleName(aQString(r.titulo));
    etiquetaSegundo_->setText(aQString(t.traducir("Segundo gráfico")) + QStringLiteral(":"));
    segundo_->setAccessibleName(aQString(t.traducir("Segundo gráfico")));
    etiquetaSegundo_->setVisible(!r.segundos.empty());
    segundo_->setVisible(!r.segundos.empty());
    aplicarLeyenda(*etiquetaDesde_, aQString(t.traducir("Desde &a:")));
    aplicarLeyenda(*etiquetaHasta_, aQString(t.traducir("hasta &b:")));
    aplicarLeyenda(*integrar_, aQString(t.traducir("Calc&ular")));
    desde_->setAccessibleName(aQString(t.traducir("Desde a")));
    hasta_->setAccessibleName(aQString(t.traducir("Hasta b")));
    for (QWidget* w : std::initializer_list<QWidget*>{etiquetaDesde_, desde_, etiquetaHasta_,
                                                      hasta_, integrar_})
        w->setVisible(r.limites);
    if (r.limites) {
        desde_->setText(aQString(r.desde));
        hasta_->setText(aQString(r.hasta));
    }
    {
        const QSignalBlocker bloqueo(segundo_);
        segundo_->clear();
        for (const std::string& e : r.segundos) segundo_->addItem(aQString(e));
        segundo_->setCurrentIndex(static_cast<int>(r.segundoElegido));
    }
    {
        const QSignalBlocker bloqueo(listaResultados_);
        listaResultados_->clear();
        // Fields apart by tabs (an intersection's x, y and graphs; the integral's labels and
        // numbers) stand in columns, padded in the box's monospaced font; a copy keeps the
        // tabs, for a spreadsheet.
        std::vector<QStringList> campos;
        std::vector<qsizetype> anchos;
        for (const ResultadoAnalisis& f : r.filas) {
            campos.push_back(aQString(f.texto).split(u'\t'));
            const QStringList& c = campos.back();
            if (anchos.size() + 1 < static_cast<std::size_t>(c.size()))
                anchos.resize(static_cast<std::size_t>(c.size()) - 1, 0);
            for (qsizetype k = 0; k + 1 < c.size(); ++k)
                anchos[static_cast<std::size_t>(k)] =
                    std::max(anchos[static_cast<std::size_t>(k)], c[k].size());
        }
        for (std::size_t i = 0; i < r.filas.size(); ++i) {
            const QStringList& c = campos[i];
            QString mostrado;
            for (qsizetype k = 0; k < c.size(); ++k) {
                mostrado += c[k];
                if (k + 1 < c.size())
                    mostrado += QString(anchos[static_cast<std::size_t>(k)] - c[k].size() + 2,
                                        u' ');
            }
            auto* linea = new QListWidgetItem(mostrado);
            linea->setData(Qt::UserRole, aQString(r.filas[i].texto));
            listaResultados_->addItem(linea);
        }
    }
    // A command given from the plot (the box opening or shown again) puts its results in
    // focus, not the chooser above them, so that they are read at once; a choice made in the
    // box leaves the focus there.
    const bool desdeLaCaja = resultados_->isVisible() && eleccionEnCaja_;
    if (!desdeLaCaja) listaResultados_->setFocus();
    resultados_->show();
    resultados_->raise();
    if (!desdeLaCaja) resultados_->activateWindow();
    lienzo_->update();
}

void FrmGrafico::mostrarTablaValores() {
    const Vista& v = nucleo_->vista();
    auto nucleo = std::make_unique<NucleoTabla>(programa_, nucleo_->graficoActivo(), v.xi, v.xf,
                                                nucleo_->pAnalizado());
    auto* tabla =
        new FrmTabla(std::move(nucleo), programa_.traduccion, *dialogo_, *mensajes_, this);
    tabla->show();
    tabla->raise();
}

QWidget* FrmGrafico::lienzo() const {
    return lienzo_;
}

const QImage& FrmGrafico::imagenBajoMiembro() {
    const NucleoVentanaGrafico& n = *nucleo_;
    if (!n.miembroSolo() || n.ocupado()) return superficie_->imagen();
    const QImage& imagen = superficie_->imagen();
    if (!resto_ || versionResto_ != n.versionImagen() || resto_->ancho() != superficie_->ancho() ||
        resto_->alto() != superficie_->alto() ||
        resto_->imagen().devicePixelRatio() != imagen.devicePixelRatio()) {
        // Drawn once for each picture: the steps of the slider then paint the member only.
        if (!resto_)
            resto_ = std::make_unique<SuperficieImagen>(superficie_->ancho(), superficie_->alto(),
                                                        imagen.devicePixelRatio());
        else
            resto_->redimensionar(superficie_->ancho(), superficie_->alto(),
                                  imagen.devicePixelRatio());
        n.dibujarRestoEn(*resto_);
        versionResto_ = n.versionImagen();
    }
    return resto_->imagen();
}

QAction* FrmGrafico::accion(std::string_view clave) const {
    return acciones_[indiceBoton(clave)];
}

void FrmGrafico::mostrarVentana() {
    show();
    if (!pantallaConectada_ && windowHandle()) {
        // On a screen of another scale the image is made anew at its pixels and redrawn.
        pantallaConectada_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (superficie_->imagen().devicePixelRatio() != lienzo_->devicePixelRatioF())
                lienzoRedimensionado(lienzo_->size());
        });
    }
    raise();
    activateWindow();
    // After the layout has given the surface its size.
    mostrarPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!mostrarPendiente_ || !isVisible()) return;
        mostrarPendiente_ = false;
        lienzo_->setFocus();
        nucleo_->activar();
        mostrarNucleo();
    });
}

void FrmGrafico::closeEvent(QCloseEvent* e) {
    if (!ocultando_) nucleo_->descargar();
    e->accept();
}

void FrmGrafico::hideEvent(QHideEvent* e) {
    // The results box and the tables of values answer for this picture and its graphs, which
    // the main window may change once it is back: they go with the window (not with a
    // minimised one, whose hiding comes from the window system).
    if (!e->spontaneous()) {
        if (resultados_) resultados_->close();
        // FrmTabla has no meta-object of its own: found among the dialogs by its C++ type.
        for (QDialog* d : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            if (dynamic_cast<FrmTabla*>(d)) d->close();
    }
    QMainWindow::hideEvent(e);
}

void FrmGrafico::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The language may have been switched in the main window while this one stayed open.
    const bool activada = e->type() == QEvent::ActivationChange && isActiveWindow();
    if ((activada || e->type() == QEvent::LanguageChange) && nucleo_ && nucleo_->tomarIdioma())
        mostrarControles();
}

void FrmGrafico::cambiarGrafico(int direccion) {
    nucleo_->cambiarGrafico(direccion);
    mostrarNucleo();
}

void FrmGrafico::lienzoRedimensionado(QSize tamano) {
    nucleo_->redimensionar(tamano.width() * twipsPorPixel, tamano.height() * twipsPorPixel);
    mostrarNucleo();
}

void FrmGrafico::redimensionarSuperficie(double ancho, double alto) {
    // At the pixel ratio of the screen the window is on now.
    superficie_->redimensionar(static_cast<int>(std::lround(ancho / twipsPorPixel)),
                               static_cast<int>(std::lround(alto / twipsPorPixel)),
                               lienzo_->devicePixelRatioF());
}

void FrmGrafico::aplicarCaptions() {
    const NucleoVentanaGrafico& n = *nucleo_;
    captionsMostrados_ = n.idiomaCaptions();
    aplicarLeyenda(*this, aQString(n.titulo()));
    for (const BotonGrafico* b : todosBotonesGrafico()) {
        QAction* a = accion(b->clave);
        const QString texto = aQString(b->tooltip(n.idiomaCaptions()));
        aplicarLeyenda(*a, aQString(b->caption(n.idiomaCaptions())));
        a->setToolTip(texto);
        QWidget* w = barra_->widgetForAction(a);
        if (!w) continue;
        if (b->desplegable()) {
            // A drop-down is named by its caption; the tooltip says what its menu holds.
            w->setAccessibleName(a->text().remove(QLatin1Char('&')));
            w->setAccessibleDescription(texto);
        } else {
            w->setAccessibleName(texto);
        }
    }
    lblModo_->setToolTip(aQString(n.caption("LblModo.ToolTipText")));
    cmdAnterior_->setToolTip(aQString(n.caption("CmdGrafAnterior.ToolTipText")));
    cmdSiguiente_->setToolTip(aQString(n.caption("CmdGrafSiguiente.ToolTipText")));
    lienzo_->setAccessibleName(aQString(n.caption("picGrafico.AccessibleName")));
    const QString nombreBarra = aQString(n.caption("Toolbar1.AccessibleName"));
    barra_->setWindowTitle(nombreBarra);
    barra_->setAccessibleName(nombreBarra);
    // The button that shows the buttons a narrow window leaves out.
    if (auto* mas = barra_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        mas->setAccessibleName(aQString(n.caption("Toolbar1.Extension")));
    statusBar()->setAccessibleName(aQString(n.caption("StatusBar1.AccessibleName")));
    // The grip in the status bar's corner, announced without a name otherwise.
    if (auto* agarre = statusBar()->findChild<QSizeGrip*>())
        agarre->setAccessibleName(aQString(n.caption("StatusBar1.SizeGrip")));
    imgTipo_->setAccessibleName(aQString(n.caption("ImgTipo.AccessibleName")));
    panelPuntero_->setAccessibleName(aQString(n.caption("panelPuntero.AccessibleName")));
    cmdAnterior_->setAccessibleName(cmdAnterior_->toolTip());
    cmdSiguiente_->setAccessibleName(cmdSiguiente_->toolTip());
}

namespace {

// Each helper sets a property only when it changes and counts the change: a change is what
// reaches assistive technology, so the counts show how much a drawing sends there.
template <typename Obj, typename Val, typename Get, typename Set>
void poner(Obj* o, const Val& v, Get get, Set set, FrmGrafico::CuentaControles& c) {
    if ((o->*get)() == v) return;
    (o->*set)(v);
    ++c.cambios;
}

}  // namespace

void FrmGrafico::fijarReloj(std::function<long long()> reloj) {
    reloj_ = std::move(reloj);
}

long long FrmGrafico::ahora() const {
    if (reloj_) return reloj_();
    return relojPropio_.isValid() ? relojPropio_.elapsed() : 0;
}

void FrmGrafico::mostrarNucleo() {
    // Outside the drawing loop (an event, the end of a redraw) everything is shown at once.
    if (!nucleo_->ocupado()) {
        dibujoDesde_.reset();
        esperando_ = false;
    }
    mostrarControles();
    seguirPrevia();
    lienzo_->update();
}

void FrmGrafico::tomarPrevia() {
    // Shared, not copied: the surface's next drawing detaches its own image.
    previa_ = superficie_->imagen();
    vistaPrevia_ = nucleo_->vista();
    previaActiva_ = true;
}

void FrmGrafico::seguirPrevia() {
    // While a redraw runs, the moves only note their view: the end of the redraw comes here
    // again.
    if (nucleo_->ocupado()) return;
    if (!nucleo_->redibujoPendiente()) {
        if (previaActiva_) {
            previaActiva_ = false;
            previa_ = QImage();
        }
        return;
    }
    if (!previaActiva_) tomarPrevia();
    if (redibujoProgramado_) return;
    redibujoProgramado_ = true;
    QTimer::singleShot(0, this, [this] {
        redibujoProgramado_ = false;
        if (!nucleo_->redibujoPendiente() || nucleo_->ocupado()) return;
        tomarPrevia();
        nucleo_->redibujarPendiente();
        mostrarNucleo();
    });
}

void FrmGrafico::mostrarControles() {
    const NucleoVentanaGrafico& n = *nucleo_;
    if (captionsMostrados_ != n.idiomaCaptions()) aplicarCaptions();
    const long antes = cuenta_.cambios;
    for (const BotonGrafico* b : todosBotonesGrafico()) {
        QAction* a = accion(b->clave);
        poner(a, n.habilitado(b->clave) && !esperando_, &QAction::isEnabled, &QAction::setEnabled,
              cuenta_);
        if (a->isCheckable())
            poner(a, n.marcado(b->clave), &QAction::isChecked, &QAction::setChecked, cuenta_);
    }
    for (QPushButton* b : {cmdAnterior_, cmdSiguiente_})
        poner(b, n.anteriorSiguienteHabilitados() && !esperando_, &QWidget::isEnabled,
              &QWidget::setEnabled, cuenta_);
    filaDeslizador_->mostrar();
    const QString ecuacion = aQString(n.textoEcuacion());
    if (lblEcuacion_->text() != ecuacion) {
        lblEcuacion_->setText(ecuacion);
        lblEcuacion_->setToolTip(ecuacion);
        lblEcuacion_->setAccessibleName(ecuacion);
        ++cuenta_.cambios;
    }
    QPalette paleta = lblEcuacion_->palette();
    if (paleta.color(QPalette::WindowText) != aQColor(n.colorEcuacion())) {
        paleta.setColor(QPalette::WindowText, aQColor(n.colorEcuacion()));
        lblEcuacion_->setPalette(paleta);
    }
    poner(lblModo_, aQString(n.textoModo()), &QLabel::text, &QLabel::setText, cuenta_);
    if (imagenMostrada_ != n.imagenTipo()) {
        imagenMostrada_ = n.imagenTipo();
        const QIcon icono = iconoCurva(imagenMostrada_);
        imgTipo_->setPixmap(icono.isNull() ? QPixmap()
                                           : icono.pixmap(QSize(24, 24), devicePixelRatioF()));
        ++cuenta_.cambios;
    }
    for (int i = 0; i < 4; ++i) {
        const PanelEstado& e = n.panel(i);
        QLabel* panel = paneles_[static_cast<std::size_t>(i)];
        poner(panel, aQString(e.texto), &QLabel::text, &QLabel::setText, cuenta_);
        // The shown text keeps its padding; the spoken name does not (" Xmin=-10  ").
        const QString nombre = panel->text().trimmed();
        if (panel->accessibleName() != nombre) panel->setAccessibleName(nombre);
        if (panel->isHidden() == e.visible) {
            panel->setVisible(e.visible);
            ++cuenta_.cambios;
        }
    }
    if (cuenta_.cambios != antes) ++cuenta_.rafagas;
    // The picture's description for a screen reader: the active graph and what the status bar
    // says (the range, or the point traced).
    QString descripcion = ecuacion;
    for (const QLabel* panel : paneles_)
        if (panel->isVisibleTo(this) && !panel->text().trimmed().isEmpty())
            descripcion += QStringLiteral("; ") + panel->text().simplified();
    if (lienzo_->accessibleDescription() != descripcion)
        lienzo_->setAccessibleDescription(descripcion);
    lienzo_->setCursor(esperando_        ? Qt::BusyCursor
                       : n.punteroCruz() ? Qt::CrossCursor
                                         : Qt::ArrowCursor);
}

void FrmGrafico::procesarEventos() {
    // Called after every sheaf member and parametric sample. The picture so far is shown a
    // few dozen times a second, not repainted whole thousands of times; the texts, labels and
    // buttons, which a screen reader is told about, at most a few times a second, so that the
    // drawing takes as long whether one listens or not.
    constexpr long long intervaloImagen = 40;      // ms
    constexpr long long intervaloControles = 250;  // ms
    // A drawing that runs for a while greys the toolbar: only Esc and Space act until it ends.
    constexpr long long esperaVisible = 300;  // ms
    if (!relojPropio_.isValid()) relojPropio_.start();
    const long long t = ahora();
    if (!dibujoDesde_) dibujoDesde_ = t;
    esperando_ = t - *dibujoDesde_ >= esperaVisible;
    if (!ultimaImagen_ || t - *ultimaImagen_ >= intervaloImagen) {
        lienzo_->update();
        ultimaImagen_ = t;
    }
    if (!ultimosControles_ || t - *ultimosControles_ >= intervaloControles) {
        mostrarControles();
        ultimosControles_ = t;
    }
    QCoreApplication::processEvents();
}

void FrmGrafico::reportarErrorCritico(const std::string& texto, char nombre) {
    cajas_.reportarErrorCritico(texto, std::string_view(&nombre, nombre ? 1 : 0));
}

void FrmGrafico::ocultar() {
    mostrarPendiente_ = false;
    ocultando_ = true;
    hide();
    ocultando_ = false;
}

void FrmGrafico::teclaEnLienzo(int tecla, const QString& texto) {
    if (tecla == Qt::Key_Escape) {
        nucleo_->tecla(27);
    } else if (tecla == Qt::Key_Space) {
        nucleo_->tecla(32);
    } else if (texto.size() == 1 && texto[0].unicode() < 128) {
        nucleo_->tecla(texto[0].unicode());
    }
    mostrarNucleo();
}

}  // namespace orv
