// SPDX-License-Identifier: GPL-3.0-or-later
// A windowless graphical application for a program that has none (orv-cli): the surfaces'
// texts need fonts, and Qt's fonts need a graphical application.
#pragma once

#include <memory>

class QGuiApplication;

namespace orv {

// While it lives, a QGuiApplication on the offscreen platform, unless one already runs.
class AplicacionTextos {
  public:
    AplicacionTextos();
    ~AplicacionTextos();
    AplicacionTextos(const AplicacionTextos&) = delete;
    AplicacionTextos& operator=(const AplicacionTextos&) = delete;

  private:
    int argc_ = 3;
    char nombre_[8] = "orv-cli";
    char opcion_[10] = "-platform";
    char plataforma_[10] = "offscreen";
    char* argv_[4] = {nombre_, opcion_, plataforma_, nullptr};
    std::unique_ptr<QGuiApplication> aplicacion_;
};

}  // namespace orv
