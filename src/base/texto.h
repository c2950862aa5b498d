// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers of every floor: blanks at the ends of a text, ASCII case folding (the
// language and the files are ASCII where case matters; other bytes stay as they are), UTF-8
// validity and XML escaping.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

// The text without the spaces at its ends; a tab is a character like any other. The
// language's blank is the space alone: the compiler drops spaces, not tabs.
std::string_view sinEspaciosExteriores(std::string_view texto);

// The text without the spaces and tabs at its ends, as a line of a settings, help or
// parameter text is read.
std::string_view sinBlancosExteriores(std::string_view texto);

// A line of a text split at LF: spaces and tabs off its start, spaces, tabs and the CR of a
// CRLF off its end.
std::string_view sinBlancosDeLinea(std::string_view linea);

// The text with every space removed, wherever it stands.
std::string sinEspacios(std::string_view texto);

// 'A' to 'Z' to 'a' to 'z', and the other way; every other byte unchanged.
constexpr char minusculaAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char mayusculaAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string minusculasAscii(std::string_view texto);
std::string mayusculasAscii(std::string_view texto);

// Whether the texts are the same but for the case of ASCII letters.
bool igualSinMayusculas(std::string_view a, std::string_view b);

// Whether the bytes are UTF-8: no overlong form, surrogate or value beyond Unicode.
bool esUtf8Valido(std::string_view s);

// The length in bytes of the UTF-8 character that starts at byte i (1 for ASCII), or 0 when
// the bytes there are not one (a continuation byte, a cut or overlong form, i past the end).
std::size_t largoCaracterUtf8(std::string_view s, std::size_t i);

// The text for XML or HTML character data and attribute values: "&", "<", ">" and '"' as
// their entities.
std::string textoXml(std::string_view texto);

}  // namespace orv
