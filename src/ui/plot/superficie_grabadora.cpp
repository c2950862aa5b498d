// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/superficie_grabadora.h"

#include <cmath>

namespace orv {

namespace {

// Text and opacity keep their defaults here; the calls that need them fill them in before storing
// the stroke.
Trazo trazo(Trazo::Clase clase, double X1, double Y1, double X2, double Y2, Color color,
            double radio = 0) {
    Trazo t;
    t.clase = clase;
    t.X1 = X1;
    t.Y1 = Y1;
    t.X2 = X2;
    t.Y2 = Y2;
    t.color = color;
    t.radio = radio;
    return t;
}

}  // namespace

int SuperficieGrabadora::anchoPixeles() const {
    // Taken from the drawable width, not the outer one; a part of a pixel is dropped.
    return static_cast<int>(std::floor(ancho_ / twipsPorPixel));
}

void SuperficieGrabadora::linea(double X1, double Y1, double X2, double Y2, Color color) {
    trazos_.push_back(trazo(Trazo::Clase::linea, X1, Y1, X2, Y2, color));
}

void SuperficieGrabadora::lineaContinua(double X, double Y, Color color) {
    // After fijarPuntoActual(10, 20), a call with (10, 20) records a dot, and one with (30, 20) a
    // line from (10, 20). The comparison is exact, and the end becomes the next start; linea
    // leaves the current point as it was.
    const bool punto = X == actualX_ && Y == actualY_;
    trazos_.push_back(trazo(punto ? Trazo::Clase::punto : Trazo::Clase::continua, actualX_,
                            actualY_, X, Y, color));
    actualX_ = X;
    actualY_ = Y;
}

void SuperficieGrabadora::puntoRelleno(double X, double Y, double radio) {
    // The call brings no colour, so the dot is recorded in black.
    trazos_.push_back(trazo(Trazo::Clase::puntoRelleno, X, Y, X, Y, negro, radio));
}

MedidaTexto SuperficieGrabadora::medirTexto(std::string_view texto) const {
    double caracteres = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: "Año" has four bytes but measures three
    // cells.
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return {caracteres * anchoCaracter, altoTexto};
}

void SuperficieGrabadora::texto(double X, double Y, std::string_view texto, Color color) {
    // The recorded box comes from medirTexto, so it agrees with what a caller measured beforehand.
    const MedidaTexto m = medirTexto(texto);
    Trazo t = trazo(Trazo::Clase::texto, X, Y, X + m.ancho, Y + m.alto, color);
    t.texto = std::string(texto);
    trazos_.push_back(std::move(t));
}

void SuperficieGrabadora::rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                                            double opacidad) {
    Trazo t = trazo(Trazo::Clase::rectangulo, X1, Y1, X2, Y2, color);
    t.opacidad = opacidad;
    trazos_.push_back(std::move(t));
}

}  // namespace orv
