// SPDX-License-Identifier: GPL-3.0-or-later
// The decomposition of a code: the text is split at its lowest-ranked operator again and
// again, exactly as the text-rewriting rules of the language say, but only once per code
// text. The result is a postfix program over numbers that replays those rules for any
// value of x, t and p without looking at the text again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/biblioteca.h"

namespace orv {

// Deepest nesting of parentheses the engine accepts; no real expression comes near it.
inline constexpr int limiteAnidamiento = 1000;

enum class Instr : std::uint8_t {
    constante,  // push valor (NaN: a number text beyond double range, which fails when read)
    x,
    t,
    p,
    suma,
    resta,
    division,
    divisionEntera,
    producto,
    funcion,
    potencia,
    postfija,
    falloElemento,  // fail: "No se entiende el elemento" with the text of [inicio, inicio+largo)
    falloUsuario,   // fail: an operand that is still not a number
};

// Where the right operand of an operator comes from: the stack, or a leaf folded into the
// operator (the right operand is reduced just before the operator, so nothing can happen
// in between).
enum class Operando : std::uint8_t { pila, constante, x, t, p };

struct Paso {
    Instr instr;
    Operando derecho = Operando::pila;  // operators: their right operand; valor if constante
    bool funcionFija = false;  // "@" after a number: numero is the function, nothing pushed
    std::uint32_t inicio = 0;  // falloElemento: the element's place in the text
    std::uint32_t largo = 0;
    double valor = 0;
    double numero = 0;  // the function number, rounded to a whole number
};

class Descomposicion {
  public:
    // Works out the decomposition of a code (references already expanded) whose angles are
    // in `unidad`: steps of written numbers are worked out in it, and every evaluation of
    // the steps uses it, whichever evaluator runs them.
    explicit Descomposicion(std::string codigo, UnidadAngulo unidad = UnidadAngulo::grados);

    const std::string& codigo() const { return codigo_; }
    const std::vector<Paso>& pasos() const { return pasos_; }
    std::size_t profundidadPila() const { return profundidadPila_; }
    bool usaX() const { return usaX_; }
    UnidadAngulo unidadAngulo() const { return unidad_; }
    double aRadianes() const { return factorAngulo(unidad_); }
    // Set when the code is beyond the limits: every evaluation fails with Fallo::limite.
    bool excedeLimite() const { return excedeLimite_; }
    std::string_view texto(const Paso& p) const {
        return std::string_view(codigo_).substr(p.inicio, p.largo);
    }

  private:
    bool plegarConstantes(const Paso& op);

    std::string codigo_;
    UnidadAngulo unidad_;
    std::vector<Paso> pasos_;
    std::size_t profundidadPila_ = 0;
    bool usaX_ = false;
    bool excedeLimite_ = false;
};

// The text rules themselves, on views of the code; exposed for tests.
bool encerrado(std::string_view s);
std::string_view quitarParentesis(std::string_view s);
bool esNumero(std::string_view s);
struct Division {
    std::string_view izquierda, derecha;
    char operador = 0;  // 0: no operator outside parentheses
};
Division dividir(std::string_view s);

}  // namespace orv
