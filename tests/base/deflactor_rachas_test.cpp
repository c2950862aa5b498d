// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/deflactor_rachas.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<unsigned char>;

// zlib's inflate of a raw deflate stream. `completo`: the stream must end in its last block;
// otherwise it must stop cleanly after the input, as a piece that more pieces follow does.
Bytes inflar(const std::string& flujo, bool completo, std::size_t esperados) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    Bytes salida(esperados + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(flujo.data()));
    z.avail_in = static_cast<uInt>(flujo.size());
    z.next_out = salida.data();
    z.avail_out = static_cast<uInt>(salida.size());
    const int r = inflate(&z, Z_SYNC_FLUSH);
    EXPECT_EQ(r, completo ? Z_STREAM_END : Z_OK) << (z.msg ? z.msg : "");
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the stream's end";
    salida.resize(z.total_out);
    inflateEnd(&z);
    return salida;
}

std::string deflactar(const Bytes& datos) {
    DeflactorRachas d;
    std::string s;
    d.agregar(datos.data(), datos.size());
    d.terminar(true, s);
    return s;
}

// zlib's own run-length deflate of the same bytes, fastest level: the size to match.
std::size_t bytesZlib(const Bytes& datos) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE);
    std::vector<unsigned char> salida(deflateBound(&z, datos.size()));
    z.next_in = const_cast<Bytef*>(datos.data());
    z.avail_in = static_cast<uInt>(datos.size());
    z.next_out = salida.data();
    z.avail_out = static_cast<uInt>(salida.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    const std::size_t n = z.total_out;
    deflateEnd(&z);
    return n;
}

// Rows as a plot's look after the filter against the row above: a filter byte, zeros, and
// here and there short runs of a few colours where a curve crosses the row.
Bytes filasDeGrafico(int ancho, int filas) {
    std::mt19937 azar(7);
    Bytes b;
    for (int y = 0; y < filas; ++y) {
        b.push_back(y % 7 == 0 ? 0 : 2);
        Bytes fila(static_cast<std::size_t>(ancho), 0);
        const int cruces = static_cast<int>(azar() % 30);
        for (int c = 0; c < cruces; ++c) {
            const std::size_t x = azar() % static_cast<unsigned>(ancho);
            const unsigned largo = 1 + azar() % 6;
            const auto color = static_cast<unsigned char>(1 + azar() % 12);
            for (unsigned k = 0; k < largo && x + k < fila.size(); ++k) fila[x + k] = color;
        }
        b.insert(b.end(), fila.begin(), fila.end());
    }
    return b;
}

// A run after a different byte for every length 1-520: every length code with each of its
// extra-bit values, and runs longer than one match (259 and 260: two matches).
Bytes cadaLargo() {
    Bytes b;
    for (std::size_t l = 1; l <= 520; ++l)
        b.insert(b.end(), l + 1, static_cast<unsigned char>(l % 2 ? 0x55 : 0xAA));
    return b;
}

// Literals of frequencies 1, 2, 3, 5, ... 10946, never two alike in a row, and the end of the
// block once: Fibonacci weights, the deepest Huffman code for their sum, deeper than the 15
// bits deflate allows, so the lengths must be limited.
Bytes frecuenciasDeFibonacci() {
    std::vector<unsigned> quedan{1, 2};
    while (quedan.size() < 20)
        quedan.push_back(quedan[quedan.size() - 1] + quedan[quedan.size() - 2]);
    Bytes b;
    for (std::size_t ultimo = quedan.size();;) {
        // The symbol with the most left, other than the last one written.
        std::size_t s = quedan.size();
        for (std::size_t k = 0; k < quedan.size(); ++k)
            if (k != ultimo && quedan[k] && (s == quedan.size() || quedan[k] > quedan[s])) s = k;
        if (s == quedan.size()) break;
        --quedan[s];
        b.push_back(static_cast<unsigned char>(s * 11));
        ultimo = s;
    }
    return b;
}

Bytes azarosos(std::size_t n) {
    std::mt19937 azar(3);
    Bytes b(n);
    for (auto& x : b) x = static_cast<unsigned char>(azar());
    return b;
}

struct Caso {
    const char* nombre;
    Bytes datos;
};

std::vector<Caso> casos() {
    std::vector<Caso> c;
    c.push_back({"vacio", {}});
    c.push_back({"un byte", {0x2A}});
    c.push_back({"dos iguales", {7, 7}});
    c.push_back({"tres iguales", {7, 7, 7}});
    c.push_back({"cuatro iguales", {7, 7, 7, 7}});
    c.push_back({"todo un byte", Bytes(100000, 0)});
    c.push_back({"cada largo", cadaLargo()});
    c.push_back({"fibonacci", frecuenciasDeFibonacci()});
    c.push_back({"azar, varios bloques", azarosos(300000)});
    c.push_back({"grafico", filasDeGrafico(1921, 1080)});
    return c;
}

TEST(DeflactorRachas, ZlibInflatesEveryCaseBackToItsBytes) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        const std::string s = deflactar(c.datos);
        EXPECT_EQ(inflar(s, true, c.datos.size()), c.datos);
        // As large as zlib's runs-only deflate, within a few per cent, or a handful of bytes
        // on tiny inputs; incompressible bytes cost little more than themselves.
        EXPECT_LE(s.size(), bytesZlib(c.datos) * 103 / 100 + 8);
    }
}

// Pieces made apart: each ends on a byte boundary after an empty stored block, inflates on
// its own (nothing in it refers to a byte of the piece before), and the pieces joined are
// the whole stream. The cut falls inside runs, so a piece that took its first byte as a
// match of the piece before fails alone.
TEST(DeflactorRachas, PiecesMadeApartJoinIntoOneStream) {
    for (const Caso& c : casos()) {
        if (c.datos.size() < 3) continue;
        SCOPED_TRACE(c.nombre);
        const std::size_t cortes[] = {0, c.datos.size() / 3, c.datos.size() / 3 + 1,
                                      c.datos.size()};
        DeflactorRachas d;
        std::string junto;
        for (std::size_t k = 0; k + 1 < std::size(cortes); ++k) {
            const bool ultima = k + 2 == std::size(cortes);
            std::string pieza;
            d.agregar(c.datos.data() + cortes[k], cortes[k + 1] - cortes[k]);
            d.terminar(ultima, pieza);
            if (!ultima) {
                ASSERT_GE(pieza.size(), 4u);
                EXPECT_EQ(pieza.substr(pieza.size() - 4), std::string("\0\0\xFF\xFF", 4));
            }
            const Bytes propia(c.datos.begin() + static_cast<std::ptrdiff_t>(cortes[k]),
                               c.datos.begin() + static_cast<std::ptrdiff_t>(cortes[k + 1]));
            EXPECT_EQ(inflar(pieza, ultima, propia.size()), propia) << "piece " << k;
            junto += pieza;
        }
        EXPECT_EQ(inflar(junto, true, c.datos.size()), c.datos);
    }
}

// The bytes depend on the input and the pieces only: not on the calls the input came in, nor
// on the encoder having been used before.
TEST(DeflactorRachas, SameInputSameBytesHoweverItIsHandedOver) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        const std::string deUnaVez = deflactar(c.datos);
        DeflactorRachas usado;
        std::string antes;
        const Bytes otro = filasDeGrafico(300, 40);
        usado.agregar(otro.data(), otro.size());
        usado.terminar(false, antes);
        for (std::size_t paso : {std::size_t{1}, std::size_t{63}, std::size_t{1000}}) {
            std::string s;
            for (std::size_t i = 0; i < c.datos.size(); i += paso)
                usado.agregar(c.datos.data() + i, std::min(paso, c.datos.size() - i));
            usado.terminar(true, s);
            EXPECT_EQ(s, deUnaVez) << "in steps of " << paso;
        }
    }
}

}  // namespace
}  // namespace orv
