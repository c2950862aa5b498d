// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/deslizador_haz.h"

#include <algorithm>
#include <cmath>

#include "base/nombres.h"
#include "base/texto.h"
#include "engine/numeros.h"
#include "i18n/leyendas.h"
#include "model/tipos_grafico.h"
#include "ui/plot/muestreo.h"

namespace orv {

namespace {

// clang-format off
constexpr std::array<Leyenda, 11> kCaptions{{
    {controlDeslizador::sldParametro,       "Miembro del haz",              "Member of the sheaf"},
    {"sldParametro.ToolTipText",            "Elige el miembro del haz que se dibuja en negrita, recorre y consulta (flechas, Re Pág, Av Pág, Inicio, Fin)",
                                            "Chooses the member of the sheaf drawn bold, traced and queried (arrows, Page Up, Page Down, Home, End)"},
    {controlDeslizador::LblValorParametro,  "Valor del parámetro",          "Value of the parameter"},
    {controlDeslizador::cmdReproducir,      "&Reproducir",                  "Pl&ay"},
    {"cmdReproducir.Pausa",                 "Pausa&r",                      "P&ause"},
    {"cmdReproducir.ToolTipText",           "Recorre los miembros del haz uno tras otro (Ctrl+Mayúsculas+P)",
                                            "Steps through the members of the sheaf one after another (Ctrl+Shift+P)"},
    {controlDeslizador::LblVelocidad,       "&Velocidad",                   "&Speed"},
    {controlDeslizador::cboVelocidad,       "Miembros por segundo",         "Members per second"},
    {controlDeslizador::chkSoloMiembro,     "Sólo este &miembro",           "This member &only"},
    {"velocidad.uno",                       "miembro/s",                    "member/s"},
    {"velocidad.varios",                    "miembros/s",                   "members/s"},
}};
// clang-format on

std::string parametro(const Grafico& g, std::string_view clave) {
    return g.parametrosGrafico.get(clave).value_or("");
}

}  // namespace

// Every key asked for must have a row in kCaptions, dotted ones such as "cmdReproducir.Pausa"
// included; a miss goes to nombreDesconocido, after which there is no value to return.
std::string_view captionDeslizador(std::string_view control, std::string_view idioma) {
    if (const auto c = buscarLeyenda({kCaptions}, control, idioma == "EN" ? "EN" : "ES")) return *c;
    nombreDesconocido("frmGrafico", control, "slider caption");
}

std::string textoVelocidad(std::size_t i, std::string_view idioma) {
    // at() throws std::out_of_range for an index past the table. Index 0 gives 1 and the singular
    // caption; index 2 gives 5 and the plural one.
    const int v = velocidadesHaz.at(i);
    return std::to_string(v) + " " +
           std::string(captionDeslizador(v == 1 ? "velocidad.uno" : "velocidad.varios", idioma));
}

DeslizadorHaz::DeslizadorHaz(Temporizador* temporizador) : temporizador_(temporizador) {
    // The callback holds this, so the timer must not fire once the slider is gone.
    if (temporizador_) temporizador_->alVencer([this] { avanzar(); });
}

void DeslizadorHaz::tomarGrafico(const Grafico& g) {
    // Emptying valores_ is what hides the slider, and it also makes the comparison below fail, so
    // the same sheaf coming back is read afresh and starts untouched.
    if (!g.definido || g.tipo != tipoHaz) {
        detener();
        valores_.clear();
        masLargo_.clear();
        nombre_ = '\0';
        tocado_ = false;
        return;
    }
    const std::string inicio = parametro(g, "inicio");
    const std::string fin = parametro(g, "fin");
    const std::string variacion = parametro(g, "variacion");
    // The numbers are compared as typed, not as read: an end changed from "2" to "2,0" is another
    // sheaf. A sheaf that gave no members is tried again at each call.
    if (g.nombre == nombre_ && g.codigo == codigo_ && inicio == inicio_ && fin == fin_ &&
        variacion == variacion_ && !valores_.empty())
        return;
    detener();
    nombre_ = g.nombre;
    codigo_ = g.codigo;
    inicio_ = inicio;
    fin_ = fin;
    variacion_ = variacion;
    const std::string l = parametro(g, "parametro");
    letra_ = l.empty() ? "P" : l;
    valores_.clear();
    double a = 0, b = 0, paso = 0;
    // The very members the plot draws, counted by its loop, each with its own value (not the
    // loop's drifting sum); a sheaf whose numbers do not read has none, and the slider hides.
    if (leerNumero(sinBlancosExteriores(inicio), a) && leerNumero(sinBlancosExteriores(fin), b) &&
        leerNumero(sinBlancosExteriores(variacion), paso))
        muestrear(a, b, paso, [&](std::size_t k, double) {
            // For 0 to 1 by 0.25 this stores 0, 0.25, 0.5, 0.75 and 1. Returning false at the
            // maximum ends the loop with exactly that many members held.
            valores_.push_back(valorDeMuestra(a, paso, k));
            return valores_.size() < miembrosDeslizadorMaximo;
        });
    // Keeps nombre() at '\0' whenever the slider is hidden, also for a sheaf whose numbers gave no
    // members.
    if (valores_.empty()) nombre_ = '\0';
    masLargo_.clear();
    for (const double v : valores_) {
        std::string texto = letra_ + "=" + aTexto(v);
        // Length is counted in bytes, and the first of several equally long texts is kept.
        if (texto.size() > masLargo_.size()) masLargo_ = std::move(texto);
    }
    indice_ = valores_.empty() ? 0 : valores_.size() - 1;
    tocado_ = false;
}

void DeslizadorHaz::olvidar() {
    detener();
    tocado_ = false;
    // The members stay, so the next tomarGrafico with the same sheaf finds them and returns early.
    if (!valores_.empty()) indice_ = valores_.size() - 1;
}

std::string DeslizadorHaz::textoValor() const {
    return letra_ + "=" + aTexto(valor());
}

std::size_t DeslizadorHaz::pasoPagina() const {
    // A tenth of the members, rounded down: 250 members give 25, and fewer than 20 give 1, so the
    // key moves even on a short sheaf.
    return std::max<std::size_t>(1, valores_.size() / 10);
}

bool DeslizadorHaz::elegir(std::size_t k) {
    if (valores_.empty()) return false;
    // Needs the empty check above, since size() - 1 would wrap round to a huge index.
    k = std::min(k, valores_.size() - 1);
    // Choosing the current member of an untouched slider still counts as a change, because being
    // touched alone alters what is drawn.
    if (k == indice_ && tocado_) return false;
    indice_ = k;
    tocado_ = true;
    return true;
}

void DeslizadorHaz::seguir(double p) {
    if (valores_.empty()) return;
    // Increasing values: the first not below p, or the one before it when that is nearer.
    const auto it = std::lower_bound(valores_.begin(), valores_.end(), p);
    std::size_t k = static_cast<std::size_t>(it - valores_.begin());
    // With members 0, 1 and 2, p = 1.4 lands on index 2 and steps back to 1, as 0.4 is less than
    // 0.6; a tie such as 1.5 keeps the upper one. Past the last member k equals size(), and that
    // test comes first so that valores_[k] is not read beyond the end.
    if (k == valores_.size() || (k > 0 && p - valores_[k - 1] < valores_[k] - p)) --k;
    indice_ = k;
}

void DeslizadorHaz::alternarReproduccion() {
    if (reproduciendo_) {
        detener();
        return;
    }
    if (!reproduccionDisponible()) return;
    // From the end a new round starts at the first member.
    if (indice_ + 1 == valores_.size()) indice_ = 0;
    tocado_ = true;
    reproduciendo_ = true;
    temporizador_->fijarIntervalo(intervalo());
    temporizador_->fijarActivo(true);
    // Shows the starting member at once instead of waiting for the first tick.
    if (alAvanzar_) alAvanzar_();
}

void DeslizadorHaz::detener() {
    reproduciendo_ = false;
    if (temporizador_ && temporizador_->activo()) temporizador_->fijarActivo(false);
}

void DeslizadorHaz::fijarVelocidad(std::size_t i) {
    velocidad_ = std::min(i, velocidadesHaz.size() - 1);
    if (reproduciendo_ && temporizador_) temporizador_->fijarIntervalo(intervalo());
}

int DeslizadorHaz::intervalo() const {
    // The speeds 1, 2, 5, 10 and 25 give 1000, 500, 200, 100 and 40 ms.
    return static_cast<int>(std::lround(1000.0 / velocidadesHaz[velocidad_]));
}

void DeslizadorHaz::avanzar() {
    // A tick that arrives after Play stopped, or after the members went, must not move the slider.
    if (!reproduciendo_ || valores_.empty()) return;
    // Round and round until Pause: the family is watched as it moves.
    indice_ = indice_ + 1 < valores_.size() ? indice_ + 1 : 0;
    tocado_ = true;
    if (alAvanzar_) alAvanzar_();
}

}  // namespace orv
