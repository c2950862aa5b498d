#include "ui/print/textos_impresion.h"

#include <array>
#include <stdexcept>
#include <string>

namespace orv {

namespace {

using C = ControlImpresion;

// clang-format off
constexpr std::array<CaptionImpresion, 9> kControles{{
    {C::frmImprimir,    "frmImprimir",    "Imprimir Gráfico", "Print graphics"},
    {C::FraVistaPrevia, "FraVistaPrevia", "Vista Previa",     "Preview"},
    {C::Picture2,       "Picture2",       "",                 ""},
    {C::Image3,         "Image3",         "",                 ""},
    {C::Shape1,         "Shape1",         "",                 ""},
    {C::LblMensaje,     "LblMensaje",     "Inicializando...", "initializing..."},
    {C::cmdImprimir,    "cmdImprimir",    "&Imprimir",        "&Print"},
    {C::cmdSalir,       "cmdSalir",       "&Cerrar",          "&Close"},
    {C::cmdImpresora,   "cmdImpresora",   "Impre&sora...",    "P&rinter..."},
}};
// clang-format on

const CaptionImpresion& fila(ControlImpresion c) {
    for (const CaptionImpresion& f : kControles)
        if (f.control == c) return f;
    throw std::invalid_argument("control without a row");
}

}  // namespace

std::span<const CaptionImpresion> controlesImpresion() {
    return kControles;
}

std::string_view nombreControl(ControlImpresion c) {
    return fila(c).nombre;
}

ControlImpresion controlImpresion(std::string_view nombre) {
    for (const CaptionImpresion& f : kControles)
        if (f.nombre == nombre) return f.control;
    throw std::invalid_argument("no control of the print window is named " + std::string(nombre));
}

std::optional<std::string_view> captionImpresion(ControlImpresion c, std::string_view idioma) {
    if (idioma != "ES" && idioma != "EN") return std::nullopt;
    const CaptionImpresion& f = fila(c);
    return idioma == "ES" ? f.es : f.en;
}

}  // namespace orv
