// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/portapapeles_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cmath>

#include "platform/qt/superficie_qt.h"

namespace orv {

// Puts a plot on the clipboard or in a picture file, using the pixels a SuperficieImagen already
// holds or replaying the drawing callback on a new surface. The clipboard gets both forms at once,
// pixels and SVG, while a file gets the one its path selects.
QMimeData* datosGrafico(Superficie& superficie, const DibujoGrafico& dibujar) {
    auto* datos = new QMimeData;
    if (auto* imagen = dynamic_cast<SuperficieImagen*>(&superficie)) {
        // At the device pixels of the image: a HiDPI screen's copy keeps its sharpness.
        datos->setImageData(imagen->imagen());
        // An empty callback leaves only the pixels on offer.
        if (dibujar) {
            SuperficieSvg svg(imagen->ancho(), imagen->alto());
            dibujar(svg);
            datos->setData(QStringLiteral("image/svg+xml"), svg.documento());
        }
    }
    return datos;
}

void PortapapelesQt::copiarGrafico(Superficie& superficie, const DibujoGrafico& dibujar) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    // The clipboard takes ownership of the data, so nothing here deletes it.
    portapapeles->setMimeData(datosGrafico(superficie, dibujar));
}

bool ArchivoImagenQt::guardarImagen(const std::string& ruta, Superficie& superficie,
                                    const DibujoGrafico& dibujar, std::string& fallo) {
    const std::optional<FormatoArchivo> formato = formatoDeRuta(ruta);
    if (!formato) {
        // On an unrecognised path the failure text is just the list of accepted formats.
        fallo = "PNG, SVG, PDF";
        return false;
    }
    auto* imagen = dynamic_cast<SuperficieImagen*>(&superficie);
    // Pixels already drawn are saved as they are, without calling dibujar.
    if (imagen && *formato == FormatoArchivo::png) return imagen->guardar(ruta, fallo);
    // Twips to whole pixels, to the nearest: 639.6 gives 640, where a bare cast would give 639.
    const int ancho = static_cast<int>(std::lround(superficie.anchoDibujable() / twipsPorPixel));
    const int alto = static_cast<int>(std::lround(superficie.altoDibujable() / twipsPorPixel));
    std::unique_ptr<SuperficieArchivo> s = crearSuperficieArchivo(*formato, ancho, alto);
    s->escribirEn(ruta);
    // Replaying is preferred to pasting the finished pixels, which serve only when there is no
    // callback.
    if (dibujar)
        dibujar(*s);
    else if (imagen)
        s->pintarImagen(imagen->imagen());
    return s->guardar(ruta, fallo);
}

}  // namespace orv
