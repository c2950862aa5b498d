// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the edits of the open document: the windows record their edits and ask for
// an undo or a redo; the program object's history does the rest.
#pragma once

#include <string>

#include "programa/programa.h"

namespace orv {

// The graphs and the view as they stand now become one step of the history, when they
// changed since the last one: the windows call it when an edit is complete (a field is left,
// a graph accepted or removed, a box or option changed, the plot window closed).
bool registrarCambios(Programa& programa);

// Undoes (redoes) the last edit: puts the graphs and the view back as they were and the
// evaluator in their angle unit; an edit not yet recorded is recorded first, so that it is
// the one undone. Back at the state last saved, the document counts as unmodified again.
// Whether anything changed.
bool deshacer(Programa& programa);
bool rehacer(Programa& programa);

// A document opened or begun afresh has no history.
void reiniciarHistorial(Programa& programa);

// The captions of the Edit menu's items in the current language: "&Deshacer" followed by the
// edit it undoes ("&Deshacer borrar a"), "&Rehacer" likewise; the bare word when there is
// none.
std::string textoDeshacer(const Programa& programa);
// The edit alone, "borrar a", in the current language.
std::string textoAccion(const Programa& programa, const AccionHistorial& accion);
std::string textoRehacer(const Programa& programa);

}  // namespace orv
