// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot core needs from the window that shows it: the status bar, a chance for
// pending user events to run, the labels of the active graph and the message boxes. The
// plot window implements it; the command line and the tests give their own.
#pragma once

#include <string>

#include "model/grafico.h"

namespace orv {

class VentanaGrafico {
  public:
    virtual ~VentanaGrafico() = default;

    // The four panels of the status bar: panel 1 always shows t1, panels 2 to 4 are shown
    // exactly when their text is not empty.
    virtual void mostrarEstado(const std::string& t1, const std::string& t2, const std::string& t3,
                               const std::string& t4) = 0;
    // Lets pending user events run; a key such as Esc may stop the drawing meanwhile
    // (NucleoGrafico::detenerDibujo).
    virtual void procesarEventos() = 0;
    // The active graph has become g: its labels, type icon and buttons follow it.
    virtual void graficoActivado(const Grafico& g) = 0;
    // The attention box with a text already in the current language.
    virtual void mostrarAtencion(const std::string& texto) = 0;
    // The critical error report for a critical failure text, naming the active graph.
    virtual void reportarErrorCritico(const std::string& texto, char nombreActivo) = 0;
    // After a failed redraw: the view goes back to the main window.
    virtual void volverADatos() = 0;
};

}  // namespace orv
