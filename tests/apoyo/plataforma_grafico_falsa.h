// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's platform for tests: an input box with set answers, a clipboard and a
// picture writer that keep what they were given, and a toolkit window that records what the
// core asked of it and lets a test act while pending events run.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/caja_entrada.h"
#include "platform/portapapeles.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/superficie_grabadora.h"

namespace orv {

class CajaEntradaFalsa : public CajaEntrada {
  public:
    struct Pregunta {
        std::string indicacion, titulo, inicial;
    };
    std::deque<std::string> respuestas;  // none left is a cancel
    std::vector<Pregunta> preguntas;

    std::string pedirTexto(std::string_view indicacion, std::string_view titulo,
                           std::string_view inicial) override {
        preguntas.push_back({std::string(indicacion), std::string(titulo), std::string(inicial)});
        if (respuestas.empty()) return {};
        std::string r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

// Keeps the surface it was given and the plot drawn again on a recording surface of that size.
class PortapapelesFalso : public Portapapeles {
  public:
    int copias = 0;
    Superficie* superficie = nullptr;
    std::unique_ptr<SuperficieGrabadora> vectores;

    void copiarGrafico(Superficie& s, const DibujoGrafico& dibujar) override {
        ++copias;
        superficie = &s;
        vectores.reset();
        if (!dibujar) return;
        vectores = std::make_unique<SuperficieGrabadora>(s.anchoDibujable(), s.altoDibujable());
        dibujar(*vectores);
    }
};

class ArchivoImagenFalso : public ArchivoImagen {
  public:
    struct Guardado {
        std::string ruta;
        Superficie* superficie;
        bool dibujo;         // a drawing was given
        std::size_t trazos;  // what it drew at the surface's size
    };
    std::vector<Guardado> guardados;
    bool exito = true;

    bool guardarImagen(const std::string& ruta, Superficie& superficie,
                       const DibujoGrafico& dibujar, std::string& fallo) override {
        SuperficieGrabadora s(superficie.anchoDibujable(), superficie.altoDibujable());
        if (dibujar) dibujar(s);
        guardados.push_back({ruta, &superficie, static_cast<bool>(dibujar), s.trazos().size()});
        if (!exito) fallo = "disk full";
        return exito;
    }
};

// The toolkit window over a recording surface.
class PantallaFalsa : public PantallaGrafico {
  public:
    explicit PantallaFalsa(SuperficieGrabadora& s) : superficie_(s) {}

    int eventos = 0;
    int ocultada = 0;
    std::vector<std::pair<std::string, char>> criticos;
    std::vector<std::pair<double, double>> tamanos;
    std::function<void()> alProcesarEventos;
    std::function<void()> alMostrar;

    void mostrarNucleo() override {
        if (alMostrar) alMostrar();
    }

    void procesarEventos() override {
        ++eventos;
        if (alProcesarEventos) alProcesarEventos();
    }
    void redimensionarSuperficie(double ancho, double alto) override {
        tamanos.emplace_back(ancho, alto);
        superficie_.fijarTamano(ancho, alto);
    }
    void reportarErrorCritico(const std::string& texto, char nombre) override {
        criticos.emplace_back(texto, nombre);
    }
    void ocultar() override { ++ocultada; }
    int resultadosMostrados = 0;
    void mostrarResultados() override { ++resultadosMostrados; }
    int tablasMostradas = 0;
    void mostrarTablaValores() override { ++tablasMostradas; }

  private:
    SuperficieGrabadora& superficie_;
};

}  // namespace orv
