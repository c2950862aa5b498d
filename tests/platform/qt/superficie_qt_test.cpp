// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt surfaces: where the pixels land, HiDPI, order of drawing, far coordinates, and the
// SVG and PDF documents.
#include "platform/qt/superficie_qt.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/contenido_pdf.h"
#include "apoyo/desvio_trazo.h"
#include "engine/evaluador.h"
#include "files/escritura_limitada.h"
#include "model/tabla_graficos.h"
#include "ui/plot/nucleo_grafico.h"

namespace orv {
namespace {

constexpr Color rojo = 255;
constexpr Color azul = 16711680;
const QRgb blancoRgb = qRgb(255, 255, 255);
const QRgb rojoRgb = qRgb(255, 0, 0);
const QRgb azulRgb = qRgb(0, 0, 255);
const QRgb negroRgb = qRgb(0, 0, 0);

QRgb en(const QImage& imagen, int x, int y) {
    return imagen.pixel(x, y) | 0xFF000000u;
}

TEST(SuperficieImagen, LinesAreOnePixelWideAndCrispOnTheirPixels) {
    for (const double proporcion : {1.0, 2.0}) {
        SCOPED_TRACE(proporcion);
        SuperficieImagen s(40, 20, proporcion);
        EXPECT_EQ(s.anchoDibujable(), 600);
        EXPECT_EQ(s.altoDibujable(), 300);
        EXPECT_EQ(s.anchoPixeles(), 40);
        s.limpiar();
        s.linea(300, 0, 300, 300, rojo);  // pixel column 20
        s.linea(0, 75, 600, 75, azul);    // pixel row 5
        const QImage& imagen = s.imagen();
        const int d = static_cast<int>(proporcion);
        ASSERT_EQ(imagen.width(), 40 * d);
        ASSERT_EQ(imagen.height(), 20 * d);
        for (int y : {0, 10, 19}) {
            for (int k = 0; k < d; ++k) EXPECT_EQ(en(imagen, 20 * d + k, y * d), rojoRgb) << y;
            EXPECT_EQ(en(imagen, 20 * d - 1, y * d), blancoRgb) << y;
            EXPECT_EQ(en(imagen, 21 * d, y * d), blancoRgb) << y;
        }
        for (int x : {0, 10, 39}) {
            for (int k = 0; k < d; ++k) EXPECT_EQ(en(imagen, x * d, 5 * d + k), azulRgb) << x;
            EXPECT_EQ(en(imagen, x * d, 5 * d - 1), blancoRgb) << x;
            EXPECT_EQ(en(imagen, x * d, 6 * d), blancoRgb) << x;
        }
    }
}

TEST(SuperficieImagen, ContinuingLinesKeepTheirOrderWithOtherDrawing) {
    SuperficieImagen s(40, 20);
    s.limpiar();
    // A single dot: a continuing line to the current point itself.
    s.fijarPuntoActual(45, 45);
    s.lineaContinua(45, 45, azul);
    // A polyline in red, then a black dot over its middle, then the polyline goes on in blue.
    s.fijarPuntoActual(150, 150);
    s.lineaContinua(300, 150, rojo);
    s.lineaContinua(450, 150, rojo);
    s.puntoRelleno(300, 150, 20);
    s.lineaContinua(450, 270, azul);
    const QImage& imagen = s.imagen();
    EXPECT_EQ(en(imagen, 3, 3), azulRgb);
    EXPECT_EQ(en(imagen, 2, 3), blancoRgb);
    EXPECT_EQ(en(imagen, 4, 3), blancoRgb);
    EXPECT_EQ(en(imagen, 14, 10), rojoRgb);
    EXPECT_EQ(en(imagen, 20, 10), negroRgb) << "the dot is drawn over the line before it";
    EXPECT_EQ(en(imagen, 30, 14), azulRgb);
    // Clearing leaves nothing.
    s.limpiar();
    const QImage& limpia = s.imagen();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(en(limpia, x, y), blancoRgb) << x << "," << y;
}

// A picture for a file may live in huge pages: the same drawing lands on the same pixels,
// above and below the size where they are asked for, and at a width of odd bytes a row.
TEST(SuperficieImagen, HugePagesHoldTheSamePixels) {
    for (const QSize tamano : {QSize(40, 20), QSize(1001, 1049), QSize(1920, 1080)}) {
        SCOPED_TRACE(tamano.width());
        SuperficieImagen comun(tamano.width(), tamano.height());
        SuperficieImagen grandes(tamano.width(), tamano.height(), 1, MemoriaImagen::paginasGrandes);
        for (SuperficieImagen* s : {&comun, &grandes}) {
            const double w = s->anchoDibujable();
            const double h = s->altoDibujable();
            s->limpiar();
            s->linea(0, 0, w - 15, h - 15, rojo);
            s->fijarPuntoActual(0, h / 2);
            for (int i = 1; i <= 50; ++i) s->lineaContinua(w * i / 50, h / 2 + 80 * (i % 3), azul);
            s->puntoRelleno(w / 3, h / 3, 40);
            s->rectanguloRelleno(w / 2, 0, w, h / 4, rojo, 0.5);
        }
        const QImage& a = comun.imagen();
        const QImage& b = grandes.imagen();
        ASSERT_EQ(b.size(), tamano);
        EXPECT_EQ(en(b, 0, tamano.height() - 1), blancoRgb);
        EXPECT_EQ(en(b, tamano.width() - 1, tamano.height() - 1),
                  en(a, tamano.width() - 1, tamano.height() - 1));
        EXPECT_NE(en(b, tamano.width() - 1, tamano.height() - 1), blancoRgb)
            << "the line reaches the last pixel";
        EXPECT_TRUE(a == b);
    }
}

// The white of a picture in huge pages, page by page or, after a slow page, the rest in parts
// on several threads: every byte asked for is written, and none past them.
TEST(SuperficieImagen, HugePagesAreWhiteWhicheverWayTheyAreWritten) {
    constexpr std::size_t pagina = std::size_t{1} << 21;
    struct Caso {
        std::size_t bytes;
        std::chrono::nanoseconds lenta;  // 0: every page is slow, the rest on threads
    };
    // clang-format off
    const Caso casos[] = {
        {2 * pagina, std::chrono::hours(1)},
        {5 * pagina + 12, std::chrono::hours(1)},
        {2 * pagina, std::chrono::nanoseconds(0)},
        {5 * pagina + 12, std::chrono::nanoseconds(0)},
        {pagina + (std::size_t{7} << 20) + 4, std::chrono::nanoseconds(0)},
        {pagina + 4, std::chrono::nanoseconds(0)},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes, " + std::to_string(c.lenta.count()));
        const std::size_t reservados = (c.bytes + pagina - 1) / pagina * pagina + pagina;
        auto* datos = static_cast<unsigned char*>(std::aligned_alloc(pagina, reservados));
        ASSERT_NE(datos, nullptr);
        std::memset(datos, 0x5A, reservados);
        llenarBlancoPaginasGrandes(datos, c.bytes, reservados, c.lenta);
        unsigned char* fin = datos + c.bytes;
        EXPECT_EQ(std::find_if(datos, fin, [](unsigned char b) { return b != 0xFF; }), fin);
        EXPECT_EQ(std::find_if(fin, datos + reservados, [](unsigned char b) { return b != 0x5A; }),
                  datos + reservados);
        std::free(datos);
    }
}

// Runs of nearly collinear points become one segment; every point left out stays within the
// tolerance of the segment that replaces it, and the points kept are points given, in order.
TEST(TrazoSimplificado, LeavesOutOnlyPointsCloseToTheirSegment) {
    struct Curva {
        const char* nombre;
        double (*y)(double);  // twips, for x in pixels
        int maximoPuntos;     // a bound on what is kept, to show that runs merge at all
    };
    const Curva curvas[] = {
        {"straight", [](double x) { return std::floor(300 + 5.55 * x * 15 / 15); }, 2},
        {"horizontal", [](double) { return 1500.0; }, 2},
        {"gentle arc",
         [](double x) {
             return std::floor((450 - std::sqrt(400 * 400 - (x - 200) * (x - 200))) * 15);
         },
         120},
        {"sine", [](double x) { return std::floor((100 + 60 * std::sin(x / 25)) * 15); }, 200},
        {"steep sawtooth", [](double x) { return 75 * std::fmod(x, 40); }, 40},
        {"zigzag of one pixel", [](double x) { return 1500 + 15 * std::fmod(x, 2); }, 400},
        {"jitter of one twip", [](double x) { return 1500 + std::fmod(x, 2); }, 60},
        {"spike", [](double x) { return x == 200 ? 0.0 : 1500.0; }, 5},
    };
    for (const Curva& c : curvas) {
        SCOPED_TRACE(c.nombre);
        QPolygonF dados;
        for (int x = 0; x < 400; ++x) dados.append(QPointF(x * 15.0, c.y(x)));
        TrazoSimplificado trazo(toleranciaTrazo);
        for (const QPointF& p : dados) trazo.agregar(p);
        const QPolygonF& kept = trazo.puntos();
        ASSERT_GE(kept.size(), 2);
        EXPECT_LE(kept.size(), c.maximoPuntos);
        EXPECT_EQ(kept.front(), dados.front());
        EXPECT_EQ(kept.back(), dados.back());
        qsizetype k = 0;
        for (const QPointF& p : dados) {
            if (k + 1 < kept.size() && p == kept[k + 1]) {
                ++k;
                continue;
            }
            ASSERT_LT(k + 1, kept.size()) << "the kept points are points given, in order";
            EXPECT_LE(distanciaASegmento(p, kept[k], kept[k + 1]), toleranciaTrazo + 1e-9)
                << p.x() << "," << p.y();
        }
        EXPECT_EQ(k, kept.size() - 1);
    }
}

TEST(TrazoSimplificado, KeepsPointsThatTurnBack) {
    TrazoSimplificado trazo(toleranciaTrazo);
    const QPointF puntos[] = {{0, 0}, {150, 0}, {300, 0}, {150, 0}, {0, 0}, {0, 150}};
    for (const QPointF& p : puntos) trazo.agregar(p);
    EXPECT_EQ(trazo.puntos(), QPolygonF({{0, 0}, {300, 0}, {0, 0}, {0, 150}}));
}

bool mismosBits(const QPolygonF& a, const QPolygonF& b) {
    return a.size() == b.size() &&
           std::memcmp(a.constData(), b.constData(),
                       sizeof(QPointF) * static_cast<std::size_t>(a.size())) == 0;
}

// Points wait in batches before they are decided: when they are read, after each point or at
// any point of a batch, must not change which are kept, to the last bit. Curves that keep
// many points (a new anchor within nearly every batch) and few, and steps of at most the
// tolerance, which allow no direction.
TEST(TrazoSimplificado, WhatIsKeptDoesNotDependOnWhenItIsRead) {
    struct Curva {
        const char* nombre;
        double (*y)(int);  // twips, for x in pixels
    };
    const Curva curvas[] = {
        {"fast sine", [](int x) { return 1500 + 900 * std::sin(x / 3.0); }},
        {"slow sine", [](int x) { return 1500 + 900 * std::sin(x / 97.0); }},
        {"steps of a twip", [](int x) { return 1500.0 + (x % 7 == 0 ? 1 : 0); }},
        {"zigzag", [](int x) { return 1500.0 + 15 * (x % 2); }},
    };
    for (const Curva& c : curvas) {
        SCOPED_TRACE(c.nombre);
        std::vector<QPointF> dados;
        for (int x = 0; x < 300; ++x) dados.emplace_back(x * (x % 5 == 0 ? 0.5 : 15.0), c.y(x));
        TrazoSimplificado deUnaVez(toleranciaTrazo);
        for (const QPointF& p : dados) deUnaVez.agregar(p);
        const QPolygonF esperado = deUnaVez.puntos();
        ASSERT_GT(esperado.size(), 2);
        // Read after every point, and once after each of the first points (every place in a
        // batch, the first two points too).
        TrazoSimplificado aCadaPunto(toleranciaTrazo);
        for (const QPointF& p : dados) {
            aCadaPunto.agregar(p);
            EXPECT_EQ(aCadaPunto.ultimo(), p);
            EXPECT_GE(aCadaPunto.puntosComoMucho(), aCadaPunto.puntos().size());
        }
        EXPECT_TRUE(mismosBits(aCadaPunto.puntos(), esperado));
        for (std::size_t corte = 0; corte < 40; ++corte) {
            TrazoSimplificado t(toleranciaTrazo);
            for (std::size_t i = 0; i < dados.size(); ++i) {
                if (i == corte) static_cast<void>(t.puntos());
                t.agregar(dados[i]);
            }
            ASSERT_TRUE(mismosBits(t.puntos(), esperado)) << "read after " << corte << " points";
        }
    }
}

// The pieces read back on the grid they are given in, densely.
std::vector<QPolygonF> piezasDensas(const std::vector<PiezaTrazo>& piezas,
                                    std::array<long long, 2> inicio, int porUnidad) {
    auto en = [&](long long x, long long y) {
        return QPointF(double(x) / porUnidad, double(y) / porUnidad);
    };
    CaminoDenso camino(0.25);
    camino.mover(en(inicio[0], inicio[1]));
    for (const PiezaTrazo& p : piezas) {
        if (p.recta)
            camino.recta(en(p.finx, p.finy));
        else
            camino.cubica(en(p.bx, p.by), en(p.cx, p.cy), en(p.finx, p.finy));
    }
    return camino.trazos;
}

// A printed page's runs: whatever the shape, the pieces keep to the samples' polyline within
// the tolerance both ways (measured apart from the fit's own check), start and end on the
// samples, and take far fewer numbers than the samples where the run is smooth.
TEST(AjustarPiezas, KeepWithinTheToleranceOfTheSamplesBothWays) {
    struct Caso {
        const char* nombre;
        std::function<QPointF(int)> muestra;  // twips, for samples 0..n-1
        int n;
        std::size_t maximoPiezas;
    };
    const double pi = std::acos(-1.0);
    const Caso casos[] = {
        {"straight", [](int k) { return QPointF(15.0 * k, 300 + 7 * k); }, 600, 1},
        // Whole twips, as the plot gives them: steps of one twip where the curve is flat.
        {"sine in whole twips",
         [&](int k) { return QPointF(15.0 * k, std::round(3000 + 2500 * std::sin(k * pi / 300))); },
         600, 16},
        {"gentle sine",
         [&](int k) { return QPointF(15.0 * k, std::round(3000 + 40 * std::sin(k * pi / 200))); },
         600, 8},
        {"circle, turning back",
         [&](int k) {
             return QPointF(4000 + 3000 * std::cos(k * pi / 200),
                            4000 + 3000 * std::sin(k * pi / 200));
         },
         401, 12},
        {"spike", [](int k) { return QPointF(15.0 * k, k == 300 ? 0.0 : 1500.0); }, 600, 6},
        {"sawtooth", [](int k) { return QPointF(15.0 * k, 75.0 * (k % 40)); }, 600, 60},
        {"zigzag of one pixel", [](int k) { return QPointF(15.0 * k, 1500 + 15.0 * (k % 2)); }, 200,
         200},
        {"the same point again", [](int k) { return QPointF(15.0 * (k / 2), 900.0); }, 100, 1},
        {"fractions of a twip",
         [](int k) { return QPointF(k * 7.3, 500 + 300 * std::cos(k / 40.0) + 0.37); }, 500, 12},
        {"two points", [](int k) { return QPointF(k * 1000.0, k * 33.3); }, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QPolygonF muestras;
        for (int k = 0; k < c.n; ++k) muestras.append(c.muestra(k));
        std::array<long long, 2> inicio{};
        const std::vector<PiezaTrazo> piezas = ajustarPiezas(
            muestras.constData(), muestras.size(), toleranciaPagina, rejillaPagina, inicio);
        ASSERT_FALSE(piezas.empty());
        EXPECT_LE(piezas.size(), c.maximoPiezas);
        const std::vector<QPolygonF> dibujo = piezasDensas(piezas, inicio, rejillaPagina);
        EXPECT_LE(desvio(dibujo, muestras), toleranciaPagina + 1e-6);
        const double rejilla = 0.5 / rejillaPagina * std::sqrt(2.0) + 1e-9;
        EXPECT_LE(distanciaASegmento(dibujo.front().front(), muestras.front(), muestras.front()),
                  rejilla);
        EXPECT_LE(distanciaASegmento(dibujo.back().back(), muestras.back(), muestras.back()),
                  rejilla);
    }
}

// The measure above tells a looser drawing apart: the screen's simplification at a few twips
// leaves those runs further from their samples than the page's tolerance.
TEST(AjustarPiezas, TheMeasureCatchesACoarserSimplification) {
    const double pi = std::acos(-1.0);
    QPolygonF muestras;
    for (int k = 0; k < 600; ++k)
        muestras.append(QPointF(15.0 * k, std::round(3000 + 2500 * std::sin(k * pi / 300))));
    TrazoSimplificado grueso(3);
    for (const QPointF& p : muestras) grueso.agregar(p);
    CaminoDenso camino(0.25);
    camino.mover(grueso.puntos().front());
    for (qsizetype i = 1; i < grueso.puntos().size(); ++i) camino.recta(grueso.puntos()[i]);
    EXPECT_GT(desvio(camino.trazos, muestras), toleranciaPagina);
}

// A PDF picture's curves are pieces fitted to their samples, as a printed page's: read back
// from the document, within 1.2 twips of them both ways (a point of the page to a pixel, so a
// twip is a fifteenth of a point).
TEST(SuperficieArchivo, APdfsCurvesKeepWithinATwelfthOfAPixelOfTheirSamples) {
    SuperficiePdf s(600, 400);
    const std::vector<QPolygonF> corridas = corridasDePrueba();
    dibujarCorridas(s, corridas);
    const QByteArray pdf = s.documento();
    EXPECT_LE(desvioDeCorridas(trazosDePagina(flujos(pdf.toStdString())), 1.0 / 15, corridas),
              toleranciaPagina + 0.01);
}

TEST(SuperficieImagen, FarCoordinatesAreClippedToTheSurface) {
    SuperficieImagen s(40, 20);
    s.limpiar();
    s.linea(-1e12, 150, 1e12, 150, rojo);
    s.linea(-1e12, -1e12, 1e12, 1e12, azul);  // the diagonal through the surface
    s.linea(-1e300, 285, 1e300, 285, azul);
    s.fijarPuntoActual(1e15, 30);
    s.lineaContinua(-1e15, 30, rojo);
    const QImage& imagen = s.imagen();
    for (int x : {0, 13, 39}) {
        EXPECT_EQ(en(imagen, x, 10), rojoRgb) << x;
        EXPECT_EQ(en(imagen, x, 2), rojoRgb) << x;
    }
    EXPECT_EQ(qBlue(en(imagen, 5, 5)), 255);
    EXPECT_LT(qRed(en(imagen, 5, 5)), 255);
    EXPECT_EQ(en(imagen, 25, 19), azulRgb);
}

TEST(SuperficieArchivo, TheFormatFollowsTheExtension) {
    struct Caso {
        const char* ruta;
        std::optional<FormatoArchivo> formato;
    };
    // clang-format off
    const Caso casos[] = {
        {"a.png", FormatoArchivo::png}, {"dir.x/B.SVG", FormatoArchivo::svg},
        {"c.Pdf", FormatoArchivo::pdf}, {"d.jpg", std::nullopt},
        {"png", std::nullopt},          {"e.png.txt", std::nullopt},
    };
    // clang-format on
    for (const Caso& c : casos) EXPECT_EQ(formatoDeRuta(c.ruta), c.formato) << c.ruta;
}

TEST(SuperficieArchivo, SvgAndPdfHoldTheDrawingAtTheSizeInPixels) {
    SuperficieSvg svg(40, 20);
    svg.limpiar();
    svg.fijarPuntoActual(0, 0);
    svg.lineaContinua(300, 150, rojo);
    svg.lineaContinua(600, 0, rojo);
    const QString documento = QString::fromUtf8(svg.documento());
    EXPECT_TRUE(documento.contains("<svg")) << documento.toStdString();
    EXPECT_TRUE(documento.contains("viewBox=\"0 0 40 20\"")) << documento.toStdString();
    EXPECT_TRUE(documento.contains("#ff0000")) << documento.toStdString();

    SuperficiePdf pdf(40, 20);
    pdf.limpiar();
    pdf.linea(0, 0, 600, 300, azul);
    const QByteArray datos = pdf.documento();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    EXPECT_TRUE(datos.contains("/MediaBox [0 0 40.000000 20.000000]")) << datos.toStdString();
}

std::vector<std::string> nombresEn(const CarpetaTemporal& carpeta);

std::size_t veces(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (auto i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) ++n;
    return n;
}

// A parametric curve as the plot draws it: a continuing line to each sample and a filled dot
// on it, with a straight line and a second colour around it.
void dibujarCurvaConPuntos(Superficie& s, int muestras) {
    s.limpiar();
    s.linea(0, 150, 600, 150, azul);
    s.fijarPuntoActual(30, 30);
    for (int i = 1; i <= muestras; ++i) {
        const double X = 30 + 540.0 * i / muestras;
        const double Y = std::floor(150 + 100 * std::sin(i / 7.0));
        s.lineaContinua(X, Y, rojo);
        s.puntoRelleno(X, Y, 20);
    }
    s.fijarPuntoActual(0, 0);
    s.lineaContinua(600, 300, azul);
}

// The SVG is written small: one path for a run of continuing lines, each of its dots a use of
// one circle, and the style once for the whole document; it shows what the image shows.
TEST(SuperficieArchivo, SvgWritesARunAsOnePathAndItsDotsAsUsesOfOneCircle) {
    constexpr int muestras = 2000;
    SuperficieSvg svg(40, 20);
    dibujarCurvaConPuntos(svg, muestras);
    const QByteArray bytes = svg.documento();
    const std::string documento = bytes.toStdString();
    EXPECT_EQ(veces(documento, "<path"), 3u) << "two lines and one run";
    EXPECT_EQ(veces(documento, "<circle"), 1u);
    EXPECT_EQ(veces(documento, "<use "), static_cast<std::size_t>(muestras));
    EXPECT_EQ(veces(documento, "stroke-width"), 1u);
    EXPECT_LT(documento.size(), muestras * 60u);

    QSvgRenderer lector(bytes);
    ASSERT_TRUE(lector.isValid());
    QImage leida(40, 20, QImage::Format_RGB32);
    leida.fill(Qt::gray);
    QPainter pintor(&leida);
    lector.render(&pintor);
    pintor.end();
    SuperficieImagen imagen(40, 20);
    dibujarCurvaConPuntos(imagen, muestras);
    const QImage& pintada = imagen.imagen();
    int distintos = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb a = en(pintada, x, y);
            const QRgb b = en(leida, x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) >
                96)
                ++distintos;
        }
    // The dots lie over the whole run, not between its pieces: only a few edge pixels differ.
    EXPECT_LE(distintos, 40) << documento.substr(0, 2000);
}

// The members of a sheaf, runs of one colour that do not join, and the lines among them in
// that colour are pieces of one path: a printed page of thousands of members is one stroke.
TEST(SuperficieArchivo, SvgRunsOfOneColourArePiecesOfOnePath) {
    SuperficieSvg svg(40, 20);
    svg.limpiar();
    for (int miembro = 0; miembro < 50; ++miembro) {
        svg.fijarPuntoActual(0, 3.0 * miembro);
        for (int i = 1; i <= 20; ++i) svg.lineaContinua(30.0 * i, 3.0 * miembro + 2 * i, rojo);
        if (miembro == 25) svg.linea(0, 150, 600, 150, rojo);
    }
    svg.linea(0, 0, 600, 300, azul);
    const std::string documento = svg.documento().toStdString();
    EXPECT_EQ(veces(documento, "<path"), 2u) << documento.substr(0, 3000);
    EXPECT_EQ(veces(documento, "M"), 52u);
    QSvgRenderer lector(QByteArray::fromStdString(documento));
    EXPECT_TRUE(lector.isValid());
}

// Qt's SVG reader, which renders the printed pages, cuts a path of more than 32 767 points:
// a long run and many members are split into paths it reads whole, so their ends show too.
TEST(SuperficieArchivo, SvgPathsStayShortEnoughForQtsReader) {
    for (const bool miembros : {false, true}) {
        SCOPED_TRACE(miembros ? "many members" : "one long run");
        SuperficieSvg svg(40, 20);
        svg.limpiar();
        svg.fijarPuntoActual(0, 0);
        // Zigzags over the left half, then the last piece to the bottom right corner.
        for (int i = 1; i <= 60000; ++i) {
            if (miembros && i % 2 == 1) svg.fijarPuntoActual(15.0 * (i % 19), 0);
            svg.lineaContinua(15.0 * ((i * 7) % 19), 15.0 * ((i * 11) % 20), rojo);
        }
        svg.fijarPuntoActual(450, 225);
        svg.lineaContinua(585, 285, rojo);
        const QByteArray documento = svg.documento();
        QSvgRenderer lector(documento);
        ASSERT_TRUE(lector.isValid());
        QImage leida(40, 20, QImage::Format_RGB32);
        leida.fill(Qt::white);
        QPainter pintor(&leida);
        lector.render(&pintor);
        pintor.end();
        EXPECT_EQ(qRed(en(leida, 10, 10)), 255);
        EXPECT_LT(qGreen(en(leida, 10, 10)), 128) << "the zigzags";
        EXPECT_LT(qGreen(en(leida, 35, 17)), 128) << "the last piece";
    }
}

std::vector<std::string> nombresEn(const CarpetaTemporal& carpeta) {
    std::vector<std::string> nombres = carpeta.nombres();
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

TEST(SuperficieArchivo, AFailedWriteKeepsTheOldPictureAndLeavesNoTemporary) {
    CarpetaTemporal carpeta;
    const std::string viejo = "la imagen de antes";
    escribirBytes(carpeta / "a.svg", viejo);
    escribirBytes(carpeta / "b.png", viejo);
    std::string fallo;
    {
        const EscrituraLimitada disco(8);  // a full disk midway through the picture
        SuperficieSvg svg(40, 20);
        svg.limpiar();
        svg.linea(0, 0, 600, 300, rojo);
        EXPECT_FALSE(svg.guardar((carpeta / "a.svg").string(), fallo));
        EXPECT_FALSE(fallo.empty());
        SuperficieImagen imagen(40, 20);
        imagen.limpiar();
        fallo.clear();
        EXPECT_FALSE(imagen.guardar((carpeta / "b.png").string(), fallo));
        EXPECT_FALSE(fallo.empty());
    }
    EXPECT_EQ(leerBytes(carpeta / "a.svg"), viejo);
    EXPECT_EQ(leerBytes(carpeta / "b.png"), viejo);
    EXPECT_EQ(nombresEn(carpeta), (std::vector<std::string>{"a.svg", "b.png"}));

    // The same write with room for it replaces the picture.
    SuperficieSvg svg(40, 20);
    svg.limpiar();
    ASSERT_TRUE(svg.guardar((carpeta / "a.svg").string(), fallo)) << fallo;
    EXPECT_NE(leerBytes(carpeta / "a.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(nombresEn(carpeta), (std::vector<std::string>{"a.svg", "b.png"}));
}

// Given its file, the SVG goes there a block at a time as it is drawn: the file is the very
// document the surface would hold, a drawing started over after blocks went out included, and
// until guardar the old picture is all there is in the folder.
TEST(SuperficieArchivo, AnSvgWrittenAsItIsDrawnIsTheDocumentItWouldHold) {
    auto dibujar = [](SuperficieSvg& s, const std::function<void()>& aMitad) {
        dibujarCurvaConPuntos(s, 40000);  // more than a block, then covered by a limpiar
        aMitad();
        dibujarCurvaConPuntos(s, 100000);
        s.rectanguloRelleno(30, 30, 300, 150, azul, 0.5);
        s.linea(0, 0, 600, 300, rojo);
    };
    SuperficieSvg enMemoria(40, 20);
    dibujar(enMemoria, [] {});
    const std::string esperado = enMemoria.documento().toStdString();
    ASSERT_GT(esperado.size(), 3 * SuperficieSvg::bloqueEscritura);

    CarpetaTemporal carpeta;
    const std::string ruta = (carpeta / "a.svg").string();
    escribirBytes(ruta, "la imagen de antes");
    SuperficieSvg svg(40, 20);
    svg.escribirEn(ruta);
    dibujar(svg, [&] {
        EXPECT_EQ(leerBytes(ruta), "la imagen de antes");
        if (admiteTemporalAnonimo(carpeta.ruta())) {
            EXPECT_EQ(nombresEn(carpeta), std::vector<std::string>{"a.svg"});
        }
    });
    std::string fallo;
    ASSERT_TRUE(svg.guardar(ruta, fallo)) << fallo;
    const std::string escrito = leerBytes(ruta);
    EXPECT_EQ(escrito.size(), esperado.size());
    EXPECT_TRUE(escrito == esperado) << "the streamed document differs";
    EXPECT_EQ(nombresEn(carpeta), std::vector<std::string>{"a.svg"});
}

// An SVG whose file cannot be written says why, as the whole-file writer does, whether the file
// cannot be made at all or the disk fills up after blocks went out; the old picture stays and
// nothing is left beside it.
TEST(SuperficieArchivo, AnSvgThatCannotBeWrittenAsItIsDrawnSaysWhyAndLeavesNothing) {
    CarpetaTemporal carpeta;
    std::filesystem::create_directories(carpeta / "carpeta.svg");
    escribirBytes(carpeta / "a.svg", "la imagen de antes");
    struct Caso {
        const char* archivo;
        rlim_t limite;
        std::string fallo;
    };
    const Caso casos[] = {
        {"a.svg", 3 * SuperficieSvg::bloqueEscritura, motivoSistema(EFBIG)},
        {"a.svg", 200, motivoSistema(EFBIG)},
        {"falta/a.svg", RLIM_INFINITY, motivoSistema(ENOENT)},
        {"carpeta.svg", RLIM_INFINITY, std::string(motivoNoRegular)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.archivo) + " " + std::to_string(c.limite));
        const std::string ruta = (carpeta / c.archivo).string();
        std::string fallo;
        {
            const EscrituraLimitada disco(c.limite);
            SuperficieSvg svg(40, 20);
            svg.escribirEn(ruta);
            dibujarCurvaConPuntos(svg, 100000);
            EXPECT_FALSE(svg.guardar(ruta, fallo));
        }
        EXPECT_EQ(fallo, c.fallo);
        EXPECT_EQ(leerBytes(carpeta / "a.svg"), "la imagen de antes");
        EXPECT_EQ(nombresEn(carpeta), (std::vector<std::string>{"a.svg", "carpeta.svg"}));
    }
}

TEST(SuperficieArchivo, ALinkIsWrittenAtItsTargetAndNoRegularFileIsRefused) {
    CarpetaTemporal carpeta;
    std::filesystem::create_directories(carpeta / "fotos");
    escribirBytes(carpeta / "fotos" / "real.pdf", "vieja");
    std::filesystem::create_symlink("fotos/real.pdf", carpeta / "enlace.pdf");
    std::string fallo;
    SuperficiePdf pdf(40, 20);
    pdf.limpiar();
    ASSERT_TRUE(pdf.guardar((carpeta / "enlace.pdf").string(), fallo)) << fallo;
    EXPECT_TRUE(std::filesystem::is_symlink(carpeta / "enlace.pdf"));
    EXPECT_EQ(leerBytes(carpeta / "fotos" / "real.pdf").substr(0, 4), "%PDF");

    // A FIFO would block the write and a folder cannot take it: both refused untouched.
    ASSERT_EQ(::mkfifo((carpeta / "tubo.png").c_str(), 0600), 0);
    std::filesystem::create_directories(carpeta / "carpeta.png");
    std::filesystem::create_symlink("tubo.png", carpeta / "al-tubo.png");
    for (const char* nombre : {"tubo.png", "carpeta.png", "al-tubo.png"}) {
        SuperficieImagen imagen(40, 20);
        imagen.limpiar();
        fallo.clear();
        EXPECT_FALSE(imagen.guardar((carpeta / nombre).string(), fallo)) << nombre;
        EXPECT_EQ(fallo, "No es un archivo común.") << nombre;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(carpeta / "tubo.png"));
    EXPECT_EQ(nombresEn(carpeta), (std::vector<std::string>{"al-tubo.png", "carpeta.png",
                                                            "enlace.pdf", "fotos", "tubo.png"}));
}

TEST(SuperficieImagen, APlotDrawnThroughTheCoreLandsOnTheImage) {
    struct Ventana : VentanaGrafico {
        void mostrarEstado(const std::string&, const std::string&, const std::string&,
                           const std::string&) override {}
        void procesarEventos() override {}
        void graficoActivado(const Grafico&) override {}
        void mostrarAtencion(const std::string&) override { ADD_FAILURE(); }
        void reportarErrorCritico(const std::string&, char) override { ADD_FAILURE(); }
        void volverADatos() override {}
    } ventana;
    Traduccion traduccion;
    TablaGraficos graficos;
    Evaluador evaluador(traduccion, graficos);
    ValoresInicioGrafico inicio{1, 1, true, true};
    Grafico activo;
    graficos.definirGrafico('f', "x/2", {}, rojo, tipoFuncion, {});
    SuperficieImagen s(400, 200);
    NucleoGrafico nucleo(s, ventana, evaluador, graficos, traduccion, inicio, activo);
    nucleo.cargarVista(
        {{"xi", -10.0}, {"xf", 10.0}, {"yi", -5.0}, {"yf", 5.0}, {"definicion", 100.0}});
    ASSERT_TRUE(nucleo.redibujar());
    const QImage& imagen = s.imagen();
    // The axes through the centre, a mark one unit right of it, the line through (4, 2).
    EXPECT_EQ(en(imagen, 200, 20), negroRgb);
    EXPECT_EQ(en(imagen, 10, 100), negroRgb);
    EXPECT_EQ(en(imagen, 220, 98), negroRgb);
    EXPECT_EQ(en(imagen, 220, 95), blancoRgb);
    EXPECT_NE(en(imagen, 280, 60), blancoRgb);
    EXPECT_EQ(qGreen(en(imagen, 280, 60)), qBlue(en(imagen, 280, 60)));
    EXPECT_GT(qRed(en(imagen, 280, 60)), qGreen(en(imagen, 280, 60)));
}

}  // namespace
}  // namespace orv
