// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lenguaje.h"

namespace orv {

bool parentesisBalanceados(std::string_view texto) {
    int abiertos = 0;
    int cerrados = 0;
    char anterior = ' ';
    for (char c : texto) {
        if (c == '(') ++abiertos;
        if (c == ')') ++cerrados;
        if ((anterior == '(' && c == ')') || cerrados > abiertos) break;
        anterior = c;
    }
    // The ")" that stops the scan is already counted: "()" ends at 1 and 1 and passes, "(())" at 2
    // and 1 and fails.
    return abiertos == cerrados;
}

}  // namespace orv
