// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file text layer that documents and settings share: files are read and written in
// one piece, as bytes, and a write never leaves a half-written file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orv {

// Line breaks of every file of the program; no break follows the last line.
inline constexpr std::string_view saltoLinea = "\r\n";

// Largest file that leerTexto takes in by default. Far beyond any real document (100 000
// graphs take some 15 MB), it bounds the memory that a stray path can make the program use.
inline constexpr std::size_t limiteTexto = std::size_t{64} << 20;

// The whole text of an existing, non-empty regular file of at most `limite` bytes. A missing
// file gives false, like an empty file, a directory or a failed read, and is not created.
bool leerTexto(const std::filesystem::path& ruta, std::string& texto,
               std::size_t limite = limiteTexto);

// Why leerTexto would refuse the path, for a message that names the file, in Spanish (see
// motivosSistema, base/archivo.h): the cause of a file that cannot be opened ("No existe el
// archivo o la carpeta."), a folder, motivoNoRegular, motivoVacio or motivoDemasiadoGrande;
// empty when nothing is wrong before reading.
std::string motivoIlegible(const std::filesystem::path& ruta, std::size_t limite = limiteTexto);

// Replaces the file's content with the text, or creates the file, through the program's one
// whole-file writer (escribirArchivo, base/archivo.h): the old file stays whole until the new
// one is complete, a link writes its target, a folder that admits no new file gets its
// writable document written in place. Fails for a directory, a file without write permission
// or a new file in a folder without it and any failed system call.
bool escribirTexto(const std::filesystem::path& ruta, std::string_view texto);

// The same, giving on failure the cause for a message that names the file: the system's
// text of the call that failed ("Permission denied", "No space left on device", "Is a
// directory"), or "not a regular file".
bool escribirTexto(const std::filesystem::path& ruta, std::string_view texto, std::string& motivo);

// A write beyond the process's file-size limit then fails, so that it is reported, instead
// of ending the process with SIGXFSZ. Called once at start.
void ignorarLimiteTamano();

}  // namespace orv
