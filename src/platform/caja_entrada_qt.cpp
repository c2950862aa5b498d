/*
 * Asks for a line of text in Qt's modal dialog, converting UTF-8 to Qt's strings and back.
 * Cancelling and accepting an empty field both give an empty string, so the caller cannot tell
 * them apart.
 */
#include "platform/caja_entrada_qt.h"

#include <QInputDialog>
#include <QString>

namespace orv {

namespace {

QString aQt(std::string_view s) {
    // The length is passed because a view need not end in a NUL.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

std::string CajaEntradaQt::pedirTexto(std::string_view indicacion, std::string_view titulo,
                                      std::string_view inicial) {
    QInputDialog d(padre_);
    d.setWindowTitle(aQt(titulo));
    d.setLabelText(aQt(indicacion).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    d.setTextValue(aQt(inicial));
    d.setInputMode(QInputDialog::TextInput);
    if (d.exec() != QDialog::Accepted) return {};
    return d.textValue().toStdString();
}

}  // namespace orv
