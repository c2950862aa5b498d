// The program-wide state, created once at start-up and handed to whoever needs it.
#pragma once

#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/tabla_graficos.h"

namespace orv {

struct Programa {
    Traduccion traduccion;  // holds idioma
    TablaGraficos graficos;
    Evaluador evaluador{traduccion, graficos};

    Programa() = default;
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;
};

}  // namespace orv
