// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/archivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "base/descriptor.h"

namespace orv {

namespace fs = std::filesystem;

std::span<const MotivoSistema> motivosSistema() {
    // clang-format off
    static constexpr MotivoSistema motivos[] = {
        {0,            motivoNoRegular,                               "Not a regular file."},
        {0,            motivoVacio,                                   "The file is empty."},
        {0,            motivoSinPng,                                  "The picture could not be encoded as PNG."},
        {0,            motivoDemasiadoGrande,                         "The file is larger than what the program reads."},
        {ENOENT,       "No existe el archivo o la carpeta.",          "No such file or folder."},
        {EACCES,       "Permiso denegado.",                           "Permission denied."},
        {EPERM,        "Operación no permitida.",                     "Operation not permitted."},
        {ENOSPC,       "No queda espacio en el disco.",               "No space left on the disk."},
        {EDQUOT,       "Se acabó la cuota de disco del usuario.",     "The user's disk quota is used up."},
        {EISDIR,       "Es una carpeta.",                             "It is a folder."},
        {ENOTDIR,      "Una parte de la ruta no es una carpeta.",     "A part of the path is not a folder."},
        {EROFS,        "El sistema de archivos es de sólo lectura.",  "The file system is read-only."},
        {ENAMETOOLONG, "El nombre del archivo es demasiado largo.",   "The file name is too long."},
        {ELOOP,        "Demasiados enlaces simbólicos en la ruta.",   "Too many symbolic links in the path."},
        {EFBIG,        "El archivo es demasiado grande.",             "The file is too large."},
        {EIO,          "Error de entrada o salida del dispositivo.",  "Input or output error of the device."},
        {EBUSY,        "El dispositivo o el archivo está ocupado.",   "The device or the file is busy."},
        {ETXTBSY,      "El archivo está en uso.",                     "The file is in use."},
        {EMFILE,       "Hay demasiados archivos abiertos.",           "Too many open files."},
        {ENFILE,       "Hay demasiados archivos abiertos en el sistema.", "Too many open files in the system."},
        {ENOMEM,       "No hay memoria suficiente.",                  "Not enough memory."},
    };
    // clang-format on
    return motivos;
}

std::string motivoSistema(int error) {
    for (const MotivoSistema& m : motivosSistema())
        if (m.error != 0 && m.error == error) return std::string(m.es);
    return std::strerror(error);
}

std::string FalloEscritura::texto() const {
    if (noRegular) return std::string(motivoNoRegular);
    return motivoSistema(error ? error : EIO);
}

fs::path destinoEnlace(fs::path ruta) {
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st;
        if (::lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return ruta;
        std::error_code ec;
        const fs::path destino = fs::read_symlink(ruta, ec);
        if (ec) return {};
        ruta = destino.is_absolute() ? destino : ruta.parent_path() / destino;
    }
    return {};  // a loop of links
}

namespace {

// Write permission as a read-only attribute would give it: no write bit at all refuses
// everyone, the superuser included; otherwise the system decides.
bool sePuedeEscribir(const fs::path& ruta, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::access(ruta.c_str(), W_OK) == 0;
}

bool escribirTodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool escribirTodoEn(int fd, std::string_view bytes, off_t desde) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), desde);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        desde += n;
    }
    return true;
}

// The temporary files: ".orv-<pid>-<number>.tmp", at most some 40 bytes.
constexpr std::string_view prefijoTemporal = ".orv-";
constexpr std::string_view sufijoTemporal = ".tmp";

std::string nombreTemporal(pid_t pid, unsigned long numero) {
    return std::string(prefijoTemporal) + std::to_string(pid) + "-" + std::to_string(numero) +
           std::string(sufijoTemporal);
}

// The writer's process of a name of our temporary files; 0 for any other name.
pid_t procesoDeTemporal(std::string_view nombre) {
    if (nombre.size() <= prefijoTemporal.size() + sufijoTemporal.size() ||
        nombre.substr(0, prefijoTemporal.size()) != prefijoTemporal ||
        nombre.substr(nombre.size() - sufijoTemporal.size()) != sufijoTemporal)
        return 0;
    nombre = nombre.substr(prefijoTemporal.size(),
                           nombre.size() - prefijoTemporal.size() - sufijoTemporal.size());
    const std::size_t guion = nombre.find('-');
    if (guion == 0 || guion == std::string_view::npos || guion > 9 || guion + 1 == nombre.size())
        return 0;
    pid_t pid = 0;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        if (i == guion) continue;
        if (nombre[i] < '0' || nombre[i] > '9') return 0;
        if (i < guion) pid = pid * 10 + (nombre[i] - '0');
    }
    return pid;
}

// A write killed halfway can leave its temporary file behind. The next write into the folder
// removes those of this user whose process no longer runs; a file whose process still runs
// (or whose number now belongs to another process) stays until a later write.
void borrarTemporalesAbandonados(const fs::path& carpeta) {
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const pid_t pid = procesoDeTemporal(it->path().filename().native());
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        ::unlink(it->path().c_str());
    }
}

// Where no new file can be made beside the target, the only way to write it is over it. The
// old content is kept meanwhile and put back when the new one cannot be written whole (a full
// disk, a size limit), so a failed write still loses nothing; only a write killed halfway can
// leave the file damaged, which the usual way never does.
bool escribirEnSitio(const fs::path& ruta, std::string_view bytes) {
    Descriptor fd(::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st;
    if (!fd.valido() || ::fstat(fd.get(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limiteEnSitio) {
        errno = EFBIG;
        return false;
    }
    std::string viejo(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t leidos = 0;
    while (leidos < viejo.size()) {
        const ssize_t n = ::pread(fd.get(), viejo.data() + leidos, viejo.size() - leidos,
                                  static_cast<off_t>(leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        leidos += static_cast<std::size_t>(n);
    }
    if (escribirTodoEn(fd.get(), bytes, 0) &&
        ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd.get()) == 0)
        return fd.cerrar();
    const int error = errno;  // the cause, whatever putting the old content back gives
    escribirTodoEn(fd.get(), viejo, 0);
    if (::ftruncate(fd.get(), static_cast<off_t>(viejo.size())) == 0) ::fsync(fd.get());
    errno = error;
    return false;
}

unsigned long numeroAzar(std::random_device& azar) {
    return (static_cast<unsigned long>(azar()) << 16) ^ azar();
}

enum class Paso { hecho, fallo, sinPermiso, noDisponible };

// A file without a name in the folder, for the new content.
Paso abrirAnonimo(const fs::path& carpeta, bool existe, int& fd, int& error) {
#ifdef O_TMPFILE
    fd = ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, existe ? 0600 : 0666);
    if (fd >= 0) return Paso::hecho;
    if (errno == EACCES || errno == EPERM) return Paso::sinPermiso;
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)
        return Paso::noDisponible;
    error = errno;
    return Paso::fallo;
#else
    static_cast<void>(carpeta), static_cast<void>(existe), static_cast<void>(fd);
    static_cast<void>(error);
    return Paso::noDisponible;
#endif
}

// A named temporary file in the folder, for the new content.
Paso abrirConNombre(const fs::path& carpeta, bool existe, int& fd, fs::path& temporal, int& error) {
    std::random_device azar;
    fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = carpeta / nombreTemporal(::getpid(), numeroAzar(azar));
        // A new file gets the usual permissions (0666 less the umask), an old one its own.
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                    existe ? 0600 : 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM)) return Paso::sinPermiso;
        if (fd < 0 && errno != EEXIST) {
            error = errno;
            return Paso::fallo;
        }
    }
    if (fd < 0) {
        error = EEXIST;
        return Paso::fallo;
    }
    return Paso::hecho;
}

// Gives the file without a name the name temporal; noDisponible where linking it needs what
// the system lacks (its /proc entry, a privilege).
Paso nombrarAnonimo(const fs::path& carpeta, int fd, fs::path& temporal, int& error) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    std::random_device azar;
    for (int intento = 0; intento < 100; ++intento) {
        temporal = carpeta / nombreTemporal(::getpid(), numeroAzar(azar));
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, temporal.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return Paso::hecho;
        if (errno != EEXIST) break;
    }
    if (errno == ENOENT || errno == EXDEV || errno == EPERM || errno == EACCES ||
        errno == EOPNOTSUPP)
        return Paso::noDisponible;
    error = errno;
    return Paso::fallo;
}

// The first largo bytes of one file into another, from its start.
bool copiar(int desde, int hacia, std::size_t largo) {
    char bloque[1 << 16];
    for (off_t pos = 0; static_cast<std::size_t>(pos) < largo;) {
        const std::size_t pedir = std::min(sizeof bloque, largo - static_cast<std::size_t>(pos));
        const ssize_t n = ::pread(desde, bloque, pedir, pos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        if (!escribirTodo(hacia, {bloque, static_cast<std::size_t>(n)})) return false;
        pos += n;
    }
    return true;
}

}  // namespace

bool admiteTemporalAnonimo(const fs::path& carpeta) {
#ifdef O_TMPFILE
    Descriptor fd(::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    return fd.valido();
#else
    static_cast<void>(carpeta);
    return false;
#endif
}

EscrituraArchivo::~EscrituraArchivo() {
    abandonar();
}

void EscrituraArchivo::abandonar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporal_.empty()) ::unlink(temporal_.c_str());
    temporal_.clear();
    enMemoria_ = std::string();
}

bool EscrituraArchivo::fallar(int error) {
    fallo_.error = error ? error : EIO;
    estado_ = Estado::fallido;
    abandonar();
    return false;
}

bool EscrituraArchivo::abrir(const fs::path& ruta, Temporal temporal) {
    abandonar();
    fallo_ = {};
    largo_ = 0;
    estado_ = Estado::cerrado;
    if (ruta.empty()) return fallar(ENOENT);
    destino_ = destinoEnlace(ruta);
    if (destino_.empty()) return fallar(ELOOP);

    struct stat anterior {};
    existe_ = ::stat(destino_.c_str(), &anterior) == 0;
    if (existe_) {
        if (S_ISDIR(anterior.st_mode)) return fallar(EISDIR);
        if (!S_ISREG(anterior.st_mode)) {
            fallo_.noRegular = true;
            estado_ = Estado::fallido;
            return false;
        }
        if (!sePuedeEscribir(destino_, anterior)) return fallar(EACCES);
        modoAnterior_ = anterior.st_mode & 07777;
        propietarioAnterior_ = anterior.st_uid;
        grupoAnterior_ = anterior.st_gid;
    } else if (errno != ENOENT) {
        return fallar(errno);
    }

    carpeta_ = destino_.has_parent_path() ? destino_.parent_path() : fs::path(".");
    struct stat stCarpeta;
    if (::stat(carpeta_.c_str(), &stCarpeta) != 0) return fallar(errno);
    if (!S_ISDIR(stCarpeta.st_mode)) return fallar(ENOTDIR);
    auto enSitio = [&] {
        if (!existe_) return fallar(EACCES);
        estado_ = Estado::enSitio;
        return true;
    };
    if (!sePuedeEscribir(carpeta_, stCarpeta)) return enSitio();
    borrarTemporalesAbandonados(carpeta_);

    int error = 0;
    Paso paso = Paso::noDisponible;
    anonimo_ = false;
    if (temporal == Temporal::anonimoSiSePuede) {
        paso = abrirAnonimo(carpeta_, existe_, fd_, error);
        anonimo_ = paso == Paso::hecho;
    }
    if (paso == Paso::noDisponible) paso = abrirConNombre(carpeta_, existe_, fd_, temporal_, error);
    if (paso == Paso::sinPermiso) return enSitio();
    if (paso == Paso::fallo) return fallar(error);
    estado_ = Estado::enArchivo;
    return true;
}

bool EscrituraArchivo::escribir(std::string_view bytes) {
    if (estado_ == Estado::enSitio) {
        enMemoria_.append(bytes);
    } else if (estado_ != Estado::enArchivo) {
        return false;
    } else if (!escribirTodo(fd_, bytes)) {
        return fallar(errno);
    }
    largo_ += bytes.size();
    return true;
}

bool EscrituraArchivo::recortar(std::size_t largo) {
    if (largo >= largo_) return estado_ == Estado::enArchivo || estado_ == Estado::enSitio;
    if (estado_ == Estado::enSitio) {
        enMemoria_.resize(largo);
    } else if (estado_ != Estado::enArchivo) {
        return false;
    } else if (::ftruncate(fd_, static_cast<off_t>(largo)) != 0 ||
               ::lseek(fd_, static_cast<off_t>(largo), SEEK_SET) < 0) {
        return fallar(errno);
    }
    largo_ = largo;
    return true;
}

bool EscrituraArchivo::terminar() {
    if (estado_ == Estado::enSitio) {
        errno = 0;
        if (!escribirEnSitio(destino_, enMemoria_)) return fallar(errno);
        enMemoria_ = std::string();
        estado_ = Estado::hecho;
        return true;
    }
    if (estado_ != Estado::enArchivo) return false;
    // The mode and owner of the new file, then its content on the disk.
    auto asentar = [&](int fd) {
        if (existe_) {
            // Only the superuser can keep another owner; otherwise the file becomes the
            // writer's, which is no reason to fail. The mode is kept always.
            const int propietario = ::fchown(fd, propietarioAnterior_, grupoAnterior_);
            static_cast<void>(propietario);
            if (::fchmod(fd, modoAnterior_) != 0) return false;
        }
        return ::fsync(fd) == 0;
    };
    errno = 0;
    if (!asentar(fd_)) return fallar(errno);
    if (anonimo_) {
        // Linking a file without a name needs its /proc entry (or a privilege); without it
        // the content is copied into a named one.
        int error = 0;
        const Paso paso = nombrarAnonimo(carpeta_, fd_, temporal_, error);
        if (paso == Paso::noDisponible) {
            temporal_.clear();
            int nombrado = -1;
            const Paso abierto = abrirConNombre(carpeta_, existe_, nombrado, temporal_, error);
            if (abierto != Paso::hecho) {
                temporal_.clear();
                return fallar(abierto == Paso::sinPermiso ? EACCES : error);
            }
            const bool copiado = copiar(fd_, nombrado, largo_) && asentar(nombrado);
            const int errorCopia = errno;
            ::close(fd_);
            fd_ = nombrado;
            if (!copiado) return fallar(errorCopia);
        } else if (paso == Paso::fallo) {
            temporal_.clear();
            return fallar(error);
        }
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporal_.c_str(), destino_.c_str()) != 0)
        return fallar(errno);
    temporal_.clear();
    estado_ = Estado::hecho;
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valido()) ::fsync(dir.get());
    return true;
}

bool escribirArchivo(const fs::path& ruta, std::string_view bytes, FalloEscritura& fallo,
                     Temporal temporal) {
    EscrituraArchivo escritura;
    const bool bien =
        escritura.abrir(ruta, temporal) && escritura.escribir(bytes) && escritura.terminar();
    fallo = escritura.fallo();
    return bien;
}

}  // namespace orv
