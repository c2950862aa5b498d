// SPDX-License-Identifier: GPL-3.0-or-later
// How many threads a piece of parallel work may take.
#pragma once

namespace orv {

// The cores this process may run on, less those the machine's recent load keeps busy: a
// thread that waits for a core keeps the whole work waiting for it. At least a quarter of
// them, and at least one.
unsigned nucleosDisponibles();

// The same without the quarter: for short work that waits for the last of its threads, where
// one kept waiting for a core costs more than the others save.
unsigned nucleosLibres();

}  // namespace orv
