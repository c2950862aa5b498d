// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the document loader: arbitrary bytes as a document. A failed load must
// leave the open work untouched; a successful one must survive a write and a read unchanged,
// and writing it again must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/documento.h"

namespace {

// Work open before the load: two graphs and a view of their own.
void abrirTrabajo(orv::VistaPrincipal& v, orv::TablaGraficos& t) {
    v.xi = "trabajo";
    v.definicion = 3;
    t.definirGrafico('m', "x+1", "", 1, orv::tipoFuncion, {});
    t.definirGrafico('n', "n", "(1)*x^2", 2, orv::tipoParabola, {{"h", "0"}});
}

bool mismos(const orv::TablaGraficos& a, const orv::TablaGraficos& b) {
    if (a.numeroGraficos() != b.numeroGraficos()) return false;
    for (char n = 'a'; n <= 'z'; ++n)
        if (!(a[n] == b[n])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    orv::VistaPrincipal vista, vistaAntes;
    orv::TablaGraficos graficos, graficosAntes;
    abrirTrabajo(vista, graficos);
    abrirTrabajo(vistaAntes, graficosAntes);
    std::string fallo;
    if (!orv::interpretarDocumento(texto, vista, graficos, fallo)) {
        if (fallo != orv::falloVersion && fallo != orv::falloFormato) std::abort();
        if (!(vista == vistaAntes) || !mismos(graficos, graficosAntes)) std::abort();
        return 0;
    }
    const std::string escrito = orv::escribirDocumento(vista, graficos);
    orv::VistaPrincipal vista2;
    orv::TablaGraficos graficos2;
    if (!orv::interpretarDocumento(escrito, vista2, graficos2, fallo)) std::abort();
    if (!(vista2 == vista) || !mismos(graficos2, graficos)) std::abort();
    if (orv::escribirDocumento(vista2, graficos2) != escrito) std::abort();
    return 0;
}
