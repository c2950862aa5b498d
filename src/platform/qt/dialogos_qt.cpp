// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/dialogos_qt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/color_qt.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

// "Label|pattern" into Qt's "Label" form; the label already holds the pattern in brackets.
QString filtroQt(const OpcionesDialogo& o) {
    const std::string& f = o.filtro;
    // "Picture (*.png)|*.png" becomes "Picture (*.png)". Without a bar, find gives npos and substr
    // keeps the whole text.
    return aQString(std::string_view(f).substr(0, f.find('|')));
}

QString sufijo(const OpcionesDialogo& o) {
    std::string e = o.extension;
    // Both ".png" and "png" give "png"; an empty extension stays empty, and no suffix is added to
    // the name.
    if (!e.empty() && e.front() == '.') e.erase(0, 1);
    return aQString(e);
}

std::string elegir(QWidget* padre, const OpcionesDialogo& o, QFileDialog::AcceptMode modo) {
    QFileDialog d(padre);
    d.setAcceptMode(modo);
    // Opening accepts only a file that exists, while saving also takes a new name.
    d.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
    d.setNameFilter(filtroQt(o));
    d.setDefaultSuffix(sufijo(o));
    // A double negative: false keeps the question before an existing file is overwritten.
    d.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Cancelling gives an empty string, which callers must tell from a path.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return rutaDesdeQString(d.selectedFiles().front()).string();
}

}  // namespace

std::string DialogoArchivoQt::elegirParaAbrir(const OpcionesDialogo& opciones) {
    return elegir(padre_, opciones, QFileDialog::AcceptOpen);
}

std::string DialogoArchivoQt::elegirParaGuardar(const OpcionesDialogo& opciones) {
    return elegir(padre_, opciones, QFileDialog::AcceptSave);
}

// The colour passed in is the dialog's starting choice and is replaced only on acceptance;
// cancelling yields an invalid QColor and leaves it untouched. Choosing pure blue stores 65536 *
// 255 = 16711680.
bool elegirColor(std::int32_t& color, QWidget* padre) {
    const QColor c = QColorDialog::getColor(aQColor(color), padre);
    if (!c.isValid()) return false;
    color = deQColor(c);
    return true;
}

}  // namespace orv
