// Message boxes and file dialogs for tests: the boxes record what they would show, the
// dialogs answer with the paths they are given.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"

namespace orv {

class MensajesFalsos : public Mensajes {
  public:
    std::vector<std::string> atenciones, informaciones, errores;
    bool respuesta = true;

    void mostrarAtencion(std::string_view texto) override {
        if (!texto.empty()) atenciones.emplace_back(texto);
    }
    void mostrarInformacion(std::string_view texto) override { informaciones.emplace_back(texto); }
    void reportarError(std::string_view causa) override {
        if (!causa.empty()) errores.emplace_back(causa);
    }
    bool preguntarAceptarCancelar(std::string_view, std::string_view) override { return respuesta; }
};

class DialogoFalso : public DialogoArchivo {
  public:
    // Answers in order; an empty answer, or none left, is a cancel.
    std::deque<std::string> respuestas;
    // Run instead of answering when set, to make the dialog fail.
    std::function<void()> fallar;
    int abiertos = 0, guardados = 0;
    OpcionesDialogo ultimas;

    std::string elegirParaAbrir(const OpcionesDialogo& o) override {
        ++abiertos;
        return responder(o);
    }
    std::string elegirParaGuardar(const OpcionesDialogo& o) override {
        ++guardados;
        return responder(o);
    }

  private:
    std::string responder(const OpcionesDialogo& o) {
        ultimas = o;
        if (fallar) fallar();
        if (respuestas.empty()) return {};
        std::string r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

}  // namespace orv
