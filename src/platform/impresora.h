// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as the print window uses it: the page's sizes, a picture or a drawing placed on
// the page, and the end of the document that sends the page out. Every length is in twips.
#pragma once

#include <string>

#include "platform/superficie.h"

namespace orv {

// The whole page, and the part of it that the printer can print on, which starts at
// (izquierdaImprimible, arribaImprimible) from the page's top left corner.
struct MedidasPagina {
    double ancho = 0;
    double alto = 0;
    double anchoImprimible = 0;
    double altoImprimible = 0;
    double izquierdaImprimible = 0;
    double arribaImprimible = 0;
};

// A place on the page: twips from the top left corner of the printable area.
struct RectanguloPagina {
    double x = 0;
    double y = 0;
    double ancho = 0;
    double alto = 0;

    friend bool operator==(const RectanguloPagina&, const RectanguloPagina&) = default;
};

// Why printing failed: the printer itself (the job is gone, shown as a cancelled job), or
// anything else, with the system's description of it.
struct FalloImpresion {
    bool deImpresora = false;
    std::string descripcion;
};

class Impresora {
  public:
    virtual ~Impresora() = default;

    // The page of the chosen printer; false when it cannot be known.
    virtual bool medirPagina(MedidasPagina& medidas, FalloImpresion& fallo) = 0;
    // The current picture of the surface, scaled smoothly into the rectangle. The surface
    // stays the caller's.
    virtual bool dibujarImagen(Superficie& origen, const RectanguloPagina& destino,
                               FalloImpresion& fallo) = 0;
    // A surface whose drawable area of ancho by alto twips is scaled into the rectangle and
    // clipped to it, so that a drawing made for a screen surface of that size lands there at
    // the printer's resolution (at the rectangle's size, which the caller gives the same
    // aspect). Nothing (with the failure) when the page cannot be drawn on. It lives until the
    // document ends.
    virtual Superficie* superficieEn(const RectanguloPagina& destino, double ancho, double alto,
                                     FalloImpresion& fallo) = 0;
    // Ends the document, so that the page is printed; a document with nothing drawn is one
    // empty page.
    virtual bool terminarDocumento(FalloImpresion& fallo) = 0;
    // The system's print dialog: another printer, or a file. True when the user chose; the
    // choice holds for every document after it.
    virtual bool elegirImpresora() = 0;
    // The file the next document is written into when printing goes to a file (a PDF chosen
    // in the dialog); empty for a printer.
    virtual std::string archivoDestino() const { return {}; }
};

}  // namespace orv
