// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caja_entrada_qt.h"

#include "platform/qt/cajas_qt.h"

#include <QInputDialog>
#include <QString>
#include <algorithm>

namespace orv {

namespace {

QString aQt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void prepararEntrada(QInputDialog& d, std::string_view indicacion, std::string_view titulo,
                     std::string_view inicial) {
    d.setWindowTitle(aQt(titulo));
    d.setLabelText(aQt(indicacion).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    d.setTextValue(aQt(inicial));
    d.setInputMode(QInputDialog::TextInput);
    // A short prompt would make the box narrower than its title.
    const QSize hecho = d.sizeHint();
    d.resize(std::max(hecho.width(), anchoTituloCaja(d.windowTitle())), hecho.height());
}

std::string CajaEntradaQt::pedirTexto(std::string_view indicacion, std::string_view titulo,
                                      std::string_view inicial) {
    QInputDialog d(padre_);
    prepararEntrada(d, indicacion, titulo, inicial);
    if (d.exec() != QDialog::Accepted) return {};
    return d.textValue().toStdString();
}

}  // namespace orv
