// SPDX-License-Identifier: GPL-3.0-or-later
// One operator step of a decomposition on its two numbers: the checks of the operator, then
// its value, not yet rounded. The evaluator runs it for every sample; the decomposition runs
// it once for steps whose operands are all numbers written in the code.
#pragma once

#include "engine/biblioteca.h"
#include "engine/descomposicion.h"

namespace orv {

// On failure `operador` (a zero divisor) or `funcion` (a left domain) tell the text apart.
// `aRadianes`: factorAngulo of the unit in force.
inline Fallo calcularPaso(const Paso& paso, double a, double b, double& r, char& operador,
                          int& funcion, double aRadianes = factorAngulo(UnidadAngulo::grados)) {
    switch (paso.instr) {
        case Instr::suma:
            r = a + b;
            return Fallo::ninguno;
        case Instr::resta:
            r = a - b;
            return Fallo::ninguno;
        case Instr::producto:
            r = a * b;
            return Fallo::ninguno;
        case Instr::division:
            if (b == 0) {
                operador = '/';
                return Fallo::denominador;
            }
            r = a / b;
            return Fallo::ninguno;
        case Instr::divisionEntera:
            if (b == 0) {
                operador = '\\';
                return Fallo::denominador;
            }
            return divisionEntera(a, b, r);
        case Instr::potencia:
            r = potencia(a, b);
            return Fallo::ninguno;
        case Instr::funcion: {
            const double n = paso.funcionFija ? a : redondearEntero(a);
            if (!(n >= 0 && n <= 17)) return Fallo::sintaxis;
            funcion = static_cast<int>(n);
            return aplicarFuncion(funcion, b, r, aRadianes);
        }
        case Instr::postfija:
            if (redondearEntero(b) != 0) return Fallo::sintaxis;
            if (a < 0) return Fallo::factorialNegativo;
            if (a > 170) return Fallo::factorialGrande;
            r = factorial(a);
            return Fallo::ninguno;
        default:
            return Fallo::ninguno;
    }
}

}  // namespace orv
