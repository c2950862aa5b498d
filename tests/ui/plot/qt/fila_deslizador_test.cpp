// SPDX-License-Identifier: GPL-3.0-or-later
// The sheaf's slider in the plot window on Qt: shown for a sheaf only, without changing the
// plot's size; moved with the keyboard; its member painted over the picture and never into
// it; Play by its button and its shortcut; both languages.
#include "ui/plot/qt/fila_deslizador.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/ventana_contada.h"
#include "programa/vista_entregada.h"
#include "ui/plot/qt/frm_grafico.h"

namespace orv {
namespace {

// The sheaf z = x + P, P = 0..4, in blue, and the line f = -x in red.
class FilaDeslizadorTest : public ::testing::Test {
  protected:
    Programa programa;
    // Declared after programa because it is built from programa.traduccion; members are
    // initialised in declaration order.
    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::VentanaContada principal;

    // Colours are given as 0xBBGGRR, so 0x0000FF is red and 0xFF0000 is blue. With P from 0 in
    // steps of 1, a member's index equals its value of P, which the tests below rely on when they
    // compare the two.
    void SetUp() override {
        programa.graficos.definirGrafico('f', "-x", "", 0x0000FF, tipoFuncion, {});
        programa.graficos.definirGrafico(
            'z', "x+P", "", 0xFF0000, tipoHaz,
            {{"parametro", "P"}, {"inicio", "0"}, {"fin", "4"}, {"variacion", "1"}});
        escribirVista(programa.parametros, {-10, 10, -10, 10, 25, false});
    }
    // Several rounds of events, since handling one round can post further events that the layout
    // and drawing depend on.
    static void mostrar(FrmGrafico& v) {
        v.mostrarVentana();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // Counts mostly blue pixels. The thresholds accept antialiased edges of the sheaf, while the
    // white background fails on red and green, and the red line on blue.
    static int azules(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > 200 && c.red() < 120 && c.green() < 120;
            }
        return n;
    }
};

TEST_F(FilaDeslizadorTest, ShownForASheafOnlyAndThePlotKeepsItsSize) {
    FrmGrafico v(programa, grabadas.cajas, principal);
    mostrar(v);
    ASSERT_EQ(v.graficoActivo().nombre, 'z');
    FilaDeslizador& f = *v.filaDeslizador();
    EXPECT_TRUE(f.isVisibleTo(&v));
    EXPECT_EQ(f.deslizador()->minimum(), 0);
    EXPECT_EQ(f.deslizador()->maximum(), 4);
    // The slider starts at the last member; the key sequence and the Play test below both start
    // from this 4.
    EXPECT_EQ(f.deslizador()->value(), 4);
    EXPECT_EQ(f.valor()->text(), QStringLiteral("&P=4"));
    // Measured while the row is showing, to compare once the row is hidden.
    const QSize tamano = v.lienzo()->size();
    // With two graphs defined, stepping forward from z wraps round to f, which is a function and
    // has no slider.
    v.cambiarGrafico(+1);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(v.graficoActivo().nombre, 'f');
    EXPECT_FALSE(f.isVisibleTo(&v));
    EXPECT_EQ(v.lienzo()->size(), tamano);
}

TEST_F(FilaDeslizadorTest, KeysMoveTheSliderAndItsMemberIsPaintedOverThePictureOnly) {
    FrmGrafico v(programa, grabadas.cajas, principal);
    mostrar(v);
    FilaDeslizador& f = *v.filaDeslizador();
    // Two baselines taken before a key is pressed: the stored picture, and the surface as the
    // screen shows it.
    const QImage dibujada = v.imagen();
    const QImage antes = v.lienzo()->grab().toImage();
    QSlider* s = f.deslizador();
    EXPECT_EQ(s->focusPolicy(), Qt::StrongFocus);
    // clang-format off
    const std::pair<Qt::Key, int> teclas[] = {
        {Qt::Key_Left, 3}, {Qt::Key_Down, 2}, {Qt::Key_Home, 0}, {Qt::Key_Right, 1},
        {Qt::Key_PageUp, 2}, {Qt::Key_End, 4}, {Qt::Key_PageDown, 3},
    };
    // clang-format on
    for (auto [tecla, indice] : teclas) {
        // The order of the table matters, as every key starts from where the previous one left the
        // slider: 4, then 3, 2, 0, 1, 2, 4, 3. PageUp from 1 to 2 and PageDown from 4 to 3 show
        // that a page is one member here.
        QTest::keyClick(s, tecla);
        EXPECT_EQ(v.nucleo().deslizador().indice(), static_cast<std::size_t>(indice)) << tecla;
        EXPECT_EQ(programa.evaluador.valorDeP(), indice);
        EXPECT_EQ(f.valor()->text(), QStringLiteral("&P=%1").arg(indice));
    }
    const QImage con = v.lienzo()->grab().toImage();
    // Bold: more of the sheaf's blue than the picture has, and the picture unchanged.
    EXPECT_GT(azules(con), azules(antes) + 100);
    EXPECT_EQ(v.imagen(), dibujada);
    // Alone: the other members go from the screen, not from the picture.
    f.solo()->setChecked(true);
    const QImage solo = v.lienzo()->grab().toImage();
    // Four of the five members disappear, and at least 100 blue pixels are expected to go with
    // each.
    EXPECT_LT(azules(solo), azules(con) - 4 * 100);
    // Guards against a blank surface, which would also pass the check above.
    EXPECT_GT(azules(solo), 100);
    EXPECT_EQ(v.imagen(), dibujada);
}

TEST_F(FilaDeslizadorTest, PlayAndPauseByButtonAndShortcut) {
    FrmGrafico v(programa, grabadas.cajas, principal);
    mostrar(v);
    FilaDeslizador& f = *v.filaDeslizador();
    EXPECT_EQ(f.accionReproducir()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_EQ(f.reproducir()->text(), QStringLiteral("&Reproducir"));
    f.reproducir()->click();
    EXPECT_TRUE(v.nucleo().deslizador().reproduciendo());
    // The access key stays on the letter R in both captions, so the same key starts and pauses.
    EXPECT_EQ(f.reproducir()->text(), QStringLiteral("Pausa&r"));
    EXPECT_EQ(f.deslizador()->value(), 0);  // from the last member, a new round
    f.velocidad()->setCurrentIndex(4);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself.
    emit f.velocidad()->activated(4);
    EXPECT_EQ(v.nucleo().deslizador().velocidad(), 4u);
    // The action stops what the button started: both act on the same playing state.
    f.accionReproducir()->trigger();
    EXPECT_FALSE(v.nucleo().deslizador().reproduciendo());
    EXPECT_EQ(f.reproducir()->text(), QStringLiteral("&Reproducir"));
}

TEST_F(FilaDeslizadorTest, CaptionsAccessibleNamesAndEnglish) {
    programa.traduccion.idioma = "EN";
    FrmGrafico v(programa, grabadas.cajas, principal);
    mostrar(v);
    FilaDeslizador& f = *v.filaDeslizador();
    EXPECT_EQ(f.solo()->text(), QStringLiteral("This member &only"));
    EXPECT_EQ(f.reproducir()->text(), QStringLiteral("Pl&ay"));
    EXPECT_EQ(f.velocidad()->itemText(0), QStringLiteral("1 member/s"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.deslizador(), f.valor(), f.reproducir(),
                                                      f.velocidad(), f.solo()})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(f.deslizador()->accessibleName(), QStringLiteral("Member of the sheaf"));
    EXPECT_EQ(f.deslizador()->accessibleDescription(), QStringLiteral("P=4"));
    // The value is the slider's label: its letter, the access key, leads to the slider.
    EXPECT_EQ(f.valor()->buddy(), f.deslizador());
    EXPECT_EQ(f.valor()->text(), QStringLiteral("&P=4"));
}

TEST_F(FilaDeslizadorTest, TheValueShowsWholeAndKeepsItsRoomAsTheSliderMoves) {
    // -5..5 by 0,05: the members' own values, the longest of them "P=-4,95".
    programa.graficos.definirGrafico(
        'z', "x-P", "", 0xFF0000, tipoHaz,
        {{"parametro", "P"}, {"inicio", "-5"}, {"fin", "5"}, {"variacion", "0,05"}});
    FrmGrafico v(programa, grabadas.cajas, principal);
    mostrar(v);
    FilaDeslizador& f = *v.filaDeslizador();
    // (5 - (-5)) / 0.05 = 200 steps, so 201 members with indices 0 to 200.
    ASSERT_EQ(f.deslizador()->maximum(), 200);
    // Taken while the slider is at the last member, whose text "P=5" is shorter than "P=-4,95";
    // the next check therefore shows that room is reserved for the longest value.
    const int ancho = f.valor()->width();
    EXPECT_GE(ancho, f.valor()->fontMetrics().horizontalAdvance(QStringLiteral("P=-4,95")));
    const int largo = f.deslizador()->width();
    for (const auto& [indice, texto] : {std::pair{0, "&P=-5"}, std::pair{1, "&P=-4,95"},
                                        std::pair{100, "&P=0"}, std::pair{135, "&P=1,75"},
                                        std::pair{200, "&P=5"}}) {
        // The value is -5 + index * 0.05: index 1 gives -4.95, 100 gives 0 and 135 gives 1.75.
        f.deslizador()->setValue(indice);
        // Lets a pending relayout take place before the widths are read; without it a change of
        // width could go unnoticed.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(f.valor()->text(), QString::fromUtf8(texto));
        EXPECT_EQ(f.valor()->width(), ancho) << texto;
        EXPECT_EQ(f.deslizador()->width(), largo) << texto;
    }
}

}  // namespace
}  // namespace orv
