// SPDX-License-Identifier: GPL-3.0-or-later
// The graph editor on Qt: the widgets of the editor core, which keeps every rule; the window
// copies what the user types into the core's state and shows what the state holds.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/qt/cajas_qt.h"
#include "platform/qt/dialogos_qt.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/editor/editor_graficos.h"

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace orv {

class FrmAdmGraficos : public QDialog, public Ventana {
  public:
    // What the swatch's button opens: the colour chooser, or a test's stand-in. False when
    // the user cancelled; the swatch takes the colour it holds afterwards either way.
    using ElectorColor = std::function<bool(std::int32_t& color, QWidget* padre)>;

    FrmAdmGraficos(Programa& programa, CajasQt& cajas, ElectorColor electorColor = elegirColor,
                   QWidget* padre = nullptr);
    ~FrmAdmGraficos() override;

    // Ventana: called by the main window after it filled parametros (llamador, and modo =
    // modoAgregar or nombre = a letter). Loads the editor afresh, reads the map once and
    // shows the dialog, not modal. While it is already open it is only brought to the front.
    void mostrarVentana() override;

    // The window's events, also reachable from tests.
    void aceptar();                   // bAceptar and Enter
    void cerrar();                    // bCancelar, Esc, the close box, Archivo > Salir
    void insertar(int indice);        // Insert menu item 1 to 14
    void elegirColorGrafico();        // a click on the swatch
    void seleccionarTipo(char tipo);  // a tab click

    bool abierta() const { return abierta_; }
    // The core's state as the window last copied it.
    const EstadoEditor& estado() const { return estado_; }
    // A field of the type frames by its control name; nothing for another control of the
    // window, std::logic_error for a name not in controlEditor::todos.
    QLineEdit* campo(std::string_view control) const;
    // The caption that a control shows now (label, frame, button, tab, menu, tooltip), read
    // back from its widget; empty for a control without a caption, std::logic_error for a name
    // not in controlEditor::todos.
    QString leyendaMostrada(std::string_view control) const;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct Leyenda {
        std::function<void(const QString&)> fijar;
        std::function<QString()> leer;
    };

    void construir();
    QWidget* construirMarco(char tipo);
    QLabel* etiqueta(std::string_view control, QWidget* padre);
    QLineEdit* nuevoCampo(std::string_view control, QWidget* padre);
    void registrarLeyenda(std::string_view control, Leyenda leyenda);

    // Widget texts into the state, before the core acts on it.
    void leerCampos();
    // Everything the state holds onto the widgets.
    void mostrarEstado();
    // The swatch: the colour the graph of the selected name will be drawn in.
    void mostrarColor();
    char nombreGrafico() const;
    // A key for a numeric field: false when the core's filter refuses it.
    bool admitirTecla(const QLineEdit& campo, const QKeyEvent& tecla) const;

    Programa& programa_;
    CajasQt& cajas_;
    ElectorColor electorColor_;
    EstadoEditor estado_;
    Ventana* llamador_ = nullptr;
    bool abierta_ = false;

    QComboBox* cboNombre_ = nullptr;
    QToolButton* fondoColor_ = nullptr;
    QFrame* shpColor_ = nullptr;
    QLabel* imgTipo_ = nullptr;
    QTabBar* tabStrip_ = nullptr;
    QStackedWidget* marcos_ = nullptr;
    QPushButton* bAceptar_ = nullptr;
    QPushButton* bCancelar_ = nullptr;
    QMenu* mInsertarFuncion_ = nullptr;
    std::string letrasPestanas_;            // the type letter of each tab, in tab order
    std::map<char, QWidget*> marcoDeTipo_;  // FraF ... FraZ
    std::map<std::string, QLineEdit*, std::less<>> campos_;
    std::map<std::string, Leyenda, std::less<>> leyendas_;
};

}  // namespace orv
