// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language: function names, operator ranks and the parenthesis test.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orv {

// Function names in the order of their numbers; the number is what a code holds.
inline constexpr std::array<std::string_view, 18> funcionesPrefijas = {
    "lngamma", "gamma", "abs", "sig", "ln",  "log", "exp",  "raiz2", "raiz3",
    "inv",     "sen",   "cos", "tan", "atn", "sin", "sqrt", "sgn",   "trpl"};

inline constexpr std::array<std::string_view, 1> funcionesPostfijas = {"!"};

// Operator characters by rank: the rank of a character is its position in this text (1 to
// 8), 0 for any other character.
inline constexpr std::string_view operadores = "+-\\/*@^#";

constexpr int rangoOperador(char c) {
    for (std::size_t i = 0; i < operadores.size(); ++i)
        if (operadores[i] == c) return static_cast<int>(i) + 1;
    return 0;
}

// Euler's number and pi as the language knows them: 15 significant digits.
inline constexpr double constanteE = 2.71828182845905;
inline constexpr double constantePi = 3.14159265358979;

// The name "pi" and the code that stands for it. The parentheses keep the digits from joining
// a digit or an exponent written next to the name ("2pi" fails as "2x" does, it does not
// read as 23,14...).
inline constexpr std::string_view nombrePi = "pi";
inline constexpr std::string_view codigoPi = "(3,14159265358979)";

// The parenthesis test of every expression field: the scan stops at the first empty pair
// "()" or as soon as more ")" than "(" have been seen; the text passes when both counts
// are equal at that point.
bool parentesisBalanceados(std::string_view texto);

}  // namespace orv
