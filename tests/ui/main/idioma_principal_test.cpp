// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's captions in both languages, the language switch and the menu data.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ui/main/entorno_falso.h"
#include "ui/main/nucleo_principal.h"
#include "ui/main/textos_principal.h"

namespace orv {
namespace {

// Checks the main window's captions, language switch and menu against tables typed by hand. The
// tests build a BancoPrincipal, which sets the language, loads the core and activates it, and then
// compare captions, the two language marks and the help item as one group. The language lives in
// programa.traduccion.idioma. mEnglish and mEspanol apply a new one at once, while one written
// there directly shows after activar(). The last tests walk the menu data and work out access keys
// from the ampersands in the captions.
struct Referencia {
    const char* control;
    const char* es;
    const char* en;
};

// Typed from the window's caption lists, independently of the program's table.
const Referencia kReferencia[] = {
    {"frmDatosIni", "ORV - Datos iniciales", "ORV - Graphic manager"},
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
    {"mArchivo", "A&rchivo", "&File"},
    {"mNuevo", "&Nuevo", "&New"},
    {"mAbrir", "A&brir", "&Open"},
    {"mGuardar", "G&uardar", "&Save"},
    {"mGuardarComo", "Guardar &como...", "Save &As..."},
    {"mSalir", "&Salir", "E&xit"},
    {"mOpciones", "&Opciones", "&Options"},
    {"mLenguaje", "&Lenguaje", "&Language"},
    {"mConfirmarBorrado", "&Pedir confirmación para borrar funciones",
     "&Confirm before removing functions"},
    {"mAyuda", "&Ayuda", "&Help"},
    {"mTemasDeAyuda", "&Temas de Ayuda", "&Contents"},
    {"mComoConseguirEstePrograma", "&Como conseguir este programa", "&How to get this software"},
    {"mAcercaDeOrv", "&Acerca de ORV", "&About ORV"},
    {"LblAngulos", "Ángulos:", "Angles:"},
    {"optGrados", "&grados", "&degrees"},
    {"optRadianes", "ra&dianes", "radian&s"},
    {"mVer", "&Ver", "&View"},
    {"mNumerosEjes", "&Números en los ejes", "&Numbers on the axes"},
    {"mCuadricula", "&Cuadrícula", "&Grid"},
    {"mLeyenda", "&Leyenda", "&Legend"},
    {"mCuadriculaLineas", "Cuadrícula de l&íneas", "Grid of l&ines"},
    {"mCuadriculaPuntos", "Cuadrícula de &puntos", "Grid of &dots"},
    {"mEdicion", "&Edición", "Ed&it"},
    {"mDeshacer", "&Deshacer", "&Undo"},
    {"mRehacer", "&Rehacer", "&Redo"},
    // Not switched.
    {"mEspanol", "&Español", "&Español"},
    {"mEnglish", "&English", "&English"},
};

// The title too unless told otherwise: it is a caption until the document name is shown.
void esperarCaptions(const NucleoPrincipal& n, bool espanol, bool conTitulo = true) {
    for (const Referencia& r : kReferencia) {
        // After a switch from "EN" to an unknown language the title turns Spanish while the other
        // captions stay English, so the caller leaves the title row out and checks it by itself.
        if (!conTitulo && r.control == controlTitulo) continue;
        EXPECT_EQ(n.caption(r.control), espanol ? r.es : r.en) << r.control;
    }
}

// Grouped so that one comparison covers the three flags. The defaulted operator== is what
// EXPECT_EQ needs to compare two of them.
struct EstadoIdioma {
    bool espanol, english, temas;
    friend bool operator==(const EstadoIdioma&, const EstadoIdioma&) = default;
};

// The values follow the field order of EstadoIdioma: {true, false, true} reads as Spanish marked,
// English not marked, help topics enabled.
EstadoIdioma estadoIdioma(const NucleoPrincipal& n) {
    return {n.marcado("mEspanol"), n.marcado("mEnglish"), n.habilitado("mTemasDeAyuda")};
}

TEST(IdiomaPrincipal, TablesHoldEveryCaptionOfBothLanguages) {
    std::set<std::string> vistos;
    for (const Referencia& r : kReferencia) {
        EXPECT_EQ(captionPrincipal(r.control, "ES"), r.es) << r.control;
        EXPECT_EQ(captionPrincipal(r.control, "EN"), r.en) << r.control;
        // A language outside the two tables yields no caption at all, not even for the two
        // language items, whose text is the same in Spanish and English.
        EXPECT_EQ(captionPrincipal(r.control, "FR"), std::nullopt) << r.control;
        vistos.insert(r.control);
    }
    // The loop above proves that the expected names are in the program's tables; this one goes the
    // other way and finds a caption added to the program but not to kReferencia.
    for (const auto& lista : {captionsPrincipal(), captionsFijosPrincipal()})
        for (const Leyenda& c : lista)
            EXPECT_TRUE(vistos.count(std::string(c.control))) << c.control << " is not expected";
    // With both directions checked, equal sizes also rule out a control listed twice, in one list
    // or across the two, because a repeated row would raise the sum.
    EXPECT_EQ(captionsPrincipal().size() + captionsFijosPrincipal().size(), std::size(kReferencia));
    EXPECT_EQ(captionsPrincipal().front().control, controlTitulo);
    // A text field is a known control without a caption, so the lookup gives nullopt even for a
    // language that has a table.
    EXPECT_EQ(captionPrincipal("txtRanXi", "ES"), std::nullopt);
}

TEST(IdiomaPrincipal, SwitchingToEnglishAndBackRestoresEveryCaption) {
    BancoPrincipal b;
    esperarCaptions(b.nucleo, true);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{true, false, true}));

    b.nucleo.mEnglish();
    EXPECT_EQ(b.programa.traduccion.idioma, "EN");
    esperarCaptions(b.nucleo, false);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{false, true, true}));
    EXPECT_TRUE(b.ventanas.pedidos.empty());  // the help file stays

    b.nucleo.mEspanol();
    EXPECT_EQ(b.programa.traduccion.idioma, "ES");
    esperarCaptions(b.nucleo, true);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{true, false, true}));
    // The whole log is compared, so it also shows that the earlier switch to English added no
    // request. The fake records the call as "ayuda " followed by the file name.
    EXPECT_EQ(b.ventanas.pedidos, std::vector<std::string>{"ayuda ayuda_es.hlp"});
}

TEST(IdiomaPrincipal, WindowStartsInTheLanguageOfTheSettings) {
    // No menu item is used here: the bench writes "EN" into the translation before cargar and
    // activar, so the captions must come from the setting alone.
    BancoPrincipal b("EN");
    esperarCaptions(b.nucleo, false);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{false, true, true}));
}

TEST(IdiomaPrincipal, ALanguageChangedElsewhereIsAppliedOnActivation) {
    BancoPrincipal b;
    b.programa.traduccion.idioma = "EN";
    // Writing the setting directly does not touch the window, so the captions are still Spanish
    // until the activation below picks the change up.
    esperarCaptions(b.nucleo, true);
    b.nucleo.activar();
    esperarCaptions(b.nucleo, false);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{false, true, true}));
}

TEST(IdiomaPrincipal, AnUnknownLanguageKeepsTheCaptionsAndClearsBothMarks) {
    // Starting in English makes the kept captions distinguishable: had the core fallen back to
    // Spanish for "FR", the check below would fail.
    BancoPrincipal b("EN");
    b.programa.traduccion.idioma = "FR";
    b.nucleo.activar();
    esperarCaptions(b.nucleo, false, false);
    EXPECT_EQ(estadoIdioma(b.nucleo), (EstadoIdioma{false, false, false}));
    // The title is no caption then: the message catalogue reads such a language as Spanish.
    EXPECT_EQ(b.nucleo.titulo(), "ORV - Datos iniciales");
}

TEST(IdiomaPrincipal, SwitchKeepsTheDocumentNameInTheTitle) {
    BancoPrincipal b;
    b.programa.nombreDocumento = "curvas.orv";
    b.nucleo.actualizarTitulo();
    b.nucleo.mEnglish();
    EXPECT_EQ(b.nucleo.titulo(), "ORV - curvas.orv");
    // The name is cleared without calling actualizarTitulo, so the switch to Spanish has to
    // rebuild the title itself to get back to the caption.
    b.programa.nombreDocumento.clear();
    b.nucleo.mEspanol();
    EXPECT_EQ(b.nucleo.titulo(), "ORV - Datos iniciales");
}

TEST(IdiomaPrincipal, MenuTreeWithShortcutsAndAccessKeys) {
    struct Item {
        const char* nombre;
        const char* padre;
        const char* atajo;
        const char* accesoEs;  // nullptr for a separator
        const char* accesoEn;
    };
    const Item esperados[] = {
        {"mArchivo", "", "", "r", "F"},
        {"mNuevo", "mArchivo", "Ctrl+N", "N", "N"},
        {"mAbrir", "mArchivo", "", "b", "O"},
        {"mGuardar", "mArchivo", "Ctrl+S", "u", "S"},
        {"mGuardarComo", "mArchivo", "", "c", "A"},
        {"mLinea1", "mArchivo", "", nullptr, nullptr},
        {"mSalir", "mArchivo", "", "S", "x"},
        {"mEdicion", "", "", "E", "i"},
        {"mDeshacer", "mEdicion", "Ctrl+Z", "D", "U"},
        {"mRehacer", "mEdicion", "Ctrl+Shift+Z", "R", "R"},
        {"mOpciones", "", "", "O", "O"},
        {"mLenguaje", "mOpciones", "", "L", "L"},
        {"mEspanol", "mLenguaje", "", "E", "E"},
        {"mEnglish", "mLenguaje", "", "E", "E"},
        {"mConfirmarBorrado", "mOpciones", "", "P", "C"},
        {"mVer", "", "", "V", "V"},
        {"mNumerosEjes", "mVer", "Ctrl+Shift+N", "N", "N"},
        {"mCuadricula", "mVer", "Ctrl+Shift+G", "C", "G"},
        {"mLeyenda", "mVer", "Ctrl+Shift+L", "L", "L"},
        {"mLinea3", "mVer", "", nullptr, nullptr},
        {"mCuadriculaLineas", "mVer", "", "í", "i"},
        {"mCuadriculaPuntos", "mVer", "", "p", "d"},
        {"mAyuda", "", "", "A", "H"},
        {"mTemasDeAyuda", "mAyuda", "", "T", "C"},
        {"mComoConseguirEstePrograma", "mAyuda", "", "C", "H"},
        {"mlinea2", "mAyuda", "", nullptr, nullptr},
        {"mAcercaDeOrv", "mAyuda", "", "A", "A"},
    };
    const auto menu = menuPrincipal();
    // The rows are compared by index, so the order of the menu matters too. A different count must
    // stop the test here, before the loop reads past the shorter table.
    ASSERT_EQ(menu.size(), std::size(esperados));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const Item& e = esperados[i];
        const ElementoMenu& m = menu[i];
        SCOPED_TRACE(e.nombre);
        EXPECT_EQ(m.nombre, e.nombre);
        EXPECT_EQ(m.padre, e.padre);
        EXPECT_EQ(m.atajo, e.atajo);
        EXPECT_EQ(m.separador, e.accesoEs == nullptr);
        if (m.separador) {
            EXPECT_EQ(captionPrincipal(m.nombre, "ES"), std::nullopt);
            continue;
        }
        EXPECT_EQ(teclaAcceso(*captionPrincipal(m.nombre, "ES")), e.accesoEs);
        EXPECT_EQ(teclaAcceso(*captionPrincipal(m.nombre, "EN")), e.accesoEn);
    }
    // Every item has an access key in both languages, none shared within its menu (the
    // language items name themselves alike in both).
    for (const char* idioma : {"ES", "EN"}) {
        // Pairs of parent menu and key, because a letter may be used again in another menu: in
        // English "C" serves both mConfirmarBorrado and mTemasDeAyuda. The top-level menus share
        // the empty parent and are therefore compared with one another.
        std::set<std::pair<std::string, std::string>> vistas;
        for (const ElementoMenu& m : menu) {
            if (m.separador) continue;
            const std::string tecla = teclaAcceso(*captionPrincipal(m.nombre, idioma));
            EXPECT_FALSE(tecla.empty()) << m.nombre << " " << idioma;
            std::string minuscula;
            // Keys that differ just in case count as the same key. The cast is needed because
            // tolower is undefined for negative values, which the bytes of a letter such as "í"
            // have where char is signed.
            for (char c : tecla) minuscula += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const bool idiomaItem = m.padre == std::string_view("mLenguaje");
            if (!idiomaItem) {
                EXPECT_TRUE(vistas.insert({std::string(m.padre), minuscula}).second)
                    << m.nombre << " " << idioma;
            }
        }
    }
}

// A doubled ampersand stands for a literal one and marks nothing: in "&&&x" the first two form a
// pair and the third marks the x. An ampersand at the end marks nothing, and "Ñ" comes back whole
// although it takes two bytes in UTF-8.
TEST(IdiomaPrincipal, AccessKeyIsTheCharacterAfterASingleAmpersand) {
    // clang-format off
    const std::pair<const char*, const char*> casos[] = {
        {"&Agregar", "A"}, {"A&brir", "b"}, {"Graficar", ""}, {"fin&", ""}, {"R && D", ""},
        {"R && &D", "D"},  {"&&&x", "x"},   {"&Ñandú", "Ñ"},  {"", ""},
    };
    // clang-format on
    for (const auto& [caption, tecla] : casos) EXPECT_EQ(teclaAcceso(caption), tecla) << caption;
}

}  // namespace
}  // namespace orv
