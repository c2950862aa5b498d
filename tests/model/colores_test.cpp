// SPDX-License-Identifier: GPL-3.0-or-later
// The colour a graph is drawn in, and the palette behind the window-text colour.
#include "model/colores.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct Rgb {
    double r, g, b;
};

Rgb componentes(std::int32_t c) {
    return {static_cast<double>(c & 0xff), static_cast<double>((c >> 8) & 0xff),
            static_cast<double>((c >> 16) & 0xff)};
}

// The contrast ratio against white of the usual accessibility guidelines.
double contrasteSobreBlanco(std::int32_t c) {
    auto lineal = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const Rgb k = componentes(c);
    const double l = 0.2126 * lineal(k.r) + 0.7152 * lineal(k.g) + 0.0722 * lineal(k.b);
    return 1.05 / (l + 0.05);
}

// A distance between two colours weighted as the eye sees them ("redmean").
double distancia(std::int32_t a, std::int32_t b) {
    const Rgb x = componentes(a), y = componentes(b);
    const double rm = (x.r + y.r) / 2;
    return std::sqrt((2 + rm / 256) * (x.r - y.r) * (x.r - y.r) + 4 * (x.g - y.g) * (x.g - y.g) +
                     (2 + (255 - rm) / 256) * (x.b - y.b) * (x.b - y.b));
}

TEST(Colores, TheWindowTextColourIsTheSystemColourValue) {
    EXPECT_EQ(colorTextoVentana, -2147483640);
}

TEST(Colores, ThePaletteReadsOnWhiteAndItsColoursStandApart) {
    const auto& paleta = paletaGraficos();
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(paleta[i], 0);
        EXPECT_LE(paleta[i], 0xFFFFFF);
        EXPECT_GE(contrasteSobreBlanco(paleta[i]), 3.0);
        EXPECT_GE(distancia(paleta[i], 0), 150);  // not mistaken for the black axes
        for (std::size_t j = i + 1; j < paleta.size(); ++j)
            EXPECT_GE(distancia(paleta[i], paleta[j]), 100) << j;
    }
}

TEST(Colores, AGraphWithTheWindowTextColourIsDrawnInItsLettersColour) {
    // The first ten letters the editor offers get ten different colours.
    std::set<std::int32_t> vistos;
    for (char c : std::string_view("abcdfghijk")) vistos.insert(colorDibujo(colorTextoVentana, c));
    EXPECT_EQ(vistos.size(), 10u);
    // Every letter, those the editor never offers included, gets one of the palette, always
    // the same.
    const auto& paleta = paletaGraficos();
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::int32_t color = colorDibujo(colorTextoVentana, c);
        EXPECT_NE(std::find(paleta.begin(), paleta.end(), color), paleta.end()) << c;
        EXPECT_EQ(colorDibujo(colorTextoVentana, c), color) << c;
    }
    Grafico g;
    g.nombre = 'b';
    g.color = colorTextoVentana;
    EXPECT_EQ(colorDibujo(g), colorDibujo(colorTextoVentana, 'b'));
    EXPECT_NE(colorDibujo(g), colorDibujo(colorTextoVentana, 'a'));
}

TEST(Colores, LettersOutsideTheEditorsOrderDifferFromTheirNeighbours) {
    auto color = [](char c) { return colorDibujo(colorTextoVentana, c); };
    for (char c : std::string_view("eptxy")) {
        SCOPED_TRACE(c);
        EXPECT_NE(color(c), color(static_cast<char>(c - 1)));
        if (c != 'z') {
            EXPECT_NE(color(c), color(static_cast<char>(c + 1)));
        }
    }
    std::set<std::int32_t> cinco;
    for (char c : std::string_view("eptxy")) cinco.insert(color(c));
    EXPECT_EQ(cinco.size(), 5u);
    // A document's a, e and p and a b added in the editor: four colours.
    const std::set<std::int32_t> cuatro{color('a'), color('e'), color('p'), color('b')};
    EXPECT_EQ(cuatro.size(), 4u);
}

TEST(Colores, AnyOtherColourIsDrawnAsItIs) {
    // A chosen colour, the 0 of an older document, white, another negative value.
    for (std::int32_t c : {0x0000FF, 0, 0xFFFFFF, 0x123456, -1, -2147483647}) {
        SCOPED_TRACE(c);
        for (char n : std::string_view("afz")) EXPECT_EQ(colorDibujo(c, n), c);
    }
}

}  // namespace
}  // namespace orv
