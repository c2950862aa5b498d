// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/deflactor_rachas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv {
namespace {

constexpr unsigned largoMaximo = 15;       // bits of a literal, length or distance code
constexpr unsigned largoMaximoLargos = 7;  // bits of a code of the code lengths
constexpr unsigned finBloque = 256;
constexpr unsigned simbolosLiterales = 286;  // literals, end of block, 29 lengths

// The length symbol (257-285), its extra bits and their value for each match length 3-258.
struct Largo {
    std::uint16_t simbolo;
    std::uint8_t extra;
    std::uint8_t valor;
};
constexpr std::array<Largo, 256> largos = [] {
    constexpr unsigned base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr unsigned extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Largo, 256> t{};
    for (unsigned c = 0; c < 29; ++c) {
        const unsigned hasta = c == 27 ? 258 : c == 28 ? 259 : base[c + 1];
        for (unsigned l = base[c]; l < hasta; ++l)
            t[l - 3] = {static_cast<std::uint16_t>(257 + c), static_cast<std::uint8_t>(extra[c]),
                        static_cast<std::uint8_t>(l - base[c])};
    }
    return t;
}();

// The bits of a code of `largo` bits, first bit lowest, as the stream takes them.
std::uint32_t alReves(std::uint32_t codigo, unsigned largo) {
    std::uint32_t r = 0;
    for (unsigned i = 0; i < largo; ++i, codigo >>= 1) r = (r << 1) | (codigo & 1);
    return r;
}

// Canonical codes, already reversed, for the lengths of n symbols.
void codigosCanonicos(const std::uint8_t* largo, unsigned n, std::uint32_t* codigo) {
    unsigned cuenta[largoMaximo + 1] = {};
    for (unsigned s = 0; s < n; ++s) ++cuenta[largo[s]];
    cuenta[0] = 0;
    std::uint32_t siguiente[largoMaximo + 2] = {};
    for (unsigned l = 1, c = 0; l <= largoMaximo; ++l) {
        c = (c + cuenta[l - 1]) << 1;
        siguiente[l] = c;
    }
    for (unsigned s = 0; s < n; ++s)
        codigo[s] = largo[s] ? alReves(siguiente[largo[s]]++, largo[s]) : 0;
}

// Huffman code lengths of at most `limite` bits for the n frequencies; symbols of frequency
// zero get none. Ties between frequencies are broken by the symbol, so the lengths depend on
// the frequencies alone.
void largosHuffman(const std::uint32_t* frecuencia, unsigned n, unsigned limite,
                   std::uint8_t* largo) {
    std::array<std::uint16_t, simbolosLiterales> hojas;
    unsigned m = 0;
    for (unsigned s = 0; s < n; ++s) {
        largo[s] = 0;
        if (frecuencia[s]) hojas[m++] = static_cast<std::uint16_t>(s);
    }
    if (m == 0) return;
    if (m == 1) {
        // One symbol still needs a code of one bit; a second, unused one completes the code.
        largo[hojas[0]] = 1;
        largo[hojas[0] == 0 ? 1 : 0] = 1;
        return;
    }
    std::sort(hojas.begin(), hojas.begin() + m, [&](std::uint16_t a, std::uint16_t b) {
        return frecuencia[a] != frecuencia[b] ? frecuencia[a] < frecuencia[b] : a < b;
    });
    // Leaves 0..m-1 in rising frequency, inner nodes m..2m-2 made in rising weight: the two
    // lightest of the next leaf and the next unused inner node are joined each time.
    std::array<std::uint64_t, 2 * simbolosLiterales> peso;
    std::array<std::uint16_t, 2 * simbolosLiterales> padre;
    for (unsigned i = 0; i < m; ++i) peso[i] = frecuencia[hojas[i]];
    unsigned hoja = 0;
    unsigned interno = m;
    auto menor = [&](unsigned k) {
        if (hoja < m && (interno >= k || peso[hoja] <= peso[interno])) return hoja++;
        return interno++;
    };
    for (unsigned k = m; k < 2 * m - 1; ++k) {
        const unsigned a = menor(k);
        const unsigned b = menor(k);
        peso[k] = peso[a] + peso[b];
        padre[a] = padre[b] = static_cast<std::uint16_t>(k);
    }
    std::array<std::uint8_t, 2 * simbolosLiterales> hondo;
    hondo[2 * m - 2] = 0;
    for (unsigned k = 2 * m - 2; k-- > 0;)
        hondo[k] = static_cast<std::uint8_t>(std::min<unsigned>(hondo[padre[k]] + 1, 255));
    unsigned porLargo[256] = {};
    for (unsigned i = 0; i < m; ++i) ++porLargo[hondo[i]];
    // Codes longer than the limit become codes of the limit; the code is then over-full, and
    // each step takes one code of the limit away and splits a shorter one in two.
    std::uint32_t total = 0;
    for (unsigned l = limite + 1; l < 256; ++l) {
        porLargo[limite] += porLargo[l];
        porLargo[l] = 0;
    }
    for (unsigned l = 1; l <= limite; ++l) total += porLargo[l] << (limite - l);
    while (total > (std::uint32_t{1} << limite)) {
        --porLargo[limite];
        for (unsigned l = limite - 1; l > 0; --l)
            if (porLargo[l]) {
                --porLargo[l];
                porLargo[l + 1] += 2;
                break;
            }
        --total;
    }
    // The longest codes to the rarest symbols.
    unsigned i = 0;
    for (unsigned l = limite; l > 0; --l)
        for (unsigned c = 0; c < porLargo[l]; ++c) largo[hojas[i++]] = static_cast<std::uint8_t>(l);
}

// The eight bytes of v, lowest first.
inline void guardar64(unsigned char* p, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (unsigned i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

// The lengths of the fixed codes.
constexpr std::array<std::uint8_t, 288> largosFijos = [] {
    std::array<std::uint8_t, 288> t{};
    for (unsigned s = 0; s < 288; ++s) t[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    return t;
}();

// The order the code lengths' code lengths are written in.
constexpr unsigned ordenLargos[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

}  // namespace

DeflactorRachas::DeflactorRachas() : simbolos_(new std::uint16_t[simbolosBloque]) {
    std::fill(std::begin(frecuencias_), std::end(frecuencias_), 0u);
}

DeflactorRachas::~DeflactorRachas() = default;

void DeflactorRachas::reservar(std::size_t bytes) {
    if (capacidad_ - escritos_ >= bytes) return;
    const std::size_t nueva = std::max(capacidad_ * 2, escritos_ + bytes);
    std::unique_ptr<unsigned char[]> otra(new unsigned char[nueva]);
    if (escritos_) std::memcpy(otra.get(), salida_.get(), escritos_);
    salida_ = std::move(otra);
    capacidad_ = nueva;
}

// At most 32 bits at once; whole bytes leave the accumulator once 32 are in it. The caller
// has reserved room for them.
inline void DeflactorRachas::poner(std::uint64_t bits, unsigned cuantos) {
    bits_ |= bits << nBits_;
    nBits_ += cuantos;
    if (nBits_ >= 32) {
        unsigned char* p = salida_.get() + escritos_;
        p[0] = static_cast<unsigned char>(bits_);
        p[1] = static_cast<unsigned char>(bits_ >> 8);
        p[2] = static_cast<unsigned char>(bits_ >> 16);
        p[3] = static_cast<unsigned char>(bits_ >> 24);
        escritos_ += 4;
        bits_ >>= 32;
        nBits_ -= 32;
    }
}

// Writes the bits left over, the last byte padded with zeros.
void DeflactorRachas::alinear() {
    reservar(8);
    while (nBits_ > 0) {
        salida_[escritos_++] = static_cast<unsigned char>(bits_);
        bits_ >>= 8;
        nBits_ = nBits_ > 8 ? nBits_ - 8 : 0;
    }
    bits_ = 0;
}

// The run pending as matches of up to 258 bytes; a rest of one or two bytes as literals.
void DeflactorRachas::soltarRachaLarga() {
    while (racha_ >= 3) {
        std::size_t l = std::min<std::size_t>(racha_, 258);
        // 259 or 260 bytes: two matches, not a match and literals.
        if (racha_ > 258 && racha_ - 258 < 3) l = racha_ - 3;
        simbolo(static_cast<unsigned>(256 + l - 3));
        racha_ -= l;
    }
    for (; racha_ > 0; --racha_) simbolo(static_cast<unsigned>(anterior_));
}

void DeflactorRachas::agregar(const unsigned char* datos, std::size_t n) {
    std::size_t i = 0;
    // Where a byte differs from the one before, the run so far ends and the byte is a literal.
    auto cambio = [&](std::size_t j) {
        soltarRacha();
        simbolo(datos[j]);
        anterior_ = datos[j];
    };
    if (n == 0) return;
    if (anterior_ == datos[0])
        ++racha_;
    else
        cambio(0);
    i = 1;
#if defined(__SSE2__)
    // 64 bytes at a time against the bytes one before them: a mask of where they differ.
    for (; i + 64 <= n; i += 64) {
        std::uint64_t distintos = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i + 16 * k));
            const __m128i b =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i + 16 * k - 1));
            distintos |= static_cast<std::uint64_t>(
                             static_cast<std::uint16_t>(~_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))))
                         << (16 * k);
        }
        unsigned hecho = 0;
        for (; distintos; distintos &= distintos - 1) {
            const unsigned b = static_cast<unsigned>(__builtin_ctzll(distintos));
            racha_ += b - hecho;
            cambio(i + b);
            hecho = b + 1;
        }
        racha_ += 64 - hecho;
    }
#endif
    for (; i < n; ++i) {
        if (datos[i] == datos[i - 1])
            ++racha_;
        else
            cambio(i);
    }
}

void DeflactorRachas::terminar(bool ultima, std::string& destino) {
    soltarRacha();
    if (cuantos_ > 0 || ultima) bloque(ultima);
    if (!ultima) {
        // An empty stored block: three bits of header, the byte's rest, and a length of zero
        // with its complement.
        reservar(16);
        poner(0, 3);
        alinear();
        static constexpr unsigned char vacio[4] = {0x00, 0x00, 0xFF, 0xFF};
        std::memcpy(salida_.get() + escritos_, vacio, 4);
        escritos_ += 4;
    } else {
        alinear();
    }
    destino.append(reinterpret_cast<const char*>(salida_.get()), escritos_);
    escritos_ = 0;
    anterior_ = -1;
    racha_ = 0;
}

// The symbols so far as one block, with Huffman codes made for them or the fixed codes,
// whichever takes fewer bits.
void DeflactorRachas::bloque(bool final) {
    std::uint32_t frecuencia[simbolosLiterales] = {};
    std::uint32_t coincidencias = 0;
    for (unsigned s = 0; s < 256; ++s) frecuencia[s] = frecuencias_[s];
    std::uint64_t bitsExtra = 0;
    for (unsigned l = 0; l < 256; ++l) {
        const std::uint32_t f = frecuencias_[256 + l];
        frecuencia[largos[l].simbolo] += f;
        coincidencias += f;
        bitsExtra += std::uint64_t{f} * largos[l].extra;
    }
    frecuencia[finBloque] = 1;

    std::uint8_t largo[simbolosLiterales];
    largosHuffman(frecuencia, simbolosLiterales, largoMaximo, largo);
    unsigned nLiterales = simbolosLiterales;
    while (nLiterales > 257 && largo[nLiterales - 1] == 0) --nLiterales;
    // Distance 1 is the only one used; a second code makes the distances' code complete.
    constexpr unsigned nDistancias = 2;

    // The lengths of both codes in one sequence, runs of a length as the repeat codes 16
    // (the length before, 3-6 times), 17 (zeros, 3-10) and 18 (zeros, 11-138).
    std::uint8_t secuencia[simbolosLiterales + nDistancias];
    std::memcpy(secuencia, largo, nLiterales);
    secuencia[nLiterales] = 1;
    secuencia[nLiterales + 1] = 1;
    const unsigned nSecuencia = nLiterales + nDistancias;
    std::uint8_t rle[simbolosLiterales + nDistancias];
    std::uint8_t rleExtra[simbolosLiterales + nDistancias];
    unsigned nRle = 0;
    std::uint32_t frecuenciaLargos[19] = {};
    auto agregarRle = [&](unsigned s, unsigned extra) {
        rle[nRle] = static_cast<std::uint8_t>(s);
        rleExtra[nRle++] = static_cast<std::uint8_t>(extra);
        ++frecuenciaLargos[s];
    };
    for (unsigned i = 0; i < nSecuencia;) {
        const std::uint8_t v = secuencia[i];
        unsigned r = 1;
        while (i + r < nSecuencia && secuencia[i + r] == v) ++r;
        i += r;
        if (v == 0) {
            for (; r >= 11; r -= std::min(r, 138u)) agregarRle(18, std::min(r, 138u) - 11);
            if (r >= 3) {
                agregarRle(17, r - 3);
                r = 0;
            }
        } else {
            agregarRle(v, 0);
            --r;
            for (; r >= 3; r -= std::min(r, 6u)) agregarRle(16, std::min(r, 6u) - 3);
        }
        for (; r > 0; --r) agregarRle(v, 0);
    }
    std::uint8_t largoLargos[19];
    largosHuffman(frecuenciaLargos, 19, largoMaximoLargos, largoLargos);
    unsigned nOrden = 19;
    while (nOrden > 4 && largoLargos[ordenLargos[nOrden - 1]] == 0) --nOrden;

    // Bits each way, less the extra bits of the lengths, the same both ways.
    std::uint64_t dinamico = 5 + 5 + 4 + 3 * nOrden + coincidencias;
    for (unsigned k = 0; k < nRle; ++k)
        dinamico += largoLargos[rle[k]] + (rle[k] == 16   ? 2
                                           : rle[k] == 17 ? 3
                                           : rle[k] == 18 ? 7
                                                          : 0);
    std::uint64_t fijo = 5 * std::uint64_t{coincidencias};
    for (unsigned s = 0; s < simbolosLiterales; ++s) {
        dinamico += std::uint64_t{frecuencia[s]} * largo[s];
        fijo += std::uint64_t{frecuencia[s]} * largosFijos[s];
    }
    const bool conFijos = fijo <= dinamico;

    std::uint32_t codigo[288];
    std::uint32_t codigoDistancia;
    unsigned largoDistancia;
    reservar(((std::min(dinamico, fijo) + bitsExtra) >> 3) + 64);
    if (conFijos) {
        codigosCanonicos(largosFijos.data(), 288, codigo);
        std::memcpy(largo, largosFijos.data(), simbolosLiterales);
        codigoDistancia = 0;  // the five-bit code of distance 1
        largoDistancia = 5;
        poner(final ? 1 : 0, 1);
        poner(1, 2);
    } else {
        poner(final ? 1 : 0, 1);
        poner(2, 2);
        poner(nLiterales - 257, 5);
        poner(nDistancias - 1, 5);
        poner(nOrden - 4, 4);
        for (unsigned k = 0; k < nOrden; ++k) poner(largoLargos[ordenLargos[k]], 3);
        std::uint32_t codigoLargos[19];
        codigosCanonicos(largoLargos, 19, codigoLargos);
        for (unsigned k = 0; k < nRle; ++k) {
            const unsigned s = rle[k];
            poner(codigoLargos[s], largoLargos[s]);
            if (s >= 16) poner(rleExtra[k], s == 16 ? 2 : s == 17 ? 3 : 7);
        }
        codigosCanonicos(largo, simbolosLiterales, codigo);
        codigoDistancia = 0;  // the first of two one-bit codes
        largoDistancia = 1;
    }

    // Each symbol's bits at once: a literal's code, or a length's code, its extra bits and
    // the distance's code; at most 15 + 5 + 5 bits.
    std::uint32_t bits[512];
    std::uint8_t cuantos[512];
    for (unsigned s = 0; s < 256; ++s) {
        bits[s] = codigo[s];
        cuantos[s] = largo[s];
    }
    for (unsigned l = 0; l < 256; ++l) {
        const Largo& x = largos[l];
        const unsigned c = largo[x.simbolo];
        bits[256 + l] =
            codigo[x.simbolo] | (std::uint32_t{x.valor} << c) | (codigoDistancia << (c + x.extra));
        cuantos[256 + l] = static_cast<std::uint8_t>(c + x.extra + largoDistancia);
    }
    // Eight bytes stored after every symbol, the whole ones among them kept: no branch on
    // the accumulator's fill. reservar left room for the last store's bytes past the end.
    const std::uint16_t* s = simbolos_.get();
    unsigned char* p = salida_.get() + escritos_;
    std::uint64_t acumulado = bits_;
    unsigned n = nBits_;
    for (std::size_t k = 0; k < cuantos_; ++k) {
        acumulado |= std::uint64_t{bits[s[k]]} << n;
        n += cuantos[s[k]];
        guardar64(p, acumulado);
        p += n >> 3;
        acumulado >>= n & ~7u;
        n &= 7;
    }
    escritos_ = static_cast<std::size_t>(p - salida_.get());
    bits_ = acumulado;
    nBits_ = n;
    poner(codigo[finBloque], largo[finBloque]);

    cuantos_ = 0;
    std::fill(std::begin(frecuencias_), std::end(frecuencias_), 0u);
}

}  // namespace orv
