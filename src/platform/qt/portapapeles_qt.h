// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard and picture files on Qt.
#pragma once

#include "platform/portapapeles.h"

class QMimeData;

namespace orv {

class PortapapelesQt : public Portapapeles {
  public:
    void copiarGrafico(Superficie& superficie, const DibujoGrafico& dibujar) override;
};

// What copiarGrafico puts on the clipboard: the image of a SuperficieImagen (nothing for
// another kind of surface) and the same plot as "image/svg+xml".
QMimeData* datosGrafico(Superficie& superficie, const DibujoGrafico& dibujar);

class ArchivoImagenQt : public ArchivoImagen {
  public:
    bool guardarImagen(const std::string& ruta, Superficie& superficie,
                       const DibujoGrafico& dibujar, std::string& fallo) override;
};

}  // namespace orv
