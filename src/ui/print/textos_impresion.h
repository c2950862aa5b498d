// The controls of the print window by name, and their captions in both languages.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orv {

enum class ControlImpresion {
    frmImprimir,  // the window itself: its title
    FraVistaPrevia,
    Picture2,  // the box that stands for the page
    Image3,    // the movable copy of the plot
    Shape1,    // the outline that follows the pointer during a drag
    LblMensaje,
    cmdImprimir,
    cmdSalir,
    cmdImpresora,  // the system's print dialog
};

struct CaptionImpresion {
    ControlImpresion control;
    std::string_view nombre;
    std::string_view es;  // empty for a control without a caption
    std::string_view en;
};

// Every control in the order of the window, with the captions that the language sets.
std::span<const CaptionImpresion> controlesImpresion();

std::string_view nombreControl(ControlImpresion c);
// The control of that name; an unknown name is a programming error (std::invalid_argument).
ControlImpresion controlImpresion(std::string_view nombre);
// The caption for "ES" or "EN"; nothing for another language.
std::optional<std::string_view> captionImpresion(ControlImpresion c, std::string_view idioma);

// The page box's tooltip, the same in both languages.
inline constexpr std::string_view tooltipCaja =
    "Puede arrastrar y soltar el gráfico en la posición que desee";

}  // namespace orv
