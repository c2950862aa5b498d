#include "ui/editor/editor_graficos.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/numeros.h"
#include "ui/editor/leyendas_editor.h"

namespace orv {

namespace {

using enum ClaseCampo;

constexpr std::array<CampoEditor, 24> kCampos{{
    {"txtFuncion", "LblFnombre", tipoFuncion, expresion},
    {"txtTx", "LblFraTxt", tipoParametrica, expresion},
    {"txtTy", "LblFraTyt", tipoParametrica, expresion},
    {"txtTinicio", "LblFraTt", tipoParametrica, numerico},
    {"txtTfin", "LblFraTt", tipoParametrica, numerico},
    {"txtTvariacion", "LblFraTvariacion", tipoParametrica, distancia},
    {"txtPX", "LblFraPx", tipoParabola, numerico},
    {"txtPY", "LblFraPy", tipoParabola, numerico},
    {"txtPDirectriz", "LblFraPdistFocoDirectriz", tipoParabola, distancia},
    {"txtCX", "LblFraCx", tipoCircunferencia, numerico},
    {"txtCY", "LblFraCy", tipoCircunferencia, numerico},
    {"txtCRadio", "LblFraCradio", tipoCircunferencia, distancia},
    {"txtEX", "LblFraEx", tipoElipse, numerico},
    {"txtEY", "LblFraEy", tipoElipse, numerico},
    {"txtEMayor", "LblFraEmayor", tipoElipse, distancia},
    {"txtEMenor", "LblFraEmenor", tipoElipse, distancia},
    {"txtHX", "LblFraHx", tipoHiperbola, numerico},
    {"txtHY", "LblFraHy", tipoHiperbola, numerico},
    {"txtHVertice", "LblFraHvertice", tipoHiperbola, distancia},
    {"txtHFoco", "LblFraHfocus", tipoHiperbola, distancia},
    {"txtZFuncion", "LblZNombre", tipoHaz, expresion},
    {"txtZinicio", "LblFraZrange", tipoHaz, numerico},
    {"txtZfin", "LblFraZrange", tipoHaz, numerico},
    {"txtZvariacion", "LblFraZvariacion", tipoHaz, distancia},
}};

constexpr std::string_view kTiposEditor = "FCEPTHZ";

const std::string* textoParametro(const Parametros& p, std::string_view clave) {
    const ValorParametro* v = p.find(clave);
    return v ? std::get_if<std::string>(v) : nullptr;
}

std::string valorDe(const Grafico& g, std::string_view clave) {
    return g.parametrosGrafico.get(clave).value_or(std::string());
}

// The focus height of a stored parabola from its vertex height and its focus-to-directrix
// distance; empty when either is not a number.
std::string focoParabola(const Grafico& g) {
    double k = 0, p = 0;
    if (!valorNumerico(valorDe(g, "k"), k) || !valorNumerico(valorDe(g, "p"), p)) return {};
    return aTexto(k + p / 2);
}

}  // namespace

std::span<const CampoEditor> camposEditor() {
    return kCampos;
}

const CampoEditor* buscarCampoEditor(std::string_view control) {
    const auto it = std::find_if(kCampos.begin(), kCampos.end(),
                                 [control](const CampoEditor& c) { return c.control == control; });
    return it == kCampos.end() ? nullptr : &*it;
}

bool teclaAdmitida(std::string_view control, char16_t tecla, std::string_view textoActual) {
    const CampoEditor* c = buscarCampoEditor(control);
    if (!c || c->clase == expresion) return true;
    return filtrarTeclaNumerica(tecla, textoActual, c->clase == distancia);
}

const std::string& EstadoEditor::texto(std::string_view control) const {
    static const std::string vacio;
    const std::string* t = textos.find(control);
    return t ? *t : vacio;
}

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
    e = EstadoEditor{};
    for (const CampoEditor& c : kCampos) e.textos.set(c.control, "");
    // The captions the window is built with: the Spanish list, the fixed ones and the name
    // labels of the first graph name.
    for (const FilaLeyenda& f : leyendasEditor()) e.leyendas.set(f.control, std::string(f.es));
    for (const LeyendaFija& f : leyendasFijasEditor())
        e.leyendas.set(f.control, std::string(f.leyenda));
    e.leyendas.set("LblFnombre", leyendaNombreFuncion("f"));
    e.leyendas.set("LblZNombre", leyendaNombreHaz("f"));
    aplicarIdiomaEditor(e, idioma);
}

void aplicarIdiomaEditor(EstadoEditor& e, std::string_view idioma) {
    e.idiomaLeyendas = idioma;
    if (idioma != "ES" && idioma != "EN") return;
    for (const FilaLeyenda& f : leyendasEditor())
        e.leyendas.set(f.control, std::string(idioma == "ES" ? f.es : f.en));
}

void activarEditor(EstadoEditor& e, const Parametros& parametros, const TablaGraficos& tabla,
                   std::string_view idioma) {
    if (idioma != e.idiomaLeyendas) aplicarIdiomaEditor(e, idioma);

    const std::string* ecuacion = textoParametro(parametros, parametro::ecuacion);
    e.fijarTexto("txtFuncion", ecuacion ? *ecuacion : std::string());
    e.fijarTexto("txtZFuncion", ecuacion ? *ecuacion : std::string());

    const std::string* modo = textoParametro(parametros, parametro::modo);
    e.modo =
        (modo && *modo == parametro::modoAgregar) ? ModoEditor::agregar : ModoEditor::modificar;

    e.nombres = nombresEditor(tabla, e.modo);
    e.nombre.clear();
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

void seleccionarNombre(EstadoEditor& e, std::string_view nombre, const TablaGraficos& tabla) {
    e.nombre = nombre;
    e.leyendas.set("LblFnombre", leyendaNombreFuncion(nombre));
    e.leyendas.set("LblZNombre", leyendaNombreHaz(nombre));
    setTipo(e, e.tipo);
    if (e.modo == ModoEditor::modificar) cargarGrafico(e, tabla, nombre);
}

void setTipo(EstadoEditor& e, char tipo) {
    // A letter without a tab selects nothing, so the current frame stays.
    if (kTiposEditor.find(tipo) == std::string_view::npos) return;
    e.tipo = tipo;
}

void cargarGrafico(EstadoEditor& e, const TablaGraficos& tabla, std::string_view nombre) {
    if (nombre.empty()) return;
    const Grafico& g = tabla.obtenerGrafico(nombre.front());
    setTipo(e, g.tipo);
    e.color = g.color;
    switch (g.tipo) {
        case tipoFuncion:
            e.fijarTexto("txtFuncion", g.ecuacion);
            break;
        case tipoParametrica:
            e.fijarTexto("txtTx", valorDe(g, "ecuacion_xt"));
            e.fijarTexto("txtTy", valorDe(g, "ecuacion_yt"));
            e.fijarTexto("txtTinicio", valorDe(g, "inicio"));
            e.fijarTexto("txtTfin", valorDe(g, "fin"));
            e.fijarTexto("txtTvariacion", valorDe(g, "variacion"));
            break;
        case tipoHaz:
            e.leyendas.set("LblZNombre", leyendaNombreHaz(nombre, valorDe(g, "parametro")));
            e.fijarTexto("txtZFuncion", g.ecuacion);
            e.fijarTexto("txtZinicio", valorDe(g, "inicio"));
            e.fijarTexto("txtZfin", valorDe(g, "fin"));
            e.fijarTexto("txtZvariacion", valorDe(g, "variacion"));
            break;
        case tipoParabola:
            e.fijarTexto("txtPX", valorDe(g, "h"));
            e.fijarTexto("txtPY", focoParabola(g));
            e.fijarTexto("txtPDirectriz", valorDe(g, "p"));
            break;
        case tipoCircunferencia:
            e.fijarTexto("txtCX", valorDe(g, "h"));
            e.fijarTexto("txtCY", valorDe(g, "k"));
            e.fijarTexto("txtCRadio", valorDe(g, "r"));
            break;
        case tipoElipse:
            e.fijarTexto("txtEX", valorDe(g, "h"));
            e.fijarTexto("txtEY", valorDe(g, "k"));
            e.fijarTexto("txtEMayor", valorDe(g, "a"));
            e.fijarTexto("txtEMenor", valorDe(g, "b"));
            break;
        case tipoHiperbola:
            e.fijarTexto("txtHX", valorDe(g, "h"));
            e.fijarTexto("txtHY", valorDe(g, "k"));
            e.fijarTexto("txtHVertice", valorDe(g, "a"));
            e.fijarTexto("txtHFoco", valorDe(g, "c"));
            break;
        default:
            break;
    }
    e.leyendas.set("LblFnombre", leyendaNombreFuncion(nombre));
}

void enfocarCampo(EstadoEditor& e, std::string_view control) {
    if (control == "txtTx" || control == "txtTy") e.campoParametricoActivo = control;
}

Campo campoEditor(const EstadoEditor& e, std::string_view control) {
    const CampoEditor* c = buscarCampoEditor(control);
    const std::string* leyenda = c ? e.leyendas.find(c->etiqueta) : nullptr;
    return {e.texto(control), leyenda ? nombreCampo(*leyenda) : std::string()};
}

}  // namespace orv
