#include "ui/main/textos_principal.h"

#include <array>

namespace orv {

namespace {

constexpr std::array<CaptionPrincipal, 29> kCaptions{{
    {controlTitulo, "ORV - Datos iniciales", "ORV - Graphic manager"},
    {"CmdAgregar", "&Agregar", "&Add"},
    {"CmdBorrar", "&Borrar", "&Remove"},
    {"CmdGraficarLista", "Graficar", "&Graph"},
    {"CmdModificar", "&Modificar", "&Edit"},
    {"LblXMaximo", "X MÁXIMO", "X MAXIMUN"},
    {"LblXMinimo", "x mínimo", "x minimun"},
    {"LblYMaximo", "Y MÁXIMO", "Y MAXIMUN"},
    {"LblYMinimo", "y mínimo", "y minimun"},
    {"chkProporcional", "Mantener proporcionalidad", "Keep proportionally"},
    {"fraCalidad", "CALIDAD", "Quality"},
    {"fraGraficos", "GRAFICOS", "Graphics"},
    {"fraRango", "RANGO", "Range"},
    {"fraEscala", "ESCALA", "Ruler"},
    {"LblMarcasX", "Reales/unidad X =", "Reals per unit X="},
    {"LblMarcasY", "Reales/unidad Y =", "Reals per unit Y="},
    {"mArchivo", "A&rchivo", "File"},
    {"mNuevo", "&Nuevo", "New"},
    {"mAbrir", "A&brir", "&Open"},
    {"mGuardar", "G&uardar", "&Save"},
    {"mGuardarComo", "Guardar &como...", "Save &As..."},
    {"mSalir", "&Salir", "Exit"},
    {"mOpciones", "&Opciones", "Options"},
    {"mLenguaje", "&Lenguaje", "Language"},
    {"mConfirmarBorrado", "&Pedir confirmación para borrar funciones",
     "&Confirm before removing functions"},
    {"mAyuda", "&Ayuda", "Help"},
    {"mTemasDeAyuda", "Temas de Ayuda", "Contents"},
    {"mComoConseguirEstePrograma", "Como conseguir este programa", "How to get this software"},
    {"mAcercaDeOrv", "Acerca de ORV", "&About ORV"},
}};

constexpr std::array<CaptionPrincipal, 2> kFijos{{
    {"mEspanol", "&Español", "&Español"},
    {"mEnglish", "&English", "&English"},
}};

constexpr std::array<ElementoMenu, 17> kMenu{{
    {"mArchivo", "", "", false},
    {"mNuevo", "mArchivo", "Ctrl+N", false},
    {"mAbrir", "mArchivo", "", false},
    {"mGuardar", "mArchivo", "Ctrl+S", false},
    {"mGuardarComo", "mArchivo", "", false},
    {"mLinea1", "mArchivo", "", true},
    {"mSalir", "mArchivo", "", false},
    {"mOpciones", "", "", false},
    {"mLenguaje", "mOpciones", "", false},
    {"mEspanol", "mLenguaje", "", false},
    {"mEnglish", "mLenguaje", "", false},
    {"mConfirmarBorrado", "mOpciones", "", false},
    {"mAyuda", "", "", false},
    {"mTemasDeAyuda", "mAyuda", "", false},
    {"mComoConseguirEstePrograma", "mAyuda", "", false},
    {"mlinea2", "mAyuda", "", true},
    {"mAcercaDeOrv", "mAyuda", "", false},
}};

// The length of the UTF-8 sequence that starts with the byte; 1 for a stray byte, so a
// broken text still advances.
std::size_t largoUtf8(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::span<const CaptionPrincipal> captionsPrincipal() {
    return kCaptions;
}

std::span<const CaptionPrincipal> captionsFijosPrincipal() {
    return kFijos;
}

std::optional<std::string_view> captionPrincipal(std::string_view control,
                                                 std::string_view idioma) {
    if (idioma != "ES" && idioma != "EN") return std::nullopt;
    for (auto lista : {captionsPrincipal(), captionsFijosPrincipal()})
        for (const CaptionPrincipal& c : lista)
            if (c.control == control) return idioma == "ES" ? c.es : c.en;
    return std::nullopt;
}

std::span<const ElementoMenu> menuPrincipal() {
    return kMenu;
}

std::string teclaAcceso(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const std::size_t largo = largoUtf8(static_cast<unsigned char>(caption[i + 1]));
        return std::string(caption.substr(i + 1, largo));
    }
    return {};
}

}  // namespace orv
