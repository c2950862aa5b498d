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
#include <filesystem>
#include <fstream>
#include <iterator>

#include "apoyo/carpeta_temporal.h"
#include "apoyo/contenido_pdf.h"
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

// A curve on a printed page keeps within one dot of a 1200-dpi printer of the polyline through
// its samples, both ways, whatever the page does to write it small: read back from the PDF, it
// is placed by a line whose ends are known.
TEST(ImpresoraQt, ACurveOnThePageKeepsWithinADotOfItsSamples) {
    Banco b;
    FalloImpresion f;
    Superficie* pagina = b.impresora.superficieEn({720, 720, 9000, 6000}, 9000, 6000, f);
    ASSERT_NE(pagina, nullptr);
    const std::vector<QPolygonF> corridas = corridasDePrueba();
    dibujarCorridas(*pagina, corridas);
    ASSERT_TRUE(b.impresora.terminarDocumento(f)) << f.descripcion;
    // A twip is a twentieth of a point on paper.
    EXPECT_LE(desvioDeCorridas(trazosDePagina(flujos(leer(b.ruta))), 1.0 / 20, corridas),
              1440.0 / 1200 + 0.01);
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
        enTwips(trazosDePagina(flujos(leer(b.ruta))), colorNegro, 1.0 / 20);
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
