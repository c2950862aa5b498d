// SPDX-License-Identifier: GPL-3.0-or-later
// A deflate encoder that finds only runs: each byte is a literal or part of a match one byte
// back, as zlib's run-length strategy does, with Huffman codes of their own in every block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orv {

// A raw deflate stream (no zlib or gzip frame) written piece by piece: each piece starts with
// no byte before it and ends on a byte boundary, after an empty stored block when more pieces
// follow, so pieces made apart (on several threads) and joined in their order are one stream.
// The bytes depend only on the bytes given and where the pieces end: not on how a piece's
// bytes are split between calls to agregar, nor on addresses or threads.
class DeflactorRachas {
  public:
    DeflactorRachas();
    ~DeflactorRachas();
    DeflactorRachas(const DeflactorRachas&) = delete;
    DeflactorRachas& operator=(const DeflactorRachas&) = delete;

    // Adds n bytes to the current piece.
    void agregar(const unsigned char* datos, std::size_t n);
    // Ends the current piece, the stream's last one when `ultima`, appends its bytes to
    // `destino` and starts the next piece.
    void terminar(bool ultima, std::string& destino);

  private:
    // Symbols of a block: 0-255 a literal, 256 + L - 3 a match of L bytes one byte back.
    static constexpr std::size_t simbolosBloque = std::size_t{1} << 14;

    void simbolo(unsigned s) {
        simbolos_[cuantos_++] = static_cast<std::uint16_t>(s);
        ++frecuencias_[s];
        if (cuantos_ == simbolosBloque) bloque(false);
    }
    // The run pending as symbols: one match mostly, and none at all most often.
    void soltarRacha() {
        if (racha_ == 0) return;
        if (racha_ >= 3 && racha_ <= 258) {
            simbolo(static_cast<unsigned>(256 + racha_ - 3));
            racha_ = 0;
            return;
        }
        soltarRachaLarga();
    }
    void soltarRachaLarga();
    void bloque(bool final);
    void poner(std::uint64_t bits, unsigned cuantos);
    void alinear();
    void reservar(std::size_t bytes);

    std::unique_ptr<std::uint16_t[]> simbolos_;
    std::size_t cuantos_ = 0;
    std::uint32_t frecuencias_[512];
    int anterior_ = -1;      // the piece's last byte given, -1 before the first
    std::size_t racha_ = 0;  // bytes equal to anterior_ after it, not yet in symbols_
    // The piece's bytes written so far, and the bits not yet a whole byte.
    std::unique_ptr<unsigned char[]> salida_;
    std::size_t escritos_ = 0;
    std::size_t capacidad_ = 0;
    std::uint64_t bits_ = 0;
    unsigned nBits_ = 0;
};

}  // namespace orv
