// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/nucleo_ventana_grafico.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/texto.h"
#include "engine/numeros.h"
#include "model/colores.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "platform/formato_imagen.h"
#include "programa/flujos_documento.h"
#include "programa/vista_entregada.h"

namespace orv {

namespace {

// Twips below which the surface would be too small to plot on.
constexpr double ladoMinimo = 1000;

}  // namespace

NucleoVentanaGrafico::NucleoVentanaGrafico(Programa& programa, Superficie& superficie,
                                           PantallaGrafico& pantalla,
                                           const ServiciosGrafico& servicios, Ventana& principal,
                                           Ventana* propia, Temporizador* temporizador)
    : programa_(programa),
      superficie_(superficie),
      pantalla_(pantalla),
      servicios_(servicios),
      principal_(principal),
      propia_(propia),
      activo_(programa.graficoActivo),
      nucleo_(superficie, *this, programa.evaluador, programa.graficos, programa.traduccion,
              programa.valoresInicio, programa.graficoActivo),
      deslizador_(temporizador) {
    deslizador_.alAvanzar([this] {
        tomarMiembro();
        pantalla_.mostrarNucleo();
    });
    aplicarIdiomaGrafico();
    habilitarBotones();
    textoModo_ = "Estado";
    textoEcuacion_ = "Ecuación";
}

// ---- Window events

void NucleoVentanaGrafico::cargar() {
    aplicarIdiomaGrafico();
    idiomaCargado_ = programa_.traduccion.idioma;
    anteriorSiguiente_ = programa_.graficos.numeroGraficos() >= 2;
}

bool NucleoVentanaGrafico::activar() {
    if (nucleo_.redibujando()) {
        // Shown again while the last redraw still runs (it was closed meanwhile): the view
        // is read and drawn once that redraw has ended.
        activacionPendiente_ = true;
        activa_ = true;
        return true;
    }
    activa_ = true;
    tomarIdioma();
    nucleo_.cargarVista(programa_.parametros);
    anteriorSiguiente_ = programa_.graficos.numeroGraficos() >= 2;
    deslizador_.olvidar();
    activarGrafico(programa_.graficos.anteriorGrafico());
    fijarModo(modoNormal);
    return redibujar();
}

bool NucleoVentanaGrafico::tomarIdioma() {
    if (programa_.traduccion.idioma == idiomaCargado_) return false;
    aplicarIdiomaGrafico();
    idiomaCargado_ = programa_.traduccion.idioma;
    if (activa_) textoModo_ = traducir(claveModo(modoTrabajo_));
    return true;
}

void NucleoVentanaGrafico::redimensionar(double ancho, double alto) {
    if (!(ancho >= ladoMinimo && alto >= ladoMinimo)) return;
    if (nucleo_.redibujando()) {
        tamanoPendiente_ = {ancho, alto};
        // The picture at the old size is thrown away once the new size is taken: its
        // drawing ends with the member it draws, instead of running on for nothing.
        if (activa_) nucleo_.cancelarRedibujo();
        return;
    }
    pantalla_.redimensionarSuperficie(ancho, alto);
    if (!activa_) return;
    fijarModo(modoNormal);
    redibujar();
}

void NucleoVentanaGrafico::descargar() {
    volverADatos();
}

bool NucleoVentanaGrafico::redibujar() {
    if (nucleo_.redibujando()) return false;
    // The view options are the document's, and may change from this window or the main one.
    nucleo_.opciones = programa_.vista.opciones;
    // The shaded integral stays until the picture changes.
    sombra_ = {};
    bool bien = nucleo_.redibujar();
    // What came while it ran, now that the image may change: the last size asked for, and
    // the activation of a window shown again meanwhile.
    for (;;) {
        if (tamanoPendiente_) {
            pantalla_.redimensionarSuperficie(tamanoPendiente_->first, tamanoPendiente_->second);
            tamanoPendiente_.reset();
            if (activa_ && !activacionPendiente_) {
                fijarModo(modoNormal);
                bien = nucleo_.redibujar();
                continue;
            }
        }
        if (activacionPendiente_) {
            activacionPendiente_ = false;
            return activar();
        }
        trasRedibujo();
        return bien;
    }
}

// ---- Captions, modes and buttons

void NucleoVentanaGrafico::aplicarIdiomaGrafico() {
    const std::string& i = programa_.traduccion.idioma;
    if (i != "ES" && i != "EN") {
        // Another language keeps what is shown; the first time that is the Spanish list.
        if (!titulo_.empty()) return;
        idiomaCaptions_ = "ES";
    } else {
        idiomaCaptions_ = i;
    }
    titulo_ = std::string(captionGrafico(controlGrafico::frmGrafico, idiomaCaptions_));
}

std::string_view NucleoVentanaGrafico::tooltip(std::string_view clave) const {
    return tooltipBoton(clave, idiomaCaptions_);
}

std::string_view NucleoVentanaGrafico::caption(std::string_view control) const {
    return captionGrafico(control, idiomaCaptions_);
}

void NucleoVentanaGrafico::fijarModo(ModoGrafico m) {
    zoomPresionado_ = false;
    modoTrabajo_ = m;
    punteroCruz_ = m == modoZoom;
    if (m == modoZoom) zoomPresionado_ = true;
    if (m != modoRecorrido) ocultarMira();
    habilitarBotones();
    mostrarGraficoActivo(activo_);
}

void NucleoVentanaGrafico::habilitarBotones() {
    const auto todos = todosBotonesGrafico();
    const bool parametrica = activo_.tipo == tipoParametrica;
    const bool polar = esPolar(activo_);
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const BotonGrafico& b = *todos[i];
        const bool sinCurva =
            parametrica && b.tiene(sinParametrica) && !(polar && b.tiene(paraPolar));
        habilitados_[i] = b.modos.en(modoTrabajo_) && !sinCurva && !(polar && b.tiene(sinPolar));
    }
}

bool NucleoVentanaGrafico::habilitado(std::string_view clave) const {
    return habilitados_[indiceBoton(clave)];
}

bool NucleoVentanaGrafico::marcado(std::string_view clave) const {
    const BotonGrafico& b = botonGrafico(clave);
    return b.marcable() && (this->*b.marcado)();
}

void NucleoVentanaGrafico::activarGrafico(const Grafico& g) {
    nucleo_.activarGrafico(g);
}

void NucleoVentanaGrafico::graficoActivado(const Grafico& g) {
    mostrarGraficoActivo(g);
    habilitarBotones();
    deslizador_.tomarGrafico(g);
    actualizarMiembro();
}

void NucleoVentanaGrafico::mostrarGraficoActivo(const Grafico& g) {
    textoEcuacion_ = textoGrafico(g);
    colorEcuacion_ = colorDibujo(g);
    textoModo_ = traducir(claveModo(modoTrabajo_));
    imagenTipo_ = g.tipo ? std::string(1, iconoGrafico(g)) : std::string();
}

void NucleoVentanaGrafico::cambiarGrafico(int direccion) {
    if (ocupado()) return;
    redibujarPendiente();
    if (ocupado()) return;
    fijarModo(modoNormal);
    if (programa_.graficos.numeroGraficos() == 0) return;
    const char nombre = activo_.nombre;
    const std::optional<char> desde =
        esNombreGrafico(nombre) ? std::optional<char>(nombre) : std::nullopt;
    activarGrafico(direccion < 0 ? programa_.graficos.anteriorGrafico(desde)
                                 : programa_.graficos.siguienteGrafico(desde));
}

// ---- Status bar

void NucleoVentanaGrafico::mostrarEstado(const std::string& t1, const std::string& t2,
                                         const std::string& t3, const std::string& t4) {
    const std::string* textos[4] = {&t1, &t2, &t3, &t4};
    for (std::size_t i = 0; i < 4; ++i) {
        paneles_[i].texto = *textos[i];
        if (i > 0) paneles_[i].visible = !textos[i]->empty();
    }
}

void NucleoVentanaGrafico::mostrarRango() {
    nucleo_.mostrarRango();
}

void NucleoVentanaGrafico::limpiarEstado() {
    for (PanelEstado& p : paneles_) p.texto.clear();
}

void NucleoVentanaGrafico::ocultarMira() {
    mira_.visible = false;
    mostrarRango();
}

// ---- Hand-over

void NucleoVentanaGrafico::pasarVista(bool aImpresion) {
    const Vista& v = nucleo_.vista;
    Parametros& p = programa_.parametros;
    p.clear();
    escribirVista(
        p, {v.xi, v.xf, v.yi, v.yf, static_cast<double>(v.definicion), v.mantenerProporcion});
    if (aImpresion) {
        p.set(parametro::imprimir, &superficie_);
        p.set(parametro::llamador, propia_);
    }
}

void NucleoVentanaGrafico::volverADatos() {
    // A redraw that still runs is not wanted any more; it ends soon, unseen.
    if (nucleo_.redibujando()) nucleo_.cancelarRedibujo();
    deslizador_.detener();
    pasarVista(false);
    activa_ = false;
    recuadro_.visible = false;
    arrastre_.activo = false;
    pantalla_.ocultar();
    principal_.mostrarVentana();
}

void NucleoVentanaGrafico::imprimirGrafico() {
    if (!impresion_) return;
    deslizador_.detener();
    pasarVista(true);
    activa_ = false;
    pantalla_.ocultar();
    impresion_->mostrarVentana();
}

// ---- VentanaGrafico

void NucleoVentanaGrafico::procesarEventos() {
    pantalla_.procesarEventos();
}

void NucleoVentanaGrafico::mostrarAtencion(const std::string& texto) {
    pantalla_.mostrarNucleo();
    servicios_.mensajes.mostrarAtencion(texto);
}

void NucleoVentanaGrafico::reportarErrorCritico(const std::string& texto, char nombre) {
    pantalla_.reportarErrorCritico(texto, nombre);
}

// ---- Toolbar, keys and mouse

void NucleoVentanaGrafico::pulsarBoton(std::string_view clave) {
    const BotonGrafico& b = botonGrafico(clave);
    if (!habilitado(clave) || ocupado() || !b.accion) return;
    // A command acts on the view the last drag or notch asked for.
    redibujarPendiente();
    if (ocupado()) return;
    (this->*b.accion)();
}

void NucleoVentanaGrafico::recorrerAtras() {
    fijarModo(modoRecorrido);
    recorrer(xMarca_, -1);
}

void NucleoVentanaGrafico::recorrerDesdeInicio() {
    fijarModo(modoRecorrido);
    if (!esPolar(activo_))
        recorrer(nucleo_.vista.xi, +1);
    else if (!nucleo_.dibujando)
        moverMarcaPolar(std::nullopt, +1);
}

void NucleoVentanaGrafico::recorrerAdelante() {
    fijarModo(modoRecorrido);
    recorrer(xMarca_, +1);
}

void NucleoVentanaGrafico::parar() {
    fijarModo(modoNormal);
    ocultarMira();
}

// A sixth of the view a step; in "RECORRIDO" the marker comes back at its x.
void NucleoVentanaGrafico::pantallaArriba() {
    const double marca = xMarca_;
    moverArriba((nucleo_.vista.yf - nucleo_.vista.yi) / 6);
    redibujarYVolverAMarca(marca);
}

void NucleoVentanaGrafico::pantallaAbajo() {
    const double marca = xMarca_;
    moverAbajo((nucleo_.vista.yf - nucleo_.vista.yi) / 6);
    redibujarYVolverAMarca(marca);
}

void NucleoVentanaGrafico::pantallaIzquierda() {
    const double marca = xMarca_;
    moverIzquierda((nucleo_.vista.xf - nucleo_.vista.xi) / 6);
    redibujarYVolverAMarca(marca);
}

void NucleoVentanaGrafico::pantallaDerecha() {
    const double marca = xMarca_;
    moverDerecha((nucleo_.vista.xf - nucleo_.vista.xi) / 6);
    redibujarYVolverAMarca(marca);
}

void NucleoVentanaGrafico::acercar() {
    acercarAlejar(1.0f);
    ocultarMira();
    fijarModo(modoNormal);
    redibujar();
}

void NucleoVentanaGrafico::alejar() {
    acercarAlejar(-1.0f);
    ocultarMira();
    fijarModo(modoNormal);
    redibujar();
}

void NucleoVentanaGrafico::consultarValor() {
    if (activo_.tipo != tipoParametrica || esPolar(activo_)) calcularValor();
}

void NucleoVentanaGrafico::buscarMaxMinAdelante() {
    fijarModo(modoRecorrido);
    buscarMaxMin(xMarca_);
}

void NucleoVentanaGrafico::redibujarYVolverAMarca(double xMarcaGuardada) {
    if (!redibujar()) return;
    if (modoTrabajo_ == modoRecorrido) recorrer(xMarcaGuardada, 0);
}

void NucleoVentanaGrafico::tecla(int caracter) {
    if (caracter == 27 || caracter == 32) {
        nucleo_.detenerDibujo();
    } else if (caracter == 'C' && !ocupado()) {
        servicios_.mensajes.mostrarInformacion(activo_.codigo);
    }
}

void NucleoVentanaGrafico::pulsarRaton(BotonRaton boton, double X, double Y) {
    if (ocupado()) return;
    // A press starts from the picture the last event asked for.
    redibujarPendiente();
    if (ocupado()) return;
    if (boton == ratonIzquierdo) {
        if (modoTrabajo_ == modoZoom) {
            iniciarRecuadro(X, Y);
        } else {
            fijarModo(modoRecorrido);
            if (!seleccionarCurvaEnPunto(X, Y))
                fijarModo(modoNormal);
            else
                seguirTraza();
        }
    } else if (boton == ratonDerecho) {
        alternarZoom();
    } else if (boton == ratonMedio) {
        arrastre_ = {true, X, Y, nucleo_.vista};
    }
}

std::optional<Vista> NucleoVentanaGrafico::vistaArrastrada(double X, double Y) const {
    // The view moves with the pointer: the world point under the press stays under it.
    const Vista& inicio = arrastre_.vista;
    if (!(inicio.escalaPantallaX > 0) || !(inicio.escalaPantallaY > 0)) return std::nullopt;
    const double dx = (X - arrastre_.X) / inicio.escalaPantallaX;
    const double dy = (Y - arrastre_.Y) / inicio.escalaPantallaY;
    Vista v = nucleo_.vista;
    v.xi = inicio.xi - dx;
    v.xf = inicio.xf - dx;
    v.yi = inicio.yi + dy;
    v.yf = inicio.yf + dy;
    return v;
}

bool NucleoVentanaGrafico::redibujarPendiente() {
    if (!vistaPendiente_ || ocupado()) return false;
    const Vista destino = *vistaPendiente_;
    vistaPendiente_.reset();
    Vista& v = nucleo_.vista;
    v.xi = destino.xi;
    v.xf = destino.xf;
    v.yi = destino.yi;
    v.yf = destino.yf;
    redibujarYVolverAMarca(xMarca_);
    return true;
}

void NucleoVentanaGrafico::moverRaton(int botones, double X, double Y) {
    if (redibujoAplazado_ && arrastre_.activo && (botones & ratonMedio)) {
        // Noted even while the previous step draws: the next redraw takes the last one.
        if (auto v = vistaArrastrada(X, Y)) vistaPendiente_ = *v;
    }
    if (ocupado()) return;
    if (modoTrabajo_ == modoZoom) {
        double x = 0;
        double y = 0;
        nucleo_.vista.pantallaAMundo(X, Y, x, y);
        // Before the first redraw the view has no scales yet.
        if (std::isfinite(x) && std::isfinite(y))
            mostrarEstado("X=" + aTexto(x), "Y=" + aTexto(y), {}, {});
        if (botones != 0) {
            // A pointer dragged beyond the surface (the press grabs the mouse) leaves the
            // rectangle at its edge: the view becomes no area the user could not see.
            const double x = std::clamp(X, 0.0, std::max(0.0, superficie_.anchoDibujable()));
            const double y = std::clamp(Y, 0.0, std::max(0.0, superficie_.altoDibujable()));
            // Dragged up or to the left the rectangle still spans press point and pointer, so
            // the view becomes the area the user outlined.
            recuadro_.left = std::min(x, recuadro_.X0);
            recuadro_.top = std::min(y, recuadro_.Y0);
            recuadro_.ancho = std::fabs(x - recuadro_.X0);
            recuadro_.alto = std::fabs(y - recuadro_.Y0);
        }
    }
    if (!redibujoAplazado_ && arrastre_.activo && (botones & ratonMedio)) {
        const auto destino = vistaArrastrada(X, Y);
        if (!destino) return;
        Vista& v = nucleo_.vista;
        const double marca = xMarca_;
        v.xi = destino->xi;
        v.xf = destino->xf;
        v.yi = destino->yi;
        v.yf = destino->yf;
        redibujarYVolverAMarca(marca);
    }
}

void NucleoVentanaGrafico::soltarRaton(BotonRaton boton, double, double) {
    recuadro_.visible = false;
    if (boton == ratonMedio) arrastre_.activo = false;
    if (ocupado()) return;
    if (boton == ratonIzquierdo && modoTrabajo_ == modoZoom && recuadro_.ancho > minimoRecuadro &&
        recuadro_.alto > minimoRecuadro) {
        Vista& v = nucleo_.vista;
        const Vista antes = v;
        antes.pantallaAMundo(recuadro_.left, recuadro_.top, v.xi, v.yf);
        antes.pantallaAMundo(recuadro_.left + recuadro_.ancho, recuadro_.top + recuadro_.alto, v.xf,
                             v.yi);
        redibujar();
    }
}

void NucleoVentanaGrafico::girarRueda(int pasos, double X, double Y) {
    if (pasos == 0 || ocupado()) return;
    // Notches that come before the redraw of the last one go on from the view it leads to.
    Vista v = vistaDestino();
    double x = 0;
    double y = 0;
    v.pantallaAMundo(X, Y, x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // Each notch as "Acercar" or "Alejar", but around (x, y) instead of the centre.
    const double k = pasos > 0 ? 2.0 / 3.0 : 4.0 / 3.0;
    for (int i = 0; i < std::abs(pasos); ++i) {
        v.xi = x + (v.xi - x) * k;
        v.xf = x + (v.xf - x) * k;
        v.yi = y + (v.yi - y) * k;
        v.yf = y + (v.yf - y) * k;
        // As the redraw will set them, for the next notch's point under the pointer.
        v.escalaPantallaX /= k;
        v.escalaPantallaY /= k;
    }
    ocultarMira();
    fijarModo(modoNormal);
    if (redibujoAplazado_) {
        vistaPendiente_ = v;
        return;
    }
    Vista& actual = nucleo_.vista;
    actual.xi = v.xi;
    actual.xf = v.xf;
    actual.yi = v.yi;
    actual.yf = v.yf;
    redibujar();
}

// ---- Navigation

void NucleoVentanaGrafico::moverArriba(double d) {
    nucleo_.vista.yi += d;
    nucleo_.vista.yf += d;
}

void NucleoVentanaGrafico::moverAbajo(double d) {
    nucleo_.vista.yi -= d;
    nucleo_.vista.yf -= d;
}

void NucleoVentanaGrafico::moverIzquierda(double d) {
    nucleo_.vista.xi -= d;
    nucleo_.vista.xf -= d;
}

void NucleoVentanaGrafico::moverDerecha(double d) {
    nucleo_.vista.xi += d;
    nucleo_.vista.xf += d;
}

void NucleoVentanaGrafico::acercarAlejar(float f) {
    Vista& v = nucleo_.vista;
    const double dx = (v.xf - v.xi) / 6;
    const double dy = (v.yf - v.yi) / 6;
    v.xi += f * dx;
    v.xf -= f * dx;
    v.yi += f * dy;
    v.yf -= f * dy;
}

void NucleoVentanaGrafico::alternarZoom() {
    fijarModo(modoTrabajo_ == modoZoom ? modoNormal : modoZoom);
}

void NucleoVentanaGrafico::iniciarRecuadro(double X, double Y) {
    recuadro_ = {true, X, Y, 1, 1, X, Y};
}

// ---- Clipboard and files

bool NucleoVentanaGrafico::dibujarEn(Superficie& superficie) const {
    return dibujarVistaEn(superficie, nucleo_.vista, programa_.evaluador, programa_.graficos,
                          programa_.traduccion, programa_.valoresInicio, activo_,
                          programa_.vista.opciones);
}

DibujoGrafico NucleoVentanaGrafico::dibujoParaCopia() {
    // A drawing stopped with Esc is kept as the picture it is: drawn again it would be
    // another picture, and it may be one that takes very long to draw.
    if (nucleo_.detenido) return {};
    return [this](Superficie& s) { dibujarEn(s); };
}

void NucleoVentanaGrafico::copiarGrafico() {
    // Vectors of a plot with more members than a console would draw are megabytes that the
    // bitmap shows as well.
    servicios_.portapapeles.copiarGrafico(superficie_,
                                          nucleo_.extenso ? DibujoGrafico{} : dibujoParaCopia());
    servicios_.mensajes.mostrarInformacion(
        "Se ha copiado el gráfico de funciones al Portapapeles de Windows.");
}

void NucleoVentanaGrafico::guardarImagen() {
    OpcionesDialogo opciones;
    opciones.extension = ".png";
    opciones.filtro = std::string(caption("dlgGuardarImagen.Filter")) + "|*.png;*.svg;*.pdf";
    const std::string ruta = servicios_.dialogo.elegirParaGuardar(opciones);
    if (ruta.empty()) return;
    if (!formatoDeRuta(ruta)) {
        servicios_.mensajes.reportarError(traducir(textoExtensionImagen));
        return;
    }
    std::string fallo;
    if (!servicios_.archivos.guardarImagen(ruta, superficie_, dibujoParaCopia(), fallo))
        // As a failed save of a document: the box names the file and its cause.
        servicios_.mensajes.mostrarAtencion(
            textoFalloArchivo(programa_.traduccion, falloSalvarArchivo, ruta, fallo));
}

}  // namespace orv
