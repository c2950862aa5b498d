// SPDX-License-Identifier: GPL-3.0-or-later
// How many threads a piece of parallel work may take.
#pragma once

#include <cstddef>
#include <functional>

namespace orv {

// The cores this process may run on, less those the machine's recent load keeps busy: a
// thread that waits for a core keeps the whole work waiting for it. At least a quarter of
// them, and at least one.
unsigned nucleosDisponibles();

// The same without the quarter: for short work that waits for the last of its threads, where
// one kept waiting for a core costs more than the others save.
unsigned nucleosLibres();

// trabajo(0) .. trabajo(cuantos - 1), trabajo(0) on this thread and each other one on a thread
// of its own, all ended on return. A thread that cannot be started (no memory for its stack)
// is not an error: its trabajo is not run, and the count of those that ran on threads,
// trabajo(1) .. trabajo(k), is returned, so that work handed out from a shared counter is
// taken by the others and a fixed share can be done by the caller.
std::size_t trabajarEnHilos(std::size_t cuantos, const std::function<void(std::size_t)>& trabajo);

}  // namespace orv
