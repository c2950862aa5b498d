// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluador_texto.h"

#include <cmath>

#include "engine/biblioteca.h"
#include "engine/descomposicion.h"
#include "engine/evaluador.h"
#include "engine/lenguaje.h"
#include "engine/numeros.h"

namespace orv::prueba {

namespace {
// Unwinds the whole recursion of reducir() at once when a value has no finite number text;
// evaluar() catches it and answers with the message about values too large.
struct FalloNumerico {};
}  // namespace

std::string EvaluadorTexto::texto(double v) {
    if (!std::isfinite(v)) throw FalloNumerico{};
    return aTexto(v);
}

double EvaluadorTexto::numero(const std::string& s) {
    double v = 0;
    if (!aNumero(s, v)) throw FalloNumerico{};
    return v;
}

void EvaluadorTexto::error(std::string mensaje) {
    hayError_ = true;
    mensajeError_ = std::move(mensaje);
}

// An infinite or NaN t is kept as "inf", which numero() cannot read, so a code fails when it uses
// t and is unaffected when it does not.
void EvaluadorTexto::fijarT(double v) {
    valorT_ = std::isfinite(v) ? aTexto(v) : "inf";
}
void EvaluadorTexto::fijarP(double v) {
    valorP_ = std::isfinite(v) ? aTexto(v) : "inf";
}

bool EvaluadorTexto::evaluar(double x, std::string_view codigo, double& resultado,
                             std::string& mensaje) {
    valorX_ = std::isfinite(x) ? aTexto(x) : "inf";
    try {
        bool excedido = false;
        std::string s = expandirReferencias(codigo, g_, &excedido);
        if (excedido || codigo.size() > limiteCodigo) {
            mensaje = textoDeFallo(t_, Fallo::limite);
            return false;
        }
        Descomposicion d(s);
        if (d.excedeLimite()) {
            mensaje = textoDeFallo(t_, Fallo::limite);
            return false;
        }
        // The flag outlives a call: left set by an earlier code, it would make reducir() skip its
        // work and the old message would be reported again.
        hayError_ = false;
        reducir(s);
        if (hayError_) {
            mensaje = mensajeError_;
            return false;
        }
        resultado = numero(s);
        return true;
    } catch (FalloNumerico&) {
        mensaje = t_.traducir("Valores demasiado grandes para operar.");
        return false;
    }
}

// Replaces s by its value text, reducing the operands first. Once hayError_ is set the remaining
// calls do nothing, so the first message is the one reported. The early returns for x, t and p
// pass the stored text on unchecked; an "inf" among them is stopped later by numero().
void EvaluadorTexto::reducir(std::string& s) {
    if (!esNumero(s) && !hayError_) {
        if (encerrado(s)) {
            s = std::string(quitarParentesis(s));
            if (esNumero(s)) return;
        }
        if (s == "x") {
            s = valorX_;
            return;
        }
        if (s == "t") {
            s = valorT_;
            return;
        }
        if (s == "p") {
            s = valorP_;
            return;
        }
        if (s == "e") {
            s = aTexto(constanteE);
            return;
        }
        const Division d = dividir(s);
        std::string izquierda(d.izquierda), derecha(d.derecha);
        // A leading sign has no left operand: with x = 3, "-x" becomes 0 - 3 and gives "-3".
        if ((d.operador == '+' || d.operador == '-') && !derecha.empty() && izquierda.empty())
            izquierda = "0";
        // With one side empty, as in "2*", neither branch runs; s stays unreduced and the check at
        // the end reports funcionUsuario.
        if (izquierda.empty() && derecha.empty()) {
            error(t_.traducir("Error: No se entiende el elemento: ") + "'" + s + "'");
        } else if (!izquierda.empty() && !derecha.empty() && !hayError_) {
            reducir(izquierda);
            reducir(derecha);
            s = aplicarOperador(izquierda, derecha, d.operador);
        }
    }
    if (!esNumero(s) && !hayError_) error(textoDeFallo(t_, Fallo::funcionUsuario));
}

// Operands are read from their texts and the result goes back through texto(), so each step
// carries 15 digits at most: 1/3 goes on as 0,333333333333333, and three times that gives
// 0,999999999999999, not 1.
std::string EvaluadorTexto::aplicarOperador(const std::string& izquierda,
                                            const std::string& derecha, char operador) {
    if (hayError_) return {};
    const double a = numero(izquierda);
    const double b = numero(derecha);
    double r = 0;
    Fallo f = Fallo::ninguno;
    int funcion = 0;
    switch (operador) {
        case '+':
            r = a + b;
            break;
        case '-':
            r = a - b;
            break;
        case '*':
            r = a * b;
            break;
        case '^':
            r = potencia(a, b);
            break;
        case '/':
        case '\\':
            if (b == 0) {
                error(textoDeFallo(t_, Fallo::denominador, {}, operador));
                return {};
            }
            if (operador == '/')
                r = a / b;
            else
                f = divisionEntera(a, b, r);
            break;
        case '@': {
            // The left operand is the function's number and the right one its argument. The range
            // is tested on the double, because converting one that does not fit an int is
            // undefined.
            const double n = redondearEntero(a);
            if (n < 0 || n > 17) {
                f = Fallo::sintaxis;
                break;
            }
            funcion = static_cast<int>(n);
            f = aplicarFuncion(funcion, b, r);
            break;
        }
        // The factorial's argument is on the left; the right side must round to 0. 170! is the
        // largest factorial that fits a double.
        case '#':
            if (redondearEntero(b) != 0)
                f = Fallo::sintaxis;
            else if (a < 0)
                f = Fallo::factorialNegativo;
            else if (a > 170)
                f = Fallo::factorialGrande;
            else
                r = factorial(a);
            break;
    }
    if (f == Fallo::numerico) throw FalloNumerico{};
    if (f != Fallo::ninguno) {
        error(textoDeFallo(t_, f, {}, 0, funcion));
        return {};
    }
    return texto(r);
}

}  // namespace orv::prueba
