// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window frmGrafico without its toolkit: load, activation, resize and close, the
// working modes, the toolbar, the active graph with its labels, the status bar, moving and
// zooming, the trace, the value query, the extremum search, the clipboard and the hand-over
// to the other windows. The toolkit window passes every event in and shows what it reads
// back; the command line, the benchmarks and the tests drive it alike.
//
// Where it lives: the toolbar's commands are the rows of botonesGrafico()
// (controles_grafico.*); the events, modes, captions, navigation, hand-over, clipboard and
// files are in nucleo_ventana_grafico.cpp; the trace, the pick of a curve, the value query
// and the extremum search are in recorrido_grafico.cpp; the drawing itself is the plot
// core's (nucleo_grafico.*).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/grafico.h"
#include "platform/caja_entrada.h"
#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "platform/portapapeles.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/plot/analisis_ventana.h"
#include "ui/plot/controles_grafico.h"
#include "ui/plot/deslizador_haz.h"
#include "ui/plot/nucleo_grafico.h"
#include "ui/plot/superficie_grabadora.h"

namespace orv {

// What the core asks of the toolkit window.
class PantallaGrafico {
  public:
    virtual ~PantallaGrafico() = default;
    // Shows what the core holds now (labels, panels, buttons, crosshair, the image drawn so
    // far) and lets pending user events run.
    virtual void procesarEventos() = 0;
    // Shows what the core holds now without letting events run: before a modal box.
    virtual void mostrarNucleo() {}
    // The drawing surface takes this size, in twips; it is cleared.
    virtual void redimensionarSuperficie(double ancho, double alto) = 0;
    // The critical error report for a failure text, naming the graph.
    virtual void reportarErrorCritico(const std::string& texto, char nombre) = 0;
    // Hides the plot window (it hands over to another window).
    virtual void ocultar() = 0;
    // The results of an analysis command changed (resultados()): shows or updates the box.
    virtual void mostrarResultados() {}
    // "Tabla de valores": opens the table window on the active graph and the view.
    virtual void mostrarTablaValores() {}
};

// The platform services behind the toolbar's commands.
struct ServiciosGrafico {
    Mensajes& mensajes;
    CajaEntrada& entrada;
    Portapapeles& portapapeles;
    DialogoArchivo& dialogo;
    ArchivoImagen& archivos;
};

// Mouse buttons, also as a mask of the buttons held.
enum BotonRaton : int { ratonIzquierdo = 1, ratonDerecho = 2, ratonMedio = 4 };

struct PanelEstado {
    std::string texto;
    bool visible = true;
};

// The trace's crosshair MiraH and MiraV, centred on (X, Y), each 240 twips long, in the
// drawing colour of the graph it was put on: next to a curve of another colour it still
// tells which one is traced.
struct Mira {
    bool visible = false;
    double X = 0;
    double Y = 0;
    Color color = 0;
};
inline constexpr double mitadMira = 120;

// The rubber band shpZoom: the rectangle between the press point (X0, Y0) and the pointer,
// whichever way it was dragged.
struct Recuadro {
    bool visible = false;
    double left = 0;
    double top = 0;
    double ancho = 0;
    double alto = 0;
    double X0 = 0;
    double Y0 = 0;
};
// A dragged rectangle must be wider and higher than this to zoom into.
inline constexpr double minimoRecuadro = 50;

// "Guardar imagen" writes only the formats that its name ends in.
inline constexpr std::string_view textoExtensionImagen =
    "El nombre de la imagen debe terminar en .png, .svg o .pdf.";

// The extremum that a change of direction shows: "MAX", "Min" or nothing, from the sign of
// the last change of y and the sign of the one before.
std::string_view clasificarExtremo(int signo, int signoAnterior);

class NucleoVentanaGrafico : private VentanaGrafico {
  public:
    // principal is shown again when the window hands back; propia is this window as the
    // print window's parametro::llamador; the sheaf's slider plays on temporizador (none: no
    // Play). Every reference must outlive the core.
    NucleoVentanaGrafico(Programa& programa, Superficie& superficie, PantallaGrafico& pantalla,
                         const ServiciosGrafico& servicios, Ventana& principal,
                         Ventana* propia = nullptr, Temporizador* temporizador = nullptr);

    // The print window that "Imprimir" hands over to; without one "Imprimir" does nothing.
    void fijarVentanaImpresion(Ventana* ventana) { impresion_ = ventana; }

    // ---- Window events
    // Once, when the window is made: captions and the previous/next buttons.
    void cargar();
    // Each time the window is shown by another window: captions when the language changed,
    // the view from parametros, the first graph, "NORMAL", the redraw. False when the redraw
    // failed (the window then went back to the main window).
    bool activar();
    // The window became the active one, or the program's language changed while it stayed
    // open: it takes the program's language now, with no redraw and in the mode it is in.
    // True when the language had changed.
    bool tomarIdioma();
    // The drawing surface would get this size, in twips. Both sides must be at least 1000;
    // a smaller size changes nothing. While a redraw runs the image stays and the new size
    // is taken, with one redraw, when it ends.
    void redimensionar(double ancho, double alto);
    // The user closes the window.
    void descargar();

    // A command by its key (a toolbar button or a menu item): its row's action; a disabled
    // one, a drop-down and anything while a drawing runs do nothing; std::logic_error for an
    // unknown key.
    void pulsarBoton(std::string_view clave);
    // CmdGrafAnterior (-1) and CmdGrafSiguiente (+1).
    void cambiarGrafico(int direccion);
    // A key on the drawing surface, as its character code: Esc and Space stop a drawing,
    // "C" shows the active graph's code.
    void tecla(int caracter);
    // The mouse on the drawing surface, in twips; botones is the mask of the buttons held.
    void pulsarRaton(BotonRaton boton, double X, double Y);
    void moverRaton(int botones, double X, double Y);
    // Where the pointer stands over the surface, for the pointer's panel ("x; y"), and that
    // it left it (the panel empties).
    void punteroEn(double X, double Y);
    void punteroFuera();
    const std::string& textoPuntero() const { return textoPuntero_; }
    void soltarRaton(BotonRaton boton, double X, double Y);
    // Wheel notches: positive zooms in, negative zooms out, around the point under the
    // pointer, a sixth of the range a notch.
    void girarRueda(int pasos, double X, double Y);
    // A window that shows the last finished picture moved at once asks for this: the
    // middle-button drag and the wheel then only note the view they lead to (the drag even
    // while a redraw runs), and redibujarPendiente draws the last one noted, so a burst of
    // events costs one redraw and the picture it leaves is the redraw of that view.
    void fijarRedibujoAplazado(bool aplazado) { redibujoAplazado_ = aplazado; }
    bool redibujoPendiente() const { return vistaPendiente_.has_value(); }
    // The view a pending redraw will draw; the current view when none is pending.
    const Vista& vistaDestino() const { return vistaPendiente_ ? *vistaPendiente_ : vista(); }
    // Draws the pending view unless a drawing runs; whether it redrew.
    bool redibujarPendiente();

    // ---- Commands that tests and the toolkit window drive directly
    void fijarModo(ModoGrafico modo);
    // The full redraw; once more after it when a resize or activation came meanwhile.
    bool redibujar();
    // "ZOOM" on and off, as the right button and "Zoom_a_Medida" do.
    void alternarZoom();
    // The marker from x one step in direccion (-1, 0, +1) to the next visible sample of the
    // active graph; on a polar curve x is its t, and the marker steps over the curve's t
    // (recorrido_grafico.cpp).
    void recorrer(double x, float direccion);
    // The next curve of g to visit: its code, and whether g has more curves after it
    // (recorrido_grafico.cpp).
    void siguienteCurva(const Grafico& g, bool& mas, bool primera, std::string& codigo);
    // The next maximum or minimum of the active graph to the right of inicio
    // (recorrido_grafico.cpp).
    void buscarMaxMin(double inicio);

    // ---- What the window shows
    ModoGrafico modoTrabajo() const { return modoTrabajo_; }
    // A command by its key; std::logic_error for an unknown key.
    bool habilitado(std::string_view clave) const;
    // Whether a checkable command shows checked; false for any other.
    bool marcado(std::string_view clave) const;
    // Button 14 shown pressed.
    bool zoomPresionado() const { return zoomPresionado_; }
    bool punteroCruz() const { return punteroCruz_; }
    bool anteriorSiguienteHabilitados() const { return anteriorSiguiente_; }
    const std::string& titulo() const { return titulo_; }
    // The language of the captions shown: "ES" or "EN".
    const std::string& idiomaCaptions() const { return idiomaCaptions_; }
    std::string_view tooltip(std::string_view clave) const;
    std::string_view caption(std::string_view control) const;
    const std::string& textoEcuacion() const { return textoEcuacion_; }
    Color colorEcuacion() const { return colorEcuacion_; }
    const std::string& textoModo() const { return textoModo_; }
    // The key of the picture ImgTipo shows: a type letter or a trend key.
    const std::string& imagenTipo() const { return imagenTipo_; }
    const PanelEstado& panel(int i) const { return paneles_.at(static_cast<std::size_t>(i)); }
    const Mira& mira() const { return mira_; }
    const Recuadro& recuadro() const { return recuadro_; }
    // The marker's x, or its t on a polar curve.
    double xMarca() const { return xMarca_; }

    // Whether commands on the surface and the toolbar are ignored now: a drawing runs (only
    // Esc and Space act then).
    bool ocupado() const { return nucleo_.redibujando() || nucleo_.dibujando; }

    // Whether the active graph's derivative curves are shown.
    bool derivadaMostrada() const;
    bool segundaDerivadaMostrada() const;
    // The analysis: the results box, its markers and the shaded integral.
    const ResultadosAnalisis& resultados() const { return resultados_; }
    const SombraAnalisis& sombra() const { return sombra_; }
    // The user chose a line of the results box: the trace marker goes to its point.
    void elegirResultado(std::size_t i);
    // Two lines with points chosen in the box (two roots): the next integral runs between
    // them. Any other choice (npos) goes back to the view.
    void elegirIntervalo(std::size_t i, std::size_t j);
    // The box's fields a and b of the integral were typed: the integral from a to b (either
    // may be the greater), or the failure when either is no number.
    void integrarEntre(std::string_view a, std::string_view b);
    // The user chose entry i of the box's second-graph chooser: the intersections or the
    // integral shown are computed again with that graph (the first entry: every other graph,
    // or the x axis).
    void elegirSegundoGrafico(std::size_t i);
    // The box was closed: its markers go.
    void cerrarResultados();

    // ---- The sheaf's slider (deslizador_haz.h; its events in deslizador_grafico.cpp)
    const DeslizadorHaz& deslizador() const { return deslizador_; }
    // The user put the slider on member k: the evaluator's p, the trace and the value query
    // take that member, and it is drawn over the picture. Nothing while a drawing runs.
    void elegirMiembro(std::size_t k);
    // Play or Pause (Ctrl+Shift+P), the speed by its index in velocidadesHaz, and the member
    // drawn alone or bold over the others.
    void alternarReproduccion();
    void fijarVelocidad(std::size_t i) { deslizador_.fijarVelocidad(i); }
    void fijarSoloMiembro(bool solo);
    // The member chosen as it is drawn over the picture, in twips, on screen only: nothing
    // while the slider is untouched, while a drawing runs or before the first picture.
    const SuperficieGrabadora& miembroElegido() const { return miembro_; }
    bool miembroMostrado() const { return miembroMostrado_; }
    // Whether the picture under the member is the view without the sheaf ("Sólo este
    // miembro"): the window draws that one with dibujarRestoEn and shows it instead.
    bool miembroSolo() const;
    bool dibujarRestoEn(Superficie& superficie) const;
    // The active sheaf's p that its analysis (the results box, the table of values) works
    // on: the own value of the slider's member, as orv-cli's; the evaluator's p otherwise.
    // Untouched the trace's p is the sum the drawing's loop reached, which its status shows
    // as before.
    double pAnalizado() const;
    // Counts the finished redraws: a picture kept aside of an older count is out of date.
    long versionImagen() const { return versionImagen_; }

    NucleoGrafico& nucleo() { return nucleo_; }
    const Vista& vista() const { return nucleo_.vista; }
    const Grafico& graficoActivo() const { return programa_.graficoActivo; }
    // Draws the current view again on another surface (clipboard, files, printing).
    bool dibujarEn(Superficie& superficie) const;

  private:
    // The command table names the toolbar's actions below.
    friend std::span<const BotonGrafico> botonesGrafico();

    // ---- Procedures of the window (nucleo_ventana_grafico.cpp)
    void aplicarIdiomaGrafico();
    void habilitarBotones();
    void activarGrafico(const Grafico& g);
    void mostrarGraficoActivo(const Grafico& g);
    void mostrarRango();
    void limpiarEstado();
    void ocultarMira();
    // Empties parametros and puts the view; for the print window also imprimir (the
    // surface) and llamador (this window).
    void pasarVista(bool aImpresion);
    void imprimirGrafico();

    // The toolbar's actions that are more than one call.
    void recorrerAtras();
    void recorrerDesdeInicio();
    void recorrerAdelante();
    void parar();
    void pantallaArriba();
    void pantallaAbajo();
    void pantallaIzquierda();
    void pantallaDerecha();
    void acercar();
    void alejar();
    void consultarValor();
    void buscarMaxMinAdelante();
    // The view options, the document's (and new documents'), redrawn at once.
    void alternarNumerosEjes();
    void alternarCuadricula();
    void alternarLeyenda();
    void cuadriculaDeLineas();
    void cuadriculaDePuntos();
    bool numerosEjesMostrados() const;
    bool cuadriculaMostrada() const;
    bool leyendaMostrada() const;
    bool cuadriculaEnLineas() const;
    bool cuadriculaEnPuntos() const;
    void analizarRaices();
    void analizarIntersecciones();
    void tablaDeValores();
    void derivadaPrimera();
    void derivadaSegunda();
    void integralYArea();
    void alternarDerivadaDe(std::string_view clave);
    // The lines "Y'=" and "Y''=" that the value query adds at x while the curves are shown.
    std::string textoDerivadasEn(double x);
    void mostrarResultados(ResultadosAnalisis r);

    // Navigation.
    void moverArriba(double d);
    void moverAbajo(double d);
    void moverIzquierda(double d);
    void moverDerecha(double d);
    void acercarAlejar(float f);
    void iniciarRecuadro(double X, double Y);

    // ---- Trace, value query and extremum search (recorrido_grafico.cpp)
    void moverMarca(double x, float direccion);
    // The marker on a polar curve: from t one step of the curve's t in direccion to the next
    // visible point within its range of t; without t, from the curve's first t included.
    void moverMarcaPolar(std::optional<double> t, float direccion);
    // r, x and y of the active polar curve at t, in that order, as far as they evaluate; how
    // many did. The evaluator's t stays as it was.
    int evaluarPolar(double t, std::array<double, 3>& valores);
    // The lines of the value box after "X=..." or "T=...".
    std::string respuestaFuncion(double x);
    std::string respuestaPolar(double t);
    void ponerMira(double X, double Y);
    void indicarTendencia(double X, double Y, double pX, double pY);
    bool seleccionarCurvaEnPunto(double X, double Y);
    // The curve of a defined graph whose value at x is vertically nearest to y.
    bool curvaMasCercana(double x, double y, double& parametro, Grafico& elegido,
                         double* distancia = nullptr);
    // The polar curve with a visible sample nearest to (X, Y) on the surface: its t and the
    // distance in twips.
    bool polarMasCercana(double X, double Y, Grafico& elegida, double& t, double& distancia);
    void calcularValor();
    bool evaluarActivo(double x, double& y);

    // ---- Clipboard and picture files (nucleo_ventana_grafico.cpp)
    void copiarGrafico();
    void guardarImagen();
    // How the clipboard and the picture files draw the plot again; none for a stopped one.
    DibujoGrafico dibujoParaCopia();

    // VentanaGrafico, for the plot core.
    void mostrarEstado(const std::string& t1, const std::string& t2, const std::string& t3,
                       const std::string& t4) override;
    void volverADatos() override;
    void procesarEventos() override;
    void graficoActivado(const Grafico& g) override;
    void mostrarAtencion(const std::string& texto) override;
    void reportarErrorCritico(const std::string& texto, char nombre) override;

    // The slider's member changed: p, the marker in "RECORRIDO" and the member drawn follow.
    void tomarMiembro();
    // The member drawn over the picture, anew (or nothing).
    void actualizarMiembro();
    // A pick of the trace chose a curve: the slider follows the member picked.
    void seguirTraza();
    // The p a pick of member p of the active sheaf sets: the slider's own value of it once
    // the slider was moved, else p itself (the sum the trace's loop reached, as before).
    double pDePick(double p);
    // The results box of the active sheaf computed again when the slider's member is no
    // longer the one it answers for.
    void seguirResultados();
    // After a finished redraw: p back on the member chosen, or the slider on the last member
    // drawn.
    void trasRedibujo();

    std::string traducir(std::string_view texto) const {
        return programa_.traduccion.traducir(texto);
    }
    // A redraw after a change of the view, then the marker put back in "RECORRIDO".
    void redibujarYVolverAMarca(double xMarcaGuardada);

    Programa& programa_;
    Superficie& superficie_;
    PantallaGrafico& pantalla_;
    ServiciosGrafico servicios_;
    Ventana& principal_;
    Ventana* propia_;
    Ventana* impresion_ = nullptr;

    Grafico& activo_;  // the program's graficoActivo
    NucleoGrafico nucleo_;

    ModoGrafico modoTrabajo_ = modoNormal;
    std::string idiomaCargado_;
    std::string idiomaCaptions_ = "ES";
    bool activa_ = false;  // shown and not handed over since
    std::optional<std::pair<double, double>> tamanoPendiente_;
    bool activacionPendiente_ = false;

    std::string titulo_;
    std::vector<bool> habilitados_ =
        std::vector<bool>(todosBotonesGrafico().size());  // by indiceBoton
    bool zoomPresionado_ = false;
    bool punteroCruz_ = false;
    bool anteriorSiguiente_ = false;
    std::string textoEcuacion_;
    Color colorEcuacion_ = negro;
    std::string textoModo_;
    std::string imagenTipo_;
    std::array<PanelEstado, 4> paneles_{};
    std::string textoPuntero_;
    Mira mira_;
    Recuadro recuadro_;
    ResultadosAnalisis resultados_;
    SombraAnalisis sombra_;
    std::optional<std::pair<double, double>> intervalo_;
    // The command the results box shows, the second curve chosen in it ("" for none) and the
    // interval of the integral it shows.
    std::string_view analisisMostrado_;
    std::string segundo_;
    std::pair<double, double> intervaloMostrado_{};
    // The sheaf whose member the box answers for ('\0': none) and that member's p.
    char hazResultados_ = '\0';
    double pResultados_ = 0;

    double xMarca_ = 0;
    struct IteradorCurvas {
        char letra = '\0';
        double siguienteP = 0;
    } iterador_;
    struct MarcaAnterior {
        bool hay = false;
        double X = 0;
        double Y = 0;
        std::string codigo;
    } marcaAnterior_;

    // The view where the drag under the pointer stands, from the press; none before the
    // first redraw gave the view its scales.
    std::optional<Vista> vistaArrastrada(double X, double Y) const;

    bool redibujoAplazado_ = false;
    std::optional<Vista> vistaPendiente_;

    DeslizadorHaz deslizador_;
    SuperficieGrabadora miembro_{0, 0};
    bool miembroMostrado_ = false;
    long versionImagen_ = 0;

    // The middle-button drag: the press point and the view then.
    struct Arrastre {
        bool activo = false;
        double X = 0;
        double Y = 0;
        Vista vista;
    } arrastre_;
};

}  // namespace orv
