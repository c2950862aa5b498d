// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's platform where no user sits at it (orv-cli render, the benchmarks):
// nothing is shown, asked, copied or saved, and the window shown afterwards is none. A
// critical report goes to the caller's function, when it gives one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/caja_entrada.h"
#include "platform/dialogo_archivo.h"
#include "platform/portapapeles.h"
#include "platform/ventana.h"
#include "ui/plot/nucleo_ventana_grafico.h"

namespace orv {

class PlataformaSinUsuario : public PantallaGrafico,
                             public CajaEntrada,
                             public Portapapeles,
                             public ArchivoImagen,
                             public DialogoArchivo,
                             public Ventana {
  public:
    std::function<void(const std::string& texto, char nombre)> alReportarCritico;

    // The services with the caller's message boxes.
    ServiciosGrafico servicios(Mensajes& mensajes) {
        return {mensajes, *this, *this, *this, *this};
    }

    void procesarEventos() override {}
    void redimensionarSuperficie(double, double) override {}
    void reportarErrorCritico(const std::string& texto, char nombre) override {
        if (alReportarCritico) alReportarCritico(texto, nombre);
    }
    void ocultar() override {}
    std::string pedirTexto(std::string_view, std::string_view, std::string_view) override {
        return {};
    }
    void copiarGrafico(Superficie&, const DibujoGrafico&) override {}
    bool guardarImagen(const std::string&, Superficie&, const DibujoGrafico&,
                       std::string&) override {
        return false;
    }
    std::string elegirParaAbrir(const OpcionesDialogo&) override { return {}; }
    std::string elegirParaGuardar(const OpcionesDialogo&) override { return {}; }
    void mostrarVentana() override {}
};

}  // namespace orv
