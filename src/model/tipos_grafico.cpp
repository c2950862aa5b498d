// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tipos_grafico.h"

#include <cstddef>
#include <string_view>

#include "base/texto.h"
#include "engine/compilador.h"
#include "engine/lenguaje.h"
#include "engine/numeros.h"
#include "model/polar.h"

namespace orv {

namespace {

// The number of "raiz2" in the language: the square root in front of each template body.
constexpr std::size_t numeroRaiz2() {
    for (std::size_t n = 0; n < funcionesPrefijas.size(); ++n)
        if (funcionesPrefijas[n] == "raiz2") return n;
    return funcionesPrefijas.size();
}
static_assert(numeroRaiz2() == 7, "the stored conic codes rely on raiz2 being function 7");

// Puts the number of "raiz2" in front of the body, and a minus before that for the lower half. The
// minus reaches the root only, so "+k" shifts both halves the same way: with r=5, h=0, k=1 the
// circumference at x=3 has root 4 and gives 1+4=5 above and 1-4=-3 below.
TipoGrafico dosMitades(char tipo, std::string_view cuerpo) {
    const std::string raiz = std::to_string(numeroRaiz2());
    return {tipo, true, raiz + std::string(cuerpo), "-" + raiz + std::string(cuerpo)};
}

std::array<TipoGrafico, 26> construirTipos() {
    const TipoGrafico definiciones[] = {
        {tipoFuncion, false, "", ""},
        dosMitades(tipoCircunferencia, "@(r^2-(h-x)^2)+k"),
        dosMitades(tipoElipse, "@((1-(x-h)^2/a^2)*b^2)+k"),
        {tipoParabola, false, "a*x^2-2*h*a*x+a*h^2+k", ""},
        dosMitades(tipoHiperbola, "@(((x-h)^2/a^2-1)*(c^2-a^2))+k"),
        {tipoHaz, false, "", ""},
        {tipoParametrica, false, "", ""},
    };
    std::array<TipoGrafico, 26> tabla{};
    // Each slot is found by the distance from 'A', so 'C' lands in slot 2. A type constant outside
    // 'A' to 'Z' would write past the table.
    for (const TipoGrafico& t : definiciones) tabla[static_cast<std::size_t>(t.tipo - 'A')] = t;
    return tabla;
}

}  // namespace

const std::array<TipoGrafico, 26>& tiposGrafico() {
    static const std::array<TipoGrafico, 26> tabla = construirTipos();
    return tabla;
}

const TipoGrafico& obtenerTipo(char letra) {
    // Static because the result is a reference: the empty record has to outlive the call, as the
    // table's own records do.
    static const TipoGrafico vacio;
    if (letra < 'A' || letra > 'Z') return vacio;
    return tiposGrafico()[static_cast<std::size_t>(letra - 'A')];
}

std::string reemplazarParametros(std::string_view formula, const MapaOrdenado<std::string>& mapa) {
    std::string resultado(formula);
    for (const auto& [clave, valor] : mapa) {
        if (clave.empty()) continue;
        // The parentheses keep a signed or compound value whole: h=-3 turns "x-h" into "x-(-3)",
        // and a=1+1 turns "a^2" into "(1+1)^2".
        resultado = reemplazarSinMayusculas(resultado, clave, "(" + sinEspacios(valor) + ")");
    }
    return resultado;
}

// With r=5, h=0 and k=1 the first code of a circumference becomes "7@((5)^2-((0)-x)^2)+(1)". When
// the second is built the map already has "codigo1" as a key, which changes nothing because no
// template formula contains that text.
void agregarCodigosConica(const TipoGrafico& plantilla, MapaOrdenado<std::string>& mapa) {
    mapa.set("codigo1", reemplazarParametros(plantilla.formula1, mapa));
    mapa.set("codigo2", reemplazarParametros(plantilla.formula2, mapa));
}

std::string textoGrafico(const Grafico& grafico) {
    switch (grafico.tipo) {
        case tipoCircunferencia:
        case tipoParabola:
        case tipoHiperbola:
        case tipoElipse:
            return grafico.ecuacion;
        case tipoParametrica: {
            if (!esPolar(grafico)) return grafico.ecuacion;
            const MapaOrdenado<std::string>& m = grafico.parametrosGrafico;
            // The pointer from find is used unchecked, so this relies on esPolar being true only
            // when the map holds clavePolarR. The interval limits have no such need: a missing one
            // leaves its place blank.
            return "r(t)=" + std::string(sinEspaciosExteriores(*m.find(clavePolarR))) + "  [" +
                   m.get("inicio").value_or("") + "<=t<=" + m.get("fin").value_or("") + "]";
        }
        case tipoFuncion:
            return std::string(1, grafico.nombre) + "(x)=" + grafico.ecuacion;
        case tipoHaz: {
            const MapaOrdenado<std::string>& m = grafico.parametrosGrafico;
            const std::string parametro = m.get("parametro").value_or("");
            return std::string(1, grafico.nombre) + "(x," + parametro + ")=" + grafico.ecuacion +
                   " [" + m.get("inicio").value_or("") + "<=" + parametro +
                   "<=" + m.get("fin").value_or("") + "]";
        }
        default:
            return {};
    }
}

double semiejeGrafico(const Grafico& grafico) {
    const char* clave = nullptr;
    if (grafico.tipo == tipoCircunferencia) clave = "r";
    if (grafico.tipo == tipoElipse || grafico.tipo == tipoHiperbola) clave = "a";
    // A parabola ends here too, since it has no half-width to read.
    if (!clave) return 0;
    const std::string* texto = grafico.parametrosGrafico.find(clave);
    double valor = 0;
    if (!texto || !leerNumero(sinBlancosExteriores(*texto), valor)) return 0;
    return valor;
}

}  // namespace orv
