// SPDX-License-Identifier: GPL-3.0-or-later
// A printer for tests: keeps each printed page as the list of what was placed on it, answers
// with set page sizes and fails when told to.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/impresora.h"
#include "ui/plot/superficie_grabadora.h"

namespace orv::prueba {

class ImpresoraFalsa : public Impresora {
  public:
    struct Dibujo {
        Superficie* imagen = nullptr;  // the surface whose picture was placed; null for a drawing
        RectanguloPagina destino;
        // What was drawn on the page's surface, at the size it was drawn for.
        std::shared_ptr<SuperficieGrabadora> dibujo;
    };
    using Pagina = std::vector<Dibujo>;

    // US Letter, with margins of a quarter inch on each side.
    MedidasPagina medidas{12240, 15840, 11520, 15120, 360, 360};
    std::optional<FalloImpresion> falloMedir;
    std::optional<FalloImpresion> falloDibujar;
    std::optional<FalloImpresion> falloTerminar;
    // The answers of the print dialog, in order (none left is a cancel), and the page that a
    // choice brings.
    std::deque<bool> elecciones;
    std::optional<MedidasPagina> medidasElegidas;
    int dialogos = 0;
    // The file pages go to, as when the dialog chose a PDF file; empty: a printer.
    std::string archivo;
    std::string archivoDestino() const override { return archivo; }

    std::vector<Pagina> paginas;  // printed, in order
    Pagina enCurso;               // drawn on the page not yet printed

    bool medirPagina(MedidasPagina& m, FalloImpresion& fallo) override {
        if (falloMedir) {
            fallo = *falloMedir;
            return false;
        }
        m = medidas;
        return true;
    }
    bool dibujarImagen(Superficie& origen, const RectanguloPagina& destino,
                       FalloImpresion& fallo) override {
        if (falloDibujar) {
            fallo = *falloDibujar;
            return false;
        }
        enCurso.push_back({&origen, destino, nullptr});
        return true;
    }
    Superficie* superficieEn(const RectanguloPagina& destino, double ancho, double alto,
                             FalloImpresion& fallo) override {
        if (falloDibujar) {
            fallo = *falloDibujar;
            return nullptr;
        }
        auto s = std::make_shared<SuperficieGrabadora>(ancho, alto);
        enCurso.push_back({nullptr, destino, s});
        return s.get();
    }
    bool terminarDocumento(FalloImpresion& fallo) override {
        if (falloTerminar) {
            enCurso.clear();
            fallo = *falloTerminar;
            return false;
        }
        paginas.push_back(std::move(enCurso));
        enCurso.clear();
        return true;
    }
    bool elegirImpresora() override {
        ++dialogos;
        if (elecciones.empty()) return false;
        const bool eligio = elecciones.front();
        elecciones.pop_front();
        if (eligio && medidasElegidas) medidas = *medidasElegidas;
        return eligio;
    }
};

}  // namespace orv::prueba
