// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/texto_qt.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Being valid takes more than a lead byte with the right number of continuation bytes: overlong
// forms, surrogates and values past U+10FFFF are refused as well as cut sequences and stray bytes.
TEST(TextoQt, Utf8AndLatin1) {
    EXPECT_EQ(aQString("Hipérbola"), QStringLiteral("Hipérbola"));
    // The byte e9 would open a three-byte sequence, but the letter r follows it, so it is taken as
    // Latin-1.
    EXPECT_EQ(aQString("Hip\xe9rbola"), QStringLiteral("Hipérbola"));  // Latin-1
    EXPECT_EQ(aQString(""), QString());
    // clang-format off
    const std::pair<std::string_view, bool> casos[] = {
        {"abc", true},
        {"\xc3\xa9", true},
        {"\xe2\x88\x9a", true},
        {"\xf0\x9f\x98\x80", true},
        {"\xc3", false},
        {"\xe9t\xe9", false},
        {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\xe2\x88", false},
        {"\x80", false},
    };
    // clang-format on
    for (auto [s, valido] : casos) EXPECT_EQ(esUtf8Valido(s), valido) << s;
}

TEST(TextoQt, MixedBytesShowEachPartRight) {
    struct Caso {
        std::string_view bytes;
        QString texto;
    };
    // Decoding is decided piece by piece, not for the whole string: each valid sequence gives its
    // character and each byte outside one gives its Latin-1 character. So f1 c3 b1 becomes two
    // letters, the first from one byte and the second from two.
    const Caso casos[] = {
        {"operaci\xc3\xb3n: '\xf1'", QStringLiteral("operación: 'ñ'")},  // UTF-8 quoting Latin-1
        {"\xf1\xc3\xb1", QStringLiteral("ññ")},
        {"\xc3", QStringLiteral("Ã")},  // a cut sequence
        {"a\xe2\x88", QStringLiteral("aâ\u0088")},
        {"\xc0\xaf", QStringLiteral("À¯")},                 // overlong
        {"\xed\xa0\x80", QStringLiteral("í\u00a0\u0080")},  // a surrogate
        {"\xf0\x9f\x98\x80\xff", QStringLiteral("😀ÿ")},
    };
    for (const Caso& c : casos) EXPECT_EQ(aQString(c.bytes), c.texto) << c.bytes;
}

TEST(TextoQt, BackToTheCoreKeepsTheBytesAndTheEncodingOfWhatWasShown) {
    struct Caso {
        std::string_view original;
        QString editado;
        std::string_view bytes;
    };
    // An original of plain ASCII is already valid UTF-8, so a letter typed into it is written as
    // UTF-8, as in the row that starts from "x".
    const Caso casos[] = {
        {"x+\xf1", QStringLiteral("x+ñ"), "x+\xf1"},                     // unchanged: its own bytes
        {"x+\xf1", QStringLiteral("x+ñ+1"), "x+\xf1+1"},                 // edited: still Latin-1
        {"x+\xf1", QStringLiteral("x+ñ+√"), "x+\xc3\xb1+\xe2\x88\x9a"},  // beyond Latin-1: UTF-8
        {"x+\xc3\xb1", QStringLiteral("x+ñ"), "x+\xc3\xb1"},             // UTF-8 stays UTF-8
        {"x", QStringLiteral("ñ"), "\xc3\xb1"},
        {"\xc3\xa9\xf1", QStringLiteral("éñ"), "\xc3\xa9\xf1"},  // mixed, unchanged
        {"", QString(), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(desdeQString(c.editado, c.original), c.bytes) << c.original;
    // With no original to follow, the result is UTF-8.
    EXPECT_EQ(desdeQString(QStringLiteral("ñ")), "\xc3\xb1");
    // Showing a text and taking it back unedited must return the same bytes, even when they mix
    // both encodings; otherwise opening and leaving a field would alter the document.
    for (std::string_view s : {"abc", "\xc3\xa9", "\xf1", "op\xc3\xa9\xf1"})
        EXPECT_EQ(desdeQString(aQString(s), s), s);
}

TEST(TextoQt, PathsGoThroughTheFileNameEncoding) {
    // The literal is split because a hex escape takes every hex digit that follows: joined, the f
    // of "fico" would become part of the escape.
    const std::filesystem::path p =
        "/tmp/gr\xc3\xa1"
        "fico.orv";
    EXPECT_EQ(rutaQString(p), QStringLiteral("/tmp/gráfico.orv"));
    EXPECT_EQ(rutaDesdeQString(rutaQString(p)), p);
}

}  // namespace
}  // namespace orv
