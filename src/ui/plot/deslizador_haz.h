// SPDX-License-Identifier: GPL-3.0-or-later
// The sheaf's slider of the plot window without its toolkit: the members of the active sheaf
// in the order the plot draws them, the member chosen, Play at a choice of speeds on an
// injected timer, and the choice of drawing that member alone. The plot window's core owns
// one and tells it when the active graph changes; the toolkit shows what it reads back.
//
// Untouched (no sheaf active, or the user has not moved the slider since this sheaf became
// the active graph) it only follows the member that the trace works on and draws nothing:
// every picture is the one the window drew without it. Moved, its member is drawn bold (or
// alone) on screen, over the picture, like the crosshair: copies, prints, picture files and
// orv-cli draw the whole sheaf as before.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/grafico.h"
#include "platform/temporizador.h"

namespace orv {

// Named controls of the slider's row.
namespace controlDeslizador {
inline constexpr std::string_view sldParametro = "sldParametro";
inline constexpr std::string_view LblValorParametro = "LblValorParametro";
inline constexpr std::string_view cmdReproducir = "cmdReproducir";
inline constexpr std::string_view LblVelocidad = "LblVelocidad";
inline constexpr std::string_view cboVelocidad = "cboVelocidad";
inline constexpr std::string_view chkSoloMiembro = "chkSoloMiembro";
}  // namespace controlDeslizador

// The caption of a slider control ("sldParametro", "cmdReproducir.Pausa",
// "cmdReproducir.ToolTipText", ...) in "ES" or "EN" (any other code reads as "ES");
// std::logic_error for a name it does not have.
std::string_view captionDeslizador(std::string_view control, std::string_view idioma);

// Play and Pause.
inline constexpr std::string_view atajoReproducir = "Ctrl+Shift+P";

// Members a second that Play offers, and the one it starts with.
inline constexpr std::array<int, 5> velocidadesHaz = {1, 2, 5, 10, 25};
inline constexpr std::size_t velocidadInicial = 2;
// The members the slider covers at most: a sheaf that steps finer is chosen from among its
// first ones (the window would take hours to draw more).
inline constexpr std::size_t miembrosDeslizadorMaximo = 1000000;

// A speed's text: "5 miembros/s", "1 member/s".
std::string textoVelocidad(std::size_t i, std::string_view idioma);

class DeslizadorHaz {
  public:
    // Without a timer there is no Play (orv-cli, the benchmarks).
    explicit DeslizadorHaz(Temporizador* temporizador = nullptr);
    DeslizadorHaz(const DeslizadorHaz&) = delete;
    DeslizadorHaz& operator=(const DeslizadorHaz&) = delete;

    // The active graph is g now. A sheaf other than the one held gives the slider its
    // members and leaves it untouched on the last one (the member the plot draws last);
    // the same sheaf keeps the member chosen; any other graph hides the slider. Play stops
    // whenever the sheaf changes.
    void tomarGrafico(const Grafico& g);
    // Untouched again, on the last member; Play stops (the window is shown anew).
    void olvidar();

    bool visible() const { return !valores_.empty(); }
    // The letter of the sheaf held; '\0' when hidden.
    char nombre() const { return nombre_; }
    std::size_t miembros() const { return valores_.size(); }
    std::size_t indice() const { return indice_; }
    // The parameter's value of the member chosen, and of member k: each member's own
    // (valorDeMuestra), not the sum the drawing's loop reached.
    double valor() const { return valores_.empty() ? 0 : valores_[indice_]; }
    double valorDe(std::size_t k) const { return valores_.at(k); }
    // The parameter's letter as the sheaf stores it, and "P=" with the value in its number
    // text.
    const std::string& letra() const { return letra_; }
    std::string textoValor() const;
    // The longest of the members' textoValor: the room the value takes, so that every one
    // shows whole and the row does not move as the slider does.
    const std::string& textoValorMasLargo() const { return masLargo_; }
    // The arrows' and the Page keys' steps, in members.
    std::size_t pasoPagina() const;

    // Whether the user moved the slider (or played it) since the sheaf became active.
    bool tocado() const { return tocado_; }
    // The user puts the slider on member k (clamped): touched. False when it was there
    // already and touched.
    bool elegir(std::size_t k);
    // The slider follows the member whose parameter is p, the one the trace picked, without
    // being touched by it; the nearest member when none is exactly p.
    void seguir(double p);

    // "Sólo este miembro": the member drawn alone instead of bold over the others.
    bool soloMiembro() const { return solo_; }
    void fijarSoloMiembro(bool solo) { solo_ = solo; }

    bool reproduccionDisponible() const { return temporizador_ != nullptr && visible(); }
    bool reproduciendo() const { return reproduciendo_; }
    // Play from the member chosen (from the first after the last), or Pause.
    void alternarReproduccion();
    void detener();
    std::size_t velocidad() const { return velocidad_; }
    // A speed of velocidadesHaz by its index (clamped); a running Play takes it at once.
    void fijarVelocidad(std::size_t i);
    // The timer's interval at the speed chosen, in ms.
    int intervalo() const;

    // What a tick of Play runs after it moved the slider on one member (the window's core
    // puts the evaluator's p there and shows it).
    void alAvanzar(std::function<void()> accion) { alAvanzar_ = std::move(accion); }

  private:
    void avanzar();

    Temporizador* temporizador_;
    std::function<void()> alAvanzar_;
    std::vector<double> valores_;
    char nombre_ = '\0';
    // What the members were made from: a change of any of them is another sheaf.
    std::string codigo_, inicio_, fin_, variacion_;
    std::string letra_ = "P";
    std::string masLargo_;
    std::size_t indice_ = 0;
    bool tocado_ = false;
    bool solo_ = false;
    bool reproduciendo_ = false;
    std::size_t velocidad_ = velocidadInicial;
};

}  // namespace orv
