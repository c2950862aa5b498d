// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/nucleo_principal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/nombres.h"
#include "engine/numeros.h"
#include "files/documento.h"
#include "model/polar.h"
#include "model/referencias.h"
#include "model/tipos_grafico.h"
#include "programa/deshacer.h"
#include "programa/flujos_documento.h"
#include "programa/inicio.h"
#include "programa/vista_entregada.h"
#include "ui/main/controles_principal.h"
#include "ui/main/textos_principal.h"
#include "ui/shell/ayuda.h"

namespace orv {

namespace {

// habilitado, marcado and caption run this before any comparison: their chains of tests end in a
// default answer (true, false or an empty caption) that would otherwise hide a misspelt control
// name.
void exigirControl(std::string_view control) {
    exigirNombre(controlPrincipal::todos, control, controlPrincipal::frmDatosIni);
}

// datos indexes this table by the enumerator's value, so the rows must keep the order of
// CampoPrincipal. The flag at the end of a row goes to the key filter as rechazaMenos; it is set
// for the two mark steps and clear for the range limits, which may be negative.
constexpr std::array<DatosCampo, 6> kCampos{{
    {CampoPrincipal::txtRanXi, controlPrincipal::txtRanXi, controlPrincipal::LblXMinimo, false},
    {CampoPrincipal::txtRanXf, controlPrincipal::txtRanXf, controlPrincipal::LblXMaximo, false},
    {CampoPrincipal::txtRanYi, controlPrincipal::txtRanYi, controlPrincipal::LblYMinimo, false},
    {CampoPrincipal::txtRanYf, controlPrincipal::txtRanYf, controlPrincipal::LblYMaximo, false},
    {CampoPrincipal::txtEscalaX, controlPrincipal::txtEscalaX, controlPrincipal::LblMarcasX, true},
    {CampoPrincipal::txtEscalaY, controlPrincipal::txtEscalaY, controlPrincipal::LblMarcasY, true},
}};

// There is no range check here: a new enumerator needs its row in kCampos at the same position.
const DatosCampo& datos(CampoPrincipal c) {
    return kCampos[static_cast<std::size_t>(c)];
}

// The text of a field in the view, for a record or a const one.
template <class Vista>
auto& campoDe(Vista& v, CampoPrincipal c) {
    // The last case leaves the switch for the final return, so every path returns a reference and
    // the compiler sees no way out without one.
    switch (c) {
        case CampoPrincipal::txtRanXi:
            return v.xi;
        case CampoPrincipal::txtRanXf:
            return v.xf;
        case CampoPrincipal::txtRanYi:
            return v.yi;
        case CampoPrincipal::txtRanYf:
            return v.yf;
        case CampoPrincipal::txtEscalaX:
            return v.escala_x;
        case CampoPrincipal::txtEscalaY:
            break;
    }
    return v.escala_y;
}

// Counted in characters, not bytes; actualizarTitulo cuts the document's name to this length.
constexpr std::size_t largoTitulo = 16;

// The first n characters of a UTF-8 text, never cutting one in two.
std::string_view primerosCaracteres(std::string_view texto, std::size_t n) {
    // The index advances by bytes while contados advances by characters. For "año" and n = 2, "a"
    // takes one byte and "ñ" two, so i ends at 3 and the result is "añ". The result is a view into
    // texto and must not outlive it; a text shorter than n comes back whole.
    std::size_t i = 0;
    for (std::size_t contados = 0; i < texto.size() && contados < n; ++contados) {
        // One byte is taken unconditionally, then the continuation bytes (10xxxxxx) that follow
        // it. That first step guarantees progress even if the text begins with a stray
        // continuation byte.
        ++i;
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
    }
    return texto.substr(0, i);
}

}  // namespace

// The span points at a constant of static duration, so callers may keep it.
std::span<const DatosCampo> camposPrincipal() {
    return kCampos;
}

// usarEscala and leerCampo both go through here, so they agree on which texts count as numbers.
bool textoANumero(std::string_view texto, double& valor) {
    return valorNumerico(texto, valor);
}

// The zero is judged by its value, not its text: "0,0" is a step of zero as much as "0" is,
// and no marks can be spaced by it.
bool usarEscala(std::string_view texto) {
    if (texto.empty()) return false;
    double v = 0;
    // Text that is not a number still gives true. graficar reads the same field again through
    // leerCampo, and the failure is reported there instead of being taken for "no marks".
    return !(textoANumero(texto, v) && v == 0);
}

// The title starts as the Spanish caption and is replaced when cargar applies the program's
// language. ventana is what the other windows receive as parametro::llamador.
NucleoPrincipal::NucleoPrincipal(Programa& programa, Mensajes& mensajes, DialogoArchivo& dialogo,
                                 VentanasPrincipal& ventanas, Ventana* ventana)
    : programa_(programa),
      mensajes_(mensajes),
      dialogo_(dialogo),
      ventanas_(ventanas),
      ventana_(ventana),
      titulo_(*captionPrincipal(controlTitulo, "ES")) {}

// ---- Window events

void NucleoPrincipal::cargar(std::string_view lineaOrdenes) {
    // This puts the bare caption in the title; the name of a document opened below reaches it at
    // the next actualizarTitulo, which activar calls.
    aplicarIdioma();
    // The check of mConfirmarBorrado follows the setting itself (marcado).
    actualizarCalidad(25);
    // Opened after the quality is set: in the opposite order the 25 would replace whatever
    // definicion the document left.
    if (!lineaOrdenes.empty()) abrirArgumento(lineaOrdenes);
    // What start-up and the command line's document left is what is on disk.
    programa_.marcarGuardado();
    // Restarted last, so the history begins from the state that start-up and the document left.
    reiniciarHistorial(programa_);
}

// The language is compared with the one last applied because it can change while this window is
// inactive. The title is refreshed last, since aplicarIdioma resets it to the bare caption.
void NucleoPrincipal::activar() {
    if (programa_.traduccion.idioma != idiomaAplicado_) aplicarIdioma();
    cargarRango();
    // The editor's graph, or the view and options the plot window handed back: one step.
    registrarCambios(programa_);
    // Rebuilding the rows also clears the selection, so no row is current after an activation
    // until fijarSeleccion is called.
    llenarLista();
    actualizarTitulo();
}

// ---- View fields

const std::string& NucleoPrincipal::texto(CampoPrincipal c) const {
    return campoDe(programa_.vista, c);
}

// Stores the text unchecked and records no undo step. dejarCampo records it when the field is
// left, so typing a number need not become one step per key; the validation waits for graficar.
void NucleoPrincipal::fijarTexto(CampoPrincipal c, std::string texto) {
    campoDe(programa_.vista, c) = std::move(texto);
}

// The key would replace the selected text, so the filter judges it against what remains: with ".5"
// selected in "1.5" it sees just "1".
bool NucleoPrincipal::aceptaTecla(CampoPrincipal c, char16_t tecla, Seleccion seleccion) const {
    return filtrarTeclaNumerica(tecla, sinSeleccion(texto(c), seleccion), datos(c).rechazaMenos);
}

// Besides recording a step, this changes what habilitado answers for txtRanYi and txtRanYf, which
// are disabled while the option is on.
void NucleoPrincipal::actProporcional(bool valor) {
    programa_.vista.proporcional = valor;
    registrarCambios(programa_);
}

void NucleoPrincipal::fijarAngulos(UnidadAngulo unidad) {
    programa_.fijarAngulos(unidad);
    registrarCambios(programa_);
}

void NucleoPrincipal::dejarCampo() {
    registrarCambios(programa_);
}

// When nothing was undone the list and its selection stay untouched; otherwise the rows are
// rebuilt from the restored graphs and the selection is dropped.
void NucleoPrincipal::mDeshacer() {
    if (deshacer(programa_)) llenarLista();
}

void NucleoPrincipal::mRehacer() {
    if (rehacer(programa_)) llenarLista();
}

// Without a value the stored definicion is left as it is, not even clamped; mAbrir calls it this
// way so the document's own quality stays.
void NucleoPrincipal::actualizarCalidad(std::optional<int> valor) {
    if (valor) programa_.vista.definicion = std::clamp(*valor, definicionMinima, definicionMaxima);
}

std::string NucleoPrincipal::textoCalidad() const {
    return std::to_string(programa_.vista.definicion) + "%";
}

// Only a view that the plot window handed back replaces the fields; the editor and the other
// windows hand back none, so the range typed or opened stays. The view is taken once: a later
// activation after a window that leaves the map alone must not bring an old view back.
void NucleoPrincipal::cargarRango() {
    Parametros& p = programa_.parametros;
    if (!hayVista(p)) return;
    const VistaEntregada entregada = leerVista(p);
    VistaPrincipal& v = programa_.vista;
    // The values are already copied into entregada, so the keys can go one by one. A value that is
    // not finite leaves its field's text alone, but its key is removed all the same.
    auto tomar = [&](std::string& campo, double valor, std::string_view clave) {
        if (std::isfinite(valor)) campo = aTexto(valor);
        p.remove(clave);
    };
    tomar(v.xi, entregada.xi, parametro::xi);
    tomar(v.xf, entregada.xf, parametro::xf);
    tomar(v.yi, entregada.yi, parametro::yi);
    tomar(v.yf, entregada.yf, parametro::yf);
}

bool NucleoPrincipal::habilitarBorrar() const {
    const int n = contarSeleccionados();
    if (n == 0) return false;
    // A single selected row must also be the current one: with "a" selected and "b" current,
    // deleting is refused. With several selected, the current row is not considered.
    if (n == 1) return actual_ && seleccionados_.front() == *actual_;
    return true;
}

bool NucleoPrincipal::habilitado(std::string_view control) const {
    exigirControl(control);
    // Controls whose state depends on hayGraficos alone. One that needs a further condition has
    // its own test below instead.
    static constexpr std::array<std::string_view, 11> conGraficos = {
        controlPrincipal::CmdModificar, controlPrincipal::CmdGraficarLista,
        controlPrincipal::mNuevo,       controlPrincipal::mGuardar,
        controlPrincipal::mGuardarComo, controlPrincipal::chkProporcional,
        controlPrincipal::txtEscalaX,   controlPrincipal::txtEscalaY,
        controlPrincipal::txtRanXi,     controlPrincipal::txtRanXf,
        controlPrincipal::Slider1};
    if (control == controlPrincipal::CmdAgregar)
        return programa_.graficos.numeroGraficos() < TablaGraficos::numeroSlots;
    if (control == controlPrincipal::txtRanYi || control == controlPrincipal::txtRanYf)
        return hayGraficos() && !proporcional();
    if (control == controlPrincipal::CmdBorrar) return habilitarBorrar();
    if (control == controlPrincipal::mTemasDeAyuda) return temasHabilitado_;
    if (control == controlPrincipal::mDeshacer) return programa_.historial.puedeDeshacer();
    if (control == controlPrincipal::mRehacer) return programa_.historial.puedeRehacer();
    if (std::find(conGraficos.begin(), conGraficos.end(), control) != conGraficos.end())
        return hayGraficos();
    // A known control with no test above is enabled, so a new control with a condition must be
    // added before this line.
    return true;
}

// The name comes from the field's label in the caption language, so a validation message calls the
// field what the user sees beside it.
Campo NucleoPrincipal::campoValidado(CampoPrincipal c) const {
    return {texto(c), orv::nombreCampo(caption(datos(c).etiqueta))};
}

bool NucleoPrincipal::leerCampo(CampoPrincipal c, double& valor) const {
    return textoANumero(texto(c), valor);
}

void NucleoPrincipal::mostrarNoValidos() {
    mensajes_.mostrarAtencion(
        programa_.traduccion.traducir("Datos no válidos en declaraciones y/o rango."));
}

void NucleoPrincipal::graficar() {
    const VistaPrincipal& v = programa_.vista;
    ValoresInicioGrafico& inicio = programa_.valoresInicio;
    // Both flags are stored before the range is validated, so they change even when no plot
    // follows; escalaX and escalaY change only once everything has been accepted.
    inicio.usarEscalaX = usarEscala(v.escala_x);
    inicio.usarEscalaY = usarEscala(v.escala_y);

    using C = CampoPrincipal;
    const Traduccion& t = programa_.traduccion;
    std::string error;
    // The results are held in x and y so that both ranges are checked even if the first fails; a
    // direct && between the calls would skip the second.
    const bool x =
        validarCrecientes(campoValidado(C::txtRanXi), campoValidado(C::txtRanXf), t, error);
    const bool y =
        validarCrecientes(campoValidado(C::txtRanYi), campoValidado(C::txtRanYf), t, error);
    if (x && y && hayGraficos()) {
        // tomarEscalas: both read before either is kept, so a failure leaves them as they were.
        double escalaX = 0;
        double escalaY = 0;
        if (!leerCampo(C::txtEscalaX, escalaX) || !leerCampo(C::txtEscalaY, escalaY)) {
            mostrarNoValidos();
            return;
        }
        inicio.escalaX = escalaX;
        inicio.escalaY = escalaY;
        mostrarGrafico();
    }
    // With valid ranges but no graphs there is no message to report and the call ends silently.
    if (!error.empty()) mensajes_.reportarError(error);
}

bool NucleoPrincipal::pasarVistaAGrafico() {
    using C = CampoPrincipal;
    std::array<double, 4> rango{};
    // The order xi, xf, yi, yf must match the positions that escribirVista receives from rango
    // below.
    const std::array<C, 4> campos = {C::txtRanXi, C::txtRanXf, C::txtRanYi, C::txtRanYf};
    // All four texts are read before parametros is touched, so a failure returns with the earlier
    // parameters intact.
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (!leerCampo(campos[i], rango[i])) return false;
    Parametros& p = programa_.parametros;
    // Drops what an earlier call to the editor may have left, such as modo or nombre. It must come
    // before escribirVista and the set of llamador, which it would otherwise erase.
    p.clear();
    escribirVista(p, {rango[0], rango[1], rango[2], rango[3], static_cast<double>(calidad()),
                      proporcional()});
    p.set(parametro::llamador, ventana_);
    return true;
}

void NucleoPrincipal::mostrarGrafico() {
    if (!pasarVistaAGrafico()) {
        mostrarNoValidos();
        return;
    }
    ventanas_.mostrarGrafico();
}

// ---- Graph list

void NucleoPrincipal::fijarSeleccion(std::vector<char> seleccionados, std::optional<char> actual) {
    // Only keys of rows count, in the order of the rows.
    auto esFila = [this](char k) {
        return std::any_of(filas_.begin(), filas_.end(),
                           [k](const FilaGrafico& f) { return f.nombre == k; });
    };
    // Walking the rows, not the argument, gives row order and removes duplicates: for rows a, b, c
    // the argument {c, a, c} yields {a, c}.
    seleccionados_.clear();
    for (const FilaGrafico& f : filas_)
        if (std::find(seleccionados.begin(), seleccionados.end(), f.nombre) != seleccionados.end())
            seleccionados_.push_back(f.nombre);
    // A key without a row becomes no current row. The current row need not be among the selected
    // ones; habilitarBorrar allows for that.
    actual_ = actual && esFila(*actual) ? actual : std::nullopt;
}

// Rows follow the letters a to z, skipping undefined graphs. The selection is cleared because its
// letters may name graphs that no longer exist.
void NucleoPrincipal::llenarLista() {
    filas_.clear();
    seleccionados_.clear();
    actual_.reset();
    for (char c = 'a'; c <= 'z'; ++c) {
        const Grafico& g = programa_.graficos[c];
        if (g.definido) filas_.push_back({c, iconoGrafico(g), textoGrafico(g)});
    }
}

void NucleoPrincipal::agregarGrafico() {
    // The same limit as CmdAgregar in habilitado, repeated so that a call made without asking it
    // cannot start an addition with every slot taken.
    if (programa_.graficos.numeroGraficos() >= TablaGraficos::numeroSlots) return;
    Parametros& p = programa_.parametros;
    p.clear();
    p.set(parametro::modo, std::string(parametro::modoAgregar));
    p.set(parametro::llamador, ventana_);
    // The editor is not modal, so no change is recorded here; activar records it and rebuilds the
    // list when this window is active again.
    ventanas_.mostrarEditor();
}

void NucleoPrincipal::modificarSeleccionado() {
    // Only the current row is edited, however many are selected.
    if (!hayGraficos() || !actual_) return;
    Parametros& p = programa_.parametros;
    // Without this, the modo left by an earlier agregarGrafico would reach the editor together
    // with the letter.
    p.clear();
    p.set(parametro::nombre, std::string(1, *actual_));
    p.set(parametro::llamador, ventana_);
    ventanas_.mostrarEditor();
}

void NucleoPrincipal::borrarSeleccionados() {
    if (!actual_) return;
    const Traduccion& t = programa_.traduccion;
    std::string pregunta = t.traducir("¿Está seguro que desea borrar el elemento seleccionado?");
    // Graphs that use one being removed would stop plotting without a word, and would use
    // whatever graph takes its letter next: the question names them, asked even with the
    // confirmation off.
    const std::string usan = graficosQueUsan(
        programa_.graficos, std::string(seleccionados_.begin(), seleccionados_.end()));
    // The warning goes in front of the usual question. If b uses a and a is being deleted, the box
    // names b, then asks for confirmation, even with confirmarBorrado off.
    if (!usan.empty())
        pregunta = t.traducirConParametro(textoGraficosQueUsan, listaDeLetras(usan, t.idioma)) +
                   "\r\n" + pregunta;
    if ((programa_.confirmarBorrado || !usan.empty()) &&
        !mensajes_.preguntarAceptarCancelar(pregunta, "ORV"))
        return;
    for (char nombre : seleccionados_) programa_.graficos.quitarGrafico(nombre);
    // Recorded once after the loop, so deleting several graphs is a single undo step. llenarLista
    // must also wait, because it empties the seleccionados_ that the loop walks.
    registrarCambios(programa_);
    llenarLista();
}

// ---- Menus

void NucleoPrincipal::mNuevo() {
    // Asked before anything is cleared, so declining leaves document, parameters and history as
    // they were.
    if (!confirmarDescarte(programa_, dialogo_, mensajes_)) return;
    programa_.nombreDocumento.clear();
    programa_.parametros.clear();
    programa_.graficos.limpiarGraficos();
    // The map is empty, which leaves the fields alone: a new document starts from the
    // default range.
    const VistaPrincipal defecto;
    VistaPrincipal& v = programa_.vista;
    v.xi = defecto.xi;
    v.xf = defecto.xf;
    v.yi = defecto.yi;
    v.yf = defecto.yf;
    // The options come from the program's choice for new documents, not from the defaults of
    // VistaPrincipal as the range does.
    v.opciones = programa_.opcionesNuevas;
    actualizarTitulo();
    llenarLista();
    actualizarCalidad(25);
    // This records a step as a user's change would; reiniciarHistorial at the end starts the
    // history over, so it does not stay as something to undo.
    actProporcional(false);
    // A new document is in degrees, as every document that does not say otherwise.
    programa_.fijarAngulos(UnidadAngulo::grados);
    // Marked after the last assignment, so that the resets above do not count as unsaved changes.
    programa_.marcarGuardado();
    reiniciarHistorial(programa_);
}

void NucleoPrincipal::mAbrir() {
    if (!confirmarDescarte(programa_, dialogo_, mensajes_)) return;
    // When no document was opened, the return comes before llenarLista, which would drop the
    // user's selection.
    if (!abrirDocumento(programa_, dialogo_, mensajes_)) return;
    llenarLista();
    actualizarTitulo();
    actualizarCalidad();
}

void NucleoPrincipal::mGuardar() {
    guardarDocumento(programa_, dialogo_, mensajes_);
    // Refreshed whatever the outcome, since saving may give an unnamed document its name.
    actualizarTitulo();
}

void NucleoPrincipal::mGuardarComo() {
    guardarDocumentoComo(programa_, dialogo_, mensajes_);
    actualizarTitulo();
}

void NucleoPrincipal::mSalir() {
    if (!confirmarDescarte(programa_, dialogo_, mensajes_)) return;
    // The help window is closed through a callback handed to salir; terminar follows once salir
    // has returned.
    salir(programa_, [this] { ventanas_.cerrarAyuda(); });
    ventanas_.terminar();
}

// The switch keeps the document's name in the title, which the caption list alone would
// replace by the bare caption until the window next became active.
void NucleoPrincipal::mEspanol() {
    programa_.traduccion.idioma = "ES";
    aplicarIdioma();
    actualizarTitulo();
    ventanas_.fijarArchivoAyuda(archivoAyudaEspanol);
    ventanas_.idiomaCambiado("ES");
}

void NucleoPrincipal::mEnglish() {
    programa_.traduccion.idioma = "EN";
    aplicarIdioma();
    actualizarTitulo();
    ventanas_.idiomaCambiado("EN");
}

// No undo step, unlike the view options below: this is a setting of the program, kept outside the
// view.
void NucleoPrincipal::mConfirmarBorrado() {
    programa_.confirmarBorrado = !programa_.confirmarBorrado;
}

void NucleoPrincipal::mNumerosEjes() {
    programa_.alternarNumerosEjes();
    registrarCambios(programa_);
}

void NucleoPrincipal::mCuadricula() {
    programa_.alternarCuadricula();
    registrarCambios(programa_);
}

void NucleoPrincipal::mLeyenda() {
    programa_.alternarLeyenda();
    registrarCambios(programa_);
}

void NucleoPrincipal::mCuadriculaLineas() {
    programa_.elegirCuadricula(Cuadricula::lineas);
    registrarCambios(programa_);
}

void NucleoPrincipal::mCuadriculaPuntos() {
    programa_.elegirCuadricula(Cuadricula::puntos);
    registrarCambios(programa_);
}

void NucleoPrincipal::mTemasDeAyuda() {
    ventanas_.mostrarTemasAyuda();
}

void NucleoPrincipal::mComoConseguirEstePrograma() {
    // As the About box's link: a page that no browser opens is named in a box.
    if (!ventanas_.abrirSitioWeb())
        mensajes_.mostrarAtencion(programa_.traduccion.traducirConParametro(
            textoSinNavegador, paginaWeb(programa_.traduccion.idioma)));
}

void NucleoPrincipal::mAcercaDeOrv() {
    ventanas_.mostrarAcercaDe();
}

bool NucleoPrincipal::marcado(std::string_view item) const {
    exigirControl(item);
    // The language checks were stored by marcarMenuIdioma and change only when a language is
    // applied; the other items are read from the program's state at each call.
    if (item == controlPrincipal::mEspanol) return espanolMarcado_;
    if (item == controlPrincipal::mEnglish) return englishMarcado_;
    if (item == controlPrincipal::mConfirmarBorrado) return programa_.confirmarBorrado;
    const OpcionesVista& o = programa_.vista.opciones;
    if (item == controlPrincipal::mNumerosEjes) return o.numerosEjes;
    // Checked for either kind of grid, so with points both this item and mCuadriculaPuntos show a
    // check.
    if (item == controlPrincipal::mCuadricula) return o.cuadricula != Cuadricula::ninguna;
    if (item == controlPrincipal::mLeyenda) return o.leyenda;
    if (item == controlPrincipal::mCuadriculaLineas) return o.cuadricula == Cuadricula::lineas;
    if (item == controlPrincipal::mCuadriculaPuntos) return o.cuadricula == Cuadricula::puntos;
    if (item == controlPrincipal::optGrados) return angulos() == UnidadAngulo::grados;
    if (item == controlPrincipal::optRadianes) return angulos() == UnidadAngulo::radianes;
    // A known control that carries no check mark.
    return false;
}

// ---- Title and captions

void NucleoPrincipal::actualizarTitulo() {
    // A named document shows its first 16 characters, with no sign of the cut:
    // "funciones_trigonometricas" becomes "ORV - funciones_trigon".
    const std::string& nombre = programa_.nombreDocumento;
    if (nombre.empty())
        titulo_ = programa_.traduccion.traducir("ORV - Datos iniciales");
    else
        titulo_ = "ORV - " + std::string(primerosCaracteres(nombre, largoTitulo));
}

// The result can be a view into titulo_, textoDeshacer_ or textoRehacer_, so a caller that keeps
// the text must copy it before the title changes or the same caption is asked for again.
std::string_view NucleoPrincipal::caption(std::string_view control) const {
    exigirControl(control);
    if (control == controlTitulo) return titulo_;
    if (control == controlPrincipal::mDeshacer || control == controlPrincipal::mRehacer) {
        // The word of the caption list, then the edit it undoes (redoes).
        const bool deshace = control == controlPrincipal::mDeshacer;
        const AccionHistorial* accion =
            deshace ? programa_.historial.accionDeshacer() : programa_.historial.accionRehacer();
        // The composed text is kept in a member because a view of a local would dangle. Undo and
        // redo have one each, so asking for one leaves the other's view valid.
        std::string& t = deshace ? textoDeshacer_ : textoRehacer_;
        t = captionPrincipal(control, idiomaCaptions_).value_or(std::string_view());
        // With nothing to undo or redo, accion is null and the bare word is shown.
        if (accion) t += " " + textoAccion(programa_, *accion);
        return t;
    }
    return captionPrincipal(control, idiomaCaptions_).value_or(std::string_view());
}

void NucleoPrincipal::aplicarIdioma() {
    const std::string& idioma = programa_.traduccion.idioma;
    // Noted even for a language without captions, otherwise activar would apply it again at each
    // activation.
    idiomaAplicado_ = idioma;
    marcarMenuIdioma();
    // For a language other than ES and EN the captions stay in the last one that had them, and the
    // title is not touched.
    if (idioma != "ES" && idioma != "EN") return;
    idiomaCaptions_ = idioma;
    titulo_ = *captionPrincipal(controlTitulo, idioma);
}

void NucleoPrincipal::marcarMenuIdioma() {
    const std::string& idioma = programa_.traduccion.idioma;
    espanolMarcado_ = idioma == "ES";
    englishMarcado_ = idioma == "EN";
    // The help exists in both languages, so "Contents" is offered in English too.
    temasHabilitado_ = idioma == "ES" || idioma == "EN";
}

// Removes every quote, wherever it stands, and keeps the spaces, so the whole line is one path:
// "C:\mis datos\a.orv" in quotes gives C:\mis datos\a.orv.
std::string rutaDeLineaOrdenes(std::string_view lineaOrdenes) {
    std::string ruta;
    for (char c : lineaOrdenes)
        if (c != '"') ruta += c;
    return ruta;
}

// A load that fails is reported with its cause and path; an exception ends here without a message,
// so cargar goes on and the program starts anyway.
void NucleoPrincipal::abrirArgumento(std::string_view lineaOrdenes) {
    try {
        const std::string ruta = rutaDeLineaOrdenes(lineaOrdenes);
        std::string fallo;
        if (cargarDocumento(programa_, ruta, fallo))
            programa_.marcarGuardado();
        else
            mensajes_.mostrarAtencion(textoFalloCarga(programa_.traduccion, fallo, ruta));
    } catch (...) {
    }
}

}  // namespace orv
