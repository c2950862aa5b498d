// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: our own window for the help topics of a language, rendered from their
// Markdown by Qt, opened on the contents, with links between topics, back and forward, and
// search.
#pragma once

#include <QWidget>
#include <filesystem>
#include <map>
#include <string>

#include "base/nombres.h"
#include "platform/qt/escritorio_qt.h"
#include "ui/shell/temas_ayuda.h"

class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace orv {

class FrmAyuda : public QWidget, public VisorAyuda {
  public:
    FrmAyuda();

    // VisorAyuda
    void abrirDocumento(const std::filesystem::path& ruta) override;
    void cerrar() override;

    // A topic of the open document; false for an unknown one.
    bool irATema(const std::string& id) override;
    std::string temaAbierto() const override { return actual_; }
    bool abierto() const override { return isVisible(); }
    void buscar(const QString& consulta);
    void atras();
    void adelante();

    const TemasAyuda& documento() const { return temas_; }
    // The topic shown, or empty for a results page or help that could not be read.
    const std::string& temaActual() const { return actual_; }
    QTextBrowser* pagina() const { return pagina_; }
    QWidget* control(std::string_view c) const {
        exigirNombre(controlVisorAyuda::todos, c, controlVisorAyuda::frmAyuda);
        return controles_.at(c);
    }

  private:
    using Vista = HistorialAyuda::Vista;
    void mostrar(const Vista& v, bool recordar);
    void enlace(const QUrl& url);
    void aplicarIdioma(const std::string& idioma);
    void refrescarBotones();

    TemasAyuda temas_;
    bool leido_ = false;
    std::string actual_;
    HistorialAyuda historial_;
    QTextBrowser* pagina_ = nullptr;
    QLineEdit* buscar_ = nullptr;
    std::map<std::string_view, QWidget*> controles_;
};

}  // namespace orv
