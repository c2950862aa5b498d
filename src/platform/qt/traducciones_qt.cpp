// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/traducciones_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orv {

// Keeps at most one Qt translator installed in the application, and remembers the last language
// choice so that repeating it costs nothing.
QString carpetaTraduccionesQt() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

TraduccionesQt::~TraduccionesQt() {
    quitar();
}

void TraduccionesQt::quitar() {
    // Taken out of the application before the reset destroys it.
    if (traductor_) QCoreApplication::removeTranslator(traductor_.get());
    traductor_.reset();
}

bool TraduccionesQt::aplicar(std::string_view idioma) {
    const bool espanol = idioma != "EN";
    // A failed load counts as applied too: asking for Spanish again returns false from the null
    // translator, without another try at the file.
    if (aplicado_ && espanol == espanol_) return !espanol || traductor_;
    aplicado_ = true;
    espanol_ = espanol;
    quitar();
    if (!espanol) return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_es"), carpetaTraduccionesQt())) return false;
    QCoreApplication::installTranslator(t.get());
    traductor_ = std::move(t);
    return true;
}

}  // namespace orv
