// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/textos_principal.h"

#include <array>

namespace orv {

namespace {

// Keeps the main window's texts and menu layout in constant tables and answers lookups on them.
// Captions, fixed captions and menu entries share control names as their key, so a menu entry
// carries no text: its caption is found by passing its name to the caption lookup. The accessors
// hand out views of the tables without copying, and the access key is worked out from a caption's
// "&" mark rather than stored. Each row holds the name, the Spanish text and the English text. The
// array size is written out, so a new row needs it raised, while a size left too large compiles
// and adds blank rows.
constexpr std::array<Leyenda, 41> kCaptions{{
    {controlTitulo, "ORV - Datos iniciales", "ORV - Graphic manager"},
    {controlPrincipal::CmdAgregar, "&Agregar", "&Add"},
    {controlPrincipal::CmdBorrar, "&Borrar", "&Remove"},
    {controlPrincipal::CmdGraficarLista, "Graficar", "&Graph"},
    {controlPrincipal::CmdModificar, "&Modificar", "&Edit"},
    {controlPrincipal::LblXMaximo, "X MÁXIMO", "X MAXIMUN"},
    {controlPrincipal::LblXMinimo, "x mínimo", "x minimun"},
    {controlPrincipal::LblYMaximo, "Y MÁXIMO", "Y MAXIMUN"},
    {controlPrincipal::LblYMinimo, "y mínimo", "y minimun"},
    {controlPrincipal::chkProporcional, "Mantener proporcionalidad", "Keep proportionally"},
    {controlPrincipal::fraCalidad, "CALIDAD", "Quality"},
    {controlPrincipal::fraGraficos, "GRAFICOS", "Graphics"},
    {controlPrincipal::fraRango, "RANGO", "Range"},
    {controlPrincipal::fraEscala, "ESCALA", "Ruler"},
    {controlPrincipal::LblMarcasX, "Reales/unidad X =", "Reals per unit X="},
    {controlPrincipal::LblMarcasY, "Reales/unidad Y =", "Reals per unit Y="},
    {controlPrincipal::mArchivo, "A&rchivo", "&File"},
    {controlPrincipal::mNuevo, "&Nuevo", "&New"},
    {controlPrincipal::mAbrir, "A&brir", "&Open"},
    {controlPrincipal::mGuardar, "G&uardar", "&Save"},
    {controlPrincipal::mGuardarComo, "Guardar &como...", "Save &As..."},
    {controlPrincipal::mSalir, "&Salir", "E&xit"},
    {controlPrincipal::mEdicion, "&Edición", "Ed&it"},
    // With an edit to undo (redo) the core names it after the word (programa/deshacer.h).
    {controlPrincipal::mDeshacer, "&Deshacer", "&Undo"},
    {controlPrincipal::mRehacer, "&Rehacer", "&Redo"},
    {controlPrincipal::mOpciones, "&Opciones", "&Options"},
    {controlPrincipal::mLenguaje, "&Lenguaje", "&Language"},
    {controlPrincipal::mConfirmarBorrado, "&Pedir confirmación para borrar funciones",
     "&Confirm before removing functions"},
    {controlPrincipal::mAyuda, "&Ayuda", "&Help"},
    {controlPrincipal::mTemasDeAyuda, "&Temas de Ayuda", "&Contents"},
    {controlPrincipal::mComoConseguirEstePrograma, "&Como conseguir este programa",
     "&How to get this software"},
    {controlPrincipal::mAcercaDeOrv, "&Acerca de ORV", "&About ORV"},
    {controlPrincipal::LblAngulos, "Ángulos:", "Angles:"},
    {controlPrincipal::optGrados, "&grados", "&degrees"},
    {controlPrincipal::optRadianes, "ra&dianes", "radian&s"},
    {controlPrincipal::mVer, "&Ver", "&View"},
    {controlPrincipal::mNumerosEjes, "&Números en los ejes", "&Numbers on the axes"},
    {controlPrincipal::mCuadricula, "&Cuadrícula", "&Grid"},
    {controlPrincipal::mLeyenda, "&Leyenda", "&Legend"},
    {controlPrincipal::mCuadriculaLineas, "Cuadrícula de l&íneas", "Grid of l&ines"},
    {controlPrincipal::mCuadriculaPuntos, "Cuadrícula de &puntos", "Grid of &dots"},
}};

// Both columns hold the same text, so each language item reads the same whichever language is on.
// They stand apart from kCaptions because that list is the one the language switch sets.
constexpr std::array<Leyenda, 2> kFijos{{
    {controlPrincipal::mEspanol, "&Español", "&Español"},
    {controlPrincipal::mEnglish, "&English", "&English"},
}};

// A row names its parent by control name, which gives the nesting: mEspanol hangs from mLenguaje,
// which hangs from mOpciones. Separators have a name and a parent but no row in either caption
// table. Shortcuts stand here and not with the captions, so they are the same in both languages;
// only mRehacer has a second one.
constexpr std::array<ElementoMenu, 27> kMenu{{
    {controlPrincipal::mArchivo, "", "", false},
    {controlPrincipal::mNuevo, controlPrincipal::mArchivo, "Ctrl+N", false},
    {controlPrincipal::mAbrir, controlPrincipal::mArchivo, "", false},
    {controlPrincipal::mGuardar, controlPrincipal::mArchivo, "Ctrl+S", false},
    {controlPrincipal::mGuardarComo, controlPrincipal::mArchivo, "", false},
    {controlPrincipal::mLinea1, controlPrincipal::mArchivo, "", true},
    {controlPrincipal::mSalir, controlPrincipal::mArchivo, "", false},
    {controlPrincipal::mEdicion, "", "", false},
    {controlPrincipal::mDeshacer, controlPrincipal::mEdicion, "Ctrl+Z", false},
    {controlPrincipal::mRehacer, controlPrincipal::mEdicion, "Ctrl+Shift+Z", false, "Ctrl+Y"},
    {controlPrincipal::mOpciones, "", "", false},
    {controlPrincipal::mLenguaje, controlPrincipal::mOpciones, "", false},
    {controlPrincipal::mEspanol, controlPrincipal::mLenguaje, "", false},
    {controlPrincipal::mEnglish, controlPrincipal::mLenguaje, "", false},
    {controlPrincipal::mConfirmarBorrado, controlPrincipal::mOpciones, "", false},
    {controlPrincipal::mVer, "", "", false},
    {controlPrincipal::mNumerosEjes, controlPrincipal::mVer, "Ctrl+Shift+N", false},
    {controlPrincipal::mCuadricula, controlPrincipal::mVer, "Ctrl+Shift+G", false},
    {controlPrincipal::mLeyenda, controlPrincipal::mVer, "Ctrl+Shift+L", false},
    {controlPrincipal::mLinea3, controlPrincipal::mVer, "", true},
    {controlPrincipal::mCuadriculaLineas, controlPrincipal::mVer, "", false},
    {controlPrincipal::mCuadriculaPuntos, controlPrincipal::mVer, "", false},
    {controlPrincipal::mAyuda, "", "", false},
    {controlPrincipal::mTemasDeAyuda, controlPrincipal::mAyuda, "", false},
    {controlPrincipal::mComoConseguirEstePrograma, controlPrincipal::mAyuda, "", false},
    {controlPrincipal::mlinea2, controlPrincipal::mAyuda, "", true},
    {controlPrincipal::mAcercaDeOrv, controlPrincipal::mAyuda, "", false},
}};

// The length of the UTF-8 sequence that starts with the byte; 1 for a stray byte, so a
// broken text still advances.
std::size_t largoUtf8(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    // Bytes from 0xF8 up also get here, since the test above turned them down; they start no valid
    // sequence and count as 1.
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    // ASCII, and the continuation bytes 0x80 to 0xBF when met out of place.
    return 1;
}

}  // namespace

// The span points at a constant table that lasts as long as the program, so callers may keep it.
std::span<const Leyenda> captionsPrincipal() {
    return kCaptions;
}

std::span<const Leyenda> captionsFijosPrincipal() {
    return kFijos;
}

std::optional<std::string_view> captionPrincipal(std::string_view control,
                                                 std::string_view idioma) {
    // No control stands in both tables, so the order in which they are given does not change the
    // answer.
    return buscarLeyenda({captionsPrincipal(), captionsFijosPrincipal()}, control, idioma);
}

std::span<const ElementoMenu> menuPrincipal() {
    return kMenu;
}

std::string teclaAcceso(std::string_view caption) {
    // Comparing i + 1 with the size keeps caption[i + 1] in range, ignores a lone "&" at the end,
    // and copes with an empty caption, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            // Together with the loop's own step this passes both characters, so the second "&" is
            // not taken for a mark: "A&&B&C" gives "C", not "&".
            ++i;
            continue;
        }
        // The key may take more than one byte: in "Cuadrícula de l&íneas" it is "í", whose first
        // byte 0xC3 gives a length of 2. Taking one byte would cut the letter in half.
        const std::size_t largo = largoUtf8(static_cast<unsigned char>(caption[i + 1]));
        // The letter keeps the caption's case, "A" from "&Agregar" but "d" from "ra&dianes". If
        // the text ends inside a sequence, substr returns the bytes that are left.
        return std::string(caption.substr(i + 1, largo));
    }
    return {};
}

}  // namespace orv
