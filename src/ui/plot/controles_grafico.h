// SPDX-License-Identifier: GPL-3.0-or-later
// The named seams of the plot window: its controls, the toolbar's keys in button order with
// their tooltips, pictures, enabling and actions (one table), the working modes and the
// captions in both languages. A name that is not here is a programming error
// (std::logic_error), never a silent default.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "i18n/leyendas.h"
#include "platform/dibujos.h"

namespace orv {

// Controls of the plot window.
namespace controlGrafico {
inline constexpr std::string_view frmGrafico = "frmGrafico";
inline constexpr std::string_view Toolbar1 = "Toolbar1";
inline constexpr std::string_view CmdGrafAnterior = "CmdGrafAnterior";
inline constexpr std::string_view CmdGrafSiguiente = "CmdGrafSiguiente";
inline constexpr std::string_view picGrafico = "picGrafico";
inline constexpr std::string_view MiraH = "MiraH";
inline constexpr std::string_view MiraV = "MiraV";
inline constexpr std::string_view shpZoom = "shpZoom";
inline constexpr std::string_view ImgTipo = "ImgTipo";
inline constexpr std::string_view LblModo = "LblModo";
inline constexpr std::string_view LblEcuacion = "LblEcuacion";
inline constexpr std::string_view StatusBar1 = "StatusBar1";
// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 12> todos = {
    frmGrafico, Toolbar1, CmdGrafAnterior, CmdGrafSiguiente, picGrafico,  MiraH,
    MiraV,      shpZoom,  ImgTipo,         LblModo,          LblEcuacion, StatusBar1};
}  // namespace controlGrafico

// Toolbar keys.
inline constexpr std::string_view botonRecorrerAtras = "Recorrer_Atras";
inline constexpr std::string_view botonRecorrer = "Recorrer";
inline constexpr std::string_view botonRecorrerAdelante = "Recorrer_Adelante";
inline constexpr std::string_view botonParar = "Parar";
inline constexpr std::string_view botonConfigurar = "Configurar";
inline constexpr std::string_view botonArriba = "Arriba";
inline constexpr std::string_view botonAbajo = "Abajo";
inline constexpr std::string_view botonIzquierda = "Izquierda";
inline constexpr std::string_view botonDerecha = "Derecha";
inline constexpr std::string_view botonAcercar = "Acercar";
inline constexpr std::string_view botonAlejar = "Alejar";
inline constexpr std::string_view botonCalcularY = "Calcular_Y";
inline constexpr std::string_view botonBuscarMaxMin = "Buscar_Max_Min";
inline constexpr std::string_view botonZoomAMedida = "Zoom_a_Medida";
inline constexpr std::string_view botonCopiarGrafico = "Copiar_Grafico";
inline constexpr std::string_view botonImprimir = "Imprimir";
// Ours, after the sixteen: the plot into a PNG, SVG or PDF file.
inline constexpr std::string_view botonGuardarImagen = "Guardar_Imagen";
// The analysis drop-down and its items.
inline constexpr std::string_view botonAnalisis = "Analisis";
inline constexpr std::string_view botonRaices = "Raices";
inline constexpr std::string_view botonIntersecciones = "Intersecciones";
inline constexpr std::string_view botonTablaValores = "Tabla_Valores";
inline constexpr std::string_view botonDerivada = "Derivada";
inline constexpr std::string_view botonSegundaDerivada = "Segunda_Derivada";
inline constexpr std::string_view botonIntegral = "Integral_Area";
// The view options' drop-down and its items.
inline constexpr std::string_view botonVista = "Vista";
inline constexpr std::string_view botonNumerosEjes = "Numeros_Ejes";
inline constexpr std::string_view botonCuadricula = "Cuadricula";
inline constexpr std::string_view botonLeyenda = "Leyenda";
inline constexpr std::string_view botonCuadriculaLineas = "Cuadricula_Lineas";
inline constexpr std::string_view botonCuadriculaPuntos = "Cuadricula_Puntos";

// Working modes. LblModo shows a mode's key through the message catalogue ("RECORRIDO" reads
// "PATH"); the key is also its name in a test's trace.
enum class ModoGrafico { normal, recorrido, zoom };
inline constexpr ModoGrafico modoNormal = ModoGrafico::normal;
inline constexpr ModoGrafico modoRecorrido = ModoGrafico::recorrido;
inline constexpr ModoGrafico modoZoom = ModoGrafico::zoom;

// "NORMAL", "RECORRIDO" or "ZOOM".
std::string_view claveModo(ModoGrafico modo);
// The mode of a key; std::logic_error for any other text.
ModoGrafico modoGrafico(std::string_view clave);

// Whether a command is enabled in each working mode.
struct ModosGrafico {
    bool normal;
    bool recorrido;
    bool zoom;

    constexpr bool en(ModoGrafico m) const {
        return m == ModoGrafico::recorrido ? recorrido : m == ModoGrafico::zoom ? zoom : normal;
    }
};

class NucleoVentanaGrafico;
// What a command does: a member of the window's core, which grants the table access.
using AccionGrafico = void (NucleoVentanaGrafico::*)();
// Whether a checkable command shows checked.
using MarcadoGrafico = bool (NucleoVentanaGrafico::*)() const;

// How a row is placed and when else it is enabled.
enum OpcionBoton : unsigned {
    separado = 1,        // a separator before it on the toolbar (in a menu: before the item)
    sinParametrica = 2,  // disabled while the active graph is parametric
    paraPolar = 4,       // with sinParametrica: offered all the same for a polar curve
    sinPolar = 8,        // disabled while the active graph is a polar curve
};

// One command of the plot window: a toolbar button, a drop-down button or an item of a
// drop-down's menu. The core dispatches by key, the Qt window builds its actions, menus,
// tooltips, shortcuts and pictures from the rows, and the icons paint the row's picture.
//
// To add a command: add its key above, a member of NucleoVentanaGrafico that does it, and
// a row in botonesGrafico() (controles_grafico.cpp). A drop-down is a row with no action
// and a menu: a static array of item rows, defined in botonesGrafico() before the toolbar
// table; an item that toggles an option gives `marcado`, the core's member that tells
// whether it shows checked. Item keys share the one key space with the buttons.
struct BotonGrafico {
    std::string_view clave;
    std::string_view es;  // tooltip (and accessible name; the text when no caption)
    std::string_view en;
    ModosGrafico modos;
    Dibujo dibujo = Dibujo::ninguno;
    AccionGrafico accion = nullptr;  // none for a drop-down: its items act
    unsigned opciones = 0;           // OpcionBoton flags
    MarcadoGrafico marcado = nullptr;
    // The shortcut in Qt's portable text ("F2", "Ctrl+Shift+N"); empty for none.
    std::string_view atajo = {};
    // A drop-down's items, in menu order.
    std::span<const BotonGrafico> menu = {};
    // The text of a menu item or a drop-down button; empty reads as the tooltip.
    std::string_view captionEs = {};
    std::string_view captionEn = {};

    bool marcable() const { return marcado != nullptr; }
    bool desplegable() const { return !menu.empty(); }
    bool tiene(OpcionBoton o) const { return (opciones & o) != 0; }
    std::string_view tooltip(std::string_view idioma) const { return idioma == "EN" ? en : es; }
    std::string_view caption(std::string_view idioma) const {
        const std::string_view c = idioma == "EN" ? captionEn : captionEs;
        return c.empty() ? tooltip(idioma) : c;
    }
};

// The toolbar in button order: the sixteen, then "Guardar_Imagen" and the "Analisis" and
// "Vista" drop-downs.
std::span<const BotonGrafico> botonesGrafico();
// Every command: each toolbar row followed by the items of its menu. A command's place here
// is its index (indiceBoton).
std::span<const BotonGrafico* const> todosBotonesGrafico();
// The command of a key, on the toolbar or in a menu; std::logic_error for any other text.
const BotonGrafico& botonGrafico(std::string_view clave);
std::size_t indiceBoton(std::string_view clave);

// The caption of a control in "ES" or "EN" (any other code reads as "ES"); std::logic_error
// for a control without one.
std::string_view captionGrafico(std::string_view control, std::string_view idioma);
// A command's tooltip in "ES" or "EN" (any other code reads as "ES").
std::string_view tooltipBoton(std::string_view clave, std::string_view idioma);

}  // namespace orv
