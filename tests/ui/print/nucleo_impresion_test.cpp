// SPDX-License-Identifier: GPL-3.0-or-later
// The print window's core with the fake printer: the page box and the centred copy, the drag
// with its bounds, where the plot lands on the page, the failures, captions and the hand-back.
#include "ui/print/nucleo_impresion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/impresora_falsa.h"
#include "apoyo/mensajes_falsos.h"
#include "apoyo/ventana_contada.h"
#include "programa/vista_entregada.h"
#include "ui/plot/superficie_grabadora.h"

namespace orv {

using prueba::MensajesFalsos;
namespace {

using prueba::ImpresoraFalsa;
using prueba::VentanaContada;

class VentanaImpresionFalsa : public VentanaImpresion {
  public:
    std::function<void()> alProcesarEventos;
    std::string falloCopia;  // mostrarCopia fails with it when not empty
    int eventos = 0, copias = 0, ocultada = 0;

    void procesarEventos() override {
        ++eventos;
        if (alProcesarEventos) alProcesarEventos();
    }
    bool mostrarCopia(Superficie&, std::string& fallo) override {
        ++copias;
        fallo = falloCopia;
        return falloCopia.empty();
    }
    void ocultar() override { ++ocultada; }
};

class RedibujoFalso : public RedibujoImpresion {
  public:
    bool puede = true;
    bool logra = true;
    std::vector<Superficie*> destinos;
    bool puedeRedibujar(const Superficie&) const override { return puede; }
    bool redibujar(Superficie& destino) override {
        destinos.push_back(&destino);
        destino.linea(0, 0, 100, 100, negro);
        return logra;
    }
};

// The plot window's hand-over: its view, its surface of 600 by 400 pixels and itself.
struct Banco {
    Programa programa;
    MensajesFalsos mensajes;
    ImpresoraFalsa impresora;
    VentanaImpresionFalsa ventana;
    VentanaContada grafico;
    SuperficieGrabadora superficie{9000, 6000};
    RedibujoFalso redibujo;
    NucleoImpresion nucleo;

    explicit Banco(const char* idioma = "ES", bool conRedibujo = false)
        : nucleo(programa, mensajes, impresora, ventana, conRedibujo ? &redibujo : nullptr) {
        programa.traduccion.idioma = idioma;
        nucleo.cargar();
        entregar();
    }

    // The plot's surface, or another one of another size.
    void entregar(Superficie* origen = nullptr) {
        Parametros& p = programa.parametros;
        p.clear();
        escribirVista(p, {-10, 10, -5, 5, 25, false});
        p.set(parametro::imprimir, origen ? origen : static_cast<Superficie*>(&superficie));
        p.set(parametro::llamador, static_cast<Ventana*>(&grafico));
        nucleo.activar();
    }

    // Drags the copy with the pointer from (100, 50) inside it to the point (x, y) of the
    // box's inner area.
    void soltarEn(double x, double y) {
        const Rectangulo c = nucleo.copia();
        nucleo.ratonAbajo(100, 50);
        nucleo.ratonMovido(x - c.izquierda, y - c.arriba, true);
        nucleo.ratonArriba(x - c.izquierda, y - c.arriba);
    }

    // The box stands for the page: the copy at `left` stands for left * page / outer width on
    // the page. The nearest and farthest the copy's corner may go along each side: the copy
    // inside the box, and the plot of the given printed size inside the printable area, which
    // starts at the page's margin.
    double izquierdaMinima() const {
        return impresora.medidas.izquierdaImprimible * nucleo.anchoExteriorCaja() /
               impresora.medidas.ancho;
    }
    double arribaMinima() const {
        return impresora.medidas.arribaImprimible * nucleo.altoExteriorCaja() /
               impresora.medidas.alto;
    }
    double izquierdaMaxima(double impreso) const {
        const MedidasPagina& m = impresora.medidas;
        const double W = nucleo.anchoExteriorCaja();
        return std::max(
            0.0, std::min(nucleo.anchoInteriorCaja() - nucleo.copia().ancho,
                          (m.izquierdaImprimible + m.anchoImprimible - impreso) * W / m.ancho));
    }
    double arribaMaxima(double impreso) const {
        const MedidasPagina& m = impresora.medidas;
        const double H = nucleo.altoExteriorCaja();
        return std::max(0.0,
                        std::min(nucleo.altoInteriorCaja() - nucleo.copia().alto,
                                 (m.arribaImprimible + m.altoImprimible - impreso) * H / m.alto));
    }
    // Where a copy at (left, top) prints in the printable area.
    double xImpresa(double izquierda) const {
        const MedidasPagina& m = impresora.medidas;
        return std::nearbyint(izquierda * m.ancho / nucleo.anchoExteriorCaja() -
                              m.izquierdaImprimible);
    }
    double yImpresa(double arriba) const {
        const MedidasPagina& m = impresora.medidas;
        return std::nearbyint(arriba * m.alto / nucleo.altoExteriorCaja() - m.arribaImprimible);
    }

    const ImpresoraFalsa::Dibujo& unicoDibujo() const {
        EXPECT_EQ(impresora.paginas.size(), 1u);
        EXPECT_EQ(impresora.paginas.at(0).size(), 1u);
        return impresora.paginas.at(0).at(0);
    }
};

TEST(VistaPrevia, FirstDisplayCentresACopySizedAsThePlotIsToThePage) {
    Banco b;
    const double W = b.nucleo.anchoExteriorCaja();
    const double H = b.nucleo.altoExteriorCaja();
    // The box stands for the Letter page: its longer side the box's side, the other in ratio.
    EXPECT_EQ(H, ladoCaja);
    EXPECT_NEAR(W / H, 12240.0 / 15840.0, twipsPorPixel / H);
    const Rectangulo c = b.nucleo.copia();
    EXPECT_NEAR(c.ancho / W, 9000.0 / 12240.0, 0.5 / W);
    EXPECT_NEAR(c.alto / H, 6000.0 / 15840.0, 0.5 / H);
    EXPECT_EQ(c.ancho, std::nearbyint(c.ancho));
    EXPECT_EQ(c.alto, std::nearbyint(c.alto));
    // Centred in the inner area, to the twip that the integer halves allow.
    EXPECT_NEAR(c.izquierda + c.ancho / 2, b.nucleo.anchoInteriorCaja() / 2, 1);
    EXPECT_NEAR(c.arriba + c.alto / 2, b.nucleo.altoInteriorCaja() / 2, 1);
    EXPECT_EQ(b.nucleo.marco(), c);
    EXPECT_FALSE(b.nucleo.marcoVisible());
    EXPECT_TRUE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
    EXPECT_FALSE(b.nucleo.mensajeVisible());
    EXPECT_EQ(b.ventana.copias, 1);
}

TEST(VistaPrevia, TheLabelReadsInitialisingWhileThePreviewIsBuilt) {
    for (const char* idioma : {"ES", "EN"}) {
        Banco b(idioma);
        std::vector<std::string> vistos;
        b.ventana.alProcesarEventos = [&] {
            EXPECT_TRUE(b.nucleo.mensajeVisible());
            EXPECT_FALSE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
            EXPECT_EQ(b.ventana.copias, 1) << "the label is drawn before the preview is built";
            vistos.emplace_back(b.nucleo.caption(controlImpresion::LblMensaje));
        };
        // A failed preview first, so that the label holds an error before the next activation.
        b.ventana.falloCopia = "x";
        b.entregar();
        b.ventana.falloCopia.clear();
        b.ventana.copias = 0;
        b.ventana.alProcesarEventos = [&] {
            vistos.emplace_back(b.nucleo.caption(controlImpresion::LblMensaje));
        };
        b.entregar();
        ASSERT_EQ(vistos.size(), 2u);
        const std::string esperado =
            std::string(idioma) == "ES" ? "Inicializando..." : "initializing...";
        EXPECT_EQ(vistos[0], esperado);
        EXPECT_EQ(vistos[1], esperado);
        EXPECT_FALSE(b.nucleo.mensajeVisible());
    }
}

TEST(VistaPrevia, FailureShowsItsTextAndLeavesPrintingDisabled) {
    struct Caso {
        const char* idioma;
        bool falloPagina;  // else the picture
        const char* causa;
        const char* esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES", true,  "No hay ninguna impresora instalada.",
         "Error: No se puede mostrar vista previa.\r\nCausa: No hay ninguna impresora instalada."},
        {"EN", true,  "No hay ninguna impresora instalada.",
         "Error: Cannot show preview.\r\nReason: No printer is installed."},
        {"EN", false, "El gráfico no tiene imagen.",
         "Error: Cannot show preview.\r\nReason: The graphic has no picture."},
        {"ES", true,  "paper jam", "Error: No se puede mostrar vista previa.\r\nCausa: paper jam"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco b(c.idioma);
        if (c.falloPagina)
            b.impresora.falloMedir = FalloImpresion{false, c.causa};
        else
            b.ventana.falloCopia = c.causa;
        b.entregar();
        EXPECT_EQ(b.nucleo.caption(controlImpresion::LblMensaje), c.esperado);
        EXPECT_TRUE(b.nucleo.mensajeVisible());
        EXPECT_FALSE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
        b.nucleo.imprimir();
        EXPECT_TRUE(b.impresora.paginas.empty());
        EXPECT_TRUE(b.mensajes.atenciones.empty());
    }
}

TEST(VistaPrevia, APageWithoutSizeIsAFailureNotADivisionByZero) {
    Banco b("EN");
    b.impresora.medidas = {0, 15840, 0, 15120};
    b.entregar();
    EXPECT_EQ(b.nucleo.caption(controlImpresion::LblMensaje),
              "Error: Cannot show preview.\r\nReason: The printer's page has no size.");
    EXPECT_FALSE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
}

TEST(Arrastre, TheDropTestsThePointerWithTheBoundsIncluded) {
    struct Caso {
        const char* donde;
        int x, y;  // 0 the box's left or top edge, 1 its right or bottom edge, 2 inside
        double mas;
        bool mueve;
    };
    // clang-format off
    const Caso casos[] = {
        {"right edge",         1, 2,  0, true},
        {"a twip past right",  1, 2,  1, false},
        {"left edge",          0, 2,  0, true},
        {"a twip past left",   0, 2, -1, false},
        {"bottom edge",        2, 1,  0, true},
        {"a twip past bottom", 2, 1,  1, false},
        {"top edge",           2, 0,  0, true},
        {"a twip past top",    2, 0, -1, false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco b;
        const Rectangulo centrada = b.nucleo.copia();
        const double W = b.nucleo.anchoInteriorCaja();
        const double H = b.nucleo.altoInteriorCaja();
        auto punto = [&](int lado, double fin, double medio) {
            return lado == 0 ? c.mas : lado == 1 ? fin + c.mas : medio;
        };
        const double x = punto(c.x, W, W / 3);
        const double y = punto(c.y, H, H / 3);
        b.soltarEn(x, y);
        const Rectangulo r = b.nucleo.copia();
        if (c.mueve) {
            // The grab point stays under the pointer, as far as the page allows.
            EXPECT_EQ(r.izquierda,
                      std::clamp(x - 100, b.izquierdaMinima(), b.izquierdaMaxima(9000)))
                << c.donde;
            EXPECT_EQ(r.arriba, std::clamp(y - 50, b.arribaMinima(), b.arribaMaxima(6000)))
                << c.donde;
            EXPECT_NE(r, centrada) << c.donde;
        } else {
            EXPECT_EQ(r, centrada) << c.donde;
        }
        EXPECT_EQ(r.ancho, centrada.ancho);
        EXPECT_FALSE(b.nucleo.marcoVisible()) << c.donde;
        EXPECT_EQ(b.nucleo.marco(), r) << c.donde;
        EXPECT_FALSE(b.nucleo.punteroArrastre()) << c.donde;
    }
}

TEST(Arrastre, TheOutlineFollowsThePointerOnlyInsideTheBoxWithAButtonHeld) {
    Banco b;
    const Rectangulo c = b.nucleo.copia();
    b.nucleo.ratonAbajo(100, 50);
    EXPECT_TRUE(b.nucleo.marcoVisible());
    EXPECT_TRUE(b.nucleo.punteroArrastre());
    b.nucleo.ratonMovido(400, 80, true);
    EXPECT_EQ(b.nucleo.marco().izquierda, c.izquierda + 300);
    EXPECT_EQ(b.nucleo.marco().arriba, c.arriba + 30);
    EXPECT_EQ(b.nucleo.marco().ancho, c.ancho);
    // Outside the box, and without a button, the outline stays where it was.
    const Rectangulo antes = b.nucleo.marco();
    b.nucleo.ratonMovido(b.nucleo.anchoInteriorCaja() - c.izquierda + 1, 80, true);
    EXPECT_EQ(b.nucleo.marco(), antes);
    b.nucleo.ratonMovido(500, 90, false);
    EXPECT_EQ(b.nucleo.marco(), antes);
    // The copy itself moves only on the drop.
    EXPECT_EQ(b.nucleo.copia(), c);
    b.nucleo.ratonArriba(400, 80);
    EXPECT_EQ(b.nucleo.copia().izquierda, c.izquierda + 300);
}

TEST(Arrastre, AReleaseWithoutAPressMovesNothing) {
    Banco b;
    const Rectangulo c = b.nucleo.copia();
    b.nucleo.ratonArriba(10, 10);
    b.nucleo.ratonMovido(400, 80, true);
    EXPECT_EQ(b.nucleo.copia(), c);
    EXPECT_EQ(b.nucleo.marco(), c);
}

TEST(Arrastre, TheArrowKeysMoveTheCopyWhileThePlotStaysInsideThePage) {
    Banco b;
    const Rectangulo c = b.nucleo.copia();
    b.nucleo.moverCopia(15, -150);
    EXPECT_EQ(b.nucleo.copia().izquierda, c.izquierda + 15);
    EXPECT_EQ(b.nucleo.copia().arriba, c.arriba - 150);
    EXPECT_EQ(b.nucleo.marco(), b.nucleo.copia());
    // Onto the printable area's left edge, then one step beyond: the copy stays on the edge.
    const double izquierda = b.izquierdaMinima();
    ASSERT_GT(izquierda, 0);
    b.nucleo.moverCopia(izquierda - b.nucleo.copia().izquierda, 0);
    EXPECT_EQ(b.nucleo.copia().izquierda, izquierda);
    b.nucleo.moverCopia(-15, 0);
    EXPECT_EQ(b.nucleo.copia().izquierda, izquierda);
    // Down to where the plot's bottom edge meets the printable area's, and no further.
    const double abajo = b.arribaMaxima(6000);
    b.nucleo.moverCopia(0, abajo - 15 - b.nucleo.copia().arriba);
    EXPECT_EQ(b.nucleo.copia().arriba, abajo - 15);
    b.nucleo.moverCopia(0, 150);
    EXPECT_EQ(b.nucleo.copia().arriba, abajo);
    b.nucleo.moverCopia(0, 15);
    EXPECT_EQ(b.nucleo.copia().arriba, abajo);
    // Dropped past the left edge (the pointer still in the box), the copy stays on it.
    b.soltarEn(100 - 20, 300);
    EXPECT_EQ(b.nucleo.copia().izquierda, izquierda);
    EXPECT_EQ(b.nucleo.copia().arriba, 250);
    b.nucleo.moverCopia(-15, 15);
    EXPECT_EQ(b.nucleo.copia().izquierda, izquierda);
    EXPECT_EQ(b.nucleo.copia().arriba, 250 + 15);
    b.nucleo.moverCopia(15, 0);
    EXPECT_EQ(b.nucleo.copia().izquierda, izquierda + 15);
    // Not while the mouse drags, nor without a preview.
    const Rectangulo antes = b.nucleo.copia();
    b.nucleo.ratonAbajo(10, 10);
    b.nucleo.moverCopia(15, 0);
    EXPECT_EQ(b.nucleo.copia(), antes);
    b.nucleo.ratonArriba(10, 10);
    b.impresora.falloMedir = FalloImpresion{false, "x"};
    b.entregar();
    const Rectangulo fallida = b.nucleo.copia();
    b.nucleo.moverCopia(15, 0);
    EXPECT_EQ(b.nucleo.copia(), fallida);
}

// The box is the page: a copy dropped on its top left corner stops where the printable area
// begins, the margins in from the corner, and prints at the printable area's top left.
TEST(Imprimir, TheTopLeftCornerOfTheBoxPrintsAtThePrintableAreasTopLeft) {
    Banco b;
    b.soltarEn(100, 50);
    ASSERT_EQ(b.nucleo.copia().izquierda, b.izquierdaMinima());
    ASSERT_EQ(b.nucleo.copia().arriba, b.arribaMinima());
    b.nucleo.imprimir();
    const auto& d = b.unicoDibujo();
    EXPECT_EQ(d.imagen, &b.superficie);
    // At the plot's size on screen: its inner size.
    EXPECT_EQ(d.destino, (RectanguloPagina{0, 0, 9000, 6000}));
    EXPECT_TRUE(b.mensajes.atenciones.empty());
}

TEST(Imprimir, WithoutADragThePlotLandsAboutInTheMiddle) {
    Banco b;
    b.nucleo.imprimir();
    const auto& d = b.unicoDibujo();
    const double PW = b.impresora.medidas.anchoImprimible;
    const double PH = b.impresora.medidas.altoImprimible;
    const Rectangulo c = b.nucleo.copia();
    EXPECT_EQ(d.destino.x, b.xImpresa(c.izquierda));
    EXPECT_EQ(d.destino.y, b.yImpresa(c.arriba));
    EXPECT_NEAR(d.destino.x + 4500, PW / 2, PW / 20);
    EXPECT_NEAR(d.destino.y + 3000, PH / 2, PH / 20);
    EXPECT_EQ(d.destino.ancho, 9000);
    EXPECT_EQ(d.destino.alto, 6000);
}

TEST(Imprimir, APositionHalfwayBetweenTwoTwipsGoesToTheEvenOne) {
    // A printable width of twice the box's outer width: a quarter twip in the box is half a
    // twip on the page.
    struct Caso {
        double izquierda;
        double x;
    };
    const Caso casos[] = {{1.25, 2}, {1.75, 4}, {2.25, 4}, {0.25, 0}};
    for (const Caso& c : casos) {
        Banco b;
        // A plot narrow enough for that printable width.
        SuperficieGrabadora estrecha(3000, 2000);
        b.impresora.medidas.izquierdaImprimible = b.impresora.medidas.arribaImprimible = 0;
        b.entregar(&estrecha);
        b.impresora.medidas.ancho = b.impresora.medidas.anchoImprimible =
            2 * b.nucleo.anchoExteriorCaja();
        b.soltarEn(100 + c.izquierda, 50);
        ASSERT_EQ(b.nucleo.copia().izquierda, c.izquierda);
        b.nucleo.imprimir();
        EXPECT_EQ(b.unicoDibujo().destino.x, c.x) << c.izquierda;
    }
}

TEST(Imprimir, APlotLargerThanThePrintableAreaIsScaledDownToFitItKeepingItsAspect) {
    struct Caso {
        const char* nombre;
        double ancho, alto;  // the plot's size on screen
        double escala;       // on Letter, printable 11520 by 15120
    };
    // clang-format off
    const Caso casos[] = {
        {"fits",                         9000,  6000,  1},
        {"exactly the printable area",   11520, 15120, 1},
        {"nearly as wide: fits",         11400, 3000,  1},
        {"wider",                        14280, 8775,  11520.0 / 14280},
        {"taller",                       6000,  20000, 15120.0 / 20000},
        {"wider and taller, width rules", 30000, 30000, 11520.0 / 30000},
        {"wider and taller, height rules", 12000, 30240, 0.5},
    };
    // clang-format on
    for (const Caso& c : casos) {
        for (const bool redibujo : {false, true}) {
            Banco b("ES", redibujo);
            SuperficieGrabadora plot(c.ancho, c.alto);
            b.entregar(&plot);
            ASSERT_TRUE(b.nucleo.habilitado(controlImpresion::cmdImprimir)) << c.nombre;
            EXPECT_DOUBLE_EQ(b.nucleo.escala(), c.escala) << c.nombre;
            // The preview's copy is the printed plot to the page's scale, its aspect kept.
            const Rectangulo copia = b.nucleo.copia();
            const double W = b.nucleo.anchoExteriorCaja();
            EXPECT_NEAR(copia.ancho, c.ancho * c.escala * W / b.impresora.medidas.ancho, 0.5)
                << c.nombre;
            // (The box's sides are whole pixels, so its aspect is the page's to a pixel.)
            EXPECT_NEAR(copia.ancho / copia.alto, c.ancho / c.alto, c.ancho / c.alto / 200)
                << c.nombre;
            // Wherever it is dropped, the page shows the whole plot.
            const double PW = b.impresora.medidas.anchoImprimible;
            const double PH = b.impresora.medidas.altoImprimible;
            const double Wi = b.nucleo.anchoInteriorCaja(), Hi = b.nucleo.altoInteriorCaja();
            const std::pair<double, double> puntos[] = {
                {-1, -1}, {0, 0}, {Wi, Hi}, {Wi, 0}, {0, Hi}, {Wi / 2, Hi / 2}, {100, 50}};
            for (const auto& [x, y] : puntos) {
                if (x >= 0) b.soltarEn(x, y);  // else the centred copy
                b.nucleo.imprimir();
                ASSERT_FALSE(b.impresora.paginas.empty());
                const ImpresoraFalsa::Dibujo& d = b.impresora.paginas.back().at(0);
                const RectanguloPagina& r = d.destino;
                EXPECT_DOUBLE_EQ(r.ancho, c.ancho * c.escala) << c.nombre << " " << x << "," << y;
                EXPECT_DOUBLE_EQ(r.alto, c.alto * c.escala) << c.nombre << " " << x << "," << y;
                EXPECT_GE(r.x, 0) << c.nombre << " " << x << "," << y;
                EXPECT_GE(r.y, 0) << c.nombre << " " << x << "," << y;
                EXPECT_LE(r.x + r.ancho, PW) << c.nombre << " " << x << "," << y;
                EXPECT_LE(r.y + r.alto, PH) << c.nombre << " " << x << "," << y;
                // The copy stays inside the box.
                const Rectangulo k = b.nucleo.copia();
                EXPECT_GE(k.izquierda, 0) << c.nombre;
                EXPECT_GE(k.arriba, 0) << c.nombre;
                EXPECT_LE(k.izquierda + k.ancho, Wi) << c.nombre;
                EXPECT_LE(k.arriba + k.alto, Hi) << c.nombre;
                if (redibujo) {
                    // Drawn at its size on screen, for the printer to scale into the rectangle.
                    ASSERT_NE(d.dibujo, nullptr);
                    EXPECT_EQ(d.dibujo->anchoDibujable(), c.ancho) << c.nombre;
                    EXPECT_EQ(d.dibujo->altoDibujable(), c.alto) << c.nombre;
                } else {
                    EXPECT_EQ(d.imagen, &plot) << c.nombre;
                }
            }
        }
    }
}

// The page box shows the page: the copy is the printed rectangle at the box's scale and stands
// where the plot lands on the page, margins included, wherever it is dropped.
TEST(Imprimir, ThePreviewAndThePageAgreeOnTheRectangleItsScaleAndItsPlace) {
    struct Caso {
        const char* nombre;
        MedidasPagina pagina;
        double ancho, alto;  // the plot on screen
    };
    // clang-format off
    const Caso casos[] = {
        {"Letter, quarter-inch margins",   {12240, 15840, 11520, 15120, 360, 360},   9000, 6000},
        {"uneven margins",                 {12240, 15840, 10080, 13320, 1440, 1080}, 9000, 6000},
        {"landscape",                      {15840, 12240, 15120, 11520, 360, 360},   9000, 6000},
        {"a wide plot scaled to fit",      {12240, 15840, 11520, 15120, 360, 360},   30000, 9000},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.impresora.medidas = c.pagina;
        SuperficieGrabadora plot(c.ancho, c.alto);
        b.entregar(&plot);
        const double W = b.nucleo.anchoExteriorCaja();
        const double H = b.nucleo.altoExteriorCaja();
        const double kx = c.pagina.ancho / W;  // page twips per box twip
        const double ky = c.pagina.alto / H;
        const double Wi = b.nucleo.anchoInteriorCaja(), Hi = b.nucleo.altoInteriorCaja();
        const std::pair<double, double> puntos[] = {
            {-1, -1}, {100, 50}, {Wi, Hi}, {Wi / 2, Hi / 3}, {Wi / 3, Hi / 2}};
        for (const auto& [x, y] : puntos) {
            if (x >= 0) b.soltarEn(x, y);  // else the centred copy
            b.nucleo.imprimir();
            const RectanguloPagina& r = b.impresora.paginas.back().at(0).destino;
            const Rectangulo k = b.nucleo.copia();
            // The same rectangle at the same scale: the copy's sides are the printed ones, to
            // the whole box twip they are rounded to.
            EXPECT_NEAR(k.ancho * kx, r.ancho, kx) << x << "," << y;
            EXPECT_NEAR(k.alto * ky, r.alto, ky) << x << "," << y;
            // In the same place on the page, to the twip.
            EXPECT_NEAR(k.izquierda * kx, c.pagina.izquierdaImprimible + r.x, 0.5) << x << "," << y;
            EXPECT_NEAR(k.arriba * ky, c.pagina.arribaImprimible + r.y, 0.5) << x << "," << y;
            // Inside the box and inside the printable area.
            EXPECT_GE(k.izquierda, 0);
            EXPECT_LE(k.izquierda + k.ancho, Wi);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.ancho, c.pagina.anchoImprimible);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.y + r.alto, c.pagina.altoImprimible);
        }
    }
}

// Printing into a file says where the page went, and a file printed earlier is replaced only
// when the user says so; the print dialog, which asks about its own file, prints at once.
TEST(Imprimir, IntoAFileItSaysWhereThePageWentAndAsksBeforeReplacingIt) {
    for (const char* idioma : {"ES", "EN"}) {
        SCOPED_TRACE(idioma);
        const bool es = std::string(idioma) == "ES";
        CarpetaTemporal carpeta;
        const std::string pdf = (carpeta / "grafico.pdf").string();
        Banco b(idioma);
        const std::string dicho = es ? "La página se imprimió en el archivo " + pdf + "."
                                     : "The page was printed to the file " + pdf + ".";
        const std::string pregunta =
            es ? "Ya se imprimió una página en el archivo " + pdf + ". ¿Desea reemplazarla?"
               : "A page was printed to the file " + pdf + " before. Do you want to replace it?";
        // A printer: nothing to say.
        b.nucleo.imprimir();
        EXPECT_EQ(b.impresora.paginas.size(), 1u);
        EXPECT_TRUE(b.mensajes.mudo());
        // Into a file: where the page went.
        b.impresora.archivo = pdf;
        b.nucleo.imprimir();
        EXPECT_EQ(b.impresora.paginas.size(), 2u);
        EXPECT_EQ(b.mensajes.informaciones, std::vector<std::string>{dicho});
        EXPECT_TRUE(b.mensajes.preguntas.empty()) << "a file not printed before is not asked about";
        escribirBytes(pdf, "%PDF");  // what the printer wrote
        // Again: asked first; Cancel prints nothing.
        b.mensajes.respuesta = false;
        b.nucleo.imprimir();
        ASSERT_EQ(b.mensajes.preguntas.size(), 1u);
        EXPECT_EQ(b.mensajes.preguntas[0].texto, pregunta);
        EXPECT_EQ(b.impresora.paginas.size(), 2u);
        EXPECT_EQ(b.mensajes.informaciones.size(), 1u);
        // OK replaces it.
        b.mensajes.respuesta = true;
        b.nucleo.imprimir();
        EXPECT_EQ(b.mensajes.preguntas.size(), 2u);
        EXPECT_EQ(b.impresora.paginas.size(), 3u);
        EXPECT_EQ(b.mensajes.informaciones, (std::vector<std::string>{dicho, dicho}));
        // Removed meanwhile: nothing to replace, nothing asked.
        std::filesystem::remove(pdf);
        b.nucleo.imprimir();
        EXPECT_EQ(b.mensajes.preguntas.size(), 2u);
        EXPECT_EQ(b.impresora.paginas.size(), 4u);
        // The dialog chose the file again: printed at once, said, not asked.
        escribirBytes(pdf, "%PDF");
        b.impresora.elecciones = {true};
        b.nucleo.elegirImpresora();
        EXPECT_EQ(b.mensajes.preguntas.size(), 2u);
        EXPECT_EQ(b.impresora.paginas.size(), 5u);
        EXPECT_EQ(b.mensajes.informaciones.size(), 4u);
        // A failed page says nothing of a file.
        b.impresora.archivo = (carpeta / "otro.pdf").string();
        b.impresora.falloTerminar = FalloImpresion{false, "disco lleno"};
        b.nucleo.imprimir();
        EXPECT_EQ(b.mensajes.informaciones.size(), 4u);
        EXPECT_EQ(b.mensajes.atenciones.size(), 1u);
    }
}

TEST(Imprimir, TwoPressesPrintTwoPagesAndTheWindowStays) {
    Banco b;
    b.soltarEn(300, 200);
    const Rectangulo c = b.nucleo.copia();
    b.nucleo.imprimir();
    b.nucleo.imprimir();
    ASSERT_EQ(b.impresora.paginas.size(), 2u);
    EXPECT_EQ(b.impresora.paginas[0].at(0).destino, b.impresora.paginas[1].at(0).destino);
    EXPECT_EQ(b.nucleo.copia(), c);
    EXPECT_EQ(b.ventana.ocultada, 0);
    EXPECT_EQ(b.grafico.mostrada, 0);
}

TEST(Imprimir, FailuresShowTheirTextInTheAttentionBoxAndChangeNothing) {
    enum class Etapa { medir, dibujar, terminar };
    struct Caso {
        const char* idioma;
        Etapa etapa;
        FalloImpresion fallo;
        const char* esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"ES", Etapa::terminar, {true, ""},            "Trabajo de impresión cancelado."},
        {"EN", Etapa::terminar, {true, "ignored"},     "Impression job canceled."},
        {"ES", Etapa::dibujar,  {true, ""},            "Trabajo de impresión cancelado."},
        {"ES", Etapa::terminar, {false, "sin papel"},  "No se puede imprimir.\r\nCausa: sin papel"},
        {"EN", Etapa::dibujar,  {false, "sin papel"},  "Cannot print.\r\nReason: sin papel"},
        {"EN", Etapa::medir,    {false, "offline"},    "Cannot print.\r\nReason: offline"},
        // The platform's description is shown as it comes, not translated again.
        {"EN", Etapa::terminar, {false, "No se puede imprimir."},
         "Cannot print.\r\nReason: No se puede imprimir."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco b(c.idioma);
        const Rectangulo copia = b.nucleo.copia();
        (c.etapa == Etapa::medir     ? b.impresora.falloMedir
         : c.etapa == Etapa::dibujar ? b.impresora.falloDibujar
                                     : b.impresora.falloTerminar) = c.fallo;
        b.nucleo.imprimir();
        ASSERT_EQ(b.mensajes.atenciones.size(), 1u) << c.esperado;
        EXPECT_EQ(b.mensajes.atenciones[0], c.esperado);
        EXPECT_TRUE(b.impresora.paginas.empty());
        EXPECT_EQ(b.nucleo.copia(), copia);
        EXPECT_TRUE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
        EXPECT_EQ(b.ventana.ocultada, 0);
    }
}

TEST(Imprimir, DrawsThePlotAgainWhenItCanAndThePictureOtherwise) {
    {
        Banco b("ES", true);
        b.nucleo.imprimir();
        const auto& d = b.unicoDibujo();
        EXPECT_EQ(d.imagen, nullptr);
        ASSERT_NE(d.dibujo, nullptr);
        ASSERT_EQ(b.redibujo.destinos.size(), 1u);
        EXPECT_EQ(b.redibujo.destinos[0], d.dibujo.get());
        EXPECT_EQ(d.dibujo->anchoDibujable(), 9000);
        EXPECT_EQ(d.dibujo->altoDibujable(), 6000);
        EXPECT_EQ(d.dibujo->trazos().size(), 1u);
    }
    {
        // A drawing stopped early is printed as the picture it is.
        Banco b("ES", true);
        b.redibujo.puede = false;
        b.nucleo.imprimir();
        EXPECT_EQ(b.unicoDibujo().imagen, &b.superficie);
        EXPECT_TRUE(b.redibujo.destinos.empty());
    }
    {
        // A drawing that fails on the page is covered by the picture.
        Banco b("ES", true);
        b.redibujo.logra = false;
        b.nucleo.imprimir();
        ASSERT_EQ(b.impresora.paginas.size(), 1u);
        ASSERT_EQ(b.impresora.paginas[0].size(), 2u);
        EXPECT_NE(b.impresora.paginas[0][0].dibujo, nullptr);
        EXPECT_EQ(b.impresora.paginas[0][1].imagen, &b.superficie);
        EXPECT_EQ(b.impresora.paginas[0][1].destino, b.impresora.paginas[0][0].destino);
    }
}

TEST(Impresora, AChoicePrintsWithTheCopyWhereItWasDroppedOnThePage) {
    Banco b;
    b.soltarEn(300, 200);
    const Rectangulo movida = b.nucleo.copia();
    b.impresora.elecciones = {false, true, true};
    // Cancelled: nothing changes, nothing is printed.
    b.nucleo.elegirImpresora();
    EXPECT_EQ(b.impresora.dialogos, 1);
    EXPECT_EQ(b.nucleo.copia(), movida);
    EXPECT_TRUE(b.impresora.paginas.empty());
    // Another printer with the same page (a PDF file, say): the copy stays to the twip and
    // the page is printed at once where it stands.
    b.nucleo.elegirImpresora();
    EXPECT_EQ(b.impresora.dialogos, 2);
    EXPECT_EQ(b.nucleo.copia(), movida);
    const auto& d = b.unicoDibujo();
    EXPECT_EQ(d.destino.x, b.xImpresa(movida.izquierda));

    // A landscape page: the box turns, the copy takes its size for that page and keeps its
    // place relative to the page.
    const double anchoAntes = b.nucleo.anchoInteriorCaja();
    b.impresora.medidasElegidas = MedidasPagina{15840, 12240, 15120, 11520};
    b.nucleo.elegirImpresora();
    EXPECT_EQ(b.nucleo.anchoExteriorCaja(), ladoCaja);
    EXPECT_LT(b.nucleo.altoExteriorCaja(), ladoCaja);
    const Rectangulo c = b.nucleo.copia();
    EXPECT_NEAR(c.ancho / ladoCaja, 9000.0 / 15840.0, 0.5 / ladoCaja);
    EXPECT_DOUBLE_EQ(c.izquierda / b.nucleo.anchoInteriorCaja(), movida.izquierda / anchoAntes);
    EXPECT_EQ(b.nucleo.marco(), c);
    EXPECT_EQ(b.impresora.paginas.size(), 2u);
    // "&Imprimir" prints on the chosen printer from then on.
    b.nucleo.imprimir();
    EXPECT_EQ(b.impresora.paginas.size(), 3u);
}

TEST(Impresora, AChoiceMendsAPreviewThatHadFailed) {
    Banco b;
    b.impresora.falloMedir = FalloImpresion{false, "No hay ninguna impresora instalada."};
    b.entregar();
    ASSERT_FALSE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
    b.impresora.falloMedir.reset();
    b.impresora.elecciones = {true};
    b.nucleo.elegirImpresora();
    EXPECT_TRUE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
    EXPECT_FALSE(b.nucleo.mensajeVisible());
    EXPECT_EQ(b.impresora.paginas.size(), 1u);
}

TEST(Cerrar, HidesAndShowsThePlotWindowWithItsViewStillInParametros) {
    Banco b;
    b.soltarEn(300, 200);
    b.nucleo.imprimir();
    b.nucleo.cerrar();
    EXPECT_EQ(b.ventana.ocultada, 1);
    EXPECT_EQ(b.grafico.mostrada, 1);
    // The plot window reads its view back from the map.
    ASSERT_NE(b.programa.parametros.find(parametro::xf), nullptr);
    EXPECT_EQ(std::get<double>(*b.programa.parametros.find(parametro::xf)), 10.0);
    EXPECT_EQ(std::get<double>(*b.programa.parametros.find(parametro::definicion)), 25.0);
}

TEST(Activar, WithoutASurfaceToPrintTheWindowHidesAndItsCallerShows) {
    Banco b;
    b.programa.parametros.clear();
    b.programa.parametros.set(parametro::llamador, static_cast<Ventana*>(&b.grafico));
    b.nucleo.activar();
    EXPECT_EQ(b.ventana.ocultada, 1);
    EXPECT_EQ(b.grafico.mostrada, 1);
    EXPECT_FALSE(b.nucleo.habilitado(controlImpresion::cmdImprimir));
    b.nucleo.imprimir();
    EXPECT_TRUE(b.impresora.paginas.empty());
    // A null surface is no surface either.
    b.programa.parametros.set(parametro::imprimir, static_cast<Superficie*>(nullptr));
    b.nucleo.activar();
    EXPECT_EQ(b.ventana.ocultada, 2);
}

TEST(Captions, BothLanguagesAndBackAndNothingForAnotherLanguage) {
    namespace C = controlImpresion;
    struct Caso {
        std::string_view control;
        const char* es;
        const char* en;
    };
    // clang-format off
    const Caso casos[] = {
        {C::frmImprimir,    "Imprimir Gráfico", "Print graphics"},
        {C::cmdImprimir,    "&Imprimir",        "&Print"},
        {C::cmdSalir,       "&Cerrar",          "&Close"},
        {C::FraVistaPrevia, "Vista Previa",     "Preview"},
        {C::cmdImpresora,   "Impre&sora...",    "P&rinter..."},
    };
    // clang-format on
    Banco b("ES");
    auto comprobar = [&](bool espanol) {
        for (const Caso& c : casos) EXPECT_EQ(b.nucleo.caption(c.control), espanol ? c.es : c.en);
    };
    comprobar(true);
    b.programa.traduccion.idioma = "EN";
    b.entregar();
    comprobar(false);
    // Back to Spanish: the captions follow again.
    b.programa.traduccion.idioma = "ES";
    b.entregar();
    comprobar(true);
    b.programa.traduccion.idioma = "EN";
    b.entregar();
    b.programa.traduccion.idioma = "XX";
    b.entregar();
    comprobar(false);
    b.nucleo.aplicarIdiomaImpresion();
    comprobar(false);
}

TEST(Controles, EveryNameIsKnownAndAnUnknownNameIsAFaultOfTheProgram) {
    Banco b;
    for (std::string_view c : controlImpresion::todos) {
        EXPECT_NO_THROW(b.nucleo.caption(c)) << c;
        EXPECT_TRUE(b.nucleo.habilitado(c) || c == controlImpresion::cmdImprimir) << c;
    }
    for (const Leyenda& c : captionsImpresion())
        EXPECT_FALSE(b.nucleo.caption(c.control).empty()) << c.control;
    EXPECT_THROW(b.nucleo.caption("cmdImprimirr"), std::logic_error);
    EXPECT_THROW(b.nucleo.habilitado("CmdImprimir"), std::logic_error);
    EXPECT_THROW(captionImpresion("", "ES"), std::logic_error);
    EXPECT_EQ(captionImpresion(controlImpresion::cmdSalir, "XX"), std::nullopt);
    EXPECT_EQ(captionImpresion(controlImpresion::Picture2, "ES"), "");
    EXPECT_EQ(tooltipCaja, "Puede arrastrar y soltar el gráfico en la posición que desee");
}

}  // namespace
}  // namespace orv
