// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the plot as vectors: the plot window's view drawn again on the page, with the
// screen's view and sample count, so the page shows what the screen shows with lines as
// sharp as the printer can make them.
#pragma once

#include "platform/superficie.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/print/nucleo_impresion.h"

namespace orv {

class RedibujoGrafico : public RedibujoImpresion {
  public:
    // The plot window's core and the surface it draws on; both must outlive this object.
    RedibujoGrafico(NucleoVentanaGrafico& grafico, const Superficie& superficie)
        : grafico_(grafico), superficie_(superficie) {}

    // Only the plot's own surface, and only a drawing that ran to its end: one stopped with
    // Esc is printed as the picture it is.
    bool puedeRedibujar(const Superficie& origen) const override {
        return &origen == &superficie_ && !grafico_.nucleo().detenido;
    }
    bool redibujar(Superficie& destino) override { return grafico_.dibujarEn(destino); }

  private:
    NucleoVentanaGrafico& grafico_;
    const Superficie& superficie_;
};

}  // namespace orv
