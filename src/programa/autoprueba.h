// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up self-test: one expression that exercises number reading, the decimal comma,
// degrees, application without parentheses and the factorial, end to end.
#pragma once

#include <string>

#include "engine/evaluador.h"
#include "i18n/traduccion.h"

namespace orv {

inline constexpr const char* expresionAutoprueba = "log(x*10-0,2)+sen(90)+sig x!";
inline constexpr const char* equisAutoprueba = "10,2E-1";

// Whether the evaluator computes the self-test expression as exactly 3. On failure
// `detalle` holds the evaluation's failure text (empty when it gave a wrong value).
bool pruebaEvaluador(Evaluador& evaluador, std::string& detalle);

// The message shown when the self-test fails, in the current language.
std::string mensajeAutoprueba(const Traduccion& t, const std::string& detalle);

}  // namespace orv
