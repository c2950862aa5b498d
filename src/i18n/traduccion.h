// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue: every text shown to the user is written in Spanish and passes
// through traducir just before it is shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orv {

// The three texts that make a failure final (esErrorCritico). They are rows of the
// catalogue too, and the plot window raises the first, so all use these.
inline constexpr std::string_view textoRangoCercano =
    "Error: No se puede graficar.\r\n"
    "Causa: Los valores del rango son demasiado cercanos entre si.  La diferencia tiende a cero en "
    "el rango de las x y/o el de las y.\r\n"
    "Solución: Modifique el rango separando mas dichos valores.\r\n"
    "Nota: Asegúrese de editar el valor completo.  El mismo puede ser demasiado grande para el "
    "campo en que aparece y podría requerir del uso de flechas o mouse para verlo completo.";
inline constexpr std::string_view textoElementoNoEntendido = "Error: No se entiende el elemento: ";
inline constexpr std::string_view textoErrorDeSintaxis = "Error de sintaxis.";

// The question before graphs with unsaved changes are discarded, one of our own rows.
inline constexpr std::string_view textoCambiosSinGuardar =
    "Los gráficos tienen cambios sin guardar. ¿Desea guardarlos antes de continuar?";

// Between a graph's position and the number of graphs in the status while drawing,
// "(8 de 9)", one of our own rows.
inline constexpr std::string_view textoPosicionGrafico = " de ";

// A link of the About box that no program on this desktop opens, with the address in place of
// %1 so that the user can take it elsewhere; rows of our own.
inline constexpr std::string_view textoSinNavegador =
    "No se pudo abrir %1: no hay ningún navegador web disponible.";
inline constexpr std::string_view textoSinCorreo =
    "No se pudo escribir a %1: no hay ningún programa de correo disponible.";

// Printing to a file, rows of our own: what a machine without printers can do, where the page
// went (%1 the file), and the question before a file printed earlier is written over.
inline constexpr std::string_view textoImprimirEnPdf =
    "Con el botón \"Impresora...\" puede imprimir en un archivo PDF.";
inline constexpr std::string_view textoImpresoEnArchivo = "La página se imprimió en el archivo %1.";
inline constexpr std::string_view textoReemplazarImpreso =
    "Ya se imprimió una página en el archivo %1. ¿Desea reemplazarla?";

// The block of a parametric curve's or a sheaf's step that does not move its value over the
// range, one of our own rows.
inline constexpr std::string_view textoPasoSinAvance =
    "La variación debe ser mayor que cero y bastante grande para avanzar en todo el rango en los "
    "siguientes campos:";

// Accept and the removal of graphs, on the references between graphs: rows of our own.
inline constexpr std::string_view textoCicloDeReferencias =
    "Un gráfico no puede usarse a sí mismo, ni directamente ni a través de otros: %1";
inline constexpr std::string_view textoGraficosFaltantes =
    "La ecuación usa gráficos que no existen: %1.\r\n¿Desea aceptarla de todos modos?";
inline constexpr std::string_view textoGraficosQueUsan =
    "Lo que se va a borrar lo usan los gráficos: %1.";

struct FilaMensaje {
    std::string_view es;  // the key, compared exactly
    std::string_view en;
};

// The 66 rows of the catalogue, in table order.
std::span<const FilaMensaje> tablaMensajes();

// Rows of our own for texts that the catalogue lacks; looked up after the catalogue.
std::span<const FilaMensaje> mensajesPropios();

// Holds the current language ("ES" or "EN") and translates by it. Any other value
// behaves as Spanish.
class Traduccion {
  public:
    std::string idioma = "ES";

    std::string traducir(std::string_view texto) const;
    // traducir, then every "%1" of the result replaced by the value.
    std::string traducirConParametro(std::string_view texto, std::string_view valor) const;
    // Each line (lines end in CR LF) through traducir, joined again: a message whose fixed
    // and variable pieces were put on lines of their own.
    std::string traducirLineas(std::string_view texto) const;
};

// Whether the text holds one of the three critical texts (each first translated).
bool esErrorCritico(const Traduccion& t, std::string_view texto);

}  // namespace orv
