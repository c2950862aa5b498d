// SPDX-License-Identifier: GPL-3.0-or-later
#include "programa/vista_entregada.h"

#include <cmath>
#include <string>
#include <variant>

#include "engine/numeros.h"

namespace orv {

namespace {

// Carries a plot view through the window map and back. escribirVista stores the numbers as double
// and the link as bool, but the reader accepts more: leerVista passes each entry through
// comoNumero, which converts by the type it finds. hayVista looks at xi alone, so a true result
// does not promise that leerVista will find the other keys it requires.
double comoNumero(const ValorParametro& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const bool* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
    if (const std::string* s = std::get_if<std::string>(&v)) {
        double d = 0;
        if (aNumero(*s, d)) return d;
    }
    return 0;
}

}  // namespace

void escribirVista(Parametros& p, const VistaEntregada& v) {
    p.set(parametro::xi, v.xi);
    p.set(parametro::xf, v.xf);
    p.set(parametro::yi, v.yi);
    p.set(parametro::yf, v.yf);
    p.set(parametro::mantener_prop, v.mantenerProporcion);
    p.set(parametro::definicion, v.definicion);
}

bool hayVista(const Parametros& p) {
    const ValorParametro* xi = p.find(parametro::xi);
    if (!xi) return false;
    // An infinite or NaN xi counts as no view, and so does an entry that is neither a number nor a
    // text.
    if (const double* d = std::get_if<double>(xi)) return std::isfinite(*d);
    const std::string* texto = std::get_if<std::string>(xi);
    return texto && !texto->empty();
}

VistaEntregada leerVista(const Parametros& p) {
    auto numero = [&](std::string_view clave) { return comoNumero(parametroExigido(p, clave)); };
    VistaEntregada v;
    v.xi = numero(parametro::xi);
    v.xf = numero(parametro::xf);
    v.yi = numero(parametro::yi);
    v.yf = numero(parametro::yf);
    v.definicion = numero(parametro::definicion);
    const ValorParametro* proporcion = p.find(parametro::mantener_prop);
    // The lookup uses find because this key is optional; true reads as -1, hence the test against
    // 0 rather than 1.
    v.mantenerProporcion = proporcion && comoNumero(*proporcion) != 0;
    return v;
}

}  // namespace orv
