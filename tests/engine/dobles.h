// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles in the tests of the rounding: their bits, and the double of a decimal text.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace orv::prueba {

inline std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The nearest double of a decimal text written with a point, read by the C library.
inline double decimal(const std::string& texto) {
    return std::strtod(texto.c_str(), nullptr);
}

}  // namespace orv::prueba
