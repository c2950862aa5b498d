// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/autoprueba.h"

#include "engine/numeros.h"

namespace orv {

namespace {

// The test's expression holds sen(90), which is 1 only in degrees: it runs in degrees whatever
// unit the evaluator is in, and leaves that unit as it found it.
class EnGrados {
  public:
    explicit EnGrados(Evaluador& e) : e_(e), antes_(e.unidadAngulo()) {
        e_.fijarUnidadAngulo(UnidadAngulo::grados);
    }
    ~EnGrados() { e_.fijarUnidadAngulo(antes_); }
    EnGrados(const EnGrados&) = delete;
    EnGrados& operator=(const EnGrados&) = delete;

  private:
    Evaluador& e_;
    UnidadAngulo antes_;
};

}  // namespace

bool pruebaEvaluador(Evaluador& evaluador, std::string& detalle) {
    detalle.clear();
    const EnGrados enGrados(evaluador);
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
