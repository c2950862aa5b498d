// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/escritorio_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include "base/archivo.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// Installs a document type's association in the user's folders, opens pages and mail through
// QDesktopServices, and drives the help viewer. Registration writes files through the escribir
// overloads and copiarIcono, then runs the database tools through ejecutar_, which starts out as
// ejecutarHerramienta and can be replaced. The help methods share visor_, a plain pointer that
// must be set before help can open; until then they report false or do nothing. Changing the help
// document goes through mostrarAyudaEnTema, which goes through mostrarAyuda.
QString qs(const fs::path& p) {
    return rutaQString(p);
}

// Writes the whole file through the program's one writer, creating its folder first (the
// file itself may be a link, which keeps its target).
bool escribir(const fs::path& ruta, std::string_view bytes) {
    if (!QDir().mkpath(qs(ruta.parent_path()))) return false;
    FalloEscritura fallo;
    return escribirArchivo(ruta, bytes, fallo);
}

// Passes the size along with the pointer, so bytes after an embedded zero are written too.
bool escribir(const fs::path& ruta, const QByteArray& bytes) {
    return escribir(ruta,
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool escribir(const fs::path& ruta, const std::string& texto) {
    // The explicit string_view picks the first overload; passing texto itself would call this one
    // again without end.
    return escribir(ruta, std::string_view(texto));
}

// Icons are small; anything bigger is not one of ours.
constexpr qint64 limiteIcono = 1 << 20;

bool copiarIcono(const fs::path& desde, const fs::path& hacia) {
    QFile f(qs(desde));
    // The size is checked before reading, so an oversized file is never loaded; the limit is
    // 1048576 bytes.
    if (!f.open(QIODevice::ReadOnly) || f.size() > limiteIcono) return false;
    const QByteArray bytes = f.readAll();
    return !bytes.isEmpty() && escribir(hacia, bytes);
}

// Reports nothing back: a missing, failing or slow tool does not change the result of the
// registration.
void ejecutarHerramienta(const QString& programa, const QStringList& argumentos) {
    const QString ruta = QStandardPaths::findExecutable(programa);
    if (ruta.isEmpty()) return;
    QProcess p;
    p.start(ruta, argumentos);
    // Blocks the caller for up to 20 seconds per tool, then kills it.
    if (!p.waitForFinished(20000)) p.kill();
}

}  // namespace

fs::path carpetaDatosPrograma() {
    const fs::path exe = rutaDesdeQString(QCoreApplication::applicationDirPath());
    // An executable in /usr/bin gives /usr/share/orv here.
    const fs::path instalada = exe.parent_path() / "share" / "orv";
    std::error_code ec;
    // With the error_code overload a folder that cannot be examined counts as absent instead of
    // throwing.
    if (fs::is_directory(instalada, ec)) return instalada;
    return exe / "share" / "orv";
}

bool asociacionInstalada(const TipoDocumento& tipo) {
    std::error_code ec;
    // Two steps up from the program: /usr/bin/x gives /usr. Both the desktop entry and the MIME
    // package must be there.
    const fs::path prefijo = tipo.programa.parent_path().parent_path();
    return fs::is_regular_file(prefijo / "share" / "applications" / idEntrada(tipo), ec) &&
           fs::is_regular_file(prefijo / "share" / "mime" / "packages" / (tipo.clase + ".xml"), ec);
}

EscritorioQt::EscritorioQt(fs::path datosUsuario, fs::path configuracionUsuario)
    : datos_(std::move(datosUsuario)),
      configuracion_(std::move(configuracionUsuario)),
      ejecutar_(ejecutarHerramienta) {}

// Stops at the first failure and leaves the files already written in place. A later call writes
// them all again.
bool EscritorioQt::registrarTipoArchivo(const TipoDocumento& tipo) {
    if (asociacionInstalada(tipo)) return true;
    if (datos_.empty() || tipo.clase.empty()) return false;
    // Built before anything is written, so a type without a valid entry leaves no files behind.
    const std::optional<std::string> entrada = entradaEscritorio(tipo);
    if (!entrada) return false;
    if (!escribir(datos_ / "mime" / "packages" / (tipo.clase + ".xml"), paqueteMime(tipo)))
        return false;
    if (!escribir(datos_ / "applications" / idEntrada(tipo), *entrada)) return false;
    const fs::path hicolor = datos_ / "icons" / "hicolor" / "scalable";
    if (!copiarIcono(tipo.iconoDocumento, hicolor / "mimetypes" / (iconoMime(tipo) + ".svg")))
        return false;
    if (!copiarIcono(tipo.iconoPrograma, hicolor / "apps" / (tipo.clase + ".svg"))) return false;
    // An empty configuration folder skips only the default application; the rest still counts as
    // success.
    if (!configuracion_.empty()) {
        const fs::path lista = configuracion_ / "mimeapps.list";
        QFile f(qs(lista));
        QByteArray antes;
        if (f.exists()) {
            // The list also holds the user's other defaults, so one that exists but cannot be read
            // ends the registration rather than being replaced by a list built from nothing.
            if (!f.open(QIODevice::ReadOnly) || f.size() > limiteIcono) return false;
            antes = f.readAll();
            f.close();
        }
        if (!escribir(lista, conPorDefecto(std::string(antes.constData(),
                                                       static_cast<std::size_t>(antes.size())),
                                           tipoMime(tipo), idEntrada(tipo))))
            return false;
    }
    // Runs last because the tools index the files written above. An empty function skips both.
    if (ejecutar_) {
        ejecutar_(QStringLiteral("update-mime-database"), {qs(datos_ / "mime")});
        ejecutar_(QStringLiteral("update-desktop-database"), {qs(datos_ / "applications")});
    }
    return true;
}

bool EscritorioQt::abrirPagina(std::string_view direccion) {
    const QUrl url(aQString(direccion), QUrl::StrictMode);
    // Only web pages go to the desktop; a file path or another scheme is refused here.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool EscritorioQt::escribirCorreo(std::string_view direccion, std::string_view asunto) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(aQString(direccion));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("subject"), aQString(asunto));
    url.setQuery(consulta);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

bool EscritorioQt::mostrarAyuda(std::string_view archivo) {
    if (!visor_ || archivo.empty()) return false;
    const fs::path carpeta =
        carpetaAyuda_.empty() ? carpetaDatosPrograma() / "ayuda" : carpetaAyuda_;
    // Only the last component is kept, so "guia/uno.html" opens "uno.html" directly in the help
    // folder.
    visor_->abrirDocumento(carpeta / fs::path(std::string(archivo)).filename());
    return true;
}

bool EscritorioQt::mostrarAyudaEnTema(std::string_view archivo, std::string_view tema) {
    if (!mostrarAyuda(archivo)) return false;
    // The result of irATema is ignored: with an unknown topic the document has still been opened,
    // and the call returns true.
    if (!tema.empty()) visor_->irATema(std::string(tema));
    return true;
}

void EscritorioQt::cambiarDocumentoAyuda(std::string_view archivo) {
    if (!visor_ || !visor_->abierto()) return;
    // The open topic is read as an argument, before the new document replaces the old one, so the
    // reader stays on the same topic if the new document has it.
    mostrarAyudaEnTema(archivo, visor_->temaAbierto());
}

void EscritorioQt::cerrarAyuda() {
    if (visor_) visor_->cerrar();
}

}  // namespace orv
