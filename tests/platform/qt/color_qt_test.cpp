// SPDX-License-Identifier: GPL-3.0-or-later
// The colour crossing to Qt: red in the low byte, blue in the high one, both ways.
#include "platform/qt/color_qt.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ColorQt, RedIsTheLowByteBothWays) {
    struct Caso {
        Color color;
        int r, g, b;
    };
    // clang-format off
    const Caso casos[] = {
        {negro,    0,   0,   0},
        {blanco,   255, 255, 255},
        {0x0000FF, 255, 0,   0},
        {0x00FF00, 0,   255, 0},
        {0xFF0000, 0,   0,   255},
        {0x123456, 0x56, 0x34, 0x12},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.color);
        const QColor q = aQColor(c.color);
        EXPECT_EQ(q.red(), c.r);
        EXPECT_EQ(q.green(), c.g);
        EXPECT_EQ(q.blue(), c.b);
        EXPECT_EQ(deQColor(q), c.color);
    }
}

}  // namespace
}  // namespace orv
