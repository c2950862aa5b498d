// SPDX-License-Identifier: GPL-3.0-or-later
// The sheaf's slider: its members, the member chosen and followed, Play on a fake timer, the
// member drawn over the picture, and the pictures it leaves as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analisis/derivada.h"
#include "apoyo/temporizador_falso.h"
#include "engine/numeros.h"
#include "model/colores.h"
#include "ui/plot/banco_ventana.h"
#include "ui/plot/deslizador_haz.h"

namespace orv {
namespace {

Grafico haz(const char* inicio, const char* fin, const char* variacion, char nombre = 'z') {
    Grafico g;
    g.nombre = nombre;
    g.definido = true;
    g.tipo = tipoHaz;
    g.codigo = "x+p";
    g.parametrosGrafico = parametrosHaz(inicio, fin, variacion);
    return g;
}

// clang-format off
struct CasoMiembros { const char* inicio; const char* fin; const char* variacion; std::vector<double> valores; };
const CasoMiembros casosMiembros[] = {
    {"0",   "2", "0,5", {0, 0.5, 1, 1.5, 2}},
    {"1",   "5", "1",   {1, 2, 3, 4, 5}},
    // Each member its own value: the loop's sum reaches 0,30000000000000004 and 0,9999999999999999.
    {"0",   "1", "0,1", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
    {"-1",  "1", "0,25", {-1, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1}},
    {"-1",  "-1", "1",  {-1}},
    {"3",   "3", "0",   {3}},          // a step that does not move P: one member, as drawn
    {"2",   "1", "1",   {}},           // no member: the slider hides
    {"uno", "5", "1",   {}},           // a number that does not read
};
// clang-format on

TEST(DeslizadorHaz, HoldsTheMembersThePlotDrawsAndStartsUntouchedOnTheLast) {
    for (const CasoMiembros& c : casosMiembros) {
        SCOPED_TRACE(std::string(c.inicio) + ".." + c.fin + " by " + c.variacion);
        DeslizadorHaz d;
        d.tomarGrafico(haz(c.inicio, c.fin, c.variacion));
        ASSERT_EQ(d.miembros(), c.valores.size());
        EXPECT_EQ(d.visible(), !c.valores.empty());
        for (std::size_t k = 0; k < c.valores.size(); ++k) EXPECT_EQ(d.valorDe(k), c.valores[k]);
        EXPECT_FALSE(d.tocado());
        if (!c.valores.empty()) {
            EXPECT_EQ(d.valor(), c.valores.back());
        }
    }
}

TEST(DeslizadorHaz, TheSameSheafKeepsTheChoiceAnotherOneOrAnotherGraphStartsAfresh) {
    DeslizadorHaz d;
    d.tomarGrafico(haz("0", "2", "0,5"));
    EXPECT_TRUE(d.elegir(1));
    EXPECT_FALSE(d.elegir(1));  // there already
    EXPECT_EQ(d.textoValor(), "P=0,5");
    d.tomarGrafico(haz("0", "2", "0,5"));  // the same sheaf after a redraw
    EXPECT_TRUE(d.tocado());
    EXPECT_EQ(d.indice(), 1u);

    d.tomarGrafico(haz("0", "3", "0,5"));  // edited: another family
    EXPECT_FALSE(d.tocado());
    EXPECT_EQ(d.valor(), 3);

    Grafico f;
    f.nombre = 'f';
    f.definido = true;
    f.tipo = tipoFuncion;
    d.tomarGrafico(f);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.nombre(), '\0');
}

TEST(DeslizadorHaz, ElegirClampsAndSeguirFindsTheNearestMemberUntouched) {
    DeslizadorHaz d;
    d.tomarGrafico(haz("0", "10", "1"));
    d.elegir(50);
    EXPECT_EQ(d.indice(), 10u);
    d.olvidar();
    EXPECT_FALSE(d.tocado());
    // clang-format off
    const std::pair<double, std::size_t> casos[] = {{3, 3}, {3.4, 3}, {3.6, 4}, {-5, 0}, {99, 10}};
    // clang-format on
    for (auto [p, k] : casos) {
        d.seguir(p);
        EXPECT_EQ(d.indice(), k) << p;
        EXPECT_FALSE(d.tocado());
    }
    EXPECT_EQ(d.pasoPagina(), 1u);
    d.tomarGrafico(haz("0", "199", "1"));
    EXPECT_EQ(d.pasoPagina(), 20u);
}

TEST(DeslizadorHaz, PlayStepsOneMemberATickAtTheChosenRateAndGoesRound) {
    prueba::TemporizadorFalso reloj;
    DeslizadorHaz d(&reloj);
    int avisos = 0;
    d.alAvanzar([&] { ++avisos; });
    d.tomarGrafico(haz("0", "9", "1"));
    ASSERT_TRUE(d.reproduccionDisponible());
    d.elegir(2);
    d.fijarVelocidad(2);  // 5 members a second
    EXPECT_EQ(velocidadesHaz[d.velocidad()], 5);
    d.alternarReproduccion();
    EXPECT_TRUE(d.reproduciendo());
    EXPECT_EQ(reloj.intervalo, 200);
    EXPECT_EQ(avisos, 1);  // the member played from is shown at once
    reloj.avanzar(1000);
    EXPECT_EQ(reloj.ticks, 5);
    EXPECT_EQ(d.indice(), 7u);
    reloj.avanzar(199);
    EXPECT_EQ(d.indice(), 7u);
    reloj.avanzar(1);
    EXPECT_EQ(d.indice(), 8u);
    d.fijarVelocidad(4);  // 25 a second, at once
    EXPECT_EQ(reloj.intervalo, 40);
    reloj.avanzar(80);
    EXPECT_EQ(d.indice(), 0u);  // past the last member, round to the first
    EXPECT_EQ(avisos, 1 + 5 + 1 + 2);
    d.alternarReproduccion();
    EXPECT_FALSE(d.reproduciendo());
    EXPECT_FALSE(reloj.activo());
    reloj.avanzar(1000);
    EXPECT_EQ(d.indice(), 0u);
    // From the last member Play starts a new round.
    d.elegir(9);
    d.alternarReproduccion();
    EXPECT_EQ(d.indice(), 0u);
    // Another graph stops it.
    d.tomarGrafico(haz("0", "1", "1", 'g'));
    EXPECT_FALSE(d.reproduciendo());
    EXPECT_FALSE(reloj.activo());
}

TEST(DeslizadorHaz, WithoutATimerThereIsNoPlay) {
    DeslizadorHaz d;
    d.tomarGrafico(haz("0", "9", "1"));
    EXPECT_FALSE(d.reproduccionDisponible());
    d.alternarReproduccion();
    EXPECT_FALSE(d.reproduciendo());
    EXPECT_FALSE(d.tocado());
}

TEST(DeslizadorHaz, CaptionsAndSpeedsInBothLanguages) {
    EXPECT_EQ(captionDeslizador(controlDeslizador::chkSoloMiembro, "ES"), "Sólo este &miembro");
    EXPECT_EQ(captionDeslizador(controlDeslizador::chkSoloMiembro, "EN"), "This member &only");
    EXPECT_EQ(textoVelocidad(0, "ES"), "1 miembro/s");
    EXPECT_EQ(textoVelocidad(3, "EN"), "10 members/s");
    EXPECT_THROW(captionDeslizador("sldNada", "ES"), std::logic_error);
}

// The plot window: 800 x 400 pixels over -10..10 by -10..10, 600 twips a unit across, 300 up,
// a step of 0.1; the sheaf z = x + P for P = 0, 1, ..., 4 in blue and the line f = -x in red.
constexpr Color azul = 0xFF0000;
constexpr Color rojo = 0x0000FF;

struct Deslizador : ::testing::Test {
    BancoVentana b;

    void SetUp() override {
        b.definir('f', "-x", rojo);
        b.definir('z', "x+P", azul, tipoHaz, parametrosHaz("0", "4", "1"));
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
        // The last graph when none is given: z.
        ASSERT_EQ(b.ventana.graficoActivo().nombre, 'z');
    }
    const DeslizadorHaz& d() const { return b.ventana.deslizador(); }
    double p() const { return b.programa.evaluador.valorDeP(); }
    void clic(double x, double y) {
        b.ventana.pulsarRaton(ratonIzquierdo, (x + 10) * 600, (10 - y) * 300);
        b.ventana.soltarRaton(ratonIzquierdo, (x + 10) * 600, (10 - y) * 300);
    }
    // The plot as a copy draws it: the picture with no slider.
    std::vector<Trazo> copia() {
        SuperficieGrabadora s(b.superficie.anchoDibujable(), b.superficie.altoDibujable());
        EXPECT_TRUE(b.ventana.dibujarEn(s));
        return s.trazos();
    }
    // The world points (to a twip) of what the slider draws; every one a continuing line in the
    // sheaf's colour.
    std::vector<std::pair<double, double>> puntosMiembro() {
        std::vector<std::pair<double, double>> puntos;
        for (const Trazo& t : b.ventana.miembroElegido().trazos()) {
            EXPECT_TRUE(t.clase == Trazo::Clase::continua || t.clase == Trazo::Clase::punto);
            EXPECT_EQ(t.color, azul);
            double x = 0, y = 0;
            b.ventana.vista().pantallaAMundo(t.X2, t.Y2, x, y);
            puntos.emplace_back(x, y);
        }
        return puntos;
    }
};

TEST_F(Deslizador, UntouchedItFollowsTheLastMemberDrawnAndDrawsNothing) {
    EXPECT_TRUE(d().visible());
    EXPECT_EQ(d().miembros(), 5u);
    EXPECT_EQ(d().textoValor(), "P=4");
    EXPECT_FALSE(d().tocado());
    EXPECT_EQ(p(), 4);
    EXPECT_TRUE(b.ventana.miembroElegido().trazos().empty());
    EXPECT_FALSE(b.ventana.miembroMostrado());
    // The picture is the plain plot's, and stays so over redraws.
    const std::vector<Trazo> antes = b.superficie.trazos();
    EXPECT_EQ(antes, copia());
    b.ventana.redibujar();
    EXPECT_EQ(b.superficie.trazos(), antes);
    EXPECT_TRUE(b.ventana.miembroElegido().trazos().empty());
    // Another graph hides it.
    b.ventana.cambiarGrafico(+1);
    EXPECT_EQ(b.ventana.graficoActivo().nombre, 'f');
    EXPECT_FALSE(d().visible());
}

TEST_F(Deslizador, TheMemberChosenIsDrawnOverThePictureWhichStaysAsItWas) {
    const std::vector<Trazo> antes = b.superficie.trazos();
    b.ventana.elegirMiembro(1);
    EXPECT_TRUE(d().tocado());
    EXPECT_EQ(p(), 1);
    ASSERT_TRUE(b.ventana.miembroMostrado());
    const auto puntos = puntosMiembro();
    // y = x + 1 inside the view: x from -10 to about 9, one point a sample step.
    ASSERT_GE(puntos.size(), 190u);
    ASSERT_LE(puntos.size(), 191u);
    for (auto [x, y] : puntos) EXPECT_NEAR(y, x + 1, 0.01);
    EXPECT_NEAR(puntos.front().first, -10, 1e-9);
    EXPECT_NEAR(puntos.back().first, 9, 0.1 + 1e-9);
    // Another member: drawn anew.
    b.ventana.elegirMiembro(3);
    for (auto [x, y] : puntosMiembro()) EXPECT_NEAR(y, x + 3, 0.01);
    // Neither the window's picture nor a copy, a print or a picture file shows it.
    EXPECT_EQ(b.superficie.trazos(), antes);
    EXPECT_EQ(copia(), antes);
    b.ventana.pulsarBoton(botonCopiarGrafico);
    ASSERT_TRUE(b.portapapeles.vectores);
    EXPECT_EQ(b.portapapeles.vectores->trazos(), antes);
}

TEST_F(Deslizador, TraceAndValueQueryWorkOnTheMemberChosen) {
    b.ventana.elegirMiembro(1);
    b.ventana.pulsarBoton(botonRecorrer);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=1");
    const double x = b.ventana.xMarca();
    // In the trace a move of the slider takes the marker to the new member at its x.
    b.ventana.elegirMiembro(2);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.xMarca(), x);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=2");
    EXPECT_EQ(b.ventana.panel(1).texto, "Y=" + aTexto(x + 2));
    EXPECT_NEAR(b.ventana.mira().Y, b.ventana.vista().pantallaY(x + 2), 1e-6);
    EXPECT_EQ(b.ventana.imagenTipo(), "Z");  // no trend: the marker did not step along a curve
    // A move of the view redraws every member; the trace stays on the member chosen.
    b.ventana.pulsarBoton(botonAbajo);
    EXPECT_EQ(b.ventana.modoTrabajo(), modoRecorrido);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=2");
    EXPECT_EQ(p(), 2);
    // The value query.
    b.entrada.respuestas = {"3"};
    b.ventana.pulsarBoton(botonCalcularY);
    ASSERT_EQ(b.mensajes.informaciones.size(), 1u);
    EXPECT_EQ(b.mensajes.informaciones[0], "X=3\r\nY=5");
}

TEST_F(Deslizador, TheSliderFollowsTheMemberTheTracePicks) {
    clic(0, 1.1);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=1");
    EXPECT_EQ(d().indice(), 1u);
    EXPECT_FALSE(d().tocado());  // a pick is no move of the slider: nothing drawn over
    EXPECT_TRUE(b.ventana.miembroElegido().trazos().empty());
    // Once moved, the member picked is the one drawn bold.
    b.ventana.elegirMiembro(4);
    clic(0, 3.1);
    EXPECT_EQ(d().indice(), 3u);
    for (auto [x, y] : puntosMiembro()) EXPECT_NEAR(y, x + 3, 0.01);
}

TEST_F(Deslizador, ThisMemberOnlyShowsTheViewWithoutTheSheafUnderIt) {
    EXPECT_FALSE(b.ventana.miembroSolo());
    b.ventana.fijarSoloMiembro(true);
    // Asked for while untouched, it takes the member the slider shows.
    EXPECT_TRUE(d().tocado());
    EXPECT_TRUE(b.ventana.miembroSolo());
    EXPECT_EQ(d().valor(), 4);
    SuperficieGrabadora resto(b.superficie.anchoDibujable(), b.superficie.altoDibujable());
    ASSERT_TRUE(b.ventana.dibujarRestoEn(resto));
    bool lineaRoja = false;
    for (const Trazo& t : resto.trazos()) {
        EXPECT_NE(t.color, azul);
        lineaRoja = lineaRoja || t.color == rojo;
    }
    EXPECT_TRUE(lineaRoja);
    EXPECT_EQ(p(), 4);  // drawing the rest leaves p as it was
    b.ventana.fijarSoloMiembro(false);
    EXPECT_FALSE(b.ventana.miembroSolo());
    EXPECT_TRUE(b.ventana.miembroMostrado());
}

TEST(DeslizadorEnVentana, TheMembersDerivativeCurvesAreDrawnWithIt) {
    BancoVentana b;
    auto parametros = parametrosHaz("1", "3", "1");
    parametros.set(claveDerivada, "1");
    b.definir('z', "P*x^2", azul, tipoHaz, parametros);
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    EXPECT_TRUE(b.ventana.miembroElegido().trazos().empty());  // untouched: nothing over it
    b.ventana.elegirMiembro(1);
    // The dashes of y' = 4x, as the value query's Y' of the member P=2; none of another's.
    std::size_t guiones = 0;
    for (const Trazo& t : b.ventana.miembroElegido().trazos()) {
        if (t.clase != Trazo::Clase::linea) continue;
        ++guiones;
        for (auto [X, Y] : {std::pair{t.X1, t.Y1}, std::pair{t.X2, t.Y2}}) {
            double x = 0, y = 0;
            b.ventana.vista().pantallaAMundo(X, Y, x, y);
            EXPECT_NEAR(y, 4 * x, 0.02) << x;
        }
    }
    EXPECT_GT(guiones, 10u);
    EXPECT_EQ(b.programa.evaluador.valorDeP(), 2);
}

TEST_F(Deslizador, PlayStepsTheChosenMemberOnTheFakeTimer) {
    b.ventana.elegirMiembro(0);
    b.ventana.fijarVelocidad(1);  // 2 members a second
    int mostrados = 0;
    b.pantalla.alMostrar = [&] { ++mostrados; };
    b.ventana.alternarReproduccion();
    EXPECT_TRUE(d().reproduciendo());
    b.temporizador.avanzar(1500);
    EXPECT_EQ(b.temporizador.ticks, 3);
    EXPECT_EQ(d().indice(), 3u);
    EXPECT_EQ(p(), 3);
    EXPECT_EQ(mostrados, 4);  // at the start and after each tick
    for (auto [x, y] : puntosMiembro()) EXPECT_NEAR(y, x + 3, 0.01);
    // Hiding the window stops it.
    b.ventana.pulsarBoton(botonConfigurar);
    EXPECT_FALSE(d().reproduciendo());
    EXPECT_FALSE(b.temporizador.activo());
}

TEST(DeslizadorEnVentana, TicksDuringARedrawLeaveItsPictureAlone) {
    // The sheaf g = x + P, P = 0..4, and h = g(x) + 1 after it, drawn under the p the sheaf's
    // last member left.
    BancoVentana b;
    b.definir('g', "x+P", azul, tipoHaz, parametrosHaz("0", "4", "1"));
    b.definir('h', "g(x)+1", rojo);
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.mostrar());
    const std::vector<Trazo> antes = b.superficie.trazos();
    b.ventana.cambiarGrafico(-1);
    ASSERT_EQ(b.ventana.graficoActivo().nombre, 'g');
    b.ventana.elegirMiembro(0);
    b.ventana.alternarReproduccion();
    // Each member and graph drawn lets events run, and a tick falls due every time.
    b.pantalla.alProcesarEventos = [&] { b.temporizador.avanzar(200); };
    b.ventana.redibujar();
    b.pantalla.alProcesarEventos = nullptr;
    EXPECT_EQ(b.superficie.trazos(), antes);
    EXPECT_GT(b.temporizador.ticks, 0);
    // Afterwards p is the member the slider reached, and that one is drawn over.
    const DeslizadorHaz& d = b.ventana.deslizador();
    EXPECT_EQ(b.programa.evaluador.valorDeP(), d.valor());
    EXPECT_TRUE(b.ventana.miembroMostrado());
}

TEST_F(Deslizador, AWindowShownAnewStartsUntouched) {
    b.ventana.elegirMiembro(1);
    b.ventana.pulsarBoton(botonConfigurar);
    b.vista(-10, 10, -10, 10);
    ASSERT_TRUE(b.ventana.activar());
    EXPECT_FALSE(d().tocado());
    EXPECT_EQ(d().valor(), 4);
    EXPECT_TRUE(b.ventana.miembroElegido().trazos().empty());
}

// A sheaf stepped by a decimal whose sum drifts: -5 by 0,05 is 4,99999999999998 after 200
// steps and -9,4E-15 after 100, where the members are 5 and 0.
struct DeslizadorDecimal : ::testing::Test {
    BancoVentana b;

    void SetUp() override {
        b.definir('z', "x-P", azul, tipoHaz, parametrosHaz("-5", "5", "0,05"));
        b.vista(-10, 10, -10, 10);
        ASSERT_TRUE(b.mostrar());
    }
    const DeslizadorHaz& d() const { return b.ventana.deslizador(); }
    const ResultadosAnalisis& r() const { return b.ventana.resultados(); }
};

TEST_F(DeslizadorDecimal, ShowsAndAnalysesEachMemberByItsOwnValue) {
    ASSERT_EQ(d().miembros(), 201u);
    EXPECT_EQ(d().valorDe(100), 0);
    EXPECT_EQ(d().valorDe(135), 1.75);
    EXPECT_EQ(d().textoValor(), "P=5");
    // Untouched, the trace's status is what it always was: the p the drawing ended on.
    b.ventana.pulsarBoton(botonRecorrer);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=4,99999999999998");
    // The analysis answers for the member the slider shows, as orv-cli's default does, and
    // its box says which.
    b.ventana.pulsarBoton(botonRaices);
    ASSERT_TRUE(r().visible);
    EXPECT_EQ(r().titulo, "Raíces - z(x,P)=x-P [-5<=P<=5]  P=5");
    ASSERT_EQ(r().filas.size(), 1u);
    EXPECT_EQ(r().filas[0].texto, "5");
    // Touched, the trace and the value query take the member's own value too.
    b.ventana.elegirMiembro(100);
    EXPECT_EQ(b.programa.evaluador.valorDeP(), 0);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=0");
    b.entrada.respuestas = {"3"};
    b.ventana.pulsarBoton(botonCalcularY);
    ASSERT_EQ(b.mensajes.informaciones.size(), 1u);
    EXPECT_EQ(b.mensajes.informaciones[0], "X=3\r\nY=3");
    // A pick once touched takes the picked member's own value.
    b.ventana.pulsarRaton(ratonIzquierdo, (0 + 10) * 600, (10 + 1.76) * 300);
    b.ventana.soltarRaton(ratonIzquierdo, (0 + 10) * 600, (10 + 1.76) * 300);
    EXPECT_EQ(d().indice(), 135u);
    EXPECT_EQ(b.ventana.panel(2).texto, "P=1,75");
}

TEST_F(DeslizadorDecimal, TheOpenResultsBoxFollowsTheSlider) {
    b.ventana.pulsarBoton(botonRaices);
    b.ventana.elegirMiembro(135);
    EXPECT_EQ(r().titulo, "Raíces - z(x,P)=x-P [-5<=P<=5]  P=1,75");
    ASSERT_EQ(r().filas.size(), 1u);
    EXPECT_EQ(r().filas[0].texto, "1,75");
    // The integral keeps its interval and its member, in the language chosen.
    b.programa.traduccion.idioma = "EN";
    b.ventana.pulsarBoton(botonIntegral);
    const std::string titulo = r().titulo;
    EXPECT_NE(titulo.find("  P=1,75  [-10; 10]"), std::string::npos) << titulo;
    b.ventana.elegirMiembro(200);
    EXPECT_NE(r().titulo.find("  P=5  [-10; 10]"), std::string::npos) << r().titulo;
    ASSERT_FALSE(r().filas.empty());
    // The integral of x - 5 over -10..10: -100.
    EXPECT_EQ(r().filas[0].texto.substr(r().filas[0].texto.find('\t') + 1, 4), "-100");
    // A closed box stays closed.
    b.ventana.cerrarResultados();
    b.ventana.elegirMiembro(0);
    EXPECT_FALSE(r().visible);
}

}  // namespace
}  // namespace orv
