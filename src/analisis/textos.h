// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the analysis: a value known to fewer than 15 digits is written with
// only the digits it has.
#pragma once

#include <string>

namespace orv {

// The value text (decimal comma) of the shortest rounding of `valor` to at most 15
// significant digits that stays within `incertidumbre` of it; "0" when the uncertainty
// reaches across zero.
std::string textoConIncertidumbre(double valor, double incertidumbre);

// `valor` rounded to `digitos` significant digits (1 to 17).
double redondearDigitos(double valor, int digitos);

}  // namespace orv
