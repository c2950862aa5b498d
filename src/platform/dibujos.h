// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the pictures the platform paints for commands: a window core's command table
// names its button's picture here, and the toolkit side paints it (platform/qt/iconos.h), so
// neither side spells the other's keys.
#pragma once

namespace orv {

enum class Dibujo {
    ninguno,  // no picture: a menu item shows its text only
    recorrerAtras,
    recorrer,
    recorrerAdelante,
    parar,
    configurar,
    arriba,
    abajo,
    izquierda,
    derecha,
    acercar,
    alejar,
    calcularY,
    buscarMaxMin,
    zoomAMedida,
    copiarGrafico,
    imprimir,
    guardarImagen,
    analisis,
    vista,  // the view options: a grid with numbers
};

}  // namespace orv
