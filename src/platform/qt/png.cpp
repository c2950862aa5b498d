// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/png.h"

#include <QtEndian>
#include <array>
#include <cstdint>

namespace orv {

namespace {

// CRC-32 of the PNG chunks (polynomial 0xEDB88320), by a table of 256 entries.
constexpr auto kTablaCrc = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

std::uint32_t crc32(const char* datos, qsizetype largo, std::uint32_t crc = 0) {
    crc = ~crc;
    for (qsizetype i = 0; i < largo; ++i)
        crc = kTablaCrc[(crc ^ static_cast<std::uint8_t>(datos[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void agregarEntero(QByteArray& destino, std::uint32_t v) {
    char bytes[4];
    qToBigEndian(v, bytes);
    destino.append(bytes, 4);
}

void agregarBloque(QByteArray& png, const char tipo[4], const char* datos, qsizetype largo) {
    agregarEntero(png, static_cast<std::uint32_t>(largo));
    const qsizetype inicio = png.size();
    png.append(tipo, 4);
    png.append(datos, largo);
    agregarEntero(png, crc32(png.constData() + inicio, largo + 4));
}

// The rows as palette indices, when the image has at most 256 colours; false otherwise.
// The colours are looked up in a small open table, the pixel before first: a plot's rows
// are long runs of one colour.
bool filasConPaleta(const QImage& imagen, QByteArray& filas, QByteArray& paleta) {
    constexpr std::uint32_t vacio = 0xFFFFFFFFu;  // no RGB value has its top byte set
    constexpr std::size_t tamano = 1024;          // four times the most colours kept
    std::array<std::uint32_t, tamano> claves;
    std::array<std::uint8_t, tamano> indices{};
    claves.fill(vacio);
    int colores = 0;
    const int ancho = imagen.width();
    const int alto = imagen.height();
    filas = QByteArray((1 + static_cast<qsizetype>(ancho)) * alto, Qt::Uninitialized);
    paleta.clear();
    char* p = filas.data();
    std::uint32_t anterior = vacio;
    std::uint8_t indiceAnterior = 0;
    for (int y = 0; y < alto; ++y) {
        *p++ = 0;
        const auto* pixeles = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < ancho; ++x) {
            const std::uint32_t c = pixeles[x] & 0xFFFFFFu;
            if (c != anterior) {
                std::size_t h = (c * 2654435761u) >> 22;  // ten bits
                while (claves[h] != vacio && claves[h] != c) h = (h + 1) % tamano;
                if (claves[h] == vacio) {
                    if (colores == 256) {
                        filas.clear();
                        paleta.clear();
                        return false;
                    }
                    claves[h] = c;
                    indices[h] = static_cast<std::uint8_t>(colores++);
                    paleta.append(static_cast<char>(qRed(c)));
                    paleta.append(static_cast<char>(qGreen(c)));
                    paleta.append(static_cast<char>(qBlue(c)));
                }
                anterior = c;
                indiceAnterior = indices[h];
            }
            *p++ = static_cast<char>(indiceAnterior);
        }
    }
    return true;
}

}  // namespace

QByteArray pngRapido(const QImage& original) {
    if (original.isNull()) return {};
    const QImage imagen =
        original.format() == QImage::Format_RGB32 || original.format() == QImage::Format_ARGB32
            ? original
            : original.convertToFormat(QImage::Format_RGB32);
    const int ancho = imagen.width();
    const int alto = imagen.height();

    // A plot has few colours: with 256 or fewer, each pixel is one byte, an index into a
    // palette, and there is a third as much to deflate. Each row starts with its filter
    // byte, 0 (none).
    QByteArray paleta;
    QByteArray filas;
    if (!filasConPaleta(imagen, filas, paleta)) {
        const qsizetype fila = 1 + 3 * static_cast<qsizetype>(ancho);
        filas = QByteArray(fila * alto, Qt::Uninitialized);
        char* p = filas.data();
        for (int y = 0; y < alto; ++y) {
            *p++ = 0;
            const auto* pixeles = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
            for (int x = 0; x < ancho; ++x) {
                const QRgb c = pixeles[x];
                *p++ = static_cast<char>(qRed(c));
                *p++ = static_cast<char>(qGreen(c));
                *p++ = static_cast<char>(qBlue(c));
            }
        }
    }
    // qCompress gives the length in four bytes, then the zlib stream that IDAT holds.
    const QByteArray comprimido = qCompress(filas, 1);
    filas.clear();

    QByteArray png;
    png.reserve(comprimido.size() + 128);
    png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray cabecera;
    agregarEntero(cabecera, static_cast<std::uint32_t>(ancho));
    agregarEntero(cabecera, static_cast<std::uint32_t>(alto));
    // 8 bits, indexed colour or RGB, deflate, no filter, no interlace.
    cabecera.append(paleta.isEmpty() ? "\x08\x02\x00\x00\x00" : "\x08\x03\x00\x00\x00", 5);
    agregarBloque(png, "IHDR", cabecera.constData(), cabecera.size());
    if (!paleta.isEmpty()) agregarBloque(png, "PLTE", paleta.constData(), paleta.size());
    if (imagen.dotsPerMeterX() > 0 && imagen.dotsPerMeterY() > 0) {
        QByteArray fisico;
        agregarEntero(fisico, static_cast<std::uint32_t>(imagen.dotsPerMeterX()));
        agregarEntero(fisico, static_cast<std::uint32_t>(imagen.dotsPerMeterY()));
        fisico.append('\x01');  // per metre
        agregarBloque(png, "pHYs", fisico.constData(), fisico.size());
    }
    agregarBloque(png, "IDAT", comprimido.constData() + 4, comprimido.size() - 4);
    agregarBloque(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace orv
