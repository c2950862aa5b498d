// SPDX-License-Identifier: GPL-3.0-or-later
// A tool button that opens a menu, as assistive technology reaches it.
#pragma once

class QToolButton;

namespace orv {

// The button is announced as a menu button whose "ShowMenu" (and "Press") action opens its
// menu as a click does. The action answers at once and the menu opens after the answer: a
// menu's own loop would otherwise hold the screen reader's call until the menu closes.
// Called before anything asks for the button's accessible interface.
void anunciarDesplegable(QToolButton& boton);

}  // namespace orv
