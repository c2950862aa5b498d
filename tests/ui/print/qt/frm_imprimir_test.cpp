// SPDX-License-Identifier: GPL-3.0-or-later
// The print window on Qt, offscreen, with the fake printer: its captions, the page box with
// the reduced copy, dragging the copy with the mouse, printing and closing.
#include "ui/print/qt/frm_imprimir.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/impresora_falsa.h"
#include "apoyo/ventana_contada.h"
#include "platform/qt/superficie_qt.h"

namespace orv {
namespace {

namespace C = controlImpresion;

class FrmImprimirTest : public ::testing::Test {
  protected:
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::ImpresoraFalsa impresora;
    prueba::VentanaContada grafico;
    SuperficieImagen plot{600, 400};

    void entregar() {
        plot.limpiar();
        plot.linea(0, 3000, 9000, 3000, negro);
        Parametros& p = programa.parametros;
        p.clear();
        p.set(parametro::xi, -10.0);
        p.set(parametro::imprimir, static_cast<Superficie*>(&plot));
        p.set(parametro::llamador, static_cast<Ventana*>(&grafico));
    }

    QPushButton* boton(FrmImprimir& v, std::string_view c) {
        return qobject_cast<QPushButton*>(v.control(c));
    }

    // A mouse event on the page box at a point in pixels of the box.
    static void raton(QWidget* caja, QEvent::Type tipo, QPointF p, Qt::MouseButtons botones) {
        QMouseEvent e(tipo, p, caja->mapToGlobal(p), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(caja, &e);
    }
};

TEST_F(FrmImprimirTest, IsAWindowForScreenReaders) {
    FrmImprimir v(programa, grabadas.cajas, impresora);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&v)->role(), QAccessible::Window);
}

TEST_F(FrmImprimirTest, ShowsTheCaptionsAndTheCopyInsideThePageBox) {
    for (const char* idioma : {"ES", "EN"}) {
        programa.traduccion.idioma = idioma;
        FrmImprimir v(programa, grabadas.cajas, impresora);
        entregar();
        v.mostrarVentana();
        const bool es = std::string(idioma) == "ES";
        EXPECT_EQ(v.windowTitle(), es ? QString("Imprimir Gráfico") : QString("Print graphics"));
        EXPECT_EQ(boton(v, C::cmdImprimir)->text(), es ? "&Imprimir" : "&Print");
        EXPECT_EQ(boton(v, C::cmdSalir)->text(), es ? "&Cerrar" : "&Close");
        EXPECT_EQ(boton(v, C::cmdImpresora)->text(), es ? "Impre&sora..." : "P&rinter...");
        EXPECT_EQ(boton(v, C::cmdImpresora)->accessibleName(), es ? "Impresora..." : "Printer...");
        EXPECT_EQ(qobject_cast<QGroupBox*>(v.control(C::FraVistaPrevia))->title(),
                  es ? "Vista Previa" : "Preview");
        EXPECT_TRUE(boton(v, C::cmdImprimir)->isEnabled());
        EXPECT_TRUE(boton(v, C::cmdImprimir)->hasFocus());
        EXPECT_FALSE(v.control(C::LblMensaje)->isVisible());
        QWidget* caja = v.control(C::Picture2);
        EXPECT_EQ(caja->width() * twipsPorPixel, v.nucleo().anchoExteriorCaja());
        EXPECT_EQ(caja->height() * twipsPorPixel, v.nucleo().altoExteriorCaja());
        EXPECT_FALSE(caja->toolTip().isEmpty());
        // The copy reduced from the plot's picture to the copy's size.
        EXPECT_NEAR(v.imagenCopia().width(), v.nucleo().copia().ancho / twipsPorPixel, 1);
        EXPECT_NEAR(v.imagenCopia().height(), v.nucleo().copia().alto / twipsPorPixel, 1);
    }
}

TEST_F(FrmImprimirTest, TheReducedCopyKeepsItsLinesOnePixelLinesIncluded) {
    FrmImprimir v(programa, grabadas.cajas, impresora);
    entregar();
    // A red line across besides the black one (red is the lowest byte of a colour value).
    plot.linea(0, 1500, 9000, 1500, 0x0000FF);
    v.mostrarVentana();
    const QImage copia = v.imagenCopia().convertToFormat(QImage::Format_RGB32);
    ASSERT_LT(copia.width(), 600 / 2);  // reduced by well over two
    int negro = 255, rojo = 255;        // the darkest grey; the least green of a red pixel
    bool rojoPuro = false;
    for (int y = 0; y < copia.height(); ++y)
        for (int x = 0; x < copia.width(); ++x) {
            const QRgb c = copia.pixel(x, y);
            negro = std::min(negro, qGray(c));
            if (qRed(c) > 200) rojo = std::min(rojo, qGreen(c));
            rojoPuro = rojoPuro || (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60);
        }
    // Averaged down, a line of one pixel would be a light grey of about 170.
    EXPECT_LT(negro, 60);
    EXPECT_LT(rojo, 60);
    EXPECT_TRUE(rojoPuro);
    // Not a darkened picture: most of the copy stays white.
    int blancos = 0;
    for (int y = 0; y < copia.height(); ++y)
        for (int x = 0; x < copia.width(); ++x) blancos += copia.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(blancos, copia.width() * copia.height() * 9 / 10);
}

TEST_F(FrmImprimirTest, DraggingTheCopyWithTheMouseMovesItWhereItIsDropped) {
    FrmImprimir v(programa, grabadas.cajas, impresora);
    entregar();
    v.mostrarVentana();
    QWidget* caja = v.control(C::Picture2);
    const Rectangulo antes = v.nucleo().copia();
    // A pixel inside the copy, the border of the box included.
    const QPointF desde(1 + antes.izquierda / twipsPorPixel + 10,
                        1 + antes.arriba / twipsPorPixel + 10);
    raton(caja, QEvent::MouseButtonPress, desde, Qt::LeftButton);
    EXPECT_TRUE(v.nucleo().marcoVisible());
    EXPECT_EQ(caja->cursor().shape(), Qt::ClosedHandCursor);
    raton(caja, QEvent::MouseMove, desde + QPointF(20, 20), Qt::LeftButton);
    EXPECT_EQ(v.nucleo().marco().izquierda, antes.izquierda + 20 * twipsPorPixel);
    raton(caja, QEvent::MouseButtonRelease, desde + QPointF(20, 20), Qt::NoButton);
    EXPECT_EQ(v.nucleo().copia().izquierda, antes.izquierda + 20 * twipsPorPixel);
    EXPECT_EQ(v.nucleo().copia().arriba, antes.arriba + 20 * twipsPorPixel);
    EXPECT_FALSE(v.nucleo().marcoVisible());
    EXPECT_NE(caja->cursor().shape(), Qt::ClosedHandCursor);

    // The arrow keys move it too: a pixel, ten with Shift.
    const Rectangulo soltada = v.nucleo().copia();
    QTest::keyClick(caja, Qt::Key_Left);
    QTest::keyClick(caja, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(v.nucleo().copia().izquierda, soltada.izquierda - twipsPorPixel);
    EXPECT_EQ(v.nucleo().copia().arriba, soltada.arriba + 10 * twipsPorPixel);

    // A press beside the copy drags nothing.
    raton(caja, QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton);
    EXPECT_FALSE(v.nucleo().marcoVisible());
    raton(caja, QEvent::MouseButtonRelease, QPointF(2, 2), Qt::NoButton);

    QTest::mouseClick(boton(v, C::cmdImprimir), Qt::LeftButton);
    ASSERT_EQ(impresora.paginas.size(), 1u);
    EXPECT_EQ(impresora.paginas[0].at(0).imagen, &plot);
}

TEST_F(FrmImprimirTest, APrintingFailureShowsTheAttentionBox) {
    programa.traduccion.idioma = "EN";
    FrmImprimir v(programa, grabadas.cajas, impresora);
    entregar();
    v.mostrarVentana();
    impresora.falloTerminar = FalloImpresion{false, "No printer is installed."};
    QTest::mouseClick(boton(v, C::cmdImprimir), Qt::LeftButton);
    ASSERT_EQ(grabadas.mostradas.size(), 1u);
    EXPECT_EQ(grabadas.mostradas[0].texto, "Cannot print.\r\nReason: No printer is installed.");
    EXPECT_TRUE(v.isVisible());
}

TEST_F(FrmImprimirTest, APreviewThatCannotBeBuiltShowsItsTextInTheLabel) {
    impresora.falloMedir = FalloImpresion{false, "No hay ninguna impresora instalada."};
    FrmImprimir v(programa, grabadas.cajas, impresora);
    entregar();
    v.mostrarVentana();
    auto* etiqueta = qobject_cast<QLabel*>(v.control(C::LblMensaje));
    EXPECT_TRUE(etiqueta->isVisible());
    EXPECT_EQ(etiqueta->text(), QString("Error: No se puede mostrar vista previa.\nCausa: No hay "
                                        "ninguna impresora instalada."));
    EXPECT_FALSE(boton(v, C::cmdImprimir)->isEnabled());
    // "Impresora..." is still there to choose a printer or a file.
    EXPECT_TRUE(boton(v, C::cmdImpresora)->isEnabled());
    EXPECT_TRUE(boton(v, C::cmdImpresora)->hasFocus());
    impresora.falloMedir.reset();
    impresora.elecciones = {true};
    QTest::mouseClick(boton(v, C::cmdImpresora), Qt::LeftButton);
    EXPECT_EQ(impresora.dialogos, 1);
    EXPECT_TRUE(boton(v, C::cmdImprimir)->isEnabled());
    EXPECT_FALSE(etiqueta->isVisible());
    // Its "Print" button printed.
    EXPECT_EQ(impresora.paginas.size(), 1u);
}

TEST_F(FrmImprimirTest, CloseAndTheCloseBoxHideItAndShowThePlotWindowOnce) {
    FrmImprimir v(programa, grabadas.cajas, impresora);
    entregar();
    v.mostrarVentana();
    QTest::mouseClick(boton(v, C::cmdSalir), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(grafico.mostrada, 1);
    entregar();
    v.mostrarVentana();
    ASSERT_TRUE(v.isVisible());
    v.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(grafico.mostrada, 2);
}

}  // namespace
}  // namespace orv
