// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/descomposicion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/compilador.h"
#include "engine/lenguaje.h"
#include "engine/numeros.h"
#include "engine/pasos.h"

namespace orv {

// Looks at the two end characters alone, so "(a)+(b)" passes too. quitarParentesis therefore
// checks the balance of the inside before it takes a pair away.
bool encerrado(std::string_view s) {
    return !s.empty() && s.front() == '(' && s.back() == ')';
}

bool esNumero(std::string_view s) {
    return !encerrado(s) && formaNumerica(s);
}

// Strips outer pairs one by one: "((x))" goes to "(x)" and then to "x", while "(a)+(b)" comes back
// whole because "a)+(b" is not balanced. The result is a view into the same text as `s`, which the
// element positions rely on.
std::string_view quitarParentesis(std::string_view s) {
    if (!encerrado(s)) return s;
    const std::size_t largo = s.size();
    std::size_t i = 0;
    std::string_view interior;
    std::string_view w;
    // Each round shortens `interior` by two characters, and a text of one character or none is not
    // enclosed, so the loop ends before the subtraction of lengths can wrap.
    do {
        ++i;
        interior = s.substr(i - 1, largo - 2 * (i - 1));
        if (largo > 2 * i) w = s.substr(i, largo - 2 * i);
    } while (encerrado(interior) && parentesisBalanceados(w));
    return interior;
}

// Finds the operator that is applied last. Without an operator outside parentheses, both sides
// stay empty and `operador` stays 0.
Division dividir(std::string_view s) {
    int mejor = 9;
    std::size_t posicion = std::string_view::npos;
    int profundidad = 0;
    // Read from the right, with a strict comparison below, the rightmost of equally ranked
    // operators wins. "5-3-1" splits into "5-3" and "1", which gives 1 and not 3. Inside
    // parentheses the depth is negative here; what counts is whether it is 0.
    for (std::size_t k = s.size(); k-- > 0;) {
        const char c = s[k];
        if (c == '(') {
            ++profundidad;
        } else if (c == ')') {
            --profundidad;
        } else {
            const int r = rangoOperador(c);
            if (r != 0 && profundidad == 0 && r < mejor) {
                mejor = r;
                posicion = k;
            }
        }
    }
    Division d;
    if (posicion == std::string_view::npos) return d;
    d.izquierda = quitarParentesis(s.substr(0, posicion));
    d.derecha = quitarParentesis(s.substr(posicion + 1));
    d.operador = s[posicion];
    return d;
}

namespace {

Instr instruccionDe(char op) {
    switch (op) {
        case '+':
            return Instr::suma;
        case '-':
            return Instr::resta;
        case '\\':
            return Instr::divisionEntera;
        case '/':
            return Instr::division;
        case '*':
            return Instr::producto;
        case '@':
            return Instr::funcion;
        case '^':
            return Instr::potencia;
        default:
            return Instr::postfija;
    }
}

int anidamiento(std::string_view s) {
    int nivel = 0;
    int maximo = 0;
    for (char c : s) {
        if (c == '(') maximo = std::max(maximo, ++nivel);
        if (c == ')') --nivel;
    }
    return maximo;
}

}  // namespace

// A step whose operands are numbers written in the code gives the same value for every x,
// t and p: it is worked out now and stands as one number. A step that would fail is kept,
// so that it fails where and when the rules say.
bool Descomposicion::plegarConstantes(const Paso& op) {
    if (op.derecho != Operando::constante) return false;
    const bool izquierdaEnPila = !op.funcionFija;
    // In postfix order an operand that ends in a push is that push alone, so a constant as last
    // step is the whole left operand. Thus "2*3*x" becomes 6*x, but "x*2*3" keeps both products.
    if (izquierdaEnPila && (pasos_.empty() || pasos_.back().instr != Instr::constante))
        return false;
    const double a = izquierdaEnPila ? pasos_.back().valor : op.numero;
    const double b = op.valor;
    // A written number beyond double range is held as NaN; its step stays in the program and fails
    // when evaluated.
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    double r = 0;
    char operador = 0;
    int funcion = 0;
    if (calcularPaso(op, a, b, r, operador, funcion, aRadianes()) != Fallo::ninguno ||
        !std::isfinite(r))
        return false;
    // The same rounding that Evaluador::ejecutar gives each result, so a folded step and an
    // evaluated one yield the same number. Rounding can itself pass the double range, hence the
    // second test.
    r = redondear15(r);
    if (!std::isfinite(r)) return false;
    // A fixed function number was not pushed as a step, so there is no left operand to remove.
    if (izquierdaEnPila) pasos_.pop_back();
    pasos_.push_back({Instr::constante, Operando::pila, false, 0, 0, r});
    return true;
}

Descomposicion::Descomposicion(std::string codigo, UnidadAngulo unidad)
    : codigo_(std::move(codigo)), unidad_(unidad) {
    // Returning here leaves the program empty; an evaluator has to ask excedeLimite() before it
    // runs the steps.
    if (codigo_.size() > limiteCodigo || anidamiento(codigo_) > limiteAnidamiento) {
        excedeLimite_ = true;
        return;
    }
    const std::string_view todo = codigo_;
    // Steps keep offsets instead of views, so they stay valid when the object and its string are
    // copied or moved.
    auto lugar = [&](std::string_view v) {
        return static_cast<std::uint32_t>(v.data() - todo.data());
    };

    // Work list instead of recursion: a long chain of operators is as deep as it is long.
    struct Tarea {
        std::string_view texto;
        // `reducir` breaks a text down, `operar` emits an operator once its operands are done, and
        // `cero` supplies the left operand of a unary sign.
        enum { reducir, operar, cero } que = reducir;
        char operador = 0;
        bool funcionFija = false;
        double numero = 0;
    };
    std::vector<Tarea> pendientes;
    pendientes.push_back({todo});

    while (!pendientes.empty()) {
        // A copy, because pop_back destroys the entry and later pushes may move the list.
        const Tarea tarea = pendientes.back();
        pendientes.pop_back();
        if (tarea.que == Tarea::operar) {
            Paso op{instruccionDe(tarea.operador)};
            op.funcionFija = tarea.funcionFija;
            op.numero = tarea.numero;
            // A leaf as right operand is the step just before: fold it in.
            const Paso& ultimo = pasos_.back();
            // The right operand has left at least one step, so back() exists. A compound one ends
            // in an operator or a failure and stays on the stack.
            switch (ultimo.instr) {
                case Instr::constante:
                    op.derecho = Operando::constante;
                    break;
                case Instr::x:
                    op.derecho = Operando::x;
                    break;
                case Instr::t:
                    op.derecho = Operando::t;
                    break;
                case Instr::p:
                    op.derecho = Operando::p;
                    break;
                default:
                    break;
            }
            if (op.derecho != Operando::pila) {
                // Read before pop_back, since `ultimo` refers to the step being removed.
                op.valor = ultimo.valor;
                pasos_.pop_back();
            }
            if (plegarConstantes(op)) continue;
            pasos_.push_back(op);
            continue;
        }
        if (tarea.que == Tarea::cero) {
            // The default value 0 is the operand: "-x" is worked out as 0-x.
            pasos_.push_back({Instr::constante});
            continue;
        }
        std::string_view s = tarea.texto;
        if (!esNumero(s)) {
            if (encerrado(s)) s = quitarParentesis(s);
        }
        // Tested again because the parentheses may have hidden a number, as in "(5)".
        if (esNumero(s)) {
            double v = 0;
            if (!leerNumero(s, v)) v = std::numeric_limits<double>::quiet_NaN();
            pasos_.push_back({Instr::constante, Operando::pila, false, 0, 0, v});
            continue;
        }
        if (s.size() == 1 && (s[0] == 'x' || s[0] == 't' || s[0] == 'p' || s[0] == 'e')) {
            switch (s[0]) {
                case 'x':
                    // Lets the evaluator skip the rounding of x for codes that do not use it.
                    usaX_ = true;
                    pasos_.push_back({Instr::x});
                    break;
                case 't':
                    pasos_.push_back({Instr::t});
                    break;
                case 'p':
                    pasos_.push_back({Instr::p});
                    break;
                default:
                    pasos_.push_back({Instr::constante, Operando::pila, false, 0, 0, constanteE});
                    break;
            }
            continue;
        }
        const Division d = dividir(s);
        const bool unario =
            (d.operador == '+' || d.operador == '-') && !d.derecha.empty() && d.izquierda.empty();
        // Failures become steps instead of stopping the work, so the first one in evaluation order
        // is reported: "(1/0)+q" fails for its divisor before "q" is reached.
        if (!unario && d.izquierda.empty() && d.derecha.empty()) {
            pasos_.push_back({Instr::falloElemento, Operando::pila, false, lugar(s),
                              static_cast<std::uint32_t>(s.size())});
            continue;
        }
        // One side has no text, as in "3*".
        if (!unario && (d.izquierda.empty() || d.derecha.empty())) {
            pasos_.push_back({Instr::falloUsuario});
            continue;
        }
        // Operands in the order the rules reduce them: left, then right. A function number
        // written as a number is known now; reading it can neither fail nor change anything.
        Tarea operar{{}, Tarea::operar, d.operador};
        double numero = 0;
        const bool fija =
            d.operador == '@' && esNumero(d.izquierda) && leerNumero(d.izquierda, numero);
        if (fija) {
            operar.funcionFija = true;
            operar.numero = redondearEntero(numero);
        }
        // The list is last in, first out: operator, right and left go in so that left, right and
        // operator come out. A fixed function number travels in `operar`, so its text is not
        // queued.
        pendientes.push_back(operar);
        pendientes.push_back({d.derecha});
        if (unario)
            pendientes.push_back({{}, Tarea::cero});
        else if (!fija)
            pendientes.push_back({d.izquierda});
    }

    // Deepest stack the steps need.
    std::size_t pila = 0;
    // Replays the pushes and pops without values. x*(x+1) needs two places: two pushes of x, a sum
    // that folds in its 1, and the product. Operands are counted before their operator, so the
    // unsigned count does not go below zero.
    for (const Paso& p : pasos_) {
        switch (p.instr) {
            case Instr::constante:
            case Instr::x:
            case Instr::t:
            case Instr::p:
            case Instr::falloElemento:  // stands for the operand it fails in
            case Instr::falloUsuario:
                ++pila;
                break;
            default:
                // Pops one or two operands (none of a fixed function number), pushes one.
                pila -= (p.funcionFija ? 0u : 1u) + (p.derecho == Operando::pila ? 1u : 0u);
                ++pila;
                break;
        }
        profundidadPila_ = std::max(profundidadPila_, pila);
    }
}

}  // namespace orv
