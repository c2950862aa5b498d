// SPDX-License-Identifier: GPL-3.0-or-later
// Documents (".orv"): the exact text of a saved set of graphs and view settings, its writer
// and its reader.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/compilador.h"
#include "files/vista_principal.h"
#include "model/tabla_graficos.h"

namespace orv {

// Written after "Archivo creado con ORV - " in the first line; readers ignore it.
inline constexpr std::string_view direccionWebProducto = "https://orv.example.org/";

inline constexpr std::string_view extensionDocumento = ".orv";

// The loader's failure texts, in Spanish: the caller translates them.
inline constexpr std::string_view falloAbrirArchivo = "Error: No se pudo abrir el archivo.";
inline constexpr std::string_view falloVersion =
    "El archivo no es compatible con esta versión del programa.";
inline constexpr std::string_view falloFormato =
    "No es posible cargar las funciones en memoria porque el formato del archivo no es el "
    "esperado.";
// A document whose angle unit is none this program knows: falloFormato, then this line and
// the entry as written on the next one.
inline constexpr std::string_view falloUnidadAngulos =
    "La unidad de los ángulos de [VISTA PRINCIPAL] no es \"grados\" ni \"rad\":";

// Most entries one section may hold. A real section holds at most a dozen; the bound keeps
// the time of building a graph's parameter map, which grows with the square of its size,
// small for any input.
inline constexpr std::size_t limiteEntradasSeccion = 1000;

// Longest equation text (blanks included) of a graph, and of each equation of a parametric
// curve, that a document may hold. The editor's fields take at most 32 767 characters, and a
// text of more than four times the engine's limit without blanks compiles beyond that limit
// anyway (a code is never shorter than 2/7 of its text: "lngamma" becomes "0@"); the bound
// keeps a text of megabytes, which no window could show, out of the program.
inline constexpr std::size_t limiteEcuacion = 4 * limiteCodigo;

// The whole document text of the view and the graphs in use, "a" to "z", lines separated by
// CRLF, without a break after the last line. Values are written as held. A document in
// radians is of version 3.0: a reader of 2.x would draw it in degrees without a word, so it
// lists only 3.0 as compatible, which such a reader refuses; every other document is 2.8.
std::string escribirDocumento(const VistaPrincipal& vista, const TablaGraficos& graficos);

// The version marks: a document holding one anywhere, letter case ignored, is one that
// readers of that version read.
inline constexpr std::string_view marcaVersion2 = "versiones_compatibles=2.0";
inline constexpr std::string_view marcaVersion3 = "versiones_compatibles=3.0";

// Whether a text that is not blank holds the mark anywhere, letter case ignored: the check of
// every reader, each with its own mark.
bool contieneMarcaVersion(std::string_view texto, std::string_view marca);

// Whether the text is one this program reads: a document of 2.x or of 3.0.
bool versionCompatible(std::string_view texto);

// Reads the document at the path into the view and the graph table. The whole text is parsed
// before anything changes: on success the table holds exactly the document's graphs (their
// codes rebuilt by definirGrafico) and the view the values of the keys that the document
// gives; on failure both stay as they were and `fallo` holds falloAbrirArchivo, falloVersion
// or falloFormato. Besides the format's own failures, a graph fails with falloFormato when its
// compiled code would hold a line break (from control characters in its equation), as the next
// save could not write it; when a code is beyond what the engine computes (limiteCodigo), as
// the graph could never be drawn; when an equation is longer than limiteEcuacion; and when
// any of its texts holds a NUL, which no text document holds.
bool cargarDocumento(const std::filesystem::path& ruta, VistaPrincipal& vista,
                     TablaGraficos& graficos, std::string& fallo);

// The same for a text already read.
bool interpretarDocumento(std::string_view texto, VistaPrincipal& vista, TablaGraficos& graficos,
                          std::string& fallo);

}  // namespace orv
