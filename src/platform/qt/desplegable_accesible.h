// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons whose accessible action answers at once and acts after the answer: a menu's or a
// modal box's own loop would otherwise hold the screen reader's call until it closes.
#pragma once

class QAbstractButton;
class QToolButton;

namespace orv {

// The button is announced as a menu button whose "ShowMenu" (and "Press") action opens its
// menu as a click does. The action answers at once and the menu opens after the answer: a
// menu's own loop would otherwise hold the screen reader's call until the menu closes.
// Called before anything asks for the button's accessible interface.
void anunciarDesplegable(QToolButton& boton);

// A button that is no toggle and whose click may open a modal box (a question, a value box, a
// file dialog): its "Press" is answered at once and the click follows. Called before anything
// asks for the button's accessible interface.
void anunciarPulsacionDiferida(QAbstractButton& boton);

}  // namespace orv
