// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/nucleo_tabla.h"

#include "base/nombres.h"

#include <array>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "base/archivo.h"
#include "engine/numeros.h"
#include "i18n/leyendas.h"
#include "model/tipos_grafico.h"
#include "programa/flujos_documento.h"

namespace orv {

namespace {

// clang-format off
constexpr std::array<Leyenda, 10> kCaptions{{
    {controlTabla::frmTabla,          "ORV - Tabla de valores", "ORV - Table of values"},
    {controlTabla::txtDesde,     "&Desde",                 "&From"},
    {controlTabla::txtHasta,     "&Hasta",                 "&To"},
    {controlTabla::txtPaso,      "&Paso",                  "&Step"},
    {controlTabla::lstGraficos,  "&Gráficos",              "&Graphs"},
    {controlTabla::cmdCalcular,  "C&alcular",              "C&ompute"},
    {controlTabla::cmdCopiar,    "&Copiar",                "&Copy"},
    {controlTabla::cmdGuardarCsv,   "Guardar C&SV...",        "Save C&SV..."},
    {controlTabla::cmdCerrar,    "Ce&rrar",                "C&lose"},
    {"dlgGuardarCsv.Filter", "Valores separados por comas (*.csv)", "Comma-separated values (*.csv)"},
}};
// clang-format on

bool esConica(char tipo) {
    // A conic of these types can have two y values at one x, so the constructor gives it two
    // columns, an upper and a lower half.
    return tipo == tipoCircunferencia || tipo == tipoElipse || tipo == tipoHiperbola;
}

}  // namespace

std::string_view captionTabla(std::string_view control, std::string_view idioma) {
    if (const auto c = buscarLeyenda({kCaptions}, control, idioma == "EN" ? "EN" : "ES")) return *c;
    // Reached for a name with no row in kCaptions, grdValores among them. The call must not
    // return, since no value follows it.
    nombreDesconocido(controlTabla::frmTabla, control, "caption for");
}

// Walks the names a to z, so the columns come in alphabetical order, and skips undefined graphs
// and types that cannot be analysed. If the active graph is skipped, no column starts chosen and
// calcular() fails until one is.
NucleoTabla::NucleoTabla(Programa& programa, const Grafico& activo, double xi, double xf,
                         std::optional<double> pActivo)
    : programa_(programa) {
    desde = aTexto(xi);
    hasta = aTexto(xf);
    // A view from -5 to 5 gives a step of 1.
    paso = aTexto((xf - xi) / 10);
    for (char letra = 'a'; letra <= 'z'; ++letra) {
        const Grafico& g = programa.graficos[letra];
        if (!g.definido || !tipoAnalizable(g.tipo)) continue;
        // A sheaf: the member drawn or picked last, or the one asked for.
        std::optional<double> p;
        if (g.tipo == tipoHaz)
            p = letra == activo.nombre && pActivo ? *pActivo : programa.evaluador.valorDeP();
        const std::string nombre(1, letra);
        // A conic passes twice and any other graph once, with an empty suffix. A curve that cannot
        // be built gets no column, and the reason left in fallo is dropped.
        for (const auto& [mitad, sufijo] :
             esConica(g.tipo) ? std::vector<std::pair<Mitad, const char*>>{{Mitad::superior, "+"},
                                                                           {Mitad::inferior, "-"}}
                              : std::vector<std::pair<Mitad, const char*>>{{Mitad::ninguna, ""}}) {
            Curva c;
            std::string fallo;
            if (curvaDeGrafico(g, mitad, p, programa.traduccion, c, fallo))
                columnas.push_back({nombre + sufijo, c, letra == activo.nombre,
                                    nombre + sufijo + "  " + textoGrafico(g)});
        }
    }
}

// Checks the fields, then the choice of columns, then computes. A failure at any stage leaves
// tabla_ as it was, so the copy and the CSV still give the last table that succeeded.
bool NucleoTabla::calcular() {
    const Traduccion& t = programa_.traduccion;
    double d = 0, h = 0, s = 0;
    std::string malos;
    for (const auto& [texto, valor, control] : {std::tuple{&desde, &d, controlTabla::txtDesde},
                                                std::tuple{&hasta, &h, controlTabla::txtHasta},
                                                std::tuple{&paso, &s, controlTabla::txtPaso}}) {
        // Reading goes on after a bad field, so one message names them all, each on its own line.
        if (!leerNumero(std::string(*texto), *valor)) {
            std::string nombre(captionTabla(control, t.idioma));
            // The & only marks the access key: "&Desde" is named as "Desde".
            std::erase(nombre, '&');
            malos += "\r\n" + nombre;
        }
    }
    if (!malos.empty()) {
        fallo_ = t.traducir("Los siguientes campos deben contener valores numéricos:") + malos;
        return false;
    }
    // Parallel lists: the curve and the name at one index belong to the same column.
    std::vector<Curva> curvas;
    std::vector<std::string> nombres;
    for (const ColumnaTabla& c : columnas)
        if (c.elegida) {
            curvas.push_back(c.curva);
            nombres.push_back(c.nombre);
        }
    if (curvas.empty()) {
        fallo_ = t.traducir("Elija al menos un gráfico para la tabla.");
        return false;
    }
    // Computed apart and moved in only on success, so a failure halfway cannot spoil the table
    // already held. On failure calcularTabla leaves the reason in fallo_.
    TablaValores nueva;
    if (!calcularTabla(programa_.evaluador, curvas, nombres, d, h, s, t, nueva, fallo_))
        return false;
    tabla_ = std::move(nueva);
    fallo_.clear();
    return true;
}

bool NucleoTabla::guardarCsv(DialogoArchivo& dialogo) {
    OpcionesDialogo opciones;
    opciones.extension = ".csv";
    opciones.filtro =
        std::string(captionTabla("dlgGuardarCsv.Filter", programa_.traduccion.idioma)) + "|*.csv";
    const std::string ruta = dialogo.elegirParaGuardar(opciones);
    // An empty path means the dialog was cancelled; true keeps the caller from showing a failure.
    if (ruta.empty()) return true;
    FalloEscritura error;
    // Writes the last computed table, not what the fields say now.
    if (escribirArchivo(ruta, textoCsv(), error)) return true;
    fallo_ = textoFalloArchivo(programa_.traduccion, falloSalvarArchivo, ruta, error.texto());
    return false;
}

}  // namespace orv
