// SPDX-License-Identifier: GPL-3.0-or-later
// The table-of-values window frmTabla without its toolkit: from, to and step (by default the
// view's x range in ten steps), a column per chosen graph (the active one first chosen), the
// table with the failure text in a failed cell, its copy as tab-separated text and its CSV
// file in the interface's language.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analisis/curva.h"
#include "analisis/tabla_valores.h"
#include "platform/dialogo_archivo.h"
#include "programa/programa.h"

namespace orv {

// Controls of the window.
namespace controlTabla {
inline constexpr std::string_view frmTabla = "frmTabla";
inline constexpr std::string_view txtDesde = "txtDesde";
inline constexpr std::string_view txtHasta = "txtHasta";
inline constexpr std::string_view txtPaso = "txtPaso";
inline constexpr std::string_view lstGraficos = "lstGraficos";
inline constexpr std::string_view cmdCalcular = "cmdCalcular";
inline constexpr std::string_view grdValores = "grdValores";
inline constexpr std::string_view cmdCopiar = "cmdCopiar";
inline constexpr std::string_view cmdGuardarCsv = "cmdGuardarCsv";
inline constexpr std::string_view cmdCerrar = "cmdCerrar";
// Every name above.
inline constexpr std::array<std::string_view, 10> todos = {
    frmTabla,    txtDesde,   txtHasta,  txtPaso,       lstGraficos,
    cmdCalcular, grdValores, cmdCopiar, cmdGuardarCsv, cmdCerrar};
}  // namespace controlTabla

// The caption of a control in "ES" or "EN" (any other code reads as "ES"); std::logic_error
// for a control without one.
std::string_view captionTabla(std::string_view control, std::string_view idioma);

struct ColumnaTabla {
    std::string nombre;  // "f", a conic's halves "c+" and "c-"
    Curva curva;
    bool elegida = false;
    std::string texto;  // what the list shows: the name, then the graph as the main window lists it
};

class NucleoTabla {
  public:
    // The graphs of the program as columns, the active graph's chosen; the view's x range in
    // ten steps. The program must outlive the core. A sheaf is its member at pActivo when it
    // is the active graph and pActivo is given, else at the evaluator's p.
    NucleoTabla(Programa& programa, const Grafico& activo, double xi, double xf,
                std::optional<double> pActivo = std::nullopt);

    std::string desde, hasta, paso;  // as typed
    std::vector<ColumnaTabla> columnas;

    // Reads the fields (a comma or a point) and computes the chosen columns; false with the
    // reason in fallo() for a field that is no number, no column chosen, a step that is not
    // positive, a range that runs backwards or more than limiteFilasTabla rows.
    bool calcular();
    const TablaValores& tabla() const { return tabla_; }
    const std::string& fallo() const { return fallo_; }
    // The table as tab-separated text, CR LF between lines, its numbers with the decimal mark
    // of the CSV in the interface's language (a spreadsheet it is pasted into reads them).
    std::string textoCopia() const {
        return textoTabulado(tabla_, programa_.traduccion.idioma);
    }
    // As CSV in the interface's language.
    std::string textoCsv() const { return orv::textoCsv(tabla_, programa_.traduccion.idioma); }
    // Asks for a file and writes the CSV there. False with the reason (naming the file) in
    // fallo() when it could not be written; true and nothing written when cancelled.
    bool guardarCsv(DialogoArchivo& dialogo);

  private:
    Programa& programa_;
    TablaValores tabla_;
    std::string fallo_;
};

}  // namespace orv
