// SPDX-License-Identifier: GPL-3.0-or-later
// A plot window for tests: records what the plot core shows and lets a test act while
// pending events run (for instance press Esc).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/plot/ventana_grafico.h"

namespace orv {

struct VentanaFalsa : VentanaGrafico {
    using Estado = std::array<std::string, 4>;

    std::vector<Estado> estados;
    std::vector<char> activados;  // names passed to graficoActivado
    std::vector<std::string> atenciones;
    std::vector<std::pair<std::string, char>> criticos;
    int eventos = 0;
    int vueltas = 0;  // volverADatos
    std::function<void()> alProcesarEventos;

    void mostrarEstado(const std::string& t1, const std::string& t2, const std::string& t3,
                       const std::string& t4) override {
        estados.push_back({t1, t2, t3, t4});
    }
    void procesarEventos() override {
        ++eventos;
        if (alProcesarEventos) alProcesarEventos();
    }
    void graficoActivado(const Grafico& g) override { activados.push_back(g.nombre); }
    void mostrarAtencion(const std::string& texto) override { atenciones.push_back(texto); }
    void reportarErrorCritico(const std::string& texto, char nombreActivo) override {
        criticos.emplace_back(texto, nombreActivo);
    }
    void volverADatos() override { ++vueltas; }
};

}  // namespace orv
