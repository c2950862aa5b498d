// SPDX-License-Identifier: GPL-3.0-or-later
// The splash frmPresentacion without its toolkit: its texts, the timer that closes it on its
// second tick after the splash became active, "P" to pause and resume, and every other key
// or a click closing it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "i18n/traduccion.h"
#include "platform/temporizador.h"
#include "platform/ventana.h"

namespace orv {

// The names of the splash's controls.
namespace controlPresentacion {
inline constexpr std::string_view frmPresentacion = "frmPresentacion";
inline constexpr std::string_view Image1 = "Image1";
inline constexpr std::string_view LblQueEsORV = "LblQueEsORV";
inline constexpr std::string_view LblVersion = "LblVersion";
inline constexpr std::string_view LblEstado = "LblEstado";
inline constexpr std::string_view LblDerechos = "LblDerechos";
inline constexpr std::string_view LblUrlWeb = "LblUrlWeb";
inline constexpr std::string_view bCerrar = "bCerrar";
// Every name above: the core refuses any other.
inline constexpr std::array<std::string_view, 8> todos = {
    frmPresentacion, Image1, LblQueEsORV, LblVersion, LblEstado, LblDerechos, LblUrlWeb, bCerrar};
}  // namespace controlPresentacion

inline constexpr int intervaloPresentacion = 2000;  // milliseconds

// The splash as its core sees it.
class VentanaPresentacion {
  public:
    virtual ~VentanaPresentacion() = default;
    virtual void mostrarPresentacion() = 0;  // not modal
    virtual void ocultarPresentacion() = 0;
};

class NucleoPresentacion {
  public:
    NucleoPresentacion(const Traduccion& traduccion, Temporizador& temporizador,
                       VentanaPresentacion& ventana);

    void setLlamador(Ventana* llamador) { llamador_ = llamador; }
    Ventana* getLlamador() const { return llamador_; }

    // The caller to show when the splash closes, the timer running or not, and the splash
    // shown.
    void mostrarPresentacion(bool temporizadorActivo, Ventana* llamador);
    // Stops the timer, hides the splash and shows the caller.
    void cerrarPresentacion();

    // ---- Window events
    void cargar();
    void activar();
    void vencer();  // a tick of the timer
    // A key typed on the splash or any of its controls, as the character it types.
    void tecla(char32_t caracter);
    void clicImagen();
    void clicVersion();
    void clicCerrar();

    // What the control shows now; the window title for frmPresentacion, the image's
    // accessible name for Image1.
    std::string texto(std::string_view control) const;
    bool cerrarVisible() const { return cerrarVisible_; }
    bool visible() const { return visible_; }

  private:
    void aplicarIdiomaPresentacion();

    const Traduccion& traduccion_;
    Temporizador& temporizador_;
    VentanaPresentacion& ventana_;
    Ventana* llamador_ = nullptr;
    std::string idiomaCargado_;
    std::string queEsOrv_, cerrar_;
    bool activada_ = false;
    bool cerrarVisible_ = false;
    bool visible_ = false;
    bool pausado_ = false;  // LblEstado says so
};

}  // namespace orv
