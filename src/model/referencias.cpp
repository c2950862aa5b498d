// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/referencias.h"

#include <algorithm>

#include "engine/compilador.h"

namespace orv {

std::string referenciasDeGrafico(const Grafico& grafico) {
    std::string codigos = grafico.codigo;
    if (grafico.tipo == tipoParametrica) {
        for (const char* clave : {"codigo_xt", "codigo_yt"})
            if (const std::string* c = grafico.parametrosGrafico.find(clave)) codigos += "+" + *c;
    }
    return referenciasDe(codigos);
}

std::string graficosFaltantes(const TablaGraficos& tabla, std::string_view referidas) {
    std::string faltan;
    for (char c : referidas)
        if (!tabla[c].definido) faltan += c;
    return faltan;
}

namespace {

// Depth first from `letra` along the references of the graphs in use (the graph `nombre`
// with `referidas` in place of its own), keeping the way in `camino`; true when it reaches
// `nombre` again.
bool buscarCiclo(const TablaGraficos& tabla, char nombre, std::string_view referidas, char letra,
                 std::string& camino, std::string& vistos) {
    camino += letra;
    // Through the code the engine expands: a parametric curve has none, so nothing comes
    // back through one.
    const std::string propias =
        letra == nombre ? std::string(referidas) : referenciasDe(tabla[letra].codigo);
    for (char c : propias) {
        if (c == nombre) {
            camino += c;
            return true;
        }
        if (!tabla[c].definido || vistos.find(c) != std::string::npos) continue;
        vistos += c;
        if (buscarCiclo(tabla, nombre, referidas, c, camino, vistos)) return true;
    }
    camino.pop_back();
    return false;
}

}  // namespace

std::string cicloDeReferencias(const TablaGraficos& tabla, char nombre,
                               std::string_view referidas) {
    std::string camino, vistos;
    return buscarCiclo(tabla, nombre, referidas, nombre, camino, vistos) ? camino : std::string();
}

std::string graficosQueUsan(const TablaGraficos& tabla, std::string_view quitados) {
    std::string usan;
    for (char c = 'a'; c <= 'z'; ++c) {
        const Grafico& g = tabla[c];
        if (!g.definido || quitados.find(c) != std::string_view::npos) continue;
        const std::string propias = referenciasDeGrafico(g);
        if (std::any_of(propias.begin(), propias.end(),
                        [&](char r) { return quitados.find(r) != std::string_view::npos; }))
            usan += c;
    }
    return usan;
}

std::string listaDeLetras(std::string_view letras, std::string_view idioma) {
    std::string r;
    for (std::size_t i = 0; i < letras.size(); ++i) {
        if (i > 0) r += i + 1 == letras.size() ? (idioma == "EN" ? " and " : " y ") : ", ";
        r += letras[i];
    }
    return r;
}

}  // namespace orv
