// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/superficie_grabadora.h"

#include <cmath>

namespace orv {

int SuperficieGrabadora::anchoPixeles() const {
    return static_cast<int>(std::floor(ancho_ / twipsPorPixel));
}

void SuperficieGrabadora::linea(double X1, double Y1, double X2, double Y2, Color color) {
    trazos_.push_back({Trazo::Clase::linea, X1, Y1, X2, Y2, color, 0});
}

void SuperficieGrabadora::lineaContinua(double X, double Y, Color color) {
    const bool punto = X == actualX_ && Y == actualY_;
    trazos_.push_back(
        {punto ? Trazo::Clase::punto : Trazo::Clase::continua, actualX_, actualY_, X, Y, color, 0});
    actualX_ = X;
    actualY_ = Y;
}

void SuperficieGrabadora::puntoRelleno(double X, double Y, double radio) {
    trazos_.push_back({Trazo::Clase::puntoRelleno, X, Y, X, Y, negro, radio});
}

MedidaTexto SuperficieGrabadora::medirTexto(std::string_view texto) const {
    double caracteres = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return {caracteres * anchoCaracter, altoTexto};
}

void SuperficieGrabadora::texto(double X, double Y, std::string_view texto, Color color) {
    const MedidaTexto m = medirTexto(texto);
    Trazo t{Trazo::Clase::texto, X, Y, X + m.ancho, Y + m.alto, color, 0};
    t.texto = std::string(texto);
    trazos_.push_back(std::move(t));
}

void SuperficieGrabadora::rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                                            double opacidad) {
    Trazo t{Trazo::Clase::rectangulo, X1, Y1, X2, Y2, color, 0};
    t.opacidad = opacidad;
    trazos_.push_back(std::move(t));
}

}  // namespace orv
