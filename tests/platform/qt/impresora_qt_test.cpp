// SPDX-License-Identifier: GPL-3.0-or-later
// The printer on Qt's print support, printing into PDF files: one page of the printer's size
// for each document, the picture as an image and a drawing as vectors; and the failures.
#include "platform/qt/impresora_qt.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTransform>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/desvio_trazo.h"
#include "platform/qt/superficie_qt.h"

namespace orv {
namespace {

std::string leer(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

int paginas(const std::string& pdf) {
    // Each page object, not the page tree ("/Pages").
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(pagina));
}

// The page's size in points from its media box.
QSizeF tamanoPagina(const std::string& pdf) {
    static const QRegularExpression caja(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = caja.match(QString::fromLatin1(pdf));
    if (!m.hasMatch()) return {};
    return QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                  m.captured(4).toDouble() - m.captured(2).toDouble());
}

// Every compressed stream of the document, inflated: the page's drawing operators.
std::string flujos(const std::string& pdf) {
    std::string todo;
    for (std::size_t desde = 0;;) {
        std::size_t inicio = pdf.find("stream\n", desde);
        if (inicio == std::string::npos) break;
        inicio += 7;
        const std::size_t fin = pdf.find("endstream", inicio);
        if (fin == std::string::npos) break;
        // qUncompress wants the inflated length first; a generous guess serves.
        QByteArray datos("\x00\x10\x00\x00", 4);
        datos.append(pdf.data() + inicio, static_cast<qsizetype>(fin - inicio));
        todo += qUncompress(datos).toStdString();
        desde = fin;
    }
    return todo;
}

// The number of paths stroked ("S") in the page's operators; the clip is a path too, but
// one that is not stroked.
int trazos(const std::string& operadores) {
    static const QRegularExpression trazo(QStringLiteral("(^|\\n)S\\n"));
    return static_cast<int>(QString::fromLatin1(operadores).count(trazo));
}

struct Banco {
    Traduccion traduccion;
    ImpresoraQt impresora{traduccion};
    CarpetaTemporal carpeta;
    std::filesystem::path ruta = carpeta.ruta() / "grafico.pdf";
    SuperficieImagen plot{600, 400};

    Banco() {
        impresora.imprimirEnArchivo(ruta.string());
        impresora.qprinter().setPageSize(QPageSize(QPageSize::A4));
        plot.limpiar();
        plot.linea(0, 3000, 9000, 3000, negro);
    }
};

TEST(ImpresoraQt, MeasuresTheChosenPageInTwips) {
    Banco b;
    MedidasPagina m;
    FalloImpresion f;
    ASSERT_TRUE(b.impresora.medirPagina(m, f));
    // A4 is 210 by 297 mm; the toolkit keeps page sizes to the point, 20 twips.
    EXPECT_NEAR(m.ancho, 210 / 25.4 * 1440, 20);
    EXPECT_NEAR(m.alto, 297 / 25.4 * 1440, 20);
    EXPECT_GT(m.anchoImprimible, 0);
    EXPECT_LE(m.anchoImprimible, m.ancho);
    EXPECT_LE(m.altoImprimible, m.alto);
}

TEST(ImpresoraQt, PrintsThePictureOnOnePageOfThePrintersSize) {
    Banco b;
    FalloImpresion f;
    ASSERT_TRUE(b.impresora.dibujarImagen(b.plot, {1440, 1440, 9000, 6000}, f));
    ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
    const std::string pdf = leer(b.ruta);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(paginas(pdf), 1);
    const QSizeF tamano = tamanoPagina(pdf);
    EXPECT_NEAR(tamano.width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(tamano.height(), 297 / 25.4 * 72, 1);
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
    // Kept without loss: JPEG would blur the lines of the picture.
    EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);
}

TEST(ImpresoraQt, ADrawingOnThePageStaysVectorsAndEachDocumentIsOnePage) {
    Banco b;
    for (int vez = 0; vez < 2; ++vez) {
        FalloImpresion f;
        Superficie* pagina = b.impresora.superficieEn({720, 720, 9000, 6000}, 9000, 6000, f);
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->anchoDibujable(), 9000);
        EXPECT_EQ(pagina->altoDibujable(), 6000);
        EXPECT_EQ(pagina->anchoPixeles(), 600);
        pagina->linea(0, 0, 9000, 6000, 0x0000FF);
        pagina->fijarPuntoActual(0, 6000);
        pagina->lineaContinua(4500, 0, negro);
        pagina->lineaContinua(9000, 6000, negro);
        ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
        const std::string pdf = leer(b.ruta);
        EXPECT_EQ(paginas(pdf), 1) << "document " << vez;
        EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
        // The line and the polyline stroked on the page (a page left blank has none).
        EXPECT_EQ(trazos(flujos(pdf)), 2) << "document " << vez;
    }
}

// A stroked subpath of a page: dense, in the page's points, and the pen's width there.
struct TrazoPagina {
    QPolygonF puntos;
    double ancho;
};

// The stroked paths of a page's operators by stroke colour ("r g b"): the transforms (cm)
// within their q and Q, the pen's width (w) and the pieces (m, l, c).
std::map<std::string, std::vector<TrazoPagina>> trazosDePagina(const std::string& operadores) {
    std::map<std::string, std::vector<TrazoPagina>> r;
    std::vector<QTransform> pila{QTransform()};
    std::vector<double> numeros;
    std::string color = "0 0 0";
    double ancho = 1;
    CaminoDenso camino(0.01);
    std::istringstream palabras(operadores);
    for (std::string w; palabras >> w;) {
        char* fin = nullptr;
        const double v = std::strtod(w.c_str(), &fin);
        if (fin && *fin == '\0') {
            numeros.push_back(v);
            continue;
        }
        const QTransform& m = pila.back();
        auto punto = [&](std::size_t k) {
            return m.map(QPointF(numeros[numeros.size() - k], numeros[numeros.size() - k + 1]));
        };
        if (w == "q") {
            pila.push_back(pila.back());
        } else if (w == "Q") {
            if (pila.size() > 1) pila.pop_back();
        } else if (w == "cm" && numeros.size() >= 6) {
            const double* a = numeros.data() + numeros.size() - 6;
            pila.back() = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]) * pila.back();
        } else if (w == "SCN" && numeros.size() >= 3) {
            color = std::to_string(numeros[numeros.size() - 3]) + ' ' +
                    std::to_string(numeros[numeros.size() - 2]) + ' ' +
                    std::to_string(numeros[numeros.size() - 1]);
        } else if (w == "m" && numeros.size() >= 2) {
            camino.mover(punto(2));
        } else if (w == "l" && numeros.size() >= 2 && !camino.trazos.empty()) {
            camino.recta(punto(2));
        } else if (w == "c" && numeros.size() >= 6 && !camino.trazos.empty()) {
            camino.cubica(punto(6), punto(4), punto(2));
        } else if (w == "w" && !numeros.empty()) {
            ancho = numeros.back();
        } else if (w == "S") {
            for (const QPolygonF& t : camino.trazos)
                r[color].push_back({t, ancho * std::sqrt(std::fabs(m.determinant()))});
            camino.trazos.clear();
        } else if (w == "n" || w == "f" || w == "W*" || w == "W") {
            camino.trazos.clear();
        }
        numeros.clear();
    }
    return r;
}

// The strokes of one colour, placed back in the drawing's twips by a line in red from (0, 0)
// to (9000, 6000) drawn with them; empty when something is amiss (said by the assertions).
std::vector<TrazoPagina> enTwips(const std::map<std::string, std::vector<TrazoPagina>>& trazos,
                                 const std::string& color) {
    const auto rojas = trazos.find("1.000000 0.000000 0.000000");
    const auto suyos = trazos.find(color);
    EXPECT_NE(rojas, trazos.end());
    EXPECT_NE(suyos, trazos.end());
    if (rojas == trazos.end() || suyos == trazos.end()) return {};
    EXPECT_EQ(rojas->second.size(), 1u);
    const QPointF p0 = rojas->second[0].puntos.front();
    const QPointF p1 = rojas->second[0].puntos.back();
    const double ex = (p1.x() - p0.x()) / 9000;
    const double ey = (p1.y() - p0.y()) / 6000;
    EXPECT_NEAR(ex, 0.05, 1e-4) << "a twip is a twentieth of a point";
    EXPECT_NEAR(ey, -ex, 1e-6);
    std::vector<TrazoPagina> r = suyos->second;
    for (TrazoPagina& t : r) {
        for (QPointF& p : t.puntos) p = QPointF((p.x() - p0.x()) / ex, (p.y() - p0.y()) / ey);
        t.ancho /= ex;
    }
    return r;
}

// A curve on a printed page keeps within one dot of a 1200-dpi printer of the polyline through
// its samples, both ways, whatever the page does to write it small: read back from the PDF, it
// is placed by a line whose ends are known.
TEST(ImpresoraQt, ACurveOnThePageKeepsWithinADotOfItsSamples) {
    Banco b;
    FalloImpresion f;
    Superficie* pagina = b.impresora.superficieEn({720, 720, 9000, 6000}, 9000, 6000, f);
    ASSERT_NE(pagina, nullptr);
    pagina->linea(0, 0, 9000, 6000, 0x0000FF);
    // Whole twips, as a plot's samples are: a wide wave, a gentle one with a bump of a few
    // twips that a looser simplification would flatten, and a steep sawtooth.
    const double pi = std::acos(-1.0);
    std::vector<QPolygonF> corridas(3);
    for (int k = 0; k < 600; ++k) {
        const double x = 15.0 * k;
        corridas[0].append(QPointF(x, std::round(3000 + 2500 * std::sin(k * pi / 300))));
        corridas[1].append(QPointF(
            x, std::round(1000 + 30 * std::sin(k * pi / 150) + (k > 400 && k < 410 ? 4 : 0))));
        corridas[2].append(QPointF(x, 5000 + 37.0 * (k % 25)));
    }
    for (const QPolygonF& c : corridas) {
        pagina->fijarPuntoActual(c.front().x(), c.front().y());
        for (const QPointF& p : c) pagina->lineaContinua(p.x(), p.y(), negro);
    }
    ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
    std::vector<QPolygonF> dibujo;
    for (const TrazoPagina& t :
         enTwips(trazosDePagina(flujos(leer(b.ruta))), "0.000000 0.000000 0.000000"))
        dibujo.push_back(t.puntos);
    // Each run measured against what was drawn for it: the drawn polylines that start at its
    // first sample's height band.
    for (const QPolygonF& c : corridas) {
        std::vector<QPolygonF> suyo;
        for (const QPolygonF& l : dibujo)
            if (std::fabs(l.front().y() - c.front().y()) < 2 && std::fabs(l.front().x()) < 2)
                suyo.push_back(l);
        ASSERT_FALSE(suyo.empty());
        EXPECT_LE(desvio(suyo, c), 1440.0 / 1200 + 0.01) << c.front().y();
    }
}

// Filled dots on a page, many of one radius and a few of another, each where it was drawn and
// of its radius within a dot of a 1200-dpi printer, none lost between the paths that hold them.
TEST(ImpresoraQt, DotsOnThePageKeepTheirPlaceAndRadius) {
    Banco b;
    FalloImpresion f;
    Superficie* pagina = b.impresora.superficieEn({720, 720, 9000, 6000}, 9000, 6000, f);
    ASSERT_NE(pagina, nullptr);
    pagina->linea(0, 0, 9000, 6000, 0x0000FF);
    struct Punto {
        QPointF en;
        double radio;
    };
    std::vector<Punto> puntos;
    for (int k = 0; k < 9000; ++k)
        puntos.push_back(
            {QPointF(std::fmod(k * 7.31, 9000), 1000 + std::fmod(k * 3.77, 4000)), 30});
    for (int k = 0; k < 10; ++k) puntos.push_back({QPointF(500 + k * 800.4, 5500.3), 52.5});
    for (const Punto& p : puntos) pagina->puntoRelleno(p.en.x(), p.en.y(), p.radio);
    ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
    const std::vector<TrazoPagina> trazos =
        enTwips(trazosDePagina(flujos(leer(b.ruta))), "0.000000 0.000000 0.000000");
    ASSERT_EQ(trazos.size(), puntos.size());
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        double lejos = 0;
        for (const QPointF& q : trazos[i].puntos)
            lejos = std::max(lejos, std::hypot(q.x() - puntos[i].en.x(), q.y() - puntos[i].en.y()));
        EXPECT_LE(lejos, 1440.0 / 1200) << "dot " << i;
        // The outline one pixel wide is part of the disc.
        EXPECT_NEAR(trazos[i].ancho / 2, puntos[i].radio + 7.5, 0.01) << "dot " << i;
        if (lejos > 1440.0 / 1200) break;
    }
}

TEST(ImpresoraQt, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
    Banco b;
    const std::string ruta = (b.carpeta.ruta() / "no-such-folder" / "x.pdf").string();
    b.impresora.imprimirEnArchivo(ruta);
    FalloImpresion f;
    EXPECT_FALSE(b.impresora.dibujarImagen(b.plot, {0, 0, 9000, 6000}, f));
    EXPECT_FALSE(f.deImpresora);
    EXPECT_NE(f.descripcion.find("x.pdf"), std::string::npos) << f.descripcion;
    // Nothing began, so the end fails the same way instead of printing an empty page.
    FalloImpresion g;
    EXPECT_FALSE(b.impresora.terminarDocumento(g));
    EXPECT_FALSE(g.deImpresora);
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST(ImpresoraQt, AnOutputFileThatIsNoRegularFileIsRefusedBeforeAnythingIsWritten) {
    Banco b;
    const std::filesystem::path tubo = b.carpeta.ruta() / "tubo.pdf";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    // A reader keeps the open from blocking, so printing into the pipe would go through.
    const int lector = ::open(tubo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    std::filesystem::create_directory(b.carpeta.ruta() / "carpeta.pdf");
    std::filesystem::create_symlink("tubo.pdf", b.carpeta.ruta() / "enlace.pdf");
    for (const char* nombre : {"tubo.pdf", "carpeta.pdf", "enlace.pdf"}) {
        const std::string ruta = (b.carpeta.ruta() / nombre).string();
        b.impresora.imprimirEnArchivo(ruta);
        FalloImpresion f;
        EXPECT_FALSE(b.impresora.dibujarImagen(b.plot, {0, 0, 9000, 6000}, f)) << nombre;
        EXPECT_FALSE(f.deImpresora) << nombre;
        // The cause in the interface's language, then the file.
        EXPECT_EQ(f.descripcion, std::string(std::string_view(nombre) == "carpeta.pdf"
                                                 ? "Es una carpeta."
                                                 : "No es un archivo común.") +
                                     "\r\n" + ruta);
        FalloImpresion g;
        EXPECT_FALSE(b.impresora.terminarDocumento(g)) << nombre;
    }
    char byte;
    EXPECT_LE(::read(lector, &byte, 1), 0);  // nothing went into the pipe
    ::close(lector);
    // A link to a regular file prints into that file.
    escribirBytes(b.carpeta.ruta() / "real.pdf", "");
    std::filesystem::create_symlink("real.pdf", b.carpeta.ruta() / "al-real.pdf");
    b.impresora.imprimirEnArchivo((b.carpeta.ruta() / "al-real.pdf").string());
    FalloImpresion f;
    ASSERT_TRUE(b.impresora.dibujarImagen(b.plot, {0, 0, 9000, 6000}, f)) << f.descripcion;
    ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
    EXPECT_EQ(paginas(leer(b.carpeta.ruta() / "real.pdf")), 1);
}

TEST(ImpresoraQt, WithoutAnyPrinterPrintingFailsWithTheReasonNeverSilently) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; nothing is sent to it";
    Traduccion t;
    t.idioma = "EN";
    ImpresoraQt impresora(t);
    MedidasPagina m;
    FalloImpresion f;
    // The page is still known, so the preview stands and the dialog can choose a file.
    ASSERT_TRUE(impresora.medirPagina(m, f));
    EXPECT_GT(m.ancho, 0);
    SuperficieImagen plot(100, 100);
    EXPECT_FALSE(impresora.dibujarImagen(plot, {0, 0, 1500, 1500}, f));
    EXPECT_FALSE(f.deImpresora);
    // And what can be done instead.
    const std::string sinImpresora =
        "No printer is installed.\r\nWith the \"Printer...\" button you can print to a PDF file.";
    EXPECT_EQ(f.descripcion, sinImpresora);
    FalloImpresion g;
    EXPECT_FALSE(impresora.terminarDocumento(g));
    EXPECT_EQ(g.descripcion, sinImpresora);
    EXPECT_EQ(impresora.archivoDestino(), "") << "a file with no name is no destination";
}

TEST(ImpresoraQt, OnlyAnImageSurfaceHasAPictureToPrint) {
    Banco b;
    SuperficieSvg svg(100, 100);
    FalloImpresion f;
    EXPECT_FALSE(b.impresora.dibujarImagen(svg, {0, 0, 1500, 1500}, f));
    EXPECT_FALSE(f.deImpresora);
    EXPECT_EQ(f.descripcion, "El gráfico no tiene imagen.");
}

}  // namespace
}  // namespace orv
