// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/qt/frm_imprimir.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/nombres.h"
#include "platform/qt/desplegable_accesible.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/rol_ventana.h"
#include "platform/qt/superficie_qt.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

// Twips to logical pixels of the screen.
double px(double twips) {
    return twips / twipsPorPixel;
}

// Only the pair CR LF is replaced; a lone carriage return or line feed passes through unchanged.
QString qt(std::string_view s) {
    QString t = aQString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString nombre(std::string_view control) {
    return aQString(control);
}

// The picture reduced to the size with its lines kept legible. An area average (what smooth
// scaling gives) fades a line one pixel wide by the reduction, which is about four on the page
// box; here each pixel's ink, its distance from white per channel, is the average ink that
// many times over, but never more than the darkest ink under it: a lone line keeps its colour
// and weight, and its edges and the crossings stay smooth.
QImage reducirConTrazos(const QImage& imagen, QSize tamano) {
    // RGB32 stores each pixel as one QRgb, which the casts of the scan lines below rely on.
    const QImage fuente = imagen.convertToFormat(QImage::Format_RGB32);
    const int W = fuente.width();
    const int H = fuente.height();
    // Taken only when neither side shrinks. If just one side does, the code below still runs, and
    // along the other side neighbouring pixels of the copy may read the same source pixel.
    if (tamano.width() >= W && tamano.height() >= H)
        return fuente.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The size must be at least 1 by 1, or this divides by zero; mostrarCopia keeps to that.
    const double fx = static_cast<double>(W) / tamano.width();
    const double fy = static_cast<double>(H) / tamano.height();
    // 1600 x 1200 reduced to 400 x 300 gives 4. The lower bound of 1 keeps ink from being weakened
    // when one side grows.
    const double refuerzo = std::max(1.0, (fx + fy) / 2);
    QImage copia(tamano, QImage::Format_RGB32);
    // The source pixels from first to one past last that pixel i of the copy covers. With n = 10
    // and f = 2.5 the ranges are 0-2, 2-5, 5-7 and 7-10: no gap and no overlap. A range holds at
    // least one pixel, so the average below never divides by zero.
    auto tramo = [](int i, double f, int n) {
        const int desde = std::min(n - 1, static_cast<int>(i * f));
        return std::pair{desde, std::clamp(static_cast<int>((i + 1) * f), desde + 1, n)};
    };
    for (int y = 0; y < tamano.height(); ++y) {
        const auto [y0, y1] = tramo(y, fy, H);
        auto* fila = reinterpret_cast<QRgb*>(copia.scanLine(y));
        for (int x = 0; x < tamano.width(); ++x) {
            const auto [x0, x1] = tramo(x, fx, W);
            int suma[3] = {0, 0, 0};
            int minimo[3] = {255, 255, 255};
            // One pass over the block collects both figures for each channel: the sum for the
            // average and the minimum that caps the ink.
            for (int yy = y0; yy < y1; ++yy) {
                const auto* f = reinterpret_cast<const QRgb*>(fuente.constScanLine(yy));
                for (int xx = x0; xx < x1; ++xx) {
                    const int c[3] = {qRed(f[xx]), qGreen(f[xx]), qBlue(f[xx])};
                    for (int k = 0; k < 3; ++k) {
                        suma[k] += c[k];
                        minimo[k] = std::min(minimo[k], c[k]);
                    }
                }
            }
            const double n = static_cast<double>((y1 - y0) * (x1 - x0));
            int canal[3];
            for (int k = 0; k < 3; ++k) {
                // A line of grey 128, one pixel wide, across a white 4 x 4 block averages 223.25,
                // so its ink is 31.75; times 4 that is 127, exactly the cap of 255 - 128, and the
                // pixel comes out as 128 again. The cap also keeps the result within 0 to 255.
                const double tinta = std::min(255.0 - minimo[k], (255.0 - suma[k] / n) * refuerzo);
                canal[k] = static_cast<int>(std::lround(255.0 - tinta));
            }
            fila[x] = qRgb(canal[0], canal[1], canal[2]);
        }
    }
    return copia;
}

}  // namespace

// Picture2: the page, with the copy of the plot (Image3) and, during a drag, the outline that
// follows the pointer (Shape1). The pointer is handed to the core in twips from the copy's
// corner, as the core places it, so no pixel rounding of a child widget gets in between.
class CajaPagina : public QWidget {
  public:
    CajaPagina(FrmImprimir& ventana, QWidget* padre) : QWidget(padre), ventana_(ventana) {
        setObjectName(nombre(controlImpresion::Picture2));
        setToolTip(aQString(tooltipCaja));
        setAccessibleName(aQString(tooltipCaja));
        // Moves must arrive with no button pressed too, or the open hand would not appear over the
        // copy.
        setMouseTracking(true);
        // Qt then leaves the background alone, so paintEvent has to fill the whole rectangle
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The arrow keys move the copy: a pixel, ten with Shift.
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    // Paints from the core's state alone. The page and its border are drawn in widget coordinates;
    // then the origin moves inside the border, so that copia() and marco() can be drawn in the
    // inner coordinates the core gives them in.
    void paintEvent(QPaintEvent*) override {
        const NucleoImpresion& n = ventana_.nucleo();
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(palette().color(QPalette::Mid), 0));
        // The half pixel puts the thin line on pixel centres, so it stays sharp instead of
        // spreading over two rows.
        p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        p.translate(px(bordeCaja), px(bordeCaja));
        // Keeps the copy and the outline from painting over the border.
        p.setClipRect(QRectF(0, 0, px(n.anchoInteriorCaja()), px(n.altoInteriorCaja())));
        // Both tests are needed: the window keeps the last picture after a failed preview, and
        // only the core knows that the message stands in its place.
        if (!n.mensajeVisible() && !ventana_.imagenCopia().isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(enPixeles(n.copia()), ventana_.imagenCopia());
        }
        if (n.marcoVisible()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            const QRectF m = enPixeles(n.marco());
            p.drawRect(m.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (hasFocus()) {
            // The arrow keys move the copy while the box has the focus.
            p.resetTransform();
            // Resetting the transform does not lift the clip, and the focus frame runs along the
            // widget's edge, partly outside the clipped area.
            p.setClipping(false);
            p.setPen(QPen(palette().color(QPalette::Highlight), 0, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
        }
    }

    // A drag starts only with the left button and on the copy; from then on punteroArrastre()
    // tells the other handlers whether one is under way.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !sobreCopia(e->position())) return;
        const QPointF t = enCopia(e->position());
        ventana_.nucleo().ratonAbajo(t.x(), t.y());
        ventana_.refrescar();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        NucleoImpresion& n = ventana_.nucleo();
        // Outside a drag the core is not told of moves; only the cursor changes, to show where the
        // copy can be grabbed.
        if (!n.punteroArrastre()) {
            setCursor(sobreCopia(e->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
            return;
        }
        const QPointF t = enCopia(e->position());
        n.ratonMovido(t.x(), t.y(), e->buttons() != Qt::NoButton);
        ventana_.refrescar();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const double paso = twipsPorPixel * (e->modifiers() & Qt::ShiftModifier ? 10 : 1);
        double dX = 0, dY = 0;
        switch (e->key()) {
            case Qt::Key_Left:
                dX = -paso;
                break;
            case Qt::Key_Right:
                dX = paso;
                break;
            case Qt::Key_Up:
                dY = -paso;
                break;
            case Qt::Key_Down:
                dY = paso;
                break;
            default:
                // The base class ignores the key, so it goes on to the parent widgets; this is how
                // Escape reaches FrmImprimir::keyPressEvent while the box has the focus.
                QWidget::keyPressEvent(e);
                return;
        }
        ventana_.nucleo().moverCopia(dX, dY);
        ventana_.refrescar();
    }
    // The dotted frame depends on hasFocus(), so gaining or losing the focus needs a repaint.
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        NucleoImpresion& n = ventana_.nucleo();
        // Releasing another button does not end the drag, and a release without a drag is ignored.
        if (e->button() != Qt::LeftButton || !n.punteroArrastre()) return;
        const QPointF t = enCopia(e->position());
        n.ratonArriba(t.x(), t.y());
        ventana_.refrescar();
    }

  private:
    static QRectF enPixeles(const Rectangulo& r) {
        return QRectF(px(r.izquierda), px(r.arriba), px(r.ancho), px(r.alto));
    }
    // The pointer in twips from the copy's top left corner.
    QPointF enCopia(QPointF pixel) const {
        // Undoes the shift made in paintEvent: the border comes off in pixels, the rest becomes
        // twips, then the copy's corner is subtracted. A pointer left of or above the copy gives
        // negative values.
        const Rectangulo& c = ventana_.nucleo().copia();
        return QPointF((pixel.x() - px(bordeCaja)) * twipsPorPixel - c.izquierda,
                       (pixel.y() - px(bordeCaja)) * twipsPorPixel - c.arriba);
    }
    bool sobreCopia(QPointF pixel) const {
        const NucleoImpresion& n = ventana_.nucleo();
        // While the message shows there is nothing to grab, whatever rectangle copia() holds.
        if (n.mensajeVisible()) return false;
        const QPointF t = enCopia(pixel);
        const Rectangulo& c = n.copia();
        return t.x() >= 0 && t.y() >= 0 && t.x() <= c.ancho && t.y() <= c.alto;
    }

    FrmImprimir& ventana_;
};

FrmImprimir::FrmImprimir(Programa& programa, Mensajes& mensajes, Impresora& impresora,
                         RedibujoImpresion* redibujo)
    : QWidget(nullptr, Qt::Window), nucleo_(programa, mensajes, impresora, *this, redibujo) {
    anunciarComoVentana(*this);
    setObjectName(nombre(controlImpresion::frmImprimir));
    auto* raiz = new QVBoxLayout(this);

    marco_ = new QGroupBox(this);
    marco_->setObjectName(nombre(controlImpresion::FraVistaPrevia));
    auto* columna = new QVBoxLayout(marco_);
    // The page box's largest size, so that the window keeps its size for every page.
    auto* area = new QWidget(marco_);
    const int lado = static_cast<int>(px(ladoCaja));
    // Leaves 8 pixels free on each side of a square box of the largest size.
    area->setFixedSize(lado + 16, lado + 16);
    auto* centro = new QGridLayout(area);
    centro->setContentsMargins(0, 0, 0, 0);
    caja_ = new CajaPagina(*this, area);
    centro->addWidget(caja_, 0, 0, Qt::AlignCenter);
    mensaje_ = new QLabel(area);
    mensaje_->setObjectName(nombre(controlImpresion::LblMensaje));
    mensaje_->setWordWrap(true);
    mensaje_->setAlignment(Qt::AlignCenter);
    mensaje_->setMargin(12);
    mensaje_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shares the grid cell with the page box. The label was created later, so it lies on top and
    // covers the box while it is visible.
    centro->addWidget(mensaje_, 0, 0);
    columna->addWidget(area, 0, Qt::AlignCenter);
    raiz->addWidget(marco_);

    auto* botones = new QHBoxLayout;
    imprimir_ = new QPushButton(this);
    // refrescar reads the object name back to ask the core for the button's caption and state, so
    // it must be the control's name.
    imprimir_->setObjectName(nombre(controlImpresion::cmdImprimir));
    imprimir_->setDefault(true);
    impresora_ = new QPushButton(this);
    impresora_->setObjectName(nombre(controlImpresion::cmdImpresora));
    salir_ = new QPushButton(this);
    salir_->setObjectName(nombre(controlImpresion::cmdSalir));
    // Both may open a dialog or a box: a screen reader's Press is answered before it.
    anunciarPulsacionDiferida(*imprimir_);
    anunciarPulsacionDiferida(*impresora_);
    botones->addWidget(imprimir_);
    botones->addWidget(impresora_);
    botones->addStretch(1);
    botones->addWidget(salir_);
    raiz->addLayout(botones);
    connect(imprimir_, &QPushButton::clicked, this, [this] { hacer([&] { nucleo_.imprimir(); }); });
    connect(impresora_, &QPushButton::clicked, this,
            [this] { hacer([&] { nucleo_.elegirImpresora(); }); });
    connect(salir_, &QPushButton::clicked, this, [this] { hacer([&] { nucleo_.cerrar(); }); });

    // The window takes the size its layout asks for and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Has to come after all the widgets are created, since refrescar uses every one of their
    // pointers.
    nucleo_.cargar();
    refrescar();
}

FrmImprimir::~FrmImprimir() = default;

QWidget* FrmImprimir::control(std::string_view nombre) const {
    namespace c = controlImpresion;
    // A listed name that matches none of the tests below gets the page box, so a new control with
    // a widget of its own needs its own test here.
    exigirNombre(c::todos, nombre, c::frmImprimir);
    if (nombre == c::frmImprimir) return const_cast<FrmImprimir*>(this);
    if (nombre == c::FraVistaPrevia) return marco_;
    if (nombre == c::LblMensaje) return mensaje_;
    if (nombre == c::cmdImprimir) return imprimir_;
    if (nombre == c::cmdImpresora) return impresora_;
    if (nombre == c::cmdSalir) return salir_;
    return caja_;
}

// State flows one way, from the core to the widgets. Calling this again without a change in the
// core is harmless, so it simply follows each action instead of tracking what changed.
void FrmImprimir::refrescar() {
    aplicarLeyenda(*this, qt(nucleo_.caption(controlImpresion::frmImprimir)));
    aplicarLeyenda(*marco_, qt(nucleo_.caption(controlImpresion::FraVistaPrevia)));
    for (QPushButton* b : {imprimir_, impresora_, salir_}) {
        const std::string c = desdeQString(b->objectName());
        aplicarLeyenda(*b, qt(nucleo_.caption(c)));
        b->setEnabled(nucleo_.habilitado(c));
    }
    aplicarLeyenda(*mensaje_, qt(nucleo_.caption(controlImpresion::LblMensaje)));
    mensaje_->setVisible(nucleo_.mensajeVisible());
    caja_->setFixedSize(static_cast<int>(std::lround(px(nucleo_.anchoExteriorCaja()))),
                        static_cast<int>(std::lround(px(nucleo_.altoExteriorCaja()))));
    // Once the drag is over only the closed hand is replaced; an open hand set by mouseMoveEvent
    // stays.
    if (nucleo_.punteroArrastre())
        caja_->setCursor(Qt::ClosedHandCursor);
    else if (caja_->cursor().shape() == Qt::ClosedHandCursor)
        caja_->setCursor(Qt::ArrowCursor);
    // A copy that moves leaves the box's size as it was, so the repaint has to be asked for.
    caja_->update();
}

// The window is on screen before activar builds the preview, so the message can be seen meanwhile;
// the second refrescar shows the outcome and sets the button states that the choice of focus
// reads.
void FrmImprimir::mostrarVentana() {
    ocultando_ = false;
    refrescar();
    show();
    raise();
    activateWindow();
    nucleo_.activar();
    refrescar();
    // Enter prints at once; without a preview the printer can be chosen.
    (imprimir_->isEnabled() ? imprimir_ : impresora_)->setFocus();
}

void FrmImprimir::procesarEventos() {
    // The widgets take the core's state first, or the events run below would paint the old one.
    refrescar();
    // The label is drawn; the user's clicks wait until the preview stands.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FrmImprimir::mostrarCopia(Superficie& origen, std::string& fallo) {
    auto* superficie = dynamic_cast<SuperficieImagen*>(&origen);
    // A surface of another kind counts as one without a picture and fails the same way.
    const QImage imagen = superficie ? superficie->imagen() : QImage();
    if (imagen.isNull()) {
        fallo = "El gráfico no tiene imagen.";
        return false;
    }
    // Reduced once from the image at its full resolution, its lines kept legible.
    const double proporcion = devicePixelRatioF();
    // The core must have set the copy's size before it calls this. The picture is made in device
    // pixels: a copy 200 logical pixels wide on a screen with ratio 1.5 gets 300, and
    // setDevicePixelRatio lets it be drawn at 200 again.
    const Rectangulo& c = nucleo_.copia();
    const QSize tamano(std::max(1, static_cast<int>(std::lround(px(c.ancho) * proporcion))),
                       std::max(1, static_cast<int>(std::lround(px(c.alto) * proporcion))));
    copia_ = reducirConTrazos(imagen, tamano);
    copia_.setDevicePixelRatio(proporcion);
    return true;
}

void FrmImprimir::ocultar() {
    // Set before hiding, so that a close event arriving from here on does not call cerrar again;
    // mostrarVentana clears it.
    ocultando_ = true;
    hide();
}

void FrmImprimir::closeEvent(QCloseEvent* e) {
    // The close box takes the same way out as the close button, through the core, which also
    // brings back the window that opened this one.
    if (!ocultando_) nucleo_.cerrar();
    e->accept();
}

void FrmImprimir::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hacer([&] { nucleo_.cerrar(); });
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace orv
