// SPDX-License-Identifier: GPL-3.0-or-later
// The main window frmDatosIni without its toolkit: the view fields, "Graficar", the graph
// list, the menus, the title and the captions. The window copies what the user types and
// selects into it, calls one function per event and shows what it reads back.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "programa/programa.h"
#include "ui/campos/validaciones.h"

namespace orv {

// The six value fields.
enum class CampoPrincipal { txtRanXi, txtRanXf, txtRanYi, txtRanYf, txtEscalaX, txtEscalaY };

struct DatosCampo {
    CampoPrincipal campo;
    std::string_view control;
    std::string_view etiqueta;  // the label whose caption names the field in messages
    bool rechazaMenos;          // the scale fields take no minus sign
};

// The fields in the order of the window.
std::span<const DatosCampo> camposPrincipal();

// The help file that "&Español" gives the platform.
inline constexpr std::string_view archivoAyudaEspanol = "ayuda_es.hlp";

// The value of a range or scale field: its numeric text (blanks around it ignored, "," or
// "." as the decimal point). False when the text is not numeric.
bool textoANumero(std::string_view texto, double& valor);

// Whether a scale field asks for axis marks (usarEscalaX, usarEscalaY): unless it is empty or
// stands for zero.
bool usarEscala(std::string_view texto);

// The document path of the program's command line: the whole line, double quotes removed.
std::string rutaDeLineaOrdenes(std::string_view lineaOrdenes);

// What the main window asks of the windows around it. Every "mostrar" hides the main
// window and shows the other one without making it modal; that window shows the main
// window again when it closes, and the main window then becomes active (activar).
class VentanasPrincipal {
  public:
    virtual ~VentanasPrincipal() = default;
    virtual void mostrarGrafico() = 0;
    virtual void mostrarEditor() = 0;
    virtual void mostrarAcercaDe() = 0;
    virtual void mostrarTemasAyuda() = 0;
    // The program's web page in the browser; false when no browser took it.
    virtual bool abrirSitioWeb() = 0;
    // The help file that the platform's context-help key opens.
    virtual void fijarArchivoAyuda(std::string_view archivo) = 0;
    virtual void cerrarAyuda() = 0;
    // The language changed: an open help window follows it.
    virtual void idiomaCambiado(std::string_view) {}
    // Ends the program at once, closing every window without its own closing logic.
    virtual void terminar() = 0;
};

// One row of the graph list.
struct FilaGrafico {
    char nombre = '\0';  // the row's key
    char icono = '\0';   // the type letter: the key of the picture in the shared image list
    std::string texto;   // textoGrafico

    friend bool operator==(const FilaGrafico&, const FilaGrafico&) = default;
};

class NucleoPrincipal {
  public:
    // ventana is what goes under parametro::llamador: the main window itself.
    NucleoPrincipal(Programa& programa, Mensajes& mensajes, DialogoArchivo& dialogo,
                    VentanasPrincipal& ventanas, Ventana* ventana = nullptr);

    // ---- Window events
    // Once, when the window loads: captions, the quality, and the document named on the
    // command line when there is one.
    void cargar(std::string_view lineaOrdenes);
    // Each time the window is shown again after another window of the program (not after a
    // message box or a file dialog): captions if the language changed, the range, the list,
    // the title.
    void activar();

    // ---- View fields (programa.vista holds them)
    const std::string& texto(CampoPrincipal campo) const;
    // The window copies every change of a field's text in.
    void fijarTexto(CampoPrincipal campo, std::string texto);
    // The numeric key filter of the field, judged on the text it holds before the key less
    // the selection the key replaces: false when the key is to be discarded.
    bool aceptaTecla(CampoPrincipal campo, char16_t tecla, Seleccion seleccion = {}) const;
    // The proportional box: its state, with the y range fields following it.
    void actProporcional(bool valor);
    bool proporcional() const { return programa_.vista.proporcional; }
    // The options optGrados and optRadianes: the document's angle unit, which every
    // evaluation of the document uses from then on.
    void fijarAngulos(UnidadAngulo unidad);
    UnidadAngulo angulos() const { return programa_.vista.angulos; }
    // The quality slider (both its movement notifications pass its value); without a value
    // only ctDef follows the slider.
    void actualizarCalidad(std::optional<int> valor = std::nullopt);
    int calidad() const { return programa_.vista.definicion; }
    // The caption of ctDef: the slider's value and "%".
    std::string textoCalidad() const;
    // The four range fields from the view that the plot window put into parametros, which
    // is then taken out of the map; without one the fields stay as they are.
    void cargarRango();
    // Whether a control or menu item is enabled now; true for every control the rules do not
    // govern. Here and below, a name that is not one of controlPrincipal::todos is a fault of
    // the program (std::logic_error).
    bool habilitado(std::string_view control) const;

    // "Graficar": checks the ranges and the scales, sets the plot-start values, fills
    // parametros and shows the plot window.
    void graficar();
    // Empties parametros and puts the view for the plot window: the range as numbers, the
    // proportional box, the quality and llamador. False, with parametros untouched, when a
    // range field does not read as a number.
    bool pasarVistaAGrafico();

    // ---- Graph list
    const std::vector<FilaGrafico>& filas() const { return filas_; }
    // The list's selection after a click: the selected keys in list order and the current
    // row, which need not be selected.
    void fijarSeleccion(std::vector<char> seleccionados, std::optional<char> actual);
    const std::vector<char>& seleccionados() const { return seleccionados_; }
    std::optional<char> filaActual() const { return actual_; }
    int contarSeleccionados() const { return static_cast<int>(seleccionados_.size()); }
    // Rows from the graph table, "a" to "z"; nothing selected and no current row afterwards.
    void llenarLista();
    void agregarGrafico();         // "&Agregar"
    void modificarSeleccionado();  // "&Modificar" and a double click on a row
    // "&Borrar". The controls need nothing more afterwards: habilitado reads the rules afresh.
    void borrarSeleccionados();

    // ---- Menus
    // mNuevo, mAbrir and mSalir first ask whether to save graphs with unsaved changes;
    // Cancel (or a save that did not write) leaves everything as it was, and mSalir then
    // does not end the program.
    void mNuevo();
    void mAbrir();
    void mGuardar();
    void mGuardarComo();
    void mSalir();  // also the window's close box
    void mEspanol();
    void mEnglish();
    void mConfirmarBorrado();
    // The view options of the document, which new documents then take too: each item
    // turns its option on or off; a grid style turns the grid on in that style.
    void mNumerosEjes();
    void mCuadricula();
    void mLeyenda();
    void mCuadriculaLineas();
    void mCuadriculaPuntos();
    // The Edit menu: undo and redo the document's last edit (programa/deshacer.h). Their
    // captions name the edit; they are enabled while there is one.
    void mDeshacer();
    void mRehacer();
    // A field was left, or the slider let go: what was typed or moved there since becomes one
    // step of the history. The other edits of this window record themselves.
    void dejarCampo();
    void mTemasDeAyuda();
    void mComoConseguirEstePrograma();
    void mAcercaDeOrv();
    // Whether a menu item carries its check mark (mEspanol, mEnglish, mConfirmarBorrado) or
    // an option is chosen (optGrados, optRadianes).
    bool marcado(std::string_view item) const;

    // ---- Title and captions
    const std::string& titulo() const { return titulo_; }
    void actualizarTitulo();
    // The caption the control shows now; empty for a control without one. The window title
    // is titulo().
    std::string_view caption(std::string_view control) const;
    // Sets every caption of the current language; for a language other than "ES" and "EN"
    // the captions stay as they were.
    void aplicarIdioma();
    void marcarMenuIdioma();

    // Opens the document named by the command line, double quotes removed; a failure to load
    // is shown in the attention box.
    void abrirArgumento(std::string_view lineaOrdenes);

  private:
    bool hayGraficos() const { return programa_.graficos.numeroGraficos() > 0; }
    bool habilitarBorrar() const;
    // The field as the checks see it, named by its label's caption.
    Campo campoValidado(CampoPrincipal c) const;
    bool leerCampo(CampoPrincipal c, double& valor) const;
    void mostrarGrafico();
    void mostrarNoValidos();

    Programa& programa_;
    Mensajes& mensajes_;
    DialogoArchivo& dialogo_;
    VentanasPrincipal& ventanas_;
    Ventana* ventana_;

    std::string idiomaAplicado_;
    std::string idiomaCaptions_ = "ES";  // the list the controls show: the Spanish one at first
    std::string titulo_;
    bool espanolMarcado_ = false;
    bool englishMarcado_ = false;
    bool temasHabilitado_ = true;

    mutable std::string textoDeshacer_, textoRehacer_;  // the captions of the Edit items
    std::vector<FilaGrafico> filas_;
    std::vector<char> seleccionados_;
    std::optional<char> actual_;
};

}  // namespace orv
