// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot tests share: a program of their own, a recording surface, a fake window and
// the core wired to them, and helpers to define graphs and read the drawing back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluador.h"
#include "i18n/traduccion.h"
#include "model/tabla_graficos.h"
#include "model/tipos_grafico.h"
#include "programa/vista_entregada.h"
#include "ui/plot/nucleo_grafico.h"
#include "ui/plot/superficie_grabadora.h"
#include "ui/plot/ventana_falsa.h"

namespace orv {

struct BancoGrafico {
    Traduccion traduccion;
    TablaGraficos graficos;
    Evaluador evaluador{traduccion, graficos};
    ValoresInicioGrafico inicio;
    Grafico activo;
    SuperficieGrabadora superficie;
    VentanaFalsa ventana;
    NucleoGrafico nucleo{superficie, ventana, evaluador, graficos, traduccion, inicio, activo};

    // A surface of the given size in pixels.
    BancoGrafico(double anchoPixeles, double altoPixeles)
        : superficie(anchoPixeles * twipsPorPixel, altoPixeles * twipsPorPixel) {}

    void cargar(double xi, double xf, double yi, double yf, double definicion = 25,
                bool proporcional = false) {
        Parametros p;
        escribirVista(p, {xi, xf, yi, yf, definicion, proporcional});
        nucleo.cargarVista(p);
    }

    std::vector<Trazo> trazos(Trazo::Clase clase) const {
        std::vector<Trazo> r;
        for (const Trazo& t : superficie.trazos())
            if (t.clase == clase) r.push_back(t);
        return r;
    }

    // The polylines drawn in a colour: each starts with a single dot where the pen went
    // down and goes on with the continuing lines from it.
    std::vector<std::vector<PuntoSuperficie>> piezas(Color color) const {
        std::vector<std::vector<PuntoSuperficie>> r;
        for (const Trazo& t : superficie.trazos()) {
            if (t.color != color) continue;
            if (t.clase == Trazo::Clase::punto) r.push_back({{t.X2, t.Y2}});
            if (t.clase == Trazo::Clase::continua) {
                if (r.empty()) r.emplace_back();
                r.back().push_back({t.X2, t.Y2});
            }
        }
        return r;
    }
};

// A conic's map with its two codes: the template of the type with each parameter letter
// replaced by its value in parentheses, as the editor builds them.
inline MapaOrdenado<std::string> parametrosConica(char tipo, MapaOrdenado<std::string> valores) {
    agregarCodigosConica(obtenerTipo(tipo), valores);
    return valores;
}

}  // namespace orv
