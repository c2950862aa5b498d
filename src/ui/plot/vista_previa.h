// SPDX-License-Identifier: GPL-3.0-or-later
// How the last finished picture stands in the view a drag or the wheel leads to, before that
// view is drawn: shown moved and scaled at once, it follows the pointer while the exact redraw
// runs, and is replaced only by the finished redraw.
#pragma once

#include "ui/plot/vista.h"

namespace orv {

// A point at surface coordinates P of the picture drawn for one view stands at a * P + b in
// another view of the same surface (twips, each axis on its own).
struct VistaPrevia {
    double ax = 1;
    double bx = 0;
    double ay = 1;
    double by = 0;
    bool identidad() const { return ax == 1 && bx == 0 && ay == 1 && by == 0; }
};

// Where the picture drawn for `mostrada` (its scales set by that redraw) stands in `destino`;
// the identity when either view has an empty range or mostrada has no scales yet.
VistaPrevia previaEntre(const Vista& mostrada, const Vista& destino);

}  // namespace orv
