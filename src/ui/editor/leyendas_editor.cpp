// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/leyendas_editor.h"
#include "ui/editor/controles_editor.h"

#include <array>

namespace orv {

namespace {

// Keeps the graph editor's captions as constant tables and hands them to the window. One table
// holds two texts per control, one holds accessible names under suffixed keys, and one holds texts
// that no language changes. The functions below return views over these tables, which have static
// storage, so a view stays valid for the whole run and its receiver frees nothing. Captions that
// carry a graph's name are built on request, and the window title goes through the message
// catalogue instead. The array's size is written out, so a new row needs a new count.
constexpr std::array<Leyenda, 55> kLeyendas{{
    {controlEditor::FraEncabezado, "Encabezado", "Header"},
    {controlEditor::LblEncabColor, "Color", "Color"},
    {controlEditor::LblEncabNombre, "Nombre", "Name"},
    {controlEditor::LblEncabTipo, "Tipo", "Type"},
    {controlEditor::FraF, "Declaración de la función", "Function"},
    {controlEditor::FraT, "Parametrica", "Parametric"},
    {controlEditor::LblFraTvariacion, "Variación=", "Step="},
    {controlEditor::LblFraZvariacion, "Variación=", "Step="},
    {controlEditor::LblFraZrange, "Rango", "Range"},
    {controlEditor::FraP, "Parábola", "Parabola"},
    {controlEditor::LblFraPfoco, "Foco", "Focus"},
    {controlEditor::LblFraPdistFocoDirectriz, "Distancia foco-directriz",
     "Guideline-focus distance"},
    {controlEditor::FraC, "Circunferencia", "Circumference"},
    {controlEditor::LblFraCcentro, "Centro", "Center"},
    {controlEditor::LblFraCradio, "Radio=", "Radio="},
    {controlEditor::FraE, "Elipse", "Ellipse"},
    {controlEditor::LblFraEcentro, "Centro", "Center"},
    {controlEditor::LblFraEsemieje, "Semi-Eje", "Semi-Axis"},
    {controlEditor::LblFraEmayor, "Mayor=", "Major="},
    {controlEditor::LblFraEmenor, "Menor=", "Minor="},
    {controlEditor::FraH, "Hiperbola", "Hyperbola"},
    {controlEditor::LblFraHdistDelCentro, "Dist. del Centro a el", "Dist. from center to"},
    {controlEditor::LblFraHcentro, "Centro", "Center"},
    {controlEditor::LblFraHvertice, "Vértice=", "Vertex="},
    {controlEditor::LblFraHfocus, "Foco=", "Focus="},
    {controlEditor::FraZ, "Declaración del Haz de funciones", "Sheaf definition"},
    {controlEditor::pestana('F'), "Función", "Function"},
    {controlEditor::pestana('C'), "Circunferencia", "Circumference"},
    {controlEditor::pestana('E'), "Elipse", "Ellipse"},
    {controlEditor::pestana('P'), "Parábola", "Parabola"},
    {controlEditor::pestana('T'), "Paramétrica", "Parametric"},
    {controlEditor::pestana('H'), "Hiperbola", "Hyperbola"},
    {controlEditor::pestana('Z'), "Haz", "Sheaf"},
    {controlEditor::pestana('R'), "Polar", "Polar"},
    {controlEditor::FraR, "Curva polar", "Polar curve"},
    {controlEditor::LblFraRvariacion, "Variación=", "Step="},
    {controlEditor::bAceptar, "&Aceptar", "&OK"},
    {controlEditor::bCancelar, "&Cancelar", "&Cancel"},
    {controlEditor::mArchivo, "&Archivo", "&File"},
    {controlEditor::archivo[1], "&Salir", "&Exit"},
    {controlEditor::mInsertarFuncion, "&Insertar", "&Insert"},
    {controlEditor::insertar[1], "Logaritmo base 10", "logarithm base 10"},
    {controlEditor::insertar[2], "Logaritmo neperiano", "logarithm base e"},
    {controlEditor::insertar[3], "-", "-"},
    {controlEditor::insertar[4], "Arcotangente", "Arctangent"},
    {controlEditor::insertar[5], "Coseno", "Cosine"},
    {controlEditor::insertar[6], "Seno", "Sine"},
    {controlEditor::insertar[7], "Tangente", "Tangent"},
    {controlEditor::insertar[8], "-", "-"},
    {controlEditor::insertar[9], "Factorial", "Factorial"},
    {controlEditor::insertar[10], "Potencia de e", "e powered"},
    {controlEditor::insertar[11], "Raiz cuadrada", "Square"},
    {controlEditor::insertar[12], "Raiz triple", "Triple"},
    {controlEditor::insertar[13], "Signo", "Sign"},
    {controlEditor::insertar[14], "Valor absoluto", "Absolute value"},
}};

// The keys must match, letter for letter, those the window registers its widgets under:
// mostrarEstado skips a key that has no widget, with no error. The window builds the field keys
// from the control name plus ".AccessibleName". The size is deduced here, so a row can be added
// without touching a count.
constexpr auto kAccesibles = std::to_array<Leyenda>({
    {"cboNombre.AccessibleName", "Nombre del gráfico", "Name of the graph"},
    {"ImgTipo.AccessibleName", "Tipo del gráfico", "Type of the graph"},
    {"FraEncabezado.AccessibleName", "Nombre, color y tipo del gráfico",
     "Name, colour and type of the graph"},
    {"TabStrip1.AccessibleName", "Tipos de gráfico", "Graph types"},
    {"TabStrip1.ScrollLeft", "Desplazar las pestañas a la izquierda", "Scroll the tabs left"},
    {"TabStrip1.ScrollRight", "Desplazar las pestañas a la derecha", "Scroll the tabs right"},
    // Fields whose label stands after them (or is only "="), named after their group.
    {"txtTinicio.AccessibleName", "t desde", "t from"},
    {"txtTfin.AccessibleName", "t hasta", "t to"},
    {"txtRinicio.AccessibleName", "t desde", "t from"},
    {"txtRfin.AccessibleName", "t hasta", "t to"},
    {"txtZinicio.AccessibleName", "P desde", "P from"},
    {"txtZfin.AccessibleName", "P hasta", "P to"},
    {"txtPDirectriz.AccessibleName", "Distancia foco-directriz", "Focus-directrix distance"},
});

// The written size must follow the rows: with fewer than 16 the rest would be entries with an
// empty control and an empty caption, and with more the array would not compile. Neither "X=" nor
// "<= t <=" has a place in kLeyendas, so leyendaEditor finds nothing for their labels.
constexpr std::array<LeyendaFija, 16> kFijas{{
    {controlEditor::LblFraTxt, "X(t)="},
    {controlEditor::LblFraTyt, "Y(t)="},
    {controlEditor::LblFraTt, "<= t <="},
    {controlEditor::LblFraRr, "r(t)="},
    {controlEditor::LblFraRt, "<= t <="},
    {controlEditor::Label26, "<= P <="},
    {controlEditor::Label24, "="},
    {controlEditor::LblFraPx, "X="},
    {controlEditor::LblFraCx, "X="},
    {controlEditor::LblFraEx, "X="},
    {controlEditor::LblFraHx, "X="},
    {controlEditor::LblFraPy, "Y="},
    {controlEditor::LblFraCy, "Y="},
    {controlEditor::LblFraEy, "Y="},
    {controlEditor::LblFraHy, "Y="},
    {controlEditor::FondoColor, "Cambiar color del gráfico"},  // the swatch's tooltip
}};

}  // namespace

// The view covers the whole table in its written order and copies no row.
std::span<const Leyenda> leyendasEditor() {
    return kLeyendas;
}

// These rows stay apart from leyendasEditor because they set another property: the header box has
// a title there and a longer accessible name here. The window applies them after the captions.
std::span<const Leyenda> leyendasAccesiblesEditor() {
    return kAccesibles;
}

// Searches the two-language table alone. A suffixed key such as "cboNombre.AccessibleName" gives
// nothing here although kAccesibles has it, and so does a control of kFijas.
std::optional<std::string_view> leyendaEditor(std::string_view control, std::string_view idioma) {
    return buscarLeyenda({kLeyendas}, control, idioma);
}

// The swatch's row holds a tooltip, not a visible caption, so whoever applies these rows must set
// each through the property its control shows.
std::span<const LeyendaFija> leyendasFijasEditor() {
    return kFijas;
}

// The name goes in as it is, with no check: "f" gives "f(x)=", and an empty name, as when the name
// list is empty, gives "(x)=". In messages nombreCampo drops the "=", which leaves "f(x)".
std::string leyendaNombreFuncion(std::string_view nombre) {
    return std::string(nombre) + "(x)=";
}

// Both views are turned into strings first because a string_view cannot be joined with "+" to a
// literal. With "g" and the default parameter the result is "g(x,P)="; the closing "=" is what
// nombreCampo strips when the caption names a field.
std::string leyendaNombreHaz(std::string_view nombre, std::string_view parametro) {
    return std::string(nombre) + "(x," + std::string(parametro) + ")=";
}

// The Spanish sentence is itself what the catalogue is asked for, so a change in its spelling,
// accents included, changes the lookup and not just the Spanish title. The result is not kept: the
// window asks again each time it shows its state.
std::string tituloEditor(const Traduccion& t, bool modoAgregar) {
    return t.traducir(modoAgregar ? "Agregar nuevo gráfico" : "Modificar gráfico");
}

}  // namespace orv
