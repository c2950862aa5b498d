// SPDX-License-Identifier: GPL-3.0-or-later
// The view layers: numbers on the axes, grid and legend, on the recording surface.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/numeros.h"
#include "model/colores.h"
#include "ui/plot/banco_grafico.h"
#include "ui/plot/capas_vista.h"

namespace orv {
namespace {

// Checks the layers drawn around a plot by reading back the strokes a recording surface kept, in
// twips. Plano sets the scales, loads a view, applies the options and redraws; CapasDe then works
// the layers out again over the same view, so that a test can ask which axis a label belongs to.
// The first two tests and the last one call the text, step and eliding functions directly, without
// a plot. Many positions are compared exactly, because both sides come from the same view
// conversion; a tolerance appears where a centre or a number read from text is involved.
constexpr double px = twipsPorPixel;

// The first value is desde itself, and n = 0 gives an empty list. Adding 0.1 three times to 0
// leaves 0.30000000000000004, which the label must still show as 0,3.
std::vector<double> sumando(double desde, double paso, int n) {
    // As the axes advance: by repeated addition, with its rounding.
    std::vector<double> r;
    double v = desde;
    for (int i = 0; i < n; ++i, v += paso) r.push_back(v);
    return r;
}

// The expected texts use a decimal comma, drop trailing zeros and take the exponent form at 1E+06
// and above and at 1E-05, while 999995 and 0,0001 are still written out. One list may mix both
// forms, as 999990, 999995, 1E+06 does. Zero has neither sign nor exponent, even when it comes in
// as -0.0, and an empty list gives an empty list.
TEST(Capas, LabelTextsAreTheShortestThatTellNeighboursApart) {
    struct Caso {
        std::vector<double> valores;
        double paso;
        std::vector<std::string> textos;
    };
    // clang-format off
    const Caso casos[] = {
        {sumando(0, 0.1, 6), 0.1, {"0", "0,1", "0,2", "0,3", "0,4", "0,5"}},
        {sumando(-1, 0.1, 3), 0.1, {"-1", "-0,9", "-0,8"}},
        {sumando(0.5, 0.5, 3), 0.5, {"0,5", "1", "1,5"}},
        {sumando(-4, 2, 5), 2, {"-4", "-2", "0", "2", "4"}},
        {sumando(2.5, 2.5, 3), 2.5, {"2,5", "5", "7,5"}},
        {sumando(0.25, 0.25, 4), 0.25, {"0,25", "0,5", "0,75", "1"}},
        {sumando(8.6, 2, 3), 2, {"8,6", "10,6", "12,6"}},
        {sumando(1e7, 1e7, 3), 1e7, {"1E+07", "2E+07", "3E+07"}},
        {sumando(1.5e7, 5e6, 3), 5e6, {"1,5E+07", "2E+07", "2,5E+07"}},
        {sumando(-2e6, 1e6, 5), 1e6, {"-2E+06", "-1E+06", "0", "1E+06", "2E+06"}},
        {sumando(1e-5, 1e-5, 3), 1e-5, {"1E-05", "2E-05", "3E-05"}},
        {sumando(-1e-5, 1e-5, 3), 1e-5, {"-1E-05", "0", "1E-05"}},
        {sumando(0.0001, 0.0001, 2), 0.0001, {"0,0001", "0,0002"}},
        {sumando(999990, 5, 3), 5, {"999990", "999995", "1E+06"}},
        {sumando(0.333333, 0.333333, 2), 0.333333, {"0,333333", "0,666666"}},
        {{-0.0}, 1, {"0"}},
        {{}, 1, {}},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(textosEtiquetas(c.valores, c.paso), c.textos)
            << ::testing::PrintToString(c.valores);
}

// The step is the smallest one whose marks stand at least distanciaAutomatica apart, 1200 twips
// here. At 1200 twips a unit a step of 1 just fits; at 1199 it falls one short, so the step
// becomes 2; at 599 a step of 2 spans 1198, so it becomes 5. A scale of zero or less gives 0,
// meaning no step.
TEST(Capas, AutomaticStepIsOneTwoOrFiveTimesAPowerOfTen) {
    struct Caso {
        double escala;  // surface units per world unit
        double paso;
    };
    // clang-format off
    const Caso casos[] = {
        {1200, 1},          // 80 pixels a unit
        {1199, 2},
        {600, 2},
        {599, 5},
        {240, 5},
        {239, 10},
        {12000, 0.1},
        {1.2e-3, 1e6},
        {1e9, 2e-6},
        {0, 0},
        {-5, 0},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(pasoAutomatico(c.escala, distanciaAutomatica), c.paso) << c.escala;
}

// A plot without graphs drawn with the given options.
struct Plano {
    BancoGrafico b;
    // Scales and options are in place before redibujar, so one redraw shows them together.
    // EXPECT_TRUE is used because ASSERT_TRUE returns from its function, which a constructor does
    // not allow; a failed redraw is reported and the test goes on.
    Plano(double ancho, double alto, double xi, double xf, double yi, double yf,
          ValoresInicioGrafico escalas, OpcionesVista opciones)
        : b(ancho, alto) {
        b.inicio = escalas;
        b.cargar(xi, xf, yi, yf);
        b.nucleo.opciones = opciones;
        EXPECT_TRUE(b.nucleo.redibujar());
    }
    std::vector<Trazo> textos() const { return b.trazos(Trazo::Clase::texto); }
    // The X of each black mark across the horizontal axis, the Y of those across the other.
    std::vector<double> marcasX() const {
        // Axes and marks are both black lines, so a mark is recognised by being vertical and
        // reaching exactly mitadMarca above and below the height of y = 0. The result keeps the
        // order of drawing.
        std::vector<double> r;
        const double Y0 = b.nucleo.vista.pantallaY(0);
        for (const Trazo& t : b.trazos(Trazo::Clase::linea))
            if (t.color == negro && t.X1 == t.X2 && t.Y1 == Y0 - mitadMarca &&
                t.Y2 == Y0 + mitadMarca)
                r.push_back(t.X1);
        return r;
    }
    // The counterpart for the vertical axis: a mark is a horizontal line that reaches mitadMarca
    // to either side of x = 0.
    std::vector<double> marcasY() const {
        std::vector<double> r;
        const double X0 = b.nucleo.vista.pantallaX(0);
        for (const Trazo& t : b.trazos(Trazo::Clase::linea))
            if (t.color == negro && t.Y1 == t.Y2 && t.X1 == X0 - mitadMarca &&
                t.X2 == X0 + mitadMarca)
                r.push_back(t.Y1);
        return r;
    }
};

// The layers of a plot's view worked out again on a surface of their own, to tell which axis
// each label belongs to; they must have drawn the plot's very texts.
struct CapasDe {
    // The surface and the options are declared before the layers because members are built in the
    // order of declaration, and the layers are constructed from both.
    SuperficieGrabadora s;
    OpcionesVista o;
    CapasVista c;
    // The new surface takes the plot's drawable size, and the layers take its view, scales and
    // options, so the labels are placed from equal data. Both drawing calls run before the axes
    // are read. The final comparison, x labels first and then y labels, ties the two together: if
    // it fails, what a test reads from these layers says nothing about the plot.
    explicit CapasDe(const Plano& p)
        : s(p.b.superficie.anchoDibujable(), p.b.superficie.altoDibujable()),
          o(p.b.nucleo.opciones),
          c(s, p.b.nucleo.vista, p.b.inicio, o) {
        c.dibujarDebajo();
        c.dibujarNumeros(p.b.graficos);
        std::vector<std::string> esperados;
        for (const EtiquetaEje& e : c.ejeX().etiquetas) esperados.push_back(e.texto);
        for (const EtiquetaEje& e : c.ejeY().etiquetas) esperados.push_back(e.texto);
        std::vector<std::string> dibujados;
        for (const Trazo& t : p.textos()) dibujados.push_back(t.texto);
        EXPECT_EQ(dibujados, esperados);
    }
};

// Reads a label back as a number, decimal comma included. A text that is no number is reported
// with its content, and the function still returns a value so that the caller's loop goes on.
double valorDe(const Trazo& t) {
    double v = 0;
    EXPECT_TRUE(aNumero(t.texto, v)) << t.texto;
    return v;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at X =
// 300 and another starting at 300 are accepted.
bool seSolapan(const Trazo& a, const Trazo& b) {
    return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

// The values switch numbers, grid and legend, in that order.
const OpcionesVista soloNumeros{true, Cuadricula::ninguna, false};

// A label is right when the value read from its text, taken through the view, lands on a mark that
// was drawn. In the five cases y = 0 lies inside the view; in the third x = 0 does not, which
// leaves the y labels without marks.
TEST(Capas, LabelsStandAtTheMarksOfTheScale) {
    struct Caso {
        double xi, xf, yi, yf;
        ValoresInicioGrafico escalas;
    };
    // clang-format off
    const Caso casos[] = {
        {-10, 10, -10, 10, {1, 1, true, true}},
        {-10, 10, -10, 10, {2, 0.5, true, true}},
        {2.5, 9, -1, 1, {2, 0.5, true, true}},     // marks shifted off the multiples: 3, 5, 7, 9
        {-7.3, 7.3, -3, 3, {2, 1, true, true}},
        {-100, 100, -100, 100, {10, 25, true, true}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Plano p(600, 400, c.xi, c.xf, c.yi, c.yf, c.escalas, soloNumeros);
        const Vista& v = p.b.nucleo.vista;
        const double X0 = v.pantallaX(0);
        const double Y0 = v.pantallaY(0);
        const std::vector<double> mx = p.marcasX();
        const std::vector<double> my = p.marcasY();
        int enX = 0;
        int enY = 0;
        for (const Trazo& t : p.textos()) {
            const double valor = valorDe(t);
            // The top edge tells the axis: x labels hang at a fixed distance under the horizontal
            // axis, and the rest are taken as y labels.
            const bool bajoEjeX = t.Y1 == Y0 + mitadMarca + separacionEtiqueta;
            if (bajoEjeX) {
                ++enX;
                const double X = v.pantallaX(valor);
                // Looked up without a tolerance. The value comes from the text, so a number
                // rounded too far could land beside its mark and not be found.
                EXPECT_NE(std::find(mx.begin(), mx.end(), X), mx.end()) << t.texto;
                // Centring is asked of labels that were free to move. One held back by a border
                // sits off centre, and 0 stands to the left of the vertical axis.
                if (t.texto != "0" && t.X1 > separacionEtiqueta &&
                    t.X2 < p.b.superficie.anchoDibujable() - separacionEtiqueta) {
                    EXPECT_NEAR((t.X1 + t.X2) / 2, X, 0.5) << t.texto;
                }
            } else {
                ++enY;
                const double Y = v.pantallaY(valor);
                // A negative X0 puts the vertical axis to the left of the surface, so there is no
                // mark to look up.
                if (0 <= X0) {
                    EXPECT_NE(std::find(my.begin(), my.end(), Y), my.end()) << t.texto;
                    // The right edges line up against the marks, so a wide number grows to the
                    // left, away from the axis.
                    EXPECT_EQ(t.X2, X0 - mitadMarca - separacionEtiqueta) << t.texto;
                } else {
                    EXPECT_EQ(t.X1, separacionEtiqueta) << t.texto;  // on the left border
                }
                if (t.Y1 > separacionEtiqueta &&
                    t.Y2 < p.b.superficie.altoDibujable() - separacionEtiqueta) {
                    EXPECT_NEAR((t.Y1 + t.Y2) / 2, Y, 0.5) << t.texto;
                }
            }
        }
        // Keeps the loop above from passing with nothing to check. The third view has the fewest x
        // marks, 3, 5, 7 and 9, and must still show three labels.
        EXPECT_GE(enX, 3) << c.xi;
        EXPECT_GE(enY, 2) << c.xi;
    }
}

TEST(Capas, DenseMarksAreLabelledEveryKth) {
    // Marks 0,1 apart on a range of 200: one a pixel, far too close for their numbers.
    for (const double ancho : {400.0, 1000.0, 3840.0}) {
        // A step of 0,1 spans 0.2, 0.5 and 1.92 pixels at the three widths.
        Plano p(ancho, 400, -100, 100, -10, 10, {0.1, 0.1, true, true}, soloNumeros);
        const Vista& v = p.b.nucleo.vista;
        const double Y0 = v.pantallaY(0);
        std::vector<Trazo> abajo;
        for (const Trazo& t : p.textos())
            if (t.Y1 == Y0 + mitadMarca + separacionEtiqueta) abajo.push_back(t);
        // Three labels give two distances, and the second one is read below.
        ASSERT_GE(abajo.size(), 3u);
        // Sorted from left to right so that the gaps below lie between true neighbours, whatever
        // the order of drawing.
        std::sort(abajo.begin(), abajo.end(),
                  [](const Trazo& a, const Trazo& b) { return a.X1 < b.X1; });
        const double espacio = SuperficieGrabadora::anchoCaracter;
        std::vector<double> distancias;
        for (std::size_t i = 1; i < abajo.size(); ++i) {
            // Measured from the right edge of one label to the left edge of the next, which must
            // leave at least one character's width.
            EXPECT_GE(abajo[i].X1 - abajo[i - 1].X2, espacio) << abajo[i].texto;
            distancias.push_back(valorDe(abajo[i]) - valorDe(abajo[i - 1]));
        }
        // The marks drawn: 0,1 apart, or a multiple of it that spans a pixel.
        const std::vector<double> mx = p.marcasX();
        ASSERT_GE(mx.size(), 2u);
        // Turns the distance between two marks from twips into world units and rounds it to a
        // whole number of 0,1 steps, to shed the rounding of screen positions. A gap of 15 twips
        // at 30 twips a unit is 0,5, five steps.
        const double base = std::round((mx[1] - mx[0]) / v.escalaPantallaX / 0.1) * 0.1;
        // Every step between labels is the same k marks, k one of 1, 2, 5, 10, 20, ... (the
        // labels at the two ends may be left out, never one in between).
        const double k = std::round(distancias[1] / base);
        // Splits k into a power of ten and a leading digit. For k = 20 the logarithm is about 1.3,
        // its floor gives the power 10, and the digit is 2.
        double potencia = std::pow(10, std::floor(std::log10(k)));
        const double cifra = k / potencia;
        EXPECT_TRUE(cifra == 1 || cifra == 2 || cifra == 5) << k;
        // The whole row is held to the one k, so a label missing in the middle would show up as a
        // distance of 2k.
        for (double d : distancias) EXPECT_NEAR(d, k * base, 1e-9) << ancho;
        // And the smallest such k: half of it (or 2/5) would bring two labels too close.
        const double menorK = cifra == 1 ? k / 2 : (cifra == 2 ? k / 2 : k * 2 / 5);
        // The widest label needs the most room, so the limit below is built from it.
        double masAncha = 0;
        for (const Trazo& t : abajo) masAncha = std::max(masAncha, t.X2 - t.X1);
        // With k = 1 the smaller value would be 0.5, no whole number of marks, and there is
        // nothing to test. Otherwise the next smaller step, 20 for 50, 10 for 20 or 5 for 10, must
        // fall short of the widest label plus the gap.
        if (menorK >= 1) {
            EXPECT_LT(menorK * base * v.escalaPantallaX, masAncha + espacio) << ancho;
        }
    }
}

// In the last case 8e7 units on 800 pixels are 1e5 units a pixel, so 80 pixels need 8e6 and the
// step becomes 1e7, with marks 100 pixels apart. In the third the scale of 1 has no multiple but 0
// inside the view, so it cannot serve either.
TEST(Capas, WithoutMarksAnAutomaticStepIsLabelledAndItsMarksDrawn) {
    struct Caso {
        double xi, xf, yi, yf;
        ValoresInicioGrafico escalas;
    };
    // clang-format off
    const Caso casos[] = {
        {-10, 10, -10, 10, {0, 0, false, false}},    // scale 0: no marks of its own
        {-1000, 1000, -500, 500, {1, 1, true, true}},  // beyond 200: no marks either
        {-0.05, 0.05, -0.01, 0.01, {1, 1, true, true}},
        {-3e7, 5e7, -1e-4, 1e-4, {0, 0, false, false}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Plano p(800, 600, c.xi, c.xf, c.yi, c.yf, c.escalas, soloNumeros);
        const Vista& v = p.b.nucleo.vista;
        const double Y0 = v.pantallaY(0);
        const std::vector<double> mx = p.marcasX();
        const std::vector<double> my = p.marcasY();
        ASSERT_GE(mx.size(), 4u) << c.xi;
        ASSERT_GE(my.size(), 4u) << c.xi;
        // The marks stand a 1-2-5 step apart, 80 pixels or more but less than 2,5 times that.
        for (std::size_t i = 1; i < mx.size(); ++i) {
            // One twip of slack on both bounds takes up the rounding of positions. The upper bound
            // comes from the widest jump in the series, from 2 to 5: a step that just misses 80
            // pixels is replaced by one just under 200.
            EXPECT_GE(mx[i] - mx[i - 1], 80 * px - 1);
            EXPECT_LT(mx[i] - mx[i - 1], 200 * px + 1);
        }
        // Worked out again from the scale of the drawn view. A label divided by the step must be
        // nearly whole, which makes the tolerance relative to the step and fit for tiny and huge
        // ranges alike.
        const double paso = pasoAutomatico(v.escalaPantallaX, distanciaAutomatica);
        for (const Trazo& t : p.textos()) {
            // Y labels follow a step of their own, so they are passed over.
            if (t.Y1 != Y0 + mitadMarca + separacionEtiqueta) continue;
            const double valor = valorDe(t);
            EXPECT_NEAR(valor / paso, std::round(valor / paso), 1e-6) << t.texto;
            EXPECT_NE(std::find(mx.begin(), mx.end(), v.pantallaX(valor)), mx.end()) << t.texto;
        }
    }
}

// The four views leave both axes outside, on a different pair of sides each time. With 5..15 in
// both directions the origin lies below and to the left, so the x labels go to the bottom and the
// y labels to the left.
TEST(Capas, AxesOutsideTheViewKeepTheirLabelsOnTheNearestBorder) {
    struct Caso {
        double xi, xf, yi, yf;
        bool abajo;      // x labels along the bottom border (else the top)
        bool izquierda;  // y labels along the left border (else the right)
    };
    // clang-format off
    const Caso casos[] = {
        {5, 15, 5, 15, true, true},
        {-15, -5, -15, -5, false, false},
        {5, 15, -15, -5, false, true},
        {-15, -5, 5, 15, true, false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Plano p(500, 400, c.xi, c.xf, c.yi, c.yf, {1, 1, true, true}, soloNumeros);
        // Labels of both axes can meet in a corner of the surface, where their place alone does
        // not tell the axis.
        const CapasDe capas(p);
        const double W = p.b.superficie.anchoDibujable();
        const double H = p.b.superficie.altoDibujable();
        const Vista& v = p.b.nucleo.vista;
        // Each range holds 11 whole numbers; some may be dropped for lack of room, but five must
        // remain.
        EXPECT_GE(capas.c.ejeX().etiquetas.size(), 5u) << c.xi;
        EXPECT_GE(capas.c.ejeY().etiquetas.size(), 5u) << c.xi;
        for (const EtiquetaEje& e : capas.c.ejeX().etiquetas) {
            // Compares the edge that faces the border: the lower edge of the text at the bottom,
            // the upper edge at the top.
            EXPECT_EQ(c.abajo ? e.Y + e.alto : e.Y,
                      c.abajo ? H - separacionEtiqueta : separacionEtiqueta);
            EXPECT_GE(e.X, 0);
            EXPECT_LE(e.X + e.ancho, W);
            // A label near a corner may have been pushed inwards to stay on the surface, so
            // centring is checked on the others.
            if (e.X > separacionEtiqueta && e.X + e.ancho < W - separacionEtiqueta) {
                EXPECT_NEAR(e.X + e.ancho / 2, v.pantallaX(e.valor), 0.5) << e.texto;
            }
        }
        for (const EtiquetaEje& e : capas.c.ejeY().etiquetas) {
            // Again the edge that faces the border, so texts of different widths still line up.
            EXPECT_EQ(c.izquierda ? e.X : e.X + e.ancho,
                      c.izquierda ? separacionEtiqueta : W - separacionEtiqueta);
            EXPECT_GE(e.Y, 0);
            EXPECT_LE(e.Y + e.alto, H);
        }
        EXPECT_TRUE(p.marcasX().empty());  // an axis outside the view has no marks
        EXPECT_TRUE(p.marcasY().empty());
    }
}

// Both axes have a mark at 0, but the number is shared and stands in the lower left corner of
// their crossing.
TEST(Capas, ZeroIsWrittenOnceNearTheOrigin) {
    Plano p(600, 600, -10, 10, -10, 10, {1, 1, true, true}, soloNumeros);
    const Vista& v = p.b.nucleo.vista;
    int ceros = 0;
    for (const Trazo& t : p.textos()) {
        if (t.texto != "0") continue;
        ++ceros;
        EXPECT_LE(t.X2, v.pantallaX(0));  // left of the vertical axis
        EXPECT_GT(t.Y1, v.pantallaY(0));  // below the horizontal one
        // Three text heights tie the number to the origin without fixing its exact place.
        EXPECT_LT(t.Y2, v.pantallaY(0) + 3 * SuperficieGrabadora::altoTexto);
    }
    EXPECT_EQ(ceros, 1);
}

// Eight views at eleven sizes make 88 plots. They mix dense scales, long numbers, exponents,
// automatic steps and axes outside the view. Starting j after i compares each pair of labels once.
TEST(Capas, NoLabelOverlapsAnotherAtAnySize) {
    struct Vista4 {
        double xi, xf, yi, yf;
        ValoresInicioGrafico escalas;
    };
    // clang-format off
    const Vista4 vistas[] = {
        {-10, 10, -10, 10, {1, 1, true, true}},
        {-10, 10, -10, 10, {0.1, 0.1, true, true}},
        {-100, 100, -1, 1, {0.5, 0.01, true, true}},
        {-3e7, 3e7, -2e7, 2e7, {0, 0, false, false}},
        {-1e-5, 1e-5, -3e-5, 3e-5, {0, 0, false, false}},
        {123456, 123457, -0.5, 0.5, {0, 0, false, false}},
        {0.5, 20.5, 0.5, 20.5, {0.5, 0.5, true, true}},
        {-20.5, -0.5, -1e6, 1e6, {0.5, 0, true, false}},
    };
    // Sizes in pixels, among them very flat and very tall ones, where one axis has plenty of room
    // and the other hardly has.
    const std::pair<double, double> tamanos[] = {
        {100, 100}, {150, 100}, {100, 300}, {320, 240}, {800, 600}, {1366, 768},
        {1920, 1080}, {2560, 1440}, {3840, 2160}, {3840, 100}, {100, 2160},
    };
    // clang-format on
    for (const Vista4& c : vistas)
        for (const auto& [ancho, alto] : tamanos) {
            Plano p(ancho, alto, c.xi, c.xf, c.yi, c.yf, c.escalas,
                    {true, Cuadricula::lineas, false});
            const std::vector<Trazo> t = p.textos();
            const double W = p.b.superficie.anchoDibujable();
            const double H = p.b.superficie.altoDibujable();
            int ceros = 0;
            for (std::size_t i = 0; i < t.size(); ++i) {
                EXPECT_GE(t[i].X1, 0);
                EXPECT_GE(t[i].Y1, 0);
                EXPECT_LE(t[i].X2, W);
                EXPECT_LE(t[i].Y2, H);
                // The comparison adds 0 or 1. Zero may be absent, when it is out of view or
                // dropped, but not written by both axes.
                ceros += t[i].texto == "0";
                for (std::size_t j = i + 1; j < t.size(); ++j)
                    EXPECT_FALSE(seSolapan(t[i], t[j]))
                        << ancho << "x" << alto << " " << c.xi << ": " << t[i].texto << " / "
                        << t[j].texto;
            }
            EXPECT_LE(ceros, 1) << ancho << "x" << alto << " " << c.xi;
            // A tiny surface may have to drop labels. From 320 by 240 on at least four must
            // remain, so leaving everything out cannot count as free of overlaps.
            if (ancho >= 320 && alto >= 240) {
                EXPECT_GE(t.size(), 4u) << ancho << "x" << alto;
            }
        }
}

// Runs once with lines and once with dots. Here rotuladas gives the values where the grid stands
// and etiquetas the labels shown, which must lie among them. The order of the record stands for
// what covers what.
TEST(Capas, GridLiesBeneathTheAxesAtTheLabelledPositions) {
    for (const Cuadricula estilo : {Cuadricula::lineas, Cuadricula::puntos}) {
        Plano p(600, 400, -10, 10, -5, 5, {1, 1, true, true}, {true, estilo, false});
        const CapasDe capas(p);
        const Vista& v = p.b.nucleo.vista;
        std::vector<double> xs;
        std::vector<double> ys;
        for (double x : capas.c.ejeX().rotuladas) xs.push_back(v.pantallaX(x));
        for (double y : capas.c.ejeY().rotuladas) ys.push_back(v.pantallaY(y));
        // Every visible label stands at a grid position.
        for (const EtiquetaEje& e : capas.c.ejeX().etiquetas)
            EXPECT_NE(std::find(xs.begin(), xs.end(), v.pantallaX(e.valor)), xs.end());
        for (const EtiquetaEje& e : capas.c.ejeY().etiquetas)
            EXPECT_NE(std::find(ys.begin(), ys.end(), v.pantallaY(e.valor)), ys.end());
        const std::vector<Trazo>& todos = p.b.superficie.trazos();
        // The first black line is where the axes and marks begin in the record.
        const auto primerNegro = std::find_if(todos.begin(), todos.end(), [](const Trazo& t) {
            return t.color == negro && t.clase == Trazo::Clase::linea;
        });
        std::vector<double> lineasX;
        std::vector<double> lineasY;
        std::size_t puntos = 0;
        for (auto it = todos.begin(); it != todos.end(); ++it) {
            // A line is a rectangle one pixel across, over the whole surface.
            if (estilo == Cuadricula::lineas && it->color == colorCuadricula) {
                // Vector iterators compare by position, so a smaller one was drawn earlier and
                // lies beneath.
                EXPECT_LT(it, primerNegro);
                EXPECT_EQ(it->clase, Trazo::Clase::rectangulo);
                EXPECT_EQ(it->opacidad, 1);
                // The width tells the direction: one pixel across is a vertical line, noted by its
                // left edge; otherwise it has to be one pixel high and is noted by its top.
                if (it->X2 - it->X1 == px) {
                    EXPECT_EQ(it->Y1, 0);
                    EXPECT_EQ(it->Y2, p.b.superficie.altoDibujable());
                    lineasX.push_back(it->X1);
                } else {
                    EXPECT_EQ(it->Y2 - it->Y1, px);
                    EXPECT_EQ(it->X2, p.b.superficie.anchoDibujable());
                    lineasY.push_back(it->Y1);
                }
            }
            // With the legend off, a rectangle in this style can be taken for a dot of the grid.
            if (estilo == Cuadricula::puntos && it->clase == Trazo::Clase::rectangulo) {
                EXPECT_LT(it, primerNegro);
                EXPECT_EQ(it->color, colorPuntoCuadricula);
                // Goes from the centre of the dot back to the corner of its middle pixel, whatever
                // the dot's size. A dot from 3000 to 3015 has its centre at 3007.5, and half a
                // pixel less gives 3000.
                const double X = (it->X1 + it->X2) / 2 - px / 2;
                const double Y = (it->Y1 + it->Y2) / 2 - px / 2;
                EXPECT_NE(std::find(xs.begin(), xs.end(), X), xs.end()) << X;
                EXPECT_NE(std::find(ys.begin(), ys.end(), Y), ys.end()) << Y;
                ++puntos;
            }
        }
        if (estilo == Cuadricula::lineas) {
            // Equal lists mean equal count and order too: no line is missing or drawn twice.
            EXPECT_EQ(lineasX, xs);
            EXPECT_EQ(lineasY, ys);
        } else {
            // One dot for each crossing of the grid, 21 by 11, which makes 231.
            EXPECT_EQ(puntos, xs.size() * ys.size());
        }
        EXPECT_EQ(xs.size(), 21u);  // every mark: their numbers fit at this size
        EXPECT_EQ(ys.size(), 11u);
    }
}

TEST(Capas, TheGridAloneWritesNoNumbers) {
    Plano p(600, 400, -10, 10, -5, 5, {1, 1, true, true}, {false, Cuadricula::lineas, false});
    EXPECT_TRUE(p.textos().empty());
    // The 34 lines are 2 axes, 21 marks and 11 marks. The grid is made of rectangles, one for each
    // mark, so it does not add to this count.
    EXPECT_EQ(p.b.trazos(Trazo::Clase::linea).size(), 2u + 21 + 11);  // axes and marks
    EXPECT_EQ(p.b.trazos(Trazo::Clase::rectangulo).size(), 21u + 11);
}

// Compares two whole records: a plot given empty options and one whose options stay as the core
// starts with them. It runs with scales and without, since automatic marks could slip in where the
// scales give none.
TEST(Capas, EveryOptionOffDrawsNothingOfTheLayers) {
    for (const ValoresInicioGrafico e :
         {ValoresInicioGrafico{1, 1, true, true}, ValoresInicioGrafico{0, 0, false, false}}) {
        Plano con(600, 400, -10, 10, -5, 5, e, {});
        BancoGrafico sin(600, 400);
        sin.inicio = e;
        sin.cargar(-10, 10, -5, 5);
        ASSERT_TRUE(sin.nucleo.redibujar());
        EXPECT_EQ(con.b.superficie.trazos(), sin.superficie.trazos());
        for (const Trazo& t : con.b.superficie.trazos()) {
            EXPECT_EQ(t.clase, Trazo::Clase::linea);
            EXPECT_EQ(t.color, negro);
        }
    }
}

// The graphs are defined as f, a, g, h and listed by name. They cover a plain colour, the window's
// own text colour, a family with its parameter and range, and an equation too long for its row.
TEST(Capas, LegendListsEveryGraphWithItsColourAndText) {
    BancoGrafico b(800, 600);
    b.cargar(-10, 10, -10, 10);
    b.graficos.definirGrafico('f', "x^2", "", 255, tipoFuncion, {});
    b.graficos.definirGrafico('a', "sen(x)", "", colorTextoVentana, tipoFuncion, {});
    b.graficos.definirGrafico(
        'g', "P*x", "", 0xFF00, tipoHaz,
        {{"parametro", "P"}, {"inicio", "1"}, {"fin", "5"}, {"variacion", "1"}});
    const std::string larga = "x+" + std::string(200, '1');
    b.graficos.definirGrafico('h', larga, "", 0xFF0000, tipoFuncion, {});
    b.nucleo.opciones = {false, Cuadricula::ninguna, true};
    ASSERT_TRUE(b.nucleo.redibujar());
    const std::vector<Trazo>& todos = b.superficie.trazos();
    // The box comes after every curve, translucent, in the upper right corner.
    const auto caja = std::find_if(todos.begin(), todos.end(), [](const Trazo& t) {
        // The grid is off, so the first rectangle in the record is the legend's box.
        return t.clase == Trazo::Clase::rectangulo;
    });
    ASSERT_NE(caja, todos.end());
    for (auto it = todos.begin(); it != caja; ++it) EXPECT_NE(it->clase, Trazo::Clase::texto);
    EXPECT_LT(caja->opacidad, 1);
    EXPECT_GT(caja->opacidad, 0);
    EXPECT_EQ(caja->color, blanco);
    EXPECT_EQ(caja->X2, b.superficie.anchoDibujable() - margenLeyenda);
    EXPECT_EQ(caja->Y1, margenLeyenda);
    const std::vector<Trazo> textos = b.trazos(Trazo::Clase::texto);
    ASSERT_EQ(textos.size(), 4u);
    const std::string elidida = textos[3].texto;
    const std::vector<std::string> esperados = {"a(x)=sen(x)", "f(x)=x^2", "g(x,P)=P*x [1<=P<=5]"};
    for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_EQ(textos[i].texto, esperados[i]);
    EXPECT_EQ(elidida.substr(0, 6), "h(x)=x");
    // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(elidida.substr(elidida.size() - 3), "\xE2\x80\xA6");
    EXPECT_LE(textos[3].X2 - textos[3].X1, textoLeyendaMaximo);
    EXPECT_LE(textos[3].X2, caja->X2);
    // Rows one under the other, each with a line in the graph's colour on its left.
    const Color colores[] = {colorDibujo(colorTextoVentana, 'a'), 255, 0xFF00, 0xFF0000};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (i) {
            // Rows touch: the top of one is exactly the bottom of the one before.
            EXPECT_EQ(textos[i].Y1, textos[i - 1].Y2);
        }
        // A sample is a rectangle in the row's colour, exactly muestraLeyenda wide, within the
        // row's height and to the left of its text. The box itself cannot match, being taller than
        // a row.
        const bool tieneMuestra = std::any_of(caja, todos.end(), [&](const Trazo& t) {
            return t.clase == Trazo::Clase::rectangulo && t.color == colores[i] &&
                   t.Y1 >= textos[i].Y1 && t.Y2 <= textos[i].Y2 && t.X2 - t.X1 == muestraLeyenda &&
                   t.X2 < textos[i].X1;
        });
        EXPECT_TRUE(tieneMuestra) << i;
    }
}

// The legend covers the labels under its box, wherever an axis runs: those are left out and
// every other label keeps its text and place.
TEST(Capas, LabelsUnderTheLegendAreLeftOutAndTheOthersKeepTheirPlaces) {
    struct Caso {
        double xi, xf, yi, yf;
        ValoresInicioGrafico escalas;
    };
    // clang-format off
    const Caso casos[] = {
        {-10, 10, -5, -1, {1, 1, true, true}},                // x axis along the top border
        {-10, -1, -10, 10, {1, 1, true, true}},               // y axis along the right border
        {-10, 1, -10, 1, {1, 1, true, true}},                 // the origin in the upper right
        {-1e15, 1e15, -3, 3e-300, {0, 0, false, false}},      // automatic steps, top border
    };
    // clang-format on
    auto etiquetas = [](const BancoGrafico& b) {
        // Stopping at the first rectangle keeps the legend's own texts from being taken for
        // labels. Without a legend the whole record is read.
        std::vector<Trazo> r;
        for (const Trazo& t : b.superficie.trazos()) {
            if (t.clase == Trazo::Clase::rectangulo) break;  // the legend's box comes last
            if (t.clase == Trazo::Clase::texto) r.push_back(t);
        }
        return r;
    };
    for (const Caso& c : casos)
        for (const auto& [ancho, alto] : {std::pair{400.0, 300.0}, std::pair{800.0, 600.0}}) {
            SCOPED_TRACE(std::to_string(c.xi) + " " + std::to_string(ancho));
            std::vector<Trazo> sin;
            Trazo caja;
            // The order matters: the pass without the legend fills sin, and the pass with it is
            // compared against that list.
            for (bool leyenda : {false, true}) {
                BancoGrafico b(ancho, alto);
                b.inicio = c.escalas;
                b.cargar(c.xi, c.xf, c.yi, c.yf);
                b.graficos.definirGrafico('f', "x", "", 255, tipoFuncion, {});
                b.graficos.definirGrafico('g', "x^2+1", "", 0xFF00, tipoFuncion, {});
                b.nucleo.opciones = {true, Cuadricula::ninguna, leyenda};
                ASSERT_TRUE(b.nucleo.redibujar());
                if (!leyenda) {
                    sin = etiquetas(b);
                    continue;
                }
                const std::vector<Trazo>& todos = b.superficie.trazos();
                const auto it = std::find_if(todos.begin(), todos.end(), [](const Trazo& t) {
                    return t.clase == Trazo::Clase::rectangulo;
                });
                ASSERT_NE(it, todos.end());
                caja = *it;
                caja.X2 += px;  // its border
                caja.Y2 += px;
                std::vector<Trazo> libres;
                for (const Trazo& t : sin)
                    if (!seSolapan(t, caja)) libres.push_back(t);
                // Together with the next check this keeps the comparison from being empty: at
                // least one label lay under the box and at least one lay clear of it.
                EXPECT_LT(libres.size(), sin.size()) << "no label was under the legend";
                EXPECT_FALSE(libres.empty());
                EXPECT_EQ(etiquetas(b), libres);
            }
        }
}

// Twenty-six graphs cannot be listed in 100 pixels of height. The numbers are off, so the texts
// recorded belong to the legend.
TEST(Capas, ALegendTooLongForTheSurfaceEndsWithAnEllipsisRow) {
    BancoGrafico b(400, 100);
    b.cargar(-10, 10, -10, 10);
    for (char n = 'a'; n <= 'z'; ++n) b.graficos.definirGrafico(n, "x", "", 0, tipoFuncion, {});
    b.nucleo.opciones = {false, Cuadricula::ninguna, true};
    ASSERT_TRUE(b.nucleo.redibujar());
    const std::vector<Trazo> textos = b.trazos(Trazo::Clase::texto);
    ASSERT_FALSE(textos.empty());
    EXPECT_LT(textos.size(), 26u);
    EXPECT_EQ(textos.back().texto, "\xE2\x80\xA6");
    for (const Trazo& t : textos) EXPECT_LE(t.Y2, b.superficie.altoDibujable());
}

// Room is counted in characters, not bytes. With space for three, a text of three is kept whole
// and one of four keeps two and gives the third place to the ellipsis. The accented letters take
// two bytes each, and a cut by bytes could split one.
TEST(Capas, ElidingKeepsWholeCharacters) {
    SuperficieGrabadora s(1000, 1000);
    const double c = SuperficieGrabadora::anchoCaracter;
    EXPECT_EQ(elidirTexto(s, "abc", 3 * c), "abc");
    EXPECT_EQ(elidirTexto(s, "abcd", 3 * c), "ab\xE2\x80\xA6");
    EXPECT_EQ(elidirTexto(s, "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3", 3 * c),
              "\xC3\xA1\xC3\xA9\xE2\x80\xA6");
    // When even the ellipsis is wider than the limit, it is returned all the same rather than an
    // empty text.
    EXPECT_EQ(elidirTexto(s, "abcd", 0.5 * c), "\xE2\x80\xA6");
}

}  // namespace
}  // namespace orv
