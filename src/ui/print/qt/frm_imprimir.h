// SPDX-License-Identifier: GPL-3.0-or-later
// The print window on Qt: the page box with the copy of the plot to drag, and the buttons to
// print, to choose a printer and to close; a thin layer over the print window's core.
#pragma once

#include <QImage>
#include <QWidget>
#include <map>

#include "platform/impresora.h"
#include "platform/mensajes.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/print/nucleo_impresion.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class CajaPagina;

class FrmImprimir : public QWidget, public Ventana, public VentanaImpresion {
  public:
    // `redibujo` may be null: the plot's picture is printed then.
    FrmImprimir(Programa& programa, Mensajes& mensajes, Impresora& impresora,
                RedibujoImpresion* redibujo = nullptr);
    ~FrmImprimir() override;

    // Ventana: shown by the plot window after it put its surface into parametros.
    void mostrarVentana() override;

    // VentanaImpresion, for the core.
    void procesarEventos() override;
    bool mostrarCopia(Superficie& origen, std::string& fallo) override;
    void ocultar() override;

    NucleoImpresion& nucleo() { return nucleo_; }
    // Every widget from the core's state.
    void refrescar();
    // The widget of a control; Image3 and Shape1 are drawn inside the page box.
    QWidget* control(std::string_view nombre) const;
    // The reduced picture that the box shows as the copy.
    const QImage& imagenCopia() const { return copia_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    template <class F>
    void hacer(F f) {
        f();
        refrescar();
    }

    NucleoImpresion nucleo_;
    QImage copia_;
    bool ocultando_ = false;

    QGroupBox* marco_ = nullptr;
    CajaPagina* caja_ = nullptr;
    QLabel* mensaje_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* impresora_ = nullptr;
    QPushButton* salir_ = nullptr;
};

}  // namespace orv
