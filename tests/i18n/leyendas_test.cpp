// SPDX-License-Identifier: GPL-3.0-or-later
// The caption lookup that every window's caption table goes through.
#include "i18n/leyendas.h"

#include <array>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Leyendas, TheFirstListWithTheControlGivesItsCaptionInESOrEN) {
    // Both lists hold cmdA with different captions, so the answer shows which list was searched
    // first; lbl has empty captions to tell a caption that is empty from a control that is not
    // found.
    constexpr std::array<Leyenda, 2> propias{{{"cmdA", "&Agregar", "&Add"}, {"lbl", "", ""}}};
    constexpr std::array<Leyenda, 2> fijas{
        {{"cmdA", "otra", "other"}, {"mEs", "&Español", "&Español"}}};
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "cmdA", "ES"), "&Agregar");
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "cmdA", "EN"), "&Add");
    EXPECT_EQ(buscarLeyenda({fijas, propias}, "cmdA", "EN"), "other");
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "mEs", "EN"), "&Español");
    // An empty caption is a caption.
    EXPECT_EQ(buscarLeyenda({propias}, "lbl", "ES"), "");
    // The language code is compared exactly: FR and lower-case es find nothing, with no fallback
    // to Spanish such as Traduccion::traducir has.
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "cmdA", "FR"), std::nullopt);
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "cmdA", "es"), std::nullopt);
    EXPECT_EQ(buscarLeyenda({propias, fijas}, "cmdB", "ES"), std::nullopt);
    EXPECT_EQ(buscarLeyenda({}, "cmdA", "ES"), std::nullopt);
}

}  // namespace
}  // namespace orv
