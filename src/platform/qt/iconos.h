// SPDX-License-Identifier: GPL-3.0-or-later
// The shared pictures, drawn as vectors so that they are crisp at any size and pixel ratio:
// the graph types and the trace's trend by their keys (the type letters "F", "T", "Z", "P",
// "C", "E", "H", and "creciente_der", "creciente_izq", "decreciente_der", "decreciente_izq",
// "igual"), and the commands' pictures by their names (platform/dibujos.h).
#pragma once

#include <QIcon>
#include <string_view>

#include "platform/dibujos.h"

namespace orv {

// An empty icon for an unknown key.
QIcon iconoCurva(std::string_view clave);
// An empty icon for Dibujo::ninguno.
QIcon iconoDibujo(Dibujo dibujo);

}  // namespace orv
