// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the one reader and the one writer of numbers of the language, the
// fields and the value texts, and the rounding of every computed value to 15 digits.
#pragma once

#include <string>
#include <string_view>

#include "engine/redondeo.h"

namespace orv {

// Whether the whole text has the form of a number: an optional "+" or "-", digits with
// at most one decimal separator ("," or "."), at least one digit, then optionally "e"
// or "E", an optional sign and one or more digits.
bool formaNumerica(std::string_view texto);

// Reads a text of number form. False when the text is not of that form or its value lies
// beyond the range of double precision; a value too small to represent reads as 0 or as a
// subnormal number. The result is the nearest double to the decimal written.
bool leerNumero(std::string_view texto, double& valor);

// Reads a value text: the empty text is 0, otherwise as leerNumero.
bool aNumero(std::string_view texto, double& valor);

// The value text of a finite number: at most 15 significant digits, correctly rounded
// (ties to even), decimal comma, no trailing zeros, "-" only for negative numbers (never
// "-0"), and the exponent form "1E+20", "-2,5E-07" when the decimal exponent is below -4
// or at least 15.
std::string aTexto(double v);

// The number that the value text of v stands for is redondear15 (engine/redondeo.h); this
// is the same through a decimal text (std::to_chars and std::from_chars), the definition
// that redondear15 is proved against.
double redondear15Referencia(double v);

}  // namespace orv
