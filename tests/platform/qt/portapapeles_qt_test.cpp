// SPDX-License-Identifier: GPL-3.0-or-later
// The plot on the clipboard and in picture files: the image at its device pixels, the SVG
// drawn again, and a stopped plot kept as its picture.
#include "platform/qt/portapapeles_qt.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QMimeData>

#include <memory>

#include "apoyo/carpeta_temporal.h"
#include "platform/qt/superficie_qt.h"

namespace orv {
namespace {

// A red diagonal across a 40 x 30 surface.
void dibujarDiagonal(Superficie& s) {
    s.limpiar();
    // The end point comes from the surface's own drawable size, so the same call reaches the far
    // corner of an image and of a document alike.
    s.linea(0, 0, s.anchoDibujable(), s.altoDibujable(), 255);
}

// A file that cannot be opened reads as an empty array, so the checks that expect some content
// fail on it instead of crashing.
QByteArray leer(const std::filesystem::path& ruta) {
    QFile f(QString::fromStdString(ruta.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PortapapelesQt, TheImageAtItsDevicePixelsAndTheSvgWhenThereIsADrawing) {
    SuperficieImagen imagen(40, 30, 2);
    dibujarDiagonal(imagen);
    int dibujos = 0;
    const DibujoGrafico dibujar = [&](Superficie& s) {
        ++dibujos;
        dibujarDiagonal(s);
    };
    // The caller owns the returned object, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMimeData> datos(datosGrafico(imagen, dibujar));
    const QImage copia = qvariant_cast<QImage>(datos->imageData());
    // The surface is 40 x 30 at a ratio of 2, so the copy has 80 x 60 device pixels; the SVG below
    // keeps the logical 40 x 30 in its viewBox.
    EXPECT_EQ(copia.size(), QSize(80, 60));
    EXPECT_EQ(copia, imagen.imagen());
    // The bitmap is taken from the surface as it stands; the one call of the drawing is for the
    // SVG.
    EXPECT_EQ(dibujos, 1);
    EXPECT_TRUE(datos->data(QStringLiteral("image/svg+xml")).contains("viewBox=\"0 0 40 30\""));

    // An empty function stands for a plot with no drawing to repeat: only the picture is offered,
    // and no SVG format is announced.
    std::unique_ptr<QMimeData> detenido(datosGrafico(imagen, {}));
    EXPECT_TRUE(detenido->hasImage());
    EXPECT_FALSE(detenido->hasFormat(QStringLiteral("image/svg+xml")));
}

TEST(ArchivoImagenQt, PngIsTheImageSvgAndPdfAreDrawnOrHoldThePicture) {
    CarpetaTemporal carpeta;
    SuperficieImagen imagen(40, 30, 2);
    dibujarDiagonal(imagen);
    ArchivoImagenQt archivos;
    std::string fallo;
    int dibujos = 0;
    const DibujoGrafico dibujar = [&](Superficie& s) {
        ++dibujos;
        dibujarDiagonal(s);
    };
    // The extension in capitals shows that the format is chosen without regard to case.
    const auto png = carpeta.ruta() / "a.PNG";
    ASSERT_TRUE(archivos.guardarImagen(png.string(), imagen, dibujar, fallo)) << fallo;
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), QSize(80, 60));
    EXPECT_EQ(dibujos, 0) << "the PNG is the image itself";
    const auto svg = carpeta.ruta() / "a.svg";
    ASSERT_TRUE(archivos.guardarImagen(svg.string(), imagen, dibujar, fallo)) << fallo;
    // The PNG left the counter at 0, so this one call belongs to the SVG.
    EXPECT_EQ(dibujos, 1);
    EXPECT_FALSE(leer(svg).contains("<image"));
    // No drawing: the picture goes into the document as it is.
    const auto svgImagen = carpeta.ruta() / "b.svg";
    ASSERT_TRUE(archivos.guardarImagen(svgImagen.string(), imagen, {}, fallo)) << fallo;
    EXPECT_TRUE(leer(svgImagen).contains("<image"));
    const auto pdf = carpeta.ruta() / "b.pdf";
    ASSERT_TRUE(archivos.guardarImagen(pdf.string(), imagen, {}, fallo)) << fallo;
    EXPECT_TRUE(leer(pdf).startsWith("%PDF"));
    // An extension outside the known formats is refused, even though the folder exists and both
    // the picture and the drawing are at hand.
    EXPECT_FALSE(
        archivos.guardarImagen((carpeta.ruta() / "c.jpg").string(), imagen, dibujar, fallo));
    // The folder "no" is not created beforehand, so here the format is valid and it is the write
    // that fails.
    EXPECT_FALSE(
        archivos.guardarImagen((carpeta.ruta() / "no" / "d.png").string(), imagen, dibujar, fallo));
    EXPECT_FALSE(fallo.empty());
}

}  // namespace
}  // namespace orv
