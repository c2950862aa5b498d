// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/caja_entrada_qt.h"

#include "platform/qt/cajas_qt.h"
#include "platform/qt/texto_qt.h"

#include <QInputDialog>
#include <QString>
#include <algorithm>

namespace orv {

// The size is settled last, because the hint depends on the title, prompt and text set before it.
void prepararEntrada(QInputDialog& d, std::string_view indicacion, std::string_view titulo,
                     std::string_view inicial) {
    d.setWindowTitle(aQString(titulo));
    d.setLabelText(aQString(indicacion).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    d.setTextValue(aQString(inicial));
    d.setInputMode(QInputDialog::TextInput);
    // A short prompt would make the box narrower than its title.
    const QSize hecho = d.sizeHint();
    // Only the width is raised. With a hint 200 wide and a title that measures 150,
    // anchoTituloCaja gives 310 and the box becomes 310 wide.
    d.resize(std::max(hecho.width(), anchoTituloCaja(d.windowTitle())), hecho.height());
}

std::string CajaEntradaQt::pedirTexto(std::string_view indicacion, std::string_view titulo,
                                      std::string_view inicial) {
    QInputDialog d(padre_);
    prepararEntrada(d, indicacion, titulo, inicial);
    // Cancel, Escape and closing the box all give an empty string, not the initial text.
    if (d.exec() != QDialog::Accepted) return {};
    return desdeQString(d.textValue(), inicial);
}

}  // namespace orv
