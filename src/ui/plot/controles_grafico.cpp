// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/controles_grafico.h"

#include <array>
#include <stdexcept>
#include <string>

namespace orv {

namespace {

constexpr bool T = true;
constexpr bool F = false;

// clang-format off
constexpr std::array<BotonGrafico, 17> kBotones{{
    {botonRecorrerAtras,    "Recorrer hacia la Izquierda",    "Step back",         F, T, F},
    {botonRecorrer,         "Recorrer Función",               "Rove",              T, F, T},
    {botonRecorrerAdelante, "Recorrer hacia la Derecha",      "Step forward",      F, T, F},
    {botonParar,            "Detener",                        "Stop",              F, T, T},
    {botonConfigurar,       "Configurar",                     "Configure",         T, T, T},
    {botonArriba,           "Mover pantalla hacia Arriba",    "Screen up",         T, T, T},
    {botonAbajo,            "Mover pantalla hacia Abajo",     "Screen down",       T, T, T},
    {botonIzquierda,        "Mover pantalla a la Izquierda",  "Screen left",       T, T, T},
    {botonDerecha,          "Mover pantalla a la Derecha",    "Screen right",      T, T, T},
    {botonAcercar,          "Zoom Acercar",                   "Zoom(+)",           T, T, T},
    {botonAlejar,           "Zoom Alejar",                    "Zoom(-)",           T, T, T},
    {botonCalcularY,        "Consultar valores específicos de la función activa", "Calculate value", T, T, T},
    {botonBuscarMaxMin,     "Buscar Máximos y Mínimos hacia la derecha", "Find Maximun or Minimun value forward", F, T, F},
    {botonZoomAMedida,      "Zoom a medida",                  "Custom zoom",       T, T, T},
    {botonCopiarGrafico,    "Copiar gráfico al Portapapeles de Windows", "Copy graphic to clipboard", T, T, T},
    {botonImprimir,         "Imprimir gráfico",               "Print graphic",     T, T, T},
    {botonGuardarImagen,    "Guardar imagen (PNG, SVG o PDF)", "Save picture (PNG, SVG or PDF)", T, T, T},
}};

constexpr std::array<Leyenda, 7> kCaptions{{
    {ctlVentana,                "ORV - Gráficos",                          "ORV - Graphics"},
    {"LblModo.ToolTipText",     "Modo de trabajo sobre el gráfico actual", "Working mode on the current graphic"},
    {"CmdGrafAnterior.ToolTipText",  "Gráfico anterior",                   "Previous graphic"},
    {"CmdGrafSiguiente.ToolTipText", "Gráfico siguiente",                  "Next graphic"},
    {"picGrafico.AccessibleName",    "Gráfico de funciones",                "Function graphic"},
    {"ImgTipo.AccessibleName",       "Tipo del gráfico activo",             "Type of the active graphic"},
    {"dlgGuardarImagen.Filter", "Imágenes PNG, SVG o PDF (*.png *.svg *.pdf)", "PNG, SVG or PDF pictures (*.png *.svg *.pdf)"},
}};
// clang-format on

}  // namespace

std::span<const BotonGrafico> botonesGrafico() {
    return kBotones;
}

const BotonGrafico& botonGrafico(std::string_view clave) {
    for (const BotonGrafico& b : kBotones)
        if (b.clave == clave) return b;
    throw std::invalid_argument("no toolbar button " + std::string(clave));
}

std::string_view modoGrafico(std::string_view modo) {
    for (std::string_view m : {modoNormal, modoRecorrido, modoZoom})
        if (m == modo) return m;
    throw std::invalid_argument("no working mode " + std::string(modo));
}

std::span<const Leyenda> captionsGrafico() {
    return kCaptions;
}

std::string_view captionGrafico(std::string_view control, std::string_view idioma) {
    if (const auto c = buscarLeyenda({kCaptions}, control, idioma == "EN" ? "EN" : "ES")) return *c;
    throw std::invalid_argument("no caption for " + std::string(control));
}

std::string_view tooltipBoton(std::string_view clave, std::string_view idioma) {
    const BotonGrafico& b = botonGrafico(clave);
    return idioma == "EN" ? b.en : b.es;
}

}  // namespace orv
