// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs for opening and saving documents, behind which the toolkit's dialog sits.
#pragma once

#include <string>

namespace orv {

struct OpcionesDialogo {
    std::string extension = ".orv";                          // added to a name typed without one
    std::string filtro = "Declaraciones ORV (*.orv)|*.orv";  // label, then pattern
};

class DialogoArchivo {
  public:
    virtual ~DialogoArchivo() = default;
    // The full path of an existing file that the user chose; empty when cancelled.
    virtual std::string elegirParaAbrir(const OpcionesDialogo& opciones) = 0;
    // The full path to save to, in an existing folder; the dialog itself asks before an
    // existing file is overwritten. Empty when cancelled.
    virtual std::string elegirParaGuardar(const OpcionesDialogo& opciones) = 0;
};

}  // namespace orv
