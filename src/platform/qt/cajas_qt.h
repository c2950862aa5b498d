// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes of the program on Qt: modal QMessageBoxes with the shapes of i18n/cajas.h.
#pragma once

#include <functional>

#include "i18n/cajas.h"
#include "i18n/traduccion.h"
#include "platform/mensajes.h"
#include "platform/qt/traducciones_qt.h"

class QMessageBox;
class QString;
class QWidget;

namespace orv {

// Shows a box modally over the parent (or the active window) and tells which button closed it.
Caja::Respuesta mostrarCaja(const Caja& caja, QWidget* padre);
// Gives the box the caja's title, text, icon and buttons, and a width that shows its title.
void prepararCaja(QMessageBox& box, const Caja& caja);
// The width that a box needs for its title to show whole.
int anchoTituloCaja(const QString& titulo);

class CajasQt : public Mensajes {
  public:
    // What shows a box and answers it; tests record instead of showing.
    using Mostrador = std::function<Caja::Respuesta(const Caja& caja, QWidget* padre)>;

    explicit CajasQt(const Traduccion& traduccion, QWidget* padre = nullptr,
                     Mostrador mostrador = mostrarCaja)
        : traduccion_(traduccion), padre_(padre), mostrador_(std::move(mostrador)) {}

    void mostrarAtencion(std::string_view texto) override;
    void mostrarInformacion(std::string_view texto) override;
    void reportarError(std::string_view causa) override;
    bool preguntarAceptarCancelar(std::string_view texto, std::string_view titulo) override;
    RespuestaGuardar preguntarGuardarCambios() override;
    void reportarErrorCritico(std::string_view texto, std::string_view nombreActivo);

    void fijarPadre(QWidget* padre) { padre_ = padre; }

    // Qt's own texts in the interface's language, the buttons of these boxes among them.
    // Every box applies the current language first, so that a box shown before any window
    // (a start-up failure, the first run) has them too; the main window applies it when the
    // language changes.
    TraduccionesQt& traduccionesQt() { return traduccionesQt_; }

  private:
    Caja::Respuesta mostrar(const Caja& caja);

    const Traduccion& traduccion_;
    QWidget* padre_;
    Mostrador mostrador_;
    TraduccionesQt traduccionesQt_;
};

}  // namespace orv
