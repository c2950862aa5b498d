// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surfaces over Qt: a QPainter drawing in twips on an image (the window's back
// buffer, the clipboard, printing and PNG files), an SVG document or a PDF page.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QStaticText>

#include "base/archivo.h"
#include "platform/formato_imagen.h"
#include "platform/superficie.h"

class QPaintDevice;

namespace orv {

inline constexpr int twipsPorPixelEntero = static_cast<int>(twipsPorPixel);

// A polyline that leaves out the points of nearly straight runs: every point given stays
// within `tolerancia` of the segment that replaces it (measured across the segment), and the
// kept points are points given, in their order. At one sample a pixel a plot's curves are
// mostly such runs, and painting each run as one segment halves the cost of a redraw.
// Points wait in a small batch: the directions each allows (two square roots and three
// divisions a point, the bulk of the work) are worked out for the batch at once, several at a
// time where the processor can, before the points are decided one by one in their order.
class TrazoSimplificado {
  public:
    explicit TrazoSimplificado(double tolerancia) : tolerancia_(tolerancia) {}

    void agregar(QPointF p) {
        ultimo_ = p;
        enEspera_[esperando_++] = p;
        if (esperando_ == enLote) decidir();
    }
    void vaciar() {
        puntos_.clear();
        esperando_ = 0;
    }
    bool vacio() const { return puntos_.isEmpty() && esperando_ == 0; }
    // The last point given, always the polyline's last.
    QPointF ultimo() const { return ultimo_; }
    const QPolygonF& puntos() {
        decidir();
        return puntos_;
    }
    // A bound of puntos().size() that decides nothing yet.
    qsizetype puntosComoMucho() const { return puntos_.size() + esperando_; }

  private:
    static constexpr int enLote = 16;
    void decidir();
    // The directions allowed by the points before enEspera_[k] for k in [desde, hasta), from
    // a: the first is b, the polyline's last point.
    void direcciones(QPointF a, QPointF b, int desde, int hasta);

    double tolerancia_;
    QPolygonF puntos_;
    // The directions from the last but one point within which the next point may replace the
    // last one, so that every point left out so far stays close to the segment.
    bool conoLibre_ = true;
    QPointF conoDesde_;
    QPointF conoHasta_;
    QPointF ultimo_;
    int esperando_ = 0;
    std::array<QPointF, enLote> enEspera_;
    // For each waiting point: the step to the point before it from the last but one point kept,
    // its square, and the lower and upper direction it allows.
    struct Direcciones {
        double x[enLote];
        double y[enLote];
        double largo2[enLote];
        double bajoX[enLote];
        double bajoY[enLote];
        double altoX[enLote];
        double altoY[enLote];
    } dir_;
};

// How far, in twips, a point left out of a painted polyline may stand from its segment: a
// fifteenth of a pixel, the rounding of the coordinates themselves.
inline constexpr double toleranciaTrazo = 1;

// A run of samples drawn as cubic and straight pieces for a printed page, where a polyline
// simplified as on the screen is most of the file: every point of the pieces lies within
// `tolerancia` of the polyline through the samples, and every sample within `tolerancia` of
// the pieces (both checked on each piece before it is taken). The pieces' points lie on a grid
// of `porUnidad` to a unit and are given in that grid's steps, so a document writes them as
// short whole numbers.
struct PiezaTrazo {
    bool recta;        // a straight piece to fin; otherwise a cubic through b and c to fin
    long long bx, by;  // control points, in steps of the grid
    long long cx, cy;
    long long finx, finy;
};
// The pieces from the first sample (given back in `inicio`) on.
std::vector<PiezaTrazo> ajustarPiezas(const QPointF* puntos, qsizetype cuantos, double tolerancia,
                                      int porUnidad, std::array<long long, 2>& inicio);

// On a printed page: one dot of a 1200-dpi printer, in twips (1440 an inch), on a grid of a
// quarter of a twip. A plot's samples are whole twips themselves, and the screen's
// simplification leaves out points up to a twip from their segment; a line is 12.5 such dots
// wide. Half a dot would follow the steps of the samples' rounding and take more pieces than
// the simplified polyline has points.
inline constexpr double toleranciaPagina = 1440.0 / 1200;
inline constexpr int rejillaPagina = 4;

// How a document writes runs of continuing lines: simplified as on the screen, or as pieces
// fitted to their samples (ajustarPiezas) in paths on the page's finer grid.
enum class Trazado { pantalla, pagina };

// A surface that becomes a picture file.
class SuperficieArchivo : public Superficie {
  public:
    // Ends the drawing and writes it to a file in the surface's own format; false with a
    // reason when the file cannot be written.
    virtual bool guardar(const std::string& ruta, std::string& fallo) = 0;
    // A picture over the whole surface, in its place of what would be drawn: a plot that was
    // stopped before its end, kept as it is.
    virtual void pintarImagen(const QImage& imagen) = 0;
    // Makes the device ready; false when it could not be made (an image too big for the
    // memory there is), which leaves every drawing a no-op.
    virtual bool preparar() { return true; }
    // The file guardar will be given: a surface that can sends its drawing there as it draws
    // (through the whole-file writer, so the target changes only at guardar), never holding it
    // whole. A file that cannot be written is said by guardar, as it would have been.
    virtual void escribirEn(const std::string& ruta) { static_cast<void>(ruta); }
};

// Draws in twips at 15 to a logical pixel, antialiased, lines one logical pixel wide and
// centred on their pixels. The surface has no border. Continuing lines of one colour are
// gathered into one simplified polyline and painted together, which is several times faster
// than a segment at a time; any other drawing paints them first, so the order is kept.
// A device that allows it, once cleared for a whole picture, is painted on a thread of the
// surface's own while the caller goes on with the next drawing: the same painter paints the
// same things in the same order, so the pixels are those it would paint at once.
class SuperficiePintor : public SuperficieArchivo {
  public:
    SuperficiePintor(const SuperficiePintor&) = delete;
    SuperficiePintor& operator=(const SuperficiePintor&) = delete;
    ~SuperficiePintor() override;

    void limpiar() override;
    double anchoDibujable() const override { return ancho_ * twipsPorPixel; }
    double altoDibujable() const override { return alto_ * twipsPorPixel; }
    double anchoExterior() const override { return anchoDibujable(); }
    double altoExterior() const override { return altoDibujable(); }
    int anchoPixeles() const override { return ancho_; }
    void fijarPuntoActual(double X, double Y) override;
    void linea(double X1, double Y1, double X2, double Y2, Color color) override;
    void lineaContinua(double X, double Y, Color color) override;
    void puntoRelleno(double X, double Y, double radio) override;
    // In the application's font (needs a QGuiApplication), sized in pixels of the picture,
    // so that a window, an SVG and a PDF page write a label alike.
    MedidaTexto medirTexto(std::string_view texto) const override;
    void texto(double X, double Y, std::string_view texto, Color color) override;
    void rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                           double opacidad) override;
    // Another font for the texts, its size in points at 96 dots per inch.
    void fijarFuente(const QFont& fuente);

    void pintarImagen(const QImage& imagen) override;

    // The logical size in pixels.
    int ancho() const { return ancho_; }
    int alto() const { return alto_; }

    // Opens the painter on the device.
    bool preparar() override;

  protected:
    SuperficiePintor(int ancho, int alto, Trazado trazado = Trazado::pantalla);
    // The device to paint on; the painter is opened on it at the first drawing.
    virtual QPaintDevice* dispositivo() = 0;
    // Opens the painter if it is not open yet (a file with nothing drawn is still a file).
    void asegurarPintura() { abrir(); }
    // Paints what is pending and closes the painter. Derived classes call it before their
    // device goes away.
    void terminarPintura();
    void cambiarTamano(int ancho, int alto);
    // The device is all white and nothing is pending: a limpiar needs to paint nothing. Any
    // drawing ends it.
    void marcarEnBlanco() { enBlanco_ = trazo_.vacio(); }
    // Whether filled dots may be stamped from prepared images: a raster device whose pixels
    // are the logical pixels.
    virtual bool sellarPuntos() const { return false; }
    // Whether filled dots are gathered along the run of lines they are met on and painted
    // after it, together: a document, where each painting is more of the file.
    virtual bool puntosEnTrazo() const { return false; }
    // Whether the device exists: an image may have been refused its memory.
    virtual bool dispositivoValido() const { return true; }
    // Whether the painting from now until the painter closes may run on the surface's thread.
    virtual bool pintarEnHilo() const { return false; }

  private:
    // What one drawing paints, as it waits for the surface's thread.
    struct Orden {
        enum class Clase : std::uint8_t {
            polilinea,   // puntos [desde, desde + cuantos) of the batch
            pixel,       // the pixel at a
            linea,       // from a to b
            blanco,      // the whole device white
            punto,       // a filled dot at a of the radius
            texto,       // textos[desde] at a
            rectangulo,  // the device pixels of r, in colorRelleno
            imagen,      // imagenes[desde] over the whole surface
        };
        explicit Orden(Clase clase_, Color color_ = negro, QPointF a_ = {}, QPointF b_ = {})
            : clase(clase_), color(color_), a(a_), b(b_) {}
        Clase clase;
        Color color;
        QPointF a;
        QPointF b;
        double radio = 0;
        std::size_t desde = 0;
        std::size_t cuantos = 0;
        QRect r;
        QColor colorRelleno;
    };
    struct Lote {
        std::vector<Orden> ordenes;
        std::vector<QPointF> puntos;
        std::vector<std::string> textos;
        std::vector<QImage> imagenes;
        bool vacio() const { return ordenes.empty(); }
        void vaciar();
    };

    // Opens the painter if needed: whether drawings can be painted.
    bool abrir();
    void vaciarTrazo();
    const QFont& fuente() const;
    // Paints the order now or queues it for the thread.
    void pintar(const Orden& orden);
    // Moves the painting to the thread after many drawings painted at once.
    void quizaHilo();
    // Paints on this thread: the painter is open and nothing is queued, or this is the
    // surface's own thread.
    void ejecutar(const Orden& orden, const Lote& lote);
    void pintarPolilinea(const QPointF* puntos, qsizetype cuantos, Color color);
    void pintarPunto(double X, double Y, double radio);
    void pintarTexto(QPointF en, const std::string& texto, Color color);
    // Hands the batch being filled to the thread (starting it at the first); false when no
    // thread could be started.
    bool enviar();
    // Returns when the thread has painted everything handed to it; std::bad_alloc when it
    // could not.
    void esperar();
    // Throws the thread's failure, once.
    void lanzarFallo();
    void trabajarHilo();
    bool enCajaSegura(QPointF p) const {
        return p.x() >= cajaSegura_.left() && p.x() <= cajaSegura_.right() &&
               p.y() >= cajaSegura_.top() && p.y() <= cajaSegura_.bottom();
    }

    int ancho_;
    int alto_;
    QRectF cajaSegura_;  // where coordinates are painted as they are, beyond it clipped first
    QPainter pintor_;
    bool abierto_ = false;  // the painter is open (begin and end are the caller's alone)
    bool enBlanco_ = false;
    QPointF actual_;
    Trazado trazado_;
    // Continuing lines not yet painted; as pieces, every sample (only points in line merge).
    TrazoSimplificado trazo_;
    Color colorTrazo_ = negro;
    // Filled dots not yet painted, of the outer radius radioPuntos_; as pieces, on the grid.
    QPainterPath puntos_;
    double radioPuntos_ = 0;
    // Filled dots of one radius, painted once for each position within a pixel (a twip
    // coordinate modulo 15) and then copied where a dot goes.
    double radioSellos_ = -1;
    std::array<QImage, twipsPorPixelEntero * twipsPorPixelEntero> sellos_;
    mutable std::optional<QFont> fuente_;  // taken from the application at the first text
    // Texts laid out once and drawn again at every redraw (the legend, most numbers), and
    // their sizes; emptied when they grow past a bound.
    mutable std::unordered_map<std::string, MedidaTexto> medidas_;
    std::unordered_map<std::string, QStaticText> textos_;  // the painting's own

    // The painting on the surface's thread: set when the painter opens for the painting until
    // it closes. Batches go to the thread in order; a bounded number wait, so a long drawing
    // holds little of itself in memory.
    bool enHilo_ = false;
    // Whether the surface was cleared for a whole picture since the painter opened, and the
    // drawings painted at once since then: a few drawings over a picture (the view's layers
    // alone) cost less at once than the hand-over to a thread.
    bool cuadroEntero_ = false;
    int directas_ = 0;
    Lote lote_;  // being filled
    std::thread hilo_;
    std::mutex mutex_;
    std::condition_variable hayTrabajo_;
    std::condition_variable hecho_;
    // Both hold at most that number of batches and never grow once the thread runs: handing
    // a batch over allocates nothing.
    std::vector<Lote> cola_;
    std::vector<Lote> libres_;
    bool trabajando_ = false;
    bool parar_ = false;
    // The thread could not paint for want of memory: the caller learns it as std::bad_alloc,
    // as if it had painted itself.
    bool sinMemoria_ = false;
};

// Where an image's pixels live: as Qt allocates them, or for a picture drawn once into a file,
// in huge pages where the system grants them (a hint it may ignore). A full-HD picture takes
// some 2 000 pages of 4 KB, each a fault that the kernel clears and counts, several times the
// cost of filling the picture white; in pages of 2 MB it takes four.
enum class MemoriaImagen { comun, paginasGrandes };

// Every byte 0xFF over the first `bytes` of a fresh buffer of `reservados` bytes in huge pages,
// a page at a time. On a virtual machine whose host has not backed them yet, a huge page takes
// milliseconds at its first write, and the next ones are then as slow: after a page slower
// than `lenta`, the rest goes in pages of 4 KB, which the host backs from memory at hand.
void llenarBlancoPaginasGrandes(unsigned char* datos, std::size_t bytes, std::size_t reservados,
                                std::chrono::nanoseconds lenta);

// The persistent image of a plot, sized in device pixels for HiDPI screens. Saved as PNG.
class SuperficieImagen : public SuperficiePintor {
  public:
    // Logical size in pixels; the ratio is device pixels per logical pixel.
    SuperficieImagen(int ancho, int alto, double proporcionDispositivo = 1,
                     MemoriaImagen memoria = MemoriaImagen::comun);
    ~SuperficieImagen() override;

    // What has been drawn so far.
    const QImage& imagen();
    // A new white image of the given logical size, at the same ratio or at another one (the
    // window moved to a screen of another scale).
    void redimensionar(int ancho, int alto);
    void redimensionar(int ancho, int alto, double proporcionDispositivo);
    bool guardar(const std::string& ruta, std::string& fallo) override;

  protected:
    QPaintDevice* dispositivo() override { return &imagen_; }
    bool sellarPuntos() const override { return imagen_.devicePixelRatio() == 1; }
    bool dispositivoValido() const override { return !imagen_.isNull(); }
    bool pintarEnHilo() const override;

  public:
    // Where the painting runs: on a thread of the surface's own when more than one core is
    // free (the default), always there, or at once on the caller's thread. The pixels are
    // the same either way. Taken when the painter next opens.
    enum class Hilo { segunNucleos, siempre, nunca };
    void fijarHilo(Hilo hilo) { modoHilo_ = hilo; }

  private:
    void nuevaImagen(int ancho, int alto, double proporcion);
    MemoriaImagen memoria_;
    QImage imagen_;
    Hilo modoHilo_ = Hilo::segunNucleos;
};

// An SVG document of the given size in pixels, drawn as the image would be and written small:
// the transform and the pen's width, caps and joins once for the whole document; each run of
// continuing lines of one colour one path, simplified as the image's; the filled dots met
// along a run, after it, as uses of one circle of their radius. A curve of a million samples
// is then some fifty bytes a sample; given its file (escribirEn), the document goes there a
// block at a time as it is drawn, so its memory stays that of a block.
class SuperficieSvg : public SuperficieArchivo {
  public:
    using Trazado = orv::Trazado;
    SuperficieSvg(int ancho, int alto, Trazado trazado = Trazado::pantalla);
    ~SuperficieSvg() override;

    void limpiar() override;
    double anchoDibujable() const override { return ancho_ * twipsPorPixel; }
    double altoDibujable() const override { return alto_ * twipsPorPixel; }
    double anchoExterior() const override { return anchoDibujable(); }
    double altoExterior() const override { return altoDibujable(); }
    int anchoPixeles() const override { return ancho_; }
    void fijarPuntoActual(double X, double Y) override;
    void linea(double X1, double Y1, double X2, double Y2, Color color) override;
    void lineaContinua(double X, double Y, Color color) override;
    void puntoRelleno(double X, double Y, double radio) override;
    void pintarImagen(const QImage& imagen) override;
    // As the image's, in the application's font; a text is an SVG text element in pixels.
    MedidaTexto medirTexto(std::string_view texto) const override;
    void texto(double X, double Y, std::string_view texto, Color color) override;
    void rectanguloRelleno(double X1, double Y1, double X2, double Y2, Color color,
                           double opacidad) override;

    // The document; ends the drawing. Only for a surface that does not write as it draws.
    QByteArray documento();
    bool guardar(const std::string& ruta, std::string& fallo) override;
    void escribirEn(const std::string& ruta) override;

    // How much of the document gathers before it goes to its file.
    static constexpr std::size_t bloqueEscritura = std::size_t{1} << 20;

  private:
    // Text that grows in place: a large block is enlarged by remapping its pages, not by
    // copying them, so a document of hundreds of megabytes is never held twice.
    class Texto {
      public:
        Texto() = default;
        Texto(const Texto&) = delete;
        Texto& operator=(const Texto&) = delete;
        ~Texto();
        void agregar(const char* datos, std::size_t largo);
        Texto& operator+=(std::string_view t) {
            agregar(t.data(), t.size());
            return *this;
        }
        Texto& operator+=(char c) {
            agregar(&c, 1);
            return *this;
        }
        std::size_t size() const { return largo_; }
        bool empty() const { return largo_ == 0; }
        void recortar(std::size_t largo) { largo_ = std::min(largo, largo_); }
        std::string_view vista() const { return {datos_, largo_}; }

      private:
        char* datos_ = nullptr;
        std::size_t largo_ = 0;
        std::size_t capacidad_ = 0;
    };

    // Writes the pending run into the open path of its colour (a new one if the colour
    // differs), leaving the path open for the runs and lines that follow in that colour.
    void vaciarTrazo();
    void abrirCamino(Color c, std::size_t elementos);
    void cerrarCamino();
    // The pending run, the path closed, then the run's dots.
    void vaciar();
    void terminar();
    // Sends the document so far to its file, once a block has gathered or when todo.
    void enviar(bool todo = false);
    void fallarEscritura();
    void numero(Texto& t, double v);
    // A coordinate inside a path: on the page's grid for a printed page.
    void coordenada(double v);
    void entero(Texto& t, long long v);
    void escribirPiezas(const QPolygonF& puntos);
    void color(Color c);

    int ancho_;
    int alto_;
    Trazado trazado_;
    QRectF cajaSegura_;
    Texto cuerpo_;              // the document so far, or what is not in its file yet
    std::size_t cabecera_ = 0;  // the document's bytes up to the drawing
    std::unique_ptr<EscrituraArchivo> escritura_;  // the file it goes to as it is drawn
    std::string rutaEscritura_;
    std::string falloEscritura_;  // why that file could not be written
    bool terminado_ = false;
    QPointF actual_;
    // For a page every sample is kept (a tolerance of 0 merges only points in line), and the
    // pieces are fitted when the run is written.
    TrazoSimplificado trazo_;
    Color colorTrazo_ = negro;
    Texto puntos_;            // the dots of the pending run
    double radioPuntos_ = 0;  // on a page: their outer radius, one for all
    std::size_t cuantosPuntos_ = 0;
    bool caminoAbierto_ = false;  // a path element whose "d" goes on, of colorCamino_
    Color colorCamino_ = negro;
    std::size_t elementosCamino_ = 0;      // its points so far
    std::vector<double> radios_;           // of the circles defined, the n-th named "dn"
    mutable std::optional<QFont> fuente_;  // taken from the application at the first text
};

// A one-page PDF document, a point of the page to a pixel. Its runs are pieces fitted to their
// samples, as a printed page's: within 1.2 twips, a twelfth of a pixel.
class SuperficiePdf : public SuperficiePintor {
  public:
    SuperficiePdf(int ancho, int alto);
    ~SuperficiePdf() override;
    // The document; ends the drawing.
    QByteArray documento();
    bool guardar(const std::string& ruta, std::string& fallo) override;

  protected:
    QPaintDevice* dispositivo() override { return &escritor_; }
    bool puntosEnTrazo() const override { return true; }

  private:
    QBuffer buffer_;
    QPdfWriter escritor_;
};

// A surface of the given logical size that saves in the given format.
std::unique_ptr<SuperficieArchivo> crearSuperficieArchivo(FormatoArchivo formato, int ancho,
                                                          int alto);

}  // namespace orv
