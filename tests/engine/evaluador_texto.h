// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator as the language defines it, step by step on texts: every operand is
// reduced to its value text and read back. Slow and plain; the fast evaluator must give
// the same values and the same failure texts for every code.
#pragma once

#include <string>
#include <string_view>

#include "engine/compilador.h"
#include "i18n/traduccion.h"

namespace orv::prueba {

class EvaluadorTexto {
  public:
    EvaluadorTexto(const Traduccion& t, const FuenteGraficos& g) : t_(t), g_(g) {}

    void fijarT(double v);
    void fijarP(double v);
    bool evaluar(double x, std::string_view codigo, double& resultado, std::string& mensaje);

  private:
    void reducir(std::string& s);
    std::string aplicarOperador(const std::string& izquierda, const std::string& derecha,
                                char operador);
    std::string texto(double v);
    double numero(const std::string& s);
    void error(std::string mensaje);

    const Traduccion& t_;
    const FuenteGraficos& g_;
    std::string valorX_, valorT_, valorP_ = "0";
    bool hayError_ = false;
    std::string mensajeError_;
};

}  // namespace orv::prueba
