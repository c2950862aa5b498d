// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/nucleos.h"

#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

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

std::size_t trabajarEnHilos(std::size_t cuantos, const std::function<void(std::size_t)>& trabajo) {
    struct Hilos {
        std::vector<std::thread> h;
        // Joined whatever happens here: a thread left running ends the program.
        ~Hilos() {
            for (std::thread& t : h) t.join();
        }
    } otros;
    try {
        otros.h.reserve(cuantos > 0 ? cuantos - 1 : 0);
        for (std::size_t i = 1; i < cuantos; ++i) otros.h.emplace_back(trabajo, i);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (cuantos > 0) trabajo(0);
    return otros.h.size();
}

}  // namespace orv
