// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/texto_qt.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TextoQt, Utf8AndLatin1) {
    EXPECT_EQ(aQString("Hipérbola"), QStringLiteral("Hipérbola"));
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

}  // namespace
}  // namespace orv
