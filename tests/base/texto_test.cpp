// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers: which blanks each trimming takes off, and ASCII-only case folding.
#include "base/texto.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Texto, EachTrimmingTakesOffItsOwnBlanks) {
    struct Caso {
        std::string_view texto, espacios, blancos, linea, sinNinguno;
    };
    // clang-format off
    const Caso casos[] = {
        {"",               "",          "",        "",        ""},
        {"   ",            "",          "",        "",        ""},
        {" a b ",          "a b",       "a b",     "a b",     "ab"},
        {"\ta\t",          "\ta\t",     "a",       "a",       "\ta\t"},
        {" \t1,5 \t ",     "\t1,5 \t",  "1,5",     "1,5",     "\t1,5\t"},
        {"x \r",           "x \r",      "x \r",    "x",       "x\r"},
        {"\r x",           "\r x",      "\r x",    "\r x",    "\rx"},
        {" \t\r",          "\t\r",      "\r",      "",        "\t\r"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto));
        EXPECT_EQ(sinEspaciosExteriores(c.texto), c.espacios);
        EXPECT_EQ(sinBlancosExteriores(c.texto), c.blancos);
        EXPECT_EQ(sinBlancosDeLinea(c.texto), c.linea);
        EXPECT_EQ(sinEspacios(c.texto), c.sinNinguno);
    }
}

TEST(Texto, CaseFoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(minusculasAscii("Sen(X)+ÁÉ@[`{"), "sen(x)+ÁÉ@[`{");
    EXPECT_EQ(mayusculasAscii("es-en_áz"), "ES-EN_áZ");
    EXPECT_TRUE(igualSinMayusculas("VERDADERO", "verdadero"));
    EXPECT_TRUE(igualSinMayusculas("", ""));
    EXPECT_FALSE(igualSinMayusculas("true", "tru"));
    EXPECT_FALSE(igualSinMayusculas("Á", "á"));
    EXPECT_FALSE(igualSinMayusculas("@", "`"));  // 0x40 and 0x60 differ by the case bit alone
}

TEST(Texto, TheLengthOfTheUtf8CharacterAtAByte) {
    struct Caso {
        std::string_view texto;
        std::size_t en, largo;
    };
    // clang-format off
    const Caso casos[] = {
        {"x",                    0, 1},
        {"\x7f",                 0, 1},
        {"\xc3\xb1",             0, 2},  // ñ
        {"\xc3\xb1",             1, 0},  // its second byte
        {"\xe2\x80\x8f",         0, 3},  // a right-to-left mark
        {"\xf0\x9f\x98\x80",     0, 4},
        {"\xc3",                 0, 0},  // cut at the end
        {"\xe2\x80",             0, 0},
        {"\xc3+",                0, 0},
        {"\xe9",                 0, 0},  // Latin-1
        {"\xc0\xaf",             0, 0},  // overlong
        {"\xed\xa0\x80",         0, 0},  // a surrogate
        {"\xf4\x90\x80\x80",     0, 0},  // beyond Unicode
        {"ab",                   2, 0},  // past the end
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(largoCaracterUtf8(c.texto, c.en), c.largo) << c.texto << " at " << c.en;
}

}  // namespace
}  // namespace orv
