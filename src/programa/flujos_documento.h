// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save and save-as commands of the main window's File menu, with their dialogs
// and messages.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "programa/programa.h"

namespace orv {

inline constexpr std::string_view falloSalvarArchivo = "No se pudo salvar el archivo.";

// A failure box's text for a file: the catalogue text translated, the path on the next line
// and, when known, "Causa: " and the cause on the line after, translated too (the causes of
// motivosSistema, base/archivo.h; any other system text stays as it comes).
std::string textoFalloArchivo(const Traduccion& t, std::string_view texto, std::string_view ruta,
                              std::string_view motivo);

// The text shown for a document that failed to load with the loader's text `fallo`: one that
// cannot be read names its path and why (motivoIlegible); a version or format failure is the
// loader's text alone, unless the loader named the entry at fault on further lines: then the
// path follows them.
std::string textoFalloCarga(const Traduccion& t, std::string_view fallo, const std::string& ruta);

// The numbers shown after "Causa: código " for a failure that no step expects.
enum class FalloInesperado { memoria = 1, sistema = 2, otro = 3 };

// Loads the document at the path into the program's view and graph table (cargarDocumento)
// and puts the evaluator into the document's angle unit.
bool cargarDocumento(Programa& programa, const std::filesystem::path& ruta, std::string& fallo);

// Asks for an existing document and loads it into the view and the graph table. On success
// the document's name and path become the current ones. A cancelled dialog changes nothing;
// a failed load shows the loader's failure text and changes nothing either: graphs, view,
// name and path stay those of the document before.
bool abrirDocumento(Programa& programa, DialogoArchivo& dialogo, Mensajes& mensajes);

// Writes the view and the graphs to the current document's path; a new document (no name)
// goes through guardarDocumentoComo. Whether the document was written.
bool guardarDocumento(Programa& programa, DialogoArchivo& dialogo, Mensajes& mensajes);

// Asks for a path, makes it the current document's and writes it there. Whether the
// document was written; a cancelled dialog changes nothing.
bool guardarDocumentoComo(Programa& programa, DialogoArchivo& dialogo, Mensajes& mensajes);

// Before the graphs are discarded ("Nuevo", open, exit): when graphs exist with changes not
// saved (Programa::modificado), asks whether to save them first. Whether the caller may go
// on: nothing to save, Discard, or a Save that wrote the document. Cancel, and a Save that
// failed or whose dialog was cancelled, answer false: the caller then changes nothing.
bool confirmarDescarte(Programa& programa, DialogoArchivo& dialogo, Mensajes& mensajes);

}  // namespace orv
