// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/aplicacion_textos.h"

#include <QGuiApplication>

namespace orv {

AplicacionTextos::AplicacionTextos() {
    if (QCoreApplication::instance()) return;
    // Its start-up notes (no runtime folder, ...) are no concern of a script.
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    aplicacion_ = std::make_unique<QGuiApplication>(argc_, argv_);
    qInstallMessageHandler(anterior);
}

AplicacionTextos::~AplicacionTextos() = default;

}  // namespace orv
