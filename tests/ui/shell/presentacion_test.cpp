// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/nucleo_presentacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/temporizador_falso.h"
#include "apoyo/ventana_contada.h"

namespace orv {
namespace {

using prueba::VentanaContada;

struct Splash : VentanaPresentacion {
    int mostrado = 0, ocultado = 0;
    void mostrarPresentacion() override { ++mostrado; }
    void ocultarPresentacion() override { ++ocultado; }
};

// The splash loaded and shown with its timer running in front of the main window, and then
// active, as the window system makes it right after showing it.
struct Banco {
    Traduccion traduccion;
    prueba::TemporizadorFalso reloj;
    Splash splash;
    VentanaContada principal;
    // Declared after the three members it is constructed from, since members are initialised in
    // declaration order.
    NucleoPresentacion nucleo{traduccion, reloj, splash};

    explicit Banco(const char* idioma = "ES", bool conReloj = true) {
        traduccion.idioma = idioma;
        nucleo.cargar();
        nucleo.mostrarPresentacion(conReloj, &principal);
        // Activation counts for the closing time: with it the splash lasts two ticks, without it
        // one.
        nucleo.activar();
    }
    // Not the plain opposite of cerrado(): a splash hidden twice, or hidden without the main
    // window being shown, satisfies neither, so double closing is caught too.
    bool abierto() const { return splash.ocultado == 0 && principal.mostrada == 0; }
    bool cerrado() const { return splash.ocultado == 1 && principal.mostrada == 1; }
};

TEST(FrmPresentacion, LeftAloneClosesOnTheSecondTick) {
    Banco b;
    EXPECT_EQ(b.reloj.intervalo, 2000);
    EXPECT_EQ(b.splash.mostrado, 1);
    EXPECT_EQ(b.nucleo.getLlamador(), &b.principal);
    // With a 2000 ms interval the ticks fall at 2000 and 4000, so 3999 ms gives one tick and the
    // next millisecond gives the second.
    b.reloj.avanzar(3999);
    EXPECT_EQ(b.reloj.ticks, 1);
    EXPECT_TRUE(b.abierto());
    b.reloj.avanzar(1);
    EXPECT_TRUE(b.cerrado());
    EXPECT_FALSE(b.reloj.activo());
    // Five more intervals go by; a timer left running would show the main window again.
    b.reloj.avanzar(10000);
    EXPECT_EQ(b.principal.mostrada, 1);
}

TEST(FrmPresentacion, NotActivatedClosesOnTheFirstTick) {
    Traduccion t;
    prueba::TemporizadorFalso reloj;
    Splash splash;
    VentanaContada principal;
    NucleoPresentacion n(t, reloj, splash);
    n.cargar();
    n.mostrarPresentacion(true, &principal);
    reloj.avanzar(2000);
    EXPECT_EQ(principal.mostrada, 1);
}

TEST(FrmPresentacion, PPausesUntilPressedAgainThenClosesWithinTwoTicks) {
    Banco b;
    // Half an interval has passed when the pause comes.
    b.reloj.avanzar(1000);
    b.nucleo.tecla(U'p');
    EXPECT_FALSE(b.reloj.activo());
    EXPECT_EQ(b.nucleo.texto(controlPresentacion::LblEstado), "EN PAUSA...");
    // Thirty intervals' worth of time must not close a paused splash.
    b.reloj.avanzar(60000);
    EXPECT_TRUE(b.abierto());
    b.nucleo.tecla(U'P');
    EXPECT_TRUE(b.reloj.activo());
    EXPECT_EQ(b.nucleo.texto(controlPresentacion::LblEstado), "2.8.81.02.2008");
    b.reloj.avanzar(4000);
    EXPECT_TRUE(b.cerrado());
}

TEST(FrmPresentacion, AnyOtherKeyClosesAtOnce) {
    for (char32_t c : {U'x', U'\r', U'\x1b', U' ', U'ñ', U'1'}) {
        // A fresh splash for each key, because cerrado() asks for exactly one hide and one show.
        Banco b;
        b.nucleo.tecla(c);
        EXPECT_TRUE(b.cerrado()) << static_cast<unsigned>(c);
        EXPECT_FALSE(b.reloj.activo());
    }
}

TEST(FrmPresentacion, TheVersionLabelClosesOnlyWhileTheTimerRuns) {
    Banco b;
    b.nucleo.tecla(U'p');
    // The timer is stopped here, so the version label is ignored while the image still closes.
    b.nucleo.clicVersion();
    EXPECT_TRUE(b.abierto());
    b.nucleo.clicImagen();
    EXPECT_TRUE(b.cerrado());

    Banco corriendo;
    corriendo.nucleo.clicVersion();
    EXPECT_TRUE(corriendo.cerrado());

    Banco boton;
    boton.nucleo.clicCerrar();
    EXPECT_TRUE(boton.cerrado());
}

TEST(FrmPresentacion, TheCloseButtonShowsWhenActivatedWithoutTheTimer) {
    Banco b;
    EXPECT_FALSE(b.nucleo.cerrarVisible());
    b.nucleo.tecla(U'p');
    // The button depends on the timer's state at activation, so the pause needs a second
    // activation before it appears.
    b.nucleo.activar();
    EXPECT_TRUE(b.nucleo.cerrarVisible());
    Banco sinReloj("ES", false);
    EXPECT_TRUE(sinReloj.nucleo.cerrarVisible());
    sinReloj.reloj.avanzar(60000);
    EXPECT_TRUE(sinReloj.abierto());
}

TEST(FrmPresentacion, TextsInBothLanguages) {
    // clang-format off
    struct Fila { std::string_view control; const char* es; const char* en; };
    const Fila filas[] = {
        {controlPresentacion::frmPresentacion, "ORV - Acerca de...",                  "ORV - Acerca de..."},
        {controlPresentacion::LblQueEsORV,     "Graficador de funciones matemáticas", "Mathematical function grapher"},
        {controlPresentacion::LblVersion,      "ORV 2.8",                             "ORV 2.8"},
        {controlPresentacion::LblEstado,       "2.8.81.02.2008",                      "2.8.81.02.2008"},
        {controlPresentacion::bCerrar,         "Cerrar",                              "Close"},
    };
    // clang-format on
    Banco es("ES"), en("EN");
    for (const Fila& f : filas) {
        EXPECT_EQ(es.nucleo.texto(f.control), f.es);
        EXPECT_EQ(en.nucleo.texto(f.control), f.en);
    }
    en.nucleo.tecla(U'p');
    EXPECT_EQ(en.nucleo.texto(controlPresentacion::LblEstado), "PAUSE MODE");
}

TEST(FrmPresentacion, ALanguageChangedSinceLoadIsAppliedOnActivation) {
    Banco b("ES");
    b.traduccion.idioma = "EN";
    // Texts are kept from the last load or activation, so changing the language alone does not
    // alter them.
    EXPECT_EQ(b.nucleo.texto(controlPresentacion::bCerrar), "Cerrar");
    b.nucleo.activar();
    EXPECT_EQ(b.nucleo.texto(controlPresentacion::bCerrar), "Close");
    EXPECT_EQ(b.nucleo.texto(controlPresentacion::LblQueEsORV), "Mathematical function grapher");
}

}  // namespace
}  // namespace orv
