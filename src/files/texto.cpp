// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/texto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace orv {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valido() const { return fd_ >= 0; }
    // Closing can report a failed delayed write, so a writer asks for it.
    bool cerrar() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool crearVacio(const fs::path& ruta) {
    Descriptor fd(::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    return fd.valido() && fd.cerrar();
}

// Write permission as a read-only attribute would give it: no write bit at all refuses
// everyone, the superuser included; otherwise the system decides.
bool sePuedeEscribir(const fs::path& ruta, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::access(ruta.c_str(), W_OK) == 0;
}

// The file that a write to the path changes: the end of its chain of symbolic links.
bool resolverEnlaces(fs::path& ruta) {
    for (int i = 0; i < 40; ++i) {
        struct stat st;
        if (::lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code ec;
        fs::path destino = fs::read_symlink(ruta, ec);
        if (ec) return false;
        ruta = destino.is_absolute() ? destino : ruta.parent_path() / destino;
    }
    return false;  // a loop of links
}

bool escribirTodo(int fd, std::string_view texto) {
    while (!texto.empty()) {
        const ssize_t n = ::write(fd, texto.data(), texto.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        texto.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool escribirTodoEn(int fd, std::string_view texto, off_t desde) {
    while (!texto.empty()) {
        const ssize_t n = ::pwrite(fd, texto.data(), texto.size(), desde);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        texto.remove_prefix(static_cast<std::size_t>(n));
        desde += n;
    }
    return true;
}

// The temporary files of escribirTexto: ".orv-<pid>-<number>.tmp".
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

// A write killed halfway leaves its temporary file behind. The next write into the folder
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

// Where no new file can be made beside the document, the only way to save it is to write
// over it. The old text is kept meanwhile and put back when the new one cannot be written
// whole (a full disk, a size limit), so a failed write still loses nothing; only a write
// killed halfway can leave the file damaged, which the usual way never does.
bool escribirEnSitio(const fs::path& ruta, std::string_view texto) {
    Descriptor fd(::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st;
    if (!fd.valido() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > limiteTexto)
        return false;
    std::string viejo(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t leidos = 0;
    while (leidos < viejo.size()) {
        const ssize_t n = ::pread(fd.get(), viejo.data() + leidos, viejo.size() - leidos,
                                  static_cast<off_t>(leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        leidos += static_cast<std::size_t>(n);
    }
    if (escribirTodoEn(fd.get(), texto, 0) &&
        ::ftruncate(fd.get(), static_cast<off_t>(texto.size())) == 0 && ::fsync(fd.get()) == 0)
        return fd.cerrar();
    const int error = errno;  // the cause, whatever putting the old text back gives
    escribirTodoEn(fd.get(), viejo, 0);
    if (::ftruncate(fd.get(), static_cast<off_t>(viejo.size())) == 0) ::fsync(fd.get());
    errno = error;
    return false;
}

}  // namespace

void ignorarLimiteTamano() {
    std::signal(SIGXFSZ, SIG_IGN);
}

TextoAbierto abrirTexto(const fs::path& ruta, ModoTexto modo) {
    TextoAbierto r;
    std::error_code ec;
    r.existia = fs::exists(ruta, ec);
    if (modo == ModoTexto::ninguno) return r;
    if (!r.existia && !crearVacio(ruta)) return r;
    const auto abrir =
        std::ios::binary |
        (modo == ModoTexto::lectura ? std::ios::in : std::ios::out | std::ios::trunc);
    r.flujo.open(ruta, abrir);
    return r;
}

bool leerTexto(const fs::path& ruta, std::string& texto, std::size_t limite) {
    // Not blocking on open: a path naming a pipe must not hang the program.
    Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    // A missing file stays missing: reading never leaves an empty file behind.
    if (!fd.valido()) return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size <= 0 || static_cast<std::uintmax_t>(st.st_size) > limite) return false;
    std::string leido;
    leido.resize(static_cast<std::size_t>(st.st_size));
    std::size_t total = 0;
    while (total < leido.size()) {
        const ssize_t n = ::read(fd.get(), leido.data() + total, leido.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;  // the file shrank meanwhile
        total += static_cast<std::size_t>(n);
    }
    leido.resize(total);
    if (leido.empty()) return false;
    texto = std::move(leido);
    return true;
}

std::string motivoIlegible(const fs::path& ruta, std::size_t limite) {
    Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st;
    if (!fd.valido() || ::fstat(fd.get(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_size <= 0) return "empty file";
    if (static_cast<std::uintmax_t>(st.st_size) > limite)
        return "larger than " + (limite % (std::size_t{1} << 20) == 0
                                     ? std::to_string(limite >> 20) + " MiB"
                                     : std::to_string(limite) + " bytes");
    return {};
}

namespace {

// The cause of a failed write, for the message that names the file.
std::string causaSistema(int error) {
    return std::strerror(error);
}

bool escribirTextoMotivo(const fs::path& ruta, std::string_view texto, std::string& motivo) {
    fs::path destino = ruta;
    if (destino.empty()) {
        motivo = causaSistema(ENOENT);
        return false;
    }
    if (!resolverEnlaces(destino)) {
        motivo = causaSistema(ELOOP);
        return false;
    }

    struct stat anterior;
    const bool existe = ::stat(destino.c_str(), &anterior) == 0;
    if (existe) {
        if (S_ISDIR(anterior.st_mode)) {
            motivo = causaSistema(EISDIR);
            return false;
        }
        if (!S_ISREG(anterior.st_mode)) {
            motivo = "not a regular file";
            return false;
        }
        if (!sePuedeEscribir(destino, anterior)) {
            motivo = causaSistema(EACCES);
            return false;
        }
    } else if (errno != ENOENT) {
        motivo = causaSistema(errno);
        return false;
    }

    const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    struct stat stCarpeta;
    if (::stat(carpeta.c_str(), &stCarpeta) != 0) {
        motivo = causaSistema(errno);
        return false;
    }
    if (!S_ISDIR(stCarpeta.st_mode)) {
        motivo = causaSistema(ENOTDIR);
        return false;
    }
    auto enSitio = [&] {
        if (!existe) {
            motivo = causaSistema(EACCES);
            return false;
        }
        errno = 0;
        if (escribirEnSitio(destino, texto)) return true;
        motivo = causaSistema(errno ? errno : EIO);
        return false;
    };
    if (!sePuedeEscribir(carpeta, stCarpeta)) return enSitio();
    borrarTemporalesAbandonados(carpeta);

    // A short name of its own, whatever the length of the document's name.
    std::random_device azar;
    fs::path temporal;
    int descriptor = -1;
    for (int intento = 0; intento < 100 && descriptor < 0; ++intento) {
        const unsigned long n = (static_cast<unsigned long>(azar()) << 16) ^ azar();
        temporal = carpeta / nombreTemporal(::getpid(), n);
        // A new file gets the usual permissions (0666 less the umask), an old one its own.
        descriptor = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                            existe ? 0600 : 0666);
        if (descriptor < 0 && (errno == EACCES || errno == EPERM)) return enSitio();
        if (descriptor < 0 && errno != EEXIST) {
            motivo = causaSistema(errno);
            return false;
        }
    }
    Descriptor fd(descriptor);
    if (!fd.valido()) {
        motivo = causaSistema(EEXIST);
        return false;
    }

    // The first failing call names the cause.
    int error = 0;
    auto paso = [&](bool bien) {
        if (!bien && error == 0) error = errno ? errno : EIO;
        return bien;
    };
    errno = 0;
    bool bien = paso(escribirTodo(fd.get(), texto));
    if (bien && existe) {
        // Only the superuser can keep another owner; otherwise the file becomes the writer's,
        // which is no reason to fail. The mode is kept always.
        const int propietario = ::fchown(fd.get(), anterior.st_uid, anterior.st_gid);
        static_cast<void>(propietario);
        bien = paso(::fchmod(fd.get(), anterior.st_mode & 07777) == 0);
    }
    bien = bien && paso(::fsync(fd.get()) == 0);
    bien = paso(fd.cerrar()) && bien;
    bien = bien && paso(::rename(temporal.c_str(), destino.c_str()) == 0);
    if (!bien) {
        ::unlink(temporal.c_str());
        motivo = causaSistema(error ? error : EIO);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valido()) ::fsync(dir.get());
    motivo.clear();
    return true;
}

}  // namespace

bool escribirTexto(const fs::path& ruta, std::string_view texto) {
    std::string motivo;
    return escribirTextoMotivo(ruta, texto, motivo);
}

bool escribirTexto(const fs::path& ruta, std::string_view texto, std::string& motivo) {
    return escribirTextoMotivo(ruta, texto, motivo);
}

}  // namespace orv
