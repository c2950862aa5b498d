// SPDX-License-Identifier: GPL-3.0-or-later
// The services of the desktop around the program: the association of the document type with
// the program, the help viewer, the web browser and the mail program. The program never
// reports their failures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

// What the desktop is told about the program's documents so that a double click opens them
// in the program, with their icon.
struct TipoDocumento {
    std::string extension;        // ".orv"
    std::string clase;            // the extension without its points: "orv"
    std::string descripcion;      // the type's description in the language chosen
    std::string idioma;           // the language of descripcion: "es" or "en"
    std::string descripcionOtra;  // the description in the other language
    std::string idiomaOtra;
    std::string nombrePrograma;  // "ORV"
    std::string generico;        // what the program is, in the language chosen
    std::string genericoOtro;
    std::string comentario;  // what the program does, in the language chosen
    std::string comentarioOtro;
    std::filesystem::path programa;        // the program's executable, full path
    std::filesystem::path iconoDocumento;  // the documents' icon (SVG)
    std::filesystem::path iconoPrograma;   // the program's icon (SVG)
};

class Escritorio {
  public:
    virtual ~Escritorio() = default;
    // Associates the type with the program. False at the first step that fails; what was
    // written by then stays.
    virtual bool registrarTipoArchivo(const TipoDocumento& tipo) = 0;
    // The page in the user's web browser.
    virtual bool abrirPagina(std::string_view direccion) = 0;
    // A new message to the address with the subject, open in the user's mail program for the
    // user to write and send; nothing is sent.
    virtual bool escribirCorreo(std::string_view direccion, std::string_view asunto) = 0;
    // The help document of that name (it carries no folder), in the help viewer on its
    // contents. A missing document is the viewer's to report.
    virtual bool mostrarAyuda(std::string_view archivo) = 0;
    // The same on one of its topics (that of the window the user asked from); a topic the
    // document lacks leaves it on its contents.
    virtual bool mostrarAyudaEnTema(std::string_view archivo, std::string_view) {
        return mostrarAyuda(archivo);
    }
    // The language changed: an open help viewer shows the same topic from the document of
    // the new language; nothing when none is open.
    virtual void cambiarDocumentoAyuda(std::string_view) {}
    // Closes the help viewer; nothing when it is not open.
    virtual void cerrarAyuda() = 0;
};

}  // namespace orv
