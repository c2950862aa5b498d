// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's core talks to, for tests: the shared fakes of the message boxes,
// the file dialog and a window, and windows around it that record what they were asked to do.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "apoyo/dialogo_falso.h"
#include "apoyo/mensajes_falsos.h"
#include "apoyo/ventana_contada.h"
#include "programa/programa.h"
#include "ui/main/nucleo_principal.h"

namespace orv {

using prueba::DialogoFalso;
using prueba::MensajesFalsos;
using prueba::VentanaContada;

class VentanasGrabadas : public VentanasPrincipal {
  public:
    std::vector<std::string> pedidos;
    // Whether a browser takes the web page.
    bool hayNavegador = true;

    void mostrarGrafico() override { pedidos.push_back("grafico"); }
    void mostrarEditor() override { pedidos.push_back("editor"); }
    void mostrarAcercaDe() override { pedidos.push_back("acerca"); }
    void mostrarTemasAyuda() override { pedidos.push_back("temas"); }
    bool abrirSitioWeb() override {
        pedidos.push_back("web");
        return hayNavegador;
    }
    void fijarArchivoAyuda(std::string_view archivo) override {
        pedidos.push_back("ayuda " + std::string(archivo));
    }
    void cerrarAyuda() override { pedidos.push_back("cerrarAyuda"); }
    void terminar() override { pedidos.push_back("terminar"); }
};

// A program object with the main window's core loaded as at start-up, without a command line,
// and shown (active).
struct BancoPrincipal {
    Programa programa;
    MensajesFalsos mensajes;
    DialogoFalso dialogo;
    VentanasGrabadas ventanas;
    VentanaContada principal;
    Ventana* const ventana = &principal;
    NucleoPrincipal nucleo{programa, mensajes, dialogo, ventanas, ventana};

    explicit BancoPrincipal(const char* idioma = "ES") {
        programa.traduccion.idioma = idioma;
        programa.parametros.set("llamador", static_cast<Ventana*>(nullptr));
        nucleo.cargar("");
        nucleo.activar();
    }

    // Defines a function for each letter of the text; the window then becomes active again,
    // as after the editor.
    void definirFunciones(std::string_view letras) {
        for (char c : letras) programa.graficos.definirGrafico(c, "x", "", 0, tipoFuncion, {});
        nucleo.activar();
    }
};

}  // namespace orv
