// SPDX-License-Identifier: GPL-3.0-or-later
// The document type's association in the freedesktop form: a shared-mime-info type, a
// desktop entry that opens documents of the type in the program, and the default
// application of the type in mimeapps.list. Plain texts, written by the desktop services.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/escritorio.h"

namespace orv {

// "application/x-orv" for the class "orv"; its icon's name is "application-x-orv".
std::string tipoMime(const TipoDocumento& tipo);
std::string iconoMime(const TipoDocumento& tipo);
// The desktop entry's file name, which is also its id: "orv.desktop".
std::string idEntrada(const TipoDocumento& tipo);

// One argument of an Exec line: quoted only when it holds a reserved character (a blank,
// a quote, "$", ...), with '"', '`', '$' and '\' escaped inside the quotes, '%' doubled, then
// escaped as a desktop entry's string value ('\' doubled, line breaks and tabs as "\n",
// "\r", "\t"). Plain paths stay unquoted, as the simpler readers of Exec lines expect.
// Nothing for an empty text, one that is not UTF-8 or one that holds a NUL.
std::optional<std::string> argumentoExec(std::string_view argumento);

// The desktop entry: Exec runs the program with the document's path ("%f",
// one path passed whole, blanks and all). The unlocalised texts are in the language chosen,
// the other language's stand under its code. Nothing when the program's path cannot be put
// in an Exec line.
std::optional<std::string> entradaEscritorio(const TipoDocumento& tipo);

// The shared-mime-info type: glob "*" + extension, the description in the language chosen
// and, translated, in the other one, the document icon, a subclass of plain text.
std::string paqueteMime(const TipoDocumento& tipo);

// mimeapps.list with the entry as the default application of the MIME type: the line of that
// type in [Default Applications] replaced, or added (with the group when it is missing);
// every other line kept as it was.
std::string conPorDefecto(std::string_view mimeapps, std::string_view tipoMime,
                          std::string_view idEntrada);

// The user's folders for data ($XDG_DATA_HOME, else ~/.local/share) and configuration
// ($XDG_CONFIG_HOME, else ~/.config); a variable that is not an absolute path is ignored.
// Empty when neither it nor $HOME gives a folder.
std::filesystem::path carpetaDatosUsuario();
std::filesystem::path carpetaConfiguracionEscritorio();

}  // namespace orv
