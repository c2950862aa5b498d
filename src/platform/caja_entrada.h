// SPDX-License-Identifier: GPL-3.0-or-later
// The modal input box, behind which the toolkit's dialog sits.
#pragma once

#include <string>
#include <string_view>

namespace orv {

class CajaEntrada {
  public:
    virtual ~CajaEntrada() = default;
    // Asks for one line of text under the title, with the prompt (line breaks as CR LF) and
    // the preset text; OK and Cancel. Cancel gives the empty text.
    virtual std::string pedirTexto(std::string_view indicacion, std::string_view titulo,
                                   std::string_view inicial) = 0;
};

}  // namespace orv
