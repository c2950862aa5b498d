// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over between the plot window and the print window on Qt, offscreen: "Imprimir"
// hides the plot and shows its copy on the page, the page gets the plot drawn again, and
// "&Cerrar" brings the plot window back with its view.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/impresora_falsa.h"
#include "apoyo/ventana_contada.h"
#include "programa/vista_entregada.h"
#include "ui/plot/controles_grafico.h"
#include "ui/plot/qt/frm_grafico.h"
#include "ui/print/qt/frm_imprimir.h"
#include "ui/print/redibujo_grafico.h"

namespace orv {
namespace {

void esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The program as main() wires it, with the fake printer and boxes that are recorded: the
// plot window, the print window, and the plot drawn again for the page.
struct Programas {
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::VentanaContada principal;
    prueba::ImpresoraFalsa impresora;
    std::unique_ptr<FrmGrafico> grafico;
    std::unique_ptr<RedibujoGrafico> redibujo;
    std::unique_ptr<FrmImprimir> impresion;

    // The windows over a program with the given graph and the view -10..10 by -5..5 that
    // "Graficar" hands over.
    Programas(const char* idioma, char tipo, const char* ecuacion,
              MapaOrdenado<std::string> parametros = {}) {
        programa.traduccion.idioma = idioma;
        programa.graficos.definirGrafico('h', ecuacion, "", 0xFF0000, tipo, std::move(parametros));
        escribirVista(programa.parametros, {-10, 10, -5, 5, 25, false});
        grafico = std::make_unique<FrmGrafico>(programa, grabadas.cajas, principal);
        redibujo = std::make_unique<RedibujoGrafico>(grafico->nucleo(), grafico->superficie());
        impresion =
            std::make_unique<FrmImprimir>(programa, grabadas.cajas, impresora, redibujo.get());
        grafico->fijarVentanaImpresion(impresion.get());
        grafico->mostrarVentana();
        esperar();
    }

    void pulsar(std::string_view boton) {
        QTest::mouseClick(qobject_cast<QPushButton*>(impresion->control(boton)), Qt::LeftButton);
        esperar();
    }
};

TEST(Entrega, ImprimirHandsThePlotToThePrintWindowAndCerrarBringsItBack) {
    for (const char* idioma : {"ES", "EN"}) {
        Programas b(idioma, 'F', "x^2/4");
        FrmGrafico& grafico = *b.grafico;
        FrmImprimir& impresion = *b.impresion;
        auto& impresora = b.impresora;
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

        b.pulsar(controlImpresion::cmdImprimir);
        ASSERT_EQ(impresora.paginas.size(), 1u);
        ASSERT_EQ(impresora.paginas[0].size(), 1u);
        const auto& dibujo = impresora.paginas[0][0];
        // Drawn again, at the plot's size on screen: the axes and the curve, not a picture;
        // on the page at that size where it fits, scaled down to the printable area where not.
        ASSERT_NE(dibujo.dibujo, nullptr);
        const double ancho = grafico.superficie().anchoDibujable();
        const double alto = grafico.superficie().altoDibujable();
        EXPECT_EQ(dibujo.dibujo->anchoDibujable(), ancho);
        EXPECT_EQ(dibujo.dibujo->altoDibujable(), alto);
        const MedidasPagina& m = impresora.medidas;
        const double escala = std::min({1.0, m.anchoImprimible / ancho, m.altoImprimible / alto});
        EXPECT_DOUBLE_EQ(dibujo.destino.ancho, ancho * escala);
        EXPECT_DOUBLE_EQ(dibujo.destino.alto, alto * escala);
        EXPECT_LE(dibujo.destino.x + dibujo.destino.ancho, m.anchoImprimible);
        EXPECT_LE(dibujo.destino.y + dibujo.destino.alto, m.altoImprimible);
        std::size_t rojos = 0;
        for (const Trazo& t : dibujo.dibujo->trazos()) rojos += t.color == 0xFF0000;
        EXPECT_GT(rojos, 0u);
        EXPECT_TRUE(b.grabadas.mostradas.empty());

        b.pulsar(controlImpresion::cmdSalir);
        EXPECT_FALSE(impresion.isVisible());
        ASSERT_TRUE(grafico.isVisible());
        // The plot window read its view back.
        EXPECT_EQ(grafico.panel(1)->text(), rango);
        EXPECT_EQ(b.principal.mostrada, 0);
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
    Programas b("ES", 'Z', "P*x/50",
                {{"parametro", "P"}, {"inicio", "0"}, {"fin", "200"}, {"variacion", "1"}});
    FrmGrafico& grafico = *b.grafico;
    ASSERT_FALSE(grafico.nucleo().nucleo().detenido);

    // Esc arrives while the sheaf of the next drawing is drawn: a note that looks at every
    // pass of pending events and presses Esc once the sheaf has begun.
    EscDuranteHaz esc(grafico);
    grafico.accion(botonAcercar)->trigger();
    esperar();
    ASSERT_TRUE(grafico.nucleo().nucleo().detenido);

    grafico.accion(botonImprimir)->trigger();
    esperar();
    ASSERT_TRUE(b.impresion->isVisible());
    b.pulsar(controlImpresion::cmdImprimir);
    const auto& paginas = b.impresora.paginas;
    ASSERT_EQ(paginas.size(), 1u);
    ASSERT_EQ(paginas[0].size(), 1u);
    EXPECT_EQ(paginas[0][0].imagen, &grafico.superficie());
    EXPECT_EQ(paginas[0][0].dibujo, nullptr);
}

}  // namespace
}  // namespace orv
