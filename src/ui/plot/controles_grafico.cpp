// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/controles_grafico.h"

#include "base/nombres.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

namespace {

// clang-format off
constexpr std::array<Leyenda, 12> kCaptions{{
    {controlGrafico::frmGrafico,                "ORV - Gráficos",                          "ORV - Graphics"},
    {"LblModo.ToolTipText",     "Modo de trabajo sobre el gráfico actual", "Working mode on the current graphic"},
    {"CmdGrafAnterior.ToolTipText",  "Gráfico anterior",                   "Previous graphic"},
    {"CmdGrafSiguiente.ToolTipText", "Gráfico siguiente",                  "Next graphic"},
    {"picGrafico.AccessibleName",    "Gráfico de funciones",                "Function graphic"},
    {"ImgTipo.AccessibleName",       "Tipo del gráfico activo",             "Type of the active graphic"},
    {"panelPuntero.AccessibleName",  "Coordenadas del puntero",             "Pointer coordinates"},
    {"Toolbar1.AccessibleName",      "Barra de herramientas del gráfico",   "Graphic toolbar"},
    {"Toolbar1.Extension",           "Más botones",                         "More buttons"},
    {"StatusBar1.AccessibleName",    "Barra de estado",                     "Status bar"},
    {"StatusBar1.SizeGrip",          "Cambiar el tamaño de la ventana",     "Resize the window"},
    {"dlgGuardarImagen.Filter", "Imágenes PNG, SVG o PDF (*.png *.svg *.pdf)", "PNG, SVG or PDF pictures (*.png *.svg *.pdf)"},
}};
// clang-format on

}  // namespace

// The rows live in static constexpr arrays, so the spans handed out, and the pointers and
// references that other functions here take to single rows, stay valid for the whole run. The two
// menu arrays must stand before the toolbar table, because its drop-down rows hold spans over
// them. Rows are filled by position: a skipped field in the middle needs its explicit 0, nullptr
// or {}, while fields left off at the end take the defaults of BotonGrafico.
std::span<const BotonGrafico> botonesGrafico() {
    using N = NucleoVentanaGrafico;
    // The three flags follow the member order of ModosGrafico: normal, recorrido, zoom. Swapping
    // members there would silently change when every row is enabled.
    constexpr ModosGrafico todos{true, true, true};
    // For commands that need a trace already running: the two steps and the search for maxima and
    // minima.
    constexpr ModosGrafico enRecorrido{false, true, false};
    // Starting a trace is offered in normal and zoom mode but not during a trace, where the step
    // buttons take over.
    constexpr ModosGrafico fueraDeRecorrido{true, false, true};
    // Stopping makes sense only when there is a mode to leave, so it is greyed in normal mode and
    // enabled in the other two.
    constexpr ModosGrafico paraDetener{false, true, true};
    // clang-format off
    // Greyed for a parametric curve, which is no function of x; the tooltips say so.
    static constexpr std::array<BotonGrafico, 6> analisis{{
        {botonRaices,          "Raíces del gráfico activo en la vista (no para curvas paramétricas)", "Roots of the active graph in the view (not for parametric curves)", todos, Dibujo::ninguno, &N::analizarRaices, sinParametrica, nullptr, "Ctrl+Shift+R", {}, "&Raíces", "&Roots"},
        {botonIntersecciones,  "Intersecciones del gráfico activo con los demás (no para curvas paramétricas)", "Intersections of the active graph with the others (not for parametric curves)", todos, Dibujo::ninguno, &N::analizarIntersecciones, sinParametrica, nullptr, "Ctrl+Shift+I", {}, "&Intersecciones", "&Intersections"},
        {botonTablaValores,    "Tabla de valores del gráfico activo en la vista (no para curvas paramétricas)", "Table of values of the active graph in the view (not for parametric curves)", todos, Dibujo::ninguno, &N::tablaDeValores, sinParametrica, nullptr, "Ctrl+Shift+T", {}, "&Tabla de valores", "&Table of values"},
        {botonDerivada,        "Mostrar la derivada del gráfico activo, en trazos (no para curvas paramétricas)", "Show the derivative of the active graph, dashed (not for parametric curves)", todos, Dibujo::ninguno, &N::derivadaPrimera, separado | sinParametrica, &N::derivadaMostrada, "Ctrl+Shift+D", {}, "&Derivada", "&Derivative"},
        {botonSegundaDerivada, "Mostrar la segunda derivada del gráfico activo, en trazos (no para curvas paramétricas)", "Show the second derivative of the active graph, dashed (not for parametric curves)", todos, Dibujo::ninguno, &N::derivadaSegunda, sinParametrica, &N::segundaDerivadaMostrada, "Ctrl+Shift+F", {}, "&Segunda derivada", "&Second derivative"},
        {botonIntegral,        "Integral y área en la vista (no para curvas paramétricas)", "Integral and area in the view (not for parametric curves)", todos, Dibujo::ninguno, &N::integralYArea, separado | sinParametrica, nullptr, "Ctrl+Shift+A", {}, "Integral y á&rea", "Integral and &area"},
    }};
    // Each row gives a `marcado` member, so all of these items are checkable and show the current
    // option. None carries a curve restriction, since the options belong to the view and not to
    // the active graph. The last two have no shortcut; their two empty braces hold the places of
    // `atajo` and `menu` so that the captions land in the right fields.
    static constexpr std::array<BotonGrafico, 5> vista{{
        {botonNumerosEjes,      "Números en los ejes", "Numbers on the axes", todos, Dibujo::ninguno, &N::alternarNumerosEjes, 0, &N::numerosEjesMostrados, "Ctrl+Shift+N", {}, "&Números en los ejes", "&Numbers on the axes"},
        {botonCuadricula,       "Cuadrícula", "Grid", todos, Dibujo::ninguno, &N::alternarCuadricula, 0, &N::cuadriculaMostrada, "Ctrl+Shift+G", {}, "&Cuadrícula", "&Grid"},
        {botonLeyenda,          "Leyenda", "Legend", todos, Dibujo::ninguno, &N::alternarLeyenda, 0, &N::leyendaMostrada, "Ctrl+Shift+L", {}, "&Leyenda", "&Legend"},
        {botonCuadriculaLineas, "Cuadrícula de líneas", "Grid of lines", todos, Dibujo::ninguno, &N::cuadriculaDeLineas, separado, &N::cuadriculaEnLineas, {}, {}, "Cuadrícula de l&íneas", "Grid of l&ines"},
        {botonCuadriculaPuntos, "Cuadrícula de puntos", "Grid of dots", todos, Dibujo::ninguno, &N::cuadriculaDePuntos, 0, &N::cuadriculaEnPuntos, {}, {}, "Cuadrícula de &puntos", "Grid of &dots"},
    }};
    // The order here is the button order and also fixes the indices given by indiceBoton. Rows
    // that end at the shortcut have no caption, so caption() falls back to their tooltip. Where
    // sinParametrica stands with paraPolar, as for Recorrer and Calcular_Y, a polar curve keeps
    // the command although other parametric curves lose it. The two drop-downs have a null action,
    // so whoever dispatches a command must not call `accion` without looking at it first.
    static constexpr std::array<BotonGrafico, 19> botones{{
        {botonRecorrerAtras,    "Recorrer hacia la Izquierda",    "Step back",         enRecorrido,      Dibujo::recorrerAtras,    &N::recorrerAtras, 0, nullptr, "Ctrl+Shift+Left"},
        {botonRecorrer,         "Recorrer Función",               "Rove",              fueraDeRecorrido, Dibujo::recorrer,         &N::recorrerDesdeInicio, sinParametrica | paraPolar, nullptr, "Ctrl+R"},
        {botonRecorrerAdelante, "Recorrer hacia la Derecha",      "Step forward",      enRecorrido,      Dibujo::recorrerAdelante, &N::recorrerAdelante, 0, nullptr, "Ctrl+Shift+Right"},
        {botonParar,            "Detener",                        "Stop",              paraDetener,      Dibujo::parar,            &N::parar, 0, nullptr, "Ctrl+D"},
        {botonConfigurar,       "Configurar",                     "Configure",         todos,            Dibujo::configurar,       &N::volverADatos, separado, nullptr, "F2"},
        {botonArriba,           "Mover pantalla hacia Arriba",    "Screen up",         todos,            Dibujo::arriba,           &N::pantallaArriba, separado, nullptr, "Ctrl+Up"},
        {botonAbajo,            "Mover pantalla hacia Abajo",     "Screen down",       todos,            Dibujo::abajo,            &N::pantallaAbajo, 0, nullptr, "Ctrl+Down"},
        {botonIzquierda,        "Mover pantalla a la Izquierda",  "Screen left",       todos,            Dibujo::izquierda,        &N::pantallaIzquierda, 0, nullptr, "Ctrl+Left"},
        {botonDerecha,          "Mover pantalla a la Derecha",    "Screen right",      todos,            Dibujo::derecha,          &N::pantallaDerecha, 0, nullptr, "Ctrl+Right"},
        {botonAcercar,          "Zoom Acercar",                   "Zoom(+)",           todos,            Dibujo::acercar,          &N::acercar, 0, nullptr, "Ctrl++"},
        {botonAlejar,           "Zoom Alejar",                    "Zoom(-)",           todos,            Dibujo::alejar,           &N::alejar, 0, nullptr, "Ctrl+-"},
        {botonCalcularY,        "Consultar valores específicos de la función activa", "Calculate value", todos, Dibujo::calcularY, &N::consultarValor, separado | sinParametrica | paraPolar, nullptr, "Ctrl+E"},
        {botonBuscarMaxMin,     "Buscar Máximos y Mínimos hacia la derecha", "Find Maximun or Minimun value forward", enRecorrido, Dibujo::buscarMaxMin, &N::buscarMaxMinAdelante, separado | sinPolar, nullptr, "Ctrl+M"},
        {botonZoomAMedida,      "Zoom a medida",                  "Custom zoom",       todos,            Dibujo::zoomAMedida,      &N::alternarZoom, separado, &N::zoomPresionado, "Ctrl+B"},
        {botonCopiarGrafico,    "Copiar gráfico al Portapapeles de Windows", "Copy graphic to clipboard", todos, Dibujo::copiarGrafico, &N::copiarGrafico, separado, nullptr, "Ctrl+C"},
        {botonImprimir,         "Imprimir gráfico",               "Print graphic",     todos,            Dibujo::imprimir,         &N::imprimirGrafico, 0, nullptr, "Ctrl+P"},
        {botonGuardarImagen,    "Guardar imagen (PNG, SVG o PDF)", "Save picture (PNG, SVG or PDF)", todos, Dibujo::guardarImagen, &N::guardarImagen, 0, nullptr, "Ctrl+S"},
        {botonVista,            "Ver: números en los ejes, cuadrícula y leyenda", "View: numbers on the axes, grid and legend", todos, Dibujo::vista, nullptr, separado, nullptr, {}, vista, "Ver", "View"},
        {botonAnalisis,         "Análisis: raíces, intersecciones, tabla de valores, derivadas, integral y área (no para curvas paramétricas)", "Analysis: roots, intersections, table of values, derivatives, integral and area (not for parametric curves)", todos, Dibujo::analisis, nullptr, sinParametrica, nullptr, {}, analisis, "Análisis", "Analysis"},
    }};
    // clang-format on
    return botones;
}

std::span<const BotonGrafico* const> todosBotonesGrafico() {
    // Built once, on the first call, and never changed afterwards, so the span returned over its
    // storage does not go stale.
    static const std::vector<const BotonGrafico*> todos = [] {
        std::vector<const BotonGrafico*> v;
        // The loop variables must be references: the addresses pushed have to be those of the
        // static rows, and a copy would leave pointers to a dead local.
        for (const BotonGrafico& b : botonesGrafico()) {
            v.push_back(&b);
            // A plain button has an empty menu and adds nothing here. Only one level is walked, so
            // a menu inside a menu item would not be found by key. With the present tables, Vista
            // gets index 17, its five items 18 to 22, Analisis 23 and its six items 24 to 29.
            for (const BotonGrafico& item : b.menu) v.push_back(&item);
        }
        return v;
    }();
    return todos;
}

// A linear search over buttons and menu items together. The first match wins, so a key used twice
// would make the later row unreachable by name.
std::size_t indiceBoton(std::string_view clave) {
    const auto todos = todosBotonesGrafico();
    for (std::size_t i = 0; i < todos.size(); ++i)
        if (todos[i]->clave == clave) return i;
    // No return follows, so this call has to leave by throwing; the same holds for the other
    // lookups below that end in it.
    nombreDesconocido(controlGrafico::frmGrafico, clave, "command");
}

// The index needs no range check, because indiceBoton either finds a row or throws. The result
// refers to the table's own row, not to a copy.
const BotonGrafico& botonGrafico(std::string_view clave) {
    return *todosBotonesGrafico()[indiceBoton(clave)];
}

std::string_view claveModo(ModoGrafico modo) {
    // There is no default label, which lets a compiler warn when a mode is added without a key.
    // Until it gets a case, such a mode would read as "NORMAL".
    switch (modo) {
        case ModoGrafico::recorrido:
            return "RECORRIDO";
        case ModoGrafico::zoom:
            return "ZOOM";
        case ModoGrafico::normal:
            break;
    }
    return "NORMAL";
}

// The inverse of claveModo, found by trying each mode's key, so the texts are written in one place
// only. A new mode must also join the list in the loop, or its key is refused. The comparison is
// exact: "ZOOM" matches on the third try, "zoom" throws.
ModoGrafico modoGrafico(std::string_view clave) {
    for (ModoGrafico m : {modoNormal, modoRecorrido, modoZoom})
        if (claveModo(m) == clave) return m;
    nombreDesconocido(controlGrafico::frmGrafico, clave, "working mode");
}

std::string_view captionGrafico(std::string_view control, std::string_view idioma) {
    // The language is reduced to one of two codes before the lookup, so "FR" or a lower-case "en"
    // gives the Spanish text instead of failing. An unknown control, by contrast, goes on to the
    // throw below.
    if (const auto c = buscarLeyenda({kCaptions}, control, idioma == "EN" ? "EN" : "ES")) return *c;
    nombreDesconocido(controlGrafico::frmGrafico, control, "caption for");
}

// Goes through botonGrafico, so keys of menu items work as well as those of buttons, and an
// unknown key throws instead of giving an empty tooltip.
std::string_view tooltipBoton(std::string_view clave, std::string_view idioma) {
    return botonGrafico(clave).tooltip(idioma);
}

}  // namespace orv
