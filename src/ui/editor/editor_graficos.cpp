// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/editor_graficos.h"

#include <algorithm>
#include <array>
#include <variant>

#include "base/nombres.h"
#include "engine/numeros.h"
#include "model/polar.h"
#include "ui/editor/controles_editor.h"
#include "ui/editor/leyendas_editor.h"

namespace orv {

namespace {

// Prepares and updates the graph editor's state from the opening request, the table of graphs and
// the language, without touching a widget. cargarEditor comes first, since it resets the state and
// writes the captions that do not depend on the language; activarEditor then fixes the mode, lists
// the names and selects one. When modifying, that selection runs on into cargarGrafico, which
// turns the stored graph back into field texts. The field table kCampos links a control to its
// label and key class for both the key filter and the checks. texto and fijarTexto test the
// control name first, so a misspelt one raises an error instead of adding a stray map entry.
void exigirControl(std::string_view control) {
    exigirNombre(controlEditor::todos, control, controlEditor::frmAdmGraficos);
}

using enum ClaseCampo;

// The two ends of a range share one label: txtTinicio and txtTfin both point to LblFraTt, so
// campoEditor gives them the same name. The array size must equal the number of rows, because a
// larger one would compile and leave blank fields at the end.
constexpr std::array<CampoEditor, 28> kCampos{{
    {controlEditor::txtFuncion, controlEditor::LblFnombre, tipoFuncion, expresion},
    {controlEditor::txtTx, controlEditor::LblFraTxt, tipoParametrica, expresion},
    {controlEditor::txtTy, controlEditor::LblFraTyt, tipoParametrica, expresion},
    {controlEditor::txtTinicio, controlEditor::LblFraTt, tipoParametrica, numerico},
    {controlEditor::txtTfin, controlEditor::LblFraTt, tipoParametrica, numerico},
    {controlEditor::txtTvariacion, controlEditor::LblFraTvariacion, tipoParametrica, distancia},
    {controlEditor::txtPX, controlEditor::LblFraPx, tipoParabola, numerico},
    {controlEditor::txtPY, controlEditor::LblFraPy, tipoParabola, numerico},
    {controlEditor::txtPDirectriz, controlEditor::LblFraPdistFocoDirectriz, tipoParabola,
     distancia},
    {controlEditor::txtCX, controlEditor::LblFraCx, tipoCircunferencia, numerico},
    {controlEditor::txtCY, controlEditor::LblFraCy, tipoCircunferencia, numerico},
    {controlEditor::txtCRadio, controlEditor::LblFraCradio, tipoCircunferencia, distancia},
    {controlEditor::txtEX, controlEditor::LblFraEx, tipoElipse, numerico},
    {controlEditor::txtEY, controlEditor::LblFraEy, tipoElipse, numerico},
    {controlEditor::txtEMayor, controlEditor::LblFraEmayor, tipoElipse, distancia},
    {controlEditor::txtEMenor, controlEditor::LblFraEmenor, tipoElipse, distancia},
    {controlEditor::txtHX, controlEditor::LblFraHx, tipoHiperbola, numerico},
    {controlEditor::txtHY, controlEditor::LblFraHy, tipoHiperbola, numerico},
    {controlEditor::txtHVertice, controlEditor::LblFraHvertice, tipoHiperbola, distancia},
    {controlEditor::txtHFoco, controlEditor::LblFraHfocus, tipoHiperbola, distancia},
    {controlEditor::txtZFuncion, controlEditor::LblZNombre, tipoHaz, expresion},
    {controlEditor::txtZinicio, controlEditor::LblFraZrange, tipoHaz, numerico},
    {controlEditor::txtZfin, controlEditor::LblFraZrange, tipoHaz, numerico},
    {controlEditor::txtZvariacion, controlEditor::LblFraZvariacion, tipoHaz, distancia},
    {controlEditor::txtRr, controlEditor::LblFraRr, tipoPolar, expresion},
    {controlEditor::txtRinicio, controlEditor::LblFraRt, tipoPolar, numerico},
    {controlEditor::txtRfin, controlEditor::LblFraRt, tipoPolar, numerico},
    {controlEditor::txtRvariacion, controlEditor::LblFraRvariacion, tipoPolar, distancia},
}};

// Null covers two cases, a key that is absent and a value held as something other than a string,
// so callers need only one test.
const std::string* textoParametro(const Parametros& p, std::string_view clave) {
    const ValorParametro* v = p.find(clave);
    return v ? std::get_if<std::string>(v) : nullptr;
}

// A missing parameter becomes empty text, so loading a graph blanks the field instead of leaving
// the previous graph's value in it.
std::string valorDe(const Grafico& g, std::string_view clave) {
    return g.parametrosGrafico.get(clave).value_or(std::string());
}

// The focus height of a stored parabola from its vertex height and its focus-to-directrix
// distance; empty when either is not a number.
std::string focoParabola(const Grafico& g) {
    double k = 0, p = 0;
    if (!valorNumerico(valorDe(g, "k"), k) || !valorNumerico(valorDe(g, "p"), p)) return {};
    // With k = 1 and p = 4 the focus is at 1 + 4 / 2 = 3. Both are doubles, so an odd p keeps its
    // half.
    return aTexto(k + p / 2);
}

}  // namespace

std::span<const CampoEditor> camposEditor() {
    return kCampos;
}

const CampoEditor* buscarCampoEditor(std::string_view control) {
    const auto it = std::find_if(kCampos.begin(), kCampos.end(),
                                 [control](const CampoEditor& c) { return c.control == control; });
    // The pointer refers to the constant table, so it stays valid for the whole run and must not
    // be freed.
    return it == kCampos.end() ? nullptr : &*it;
}

bool teclaAdmitida(std::string_view control, char16_t tecla, std::string_view textoActual) {
    exigirControl(control);
    const CampoEditor* c = buscarCampoEditor(control);
    // A known control that is not in the field table, such as a label, is treated like an
    // expression and lets the key through.
    if (!c || c->clase == expresion) return true;
    // The last argument is true only for distance fields, which is what makes the filter refuse
    // the minus sign there.
    return filtrarTeclaNumerica(tecla, textoActual, c->clase == distancia);
}

const std::string& EstadoEditor::texto(std::string_view control) const {
    exigirControl(control);
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call; a local string would leave the reference dangling.
    static const std::string vacio;
    const std::string* t = textos.find(control);
    return t ? *t : vacio;
}

void EstadoEditor::fijarTexto(std::string_view control, std::string texto) {
    exigirControl(control);
    textos.set(control, std::move(texto));
}

// With only "a" and "c" defined, adding offers "b", "d", "f" and so on, while modifying offers "a"
// and "c". The result can be empty in either mode, when no offered letter is free or no graph is
// defined.
std::vector<std::string> nombresEditor(const TablaGraficos& tabla, ModoEditor modo) {
    std::vector<std::string> nombres;
    if (modo == ModoEditor::agregar) {
        for (char letra : letrasEditor)
            if (!tabla.obtenerGrafico(letra).definido) nombres.emplace_back(1, letra);
        return nombres;
    }
    // Every defined graph: a document may hold one named by a letter the editor never
    // offers, and modifying it must find it in the list.
    for (char letra = 'a'; letra <= 'z'; ++letra)
        if (tabla.obtenerGrafico(letra).definido) nombres.emplace_back(1, letra);
    return nombres;
}

void cargarEditor(EstadoEditor& e, std::string_view idioma) {
    // Assigning a fresh object also drops the name list, the selection and the remembered
    // language, so nothing survives from an earlier use of the window.
    e = EstadoEditor{};
    // Gives each field an entry from the start, in table order, even before the user types
    // anything.
    for (const CampoEditor& c : kCampos) e.textos.set(c.control, "");
    // The captions the window is built with: the Spanish list, the fixed ones and the name
    // labels of the first graph name.
    for (const Leyenda& f : leyendasEditor()) e.leyendas.set(f.control, std::string(f.es));
    for (const LeyendaFija& f : leyendasFijasEditor())
        e.leyendas.set(f.control, std::string(f.leyenda));
    // These two labels are in neither caption list, so they are set here and later follow the
    // selected name.
    e.leyendas.set(controlEditor::LblFnombre, leyendaNombreFuncion("f"));
    e.leyendas.set(controlEditor::LblZNombre, leyendaNombreHaz("f"));
    // Runs last so that English captions replace the Spanish ones written above; with a language
    // other than the two, the Spanish ones remain.
    aplicarIdiomaEditor(e, idioma);
}

void aplicarIdiomaEditor(EstadoEditor& e, std::string_view idioma) {
    // Stored before the early return so that activarEditor sees an unsupported language as already
    // handled and does not apply it again at each opening.
    e.idiomaLeyendas = idioma;
    // The result of enIdioma is dereferenced below without a test, so only the two languages of
    // the table may get past this line.
    if (idioma != "ES" && idioma != "EN") return;
    for (const Leyenda& f : leyendasEditor())
        e.leyendas.set(f.control, std::string(*f.enIdioma(idioma)));
}

void activarEditor(EstadoEditor& e, const Parametros& parametros, const TablaGraficos& tabla,
                   std::string_view idioma) {
    if (idioma != e.idiomaLeyendas) aplicarIdiomaEditor(e, idioma);

    const std::string* ecuacion = textoParametro(parametros, parametro::ecuacion);
    // Both function fields receive the equation because the type is not settled yet. When adding
    // they keep it; when modifying, loading a function or a sheaf overwrites the field of that
    // type.
    e.fijarTexto(controlEditor::txtFuncion, ecuacion ? *ecuacion : std::string());
    e.fijarTexto(controlEditor::txtZFuncion, ecuacion ? *ecuacion : std::string());

    const std::string* modo = textoParametro(parametros, parametro::modo);
    // Only the exact add value selects adding; a missing or different modo means modifying.
    e.modo =
        (modo && *modo == parametro::modoAgregar) ? ModoEditor::agregar : ModoEditor::modificar;

    // The mode has to be set before this, since it decides which names are listed and whether
    // selecting one loads its graph.
    e.nombres = nombresEditor(tabla, e.modo);
    // Cleared first so that an empty list does not leave the name of an earlier opening selected.
    e.nombre.clear();
    // The name passed is a view into e.nombres, which seleccionarNombre must therefore leave
    // unchanged. When modifying, this already loads the first graph.
    if (!e.nombres.empty()) seleccionarNombre(e, e.nombres.front(), tabla);

    if (e.modo == ModoEditor::agregar) {
        setTipo(e, e.tipo);
        return;
    }
    // A name that is not listed (not defined) cannot be selected; the first entry stays.
    const std::string* nombre = textoParametro(parametros, parametro::nombre);
    if (nombre && std::find(e.nombres.begin(), e.nombres.end(), *nombre) != e.nombres.end()) {
        seleccionarNombre(e, *nombre, tabla);
        cargarGrafico(e, tabla, *nombre);
    }
}

// Does not check that the name is in e.nombres; activarEditor does so before passing on a
// requested name.
void seleccionarNombre(EstadoEditor& e, std::string_view nombre, const TablaGraficos& tabla) {
    e.nombre = nombre;
    e.leyendas.set(controlEditor::LblFnombre, leyendaNombreFuncion(nombre));
    e.leyendas.set(controlEditor::LblZNombre, leyendaNombreHaz(nombre));
    setTipo(e, e.tipo);
    // Loading comes after the labels are set, because for a sheaf it rewrites LblZNombre with that
    // graph's own parameter.
    if (e.modo == ModoEditor::modificar) cargarGrafico(e, tabla, nombre);
}

void setTipo(EstadoEditor& e, char tipo) {
    // A letter without a tab selects nothing, so the current frame stays.
    if (controlEditor::pestana(tipo).empty()) return;
    e.tipo = tipo;
}

// Writes only the fields of the graph's own type; the other frames keep the text they had. Only
// the first character of the name is used for the lookup.
void cargarGrafico(EstadoEditor& e, const TablaGraficos& tabla, std::string_view nombre) {
    // An empty name has no first character to look up, so the state is left as it is.
    if (nombre.empty()) return;
    const Grafico& g = tabla.obtenerGrafico(nombre.front());
    const char tipo = iconoGrafico(g);  // a polar curve opens in its own tab
    setTipo(e, tipo);
    e.color = g.color;
    // The branch follows the letter from iconoGrafico, the same one given to setTipo, so the
    // fields filled are those of the tab shown.
    switch (tipo) {
        case tipoFuncion:
            e.fijarTexto(controlEditor::txtFuncion, g.ecuacion);
            break;
        case tipoParametrica:
            e.fijarTexto(controlEditor::txtTx, valorDe(g, "ecuacion_xt"));
            e.fijarTexto(controlEditor::txtTy, valorDe(g, "ecuacion_yt"));
            e.fijarTexto(controlEditor::txtTinicio, valorDe(g, "inicio"));
            e.fijarTexto(controlEditor::txtTfin, valorDe(g, "fin"));
            e.fijarTexto(controlEditor::txtTvariacion, valorDe(g, "variacion"));
            break;
        case tipoPolar:
            e.fijarTexto(controlEditor::txtRr, valorDe(g, clavePolarR));
            e.fijarTexto(controlEditor::txtRinicio, valorDe(g, "inicio"));
            e.fijarTexto(controlEditor::txtRfin, valorDe(g, "fin"));
            e.fijarTexto(controlEditor::txtRvariacion, valorDe(g, "variacion"));
            break;
        case tipoHaz:
            // For a graph "g" whose parameter is "m" the label becomes "g(x,m)=".
            e.leyendas.set(controlEditor::LblZNombre,
                           leyendaNombreHaz(nombre, valorDe(g, "parametro")));
            e.fijarTexto(controlEditor::txtZFuncion, g.ecuacion);
            e.fijarTexto(controlEditor::txtZinicio, valorDe(g, "inicio"));
            e.fijarTexto(controlEditor::txtZfin, valorDe(g, "fin"));
            e.fijarTexto(controlEditor::txtZvariacion, valorDe(g, "variacion"));
            break;
        case tipoParabola:
            e.fijarTexto(controlEditor::txtPX, valorDe(g, "h"));
            // The graph stores the vertex (h, k) but the frame asks for the focus. The two share
            // the same X, so h is copied above and only the height is converted.
            e.fijarTexto(controlEditor::txtPY, focoParabola(g));
            e.fijarTexto(controlEditor::txtPDirectriz, valorDe(g, "p"));
            break;
        case tipoCircunferencia:
            e.fijarTexto(controlEditor::txtCX, valorDe(g, "h"));
            e.fijarTexto(controlEditor::txtCY, valorDe(g, "k"));
            e.fijarTexto(controlEditor::txtCRadio, valorDe(g, "r"));
            break;
        case tipoElipse:
            e.fijarTexto(controlEditor::txtEX, valorDe(g, "h"));
            e.fijarTexto(controlEditor::txtEY, valorDe(g, "k"));
            e.fijarTexto(controlEditor::txtEMayor, valorDe(g, "a"));
            e.fijarTexto(controlEditor::txtEMenor, valorDe(g, "b"));
            break;
        case tipoHiperbola:
            e.fijarTexto(controlEditor::txtHX, valorDe(g, "h"));
            e.fijarTexto(controlEditor::txtHY, valorDe(g, "k"));
            e.fijarTexto(controlEditor::txtHVertice, valorDe(g, "a"));
            e.fijarTexto(controlEditor::txtHFoco, valorDe(g, "c"));
            break;
        default:
            break;
    }
    e.leyendas.set(controlEditor::LblFnombre, leyendaNombreFuncion(nombre));
}

void enfocarCampo(EstadoEditor& e, std::string_view control) {
    exigirControl(control);
    // Focus on any other control leaves the remembered field alone, so campoInsercion can still
    // tell which of the two expressions was edited last.
    if (control == controlEditor::txtTx || control == controlEditor::txtTy)
        e.campoParametricoActivo = control;
}

Campo campoEditor(const EstadoEditor& e, std::string_view control) {
    exigirControl(control);
    const CampoEditor* c = buscarCampoEditor(control);
    // The caption is read from the state, so the name follows the language on display. It stays
    // empty if the control is not a field or its label has no caption.
    const std::string* leyenda = c ? e.leyendas.find(c->etiqueta) : nullptr;
    return {e.texto(control), leyenda ? nombreCampo(*leyenda) : std::string()};
}

}  // namespace orv
