// SPDX-License-Identifier: GPL-3.0-or-later
// The language window frmIdioma of the first run without its toolkit: two options, live
// captions, and "&Aceptar", which stores the language, registers the document type and goes
// on to the splash.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/escritorio.h"
#include "programa/programa.h"
#include "ui/shell/ayuda.h"

namespace orv {

// The names of the window's controls.
namespace controlIdioma {
inline constexpr std::string_view frmIdioma = "frmIdioma";
inline constexpr std::string_view fraIdioma = "fraIdioma";
inline constexpr std::string_view optIdioma0 = "optIdioma(0)";
inline constexpr std::string_view optIdioma1 = "optIdioma(1)";
inline constexpr std::string_view cmdAceptar = "cmdAceptar";
// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 5> todos = {frmIdioma, fraIdioma, optIdioma0,
                                                          optIdioma1, cmdAceptar};
}  // namespace controlIdioma

// What the language window asks of the windows around it.
class VentanasIdioma {
  public:
    virtual ~VentanasIdioma() = default;
    virtual void ocultarIdioma() = 0;
    // The splash with its timer running, the main window to show when it closes.
    virtual void mostrarPresentacion() = 0;
};

class NucleoIdioma {
  public:
    NucleoIdioma(Programa& programa, Escritorio& escritorio, VentanasIdioma& ventanas,
                 RutasPrograma rutas);

    // A click on option i: the language at once, and the captions in it.
    void clicOpcion(int i);
    // "&Aceptar".
    void aceptar();

    // 0 sets "ES", 1 sets "EN"; any other index changes nothing.
    void fijarIdioma(int i);
    // The option that is set, 0 when none is.
    int opcionElegida() const { return opcion_.value_or(0); }
    std::optional<int> opcion() const { return opcion_; }

    // "EN": the English list; any other language: the Spanish one.
    void aplicarIdiomaIdioma();
    // The caption the control shows now (the window title for frmIdioma).
    // std::logic_error for a name not in controlIdioma::todos.
    std::string_view caption(std::string_view control) const;

  private:
    Programa& programa_;
    Escritorio& escritorio_;
    VentanasIdioma& ventanas_;
    RutasPrograma rutas_;
    std::optional<int> opcion_;
    bool ingles_ = false;
};

}  // namespace orv
