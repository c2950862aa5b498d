// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/png.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/nucleos.h"

namespace orv {

namespace {

void agregarEntero(QByteArray& destino, std::uint32_t v) {
    char bytes[4];
    qToBigEndian(v, bytes);
    destino.append(bytes, 4);
}

using Parte = std::pair<const char*, std::size_t>;

// A chunk whose data are the given parts, one after the other.
void agregarBloque(QByteArray& png, const char tipo[4], const std::vector<Parte>& partes) {
    std::size_t largo = 0;
    for (const auto& [datos, n] : partes) largo += n;
    agregarEntero(png, static_cast<std::uint32_t>(largo));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(tipo), 4);
    png.append(tipo, 4);
    png.reserve(png.size() + static_cast<qsizetype>(largo) + 8);
    for (const auto& [datos, n] : partes) {
        png.append(datos, static_cast<qsizetype>(n));
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(datos), n);
    }
    agregarEntero(png, static_cast<std::uint32_t>(crc));
}

// The colours of an image with at most 256 of them, looked up in a small open table; a
// plot's rows are long runs of one colour, so the pixel before is tried first.
class Paleta {
  public:
    // False when the image has more than 256 colours.
    bool reunir(const QImage& imagen) {
        std::uint32_t anterior = vacio;
        for (int y = 0; y < imagen.height(); ++y) {
            const auto* pixeles = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
            for (int x = 0; x < imagen.width(); ++x) {
                const std::uint32_t c = pixeles[x] & 0xFFFFFFu;
                if (c == anterior) continue;
                anterior = c;
                std::size_t h = casilla(c);
                if (claves_[h] == c) continue;
                if (colores_.size() == 256 * 3) return false;
                claves_[h] = c;
                indices_[h] = static_cast<std::uint8_t>(colores_.size() / 3);
                colores_.push_back(static_cast<char>(qRed(c)));
                colores_.push_back(static_cast<char>(qGreen(c)));
                colores_.push_back(static_cast<char>(qBlue(c)));
            }
        }
        return true;
    }
    // The index of a colour that reunir met.
    std::uint8_t indice(std::uint32_t c) const { return indices_[casilla(c)]; }
    const std::string& colores() const { return colores_; }

  private:
    static constexpr std::uint32_t vacio = 0xFFFFFFFFu;  // no RGB value has its top byte set
    static constexpr std::size_t tamano = 1024;          // four times the most colours kept
    // Where c is, or the free place where it goes.
    std::size_t casilla(std::uint32_t c) const {
        std::size_t h = (c * 2654435761u) >> 22;  // ten bits
        while (claves_[h] != vacio && claves_[h] != c) h = (h + 1) % tamano;
        return h;
    }
    std::array<std::uint32_t, tamano> claves_ = [] {
        std::array<std::uint32_t, tamano> t;
        t.fill(vacio);
        return t;
    }();
    std::array<std::uint8_t, tamano> indices_{};
    std::string colores_;
};

// The image data in bands of rows, each deflated on its own into a piece of one zlib stream:
// every band but the last ends in a flush to a byte boundary without ending the stream, so
// the pieces joined are the stream, and the bands can be deflated on several cores at once.
// The bands depend only on the image's size, so the file is the same whatever the cores.
class Bandas {
  public:
    Bandas(const QImage& imagen, const Paleta* paleta)
        : imagen_(imagen),
          paleta_(paleta),
          bytesFila_(1 + static_cast<std::size_t>(imagen.width()) * (paleta ? 1 : 3)),
          filasBanda_(static_cast<int>(std::max<std::size_t>(1, bytesBanda / bytesFila_))),
          piezas_(static_cast<std::size_t>((imagen.height() + filasBanda_ - 1) / filasBanda_)) {}

    // Deflates every band, on at most `hilos` threads (0: as many as the cores free).
    void deflactar(unsigned hilos) {
        if (hilos == 0) hilos = nucleosDisponibles();
        // A thread for every two bands at most: fewer bands would not pay for its start.
        const std::size_t cuantos =
            std::min<std::size_t>(hilos, std::max<std::size_t>(1, piezas_.size() / 2));
        std::atomic<std::size_t> siguiente{0};
        auto trabajador = [&] {
            // Runs of one byte only: a plot is mostly runs of white, and on its rows this is
            // both faster and smaller than the fastest level's search.
            z_stream z{};
            const int inicio = deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE);
            // Without memory for its state a worker leaves its bands to the others.
            if (inicio == Z_MEM_ERROR) return;
            if (inicio != Z_OK) {
                bien_ = false;
                return;
            }
            // A failure to allocate stops every worker and is thrown again by the caller's
            // thread once all have ended, as the encoding on one thread would throw it.
            try {
                std::vector<unsigned char> filas;
                for (std::size_t i; bien_ && (i = siguiente.fetch_add(1)) < piezas_.size();)
                    deflactarBanda(i, z, filas);
            } catch (const std::bad_alloc&) {
                std::lock_guard<std::mutex> cerrojo(falloMutex_);
                if (!fallo_) fallo_ = std::current_exception();
                bien_ = false;
            }
            deflateEnd(&z);
        };
        std::vector<std::thread> otros;
        otros.reserve(cuantos - 1);
        // A thread that cannot be started leaves its bands to the others.
        try {
            for (std::size_t i = 1; i < cuantos; ++i) otros.emplace_back(trabajador);
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        trabajador();
        for (std::thread& h : otros) h.join();
        if (fallo_) std::rethrow_exception(fallo_);
        // Bands nobody took: no worker had the memory to start.
        if (bien_ && siguiente.load() < piezas_.size()) throw std::bad_alloc();
    }
    bool bien() const { return bien_; }
    // The IDAT chunk: the zlib stream's header, the pieces in their order, its checksum.
    void agregarIdat(QByteArray& png) const {
        uLong adler = adler32(0, nullptr, 0);
        for (const Pieza& p : piezas_) adler = adler32_combine(adler, p.adler, p.largo);
        char suma[4];
        qToBigEndian(static_cast<std::uint32_t>(adler), suma);
        // Deflate with a 32 KB window at the fastest level; the check bits make the two
        // bytes a multiple of 31.
        static constexpr char cabecera[2] = {0x78, 0x01};
        std::vector<Parte> partes{{cabecera, 2}};
        for (const Pieza& p : piezas_) partes.push_back({p.datos.data(), p.datos.size()});
        partes.push_back({suma, 4});
        agregarBloque(png, "IDAT", partes);
    }

  private:
    // Row bytes a band holds: enough that a band's deflate far outweighs its flush.
    static constexpr std::size_t bytesBanda = std::size_t{1} << 18;

    struct Pieza {
        std::string datos;
        uLong adler = 0;
        z_off_t largo = 0;  // the band's bytes before deflating
    };

    void deflactarBanda(std::size_t i, z_stream& z, std::vector<unsigned char>& filas) {
        const int desde = static_cast<int>(i) * filasBanda_;
        const int hasta = std::min(imagen_.height(), desde + filasBanda_);
        // One byte more, for the last pixel's fourth.
        filas.resize(bytesFila_ * static_cast<std::size_t>(hasta - desde) + 1);
        unsigned char* p = filas.data();
        const int ancho = imagen_.width();
        // Each row starts with its filter byte, 0 (none): at the fastest level the others
        // make a plot's file larger, not smaller.
        for (int y = desde; y < hasta; ++y) {
            *p++ = 0;
            const auto* pixeles = reinterpret_cast<const QRgb*>(imagen_.constScanLine(y));
            if (paleta_) {
                std::uint32_t anterior = 0xFFFFFFFFu;
                std::uint8_t indice = 0;
                for (int x = 0; x < ancho; ++x) {
                    const std::uint32_t c = pixeles[x] & 0xFFFFFFu;
                    if (c != anterior) {
                        anterior = c;
                        indice = paleta_->indice(c);
                    }
                    *p++ = indice;
                }
            } else {
                // 0xffRRGGBB shifted and swapped is R, G, B and a zero in memory: four bytes
                // stored where three belong, the fourth overwritten by the next pixel.
                for (int x = 0; x < ancho; ++x) {
                    const std::uint32_t rgb = qToBigEndian(pixeles[x] << 8);
                    std::memcpy(p, &rgb, 4);
                    p += 3;
                }
            }
        }
        Pieza& pieza = piezas_[i];
        const std::size_t largo = filas.size() - 1;
        pieza.largo = static_cast<z_off_t>(largo);
        pieza.adler = adler32_z(adler32(0, nullptr, 0), filas.data(), largo);
        if (deflateReset(&z) != Z_OK) {
            bien_ = false;
            return;
        }
        const bool ultima = i + 1 == piezas_.size();
        z.next_in = filas.data();
        z.avail_in = static_cast<uInt>(largo);
        unsigned char salida[1 << 16];
        int r;
        do {
            z.next_out = salida;
            z.avail_out = sizeof salida;
            r = deflate(&z, ultima ? Z_FINISH : Z_SYNC_FLUSH);
            pieza.datos.append(reinterpret_cast<const char*>(salida), sizeof salida - z.avail_out);
        } while (r == Z_OK && z.avail_out == 0);
        if (r != (ultima ? Z_STREAM_END : Z_OK)) bien_ = false;
    }

    const QImage& imagen_;
    const Paleta* paleta_;
    std::size_t bytesFila_;
    int filasBanda_;
    std::vector<Pieza> piezas_;
    std::atomic<bool> bien_{true};
    std::mutex falloMutex_;
    std::exception_ptr fallo_;
};

}  // namespace

QByteArray pngRapido(const QImage& original, unsigned hilos) {
    if (original.isNull()) return {};
    const QImage imagen =
        original.format() == QImage::Format_RGB32 || original.format() == QImage::Format_ARGB32
            ? original
            : original.convertToFormat(QImage::Format_RGB32);

    // A plot has few colours: with 256 or fewer, each pixel is one byte, an index into a
    // palette, and there is a third as much to deflate.
    Paleta paleta;
    const bool conPaleta = paleta.reunir(imagen);
    Bandas bandas(imagen, conPaleta ? &paleta : nullptr);
    bandas.deflactar(hilos);
    if (!bandas.bien()) return {};

    QByteArray png;
    png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray cabecera;
    agregarEntero(cabecera, static_cast<std::uint32_t>(imagen.width()));
    agregarEntero(cabecera, static_cast<std::uint32_t>(imagen.height()));
    // 8 bits, indexed colour or RGB, deflate, no filter, no interlace.
    cabecera.append(conPaleta ? "\x08\x03\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    agregarBloque(png, "IHDR", {{cabecera.constData(), 13}});
    if (conPaleta) agregarBloque(png, "PLTE", {{paleta.colores().data(), paleta.colores().size()}});
    if (imagen.dotsPerMeterX() > 0 && imagen.dotsPerMeterY() > 0) {
        QByteArray fisico;
        agregarEntero(fisico, static_cast<std::uint32_t>(imagen.dotsPerMeterX()));
        agregarEntero(fisico, static_cast<std::uint32_t>(imagen.dotsPerMeterY()));
        fisico.append('\x01');  // per metre
        agregarBloque(png, "pHYs", {{fisico.constData(), 9}});
    }
    bandas.agregarIdat(png);
    agregarBloque(png, "IEND", {});
    return png;
}

}  // namespace orv
