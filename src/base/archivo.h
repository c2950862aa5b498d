// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one whole-file writer: documents, settings, pictures and the desktop's files
// all go through it, so each write follows the same rules.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

// Why a write failed: the system's error number of the first call that failed (EISDIR for a
// folder, ELOOP for a loop of links, EACCES for a file without write permission, ENOSPC,
// EFBIG, ...), or noRegular for a FIFO, a device or a socket.
struct FalloEscritura {
    int error = 0;
    bool noRegular = false;
    // "not a regular file", or the system's text of the error ("Permission denied").
    std::string texto() const;
};

// How the new content waits before it replaces the old one.
enum class Temporal {
    // A file without a name (O_TMPFILE) where the file system has it, named only for the
    // instant before the rename: a write killed halfway leaves nothing. Otherwise as conNombre.
    anonimoSiSePuede,
    // A named temporary file from the start (".orv-PID-N.tmp"); what remains of a killed
    // write is removed by the next write into the folder.
    conNombre,
};

// Largest old file that a write in place keeps in memory to put it back on failure.
inline constexpr std::size_t limiteEnSitio = std::size_t{64} << 20;

// Replaces the file's content with the bytes, or creates the file. The bytes go to a
// temporary file in the same folder with a short name of its own (whatever the length of the
// target's name), are flushed to the disk and renamed over the old file, which keeps its
// permissions (and owner, for the superuser); until the rename the old file stays whole, so a
// write that fails or is killed loses nothing. Temporary files that killed writes of this
// user left in the folder are removed first. Where the folder admits no new file but the file
// itself is writable, the bytes are written over it in place (the old content put back when
// the new cannot be written whole). A path that is a symbolic link writes its target. Fails
// for anything but a regular file or a missing one, a file without write permission (write
// bits are honoured even for the superuser, like a read-only attribute), a new file in a
// folder without it, and any failed system call.
bool escribirArchivo(const std::filesystem::path& ruta, std::string_view bytes,
                     FalloEscritura& fallo, Temporal temporal = Temporal::anonimoSiSePuede);

// The file a path names once its symbolic links are followed, each relative target taken
// from its link's folder: files kept as links (a dotfile manager's, a picture) are written at
// their target, since replacing the link by a new file would cut it. Empty for a loop of
// links or a link that cannot be read.
std::filesystem::path destinoEnlace(std::filesystem::path ruta);

// Whether the folder's file system gives files without a name (O_TMPFILE).
bool admiteTemporalAnonimo(const std::filesystem::path& carpeta);

}  // namespace orv
