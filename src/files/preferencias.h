// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences of the program beyond "config.ini": the view options that new documents
// start with, the ones last chosen. A file of its own beside "config.ini", which keeps its
// two lines; orv-cli never reads it.
#pragma once

#include <filesystem>

#include "files/vista_principal.h"

namespace orv {

inline constexpr const char* nombrePreferencias = "preferencias.ini";

// Out of the box: numbers on the axes and a grid of lines, no legend.
inline constexpr OpcionesVista opcionesNuevasIniciales{true, Cuadricula::lineas, false};

// Reads the file in the folder: lines "numeros_ejes=", "cuadricula=", "leyenda=" read as a
// document's view keys; a key missing or a value not understood keeps what the options
// held. False (and nothing changed) when there is no file or it cannot be read.
bool cargarPreferencias(const std::filesystem::path& carpeta, OpcionesVista& opciones);

// Writes the three keys, each with its value ("0" when off), creating the folder when missing;
// the old file stays whole until the new one has been written. An empty folder writes nothing.
bool guardarPreferencias(const std::filesystem::path& carpeta, const OpcionesVista& opciones);

}  // namespace orv
