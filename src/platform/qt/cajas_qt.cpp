// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/cajas_qt.h"
#include "platform/qt/texto_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

namespace orv {

namespace {

// The program's texts break lines with CR LF; Qt wants LF alone.
QString aQt(const std::string& texto) {
    QString s = aQString(texto);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

// A title 240 pixels wide in the application's font gives 400.
int anchoTituloCaja(const QString& titulo) {
    // The title bar's font is the window system's; the application's font stands in for it,
    // with room for the title bar's icon and buttons.
    constexpr int botonesTitulo = 160;
    return QFontMetrics(QApplication::font()).horizontalAdvance(titulo) + botonesTitulo;
}

// The title has to be set before the end, where the spacer's width is measured from windowTitle().
// That spacer is a row of its own under the grid's other rows, across every column and with no
// height of its own. It widens the box through the layout, since QMessageBox takes its size from
// there and a plain resize would not last.
void prepararCaja(QMessageBox& box, const Caja& caja) {
    box.setWindowTitle(aQt(caja.titulo));
    box.setText(aQt(caja.texto));
    switch (caja.icono) {
        case Caja::Icono::critico:
            box.setIcon(QMessageBox::Critical);
            break;
        case Caja::Icono::advertencia:
            box.setIcon(QMessageBox::Warning);
            break;
        case Caja::Icono::ninguno:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (caja.botones) {
        case Caja::Botones::aceptar:
            // With a single button Qt also makes it the escape button, so closing this box answers
            // Ok.
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Caja::Botones::aceptarCancelar:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            // Escape and the window's close button count as Cancel, so only a deliberate Ok
            // accepts.
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case Caja::Botones::guardarDescartarCancelar: {
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Save);
            box.setEscapeButton(QMessageBox::Cancel);
            const QMessageBox::StandardButton botones[] = {QMessageBox::Save, QMessageBox::Discard,
                                                           QMessageBox::Cancel};
            // Captions go by position: Save, Discard, Cancel. Two captions rename Save and Discard
            // and leave Cancel with Qt's own text; a fourth would be ignored. The buttons exist by
            // now because setStandardButtons has just made them.
            for (std::size_t i = 0; i < caja.leyendasBotones.size() && i < 3; ++i)
                box.button(botones[i])->setText(aQt(caja.leyendasBotones[i]));
            break;
        }
    }
    // A short text (a graph's code) would make the box narrower than its title.
    if (auto* rejilla = qobject_cast<QGridLayout*>(box.layout()))
        rejilla->addItem(new QSpacerItem(anchoTituloCaja(box.windowTitle()), 0,
                                         QSizePolicy::Minimum, QSizePolicy::Expanding),
                         rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

Caja::Respuesta mostrarCaja(const Caja& caja, QWidget* padre) {
    // There may be no active window either; the box then has no parent.
    if (!padre) padre = QApplication::activeWindow();
    QMessageBox box(padre);
    prepararCaja(box, caja);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Caja::Respuesta::aceptar;
        case QMessageBox::Save:
            return Caja::Respuesta::guardar;
        case QMessageBox::Discard:
            return Caja::Respuesta::descartar;
        // Cancel lands here, as would any result not named above, so an unknown answer never
        // counts as consent.
        default:
            return Caja::Respuesta::cancelar;
    }
}

// The boxes of this class all pass through here, so the language is applied in one place. The
// parent is read at each call, which lets fijarPadre affect the next box.
Caja::Respuesta CajasQt::mostrar(const Caja& caja) {
    traduccionesQt_.aplicar(traduccion_.idioma);
    return mostrador_(caja, padre_);
}

void CajasQt::mostrarAtencion(std::string_view texto) {
    // cajaAtencion may give no box; then nothing is shown and the call returns at once.
    if (auto c = cajaAtencion(traduccion_, texto)) mostrar(*c);
}

void CajasQt::mostrarInformacion(std::string_view texto) {
    mostrar(cajaInformacion(traduccion_, texto));
}

void CajasQt::reportarError(std::string_view causa) {
    if (auto c = cajaError(traduccion_, causa)) mostrar(*c);
}

bool CajasQt::preguntarAceptarCancelar(std::string_view texto, std::string_view titulo) {
    // Any answer other than aceptar, closing the box included, is false.
    return mostrar(cajaPregunta(texto, titulo)) == Caja::Respuesta::aceptar;
}

Mensajes::RespuestaGuardar CajasQt::preguntarGuardarCambios() {
    switch (mostrar(cajaGuardarCambios(traduccion_))) {
        case Caja::Respuesta::guardar:
            return RespuestaGuardar::guardar;
        case Caja::Respuesta::descartar:
            return RespuestaGuardar::descartar;
        // Everything but an explicit Save or Discard becomes cancelar, so that unsaved changes are
        // not dropped by an unexpected answer.
        default:
            return RespuestaGuardar::cancelar;
    }
}

void CajasQt::reportarErrorCritico(std::string_view texto, std::string_view nombreActivo) {
    if (auto c = cajaErrorCritico(traduccion_, texto, nombreActivo)) mostrar(*c);
}

}  // namespace orv
