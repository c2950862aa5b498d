// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/nucleos.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace orv {
namespace {

// Restores the thread's cores when the test ends, however it ends.
class Afinidad {
  public:
    Afinidad() { valida_ = sched_getaffinity(0, sizeof original_, &original_) == 0; }
    ~Afinidad() {
        if (valida_) sched_setaffinity(0, sizeof original_, &original_);
    }
    bool valida() const { return valida_; }
    const cpu_set_t& original() const { return original_; }

  private:
    cpu_set_t original_;
    bool valida_ = false;
};

// The threads a piece of work takes never exceed the cores it may run on, nor fall to none.
TEST(Nucleos, AtLeastOneAndNoMoreThanTheCoresOfTheProcess) {
    Afinidad afinidad;
    ASSERT_TRUE(afinidad.valida());
    const auto propios = static_cast<unsigned>(CPU_COUNT(&afinidad.original()));
    for (const unsigned n : {nucleosLibres(), nucleosDisponibles()}) {
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, propios);
    }

    // Confined to one core, as taskset -c N does: one thread, whatever the load.
    cpu_set_t uno;
    CPU_ZERO(&uno);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &afinidad.original())) {
            CPU_SET(c, &uno);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof uno, &uno), 0);
    EXPECT_EQ(nucleosDisponibles(), 1u);
    EXPECT_EQ(nucleosLibres(), 1u);
}

}  // namespace
}  // namespace orv
