// SPDX-License-Identifier: GPL-3.0-or-later
// The view handed over in parametros: what the writer puts, what the reader takes back, and
// what a map without a view or with a missing key is.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "programa/vista_entregada.h"

namespace orv {
namespace {

// Checks how a view travels in a Parametros map: escribirVista puts its keys, hayVista tells
// whether a view is there and leerVista builds the struct again. The first two tests compare what
// is read through this equality, which is exact on doubles, so a value rounded on the way would
// fail. The last one covers maps that hold no view or lack a key.
bool operator==(const VistaEntregada& a, const VistaEntregada& b) {
    return a.xi == b.xi && a.xf == b.xf && a.yi == b.yi && a.yf == b.yf &&
           a.definicion == b.definicion && a.mantenerProporcion == b.mantenerProporcion;
}

TEST(VistaEntregada, TheWriterPutsTheKeysTheReaderTakesBackAndLeavesTheOthers) {
    const VistaEntregada v{-2.5, 1e20, -1e-7, 0.125, 40, true};
    Parametros p;
    p.set(parametro::llamador, static_cast<Ventana*>(nullptr));
    p.set(parametro::xf, std::string("viejo"));  // replaced where it is
    escribirVista(p, v);
    // Keys are set in the order they end up in p: llamador, xf in its old second place, then the
    // new ones.
    Parametros esperado;
    esperado.set(parametro::llamador, static_cast<Ventana*>(nullptr));
    esperado.set(parametro::xf, 1e20);
    esperado.set(parametro::xi, -2.5);
    esperado.set(parametro::yi, -1e-7);
    esperado.set(parametro::yf, 0.125);
    esperado.set(parametro::mantener_prop, true);
    esperado.set(parametro::definicion, 40.0);
    EXPECT_EQ(p, esperado);
    EXPECT_TRUE(hayVista(p));
    EXPECT_TRUE(leerVista(p) == v);
}

TEST(VistaEntregada, WhatTheReaderMakesOfEachKindOfValue) {
    Parametros p{{"xi", std::string("-2,5")}, {"xf", true},         {"yi", false},
                 {"yf", std::string("x")},    {"definicion", 50.0}, {"mantener_prop", -1.0}};
    const VistaEntregada v = leerVista(p);
    // Text takes a decimal comma, true reads as -1 and false as 0, unreadable text gives 0, and a
    // non-zero number is true.
    EXPECT_TRUE(v == (VistaEntregada{-2.5, -1, 0, 0, 50, true}));
    p.remove(parametro::mantener_prop);
    EXPECT_FALSE(leerVista(p).mantenerProporcion);
}

TEST(VistaEntregada, AMapWithoutAViewAndAViewWithoutAKey) {
    struct Caso {
        ValorParametro xi;
        bool vista;
    };
    const Caso casos[] = {
        {-3.0, true},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {std::string("1"), true},
        {std::string(), false},
        {true, false},
        {std::monostate{}, false},
    };
    for (const Caso& c : casos) {
        Parametros p{{"xi", c.xi}};
        EXPECT_EQ(hayVista(p), c.vista) << p.size();
    }
    // Without xi there is no view, whatever else the map holds.
    EXPECT_FALSE(hayVista(Parametros{{"xf", 1.0}}));
    for (std::string_view falta : {"xi", "xf", "yi", "yf", "definicion"}) {
        SCOPED_TRACE(std::string(falta));
        Parametros p;
        escribirVista(p, {});
        // The assertion also proves that the writer had put the key.
        ASSERT_TRUE(p.remove(falta));
        EXPECT_THROW(leerVista(p), std::logic_error);
    }
}

}  // namespace
}  // namespace orv
