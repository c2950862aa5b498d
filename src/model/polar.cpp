// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/polar.h"

#include "base/texto.h"

namespace orv {

// Builds the parametric equations of a polar curve as text, and recognises such a curve later by
// rebuilding that text from the stored r and comparing. Writing and checking share the same two
// equation builders, so a change to their format also changes which stored graphs count as polar.
std::string ecuacionXPolar(std::string_view r) {
    // The parentheses keep a sum whole: "1+t" gives "(1+t)*cos(t)", where without them only t
    // would be multiplied.
    return "(" + std::string(sinEspaciosExteriores(r)) + ")*cos(t)";
}

std::string ecuacionYPolar(std::string_view r) {
    return "(" + std::string(sinEspaciosExteriores(r)) + ")*sen(t)";
}

std::string ecuacionPolar(std::string_view nombre, std::string_view r) {
    return std::string(nombre) + "[X(t)=" + ecuacionXPolar(r) + ";Y(t)=" + ecuacionYPolar(r) + "]";
}

MapaOrdenado<std::string> parametrosPolar(std::string_view r, std::string_view inicio,
                                          std::string_view fin, std::string_view variacion) {
    MapaOrdenado<std::string> m;
    m.set("ecuacion_xt", ecuacionXPolar(r));
    m.set("ecuacion_yt", ecuacionYPolar(r));
    m.set("inicio", std::string(inicio));
    m.set("fin", std::string(fin));
    m.set("variacion", std::string(variacion));
    m.set(clavePolarR, std::string(r));
    return m;
}

bool esPolar(const Grafico& g) {
    if (g.tipo != tipoParametrica) return false;
    const std::string* r = g.parametrosGrafico.find(clavePolarR);
    if (!r) return false;
    const std::string* x = g.parametrosGrafico.find("ecuacion_xt");
    const std::string* y = g.parametrosGrafico.find("ecuacion_yt");
    // The match is by exact text, so even one extra space in a stored equation makes the graph
    // plain parametric.
    return x && y && *x == ecuacionXPolar(*r) && *y == ecuacionYPolar(*r);
}

char iconoGrafico(const Grafico& g) {
    return esPolar(g) ? tipoPolar : g.tipo;
}

}  // namespace orv
