// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_idioma.h"

#include <array>

#include "programa/inicio.h"

namespace orv {

namespace {

struct FilaIdioma {
    ControlIdioma control;
    std::string_view nombre;
    std::string_view es;
    std::string_view en;
};

// clang-format off
constexpr std::array<FilaIdioma, 5> kFilas{{
    {ControlIdioma::frmIdioma,  "frmIdioma",    "Idioma",               "Language"},
    {ControlIdioma::fraIdioma,  "fraIdioma",    "Seleccione su idioma", "Select your language"},
    {ControlIdioma::optIdioma0, "optIdioma(0)", "Español",              "Español"},
    {ControlIdioma::optIdioma1, "optIdioma(1)", "English",              "English"},
    {ControlIdioma::cmdAceptar, "cmdAceptar",   "&Aceptar",             "&OK"},
}};
constexpr std::array<ControlIdioma, 5> kControles{
    ControlIdioma::frmIdioma, ControlIdioma::fraIdioma, ControlIdioma::optIdioma0,
    ControlIdioma::optIdioma1, ControlIdioma::cmdAceptar};
// clang-format on

const FilaIdioma& fila(ControlIdioma c) {
    return kFilas[static_cast<std::size_t>(c)];
}

}  // namespace

std::string_view nombreControl(ControlIdioma control) {
    return fila(control).nombre;
}

std::span<const ControlIdioma> controlesIdioma() {
    return kControles;
}

NucleoIdioma::NucleoIdioma(Programa& programa, Escritorio& escritorio, VentanasIdioma& ventanas,
                           RutasPrograma rutas)
    : programa_(programa), escritorio_(escritorio), ventanas_(ventanas), rutas_(std::move(rutas)) {
    aplicarIdiomaIdioma();
}

void NucleoIdioma::clicOpcion(int i) {
    if (i == 0 || i == 1) opcion_ = i;
    fijarIdioma(i);
    aplicarIdiomaIdioma();
}

void NucleoIdioma::fijarIdioma(int i) {
    if (i == 0) programa_.traduccion.idioma = "ES";
    if (i == 1) programa_.traduccion.idioma = "EN";
}

void NucleoIdioma::aceptar() {
    fijarIdioma(opcionElegida());
    guardarConfiguracion(programa_);
    registrarTipoArchivo(escritorio_, programa_.traduccion, ".orv", descripcionDocumento, rutas_);
    ventanas_.ocultarIdioma();
    ventanas_.mostrarPresentacion();
}

void NucleoIdioma::aplicarIdiomaIdioma() {
    ingles_ = programa_.traduccion.idioma == "EN";
}

std::string_view NucleoIdioma::caption(ControlIdioma control) const {
    return ingles_ ? fila(control).en : fila(control).es;
}

}  // namespace orv
