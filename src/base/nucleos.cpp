// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/nucleos.h"

#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <thread>

namespace orv {

namespace {

int nucleosPropios() {
    int nucleos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    cpu_set_t conjunto;
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0)
        nucleos = std::max(1, CPU_COUNT(&conjunto));
    return nucleos;
}

int menosCarga(int nucleos) {
    double carga = 0;
    if (getloadavg(&carga, 1) == 1 && carga > 0)
        nucleos -= static_cast<int>(std::min(carga, static_cast<double>(nucleos)));
    return nucleos;
}

}  // namespace

unsigned nucleosDisponibles() {
    const int nucleos = nucleosPropios();
    // On a machine busier than its cores the scheduler still shares them fairly, so a few
    // threads still finish sooner than one: a quarter of the cores at the least.
    const int minimo = std::max(1, nucleos / 4);
    return static_cast<unsigned>(std::max(minimo, menosCarga(nucleos)));
}

unsigned nucleosLibres() {
    return static_cast<unsigned>(std::max(1, menosCarga(nucleosPropios())));
}

}  // namespace orv
