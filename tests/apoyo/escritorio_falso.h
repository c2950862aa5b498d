// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services for tests: every request is recorded, and each answers as told.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/escritorio.h"

namespace orv::prueba {

class EscritorioFalso : public Escritorio {
  public:
    std::vector<TipoDocumento> registrados;
    std::vector<std::string> paginas;
    struct Correo {
        std::string direccion, asunto;
    };
    std::vector<Correo> correos;
    std::vector<std::string> ayudas;  // the help documents asked for, in order
    int cierresAyuda = 0;
    bool responde = true;  // false: as a desktop without browser, mail program or viewer
    // Runs when a registration is asked, before it answers.
    std::function<void(const TipoDocumento&)> alRegistrar;

    bool registrarTipoArchivo(const TipoDocumento& tipo) override {
        if (alRegistrar) alRegistrar(tipo);
        registrados.push_back(tipo);
        return responde;
    }
    bool abrirPagina(std::string_view direccion) override {
        paginas.emplace_back(direccion);
        return responde;
    }
    bool escribirCorreo(std::string_view direccion, std::string_view asunto) override {
        correos.push_back({std::string(direccion), std::string(asunto)});
        return responde;
    }
    bool mostrarAyuda(std::string_view archivo) override {
        ayudas.emplace_back(archivo);
        return responde;
    }
    void cerrarAyuda() override { ++cierresAyuda; }
    // The documents an open help window was told to follow, after a language switch.
    std::vector<std::string> cambiosAyuda;
    void cambiarDocumentoAyuda(std::string_view archivo) override {
        cambiosAyuda.emplace_back(archivo);
    }
};

}  // namespace orv::prueba
