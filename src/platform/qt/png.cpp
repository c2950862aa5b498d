// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/png.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>  // isal_adler32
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
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/deflactor_rachas.h"
#include "base/nucleos.h"

namespace orv {
namespace {

void agregarEntero(QByteArray& destino, std::uint32_t v) {
    char bytes[4];
    qToBigEndian(v, bytes);
    destino.append(bytes, 4);
}

using Parte = std::pair<const char*, std::size_t>;

#if defined(__x86_64__)
[[gnu::target("avx")]] void vaciarMitadesAltas() {
    _mm256_zeroupper();
}
#endif

// ISA-L's checksums return with the upper halves of the wide vector registers in use (no
// vzeroupper): every SSE instruction after them, the deflate's and Qt's among them, then
// runs several times slower until something clears them.
void trasIsal() {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) vaciarMitadesAltas();
#endif
}

std::uint32_t crc(std::uint32_t anterior, const char* datos, std::size_t n) {
    const std::uint32_t suma =
        crc32_gzip_refl(anterior, reinterpret_cast<const unsigned char*>(datos), n);
    trasIsal();
    return suma;
}

// A chunk whose data are the given parts, one after the other.
void agregarBloque(QByteArray& png, const char tipo[4], const std::vector<Parte>& partes) {
    std::size_t largo = 0;
    for (const auto& [datos, n] : partes) largo += n;
    agregarEntero(png, static_cast<std::uint32_t>(largo));
    std::uint32_t suma = crc(0, tipo, 4);
    png.append(tipo, 4);
    png.reserve(png.size() + static_cast<qsizetype>(largo) + 8);
    for (const auto& [datos, n] : partes) {
        png.append(datos, static_cast<qsizetype>(n));
        suma = crc(suma, datos, n);
    }
    agregarEntero(png, suma);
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

// Bytes written past the end of a row of RGB: the last pixel's fourth, or the rest of the
// last 16 stored at once.
constexpr std::size_t holguraRgb = 4;

// 0xffRRGGBB shifted and swapped is R, G, B and a zero in memory: four bytes stored where
// three belong, the fourth overwritten by the next pixel.
void aRgbUnoAUno(const QRgb* pixeles, int ancho, unsigned char* p) {
    for (int x = 0; x < ancho; ++x) {
        const std::uint32_t rgb = qToBigEndian(pixeles[x] << 8);
        std::memcpy(p, &rgb, 4);
        p += 3;
    }
}

#if defined(__x86_64__)
// Four pixels at a time: one byte shuffle takes B, G, R, A to R, G, B, and the store's last
// four bytes are overwritten by the next four pixels.
[[gnu::target("ssse3")]] void aRgbSsse3(const QRgb* pixeles, int ancho, unsigned char* p) {
    const __m128i orden = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 4 <= ancho; x += 4, p += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixeles + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_shuffle_epi8(v, orden));
    }
    aRgbUnoAUno(pixeles + x, ancho - x, p);
}

// Sixteen pixels at a time: one byte permutation across the register takes their B, G, R, A
// to 48 bytes of R, G, B, stored under a mask; the rest of the row four at a time.
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] void aRgbVbmi(const QRgb* pixeles, int ancho,
                                                             unsigned char* p) {
    alignas(64) static constexpr std::array<unsigned char, 64> tabla = [] {
        std::array<unsigned char, 64> t{};
        for (int j = 0; j < 48; ++j) t[j] = static_cast<unsigned char>(4 * (j / 3) + 2 - j % 3);
        return t;
    }();
    const __m512i orden = _mm512_load_si512(tabla.data());
    int x = 0;
    for (; x + 16 <= ancho; x += 16, p += 48) {
        const __m512i v = _mm512_loadu_si512(pixeles + x);
        _mm512_mask_storeu_epi8(p, 0xFFFFFFFFFFFFull,
                                _mm512_maskz_permutexvar_epi8(~0ull, orden, v));
    }
    aRgbSsse3(pixeles + x, ancho - x, p);
}
#endif

using ConversionRgb = void (*)(const QRgb*, int, unsigned char*);

ConversionRgb conversionRgb() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw")) return aRgbVbmi;
    if (__builtin_cpu_supports("ssse3")) return aRgbSsse3;
#endif
    return aRgbUnoAUno;
}

// The image data in bands of rows, each deflated on its own into a piece that ends on a byte
// boundary after an empty stored block, with no reference before it: the pieces joined are one
// deflate stream, and the bands can be deflated on several cores at once. The bands and the
// pieces of input handed to the deflater depend only on the image's size, so the file is the
// same whatever the cores. A deflate of runs only, as zlib's run-length mode: a plot's rows are
// runs of one colour, and a run costs a few bits as a match one byte back. Ours finds the runs
// 64 bytes at a time and is three times faster than zlib's with files as small; ISA-L's
// igzip is as fast, but its matches reach further back, which makes a plot's file 1.1 to 2.7
// times larger, and its levels 1 and 2 give other bytes from one process to the next.
class Bandas {
  public:
    Bandas(const QImage& imagen, const Paleta* paleta)
        : imagen_(imagen),
          paleta_(paleta),
          bytesFila_(1 + static_cast<std::size_t>(imagen.width()) * (paleta ? 1 : 3)),
          filasBanda_(static_cast<int>(std::max<std::size_t>(1, bytesBanda / bytesFila_))),
          filasTrozo_(static_cast<int>(std::max<std::size_t>(1, bytesTrozo / bytesFila_))),
          piezas_(static_cast<std::size_t>((imagen.height() + filasBanda_ - 1) / filasBanda_)),
          convertir_(conversionRgb()) {}

    // Deflates every band, on at most `hilos` threads (0: as many as the cores free).
    void deflactar(unsigned hilos) {
        if (hilos == 0) hilos = nucleosDisponibles();
        // A thread for every bytesPorHilo at most: a smaller share does not pay for its start
        // and its deflate state.
        const std::size_t total = bytesFila_ * static_cast<std::size_t>(imagen_.height());
        const std::size_t cuantos = std::min<std::size_t>(
            {hilos, piezas_.size(), std::max<std::size_t>(1, total / bytesPorHilo)});
        std::atomic<std::size_t> siguiente{0};
        auto trabajador = [&](std::size_t) {
            // A failure to allocate stops every worker and is thrown again by the caller's
            // thread once all have ended, as the encoding on one thread would throw it; a
            // worker that cannot start leaves its bands to the others.
            bool empezado = false;
            try {
                Deflactor d(bytesFila_ * static_cast<std::size_t>(filasTrozo_), bytesFila_);
                empezado = true;
                for (std::size_t i; bien_ && (i = siguiente.fetch_add(1)) < piezas_.size();)
                    deflactarBanda(i, d);
            } catch (const std::bad_alloc&) {
                if (!empezado) return;
                std::lock_guard<std::mutex> cerrojo(falloMutex_);
                if (!fallo_) fallo_ = std::current_exception();
                bien_ = false;
            }
        };
        // A thread that cannot be started leaves its bands to the others.
        trabajarEnHilos(cuantos, trabajador);
        if (fallo_) std::rethrow_exception(fallo_);
        // Bands nobody took: no worker had the memory to start.
        if (bien_ && siguiente.load() < piezas_.size()) throw std::bad_alloc();
    }
    bool bien() const { return bien_; }
    // The bytes of the zlib stream: its header, the pieces, its checksum.
    std::size_t bytesFlujo() const {
        std::size_t n = 2 + 4;
        for (const Pieza& p : piezas_) n += p.datos.size();
        return n;
    }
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
    // Row bytes a band holds: enough that a band's flush and fresh start cost little.
    static constexpr std::size_t bytesBanda = std::size_t{1} << 19;
    // Row bytes handed to the deflater at once, converted just before: they stay in the
    // core's cache between the two.
    static constexpr std::size_t bytesTrozo = std::size_t{1} << 15;
    // Row bytes a thread is worth: about a millisecond of work, more than its start and state.
    static constexpr std::size_t bytesPorHilo = std::size_t{1} << 20;

    struct Pieza {
        std::string datos;
        std::uint32_t adler = 1;
        z_off_t largo = 0;  // the band's bytes before deflating
    };

    // A worker's deflater and buffer, kept from band to band: the state is reset, not made
    // again, for each band.
    struct Deflactor {
        Deflactor(std::size_t bytesTrozo, std::size_t bytesFila)
            : filas(bytesTrozo), fila(bytesFila + holguraRgb), arriba(bytesFila + holguraRgb) {}
        DeflactorRachas rachas;
        std::vector<unsigned char> filas;
        // A row and the row above it before filtering.
        std::vector<unsigned char> fila;
        std::vector<unsigned char> arriba;
    };

    // Row y's bytes before filtering: palette indices or RGB.
    void filaCruda(int y, unsigned char* p) const {
        const int ancho = imagen_.width();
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
            convertir_(pixeles, ancho, p);
        }
    }

    // Rows [desde, hasta) as PNG data, each after its filter byte: 2 (up, each byte less the
    // one above it) where that leaves fewer bytes that differ from the byte before, else 0
    // (none). A run-length deflate pays for each such change, and a row crossed by vertical
    // lines (a grid, an axis's ticks, text) becomes long runs of zeros under the row above;
    // the other filters, and the usual choice of the smallest sum, break a plot's runs where
    // a curve crosses a row and make most of its files larger.
    void filasDeDatos(int desde, int hasta, unsigned char* p, Deflactor& d) const {
        const std::size_t n = bytesFila_ - 1;
        unsigned char* arriba = d.arriba.data();
        unsigned char* fila = d.fila.data();
        if (desde > 0) filaCruda(desde - 1, arriba);
        for (int y = desde; y < hasta; ++y) {
            filaCruda(y, fila);
            if (y > 0 && arribaRinde(fila, arriba, n)) {
                *p++ = 2;
                for (std::size_t i = 0; i < n; ++i)
                    p[i] = static_cast<unsigned char>(fila[i] - arriba[i]);
            } else {
                *p++ = 0;
                std::memcpy(p, fila, n);
            }
            p += n;
            std::swap(arriba, fila);
        }
    }

    // Whether a less u (bytes 0 to n of a row and of the row above) has fewer bytes that
    // differ from the byte before them than a itself: more that equal it.
    static bool arribaRinde(const unsigned char* a, const unsigned char* u, std::size_t n) {
        std::size_t iguales = 0;
        std::size_t igualesArriba = 0;
        std::size_t i = 1;
#if defined(__x86_64__)
        // Sixteen byte counters each, taken in 255 steps at most so that none overflows,
        // then summed by the sum of absolute differences against zero.
        const __m128i cero = _mm_setzero_si128();
        __m128i suma = cero;
        __m128i sumaArriba = cero;
        while (i + 16 <= n) {
            __m128i cuenta = cero;
            __m128i cuentaArriba = cero;
            for (int pasos = 0; pasos < 255 && i + 16 <= n; ++pasos, i += 16) {
                const auto cargar = [](const unsigned char* p) {
                    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                };
                const __m128i x = cargar(a + i);
                const __m128i xAntes = cargar(a + i - 1);
                const __m128i d = _mm_sub_epi8(x, cargar(u + i));
                const __m128i dAntes = _mm_sub_epi8(xAntes, cargar(u + i - 1));
                // An equal byte is -1 in the comparison: subtracting it counts one.
                cuenta = _mm_sub_epi8(cuenta, _mm_cmpeq_epi8(x, xAntes));
                cuentaArriba = _mm_sub_epi8(cuentaArriba, _mm_cmpeq_epi8(d, dAntes));
            }
            suma = _mm_add_epi64(suma, _mm_sad_epu8(cuenta, cero));
            sumaArriba = _mm_add_epi64(sumaArriba, _mm_sad_epu8(cuentaArriba, cero));
        }
        const auto total = [](__m128i v) {
            return static_cast<std::size_t>(_mm_cvtsi128_si64(v)) +
                   static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)));
        };
        iguales = total(suma);
        igualesArriba = total(sumaArriba);
#endif
        for (; i < n; ++i) {
            iguales += a[i] == a[i - 1];
            igualesArriba += static_cast<unsigned char>(a[i] - u[i]) ==
                             static_cast<unsigned char>(a[i - 1] - u[i - 1]);
        }
        return igualesArriba > iguales;
    }

    void deflactarBanda(std::size_t i, Deflactor& d) {
        const int desde = static_cast<int>(i) * filasBanda_;
        const int hasta = std::min(imagen_.height(), desde + filasBanda_);
        const bool ultima = i + 1 == piezas_.size();
        Pieza& pieza = piezas_[i];
        for (int y = desde; y < hasta; y += filasTrozo_) {
            const int fin = std::min(hasta, y + filasTrozo_);
            filasDeDatos(y, fin, d.filas.data(), d);
            const std::size_t largo = bytesFila_ * static_cast<std::size_t>(fin - y);
            pieza.adler = isal_adler32(pieza.adler, d.filas.data(), largo);
            trasIsal();
            pieza.largo += static_cast<z_off_t>(largo);
            d.rachas.agregar(d.filas.data(), largo);
            if (fin == hasta) d.rachas.terminar(ultima, pieza.datos);
        }
    }

    const QImage& imagen_;
    const Paleta* paleta_;
    std::size_t bytesFila_;
    int filasBanda_;
    int filasTrozo_;
    std::vector<Pieza> piezas_;
    ConversionRgb convertir_;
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
    // The whole file at once: the stream, and the signature, the chunks' frames, the header,
    // the palette and the resolution. Grown chunk by chunk, the stream would be copied again.
    png.reserve(static_cast<qsizetype>(bandas.bytesFlujo() + 8 + 5 * 12 + 13 + 256 * 3 + 9));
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
