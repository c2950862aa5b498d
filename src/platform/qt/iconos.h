// SPDX-License-Identifier: GPL-3.0-or-later
// The shared pictures of the graph types and of the trace's trend, drawn as vectors so that
// they are crisp at any size and pixel ratio. Keys: the type letters "F", "T", "Z", "P",
// "C", "E", "H", and "creciente_der", "creciente_izq", "decreciente_der",
// "decreciente_izq", "igual"; and the plot window's toolbar by its button keys
// ("Recorrer_Atras" ... "Imprimir", "Guardar_Imagen").
#pragma once

#include <QIcon>
#include <string_view>

namespace orv {

// An empty icon for an unknown key.
QIcon iconoCurva(std::string_view clave);

}  // namespace orv
