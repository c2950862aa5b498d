// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window on Qt: the toolbar, the active graph's labels, the drawing surface with its
// crosshair and rubber band painted over the plot's image, and the status bar, all shown from
// the plot window's core, which gets every event.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/caja_entrada_qt.h"
#include "platform/qt/cajas_qt.h"
#include "platform/qt/dialogos_qt.h"
#include "platform/qt/portapapeles_qt.h"
#include "platform/qt/superficie_qt.h"
#include "platform/qt/temporizador_qt.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/plot/nucleo_ventana_grafico.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QTimer;
class QComboBox;
class QListWidget;
class QPushButton;
class QToolBar;

namespace orv {

class FilaDeslizador;
class LienzoGrafico;

// The platform services the window uses by default; tests give their own.
struct ServiciosQt {
    CajaEntradaQt entrada;
    PortapapelesQt portapapeles;
    DialogoArchivoQt dialogo;
    ArchivoImagenQt archivos;
};

class FrmGrafico : public QMainWindow, public Ventana, private PantallaGrafico {
  public:
    // `principal` is the main window, shown again when this one closes. Without services the
    // window's own Qt ones serve.
    FrmGrafico(Programa& programa, CajasQt& cajas, Ventana& principal,
               const ServiciosGrafico* servicios = nullptr);
    ~FrmGrafico() override;

    // Ventana: shown by "Graficar" and by the print window after they filled parametros.
    void mostrarVentana() override;
    // The window that "Imprimir" hands the plot to; none means "Imprimir" does nothing.
    void fijarVentanaImpresion(Ventana* ventana) { nucleo_->fijarVentanaImpresion(ventana); }

    NucleoVentanaGrafico& nucleo() { return *nucleo_; }
    const Grafico& graficoActivo() const { return nucleo_->graficoActivo(); }
    // The working mode's key: "NORMAL", "RECORRIDO" or "ZOOM".
    std::string modoTrabajo() const { return std::string(claveModo(nucleo_->modoTrabajo())); }
    void cambiarGrafico(int direccion);
    const QImage& imagen() { return superficie_->imagen(); }
    SuperficieImagen& superficie() { return *superficie_; }
    QWidget* lienzo() const;
    // The sheaf's slider row.
    FilaDeslizador* filaDeslizador() const { return filaDeslizador_; }
    // What the surface shows under the slider's member: the plot, or the plot without the
    // sheaf while "Sólo este miembro" shows the member alone.
    const QImage& imagenBajoMiembro();
    QLabel* etiquetaEcuacion() const { return lblEcuacion_; }
    QLabel* etiquetaModo() const { return lblModo_; }
    QLabel* panel(int i) const { return paneles_[static_cast<std::size_t>(i)]; }
    QLabel* panelPuntero() const { return panelPuntero_; }
    // The pointer moved over the surface (twips) or left it.
    void punteroEn(double X, double Y);
    void punteroFuera();
    // The analysis results box (null until a command showed it).
    QDialog* cajaResultados() const { return resultados_; }
    QListWidget* listaResultados() const { return listaResultados_; }
    // The action of a command (a toolbar button or a menu item); std::logic_error for an
    // unknown key.
    QAction* accion(std::string_view clave) const;

    // The key handling of the drawing surface.
    void teclaEnLienzo(int tecla, const QString& texto);
    // The surface changed size.
    void lienzoRedimensionado(QSize tamano);
    // Copies the core's state into the controls.
    void mostrarNucleo() override;
    // While a drag or a notch waits for its redraw, or that redraw runs: the last finished
    // picture and its view, shown moved to the view asked for instead of the image being drawn.
    bool previaActiva() const { return previaActiva_; }
    const QImage& previa() const { return previa_; }
    const Vista& vistaPrevia() const { return vistaPrevia_; }

    // What the controls were told since the window was made: properties that changed (each
    // one an event for assistive technology) and the bursts of them.
    struct CuentaControles {
        long cambios = 0;
        long rafagas = 0;
    };
    const CuentaControles& cuentaControles() const { return cuenta_; }
    // The clock, in ms, that the display of a drawing in progress follows; tests give their
    // own. By default a monotonic clock.
    void fijarReloj(std::function<long long()> reloj);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    // PantallaGrafico, for the core.
    void procesarEventos() override;
    void redimensionarSuperficie(double ancho, double alto) override;
    void reportarErrorCritico(const std::string& texto, char nombre) override;
    void ocultar() override;
    void mostrarResultados() override;
    void mostrarTablaValores() override;

    void aplicarCaptions();
    // Takes the finished picture as the one shown moved, and asks for one redraw of the view
    // the events led to, after the events already waiting.
    void seguirPrevia();
    void tomarPrevia();
    void mostrarControles();
    long long ahora() const;

    Programa& programa_;
    CajasQt& cajas_;
    // The dialog and the boxes of the table window: the core's own.
    DialogoArchivo* dialogo_ = nullptr;
    Mensajes* mensajes_ = nullptr;
    // The analysis results box, made when first needed.
    QDialog* resultados_ = nullptr;
    QListWidget* listaResultados_ = nullptr;
    QLabel* etiquetaSegundo_ = nullptr;
    QComboBox* segundo_ = nullptr;
    QLabel* etiquetaDesde_ = nullptr;
    QLineEdit* desde_ = nullptr;
    QLabel* etiquetaHasta_ = nullptr;
    QLineEdit* hasta_ = nullptr;
    QPushButton* integrar_ = nullptr;
    bool eleccionEnCaja_ = false;  // the box's own controls asked for the results shown
    QPushButton* copiarResultados_ = nullptr;
    QPushButton* cerrarResultados_ = nullptr;
    std::unique_ptr<ServiciosQt> serviciosQt_;
    std::unique_ptr<SuperficieImagen> superficie_;
    TemporizadorQt reproduccion_;  // the sheaf slider's Play
    std::unique_ptr<NucleoVentanaGrafico> nucleo_;
    // The plot without the sheaf, drawn once for the picture of that version.
    std::unique_ptr<SuperficieImagen> resto_;
    long versionResto_ = -1;
    bool ocultando_ = false;
    bool mostrarPendiente_ = false;
    bool pantallaConectada_ = false;
    QElapsedTimer relojPropio_;
    std::function<long long()> reloj_;
    // When the drawing in progress began and its picture and controls were last shown.
    std::optional<long long> dibujoDesde_, ultimaImagen_, ultimosControles_;
    bool esperando_ = false;  // the toolbar waits for a drawing that runs for a while
    CuentaControles cuenta_;
    QImage previa_;
    Vista vistaPrevia_;
    bool previaActiva_ = false;
    bool redibujoProgramado_ = false;

    LienzoGrafico* lienzo_ = nullptr;
    FilaDeslizador* filaDeslizador_ = nullptr;
    QLabel* lblEcuacion_ = nullptr;
    QLabel* lblModo_ = nullptr;
    QLabel* imgTipo_ = nullptr;
    QPushButton* cmdAnterior_ = nullptr;
    QPushButton* cmdSiguiente_ = nullptr;
    QToolBar* barra_ = nullptr;
    std::vector<QAction*> acciones_;
    std::array<QLabel*, 4> paneles_{};
    // The pointer's coordinates, after the four; set at most once a frame.
    QLabel* panelPuntero_ = nullptr;
    QTimer* relojPuntero_ = nullptr;
    std::string imagenMostrada_;
    std::string captionsMostrados_;  // the language of the captions the controls show
};

}  // namespace orv
