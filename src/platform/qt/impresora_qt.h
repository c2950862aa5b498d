// SPDX-License-Identifier: GPL-3.0-or-later
// The printer on Qt's print support: the system's default printer (CUPS on Linux) until the
// user chooses another one or a PDF file in the print dialog.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "i18n/traduccion.h"
#include "platform/impresora.h"

class QWidget;

namespace orv {

struct DibujoPagina;

class ImpresoraQt : public Impresora {
  public:
    // The texts of its own failures are translated with `traduccion`.
    explicit ImpresoraQt(const Traduccion& traduccion);
    ~ImpresoraQt() override;
    ImpresoraQt(const ImpresoraQt&) = delete;
    ImpresoraQt& operator=(const ImpresoraQt&) = delete;

    bool medirPagina(MedidasPagina& medidas, FalloImpresion& fallo) override;
    bool dibujarImagen(Superficie& origen, const RectanguloPagina& destino,
                       FalloImpresion& fallo) override;
    Superficie* superficieEn(const RectanguloPagina& destino, double ancho, double alto,
                             FalloImpresion& fallo) override;
    bool terminarDocumento(FalloImpresion& fallo) override;
    bool elegirImpresora() override;
    std::string archivoDestino() const override;

    // The window over which the print dialog opens.
    void fijarPadre(QWidget* padre) { padre_ = padre; }
    // Prints into a PDF file from now on, as when the dialog chose one.
    void imprimirEnArchivo(const std::string& ruta);
    QPrinter& qprinter();

  private:
    // Opens the page on the first drawing; false when there is nothing to print on.
    bool empezar(FalloImpresion& fallo);
    // Plays the drawings of the surfaces given out so far onto the page, in their order.
    void pintarSuperficies();
    // Device units of the page per twip.
    double escala();

    const Traduccion& traduccion_;
    std::unique_ptr<QPrinter> printer_;
    QPainter pintor_;
    QWidget* padre_ = nullptr;
    std::vector<std::unique_ptr<DibujoPagina>> superficies_;
};

}  // namespace orv
