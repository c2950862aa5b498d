// SPDX-License-Identifier: GPL-3.0-or-later
// The named seams of the plot window: its controls, the toolbar's keys in button order with
// their tooltips, the working modes and the captions in both languages. A name that is not
// here is a programming error (std::invalid_argument), never a silent default.
#pragma once

#include <span>
#include <string_view>

#include "i18n/leyendas.h"

namespace orv {

// Controls of the plot window.
inline constexpr std::string_view ctlVentana = "frmGrafico";
inline constexpr std::string_view ctlBarra = "Toolbar1";
inline constexpr std::string_view ctlGrafAnterior = "CmdGrafAnterior";
inline constexpr std::string_view ctlGrafSiguiente = "CmdGrafSiguiente";
inline constexpr std::string_view ctlSuperficie = "picGrafico";
inline constexpr std::string_view ctlMiraH = "MiraH";
inline constexpr std::string_view ctlMiraV = "MiraV";
inline constexpr std::string_view ctlRecuadro = "shpZoom";
inline constexpr std::string_view ctlImgTipo = "ImgTipo";
inline constexpr std::string_view ctlLblModo = "LblModo";
inline constexpr std::string_view ctlLblEcuacion = "LblEcuacion";
inline constexpr std::string_view ctlEstado = "StatusBar1";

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

// Working modes; LblModo shows them translated ("RECORRIDO" reads "PATH").
inline constexpr std::string_view modoNormal = "NORMAL";
inline constexpr std::string_view modoRecorrido = "RECORRIDO";
inline constexpr std::string_view modoZoom = "ZOOM";

struct BotonGrafico {
    std::string_view clave;
    std::string_view es;  // tooltip
    std::string_view en;
    bool normal;  // enabled in each mode, before the parametric rule
    bool recorrido;
    bool zoom;
};

// The toolbar in button order: the sixteen, then "Guardar_Imagen".
std::span<const BotonGrafico> botonesGrafico();
// The button of a key; std::invalid_argument for any other text.
const BotonGrafico& botonGrafico(std::string_view clave);
// The key of a working mode; std::invalid_argument for any other text.
std::string_view modoGrafico(std::string_view modo);

// Window title, labels and the tooltips of the controls other than the toolbar buttons.
std::span<const Leyenda> captionsGrafico();
// The caption of a control in "ES" or "EN" (any other code reads as "ES"); std::invalid_argument
// for a control without one.
std::string_view captionGrafico(std::string_view control, std::string_view idioma);
// A toolbar button's tooltip in "ES" or "EN" (any other code reads as "ES").
std::string_view tooltipBoton(std::string_view clave, std::string_view idioma);

}  // namespace orv
