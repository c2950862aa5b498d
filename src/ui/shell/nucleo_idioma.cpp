// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_idioma.h"

#include <array>

#include "base/nombres.h"
#include "programa/inicio.h"

namespace orv {

namespace {

// Keeps the first run's language choice and the window's captions, which come from a fixed table
// with one row per control. A click writes the language into the shared Programa and then
// recomputes ingles_, the flag caption reads. Accepting sets the language once more, saves and
// registers with it, and hands over to the splash.
struct FilaIdioma {
    std::string_view control;
    std::string_view es;
    std::string_view en;
};

// clang-format off
constexpr std::array<FilaIdioma, 5> kFilas{{
    {controlIdioma::frmIdioma,  "Idioma",               "Language"},
    {controlIdioma::fraIdioma,  "Seleccione su idioma", "Select your language"},
    {controlIdioma::optIdioma0, "Español",              "Español"},
    {controlIdioma::optIdioma1, "English",              "English"},
    {controlIdioma::cmdAceptar, "&Aceptar",             "&OK"},
}};
// clang-format on

const FilaIdioma& fila(std::string_view c) {
    for (const FilaIdioma& f : kFilas)
        if (f.control == c) return f;
    // Throws std::logic_error, so no path leaves without a row.
    nombreDesconocido(controlIdioma::frmIdioma, c);
}

}  // namespace

NucleoIdioma::NucleoIdioma(Programa& programa, Escritorio& escritorio, VentanasIdioma& ventanas,
                           RutasPrograma rutas)
    : programa_(programa), escritorio_(escritorio), ventanas_(ventanas), rutas_(std::move(rutas)) {
    aplicarIdiomaIdioma();
}

void NucleoIdioma::clicOpcion(int i) {
    // An index other than 0 or 1 keeps the earlier choice, and fijarIdioma ignores it too.
    if (i == 0 || i == 1) opcion_ = i;
    fijarIdioma(i);
    aplicarIdiomaIdioma();
}

void NucleoIdioma::fijarIdioma(int i) {
    if (i == 0) programa_.traduccion.idioma = "ES";
    if (i == 1) programa_.traduccion.idioma = "EN";
}

void NucleoIdioma::aceptar() {
    // Comes before saving and registering, since both work from programa_. With no option clicked
    // opcionElegida gives 0, so "ES" is stored.
    fijarIdioma(opcionElegida());
    guardarConfiguracion(programa_);
    registrarTipoArchivo(escritorio_, programa_.traduccion, ".orv", descripcionDocumento, rutas_);
    ventanas_.ocultarIdioma();
    ventanas_.mostrarPresentacion();
}

void NucleoIdioma::aplicarIdiomaIdioma() {
    // Must run after each language change; caption does not look at the language itself.
    ingles_ = programa_.traduccion.idioma == "EN";
}

std::string_view NucleoIdioma::caption(std::string_view control) const {
    return ingles_ ? fila(control).en : fila(control).es;
}

}  // namespace orv
