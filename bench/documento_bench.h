// SPDX-License-Identifier: GPL-3.0-or-later
// The document the redraw and analysis benchmarks share: 26 graphs of every kind (functions,
// references, a sheaf, a parametric curve and the four conics).
#pragma once

#include <cstdint>
#include <string>

#include "model/mapa_ordenado.h"
#include "model/tabla_graficos.h"
#include "model/tipos_grafico.h"

namespace orv {

// Lets a conic's parameters be written as a braced map inside a definirGrafico call: valores is
// this function's own copy, agregarCodigosConica works on it, and the result becomes the argument.
inline MapaOrdenado<std::string> conica(char tipo, MapaOrdenado<std::string> valores) {
    agregarCodigosConica(obtenerTipo(tipo), valores);
    return valores;
}

inline void definirDocumento(TablaGraficos& g) {
    // Equations use the program's notation, with a decimal comma as in 0,01. References nest two
    // deep: r reads p and q, which in turn read a, b, c and f.
    const char* funciones[][2] = {
        {"a", "x"},
        {"b", "x^2-3"},
        {"c", "sen(x*30)*4"},
        {"d", "3*cos(x*20)+x/2"},
        {"e", "ln(abs(x)+1)*2"},
        {"f", "exp(-x^2/8)*6"},
        {"g", "raiz2(abs(x))*sgn(x)"},
        {"h", "(x^3-4*x)/10"},
        {"i", "0,01*x^5-0,2*x^3+x-1"},
        {"j", "tan(x*10)"},
        {"k", "abs(x)-5"},
        {"l", "1/x"},
        {"m", "gamma(abs(x)/3+0,5)"},
        {"n", "sen(x*10)*cos(x*25)+raiz3(x)*ln(x^2+1)/(1+abs(x))-atn(x)/3+(x/4)^3-x^2/20"},
        {"o", "raiz2(x+10)*raiz2(10-x)/2-log(x^2+1)"},
        // References to other graphs.
        {"p", "a(x)+b(x)"},
        {"q", "c(x)*f(x)/5"},
        {"r", "p(x)-q(x)"},
    };
    // The colour advances inside the argument, before it is used, so a gets 0x102030 + 0x0A0B0C =
    // 0x1A2B3C; r, the eighteenth, gets 0xC4E708.
    std::int32_t color = 0x102030;
    for (const auto& [nombre, ecuacion] : funciones)
        g.definirGrafico(nombre[0], ecuacion, {}, color += 0x0A0B0C, tipoFuncion, {});
    g.definirGrafico('s', "P*x", {}, 0x808000, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "-5"}, {"fin", "5"}, {"variacion", "1"}});
    // From 0 to 5 by 0,5, P has 11 values counting both ends, as many as in s, from -5 to 5 by 1.
    g.definirGrafico('t', "sen(x*20+P*30)*P/2", {}, 0x008080, tipoHaz,
                     {{"parametro", "P"}, {"inicio", "0"}, {"fin", "5"}, {"variacion", "0,5"}});
    g.definirGrafico('u', "lissajous", {}, 0xFF00FF, tipoParametrica,
                     {{"ecuacion_xt", "8*cos(t*0,5723)"},
                      {"ecuacion_yt", "6*sen(t*1,717)"},
                      {"inicio", "0"},
                      {"fin", "629"},
                      {"variacion", "1"}});
    g.definirGrafico('v', "espiral", {}, 0x00FF00, tipoParametrica,
                     {{"ecuacion_xt", "t/70*cos(t*2)"},
                      {"ecuacion_yt", "t/70*sen(t*2)"},
                      {"inicio", "0"},
                      {"fin", "629"},
                      {"variacion", "1"}});
    g.definirGrafico('w', "circunferencia", {}, 0xFF0000, tipoCircunferencia,
                     conica(tipoCircunferencia, {{"h", "0"}, {"k", "0"}, {"r", "5"}}));
    g.definirGrafico('x', "elipse", {}, 0x800080, tipoElipse,
                     conica(tipoElipse, {{"h", "1"}, {"k", "2"}, {"a", "6"}, {"b", "3"}}));
    g.definirGrafico('y', "hiperbola", {}, 0x008000, tipoHiperbola,
                     conica(tipoHiperbola, {{"h", "0"}, {"k", "0"}, {"a", "2"}, {"c", "3"}}));
    // The equation is a*(x-h)^2+k expanded with the values of the map, so the two must change
    // together: a = 0.5, h = -2 and k = -6 give 0.5*x^2+2*x-4, which is -6 at x = -2.
    g.definirGrafico('z', "parabola", "(0,5)*x^2-2*(-2)*(0,5)*x+(0,5)*(-2)^2+(-6)", 0x0080FF,
                     tipoParabola, {{"a", "0,5"}, {"h", "-2"}, {"k", "-6"}});
}

}  // namespace orv
