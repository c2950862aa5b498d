// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: our own window for the help documents, opened on their contents, with
// links between topics, back and forward, and search.
#pragma once

#include <QWidget>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/escritorio_qt.h"
#include "ui/shell/documento_ayuda.h"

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
    bool irATema(const std::string& id);
    void buscar(const QString& consulta);
    void atras();
    void adelante();

    const DocumentoAyuda& documento() const { return documento_; }
    // The topic shown, or empty for a results page or a document that could not be read.
    const std::string& temaActual() const { return actual_; }
    QTextBrowser* pagina() const { return pagina_; }
    QWidget* control(ControlVisorAyuda c) const { return controles_.at(c); }

  private:
    struct Vista {
        std::string tema;      // a topic, or
        std::string consulta;  // a search
    };
    void mostrar(const Vista& v, bool recordar);
    void enlace(const QUrl& url);
    void aplicarIdioma(const std::string& idioma);
    void refrescarBotones();

    DocumentoAyuda documento_;
    bool leido_ = false;
    std::string actual_;
    std::vector<Vista> historial_;
    std::size_t posicion_ = 0;
    QTextBrowser* pagina_ = nullptr;
    QLineEdit* buscar_ = nullptr;
    std::map<ControlVisorAyuda, QWidget*> controles_;
};

}  // namespace orv
