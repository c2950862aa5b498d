/*
 * Hands a plot to the clipboard or to a file, mostly by running the caller's drawing function on a
 * surface made for the target format. The clipboard gets the surface's finished bitmap and an SVG
 * drawn afresh at the same ancho and alto. A file takes its surface from the format that the path
 * names, and that surface then writes itself out.
 */
#include "platform/portapapeles_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/superficie_qt.h"

namespace orv {

// A surface that is not a SuperficieImagen gives a QMimeData with nothing in it.
QMimeData* datosGrafico(Superficie& superficie, const DibujoGrafico& dibujar) {
    auto* datos = new QMimeData;
    if (auto* imagen = dynamic_cast<SuperficieImagen*>(&superficie)) {
        // At the device pixels of the image: a HiDPI screen's copy keeps its sharpness.
        datos->setImageData(imagen->imagen());
        SuperficieSvg svg(imagen->ancho(), imagen->alto());
        dibujar(svg);
        datos->setData(QStringLiteral("image/svg+xml"), svg.documento());
    }
    return datos;
}

void PortapapelesQt::copiarGrafico(Superficie& superficie, const DibujoGrafico& dibujar) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    // The clipboard takes ownership of the data object, so nothing here deletes it.
    portapapeles->setMimeData(datosGrafico(superficie, dibujar));
}

bool ArchivoImagenQt::guardarImagen(const std::string& ruta, int ancho, int alto,
                                    const DibujoGrafico& dibujar, std::string& fallo) {
    const std::optional<FormatoArchivo> formato = formatoDeRuta(ruta);
    if (!formato) {
        fallo = "PNG, SVG, PDF";
        return false;
    }
    std::unique_ptr<SuperficiePintor> s = crearSuperficieArchivo(*formato, ancho, alto);
    dibujar(*s);
    return s->guardar(ruta, fallo);
}

}  // namespace orv
