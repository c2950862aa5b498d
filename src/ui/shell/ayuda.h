// SPDX-License-Identifier: GPL-3.0-or-later
// The module ayuda: the help document of each language, the help topics and their closing,
// the product's web page and the registration of the document type with the desktop.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/escritorio.h"

namespace orv {

// "ayuda_es.hlp" for "ES", "ayuda_en.hlp" for "EN", empty for any other language. No folder.
std::string archivoAyuda(std::string_view idioma);

// The help document of the language in the help viewer, on its contents.
void mostrarTemasAyuda(Escritorio& escritorio, std::string_view idioma);
// Tells the help viewer to quit.
void cerrarAyuda(Escritorio& escritorio);

// The product's web address for "ES", its English page for any other language.
std::string paginaWeb(std::string_view idioma);
// The page in the browser; failures are silent.
bool abrirSitioWeb(Escritorio& escritorio, std::string_view idioma);

// Where the program and its pictures are.
struct RutasPrograma {
    std::filesystem::path programa;  // the executable, full path
    std::filesystem::path iconoDocumento;
    std::filesystem::path iconoPrograma;
};

// Associates documents with the extension (".orv") with the program: the class is the
// extension without its points, the description is translated into the current language
// (with its other language's text beside it). Gives what the desktop answered; nobody shows
// a failure.
bool registrarTipoArchivo(Escritorio& escritorio, const Traduccion& traduccion,
                          std::string_view extension, std::string_view descripcion,
                          const RutasPrograma& rutas);

// What the main window's help menu and its exit ask of the shell.
class MenuAyuda {
  public:
    virtual ~MenuAyuda() = default;
    // The About box in place of the main window, which it shows again when it closes.
    virtual void mostrarAcercaDe() = 0;
    virtual void mostrarTemasAyuda() = 0;
    virtual bool abrirSitioWeb() = 0;  // false when no browser took the page
    virtual void fijarArchivoAyuda(std::string_view archivo) = 0;
    virtual void cerrarAyuda() = 0;
    // The language of the program changed: an open help window follows it.
    virtual void idiomaCambiado(std::string_view) {}
};

// The help topic of a window, by its object name ("frmAdmGraficos": "editor"); empty for a
// window without one of its own, whose help is the contents.
std::string_view temaDeVentana(std::string_view ventana);

// The document type's description, a Spanish text that registrarTipoArchivo translates.
inline constexpr std::string_view descripcionDocumento = "Gráfico de funciones";

}  // namespace orv
