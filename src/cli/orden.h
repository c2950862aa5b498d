// SPDX-License-Identifier: GPL-3.0-or-later
// orv-cli: the engine and the documents driven from a shell, for scripts and checks.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Runs one command line (without the program name). Returns the exit status: 0 success,
// 1 a failure of the engine or of a document, 2 bad arguments (the usage goes to err).
// `idioma` ("ES" or "EN") is the language of a command line without --lang. Output that
// cannot be written (a full disk, a closed pipe) is a failure, its cause on err in the
// command line's language.
int ejecutarOrden(const std::vector<std::string>& argumentos, std::ostream& out, std::ostream& err,
                  std::string_view idioma = "ES");

// The commands' names, in the order the usage lists them.
std::vector<std::string_view> nombresOrdenes();

}  // namespace orv
