#include "ui/plot/qt/frm_grafico.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "model/colores.h"
#include "model/tipos_grafico.h"
#include "platform/iconos.h"
#include "ui/comun/fuentes.h"
#include "ui/comun/texto_qt.h"

namespace orv {

namespace {

QString qt(const std::string& s) {
    return aQString(s);
}

QColor colorDe(std::int32_t c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

}  // namespace

// The drawing surface on screen: copies the plot's image; keys go to the window.
class LienzoGrafico : public QWidget {
  public:
    explicit LienzoGrafico(FrmGrafico& ventana) : QWidget(&ventana), ventana_(ventana) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(200, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(QPoint(0, 0), ventana_.imagen());
    }
    void resizeEvent(QResizeEvent*) override {
        ventana_.lienzoRedimensionado(size(), devicePixelRatioF());
    }
    void keyPressEvent(QKeyEvent* e) override { ventana_.teclaEnLienzo(e->key(), e->text()); }

  private:
    FrmGrafico& ventana_;
};

FrmGrafico::FrmGrafico(Programa& programa, CajasQt& cajas, Ventana& principal)
    : programa_(programa),
      cajas_(cajas),
      principal_(principal),
      superficie_(std::make_unique<SuperficieImagen>(800, 500, qApp->devicePixelRatio())) {
    nucleo_ = std::make_unique<NucleoGrafico>(*superficie_, *this, programa_.evaluador,
                                              programa_.graficos, programa_.traduccion,
                                              programa_.valoresInicio, programa_.graficoActivo);

    barra_ = addToolBar(QStringLiteral("Toolbar1"));
    barra_->setMovable(false);
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    accionConfigurar_ = barra_->addAction(QString());
    accionConfigurar_->setObjectName(QStringLiteral("Configurar"));
    accionConfigurar_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(accionConfigurar_, &QAction::triggered, this, [this] { volverADatos(); });

    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(4, 4, 4, 0);
    auto* fila = new QHBoxLayout;
    cmdAnterior_ = new QPushButton(QStringLiteral("<"), central);
    cmdSiguiente_ = new QPushButton(QStringLiteral(">"), central);
    for (QPushButton* b : {cmdAnterior_, cmdSiguiente_}) {
        b->setFixedWidth(32);
        b->setFocusPolicy(Qt::TabFocus);
    }
    cmdAnterior_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    cmdSiguiente_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(cmdAnterior_, &QPushButton::clicked, this, [this] { cambiarGrafico(-1); });
    connect(cmdSiguiente_, &QPushButton::clicked, this, [this] { cambiarGrafico(+1); });
    imgTipo_ = new QLabel(central);
    imgTipo_->setFixedSize(24, 24);
    lblModo_ = new QLabel(QStringLiteral("Estado"), central);
    lblModo_->setToolTip(QStringLiteral("Modo de trabajo sobre el gráfico actual"));
    lblModo_->setMinimumWidth(110);
    lblEcuacion_ = new QLabel(QStringLiteral("Ecuación"), central);
    lblEcuacion_->setFont(fuenteMonoespaciada());
    lblEcuacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fila->addWidget(cmdAnterior_);
    fila->addWidget(cmdSiguiente_);
    fila->addWidget(imgTipo_);
    fila->addWidget(lblModo_);
    fila->addWidget(lblEcuacion_, 1);
    columna->addLayout(fila);
    lienzo_ = new LienzoGrafico(*this);
    columna->addWidget(lienzo_, 1);
    setCentralWidget(central);

    for (auto*& p : paneles_) {
        p = new QLabel(this);
        p->setFont(fuenteMonoespaciada());
        statusBar()->addWidget(p, 1);
    }
    resize(960, 680);
    aplicarIdiomaGrafico();
    idiomaCargado_ = programa_.traduccion.idioma;
}

FrmGrafico::~FrmGrafico() = default;

void FrmGrafico::mostrarVentana() {
    volviendo_ = false;
    show();
    raise();
    activateWindow();
}

void FrmGrafico::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // After the layout has given the surface its size.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) alActivarse();
    });
}

void FrmGrafico::closeEvent(QCloseEvent* e) {
    if (!volviendo_) volverADatos();
    e->accept();
}

void FrmGrafico::alActivarse() {
    activa_ = true;
    if (programa_.traduccion.idioma != idiomaCargado_) aplicarIdiomaGrafico();
    nucleo_->cargarVista(programa_.parametros);
    const bool varios = programa_.graficos.numeroGraficos() >= 2;
    cmdAnterior_->setEnabled(varios);
    cmdSiguiente_->setEnabled(varios);
    if (programa_.graficos.numeroGraficos() > 0)
        nucleo_->activarGrafico(programa_.graficos.anteriorGrafico());
    fijarModo("NORMAL");
    lienzo_->setFocus();
    nucleo_->redibujar();
    lienzo_->update();
}

void FrmGrafico::lienzoRedimensionado(QSize tamano, qreal) {
    superficie_->redimensionar(tamano.width(), tamano.height());
    // The sample count stays the one measured when the window became active.
    if (activa_ && isVisible() && tamano.width() * twipsPorPixel >= 1000 &&
        tamano.height() * twipsPorPixel >= 1000) {
        fijarModo("NORMAL");
        nucleo_->redibujar();
    }
    lienzo_->update();
}

void FrmGrafico::aplicarIdiomaGrafico() {
    const std::string& i = programa_.traduccion.idioma;
    // Another language keeps what is shown; the first time that is the Spanish design.
    if (i != "ES" && i != "EN" && !accionConfigurar_->text().isEmpty()) return;
    const bool es = i != "EN";
    setWindowTitle(es ? QStringLiteral("ORV - Gráficos") : QStringLiteral("ORV - Graphics"));
    accionConfigurar_->setText(es ? QStringLiteral("&Configurar") : QStringLiteral("&Configure"));
    accionConfigurar_->setToolTip(es ? QStringLiteral("Configurar") : QStringLiteral("Configure"));
    cmdAnterior_->setToolTip(es ? QStringLiteral("Gráfico anterior")
                                : QStringLiteral("Previous graphic"));
    cmdSiguiente_->setToolTip(es ? QStringLiteral("Gráfico siguiente")
                                 : QStringLiteral("Next graphic"));
    idiomaCargado_ = i;
}

void FrmGrafico::fijarModo(const std::string& modo) {
    if (modo == "NORMAL" || modo == "RECORRIDO" || modo == "ZOOM") modoTrabajo_ = modo;
    lienzo_->setCursor(modoTrabajo_ == "ZOOM" ? Qt::CrossCursor : Qt::ArrowCursor);
    habilitarBotones();
    mostrarGraficoActivo(programa_.graficoActivo);
}

void FrmGrafico::habilitarBotones() {
    accionConfigurar_->setEnabled(true);
}

void FrmGrafico::mostrarGraficoActivo(const Grafico& g) {
    lblEcuacion_->setText(qt(textoGrafico(g)));
    QPalette paleta = lblEcuacion_->palette();
    paleta.setColor(QPalette::WindowText, colorDe(colorDibujo(g)));
    lblEcuacion_->setPalette(paleta);
    lblModo_->setText(qt(programa_.traduccion.traducir(modoTrabajo_)));
    const QIcon icono = iconoCurva(std::string(1, g.tipo));
    imgTipo_->setPixmap(icono.isNull() ? QPixmap()
                                       : icono.pixmap(QSize(24, 24), devicePixelRatioF()));
}

void FrmGrafico::graficoActivado(const Grafico& g) {
    mostrarGraficoActivo(g);
    habilitarBotones();
}

void FrmGrafico::cambiarGrafico(int direccion) {
    fijarModo("NORMAL");
    if (programa_.graficos.numeroGraficos() == 0) return;
    const char nombre = programa_.graficoActivo.nombre;
    const std::optional<char> desde =
        esNombreGrafico(nombre) ? std::optional<char>(nombre) : std::nullopt;
    nucleo_->activarGrafico(direccion < 0 ? programa_.graficos.anteriorGrafico(desde)
                                          : programa_.graficos.siguienteGrafico(desde));
}

void FrmGrafico::mostrarEstado(const std::string& t1, const std::string& t2, const std::string& t3,
                               const std::string& t4) {
    const std::string* textos[4] = {&t1, &t2, &t3, &t4};
    for (int i = 0; i < 4; ++i) {
        paneles_[i]->setText(qt(*textos[i]));
        if (i > 0) paneles_[i]->setVisible(!textos[i]->empty());
    }
}

void FrmGrafico::limpiarEstado() {
    for (QLabel* p : paneles_) p->clear();
}

void FrmGrafico::procesarEventos() {
    lienzo_->update();
    QCoreApplication::processEvents();
}

void FrmGrafico::mostrarAtencion(const std::string& texto) {
    cajas_.mostrarAtencion(texto);
}

void FrmGrafico::reportarErrorCritico(const std::string& texto, char nombreActivo) {
    cajas_.reportarErrorCritico(texto, std::string_view(&nombreActivo, nombreActivo ? 1 : 0));
}

void FrmGrafico::pasarVista() {
    const Vista& v = nucleo_->vista;
    Parametros& p = programa_.parametros;
    p.clear();
    p.set(parametro::xi, v.xi);
    p.set(parametro::xf, v.xf);
    p.set(parametro::yi, v.yi);
    p.set(parametro::yf, v.yf);
    p.set(parametro::definicion, static_cast<double>(v.definicion));
    p.set(parametro::mantener_prop, v.mantenerProporcion);
}

void FrmGrafico::volverADatos() {
    pasarVista();
    volviendo_ = true;
    activa_ = false;
    hide();
    principal_.mostrarVentana();
}

void FrmGrafico::teclaEnLienzo(int tecla, const QString& texto) {
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_Space) {
        nucleo_->detenerDibujo();
    } else if (texto == QStringLiteral("C")) {
        cajas_.mostrarInformacion(programa_.graficoActivo.codigo);
    }
}

}  // namespace orv
