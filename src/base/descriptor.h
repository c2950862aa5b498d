// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor closed on every way out.
#pragma once

#include <unistd.h>

namespace orv {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valido() const { return fd_ >= 0; }
    // Closing can report a failed delayed write, so a writer asks for it.
    bool cerrar() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

}  // namespace orv
