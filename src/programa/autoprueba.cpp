// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/autoprueba.h"

#include "engine/numeros.h"

namespace orv {

bool pruebaEvaluador(Evaluador& evaluador, std::string& detalle) {
    detalle.clear();
    double x = 0;
    double tres = 0;
    if (!leerNumero(equisAutoprueba, x) || !leerNumero("3", tres)) return false;
    double resultado = 0;
    if (!evaluador.evaluarEcuacion(x, expresionAutoprueba, resultado)) {
        detalle = evaluador.mensajeError();
        return false;
    }
    return resultado == tres;
}

std::string mensajeAutoprueba(const Traduccion& t, const std::string& detalle) {
    return t.traducir(
               "Error: Se ha detectado un problema al probar alguna función en su "
               "sistema.\r\nConsecuencia: NO se puede iniciar el programa.\r\n\r\nDetalles de "
               "la prueba:") +
           "\r\n" + detalle;
}

}  // namespace orv
