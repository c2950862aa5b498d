// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling loop that the drawing and the samples worked out ahead share: which values it
// meets, and that it ends where a step cannot move its value on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ui/plot/muestreo.h"

namespace orv {
namespace {

std::vector<double> valores(double inicio, double fin, double paso, std::size_t hasta = 100) {
    std::vector<double> v;
    muestrear(inicio, fin, paso, [&](std::size_t i, double x) {
        EXPECT_EQ(i, v.size()) << "the index counts the values";
        v.push_back(x);
        return v.size() < hasta;
    });
    return v;
}

TEST(Muestreo, TheValuesFromStartToEndAndWhereTheLoopEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double inicio, fin, paso;
        std::vector<double> esperados;
    };
    // clang-format off
    const Caso casos[] = {
        {0,     1,     0.25,  {0, 0.25, 0.5, 0.75, 1}},
        {0,     0.9,   0.25,  {0, 0.25, 0.5, 0.75}},           // never beyond the end
        {2,     2,     1,     {2}},
        {3,     2,     1,     {}},                              // start beyond the end
        {0,     1,     0,     {0}},                             // a zero step: once
        {0,     1,     -1,    {0}},                             // backwards: once
        {1e300, 2e300, 1,     {1e300}},                         // too small for the value: once
        {0,     nan,   1,     {}},
        {nan,   1,     1,     {}},
        {0,     1,     nan,   {0}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inicio << " to " << c.fin << " by " << c.paso);
        EXPECT_EQ(valores(c.inicio, c.fin, c.paso), c.esperados);
    }
}

TEST(Muestreo, TheSampleStopsTheLoopAndTheSumIsTheDrawingsOwn) {
    EXPECT_EQ(valores(0, 100, 1, 3), (std::vector<double>{0, 1, 2}));
    // Each value is the one before plus the step, rounded as the sum rounds: 0.1 added ten
    // times stays just below 1, so the loop meets an eleventh value, not 1 itself.
    const std::vector<double> v = valores(0, 1, 0.1);
    ASSERT_EQ(v.size(), 11u);
    double x = 0;
    for (double e : v) {
        EXPECT_EQ(e, x);
        x += 0.1;
    }
    EXPECT_LT(v.back(), 1.0);
}

TEST(Muestreo, ASamplesOwnValueIsTheDecimalSumOfItsTerms) {
    struct Caso {
        double inicio, paso;
        std::size_t k;
        double esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {-5,    0.05, 100, 0},       // the loop's sum: -9,4E-15; k*paso alone: 5 + 2,8E-16
        {-5,    0.05, 135, 1.75},
        {-5,    0.05, 200, 5},
        {0,     0.1,  3,   0.3},
        {0,     0.1,  10,  1},
        {0.1,   0.2,  1,   0.3},
        {-1,    0.1,  10,  0},
        {1e-20, 1e-20, 2,  3e-20},   // tiny terms keep their own digits
        {1e20,  1,    1,   1e20},    // a step below the 15th digit of the start
        {-2.5E-07, 1e-7, 5, 2.5E-07},
        {3,     0,    7,   3},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inicio << " + " << c.k << " * " << c.paso);
        EXPECT_EQ(valorDeMuestra(c.inicio, c.paso, c.k), c.esperado);
    }
}

}  // namespace
}  // namespace orv
