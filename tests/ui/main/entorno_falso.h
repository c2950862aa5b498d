// What the main window's core talks to, for tests: message boxes that record what they
// would show and answer as told, a file dialog with set answers, and windows that record
// what they were asked to do.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "platform/ventana.h"
#include "programa/programa.h"
#include "ui/main/nucleo_principal.h"

namespace orv {

class MensajesGrabados : public Mensajes {
  public:
    struct Pregunta {
        std::string texto;
        std::string titulo;
    };
    std::vector<std::string> atenciones, informaciones, errores;
    std::vector<Pregunta> preguntas;
    bool respuesta = true;  // OK

    void mostrarAtencion(std::string_view texto) override { atenciones.emplace_back(texto); }
    void mostrarInformacion(std::string_view texto) override { informaciones.emplace_back(texto); }
    void reportarError(std::string_view causa) override { errores.emplace_back(causa); }
    bool preguntarAceptarCancelar(std::string_view texto, std::string_view titulo) override {
        preguntas.push_back({std::string(texto), std::string(titulo)});
        return respuesta;
    }
    bool mudo() const {
        return atenciones.empty() && informaciones.empty() && errores.empty() && preguntas.empty();
    }
};

class DialogoFijo : public DialogoArchivo {
  public:
    std::deque<std::string> respuestas;  // none left is a cancel
    int abiertos = 0, guardados = 0;

    std::string elegirParaAbrir(const OpcionesDialogo&) override {
        ++abiertos;
        return responder();
    }
    std::string elegirParaGuardar(const OpcionesDialogo&) override {
        ++guardados;
        return responder();
    }

  private:
    std::string responder() {
        if (respuestas.empty()) return {};
        std::string r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

class VentanasGrabadas : public VentanasPrincipal {
  public:
    std::vector<std::string> pedidos;

    void mostrarGrafico() override { pedidos.push_back("grafico"); }
    void mostrarEditor() override { pedidos.push_back("editor"); }
    void mostrarAcercaDe() override { pedidos.push_back("acerca"); }
    void mostrarTemasAyuda() override { pedidos.push_back("temas"); }
    void abrirSitioWeb() override { pedidos.push_back("web"); }
    void fijarArchivoAyuda(std::string_view archivo) override {
        pedidos.push_back("ayuda " + std::string(archivo));
    }
    void cerrarAyuda() override { pedidos.push_back("cerrarAyuda"); }
    void terminar() override { pedidos.push_back("terminar"); }
};

// Only its identity is used: what goes under "llamador".
class VentanaFalsa : public Ventana {
  public:
    void mostrarVentana() override {}
};

// A program object with the main window's core loaded as at start-up, without a command line,
// and shown (active).
struct BancoPrincipal {
    Programa programa;
    MensajesGrabados mensajes;
    DialogoFijo dialogo;
    VentanasGrabadas ventanas;
    VentanaFalsa principal;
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
