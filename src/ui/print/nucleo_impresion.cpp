// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/nucleo_impresion.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <variant>

#include "base/nombres.h"

namespace orv {

namespace {

// A whole number of twips, halves to the even neighbour.
double entero(double v) {
    return std::nearbyint(v);
}

// The box's side for a page side: the longer page side gets ladoCaja, in whole pixels.
double ladoDeCaja(double paginaLado, double paginaMayor) {
    const double pixeles = std::nearbyint(ladoCaja / twipsPorPixel * paginaLado / paginaMayor);
    return std::max(3.0, pixeles) * twipsPorPixel;
}

// The share of its size at which a plot of ancho by alto twips fits the printable area: 1
// when it fits as it is.
double escalaEnPagina(const MedidasPagina& pagina, double ancho, double alto) {
    double e = 1;
    if (ancho > pagina.anchoImprimible) e = std::min(e, pagina.anchoImprimible / ancho);
    if (alto > pagina.altoImprimible) e = std::min(e, pagina.altoImprimible / alto);
    return e;
}

// The box stands for the whole page, for the copy's size and for its place alike: a copy at
// `desde` in a box side of `caja` stands for the point desde * page / caja of the page side,
// which lies `margen` past the printable area's start. Where the plot lands in the printable
// area (side PW) with its printed side `lado`: kept inside that area.
double enImprimible(double desde, double caja, double pagina, double margen, double PW,
                    double lado) {
    const double x = entero(desde * pagina / caja - margen);
    return std::clamp(x, 0.0, std::max(0.0, PW - lado));
}

}  // namespace

NucleoImpresion::NucleoImpresion(Programa& programa, Mensajes& mensajes, Impresora& impresora,
                                 VentanaImpresion& ventana, RedibujoImpresion* redibujo)
    : programa_(programa),
      mensajes_(mensajes),
      impresora_(impresora),
      ventana_(ventana),
      redibujo_(redibujo) {}

void NucleoImpresion::cargar() {
    aplicarIdiomaImpresion();
}

void NucleoImpresion::aplicarIdiomaImpresion() {
    const std::string& idioma = programa_.traduccion.idioma;
    // The language last applied, not the one at load: a switch back must show again too.
    idiomaAplicado_ = idioma;
    if (idioma != "ES" && idioma != "EN") return;
    idiomaCaptions_ = idioma;
    textoMensaje_ = std::string(*captionImpresion(controlImpresion::LblMensaje, idioma));
}

std::string_view NucleoImpresion::caption(std::string_view control) const {
    const std::string_view fijo = captionImpresion(control, idiomaCaptions_).value_or("");
    if (control == controlImpresion::LblMensaje && !textoMensaje_.empty()) return textoMensaje_;
    return fijo;
}

bool NucleoImpresion::habilitado(std::string_view control) const {
    exigirNombre(controlImpresion::todos, control, controlImpresion::frmImprimir);
    return control != controlImpresion::cmdImprimir || imprimirHabilitado_;
}

void NucleoImpresion::activar() {
    if (programa_.traduccion.idioma != idiomaAplicado_) aplicarIdiomaImpresion();
    const ValorParametro* llamador = programa_.parametros.find(parametro::llamador);
    Ventana* const* ventana = llamador ? std::get_if<Ventana*>(llamador) : nullptr;
    llamador_ = ventana ? *ventana : nullptr;
    const ValorParametro* imprimir = programa_.parametros.find(parametro::imprimir);
    Superficie* const* superficie = imprimir ? std::get_if<Superficie*>(imprimir) : nullptr;
    if (!superficie || !*superficie) {
        origenImpresion_ = nullptr;
        imprimirHabilitado_ = false;
        // Nothing to print: back to whoever opened this window, so that one stays in view.
        cerrar();
        return;
    }
    origenImpresion_ = *superficie;
    arrastrando_ = false;
    punteroArrastre_ = false;
    marcoVisible_ = false;
    // The label reads "Inicializando..." while the preview is built, not an earlier error.
    textoMensaje_ =
        std::string(captionImpresion(controlImpresion::LblMensaje, idiomaCaptions_).value());
    mensajeVisible_ = true;
    imprimirHabilitado_ = false;
    ventana_.procesarEventos();
    const bool ok = construirVistaPrevia();
    imprimirHabilitado_ = ok;
    mensajeVisible_ = !ok;
}

bool NucleoImpresion::construirVistaPrevia() {
    const Traduccion& t = programa_.traduccion;
    auto fallar = [&](std::string_view causa) {
        textoMensaje_ = t.traducir("Error: No se puede mostrar vista previa.") + "\r\n" +
                        t.traducir("Causa: ") + t.traducir(causa);
        return false;
    };
    if (!origenImpresion_) return fallar("No hay ningún gráfico para imprimir.");
    MedidasPagina pagina;
    FalloImpresion fallo;
    if (!impresora_.medirPagina(pagina, fallo)) return fallar(fallo.descripcion);
    if (!(pagina.ancho > 0 && pagina.alto > 0 && std::isfinite(pagina.ancho) &&
          std::isfinite(pagina.alto) && pagina.anchoImprimible > 0 && pagina.altoImprimible > 0 &&
          std::isfinite(pagina.anchoImprimible) && std::isfinite(pagina.altoImprimible)))
        return fallar("La página de la impresora no tiene tamaño.");
    pagina_ = pagina;
    const double mayor = std::max(pagina.ancho, pagina.alto);
    anchoExteriorCaja_ = ladoDeCaja(pagina.ancho, mayor);
    altoExteriorCaja_ = ladoDeCaja(pagina.alto, mayor);
    const Superficie& origen = *origenImpresion_;
    // At its size on screen when it fits; otherwise as large as the printable area allows.
    escala_ = escalaEnPagina(pagina, origen.anchoDibujable(), origen.altoDibujable());
    // The printed rectangle, to the page's scale: what the copy shows is what the page gets.
    copia_.alto = entero(origen.altoDibujable() * escala_ * altoExteriorCaja_ / pagina.alto);
    copia_.ancho = entero(origen.anchoDibujable() * escala_ * anchoExteriorCaja_ / pagina.ancho);
    std::string motivo;
    if (!ventana_.mostrarCopia(*origenImpresion_, motivo)) return fallar(motivo);
    centrarImagen();
    marco_ = copia_;
    return true;
}

void NucleoImpresion::centrarImagen() {
    auto mitad = [](double v) { return static_cast<long long>(std::nearbyint(v)) / 2; };
    copia_.izquierda = static_cast<double>(mitad(anchoInteriorCaja()) - mitad(copia_.ancho));
    copia_.arriba = static_cast<double>(mitad(altoInteriorCaja()) - mitad(copia_.alto));
    // A plot nearly as large as the printable area would reach past its far edge from there.
    dentroDePagina(copia_);
}

void NucleoImpresion::dentroDePagina(Rectangulo& r) const {
    if (!origenImpresion_ || !(pagina_.anchoImprimible > 0 && pagina_.altoImprimible > 0)) return;
    // The plot lands at left * page / outer width on the page: it starts inside the printable
    // area from the first bound and ends inside it up to the second.
    auto lado = [](double v, double caja, double interior, double copia, double pagina,
                   double margen, double PW, double impreso) {
        const double desde = margen * caja / pagina;
        const double hasta = std::min(interior - copia, (margen + PW - impreso) * caja / pagina);
        return std::clamp(v, std::max(0.0, std::min(desde, hasta)), std::max(0.0, hasta));
    };
    r.izquierda = lado(r.izquierda, anchoExteriorCaja_, anchoInteriorCaja(), copia_.ancho,
                       pagina_.ancho, pagina_.izquierdaImprimible, pagina_.anchoImprimible,
                       origenImpresion_->anchoDibujable() * escala_);
    r.arriba = lado(r.arriba, altoExteriorCaja_, altoInteriorCaja(), copia_.alto, pagina_.alto,
                    pagina_.arribaImprimible, pagina_.altoImprimible,
                    origenImpresion_->altoDibujable() * escala_);
}

bool NucleoImpresion::punteroDentro(double X, double Y) const {
    const double x = copia_.izquierda + X;
    const double y = copia_.arriba + Y;
    return 0 <= x && x <= anchoInteriorCaja() && 0 <= y && y <= altoInteriorCaja();
}

void NucleoImpresion::ratonAbajo(double X, double Y) {
    agarreX_ = static_cast<float>(X);
    agarreY_ = static_cast<float>(Y);
    arrastrando_ = true;
    punteroArrastre_ = true;
    marcoVisible_ = true;
}

void NucleoImpresion::ratonMovido(double X, double Y, bool botonPulsado) {
    if (!botonPulsado || !arrastrando_ || !punteroDentro(X, Y)) return;
    marco_.izquierda = X - agarreX_ + copia_.izquierda;
    marco_.arriba = Y - agarreY_ + copia_.arriba;
    // The outline shows where the copy will go.
    dentroDePagina(marco_);
}

void NucleoImpresion::ratonArriba(double X, double Y) {
    if (!arrastrando_) return;
    arrastrando_ = false;
    if (punteroDentro(X, Y)) {
        copia_.izquierda = X - agarreX_ + copia_.izquierda;
        copia_.arriba = Y - agarreY_ + copia_.arriba;
        dentroDePagina(copia_);
    } else {
        centrarImagen();
    }
    // The outline waits on the copy, wherever the copy went, for the next drag.
    marco_ = copia_;
    marcoVisible_ = false;
    punteroArrastre_ = false;
}

void NucleoImpresion::moverCopia(double dX, double dY) {
    if (arrastrando_ || mensajeVisible_) return;
    copia_.izquierda += dX;
    copia_.arriba += dY;
    dentroDePagina(copia_);
    marco_ = copia_;
}

void NucleoImpresion::mostrarFallo(const FalloImpresion& fallo) {
    const Traduccion& t = programa_.traduccion;
    if (fallo.deImpresora)
        mensajes_.mostrarAtencion(t.traducir("Trabajo de impresión cancelado."));
    else
        mensajes_.mostrarAtencion(t.traducir("No se puede imprimir.") + "\r\n" +
                                  t.traducir("Causa: ") + fallo.descripcion);
}

void NucleoImpresion::imprimir() {
    imprimirPagina(true);
}

void NucleoImpresion::imprimirPagina(bool preguntar) {
    if (!imprimirHabilitado_ || !origenImpresion_) return;
    const Traduccion& t = programa_.traduccion;
    // A file printed earlier is written over only when the user says so; the dialog asks
    // itself about the file it was given.
    const std::string archivo = impresora_.archivoDestino();
    std::error_code ec;
    if (preguntar && !archivo.empty() && archivosImpresos_.contains(archivo) &&
        std::filesystem::exists(archivo, ec) &&
        !mensajes_.preguntarAceptarCancelar(t.traducirConParametro(textoReemplazarImpreso, archivo),
                                            "ORV"))
        return;
    FalloImpresion fallo;
    MedidasPagina pagina;
    if (!impresora_.medirPagina(pagina, fallo)) {
        mostrarFallo(fallo);
        return;
    }
    const double PH = pagina.altoImprimible;
    const double PW = pagina.anchoImprimible;
    const Superficie& origen = *origenImpresion_;
    // Measured again: the page is the printer's at this moment.
    const double e = escalaEnPagina(pagina, origen.anchoDibujable(), origen.altoDibujable());
    const double ancho = origen.anchoDibujable() * e;
    const double alto = origen.altoDibujable() * e;
    const RectanguloPagina destino{enImprimible(copia_.izquierda, anchoExteriorCaja_, pagina.ancho,
                                                pagina.izquierdaImprimible, PW, ancho),
                                   enImprimible(copia_.arriba, altoExteriorCaja_, pagina.alto,
                                                pagina.arribaImprimible, PH, alto),
                                   ancho, alto};
    if (!dibujarPagina(destino, fallo) || !impresora_.terminarDocumento(fallo)) {
        mostrarFallo(fallo);
        return;
    }
    // A page in a file is nowhere to be seen: the box says where it went.
    if (!archivo.empty()) {
        archivosImpresos_.insert(archivo);
        mensajes_.mostrarInformacion(t.traducirConParametro(textoImpresoEnArchivo, archivo));
    }
}

bool NucleoImpresion::dibujarPagina(const RectanguloPagina& destino, FalloImpresion& fallo) {
    Superficie& origen = *origenImpresion_;
    if (redibujo_ && redibujo_->puedeRedibujar(origen)) {
        // Drawn at its size on screen, the printer scaling it into the rectangle.
        Superficie* pagina = impresora_.superficieEn(destino, origen.anchoDibujable(),
                                                     origen.altoDibujable(), fallo);
        if (!pagina) return false;
        if (redibujo_->redibujar(*pagina)) return true;
        // The picture then covers whatever the failed drawing left.
    }
    return impresora_.dibujarImagen(origen, destino, fallo);
}

void NucleoImpresion::elegirImpresora() {
    if (!impresora_.elegirImpresora() || !origenImpresion_) return;
    const bool habia = imprimirHabilitado_;
    const double W = anchoInteriorCaja();
    const double H = altoInteriorCaja();
    const Rectangulo antes = copia_;
    const bool ok = construirVistaPrevia();
    imprimirHabilitado_ = ok;
    mensajeVisible_ = !ok;
    if (!ok) return;
    // The copy keeps its place on the page: where it was dropped, for a page of another size
    // at the same place relative to the page.
    if (!habia) {
        // A preview that had failed has no place to keep: the copy stays centred.
    } else if (anchoInteriorCaja() == W && altoInteriorCaja() == H) {
        copia_.izquierda = antes.izquierda;
        copia_.arriba = antes.arriba;
    } else {
        copia_.izquierda = antes.izquierda * anchoInteriorCaja() / W;
        copia_.arriba = antes.arriba * altoInteriorCaja() / H;
    }
    dentroDePagina(copia_);
    marco_ = copia_;
    // The dialog's own button reads "Print": the page goes out at once.
    imprimirPagina(false);
}

void NucleoImpresion::cerrar() {
    arrastrando_ = false;
    punteroArrastre_ = false;
    marcoVisible_ = false;
    ventana_.ocultar();
    if (llamador_) llamador_->mostrarVentana();
}

}  // namespace orv
