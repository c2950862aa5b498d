// SPDX-License-Identifier: GPL-3.0-or-later
// Polar curves r(t): parametric curves x(t) = (r)*cos(t), y(t) = (r)*sen(t) that also keep r(t)
// under one more parameter key. A reader that does not know the key draws the very same curve
// as a plain parametric one; this program lists, edits and draws it as polar.
#pragma once

#include <string>
#include <string_view>

#include "model/grafico.h"

namespace orv {

inline constexpr std::string_view clavePolarR = "polar_r";

// x(t) and y(t) of the polar curve r(t), blanks around r left out.
std::string ecuacionXPolar(std::string_view r);
std::string ecuacionYPolar(std::string_view r);

// What the graph table is given for the polar curve `nombre`: its equation text, that of the
// parametric curve it is stored as, and its parameter map (the texts of t as given, r as
// given); the table adds the codes.
std::string ecuacionPolar(std::string_view nombre, std::string_view r);
MapaOrdenado<std::string> parametrosPolar(std::string_view r, std::string_view inicio,
                                          std::string_view fin, std::string_view variacion);

// A parametric graph whose "polar_r" gives exactly its x(t) and y(t). One whose equations were
// changed by hand is a plain parametric curve: its list text and its editor must show what
// is drawn.
bool esPolar(const Grafico& g);

// The picture of a graph in the lists and the editor: tipoPolar for a polar curve, its type
// letter otherwise.
char iconoGrafico(const Grafico& g);

}  // namespace orv
