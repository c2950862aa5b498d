// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on a freedesktop desktop through Qt: the association as files in the
// user's data folder, pages and mail through the desktop's URL handlers, the help documents
// in the program's own help viewer.
#pragma once

#include <QStringList>
#include <filesystem>
#include <functional>

#include "platform/asociacion.h"
#include "platform/escritorio.h"

namespace orv {

// The window that shows a help document; the shell provides it.
class VisorAyuda {
  public:
    virtual ~VisorAyuda() = default;
    // Shows the document on its contents; a document that cannot be read is reported in the
    // viewer itself.
    virtual void abrirDocumento(const std::filesystem::path& ruta) = 0;
    virtual void cerrar() = 0;
    // A topic of the open document; false for an unknown one.
    virtual bool irATema(const std::string& id) = 0;
    // The topic shown, empty for none; whether the viewer is open.
    virtual std::string temaAbierto() const = 0;
    virtual bool abierto() const = 0;
};

// The folder of the program's data (help documents, icons): "share/orv" beside the folder of
// the executable when installed, else "share/orv" inside it, where the build puts it.
std::filesystem::path carpetaDatosPrograma();

class EscritorioQt : public Escritorio {
  public:
    // Runs a desktop tool with its arguments, without a shell; nothing when it is missing.
    using Ejecutar = std::function<void(const QString& programa, const QStringList& argumentos)>;

    explicit EscritorioQt(
        std::filesystem::path datosUsuario = carpetaDatosUsuario(),
        std::filesystem::path configuracionUsuario = carpetaConfiguracionEscritorio());

    void fijarVisor(VisorAyuda* visor) { visor_ = visor; }
    void fijarCarpetaAyuda(std::filesystem::path carpeta) { carpetaAyuda_ = std::move(carpeta); }
    void fijarEjecutar(Ejecutar ejecutar) { ejecutar_ = std::move(ejecutar); }

    // Writes the MIME type, the desktop entry, both icons and the default application, then
    // refreshes the MIME and desktop databases when their tools exist. A program whose own
    // installation carries the association writes nothing.
    bool registrarTipoArchivo(const TipoDocumento& tipo) override;
    bool abrirPagina(std::string_view direccion) override;
    bool escribirCorreo(std::string_view direccion, std::string_view asunto) override;
    bool mostrarAyuda(std::string_view archivo) override;
    bool mostrarAyudaEnTema(std::string_view archivo, std::string_view tema) override;
    void cambiarDocumentoAyuda(std::string_view archivo) override;
    void cerrarAyuda() override;

  private:
    std::filesystem::path datos_;
    std::filesystem::path configuracion_;
    std::filesystem::path carpetaAyuda_;
    VisorAyuda* visor_ = nullptr;
    Ejecutar ejecutar_;
};

// The executable's own installation carries the association: its desktop entry stands in
// the data folder of the prefix the executable lives in.
bool asociacionInstalada(const TipoDocumento& tipo);

}  // namespace orv
