// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tabla_graficos.h"

#include <utility>

namespace orv {

namespace {

// Stores graphs in one slot per letter and finds them by name or by stepping through the alphabet.
// Defining a graph fills a record, compiles its equations where the type needs it, and passes it
// to guardarGrafico. Storing, removing and clearing keep the count in step with the definido flags
// and raise version_. Lookups return references, to a slot or to one shared empty record, so
// callers must test definido.
std::size_t indice(char nombre) {
    return static_cast<std::size_t>(nombre - 'a');
}

const Grafico& graficoVacio() {
    static const Grafico vacio;
    return vacio;
}

}  // namespace

bool TablaGraficos::definirGrafico(char nombre, std::string ecuacion, std::string codigo,
                                   std::int32_t color, char tipo,
                                   MapaOrdenado<std::string> parametros) {
    if (!esNombreGrafico(nombre)) return false;
    Grafico g;
    g.nombre = nombre;
    g.color = color;
    g.tipo = tipo;
    g.definido = true;
    // The codigo argument is used for parabolas alone; the other conics take "codigo1" from the
    // parameters, and parametric curves leave g.codigo empty.
    switch (tipo) {
        case tipoFuncion:
        case tipoHaz:
            g.codigo = compilar(ecuacion);
            break;
        case tipoParabola:
            g.codigo = std::move(codigo);
            break;
        case tipoCircunferencia:
        case tipoElipse:
        case tipoHiperbola:
            g.codigo = parametros.get("codigo1").value_or(std::string());
            break;
        case tipoParametrica:
            // A missing equation is compiled as empty text, and a code already in the map is
            // replaced.
            parametros.set("codigo_xt", compilar(parametros.get("ecuacion_xt").value_or("")));
            parametros.set("codigo_yt", compilar(parametros.get("ecuacion_yt").value_or("")));
            break;
        default:
            break;
    }
    // The moves come last because the switch still reads both the equation and the parameters.
    g.ecuacion = std::move(ecuacion);
    g.parametrosGrafico = std::move(parametros);
    return guardarGrafico(std::move(g));
}

bool TablaGraficos::guardarGrafico(Grafico grafico) {
    if (!esNombreGrafico(grafico.nombre)) return false;
    Grafico& slot = slots_[indice(grafico.nombre)];
    // The old flag is read before the slot is overwritten: replacing a graph in use leaves the
    // count alone, filling a free slot adds one.
    if (!slot.definido) ++numeroGraficos_;
    slot = std::move(grafico);
    // A record stored as not in use must not leave the count one too high.
    if (!slot.definido) --numeroGraficos_;
    ++version_;
    return true;
}

void TablaGraficos::quitarGrafico(char nombre) {
    if (!esNombreGrafico(nombre)) return;
    Grafico& slot = slots_[indice(nombre)];
    if (!slot.definido) return;
    // Only the flag is cleared; the equation and code stay in the slot until it is overwritten or
    // cleared.
    slot.definido = false;
    --numeroGraficos_;
    ++version_;
}

void TablaGraficos::limpiarGraficos() {
    slots_.fill(Grafico{});
    numeroGraficos_ = 0;
    ++version_;
}

const Grafico& TablaGraficos::obtenerGrafico(char nombre) const {
    if (!esNombreGrafico(nombre)) return graficoVacio();
    return slots_[indice(nombre)];
}

// Searches from the letter after the given one, then again from 'a'. With b and f in use, f leads
// to b; a graph alone in the table leads to itself.
const Grafico& TablaGraficos::siguienteGrafico(std::optional<char> nombre) const {
    char inicio = 'z';
    if (nombre && esNombreGrafico(*nombre))
        inicio = *nombre < 'z' ? static_cast<char>(*nombre + 1) : 'a';
    for (char c = inicio; c <= 'z'; ++c)
        if (slots_[indice(c)].definido) return slots_[indice(c)];
    for (char c = 'a'; c <= 'z'; ++c)
        if (slots_[indice(c)].definido) return slots_[indice(c)];
    return graficoVacio();
}

const Grafico& TablaGraficos::anteriorGrafico(std::optional<char> nombre) const {
    char inicio = 'a';
    if (nombre && esNombreGrafico(*nombre))
        inicio = *nombre > 'a' ? static_cast<char>(*nombre - 1) : 'z';
    for (char c = inicio; c >= 'a'; --c)
        if (slots_[indice(c)].definido) return slots_[indice(c)];
    for (char c = 'z'; c >= 'a'; --c)
        if (slots_[indice(c)].definido) return slots_[indice(c)];
    return graficoVacio();
}

bool codigosCalculables(const Grafico& grafico) {
    if (grafico.codigo.size() > limiteCodigo) return false;
    // Covers keys such as "codigo1" and "codigo_xt"; a code of exactly limiteCodigo characters
    // still passes.
    for (const auto& [clave, valor] : grafico.parametrosGrafico)
        if (clave.starts_with("codigo") && valor.size() > limiteCodigo) return false;
    return true;
}

bool contieneNulo(const Grafico& grafico) {
    auto nulo = [](std::string_view t) { return t.find('\0') != std::string_view::npos; };
    if (nulo(grafico.ecuacion) || nulo(grafico.codigo)) return true;
    for (const auto& [clave, valor] : grafico.parametrosGrafico)
        if (nulo(clave) || nulo(valor)) return true;
    return false;
}

std::string_view TablaGraficos::codigoDe(char letra) const {
    const Grafico& g = obtenerGrafico(letra);
    // A removed graph still holds its code, so without this test it would go on being used.
    if (!g.definido) return {};
    return g.codigo;
}

}  // namespace orv
