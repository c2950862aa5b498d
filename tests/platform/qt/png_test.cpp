// SPDX-License-Identifier: GPL-3.0-or-later
// The fast PNG writer: what a reader decodes from it is the image, pixel for pixel.
#include "platform/qt/png.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <random>
#include <vector>

namespace orv {
namespace {

// Every pixel of b equals the opaque colour of a.
::testing::AssertionResult mismosPixeles(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) !=
                (b.pixel(x, y) | 0xFF000000u))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
    return ::testing::AssertionSuccess();
}

QImage leer(const QByteArray& png) {
    QImage leida;
    EXPECT_TRUE(leida.loadFromData(png, "PNG"));
    return leida;
}

TEST(PngRapido, ReadsBackPixelForPixel) {
    std::mt19937 azar(1);
    // Rows of every remainder of four pixels, of sixteen and four (31: 16 + 12 + 3), and rows
    // longer than the bytes deflated at once.
    for (const QSize tamano : {QSize(1, 1), QSize(6, 2), QSize(3, 7), QSize(31, 4), QSize(33, 3),
                               QSize(257, 5), QSize(640, 480), QSize(12000, 3)}) {
        QImage imagen(tamano, QImage::Format_RGB32);
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) imagen.setPixel(x, y, azar() | 0xFF000000u);
        const QByteArray png = pngRapido(imagen);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_TRUE(mismosPixeles(imagen, leer(png))) << tamano.width() << "x" << tamano.height();
    }
}

TEST(PngRapido, AntialiasedDrawingAndOtherFormats) {
    QImage imagen(300, 200, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(20, 120, 240), 1.5));
    pintor.drawEllipse(QRectF(10.3, 20.7, 250, 150));
    pintor.end();
    EXPECT_TRUE(mismosPixeles(imagen, leer(pngRapido(imagen))));
    const QImage rgb888 = imagen.convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(mismosPixeles(imagen, leer(pngRapido(rgb888))));
}

// Byte 25 of a PNG file: the colour type of its header, 3 indexed, 2 RGB.
TEST(PngRapido, AtMost256ColoursGoToAPalette) {
    for (const int colores : {1, 2, 255, 256, 257, 1000}) {
        QImage imagen(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const int i = (y * imagen.width() + x) % colores;
                imagen.setPixel(x, y, qRgb(i % 256, (i * 7) / 256, 255 - i % 200));
            }
        const QByteArray png = pngRapido(imagen);
        EXPECT_EQ(png.at(25), colores <= 256 ? 3 : 2) << colores << " colours";
        EXPECT_TRUE(mismosPixeles(imagen, leer(png))) << colores << " colours";
    }
}

// Images of many bands of rows, in palette and RGB: the file decodes to the image whatever
// the threads that deflated it, and its bytes do not depend on them. The largest is enough
// work for several threads in both.
TEST(PngRapido, BandsOnSeveralThreadsMakeOneFile) {
    std::mt19937 azar(2);
    for (const int colores : {3, 5000}) {
        for (const QSize tamano :
             {QSize(1, 3000), QSize(700, 901), QSize(2500, 250), QSize(4000, 1300)}) {
            QImage imagen(tamano, QImage::Format_RGB32);
            imagen.fill(Qt::white);
            // Runs of one colour between random ones, as a plot's rows are.
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = static_cast<int>(azar() % 50); x < imagen.width();
                     x += 1 + static_cast<int>(azar() % 50))
                    imagen.setPixel(x, y,
                                    qRgb(static_cast<int>(azar() % colores) % 256,
                                         static_cast<int>(azar() % colores) / 256, 7));
            const QByteArray uno = pngRapido(imagen, 1);
            EXPECT_TRUE(mismosPixeles(imagen, leer(uno)))
                << tamano.width() << "x" << tamano.height() << ", " << colores << " colours";
            for (const unsigned hilos : {2u, 7u, 0u})
                EXPECT_EQ(pngRapido(imagen, hilos), uno) << hilos << " threads";
        }
    }
}

// Rows crossed by vertical lines go filtered against the row above, the others as they
// are: both read back pixel for pixel, across the bands, the pieces deflated at once and the
// threads, and the lines cost little. Without the filter each row's lines are a few hundred
// bytes of the file; with it every row below the first is one run of zeros.
TEST(PngRapido, RowsLikeTheOneAboveAreFilteredAgainstIt) {
    std::mt19937 azar(3);
    for (const int colores : {3, 5000}) {
        QImage imagen(2000, 1200, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        std::vector<QRgb> linea(static_cast<std::size_t>(imagen.width()), qRgb(255, 255, 255));
        for (int x = 0; x < imagen.width(); x += 1 + static_cast<int>(azar() % 9))
            linea[static_cast<std::size_t>(x)] = qRgb(static_cast<int>(azar() % colores) % 256,
                                                      static_cast<int>(azar() % colores) / 256, 40);
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                imagen.setPixel(x, y, linea[static_cast<std::size_t>(x)]);
        // A stretch of rows of runs in the middle, which are better left unfiltered, and a
        // curve crossing the lines.
        for (int y = 500; y < 520; ++y) {
            for (int x = 0; x < imagen.width(); ++x) imagen.setPixel(x, y, qRgb(0, 0, y % 7));
        }
        for (int x = 0; x < imagen.width(); ++x) imagen.setPixel(x, (x * 7) % imagen.height(), 0);
        const QByteArray uno = pngRapido(imagen, 1);
        EXPECT_TRUE(mismosPixeles(imagen, leer(uno))) << colores << " colours";
        EXPECT_EQ(pngRapido(imagen, 0), uno) << colores << " colours";
        EXPECT_LT(uno.size(), imagen.width() * 60) << colores << " colours";
    }
}

TEST(PngRapido, KeepsTheResolutionAndRefusesANullImage) {
    QImage imagen(10, 10, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    imagen.setDotsPerMeterX(7559);
    imagen.setDotsPerMeterY(3780);
    const QImage leida = leer(pngRapido(imagen));
    EXPECT_EQ(leida.dotsPerMeterX(), 7559);
    EXPECT_EQ(leida.dotsPerMeterY(), 3780);
    EXPECT_TRUE(pngRapido(QImage()).isEmpty());
}

}  // namespace
}  // namespace orv
