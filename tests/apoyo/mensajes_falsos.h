// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes for tests: every box the code asks for is recorded, its text as given
// (an empty text too), and questions are answered as told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/mensajes.h"

namespace orv::prueba {

class MensajesFalsos : public Mensajes {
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
    // The question about unsaved graphs: how often it was asked and what it answers.
    int preguntasGuardar = 0;
    RespuestaGuardar respuestaGuardar = RespuestaGuardar::cancelar;
    RespuestaGuardar preguntarGuardarCambios() override {
        ++preguntasGuardar;
        return respuestaGuardar;
    }
    // No box at all was asked for.
    bool mudo() const {
        return atenciones.empty() && informaciones.empty() && errores.empty() &&
               preguntas.empty() && preguntasGuardar == 0;
    }
};

}  // namespace orv::prueba
