// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/qt/frm_grafico.h"

#include <gtest/gtest.h>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/ventana_contada.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/numeros.h"
#include "model/colores.h"
#include "platform/qt/caja_entrada_qt.h"
#include "platform/qt/tamano_inicial.h"
#include "programa/vista_entregada.h"
#include "ui/table/qt/frm_tabla.h"

namespace orv {
namespace {

using VentanaFalsa = prueba::VentanaContada;

class FrmGraficoTest : public ::testing::Test {
  protected:
    Programa programa;
    prueba::CajasGrabadas grabadas{programa.traduccion};
    std::vector<Caja>& mostradas = grabadas.mostradas;
    CajasQt& cajas = grabadas.cajas;
    VentanaFalsa principal;

    void vista(double xi, double xf, double yi, double yf) {
        programa.parametros.clear();
        escribirVista(programa.parametros, {xi, xf, yi, yf, 25, false});
    }

    void mostrar(FrmGrafico& v) {
        v.mostrarVentana();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    // Pixels mostly red: the curves are antialiased.
    static int pixelesRojos(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 120 && c.blue() < 120;
            }
        return n;
    }
};

TEST_F(FrmGraficoTest, BecomingActiveDrawsAndShowsTheFirstGraph) {
    programa.graficos.definirGrafico('f', "x^2", "", 0x0000FF, 'F', {});
    programa.graficos.definirGrafico('g', "sen(x)", "", 0, 'F', {});
    programa.graficos.definirGrafico('h', "x", "", 0, 'F', {});
    vista(-10, 10, -5, 5);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    // The previous-graph search without a letter: "a" is not defined, so the highest.
    EXPECT_EQ(v.graficoActivo().nombre, 'h');
    EXPECT_EQ(v.etiquetaEcuacion()->text(), QStringLiteral("h(x)=x"));
    EXPECT_EQ(v.etiquetaModo()->text(), QStringLiteral("NORMAL"));
    EXPECT_EQ(v.panel(0)->text(), QStringLiteral(" Xmin=-10  "));
    EXPECT_EQ(v.panel(3)->text(), QStringLiteral(" YMAX=5  "));
    // The red curve of f is on the image.
    EXPECT_GT(pixelesRojos(v.imagen()), 100);
    v.cambiarGrafico(-1);
    EXPECT_EQ(v.graficoActivo().nombre, 'g');
    v.cambiarGrafico(+1);
    v.cambiarGrafico(+1);
    EXPECT_EQ(v.graficoActivo().nombre, 'f');
}

TEST_F(FrmGraficoTest, AGraphWithTheWindowTextColourShowsInItsPaletteColour) {
    programa.graficos.definirGrafico('f', "2", "", colorTextoVentana, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    const std::int32_t c = colorDibujo(colorTextoVentana, 'f');
    const QColor esperado(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    EXPECT_EQ(v.etiquetaEcuacion()->palette().color(QPalette::WindowText), esperado);
    // The curve is on the image in that colour, softened at most by the antialiasing.
    const QImage img = v.imagen();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - esperado.red()) < 40 &&
                 std::abs(p.green() - esperado.green()) < 40 &&
                 std::abs(p.blue() - esperado.blue()) < 40;
        }
    EXPECT_GT(n, 50);
}

TEST_F(FrmGraficoTest, ClosingHandsTheViewBack) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-3, 7, -2, 2);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    v.close();
    EXPECT_EQ(principal.mostrada, 1);
    EXPECT_FALSE(v.isVisible());
    ASSERT_TRUE(programa.parametros.contains("xi"));
    EXPECT_EQ(std::get<double>(*programa.parametros.find("xi")), -3);
    EXPECT_EQ(std::get<double>(*programa.parametros.find("yf")), 2);
    EXPECT_EQ(std::get<bool>(*programa.parametros.find("mantener_prop")), false);
    EXPECT_FALSE(programa.parametros.contains("llamador"));
}

TEST_F(FrmGraficoTest, EnglishCaption) {
    programa.traduccion.idioma = "EN";
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORV - Graphics"));
}

TEST_F(FrmGraficoTest, ARangeTooCloseGoesBackToTheMainWindow) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(1, 1 + 1e-15, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "ORV - ATENCIÓN");
    EXPECT_EQ(mostradas[0].texto.rfind("Error: No se puede graficar.\r\nCausa:", 0), 0u);
    EXPECT_EQ(principal.mostrada, 1);
    EXPECT_FALSE(v.isVisible());
}

TEST_F(FrmGraficoTest, CapitalCShowsTheCode) {
    programa.graficos.definirGrafico('f', "sen(x)", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    v.teclaEnLienzo(Qt::Key_C, QStringLiteral("c"));
    EXPECT_TRUE(mostradas.empty());
    v.teclaEnLienzo(Qt::Key_C, QStringLiteral("C"));
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].texto, "10@(x)");
}

TEST_F(FrmGraficoTest, TheFirstSizeStaysWithinTheScreen) {
    programa.graficos.definirGrafico('a', "x", "", 0x0000FF, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    const QRect zona = v.screen()->availableGeometry();
    ASSERT_LT(zona.width(), 960);  // the offscreen screen is smaller than the size wanted
    EXPECT_TRUE(zona.contains(v.geometry()));
    EXPECT_GT(pixelesRojos(v.imagen()), 100);  // the surface follows the window

    // Any window, placed beyond the screen's edge: moved inside.
    QWidget w;
    w.move(zona.right() - 10, zona.bottom() - 10);
    fijarTamanoInicial(w, QSize(5000, 5000));
    EXPECT_TRUE(zona.contains(QRect(w.pos(), w.size())));
    QWidget pequena;
    fijarTamanoInicial(pequena, QSize(300, 200));
    EXPECT_EQ(pequena.size(), QSize(300, 200));
}

TEST_F(FrmGraficoTest, ALongEquationNeitherWidensTheWindowNorHidesThePlot) {
    std::string larga = "x";
    for (int i = 0; i < 500; ++i) larga += "+0";
    programa.graficos.definirGrafico('a', larga, "", 0x0000FF, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    const int ancho = v.width();
    mostrar(v);
    EXPECT_EQ(v.width(), ancho);
    EXPECT_LT(v.minimumSizeHint().width(), 800);
    // The whole text is still there, in the tooltip too; the plot fills the surface.
    EXPECT_EQ(v.etiquetaEcuacion()->toolTip().size(), static_cast<qsizetype>(larga.size() + 5));
    EXPECT_EQ(v.imagen().width(), v.lienzo()->width() * v.imagen().devicePixelRatio());
    EXPECT_GT(pixelesRojos(v.imagen()), 100);
}

// Pixels of the crosshair's red on a grab of the surface.
// The pixels of the widget that differ from the image, where overlays are.
int pixelesSobreImagen(const QImage& lienzo, const QImage& imagen) {
    int n = 0;
    for (int y = 0; y < std::min(lienzo.height(), imagen.height()); ++y)
        for (int x = 0; x < std::min(lienzo.width(), imagen.width()); ++x)
            n += lienzo.pixelColor(x, y) != imagen.pixelColor(x, y);
    return n;
}

int pixelesDeColor(const QImage& img, QColor color) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == color;
    return n;
}

TEST_F(FrmGraficoTest, AClickOnACurveShowsTheCrosshairAndItsCoordinates) {
    const QColor verde(0, 128, 0);
    programa.graficos.definirGrafico('f', "x", "", 128 * 256, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    QWidget* lienzo = v.lienzo();
    const QImage dibujada = v.imagen();
    EXPECT_EQ(pixelesSobreImagen(lienzo->grab().toImage(), dibujada), 0);
    // The point (1, 1) of the line y = x.
    const QPoint punto(lienzo->width() * 11 / 20, lienzo->height() * 9 / 20);
    QTest::mouseClick(lienzo, Qt::LeftButton, {}, punto);
    EXPECT_EQ(v.modoTrabajo(), "RECORRIDO");
    EXPECT_EQ(v.etiquetaModo()->text(), QStringLiteral("RECORRIDO"));
    EXPECT_TRUE(v.panel(0)->text().startsWith(QStringLiteral("X=")));
    EXPECT_TRUE(v.panel(1)->text().startsWith(QStringLiteral("Y=")));
    EXPECT_FALSE(v.panel(2)->isVisibleTo(&v));
    const QImage conMira = lienzo->grab().toImage();
    EXPECT_GT(pixelesSobreImagen(conMira, v.imagen()), 20);
    // In the traced curve's colour, with more of it than the curve alone has.
    EXPECT_GT(pixelesDeColor(conMira, verde), pixelesDeColor(dibujada, verde) + 20);
    EXPECT_EQ(v.imagen(), dibujada) << "the crosshair is never drawn into the image";
    EXPECT_TRUE(v.accion(botonRecorrerAdelante)->isEnabled());
    EXPECT_FALSE(v.accion(botonRecorrer)->isEnabled());
    // The right button: "ZOOM", button 14 pressed, the cross pointer, the crosshair gone.
    QTest::mouseClick(lienzo, Qt::RightButton, {}, punto);
    EXPECT_TRUE(v.accion(botonZoomAMedida)->isChecked());
    EXPECT_EQ(lienzo->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(pixelesSobreImagen(lienzo->grab().toImage(), v.imagen()), 0);
}

TEST_F(FrmGraficoTest, TheToolbarHasItsButtonsWithTooltipsInEitherLanguage) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    for (const BotonGrafico& b : botonesGrafico()) {
        QAction* a = v.accion(b.clave);
        EXPECT_EQ(a->toolTip().toStdString(), std::string(b.es));
        EXPECT_FALSE(a->icon().isNull()) << b.clave;
        EXPECT_EQ(a->isCheckable(), b.clave == botonZoomAMedida) << b.clave;
        // A drop-down's items are the actions of its menu, in order; a button has no menu.
        ASSERT_EQ(a->menu() != nullptr, b.desplegable()) << b.clave;
        QList<QAction*> items;
        for (const BotonGrafico& item : b.menu) items.append(v.accion(item.clave));
        if (a->menu()) {
            QList<QAction*> enMenu = a->menu()->actions();
            enMenu.removeIf([](QAction* x) { return x->isSeparator(); });
            EXPECT_EQ(enMenu, items) << b.clave;
        }
        for (const BotonGrafico& item : b.menu)
            EXPECT_EQ(v.accion(item.clave)->isCheckable(), item.marcable()) << item.clave;
    }
    // The shortcuts of the platform's standard keys.
    const std::pair<std::string_view, QKeySequence> atajos[] = {
        {botonConfigurar, QKeySequence(Qt::Key_F2)},
        {botonCopiarGrafico, QKeySequence(QKeySequence::Copy)},
        {botonImprimir, QKeySequence(QKeySequence::Print)},
        {botonGuardarImagen, QKeySequence(QKeySequence::Save)},
        {botonRecorrer, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {botonDerecha, QKeySequence(Qt::CTRL | Qt::Key_Right)},
        {botonAcercar, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {botonAlejar, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
    };
    for (const auto& [clave, atajo] : atajos)
        EXPECT_EQ(v.accion(clave)->shortcut(), atajo) << clave;
    v.close();
    programa.traduccion.idioma = "EN";
    mostrar(v);
    EXPECT_EQ(v.accion(botonRecorrer)->toolTip(), QStringLiteral("Rove"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORV - Graphics"));
}

// What a screen reader meets: named toolbar and status bar, toolbar buttons that Tab reaches,
// and the plot as a graphic described by its graph and the status bar, in either language.
TEST_F(FrmGraficoTest, TheToolbarTheStatusBarAndThePlotAreNamedForAssistiveTechnology) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -5, 5);
    FrmGrafico v(programa, cajas, principal);
    struct Caso {
        const char* idioma;
        const char* barra;
        const char* estado;
        const char* mas;
        const char* agarre;
    };
    const Caso casos[] = {
        {"ES", "Barra de herramientas del gráfico", "Barra de estado", "Más botones",
         "Cambiar el tamaño de la ventana"},
        {"EN", "Graphic toolbar", "Status bar", "More buttons", "Resize the window"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        programa.traduccion.idioma = c.idioma;
        mostrar(v);
        auto* barra = v.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(barra, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(barra)->text(QAccessible::Name),
                  QString::fromUtf8(c.barra));
        EXPECT_EQ(barra->windowTitle(), QString::fromUtf8(c.barra));
        auto* mas = barra->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(mas, nullptr);
        EXPECT_EQ(mas->accessibleName(), QString::fromUtf8(c.mas));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(v.statusBar())->text(QAccessible::Name),
                  QString::fromUtf8(c.estado));
        // Every child of the status bar has a name; the panels' without their padding.
        QStringList nombres;
        for (QWidget* w : v.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&v)) continue;
            const QString nombre = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            EXPECT_FALSE(nombre.isEmpty()) << w->metaObject()->className();
            EXPECT_EQ(nombre, nombre.trimmed()) << nombre.toStdString();
            nombres << nombre;
        }
        EXPECT_TRUE(nombres.contains(QStringLiteral("Xmin=-10"))) << nombres.join(u'|').toStdString();
        EXPECT_TRUE(nombres.contains(QString::fromUtf8(c.agarre))) << nombres.join(u'|').toStdString();
        QAccessibleInterface* lienzo = QAccessible::queryAccessibleInterface(v.lienzo());
        ASSERT_NE(lienzo, nullptr);
        EXPECT_EQ(lienzo->role(), QAccessible::Graphic);
        EXPECT_EQ(lienzo->text(QAccessible::Name).toStdString(),
                  std::string(captionGrafico("picGrafico.AccessibleName", c.idioma)));
        EXPECT_EQ(lienzo->text(QAccessible::Description),
                  QStringLiteral("f(x)=x; Xmin=-10; XMAX=10; Ymin=-5; YMAX=5"));
        v.close();
    }
    for (const BotonGrafico& b : botonesGrafico())
        EXPECT_EQ(v.findChild<QToolBar*>()->widgetForAction(v.accion(b.clave))->focusPolicy(),
                  Qt::TabFocus)
            << b.clave;
    // Tab goes from the plot's neighbours into the toolbar's buttons.
    mostrar(v);
    v.activateWindow();
    QWidget* boton = v.findChild<QToolBar*>()->widgetForAction(v.accion(botonConfigurar));
    boton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(boton->hasFocus());
    QTest::keyClick(boton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(),
              v.findChild<QToolBar*>()->widgetForAction(v.accion(botonArriba)));
    // The trace's point joins the description.
    v.nucleo().pulsarBoton(botonRecorrer);
    v.mostrarNucleo();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(v.lienzo())
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("f(x)=x; X=")));
    v.close();
}

// A screen reader's Press on a toolbar command is answered before the command runs: a
// command that opens a modal box would otherwise hold the reader's call until it closes.
TEST_F(FrmGraficoTest, AnAccessiblePressIsAnsweredBeforeTheCommandRuns) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    QWidget* boton = v.findChild<QToolBar*>()->widgetForAction(v.accion(botonRecorrer));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(boton);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Recorrer Función"));
    ASSERT_TRUE(
        i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(v.modoTrabajo(), "NORMAL");
    QApplication::processEvents();
    EXPECT_EQ(v.modoTrabajo(), "RECORRIDO");
    // Greyed while the trace runs, it offers no Press.
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_FALSE(
        i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    v.close();
}

// The main window switches the language while the plot window stays open: the plot window's
// captions, tooltips and drop-down items follow once it is the active window again.
TEST_F(FrmGraficoTest, AnOpenWindowFollowsALanguageSwitchWhenActivated) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    ASSERT_EQ(v.windowTitle(), QStringLiteral("ORV - Gr\u00E1ficos"));
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    programa.traduccion.idioma = "EN";
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QApplication::processEvents();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("ORV - Graphics"));
    EXPECT_EQ(v.accion(botonRecorrer)->toolTip(), QStringLiteral("Rove"));
    EXPECT_EQ(v.accion(botonVista)->text(), QStringLiteral("View"));
    EXPECT_EQ(v.accion(botonNumerosEjes)->text(), QStringLiteral("&Numbers on the axes"));
    EXPECT_EQ(v.accion(botonRaices)->text(), QStringLiteral("&Roots"));
    EXPECT_EQ(v.panel(0)->text(), QStringLiteral(" Xmin=-10  ")) << "the view stays";
}

// Without a mouse: the moves, the zooms and the trace by their shortcuts, while the plain
// keys on the surface do what they did.
TEST_F(FrmGraficoTest, TheKeyboardMovesZoomsAndTracesThePlot) {
    programa.graficos.definirGrafico('f', "x", "", 0, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto valor = [&](int i) {
        QString t = v.panel(i)->text().trimmed();
        return t.mid(t.indexOf('=') + 1).replace(',', '.').toDouble();
    };
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int panel;  // Xmin, XMAX, YMIN, YMAX
        int sentido;
    };
    // clang-format off
    const Caso casos[] = {
        {Qt::Key_Right, Qt::ControlModifier, 0, +1}, {Qt::Key_Left, Qt::ControlModifier, 0, -1},
        {Qt::Key_Up, Qt::ControlModifier, 2, +1},    {Qt::Key_Down, Qt::ControlModifier, 2, -1},
        {Qt::Key_Plus, Qt::ControlModifier, 0, +1},  {Qt::Key_Minus, Qt::ControlModifier, 0, -1},
        {Qt::Key_Right, Qt::NoModifier, 0, 0},       {Qt::Key_Plus, Qt::NoModifier, 0, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 2, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(QKeySequence(c.tecla | c.modificadores).toString().toStdString());
        const double antes = valor(c.panel);
        QTest::keyClick(v.lienzo(), c.tecla, c.modificadores);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const double despues = valor(c.panel);
        EXPECT_EQ((despues > antes) - (despues < antes), c.sentido) << antes << " -> " << despues;
    }
    NucleoVentanaGrafico& n = v.nucleo();
    QTest::keyClick(v.lienzo(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(n.modoTrabajo(), modoRecorrido);
    ASSERT_TRUE(n.mira().visible);
    const double x0 = n.mira().X;
    QTest::keyClick(v.lienzo(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_GT(n.mira().X, x0);
    QTest::keyClick(v.lienzo(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(n.mira().X, x0);
    QTest::keyClick(v.lienzo(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(n.modoTrabajo(), modoNormal);
    QTest::keyClick(v.lienzo(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(n.modoTrabajo(), modoZoom);
    QTest::keyClick(v.lienzo(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(n.modoTrabajo(), modoNormal);
}

TEST_F(FrmGraficoTest, TheClipboardHoldsTheImageAtItsPixelsWithoutTheCrosshair) {
    programa.graficos.definirGrafico('f', "x^2", "", 0x0000FF, 'F', {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    v.nucleo().pulsarBoton(botonRecorrer);
    v.mostrarNucleo();
    ASSERT_TRUE(v.nucleo().mira().visible);
    v.accion(botonCopiarGrafico)->trigger();
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    const QImage copia = qvariant_cast<QImage>(datos->imageData());
    EXPECT_EQ(copia.size(), v.imagen().size());
    EXPECT_EQ(copia.convertToFormat(QImage::Format_RGB32),
              v.imagen().convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(pixelesSobreImagen(v.lienzo()->grab().toImage(), copia), 20)
        << "the crosshair is on the screen, not in the copy";
    EXPECT_GT(pixelesRojos(copia), 100);
    EXPECT_TRUE(datos->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].texto,
              "Se ha copiado el gráfico de funciones al Portapapeles de Windows.");
}

// The results box's chooser of the second graph, and the analysis windows closing with the
// plot window: the main window may change or remove the graphs they were computed from.
TEST_F(FrmGraficoTest, TheResultsBoxChoosesTheSecondGraphAndTheAnalysisWindowsCloseWithThePlot) {
    programa.graficos.definirGrafico('a', "x^2/10-5", "", 0x0000FF, tipoFuncion, {});
    programa.graficos.definirGrafico('g', "x", "", 0, tipoFuncion, {});
    programa.graficos.definirGrafico('h', "3", "", 0, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    ASSERT_EQ(v.graficoActivo().nombre, 'a');
    v.accion(botonIntersecciones)->trigger();
    QDialog* caja = v.cajaResultados();
    ASSERT_TRUE(caja && caja->isVisible());
    auto* segundo = caja->findChild<QComboBox*>(QStringLiteral("cboSegundoGrafico"));
    ASSERT_NE(segundo, nullptr);
    EXPECT_TRUE(segundo->isVisible());
    ASSERT_EQ(segundo->count(), 3);
    EXPECT_EQ(segundo->currentIndex(), 0);
    EXPECT_EQ(v.listaResultados()->count(), 3);
    // As the user's choice does: activated, not a change made by the program.
    segundo->setCurrentIndex(2);
    emit segundo->activated(2);
    EXPECT_EQ(v.listaResultados()->count(), 2);
    EXPECT_EQ(segundo->currentIndex(), 2);
    v.accion(botonRaices)->trigger();
    EXPECT_FALSE(segundo->isVisible());

    v.accion(botonTablaValores)->trigger();
    QList<QDialog*> tablas;
    for (QDialog* d : v.findChildren<QDialog*>())
        if (dynamic_cast<FrmTabla*>(d)) tablas << d;
    ASSERT_EQ(tablas.size(), 1);
    const QPointer<QDialog> tabla = tablas.front();
    ASSERT_TRUE(tabla->isVisible());
    v.close();
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(!tabla || !tabla->isVisible());
}

// The integral's labels differ in length: its numbers still start in one column, and a copy
// keeps the tab between label and number.
TEST_F(FrmGraficoTest, TheIntegralsNumbersStandInAColumnAndCopyWithTabs) {
    programa.graficos.definirGrafico('a', "x^2/10-5", "", 0x0000FF, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    for (const char* idioma : {"ES", "EN"}) {
        programa.traduccion.idioma = idioma;
        FrmGrafico v(programa, cajas, principal);
        mostrar(v);
        v.accion(botonIntegral)->trigger();
        QListWidget* lista = v.listaResultados();
        ASSERT_EQ(lista->count(), 3) << idioma;
        std::vector<qsizetype> columnas;
        for (int i = 0; i < lista->count(); ++i) {
            const QString mostrado = lista->item(i)->text();
            const QString copia = lista->item(i)->data(Qt::UserRole).toString();
            ASSERT_EQ(copia.count(u'\t'), 1) << copia.toStdString();
            EXPECT_FALSE(mostrado.contains(u'\t')) << mostrado.toStdString();
            const QString numero = copia.section(u'\t', 1);
            EXPECT_TRUE(mostrado.endsWith(numero)) << mostrado.toStdString();
            columnas.push_back(mostrado.size() - numero.size());
        }
        EXPECT_EQ(columnas[0], columnas[1]) << idioma;
        EXPECT_EQ(columnas[1], columnas[2]) << idioma;
        auto* copiar = v.cajaResultados()->findChild<QPushButton*>(
            QStringLiteral("cmdCopiarResultados"));
        ASSERT_NE(copiar, nullptr);
        copiar->click();
        const QStringList lineas = QGuiApplication::clipboard()->text().split(u'\n');
        ASSERT_EQ(lineas.size(), 3);
        EXPECT_EQ(lineas[2], lista->item(2)->data(Qt::UserRole).toString());
        v.close();
    }
}

// The integral's fields a and b, named in the interface's language, each with a label that
// gives it an access key; Enter in one computes between them. A box that opens has its results in
// focus (a screen reader reads them), while a choice in the box keeps the focus where it is.
TEST_F(FrmGraficoTest, TheIntegralsBoundsAreTypedInTheBox) {
    programa.graficos.definirGrafico('a', "x^2/10-5", "", 0x0000FF, tipoFuncion, {});
    programa.graficos.definirGrafico('g', "x", "", 0x00FF00, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    struct Caso {
        const char* idioma;
        const char *desde, *hasta, *etiqueta;
    };
    for (const Caso& c : {Caso{"ES", "Desde a", "Hasta b", "Desde &a:"},
                          Caso{"EN", "From a", "To b", "From &a:"}}) {
        programa.traduccion.idioma = c.idioma;
        FrmGrafico v(programa, cajas, principal);
        mostrar(v);
        v.accion(botonIntegral)->trigger();
        QDialog* caja = v.cajaResultados();
        ASSERT_TRUE(QTest::qWaitForWindowActive(caja)) << c.idioma;
        EXPECT_EQ(caja->focusWidget(), v.listaResultados()) << c.idioma;
        auto* desde = caja->findChild<QLineEdit*>(QStringLiteral("txtDesdeIntegral"));
        auto* hasta = caja->findChild<QLineEdit*>(QStringLiteral("txtHastaIntegral"));
        ASSERT_TRUE(desde && hasta);
        EXPECT_TRUE(desde->isVisible());
        EXPECT_EQ(desde->accessibleName().toStdString(), c.desde);
        EXPECT_EQ(hasta->accessibleName().toStdString(), c.hasta);
        EXPECT_EQ(desde->text(), QStringLiteral("-10"));
        EXPECT_EQ(hasta->text(), QStringLiteral("10"));
        bool etiquetada = false;
        for (QLabel* l : caja->findChildren<QLabel*>())
            if (l->buddy() == desde) etiquetada = l->text().toStdString() == c.etiqueta;
        EXPECT_TRUE(etiquetada) << c.idioma;
        desde->setFocus();
        desde->setText(QStringLiteral("0"));
        hasta->setText(QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        QTest::keyClick(desde, Qt::Key_Return);
        EXPECT_TRUE(caja->isVisible());
        // Not the box's other buttons.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        ASSERT_EQ(v.listaResultados()->count(), 3);
        double integral = 0;
        const QString copia = v.listaResultados()->item(0)->data(Qt::UserRole).toString();
        ASSERT_TRUE(aNumero(copia.section(u'\t', 1).toStdString(), integral));
        EXPECT_NEAR(integral, 27.0 / 30 - 15, 1e-12 * 15);
        EXPECT_EQ(caja->focusWidget(), desde) << c.idioma;
        // The roots' box has no bounds; given from the plot, the command's results take the
        // focus from the box's field.
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.accion(botonRaices)->trigger();
        EXPECT_FALSE(desde->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(caja)) << c.idioma;
        EXPECT_EQ(caja->focusWidget(), v.listaResultados()) << c.idioma;
        v.close();
    }
}

// A drop-down is named by its caption, its tooltip describes it, and an assistive
// technology's "ShowMenu" answers at once and then opens the menu, as a click does.
TEST_F(FrmGraficoTest, TheDropDownsOpenTheirMenusFromAnAssistiveTechnology) {
    programa.graficos.definirGrafico('f', "x", "", 0, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    struct Caso {
        std::string_view boton;
        const char* nombre;
    };
    for (const Caso& caso : {Caso{botonAnalisis, "Análisis"}, Caso{botonVista, "Ver"}}) {
        QAction* accion = v.accion(caso.boton);
        ASSERT_TRUE(accion && accion->menu()) << caso.nombre;
        QToolButton* boton = nullptr;
        for (QToolButton* b : v.findChildren<QToolButton*>())
            if (b->defaultAction() == accion) boton = b;
        ASSERT_NE(boton, nullptr) << caso.nombre;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(boton);
        ASSERT_TRUE(i && i->actionInterface()) << caso.nombre;
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(caso.nombre));
        EXPECT_EQ(i->text(QAccessible::Description), accion->toolTip());
        EXPECT_TRUE(i->state().hasPopup) << caso.nombre;
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()))
            << caso.nombre;
        QMenu* menu = accion->menu();
        bool abierto = false;
        const QMetaObject::Connection aviso = QObject::connect(menu, &QMenu::aboutToShow, [&] {
            QTimer::singleShot(0, menu, [&] {
                abierto = menu->isVisible();
                menu->close();
            });
        });
        i->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(menu->isVisible()) << "the action answers before the menu's own loop";
        for (int k = 0; k < 20 && !abierto; ++k) QApplication::processEvents();
        QObject::disconnect(aviso);
        EXPECT_TRUE(abierto) << caso.nombre;
    }
}

// An assistive technology's "Toggle" on the custom zoom button sets the mode as a click does;
// a click still changes it once.
TEST_F(FrmGraficoTest, TheAccessibleToggleOfCustomZoomSetsTheModeAsAClickDoes) {
    programa.graficos.definirGrafico('f', "x", "", 0, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    QAction* zoom = v.accion(botonZoomAMedida);
    ASSERT_TRUE(zoom->isCheckable());
    QToolButton* boton = nullptr;
    for (QToolButton* b : v.findChildren<QToolButton*>())
        if (b->defaultAction() == zoom) boton = b;
    ASSERT_NE(boton, nullptr);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(boton);
    ASSERT_TRUE(i && i->actionInterface());
    ASSERT_TRUE(
        i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(v.modoTrabajo(), "ZOOM");
    EXPECT_TRUE(zoom->isChecked());
    EXPECT_EQ(v.etiquetaModo()->text(), QStringLiteral("ZOOM"));
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(v.modoTrabajo(), "NORMAL");
    EXPECT_FALSE(zoom->isChecked());
    // A click: once into ZOOM, not into it and out again.
    boton->click();
    EXPECT_EQ(v.modoTrabajo(), "ZOOM");
    EXPECT_TRUE(zoom->isChecked());
    // The mode left by another way unchecks the button without acting.
    v.nucleo().pulsarRaton(ratonDerecho, 100, 100);
    v.mostrarNucleo();
    EXPECT_EQ(v.modoTrabajo(), "NORMAL");
    EXPECT_FALSE(zoom->isChecked());
}

TEST(CajaQt, TheValueBoxIsWideEnoughForItsSpanishTitle) {
    QInputDialog d;
    prepararEntrada(d, "Gráfico: x\r\nIngrese un valor de X.", "Cálculo de un valor específico",
                    "-10");
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Cálculo de un valor específico"));
    EXPECT_GE(d.width(), anchoTituloCaja(d.windowTitle()));
    EXPECT_EQ(d.labelText(), QStringLiteral("Gráfico: x\nIngrese un valor de X."));
    EXPECT_EQ(d.textValue(), QStringLiteral("-10"));
}

TEST(CajaQt, AShortTextLeavesTheBoxWideEnoughForItsTitle) {
    const Traduccion t;
    const Caja caja = cajaInformacion(t, "10@(x)");
    QMessageBox box;
    prepararCaja(box, caja);
    EXPECT_GE(box.sizeHint().width(), anchoTituloCaja(box.windowTitle()));
    EXPECT_EQ(box.text(), QStringLiteral("10@(x)"));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// What a drawing tells the controls, and so assistive technology, depends on the time it
// takes, never on its members or samples: texts and buttons are shown at most four times a
// second of the drawing, however slow the machine (a screen reader that answers slowly makes
// every member slow), and nothing changes for a member.
TEST_F(FrmGraficoTest, ADrawingTellsTheControlsAFewTimesASecondNotOncePerMember) {
    struct Caso {
        const char* nombre;
        int graficos;     // sheaves "a", "b", ... or functions
        const char* fin;  // members of each sheaf 1..fin; none: functions
        long long paso;   // ms the clock moves at each call between members and graphs
    };
    // clang-format off
    const Caso casos[] = {
        {"one sheaf of 20, slow",       1, "20",   500},
        {"one sheaf of 2000, slow",     1, "2000", 500},
        {"one sheaf of 2000, fast",     1, "2000", 1},
        {"26 functions",               26, nullptr, 100},
        {"20 sheaves of 100",          20, "100",  10},
    };
    // clang-format on
    long cambiosUnHaz = -1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        programa.graficos.limpiarGraficos();
        for (int i = 0; i < c.graficos; ++i) {
            const char nombre = static_cast<char>('a' + i);
            if (c.fin)
                programa.graficos.definirGrafico(
                    nombre, "P*x/100", "", 0xFF0000, tipoHaz,
                    {{"parametro", "P"}, {"inicio", "1"}, {"fin", c.fin}, {"variacion", "1"}});
            else
                programa.graficos.definirGrafico(nombre, "x+" + std::to_string(i), "", 0xFF,
                                                 tipoFuncion, {});
        }
        vista(-10, 10, -5, 5);
        FrmGrafico v(programa, cajas, principal);
        long long t = 0;
        long long inicio = -1;
        long llamadas = 0;
        FrmGrafico::CuentaControles antes;
        v.fijarReloj([&] {
            // The first call of the drawing: what came before it is not the drawing's.
            if (inicio < 0) {
                inicio = t;
                antes = v.cuentaControles();
            }
            ++llamadas;
            return t += c.paso;
        });
        mostrar(v);
        ASSERT_EQ(v.panel(0)->text(), QStringLiteral(" Xmin=-10  ")) << "the drawing ended";
        const FrmGrafico::CuentaControles despues = v.cuentaControles();
        const long long duracion = t - inicio;
        const long rafagas = despues.rafagas - antes.rafagas;
        const long cambios = despues.cambios - antes.cambios;
        // One burst at most every 250 ms of drawing, one at its start and one at its end.
        EXPECT_LE(rafagas, duracion / 250 + 2) << llamadas << " calls in " << duracion << " ms";
        // A sheaf's members change nothing once the drawing shows it: the grey toolbar and
        // the panels naming the graph are told once, for 20 members as for 2000.
        if (c.graficos == 1) {
            if (cambiosUnHaz < 0) cambiosUnHaz = cambios;
            EXPECT_EQ(cambios, cambiosUnHaz) << llamadas << " calls";
        }
    }
}

TEST_F(FrmGraficoTest, ADragOrANotchShowsTheLastPictureMovedAtOnceAndOneExactRedrawAfter) {
    programa.graficos.definirGrafico('f', "sen(x)*4", "", 0x0000FF, 'F', {});
    programa.graficos.definirGrafico('g', "x/2", "", 0, 'F', {});
    for (const bool rueda : {false, true}) {
        SCOPED_TRACE(rueda ? "wheel" : "drag");
        vista(-10, 10, -10, 10);
        FrmGrafico v(programa, cajas, principal);
        mostrar(v);
        QWidget* lienzo = v.lienzo();
        const QImage antes = v.imagen().convertToFormat(QImage::Format_RGB32);
        const double xi = v.nucleo().vista().xi;
        const QPoint a(lienzo->width() / 3, lienzo->height() / 3);
        const QPoint desplazamiento(30, 20);
        if (rueda) {
            QWheelEvent e(QPointF(a), lienzo->mapToGlobal(QPointF(a)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(lienzo, &e);
        } else {
            auto raton = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton b) {
                QMouseEvent e(tipo, QPointF(p), lienzo->mapToGlobal(QPointF(p)), b,
                              tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MiddleButton,
                              Qt::NoModifier);
                QApplication::sendEvent(lienzo, &e);
            };
            raton(QEvent::MouseButtonPress, a, Qt::MiddleButton);
            for (int i = 1; i <= 5; ++i)
                raton(QEvent::MouseMove, a + desplazamiento * i / 5, Qt::NoButton);
            raton(QEvent::MouseButtonRelease, a + desplazamiento, Qt::MiddleButton);
        }
        // No redraw per event: the image is still the last one drawn, one redraw waits.
        EXPECT_TRUE(v.nucleo().redibujoPendiente());
        EXPECT_EQ(v.nucleo().vista().xi, xi);
        EXPECT_EQ(v.imagen().convertToFormat(QImage::Format_RGB32), antes);
        // On screen at once, the last picture moved.
        const QImage enPantalla = lienzo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(pixelesSobreImagen(enPantalla, antes), 100);
        if (!rueda) {
            int distintos = 0;
            int blancoFalta = 0;
            for (int y = 0; y < antes.height(); ++y)
                for (int x = 0; x < antes.width(); ++x) {
                    if (x < desplazamiento.x() || y < desplazamiento.y())
                        blancoFalta += enPantalla.pixel(x, y) != qRgb(255, 255, 255);
                    else
                        distintos += enPantalla.pixel(x, y) !=
                                     antes.pixel(x - desplazamiento.x(), y - desplazamiento.y());
                }
            EXPECT_EQ(distintos, 0);
            EXPECT_EQ(blancoFalta, 0) << "the uncovered strip is the background";
        }
        for (int i = 0; i < 50 && (v.nucleo().redibujoPendiente() || v.nucleo().ocupado()); ++i)
            QApplication::processEvents();
        ASSERT_FALSE(v.nucleo().redibujoPendiente());
        EXPECT_NE(v.nucleo().vista().xi, xi);
        // The picture left is the redraw of that view, exactly, and it is what the screen shows.
        const Vista& fin = v.nucleo().vista();
        vista(fin.xi, fin.xf, fin.yi, fin.yf);
        FrmGrafico otra(programa, cajas, principal);
        mostrar(otra);
        ASSERT_EQ(otra.imagen().size(), v.imagen().size());
        EXPECT_EQ(otra.imagen(), v.imagen());
        EXPECT_EQ(pixelesSobreImagen(lienzo->grab().toImage(), v.imagen()), 0);
    }
}

// While a middle-button drag shows the last picture moved, the crosshair and the analysis's
// marks over it move along: the whole surface on screen is the one before the drag, shifted.
TEST_F(FrmGraficoTest, TheCrosshairAndTheAnalysisMarksMoveWithTheDraggedPicture) {
    programa.graficos.definirGrafico('a', "x^2/10-5", "", 0x0000FF, tipoFuncion, {});
    vista(-10, 10, -10, 10);
    FrmGrafico v(programa, cajas, principal);
    mostrar(v);
    QWidget* lienzo = v.lienzo();
    v.accion(botonRaices)->trigger();
    ASSERT_TRUE(v.nucleo().resultados().visible);
    // Choosing a root puts the crosshair on it.
    v.listaResultados()->setCurrentRow(1);
    ASSERT_TRUE(v.nucleo().mira().visible);
    const QImage antes = lienzo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(pixelesSobreImagen(antes, v.imagen()), 40) << "the marks are on screen";
    const QPoint a(lienzo->width() / 3, lienzo->height() / 3);
    const QPoint desplazamiento(30, 20);
    auto raton = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton b) {
        QMouseEvent e(tipo, QPointF(p), lienzo->mapToGlobal(QPointF(p)), b,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MiddleButton,
                      Qt::NoModifier);
        QApplication::sendEvent(lienzo, &e);
    };
    raton(QEvent::MouseButtonPress, a, Qt::MiddleButton);
    for (int i = 1; i <= 3; ++i) raton(QEvent::MouseMove, a + desplazamiento * i / 3, Qt::NoButton);
    ASSERT_TRUE(v.nucleo().redibujoPendiente());
    ASSERT_TRUE(v.nucleo().mira().visible);
    const QImage durante = lienzo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixels away from the shifted place of the one before (a level or two of antialiasing
    // allowed), and pixels that differ from the picture alone there: the marks drawn moved.
    int lejos = 0;
    for (int y = desplazamiento.y(); y < durante.height(); ++y)
        for (int x = desplazamiento.x(); x < durante.width(); ++x) {
            const QRgb d = durante.pixel(x, y);
            const QRgb b = antes.pixel(x - desplazamiento.x(), y - desplazamiento.y());
            lejos += std::abs(qRed(d) - qRed(b)) > 2 || std::abs(qGreen(d) - qGreen(b)) > 2 ||
                     std::abs(qBlue(d) - qBlue(b)) > 2;
        }
    EXPECT_EQ(lejos, 0);
    raton(QEvent::MouseButtonRelease, a + desplazamiento, Qt::MiddleButton);
    for (int i = 0; i < 50 && (v.nucleo().redibujoPendiente() || v.nucleo().ocupado()); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(v.nucleo().redibujoPendiente());
    // After the redraw the marks stand on the picture of the new view, where it puts them.
    const QImage despues = lienzo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelesSobreImagen(despues, v.imagen()), 40);
}

}  // namespace
}  // namespace orv
