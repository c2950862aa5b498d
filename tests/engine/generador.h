// SPDX-License-Identifier: GPL-3.0-or-later
// Random codes for differential tests: well-formed expressions of every element of the
// language, some of them damaged on purpose.
#pragma once

#include <random>
#include <string>

namespace orv::prueba {

// Builds a code as a random tree written straight to text: expresion() picks a depth, nodo()
// combines smaller codes down to the leaves of hoja(), and danar() spoils about one result in ten.
// Every choice draws from the one engine azar_, so a code depends on the seed and on all the draws
// before it; adding or removing a draw changes every later code.
class Generador {
  public:
    explicit Generador(unsigned semilla) : azar_(semilla) {}

    std::string expresion() {
        std::string s = nodo(static_cast<int>(entre(0, 5)));
        if (entre(0, 9) == 0) danar(s);
        return s;
    }

  private:
    // Both ends are included and a must not exceed b.
    std::size_t entre(std::size_t a, std::size_t b) {
        return std::uniform_int_distribution<std::size_t>(a, b)(azar_);
    }
    template <std::size_t N>
    const char* uno(const char* const (&lista)[N]) {
        return lista[entre(0, N - 1)];
    }

    // The repeated "x" makes the variable likelier than any other leaf. Both decimal separators
    // appear, along with numbers that overflow or underflow, references to other graphs, and
    // leaves that are not valid operands, such as "" and "ab", so even an undamaged code may fail.
    std::string hoja() {
        static const char* const hojas[] = {"x",
                                            "x",
                                            "x",
                                            "t",
                                            "p",
                                            "e",
                                            "pi",
                                            "P i",
                                            "2pi",
                                            "0",
                                            "1",
                                            "2",
                                            "3",
                                            "0,5",
                                            "2.5",
                                            "10",
                                            "170",
                                            "171",
                                            "1e3",
                                            "2e-3",
                                            "1,5E+2",
                                            "0,1",
                                            "1e999",
                                            "1e-999",
                                            "90",
                                            "180",
                                            "-1",
                                            "+2",
                                            "0,333333333333333",
                                            "123456789012345678",
                                            "f(x)",
                                            "g(x)",
                                            "h(x-1)",
                                            "f(2)",
                                            "q(x)",
                                            "2x",
                                            "",
                                            "()",
                                            "ab"};
        return uno(hojas);
    }

    std::string nodo(int profundidad) {
        // The depth falls by one at each level, which ends the recursion; the chance of one in
        // seven of stopping early gives uneven trees.
        if (profundidad <= 0 || entre(0, 6) == 0) return hoja();
        static const char* const operadores[] = {"+", "-", "*", "/", "\\", "^"};
        static const char* const funciones[] = {"lngamma", "gamma", "abs",   "sig",  "ln",  "log",
                                                "exp",     "raiz2", "raiz3", "inv",  "sen", "cos",
                                                "tan",     "atn",   "sin",   "sqrt", "sgn", "trpl"};
        switch (entre(0, 7)) {
            case 0:
            case 1:
            case 2:
                // No parentheses are added, so the grouping is left to the operators' precedence.
                // The language does not fix which operand draws first, so a seed is sure to repeat
                // its codes only with the same build.
                return nodo(profundidad - 1) + uno(operadores) + nodo(profundidad - 1);
            case 3:
                return std::string(uno(funciones)) + "(" + nodo(profundidad - 1) + ")";
            case 4:
                return std::string(uno(funciones)) + " " + nodo(profundidad - 1);
            case 5:
                return "(" + nodo(profundidad - 1) + ")";
            case 6:
                return nodo(profundidad - 1) + "!";
            default:
                return "-" + nodo(profundidad - 1);
        }
    }

    // Among the pieces are "3@" and "#0", the operator forms that the evaluator uses for functions
    // and factorials, so these also turn up where no name or "!" produced them.
    void danar(std::string& s) {
        static const char* const piezas[] = {"(", ")", "@",  "#",  "!",  "-",  "^", "e", ",",
                                             "5", "x", "f(", "#0", "3@", "\\", "*", " "};
        const std::size_t veces = entre(1, 3);
        for (std::size_t i = 0; i < veces; ++i) {
            // The position may be one past the end, which is right for appending but not for
            // erasing; an empty text therefore always gets an insertion.
            const std::size_t lugar = entre(0, s.size());
            if (entre(0, 1) == 0 && lugar < s.size())
                s.erase(lugar, 1);
            else
                s.insert(lugar, uno(piezas));
        }
    }

    std::mt19937 azar_;
};

}  // namespace orv::prueba
