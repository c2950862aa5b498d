// SPDX-License-Identifier: GPL-3.0-or-later
// A graph source for engine tests: codes by letter, set by hand.
#pragma once

#include <array>
#include <string>

#include "engine/compilador.h"

namespace orv::prueba {

class FuentePrueba : public FuenteGraficos {
  public:
    std::string_view codigoDe(char letra) const override {
        return (letra >= 'a' && letra <= 'z') ? std::string_view(codigos[letra - 'a'])
                                              : std::string_view();
    }
    std::uint64_t version() const override { return version_; }
    void definir(char letra, std::string codigo) {
        codigos[letra - 'a'] = std::move(codigo);
        ++version_;
    }

  private:
    std::array<std::string, 26> codigos;
    std::uint64_t version_ = 0;
};

}  // namespace orv::prueba
