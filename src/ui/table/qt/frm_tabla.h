// SPDX-License-Identifier: GPL-3.0-or-later
// The table-of-values window on Qt: from, to and step, the graphs to show, the table, and
// its copy and CSV file, all through the window's core.
#pragma once

#include <QDialog>
#include <memory>

#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "ui/table/nucleo_tabla.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QLabel;

namespace orv {

class FrmTabla : public QDialog {
  public:
    // Every reference must outlive the window.
    FrmTabla(std::unique_ptr<NucleoTabla> nucleo, const Traduccion& traduccion,
             DialogoArchivo& dialogo, Mensajes& mensajes, QWidget* padre);
    ~FrmTabla() override;

    NucleoTabla& nucleo() { return *nucleo_; }
    QTableWidget* valores() const { return valores_; }
    // Reads the fields and the chosen graphs into the core and shows the table, or the reason.
    void calcular();
    void copiar();
    void guardarCsv();

  private:
    void mostrarTabla();

    std::unique_ptr<NucleoTabla> nucleo_;
    const Traduccion& traduccion_;
    DialogoArchivo& dialogo_;
    Mensajes& mensajes_;
    QLineEdit* desde_ = nullptr;
    QLineEdit* hasta_ = nullptr;
    QLineEdit* paso_ = nullptr;
    QListWidget* graficos_ = nullptr;
    QTableWidget* valores_ = nullptr;
};

}  // namespace orv
