#include "platform/impresora_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTranslator>
#include <cmath>

#include "platform/superficie_qt.h"

namespace orv {

namespace {

int pixeles(double twips) {
    return std::max(1, static_cast<int>(std::lround(twips / twipsPorPixel)));
}

}  // namespace

// A drawing for the page, kept as the painter's commands in pixels of the screen, so that it
// can be played at the printer's resolution: lines stay lines on paper.
class SuperficieImpresora : public SuperficiePintor {
  public:
    explicit SuperficieImpresora(const RectanguloPagina& destino)
        : SuperficiePintor(pixeles(destino.ancho), pixeles(destino.alto)), destino_(destino) {
        asegurarPintura();
    }
    ~SuperficieImpresora() override { terminarPintura(); }

    bool guardar(const std::string&, std::string& fallo) override {
        fallo = "a printed drawing is not saved";
        return false;
    }

    // Plays the drawing onto the page, `escala` device units a twip.
    void pintarEn(QPainter& p, double escala) {
        terminarPintura();
        p.save();
        p.translate(destino_.x * escala, destino_.y * escala);
        p.scale(escala * twipsPorPixel, escala * twipsPorPixel);
        p.setClipRect(QRectF(0, 0, ancho(), alto()));
        p.drawPicture(QPointF(0, 0), dibujo_);
        p.restore();
    }

  protected:
    QPaintDevice* dispositivo() override { return &dibujo_; }

  private:
    RectanguloPagina destino_;
    QPicture dibujo_;
};

ImpresoraQt::ImpresoraQt(const Traduccion& traduccion)
    : traduccion_(traduccion), printer_(QPrinter::HighResolution) {}

ImpresoraQt::~ImpresoraQt() {
    // A document left open is abandoned, not printed.
    superficies_.clear();
    if (pintor_.isActive()) {
        printer_.abort();
        pintor_.end();
    }
}

bool ImpresoraQt::medirPagina(MedidasPagina& medidas, FalloImpresion& fallo) {
    const QPageLayout pagina = printer_.pageLayout();
    if (!pagina.isValid()) {
        fallo = {false, traduccion_.traducir("La impresora no informa el tamaño de la página.")};
        return false;
    }
    // Pixels at 1440 dots per inch are twips.
    const QRect completa = pagina.fullRectPixels(1440);
    const QRect imprimible = pagina.paintRectPixels(1440);
    medidas.ancho = completa.width();
    medidas.alto = completa.height();
    medidas.anchoImprimible = imprimible.width();
    medidas.altoImprimible = imprimible.height();
    return true;
}

double ImpresoraQt::escala() const {
    return printer_.resolution() / 1440.0;
}

bool ImpresoraQt::empezar(FalloImpresion& fallo) {
    if (pintor_.isActive()) return true;
    const bool aArchivo = printer_.outputFormat() == QPrinter::PdfFormat;
    if (aArchivo && printer_.outputFileName().isEmpty()) {
        // Without a printer Qt falls back to a PDF with nowhere to go.
        fallo = {false, traduccion_.traducir("No hay ninguna impresora instalada.")};
        return false;
    }
    if (aArchivo) {
        // QPainter would only say that it could not begin; the file says why.
        QFile archivo(printer_.outputFileName());
        const bool existia = archivo.exists();
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
            fallo = {false,
                     archivo.fileName().toStdString() + ": " + archivo.errorString().toStdString()};
            return false;
        }
        archivo.close();
        if (!existia) archivo.remove();
    }
    if (!pintor_.begin(&printer_)) {
        fallo = {true, {}};
        return false;
    }
    pintor_.setRenderHint(QPainter::Antialiasing);
    pintor_.setRenderHint(QPainter::SmoothPixmapTransform);
    // A plot's picture is lines on white: JPEG would blur them.
    pintor_.setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

bool ImpresoraQt::dibujarImagen(Superficie& origen, const RectanguloPagina& destino,
                                FalloImpresion& fallo) {
    auto* imagen = dynamic_cast<SuperficieImagen*>(&origen);
    if (!imagen) {
        fallo = {false, traduccion_.traducir("El gráfico no tiene imagen.")};
        return false;
    }
    if (!empezar(fallo)) return false;
    pintarSuperficies();
    const double e = escala();
    pintor_.drawImage(QRectF(destino.x * e, destino.y * e, destino.ancho * e, destino.alto * e),
                      imagen->imagen());
    return true;
}

Superficie* ImpresoraQt::superficieEn(const RectanguloPagina& destino, FalloImpresion& fallo) {
    if (!empezar(fallo)) return nullptr;
    superficies_.push_back(std::make_unique<SuperficieImpresora>(destino));
    return superficies_.back().get();
}

void ImpresoraQt::pintarSuperficies() {
    for (auto& s : superficies_) s->pintarEn(pintor_, escala());
    superficies_.clear();
}

bool ImpresoraQt::terminarDocumento(FalloImpresion& fallo) {
    if (!empezar(fallo)) return false;
    pintarSuperficies();
    pintor_.end();
    if (printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
        fallo = {true, {}};
        return false;
    }
    return true;
}

bool ImpresoraQt::elegirImpresora() {
    if (pintor_.isActive()) return false;
    // Qt's own dialog speaks the interface's language; the translator lives as long as it.
    QTranslator textosQt;
    const QLocale idioma(traduccion_.idioma == "EN" ? QLocale::English : QLocale::Spanish);
    if (textosQt.load(idioma, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&textosQt);
    QPrintDialog dialogo(&printer_, padre_);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialogo.exec() == QDialog::Accepted;
}

void ImpresoraQt::imprimirEnArchivo(const std::string& ruta) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(ruta));
}

}  // namespace orv
