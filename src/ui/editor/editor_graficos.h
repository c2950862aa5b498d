// SPDX-License-Identifier: GPL-3.0-or-later
// The graph editor's state and behaviour without its widgets: its fields by control name,
// its captions, the names it offers, the switching of types and the loading of a graph.
// The window copies field texts into the state and shows what the state holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/colores.h"
#include "model/grafico.h"
#include "model/mapa_ordenado.h"
#include "model/tabla_graficos.h"
#include "programa/parametros.h"
#include "ui/campos/validaciones.h"
#include "ui/editor/controles_editor.h"

namespace orv {

// The names the editor offers: "a" to "z" without "e", "p", "t", "x" and "y", which the
// language reads as its constant and variables.
inline constexpr std::string_view letrasEditor = "abcdfghijklmnoqrsuvwz";

// Expression fields take any key; numeric fields pass their keys through the key filter,
// distance fields refusing the minus sign.
enum class ClaseCampo { expresion, numerico, distancia };

struct CampoEditor {
    std::string_view control;   // controlEditor::txtFuncion, ...
    std::string_view etiqueta;  // the label beside it, whose caption names it in messages
    char tipo;                  // the type whose frame holds it
    ClaseCampo clase;
};

// The 28 fields of the eight type frames.
std::span<const CampoEditor> camposEditor();
// Nothing for a name that is not a field of the editor.
const CampoEditor* buscarCampoEditor(std::string_view control);

// Whether a key typed into the field reaches it (the key filter for numeric fields).
bool teclaAdmitida(std::string_view control, char16_t tecla, std::string_view textoActual);

enum class ModoEditor { agregar, modificar };

struct EstadoEditor {
    ModoEditor modo = ModoEditor::agregar;
    std::vector<std::string> nombres;  // the entries of cboNombre, in order
    std::string nombre;                // the selected entry; empty when the list is empty
    char tipo = tipoFuncion;           // the current type: its tab, frame and picture
    std::int32_t color = colorTextoVentana;
    MapaOrdenado<std::string> textos;    // every field's text by control name
    MapaOrdenado<std::string> leyendas;  // every caption shown, by control name
    std::string campoParametricoActivo{controlEditor::txtTx};
    std::string idiomaLeyendas;  // the language whose captions are shown

    // The text of a field; empty for a control without one. Here and below, a name that is
    // not one of controlEditor::todos is a fault of the program (std::logic_error).
    const std::string& texto(std::string_view control) const;
    void fijarTexto(std::string_view control, std::string texto);
};

// What the window shows for the mode: the tab strip (with its own pointer) and the name
// list are enabled only when adding.
inline bool seleccionHabilitada(const EstadoEditor& e) {
    return e.modo == ModoEditor::agregar;
}

// The names listed in a mode: the free letters of letrasEditor when adding, every defined
// graph's name when modifying (a document may hold a graph named "e" or "x").
std::vector<std::string> nombresEditor(const TablaGraficos& tabla, ModoEditor modo);

// Loading the window: type "F", every field empty, the colour reset, the captions of the
// language, the parametric insertion field txtTx.
void cargarEditor(EstadoEditor& e, std::string_view idioma);

// Sets the captions of "ES" or "EN" and remembers the language; another language sets
// nothing but is remembered too.
void aplicarIdiomaEditor(EstadoEditor& e, std::string_view idioma);

// Becoming active when the caller has opened the editor: reads the keys modo, nombre and
// ecuacion of the hand-over map, fills and selects the name list and, when modifying,
// loads the graph. Run it once per opening, not each time the window gets the focus back
// (after a message box, for instance): it puts the function fields back to ecuacion and
// reloads the graph, which would throw away what the user typed.
void activarEditor(EstadoEditor& e, const Parametros& parametros, const TablaGraficos& tabla,
                   std::string_view idioma);

// Selecting an entry of the name list: the two name labels follow it, and when modifying
// the graph of that name is loaded.
void seleccionarNombre(EstadoEditor& e, std::string_view nombre, const TablaGraficos& tabla);

// Makes a type current (a tab click); the texts of every frame stay as they are.
void setTipo(EstadoEditor& e, char tipo);

// Loads the graph of a name into the fields of its type, its type and its colour.
void cargarGrafico(EstadoEditor& e, const TablaGraficos& tabla, std::string_view nombre);

// A field received the input focus: remembers which parametric field was last edited.
void enfocarCampo(EstadoEditor& e, std::string_view control);

// A field as the checks see it: its text and its name from the caption of its label.
Campo campoEditor(const EstadoEditor& e, std::string_view control);

}  // namespace orv
