// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the buttons of the boxes, the file and colour dialogs) in the interface's
// language: Qt's translation catalogue of that language, installed into the application.
#pragma once

#include <QTranslator>
#include <memory>
#include <string_view>

namespace orv {

class TraduccionesQt {
  public:
    TraduccionesQt() = default;
    TraduccionesQt(const TraduccionesQt&) = delete;
    TraduccionesQt& operator=(const TraduccionesQt&) = delete;
    ~TraduccionesQt();

    // "EN" takes Qt's Spanish catalogue out (Qt's own texts are English); any other language
    // reads Spanish, as the program's own texts do, and installs it. Nothing happens when
    // that choice is the one applied last. False when the catalogue is not installed: Qt's
    // texts then stay English.
    bool aplicar(std::string_view idioma);

  private:
    void quitar();

    std::unique_ptr<QTranslator> traductor_;  // installed while it exists
    bool aplicado_ = false;
    bool espanol_ = false;
};

// The folder of Qt's translation catalogues ("qtbase_es.qm" and the others).
QString carpetaTraduccionesQt();

}  // namespace orv
