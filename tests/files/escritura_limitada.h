// SPDX-License-Identifier: GPL-3.0-or-later
// Makes every write of this process fail past a given file size, as a full disk or a
// quota would: the system refuses the bytes beyond the limit in the middle of a write.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace orv {

class EscrituraLimitada {
  public:
    explicit EscrituraLimitada(rlim_t bytes) {
        anteriorSenal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit nuevo = anterior_;
        nuevo.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    EscrituraLimitada(const EscrituraLimitada&) = delete;
    EscrituraLimitada& operator=(const EscrituraLimitada&) = delete;
    ~EscrituraLimitada() {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, anteriorSenal_);
    }

  private:
    rlimit anterior_{};
    void (*anteriorSenal_)(int) = SIG_DFL;
};

}  // namespace orv
