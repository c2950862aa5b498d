// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules shared by the windows' numeric fields: the key filter, the reading of a
// field's text as a number, the display name of a field and the checks that accumulate
// their complaints in one error text.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"

namespace orv {

// Whether a key typed into a numeric field reaches it, judged on the text the field held
// before the key. Distance fields (steps, radius, semi-axes, ...) refuse the minus sign.
// Neither the caret nor a selection the key would replace is looked at.
bool filtrarTeclaNumerica(char16_t tecla, std::string_view texto, bool rechazarMenos);

// The part of a field's text a typed key replaces: bytes of the UTF-8 text.
struct Seleccion {
    std::size_t desde = 0;
    std::size_t largo = 0;
};

// The text a key typed over a selection is judged on: the field's text without the selected
// part, the one that remains once the key replaces it ("-" typed over a selected "-7" is the
// first minus of the new text).
std::string sinSeleccion(std::string_view texto, Seleccion seleccion);

// The number a field's text stands for: the whole text, outer blanks aside, read as one
// number of the expression language (sign, digits with "," or "." as the decimal separator,
// an optional exponent). False for any other text, the empty one included.
bool valorNumerico(std::string_view texto, double& valor);
bool esNumerico(std::string_view texto);

// A label's caption as the name of its field in messages: without "=", "<" and ">" and
// without outer blanks, so "Radio=" gives "Radio" and "<= t <=" gives "t".
std::string nombreCampo(std::string_view leyenda);

// A field as the checks see it: its text and its display name (nombreCampo of the caption
// of the label beside it, in the language shown at that moment).
struct Campo {
    std::string_view texto;
    std::string nombre;
};

// Each check returns whether its fields passed and, when they did not, appends its block to
// the error text; every check runs to its end whatever the earlier ones found. Texts are
// translated piece by piece; line breaks are CR LF.

// Passes when the text is not blank. Afterwards, pass or fail, a line break is added to an
// error text that is not empty.
bool verificarVacio(const Campo& campo, const Traduccion& t, std::string& error);
// Passes when the expression language's parenthesis test accepts the text.
bool verificarParentesis(const Campo& campo, const Traduccion& t, std::string& error);
// Passes when the text contains the letter in either case.
bool validarParametro(std::string_view texto, char letra, const Traduccion& t, std::string& error);
// Passes when both are numeric and the upper value is strictly the greater. The two names
// are written once when both fields share one label.
bool validarCrecientes(const Campo& inferior, const Campo& superior, const Traduccion& t,
                       std::string& error);
// Passes when every field is numeric; the block lists the others in order.
bool validarNumericos(std::span<const Campo> campos, const Traduccion& t, std::string& error);
// Passes when every field is numeric and not below zero (zero passes).
bool validarPositivos(std::span<const Campo> campos, const Traduccion& t, std::string& error);
// Passes when the step moves the value from each end of the range, as the plot's value
// texts of 15 digits see it: a step of 0, or one too small for the range (1E-300 on 0..360),
// would stop the sampling at its first value or run it without end. Fields that are not
// numbers, a step below zero or a range that does not increase are left to the checks above.
bool validarAvance(const Campo& inicio, const Campo& fin, const Campo& paso, const Traduccion& t,
                   std::string& error);

// Passes when no field holds 0, in the block of validarPositivos: a distance that divides.
bool validarNoNulos(std::span<const Campo> campos, const Traduccion& t, std::string& error);
// Passes when the value of every numeric field, put through the operation that building the
// graph applies to it (a square, a double), stays within the double range: beyond it every
// point of the curve would fail. A field that is not numeric or below zero is left to the
// checks above.
bool validarOperables(std::span<const Campo> campos, double (*operacion)(double),
                      const Traduccion& t, std::string& error);
// The same with an operation of its own for each field, in one block. A coordinate is
// checked whatever its sign; a distance below zero is left to validarPositivos.
struct CampoOperable {
    Campo campo;
    double (*operacion)(double);
    bool distancia = true;
};
bool validarOperables(std::span<const CampoOperable> campos, const Traduccion& t,
                      std::string& error);
// The block of validarOperables for fields found too big together, by the caller.
void listarNoOperables(std::span<const Campo> campos, const Traduccion& t, std::string& error);

}  // namespace orv
