// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/impresora_qt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSvgRenderer>

#include <cerrno>
#include <cmath>

#include "base/archivo.h"
#include "platform/qt/superficie_qt.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

int pixeles(double twips) {
    return std::max(1, static_cast<int>(std::lround(twips / twipsPorPixel)));
}

}  // namespace

// A drawing for the page, kept as an SVG picture in pixels of the screen until the page is
// painted, where it is played at the printer's resolution: lines stay lines on paper.
struct DibujoPagina {
    DibujoPagina(const RectanguloPagina& d, double ancho, double alto)
        : destino(d), superficie(pixeles(ancho), pixeles(alto), SuperficieSvg::Trazado::pagina) {}
    RectanguloPagina destino;
    SuperficieSvg superficie;
};

ImpresoraQt::ImpresoraQt(const Traduccion& traduccion) : traduccion_(traduccion) {}

ImpresoraQt::~ImpresoraQt() {
    // A document left open is abandoned, not printed.
    superficies_.clear();
    if (pintor_.isActive()) {
        printer_->abort();
        pintor_.end();
    }
}

bool ImpresoraQt::medirPagina(MedidasPagina& medidas, FalloImpresion& fallo) {
    const QPageLayout pagina = qprinter().pageLayout();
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
    medidas.izquierdaImprimible = imprimible.left() - completa.left();
    medidas.arribaImprimible = imprimible.top() - completa.top();
    return true;
}

double ImpresoraQt::escala() {
    return qprinter().resolution() / 1440.0;
}

QPrinter& ImpresoraQt::qprinter() {
    // Made on first use: asking the system for its printers can take a while.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool ImpresoraQt::empezar(FalloImpresion& fallo) {
    if (pintor_.isActive()) return true;
    const bool aArchivo = qprinter().outputFormat() == QPrinter::PdfFormat;
    if (aArchivo && qprinter().outputFileName().isEmpty()) {
        // Without a printer Qt falls back to a PDF with nowhere to go; the dialog can give it
        // one.
        fallo = {false, traduccion_.traducir("No hay ninguna impresora instalada.") + "\r\n" +
                            traduccion_.traducir(textoImprimirEnPdf)};
        return false;
    }
    if (aArchivo) {
        // A pipe would keep the window waiting for a reader, and a device or a folder holds
        // no document: only a regular file, or a new one, is written.
        const std::string ruta = desdeQString(qprinter().outputFileName());
        auto porque = [&](std::string_view motivo) {
            // Shown after "Causa: ": the cause, then the file on its own line.
            fallo = {false, traduccion_.traducir(motivo) + "\r\n" + ruta};
            return false;
        };
        struct stat st;
        const bool existia = ::stat(ruta.c_str(), &st) == 0;
        if (existia && !S_ISREG(st.st_mode))
            return porque(S_ISDIR(st.st_mode) ? motivoSistema(EISDIR)
                                              : std::string(motivoNoRegular));
        // QPainter would only say that it could not begin; the file says why, in our words.
        const int fd =
            ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd < 0) return porque(motivoSistema(errno));
        ::close(fd);
        if (!existia) ::unlink(ruta.c_str());
    }
    if (!pintor_.begin(&qprinter())) {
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

Superficie* ImpresoraQt::superficieEn(const RectanguloPagina& destino, double ancho, double alto,
                                      FalloImpresion& fallo) {
    if (!empezar(fallo)) return nullptr;
    superficies_.push_back(std::make_unique<DibujoPagina>(destino, ancho, alto));
    return &superficies_.back()->superficie;
}

void ImpresoraQt::pintarSuperficies() {
    const double e = escala();
    for (auto& d : superficies_) {
        const RectanguloPagina& r = d->destino;
        const QRectF destino(r.x * e, r.y * e, r.ancho * e, r.alto * e);
        QSvgRenderer dibujo(d->superficie.documento());
        pintor_.save();
        pintor_.setClipRect(destino);
        dibujo.render(&pintor_, destino);
        pintor_.restore();
    }
    superficies_.clear();
}

bool ImpresoraQt::terminarDocumento(FalloImpresion& fallo) {
    if (!empezar(fallo)) return false;
    pintarSuperficies();
    pintor_.end();
    if (qprinter().printerState() == QPrinter::Error ||
        qprinter().printerState() == QPrinter::Aborted) {
        fallo = {true, {}};
        return false;
    }
    return true;
}

bool ImpresoraQt::elegirImpresora() {
    if (pintor_.isActive()) return false;
    // Qt's own dialog speaks the interface's language through the catalogue the main window
    // installs for the whole program.
    QPrintDialog dialogo(&qprinter(), padre_);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialogo.exec() == QDialog::Accepted;
}

std::string ImpresoraQt::archivoDestino() const {
    if (!printer_ || printer_->outputFormat() != QPrinter::PdfFormat) return {};
    return desdeQString(printer_->outputFileName());
}

void ImpresoraQt::imprimirEnArchivo(const std::string& ruta) {
    qprinter().setOutputFormat(QPrinter::PdfFormat);
    qprinter().setOutputFileName(rutaQString(ruta));
}

}  // namespace orv
