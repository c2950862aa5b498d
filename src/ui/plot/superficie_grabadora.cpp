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

}  // namespace orv
