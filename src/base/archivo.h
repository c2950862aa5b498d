// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one whole-file writer: documents, settings, pictures and the desktop's files
// all go through it, so each write follows the same rules.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// A cause of a failed file operation in Spanish and English: our own texts for the system
// errors a user meets, so that a box names the cause in the interface's language (the C
// library gives English only). Shown texts are Spanish until they are translated; the
// message catalogue holds these rows too.
struct MotivoSistema {
    int error;  // errno; 0 for a text of ours that is no system error
    std::string_view es;
    std::string_view en;
};
std::span<const MotivoSistema> motivosSistema();
inline constexpr std::string_view motivoNoRegular = "No es un archivo común.";
inline constexpr std::string_view motivoVacio = "El archivo está vacío.";
inline constexpr std::string_view motivoSinPng = "La imagen no se pudo codificar como PNG.";
inline constexpr std::string_view motivoDemasiadoGrande =
    "El archivo es más grande que lo que el programa lee.";
// The Spanish cause of a system error number: ours for the rows above, the system's own
// text for any other.
std::string motivoSistema(int error);

// Why a write failed: the system's error number of the first call that failed (EISDIR for a
// folder, ELOOP for a loop of links, EACCES for a file without write permission, ENOSPC,
// EFBIG, ...), or noRegular for a FIFO, a device or a socket.
struct FalloEscritura {
    int error = 0;
    bool noRegular = false;
    // motivoNoRegular, or motivoSistema of the error ("Permiso denegado."), in Spanish.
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

// The same writer for content made a piece at a time, so that a picture of hundreds of
// megabytes is never whole in memory: abrir checks the target as escribirArchivo does and
// opens the temporary file, escribir adds to it, terminar puts it in the target's place. Until
// terminar succeeds the old file stays whole; a writer destroyed before (a drawing that
// failed) leaves nothing. Only the write in place (a folder that admits no new file) keeps the
// content in memory until terminar, to put the old one back if it cannot be written whole.
class EscrituraArchivo {
  public:
    EscrituraArchivo() = default;
    EscrituraArchivo(const EscrituraArchivo&) = delete;
    EscrituraArchivo& operator=(const EscrituraArchivo&) = delete;
    ~EscrituraArchivo();

    // False with the reason in fallo() when the target cannot be written.
    bool abrir(const std::filesystem::path& ruta, Temporal temporal = Temporal::anonimoSiSePuede);
    // False once any call has failed; what follows a failure is not written.
    bool escribir(std::string_view bytes);
    // Cuts what has been written to its first bytes (a drawing that starts over).
    bool recortar(std::size_t largo);
    bool terminar();
    const FalloEscritura& fallo() const { return fallo_; }
    // The bytes written so far.
    std::size_t largo() const { return largo_; }

  private:
    enum class Estado { cerrado, enArchivo, enSitio, fallido, hecho };
    bool fallar(int error);
    void abandonar();

    Estado estado_ = Estado::cerrado;
    FalloEscritura fallo_;
    std::filesystem::path destino_;
    std::filesystem::path carpeta_;
    bool existe_ = false;
    // The old file's mode and owner, when it exists.
    unsigned modoAnterior_ = 0;
    unsigned propietarioAnterior_ = 0;
    unsigned grupoAnterior_ = 0;
    int fd_ = -1;
    bool anonimo_ = false;            // fd_ is a file without a name
    std::filesystem::path temporal_;  // else its name
    std::string enMemoria_;           // the content of a write in place
    std::size_t largo_ = 0;
};

// The file a path names once its symbolic links are followed, each relative target taken
// from its link's folder: files kept as links (a dotfile manager's, a picture) are written at
// their target, since replacing the link by a new file would cut it. Empty for a loop of
// links or a link that cannot be read.
std::filesystem::path destinoEnlace(std::filesystem::path ruta);

// Whether the folder's file system gives files without a name (O_TMPFILE).
bool admiteTemporalAnonimo(const std::filesystem::path& carpeta);

}  // namespace orv
