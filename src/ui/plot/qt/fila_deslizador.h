// SPDX-License-Identifier: GPL-3.0-or-later
// The sheaf's slider on Qt: a row of the plot window with the slider over the members, the
// parameter's value, Play / Pause, the speed and "Sólo este miembro", all shown from the plot
// window's core and passing every change to it; and the painting of the member it chose over
// the plot.
#pragma once

#include <QWidget>
#include <QString>
#include <functional>
#include <string>

#include "ui/plot/nucleo_ventana_grafico.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;

namespace orv {

class FilaDeslizador : public QWidget {
  public:
    // alCambiar runs after each change passed to the core (the window shows the core then).
    FilaDeslizador(NucleoVentanaGrafico& nucleo, std::function<void()> alCambiar, QWidget* padre);

    // Shows what the core holds, the captions in the core's language. Hidden while the active
    // graph is no sheaf (its room goes to the equation's label).
    void mostrar();

    QSlider* deslizador() const { return deslizador_; }
    QLabel* valor() const { return valor_; }
    QPushButton* reproducir() const { return reproducir_; }
    QComboBox* velocidad() const { return velocidad_; }
    QCheckBox* solo() const { return solo_; }
    // Play / Pause by its shortcut anywhere in the window.
    QAction* accionReproducir() const { return accionReproducir_; }

  private:
    void aplicarCaptions();
    void limitarAncho();

    NucleoVentanaGrafico& nucleo_;
    std::function<void()> alCambiar_;
    QSlider* deslizador_ = nullptr;
    QLabel* valor_ = nullptr;
    QPushButton* reproducir_ = nullptr;
    QLabel* etiquetaVelocidad_ = nullptr;
    QComboBox* velocidad_ = nullptr;
    QCheckBox* solo_ = nullptr;
    QAction* accionReproducir_ = nullptr;
    std::string idioma_;
    QString anchoPara_;  // the text the value's width was measured for
    bool reproduciendoMostrado_ = false;
};

// The member a slider chose (miembroElegido of the core) over the plot, in its colour, three
// logical pixels wide: lines given in twips, painted on a painter in logical pixels.
void pintarMiembro(QPainter& p, const SuperficieGrabadora& miembro);

}  // namespace orv
