// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/ayuda.h"

#include "ui/shell/producto.h"

namespace orv {

// The codes are compared exactly, so "es" in lower case gives an empty name just as an unknown
// language does.
std::string archivoAyuda(std::string_view idioma) {
    if (idioma == "ES") return "ayuda_es.hlp";
    if (idioma == "EN") return "ayuda_en.hlp";
    return {};
}

// Anything thrown while the viewer is opened ends here, so the caller gets no sign of failure. For
// an unknown language the desktop is handed an empty name.
void mostrarTemasAyuda(Escritorio& escritorio, std::string_view idioma) {
    try {
        escritorio.mostrarAyuda(archivoAyuda(idioma));
    } catch (...) {
    }
}

void cerrarAyuda(Escritorio& escritorio) {
    try {
        escritorio.cerrarAyuda();
    } catch (...) {
    }
}

// The table is static and holds views of literals, so the returned view stays valid after the
// call.
std::string_view temaDeVentana(std::string_view ventana) {
    struct Fila {
        std::string_view ventana, tema;
    };
    static constexpr Fila filas[] = {
        {"frmDatosIni", "ventana_principal"},
        {"frmAdmGraficos", "editor"},
        {"frmGrafico", "grafico"},
        {"frmImprimir", "copiar_imprimir"},
        {"frmTabla", "analisis"},
    };
    for (const Fila& f : filas)
        if (f.ventana == ventana) return f.tema;
    return {};
}

std::string paginaWeb(std::string_view idioma) {
    std::string r(direccionWeb);
    if (idioma != "ES") r += paginaWebIngles;
    return r;
}

// False covers both a refusal by the desktop and an exception, and the caller cannot tell them
// apart.
bool abrirSitioWeb(Escritorio& escritorio, std::string_view idioma) {
    try {
        return escritorio.abrirPagina(paginaWeb(idioma));
    } catch (...) {
    }
    return false;
}

bool registrarTipoArchivo(Escritorio& escritorio, const Traduccion& traduccion,
                          std::string_view extension, std::string_view descripcion,
                          const RutasPrograma& rutas) {
    // Only "EN" counts as English; any other code is treated as Spanish, with English as the other
    // language.
    const bool ingles = traduccion.idioma == "EN";
    Traduccion otra;
    otra.idioma = ingles ? "ES" : "EN";
    TipoDocumento tipo;
    tipo.extension = extension;
    // Every point is dropped, not just the leading one: ".orv" gives the class "orv".
    for (char c : extension)
        if (c != '.') tipo.clase += c;
    tipo.descripcion = traduccion.traducir(descripcion);
    tipo.idioma = ingles ? "en" : "es";
    tipo.descripcionOtra = otra.traducir(descripcion);
    tipo.idiomaOtra = ingles ? "es" : "en";
    tipo.nombrePrograma = "ORV";
    // The Spanish text is the key for both translations, so a change here also needs its entry in
    // the translations changed.
    constexpr std::string_view generico = "Graficador de funciones matemáticas";
    tipo.generico = traduccion.traducir(generico);
    tipo.genericoOtro = otra.traducir(generico);
    constexpr std::string_view comentarioEs =
        "Dibuja funciones, curvas paramétricas, haces y cónicas";
    constexpr std::string_view comentarioEn =
        "Plot functions, parametric curves, sheaves and conics";
    // Unlike the description and the generic name, the two comments are picked directly and do not
    // go through traducir.
    tipo.comentario = ingles ? comentarioEn : comentarioEs;
    tipo.comentarioOtro = ingles ? comentarioEs : comentarioEn;
    tipo.programa = rutas.programa;
    tipo.iconoDocumento = rutas.iconoDocumento;
    tipo.iconoPrograma = rutas.iconoPrograma;
    // Only the desktop call is guarded; an exception from the translations or the string copies
    // above still reaches the caller.
    try {
        return escritorio.registrarTipoArchivo(tipo);
    } catch (...) {
        return false;
    }
}

}  // namespace orv
