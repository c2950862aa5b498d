// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot window tests share: a program of their own, a recording surface, the fakes
// of the platform and the plot window's core wired to them.
#pragma once

#include <string>

#include "apoyo/dialogo_falso.h"
#include "apoyo/mensajes_falsos.h"
#include "apoyo/plataforma_grafico_falsa.h"
#include "apoyo/temporizador_falso.h"
#include "apoyo/ventana_contada.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "programa/programa.h"
#include "programa/vista_entregada.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/superficie_grabadora.h"

namespace orv {

using prueba::DialogoFalso;
using prueba::MensajesFalsos;
using prueba::VentanaContada;

struct BancoVentana {
    Programa programa;
    SuperficieGrabadora superficie;
    PantallaFalsa pantalla{superficie};
    MensajesFalsos mensajes;
    CajaEntradaFalsa entrada;
    PortapapelesFalso portapapeles;
    DialogoFalso dialogo;
    ArchivoImagenFalso archivos;
    VentanaContada principal;
    VentanaContada propia;
    prueba::TemporizadorFalso temporizador;  // the sheaf slider's Play
    NucleoVentanaGrafico ventana{
        programa,  superficie, pantalla,     {mensajes, entrada, portapapeles, dialogo, archivos},
        principal, &propia,    &temporizador};

    // A surface of the given size in pixels; 800 pixels at quality 25 give 200 sample
    // intervals, a step of 0.1 across -10..10.
    explicit BancoVentana(double anchoPixeles = 800, double altoPixeles = 400)
        : superficie(anchoPixeles * twipsPorPixel, altoPixeles * twipsPorPixel) {}

    void vista(double xi, double xf, double yi, double yf, double definicion = 25,
               bool proporcional = false) {
        programa.parametros.clear();
        escribirVista(programa.parametros, {xi, xf, yi, yf, definicion, proporcional});
    }

    void definir(char nombre, const std::string& ecuacion, Color color = 0, char tipo = tipoFuncion,
                 MapaOrdenado<std::string> parametros = {}) {
        programa.graficos.definirGrafico(nombre, ecuacion, {}, color, tipo, std::move(parametros));
    }

    // Loaded and become active, as the window is when "Graficar" shows it.
    bool mostrar() {
        ventana.cargar();
        return ventana.activar();
    }

    // The polar curve r(t) for t from inicio to fin in steps of paso, as the editor stores it.
    void definirPolar(char nombre, const std::string& r, const char* inicio = "0",
                      const char* fin = "360", const char* paso = "2") {
        definir(nombre, ecuacionPolar(std::string(1, nombre), r), 0, tipoParametrica,
                parametrosPolar(r, inicio, fin, paso));
    }

    double parametroNumero(const char* clave) const {
        return std::get<double>(*programa.parametros.find(clave));
    }
};

inline MapaOrdenado<std::string> parametrosConicaDe(char tipo, MapaOrdenado<std::string> valores) {
    agregarCodigosConica(obtenerTipo(tipo), valores);
    return valores;
}

inline MapaOrdenado<std::string> parametrosHaz(const char* inicio, const char* fin,
                                               const char* variacion) {
    return {{"parametro", "P"}, {"inicio", inicio}, {"fin", fin}, {"variacion", variacion}};
}

inline MapaOrdenado<std::string> parametrosParametrica(const char* xt, const char* yt) {
    return {{"ecuacion_xt", xt},
            {"ecuacion_yt", yt},
            {"inicio", "0"},
            {"fin", "6,3"},
            {"variacion", "0,1"}};
}

}  // namespace orv
