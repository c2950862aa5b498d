// SPDX-License-Identifier: GPL-3.0-or-later
// The print window frmImprimir without its toolkit: the box that stands for the page with a
// reduced copy of the plot, the drag that places the copy, and printing the plot at its size
// on screen where the copy stands. A plot larger than the printable area is printed scaled
// down to fit it, its aspect kept, and the copy always stays where the plot lands inside the
// printable area. Every length is in twips.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/impresora.h"
#include "platform/mensajes.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/print/textos_impresion.h"

namespace orv {

// The longer side of the page box, outer size, and its border on each side.
inline constexpr double ladoCaja = 5400;
inline constexpr double bordeCaja = twipsPorPixel;

// What the core asks of its window.
class VentanaImpresion {
  public:
    virtual ~VentanaImpresion() = default;
    // Lets pending user events run, so that the window shows what changed.
    virtual void procesarEventos() = 0;
    // The copy shows the surface's current picture, stretched to its size; false with the
    // reason when the surface has none.
    virtual bool mostrarCopia(Superficie& origen, std::string& fallo) = 0;
    virtual void ocultar() = 0;
};

// Draws the plot again on the page instead of printing its picture, so that lines are as
// sharp as the printer can make them.
class RedibujoImpresion {
  public:
    virtual ~RedibujoImpresion() = default;
    // Whether the picture of `origen` is a whole drawing that can be made again: not one
    // stopped early, not a surface of somebody else's.
    virtual bool puedeRedibujar(const Superficie& origen) const = 0;
    // Draws it onto a surface of origen's drawable size; false when that failed.
    virtual bool redibujar(Superficie& destino) = 0;
};

struct Rectangulo {
    double izquierda = 0;
    double arriba = 0;
    double ancho = 0;
    double alto = 0;

    friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
};

class NucleoImpresion {
  public:
    // `redibujo` may be null: the picture is printed then.
    NucleoImpresion(Programa& programa, Mensajes& mensajes, Impresora& impresora,
                    VentanaImpresion& ventana, RedibujoImpresion* redibujo = nullptr);

    // ---- Window events
    // Once, when the window loads: the captions of the current language.
    void cargar();
    // Each time the window is shown: the surface from parametros and the preview.
    void activar();
    // "&Imprimir".
    void imprimir();
    // "&Cerrar" and the close box: hides this window and shows the one that opened it.
    void cerrar();
    // "Impresora...": the system's dialog. Accepting it builds the preview again for the
    // chosen page, the copy staying where it was on the page, and prints there; the choice
    // holds for every "&Imprimir" after it.
    void elegirImpresora();
    // The pointer on the copy, (X, Y) from the copy's top left corner. A copy dropped with
    // the pointer inside the box goes as near to that place as keeps the plot inside the
    // printable area.
    void ratonAbajo(double X, double Y);
    void ratonMovido(double X, double Y, bool botonPulsado);
    void ratonArriba(double X, double Y);
    // The arrow keys on the page box: the copy moves by (dX, dY), no further than keeps the
    // plot inside the printable area.
    void moverCopia(double dX, double dY);

    bool construirVistaPrevia();
    void centrarImagen();
    void aplicarIdiomaImpresion();

    // ---- What the window shows
    std::string_view caption(std::string_view control) const;
    bool habilitado(std::string_view control) const;
    // The page box: outer size, and the inner size within its border.
    double anchoExteriorCaja() const { return anchoExteriorCaja_; }
    double altoExteriorCaja() const { return altoExteriorCaja_; }
    double anchoInteriorCaja() const { return anchoExteriorCaja_ - 2 * bordeCaja; }
    double altoInteriorCaja() const { return altoExteriorCaja_ - 2 * bordeCaja; }
    // Image3 and Shape1 in the box's inner coordinates.
    const Rectangulo& copia() const { return copia_; }
    const Rectangulo& marco() const { return marco_; }
    bool marcoVisible() const { return marcoVisible_; }
    bool punteroArrastre() const { return punteroArrastre_; }
    bool mensajeVisible() const { return mensajeVisible_; }
    Superficie* origenImpresion() const { return origenImpresion_; }
    // The plot's printed size over its size on screen: 1 when it fits the printable area,
    // less when it is scaled down to fit.
    double escala() const { return escala_; }

  private:
    bool punteroDentro(double X, double Y) const;
    // The rectangle's top left corner moved the least that keeps the copy inside the box and
    // the plot, printed from there, inside the printable area.
    void dentroDePagina(Rectangulo& r) const;
    void mostrarFallo(const FalloImpresion& fallo);
    // Prints the page; into a file printed earlier only after asking when `preguntar`.
    void imprimirPagina(bool preguntar);
    bool dibujarPagina(const RectanguloPagina& destino, FalloImpresion& fallo);

    Programa& programa_;
    Mensajes& mensajes_;
    Impresora& impresora_;
    VentanaImpresion& ventana_;
    RedibujoImpresion* redibujo_;

    Superficie* origenImpresion_ = nullptr;
    Ventana* llamador_ = nullptr;
    std::string idiomaAplicado_;
    std::string idiomaCaptions_ = "ES";  // the list the controls show: the Spanish one at first

    double anchoExteriorCaja_ = ladoCaja;
    double altoExteriorCaja_ = ladoCaja;
    MedidasPagina pagina_;
    double escala_ = 1;
    Rectangulo copia_;
    Rectangulo marco_;
    bool marcoVisible_ = false;
    bool arrastrando_ = false;
    bool punteroArrastre_ = false;
    float agarreX_ = 0;
    float agarreY_ = 0;
    bool mensajeVisible_ = true;
    std::string textoMensaje_;
    bool imprimirHabilitado_ = false;
    // The files this window has printed into, which a new page would replace.
    std::set<std::string> archivosImpresos_;
};

}  // namespace orv
