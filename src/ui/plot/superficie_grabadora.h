// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that keeps the list of what was drawn on it instead of pixels, so that tests
// (and measurements of the plot without a painter) can look at each primitive.
#pragma once

#include <string>
#include <vector>

#include "platform/superficie.h"

namespace orv {

struct Trazo {
    enum class Clase {
        linea,         // from (X1, Y1) to (X2, Y2)
        continua,      // a continuing line from the current point (X1, Y1) to (X2, Y2)
        punto,         // a continuing line to the current point itself: a single dot
        puntoRelleno,  // a filled dot at (X1, Y1) of radius `radio`
        texto,         // `texto` in the box from (X1, Y1) to (X2, Y2)
        rectangulo,    // from (X1, Y1) to (X2, Y2) filled in `color` at `opacidad`
    };
    Clase clase = Clase::linea;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    Color color = negro;
    double radio = 0;
    std::string texto;
    double opacidad = 1;

    friend bool operator==(const Trazo&, const Trazo&) = default;
};

class SuperficieGrabadora : public Superficie {
  public:
    // Sizes in twips; the outer size defaults to the drawable one (no border).
    SuperficieGrabadora(double ancho, double alto)
        : SuperficieGrabadora(ancho, alto, ancho, alto) {}
    SuperficieGrabadora(double ancho, double alto, double anchoExterior, double altoExterior)
        : ancho_(ancho), alto_(alto), anchoExterior_(anchoExterior), altoExterior_(altoExterior) {}

    // A new size (no border), and the surface cleared.
    void fijarTamano(double ancho, double alto) {
        ancho_ = anchoExterior_ = ancho;
        alto_ = altoExterior_ = alto;
        limpiar();
    }

    // What has been drawn since the last clear.
    const std::vector<Trazo>& trazos() const { return trazos_; }
    int limpiezas() const { return limpiezas_; }

    void limpiar() override {
        trazos_.clear();
        ++limpiezas_;
    }
    double anchoDibujable() const override { return ancho_; }
    double altoDibujable() const override { return alto_; }
    double anchoExterior() const override { return anchoExterior_; }
    double altoExterior() const override { return altoExterior_; }
    int anchoPixeles() const override;
    void fijarPuntoActual(double X, double Y) override {
        actualX_ = X;
        actualY_ = Y;
    }
    void linea(double X1, double Y1, double X2, double Y2, Color color) override;
    void lineaContinua(double X, double Y, Color color) override;
    void puntoRelleno(double X, double Y, double radio) override;
    // Every character (code point) a fixed cell, so that tests can work out where a text
    // ends: anchoCaracter wide and altoTexto high.
    MedidaTexto medirTexto(std::string_view texto) const override;
    void texto(double X, double Y, std::string_view texto, Color color) override;
    void rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                           double opacidad) override;

    static constexpr double anchoCaracter = 7 * twipsPorPixel;
    static constexpr double altoTexto = 14 * twipsPorPixel;

  private:
    double ancho_;
    double alto_;
    double anchoExterior_;
    double altoExterior_;
    double actualX_ = 0;
    double actualY_ = 0;
    int limpiezas_ = 0;
    std::vector<Trazo> trazos_;
};

}  // namespace orv
