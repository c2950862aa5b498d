// The plot window: shows the plot that the plot core draws on its image, the active graph's
// labels and the status bar, and hands its view back when it closes.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "model/grafico.h"
#include "platform/cajas_qt.h"
#include "platform/superficie_qt.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/plot/nucleo_grafico.h"
#include "ui/plot/ventana_grafico.h"

class QLabel;
class QPushButton;
class QToolBar;
class QAction;

namespace orv {

class LienzoGrafico;

class FrmGrafico : public QMainWindow, public VentanaGrafico, public Ventana {
  public:
    // `principal` is the main window, shown again when this one closes.
    FrmGrafico(Programa& programa, CajasQt& cajas, Ventana& principal);
    ~FrmGrafico() override;

    // Ventana: shown by "Graficar" after it filled parametros with the view.
    void mostrarVentana() override;

    // VentanaGrafico, for the plot core.
    void mostrarEstado(const std::string& t1, const std::string& t2, const std::string& t3,
                       const std::string& t4) override;
    void procesarEventos() override;
    void graficoActivado(const Grafico& g) override;
    void mostrarAtencion(const std::string& texto) override;
    void reportarErrorCritico(const std::string& texto, char nombreActivo) override;
    void volverADatos() override;

    void aplicarIdiomaGrafico();
    void fijarModo(const std::string& modo);
    void habilitarBotones();
    void mostrarGraficoActivo(const Grafico& g);
    void cambiarGrafico(int direccion);
    void pasarVista();
    void limpiarEstado();

    const std::string& modoTrabajo() const { return modoTrabajo_; }
    const Grafico& graficoActivo() const { return programa_.graficoActivo; }
    NucleoGrafico& nucleo() { return *nucleo_; }
    const QImage& imagen() { return superficie_->imagen(); }
    QLabel* etiquetaEcuacion() const { return lblEcuacion_; }
    QLabel* etiquetaModo() const { return lblModo_; }
    QLabel* panel(int i) const { return paneles_[i]; }

    // The key handling of the drawing surface.
    void teclaEnLienzo(int tecla, const QString& texto);
    // The surface changed size: a new image and, once shown, a redraw.
    void lienzoRedimensionado(QSize tamano, qreal proporcion);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void alActivarse();

    Programa& programa_;
    CajasQt& cajas_;
    Ventana& principal_;
    std::unique_ptr<SuperficieImagen> superficie_;
    std::unique_ptr<NucleoGrafico> nucleo_;
    std::string modoTrabajo_ = "NORMAL";
    std::string idiomaCargado_;
    bool volviendo_ = false;
    // Became active since it was last shown: from then on a new size redraws.
    bool activa_ = false;

    LienzoGrafico* lienzo_ = nullptr;
    QLabel* lblEcuacion_ = nullptr;
    QLabel* lblModo_ = nullptr;
    QLabel* imgTipo_ = nullptr;
    QPushButton* cmdAnterior_ = nullptr;
    QPushButton* cmdSiguiente_ = nullptr;
    QToolBar* barra_ = nullptr;
    QAction* accionConfigurar_ = nullptr;
    QLabel* paneles_[4] = {};
};

}  // namespace orv
