// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mapa_ordenado.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orv {
namespace {

using Mapa = MapaOrdenado<std::string>;

// Collects the keys in the order the map's iterator gives them, so comparing the result with a
// literal vector checks the order as well as the contents.
std::vector<std::string> claves(const Mapa& m) {
    std::vector<std::string> r;
    for (const auto& [clave, valor] : m) r.push_back(clave);
    return r;
}

// The values come out at the same positions as the keys from claves, so the two vectors read
// together show which value belongs to which key.
std::vector<std::string> valores(const Mapa& m) {
    std::vector<std::string> r;
    for (const auto& [clave, valor] : m) r.push_back(valor);
    return r;
}

TEST(MapaOrdenado, KeepsFirstInsertionOrderThroughReplaceAndRemove) {
    Mapa m;
    EXPECT_TRUE(m.empty());
    m.set("h", "1");
    m.set("k", "2");
    m.set("r", "3");
    m.set("k", "20");  // replaced where it stands
    EXPECT_EQ(claves(m), (std::vector<std::string>{"h", "k", "r"}));
    EXPECT_EQ(valores(m), (std::vector<std::string>{"1", "20", "3"}));

    // The same call gives true and then false: the result tells whether the key was there, and
    // removing a key that is absent leaves the map as it was.
    EXPECT_TRUE(m.remove("h"));
    EXPECT_FALSE(m.remove("h"));
    EXPECT_EQ(claves(m), (std::vector<std::string>{"k", "r"}));

    m.set("h", "10");  // a key set again after removal is a new key: it goes last
    EXPECT_EQ(claves(m), (std::vector<std::string>{"k", "r", "h"}));
    EXPECT_EQ(valores(m), (std::vector<std::string>{"20", "3", "10"}));
    EXPECT_EQ(m.size(), 3u);

    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.begin(), m.end());
}

TEST(MapaOrdenado, LooksUpByExactKey) {
    // The empty string is a key like the others: it is stored, found and listed in its place.
    Mapa m{{"codigo1", "a"}, {"codigo2", "b"}, {"", "vacia"}};
    ASSERT_NE(m.find("codigo2"), nullptr);
    EXPECT_EQ(*m.find("codigo2"), "b");
    EXPECT_EQ(m.get("codigo1"), std::optional<std::string>("a"));
    EXPECT_EQ(m.get(""), std::optional<std::string>("vacia"));
    // Keys are compared whole and with their case.
    EXPECT_EQ(m.find("codigo"), nullptr);
    EXPECT_EQ(m.find("Codigo1"), nullptr);
    EXPECT_EQ(m.get("codigo3"), std::nullopt);
    EXPECT_TRUE(m.contains("codigo1"));
    EXPECT_FALSE(m.contains("CODIGO1"));

    *m.find("codigo1") = "cambiado";
    // The assignment went through the pointer that find returned, with no call to set, so that
    // pointer leads to the stored value itself. The order of the keys does not move.
    EXPECT_EQ(m.get("codigo1"), std::optional<std::string>("cambiado"));
    EXPECT_EQ(claves(m), (std::vector<std::string>{"codigo1", "codigo2", ""}));

    const Mapa& constante = m;
    ASSERT_NE(constante.find(""), nullptr);
    EXPECT_EQ(*constante.find(""), "vacia");
}

TEST(MapaOrdenado, ListWithARepeatedKeyActsAsRepeatedSet) {
    // The third pair finds "a" already first and only replaces its value, 1 by 3. The map ends
    // with two entries, a=3 and b=2, and not with "a" moved to the end.
    const Mapa m{{"a", "1"}, {"b", "2"}, {"a", "3"}};
    EXPECT_EQ(claves(m), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(valores(m), (std::vector<std::string>{"3", "2"}));
}

TEST(MapaOrdenado, EqualityTakesOrderAndValuesIntoAccount) {
    const Mapa base{{"h", "1"}, {"k", "2"}};
    struct Caso {
        Mapa otro;
        bool igual;
    };
    // clang-format off
    const Caso casos[] = {
        {Mapa{{"h", "1"}, {"k", "2"}}, true},
        {Mapa{{"k", "2"}, {"h", "1"}}, false},
        {Mapa{{"h", "1"}, {"k", "3"}}, false},
        {Mapa{{"h", "1"}}, false},
        {Mapa{{"h", "1"}, {"k", "2"}, {"r", "3"}}, false},
        {Mapa{}, false},
    };
    // clang-format on
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(base == casos[i].otro, casos[i].igual) << "case " << i;
        // Compared from both sides, because a comparison that walked only the left map would take
        // {h, k} as equal to {h, k, r} in one direction.
        EXPECT_EQ(casos[i].otro == base, casos[i].igual) << "case " << i;
    }

    // Same entries reached by different histories compare equal.
    Mapa rehecho{{"h", "9"}, {"x", "0"}, {"k", "2"}};
    // The value of "h" goes from 9 to 1 in place and "x" is taken out from between the others,
    // which leaves h=1, k=2 in the order of base.
    rehecho.set("h", "1");
    rehecho.remove("x");
    EXPECT_EQ(rehecho, base);
}

TEST(MapaOrdenado, HoldsValuesOfAnyType) {
    MapaOrdenado<int> m;
    m.set("uno", 1);
    m.set("dos", 2);
    ++*m.find("uno");
    EXPECT_EQ(m.get("uno"), std::optional<int>(2));
    // What set returns is the new value, 5, and not the 2 it replaces.
    EXPECT_EQ(m.set("dos", 5), 5);
    EXPECT_EQ(m.begin()->first, "uno");
}

}  // namespace
}  // namespace orv
