// The hand-over between the plot window and the print window on Qt, offscreen: "Imprimir"
// hides the plot and shows its copy on the page, the page gets the plot drawn again, and
// "&Cerrar" brings the plot window back with its view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "apoyo/impresora_falsa.h"
#include "ui/dobles_qt.h"
#include "ui/plot/controles_grafico.h"
#include "ui/plot/qt/frm_grafico.h"
#include "ui/print/qt/frm_imprimir.h"
#include "ui/print/redibujo_grafico.h"

namespace orv {
namespace {

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(Entrega, ImprimirHandsThePlotToThePrintWindowAndCerrarBringsItBack) {
    for (const char* idioma : {"ES", "EN"}) {
        Programa programa;
        programa.traduccion.idioma = idioma;
        prueba::CajasGrabadas grabadas{programa.traduccion};
        prueba::VentanaContada principal;
        prueba::ImpresoraFalsa impresora;
        programa.graficos.definirGrafico('f', "x^2/4", "", 0x0000FF, 'F', {});
        Parametros& p = programa.parametros;
        p.set(parametro::xi, -10.0);
        p.set(parametro::xf, 10.0);
        p.set(parametro::yi, -5.0);
        p.set(parametro::yf, 5.0);
        p.set(parametro::definicion, 25.0);
        p.set(parametro::mantener_prop, false);

        FrmGrafico grafico(programa, grabadas.cajas, principal);
        RedibujoGrafico redibujo(grafico.nucleo(), grafico.superficie());
        FrmImprimir impresion(programa, grabadas.cajas, impresora, &redibujo);
        grafico.fijarVentanaImpresion(&impresion);
        grafico.mostrarVentana();
        esperar();
        ASSERT_TRUE(grafico.isVisible());
        const QString rango = grafico.panel(1)->text();

        grafico.accion(botonImprimir)->trigger();
        esperar();
        EXPECT_FALSE(grafico.isVisible());
        ASSERT_TRUE(impresion.isVisible());
        EXPECT_EQ(impresion.windowTitle(), std::string(idioma) == "ES" ? QString("Imprimir Gráfico")
                                                                       : QString("Print graphics"));
        EXPECT_EQ(impresion.nucleo().origenImpresion(), &grafico.superficie());
        EXPECT_FALSE(impresion.imagenCopia().isNull());

        QTest::mouseClick(
            qobject_cast<QPushButton*>(impresion.control(controlImpresion::cmdImprimir)),
            Qt::LeftButton);
        ASSERT_EQ(impresora.paginas.size(), 1u);
        ASSERT_EQ(impresora.paginas[0].size(), 1u);
        const auto& dibujo = impresora.paginas[0][0];
        // Drawn again, at the plot's size on screen: the axes and the curve, not a picture.
        ASSERT_NE(dibujo.dibujo, nullptr);
        EXPECT_EQ(dibujo.destino.ancho, grafico.superficie().anchoDibujable());
        EXPECT_EQ(dibujo.destino.alto, grafico.superficie().altoDibujable());
        std::size_t rojos = 0;
        for (const Trazo& t : dibujo.dibujo->trazos()) rojos += t.color == 0x0000FF;
        EXPECT_GT(rojos, 0u);
        EXPECT_TRUE(grabadas.mostradas.empty());

        QTest::mouseClick(qobject_cast<QPushButton*>(impresion.control(controlImpresion::cmdSalir)),
                          Qt::LeftButton);
        esperar();
        EXPECT_FALSE(impresion.isVisible());
        ASSERT_TRUE(grafico.isVisible());
        // The plot window read its view back.
        EXPECT_EQ(grafico.panel(1)->text(), rango);
        EXPECT_EQ(principal.mostrada, 0);
    }
}

class EscDuranteHaz : public QObject {
  public:
    explicit EscDuranteHaz(FrmGrafico& grafico) : grafico_(grafico) { volver(); }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (grafico_.nucleo().nucleo().dibujando) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(grafico_.lienzo(), &tecla);
        } else if (++vueltas_ < 10000) {
            volver();
        }
        return true;
    }

  private:
    void volver() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    FrmGrafico& grafico_;
    int vueltas_ = 0;
};

TEST(Entrega, APlotStoppedWithEscIsPrintedAsThePictureItIs) {
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::VentanaContada principal;
    prueba::ImpresoraFalsa impresora;
    const MapaOrdenado<std::string> haz{
        {"parametro", "P"}, {"inicio", "0"}, {"fin", "200"}, {"variacion", "1"}};
    programa.graficos.definirGrafico('h', "P*x/50", "", 0xFF0000, 'Z', haz);
    Parametros& p = programa.parametros;
    p.set(parametro::xi, -10.0);
    p.set(parametro::xf, 10.0);
    p.set(parametro::yi, -5.0);
    p.set(parametro::yf, 5.0);
    p.set(parametro::definicion, 25.0);
    p.set(parametro::mantener_prop, false);
    FrmGrafico grafico(programa, grabadas.cajas, principal);
    RedibujoGrafico redibujo(grafico.nucleo(), grafico.superficie());
    FrmImprimir impresion(programa, grabadas.cajas, impresora, &redibujo);
    grafico.fijarVentanaImpresion(&impresion);
    grafico.mostrarVentana();
    esperar();
    ASSERT_FALSE(grafico.nucleo().nucleo().detenido);

    // Esc arrives while the sheaf of the next drawing is drawn: a note that looks at every
    // pass of pending events and presses Esc once the sheaf has begun.
    EscDuranteHaz esc(grafico);
    grafico.accion(botonAcercar)->trigger();
    esperar();
    ASSERT_TRUE(grafico.nucleo().nucleo().detenido);

    grafico.accion(botonImprimir)->trigger();
    esperar();
    ASSERT_TRUE(impresion.isVisible());
    QTest::mouseClick(qobject_cast<QPushButton*>(impresion.control(controlImpresion::cmdImprimir)),
                      Qt::LeftButton);
    ASSERT_EQ(impresora.paginas.size(), 1u);
    ASSERT_EQ(impresora.paginas[0].size(), 1u);
    EXPECT_EQ(impresora.paginas[0][0].imagen, &grafico.superficie());
    EXPECT_EQ(impresora.paginas[0][0].dibujo, nullptr);
}

}  // namespace
}  // namespace orv
