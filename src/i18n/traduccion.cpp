// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue and the translation of shown texts into the current language.
#include "i18n/traduccion.h"

#include "base/archivo.h"

#include <array>
#include <initializer_list>
#include <unordered_map>

namespace orv {
namespace {

// These three names tie the table rows to esErrorCritico: the row's key and the text searched for
// are the same constant. If a row had its own wording, the English lookup would miss it, the
// search would look for the Spanish text inside an English message, and a final failure would no
// longer be recognised as one.
constexpr std::string_view kRangoDemasiadoEstrecho = textoRangoCercano;
constexpr std::string_view kElementoNoEntendido = textoElementoNoEntendido;
constexpr std::string_view kErrorDeSintaxis = textoErrorDeSintaxis;

// The count is part of the type. A 67th row does not compile until the count is raised, while a
// row removed without lowering it would leave an element with an empty key and an empty
// translation at the end, which would enter the index like any other row.
constexpr std::array<FilaMensaje, 66> kTabla{{
    {"No se encuentran MÁXIMOS ni Mínimos.", "Cannot find maximun nor minimun values."},
    {"GRAFICANDO", "GRAPHING"},
    {"Posible", "Possible"},
    {"RECORRIDO", "PATH"},
    {"Error de impresora", "print error"},
    {"Trabajo de impresión cancelado.", "Impression job canceled."},
    {"No se puede imprimir.", "Cannot print."},
    {"Causa: ", "Reason: "},
    {"Error: No se puede mostrar vista previa.", "Error: Cannot show preview."},
    {"Agregar nuevo gráfico", "New graphic"},
    {"Modificar gráfico", "Edit graphic"},
    {"No se puede realizar la operación.", "Cannot perform requested action."},
    {"El archivo no es compatible con esta versión del programa.",
     "File you try to open is uncompatible with that program version."},
    {"EN PAUSA...", "PAUSE MODE"},
    {"ORV - Datos iniciales", "ORV - Graphic manager"},
    {"Cerrar", "Close"},
    {"Graficador de funciones matemáticas", "Mathematical function grapher"},
    {"No se pudo salvar el archivo.", "Could not save file."},
    {"ORV - ATENCIÓN", "ORV - NOTIFY"},
    {"Datos no válidos en declaraciones y/o rango.", "No valid definitions or range."},
    {"Error: No se puede graficar con la ecuación y rango elegidos.",
     "Error: Cannot graph using selected function and range."},
    {"Error: Los valores del rango son demasiado elevados.", "Error: Range value too big."},
    {"No se puede encontrar el programa asociado.", "Cannot find related program."},
    {"No se puede definir mas gráficos.", "Cannot create more graphics."},
    {"Causa: código ", "Reason: code "},
    {"Error: No se pudo salvar.", "Error: Cannot save file."},
    {"Se ha copiado el gráfico de funciones al Portapapeles de Windows.",
     "Graphic was copied to clipboard."},
    {"La función LnGamma no existe para el valor solicitado.",
     "LnGamma function cannot be evaluated for a value."},
    {"Valores demasiado grandes para operar.", "Too big values"},
    {"Función ingresada por usuario", "User function"},
    {"No se encuentra el operador.", "Cannot find operator."},
    {"El denominador debe ser distinto de cero.", "denominator cannot be zero."},
    {"Error en Función", "Error in function"},
    {"El valor debe ser numérico y positivo.", "Value must be positive and numeric."},
    {"El resultado es demasiado grande.", "Too big result."},
    {"Detalle", "Detail"},
    {"El logaritmando debe ser numérico y mayor que cero.",
     "Logarithmand must be numeric and greater than zero."},
    {"El valor debe ser numérico y mayor o igual que cero.",
     "Value must be numeric and greater than zero."},
    {"DESCONOCIDO", "UNKNOWN"},
    {"Gráfico", "Graphic"},
    {"Información", "Information"},
    {"Ingrese un valor de X para evaluar la función.",
     "Please enter a value for 'X' in order to evaluate function."},
    {"Ingrese un valor de t para evaluar la función.",
     "Please enter a value for 't' in order to evaluate function."},
    {"Detalle: gráfico activo ", "Detail: active graphic "},
    {"Operación cancelada.", "Cancelled operation."},
    {"Para salir presione 'Cancelar'.", "Press 'cancel' to return."},
    {"ORV - Reporte de errores criticos", "ORV - Critical error report"},
    {"Cálculo de un valor específico", "Evaluate specific values."},
    {"No se pudo agregar o modificar el gráfico.", "Cannot add or update graph."},
    {"El campo %1 no puede estar vacío.", "Text field %1 can't be empty."},
    {"Gráfico de funciones", "Function graphic"},
    {"Error: No se pudo abrir el archivo.", "Error: Cannot open file."},
    {"Error en paréntesis en el campo %1.", "Parenthesis error in field %1."},
    {"Los siguientes campos deben contener valores numéricos:",
     "Next fields must contains numeric values:"},
    {"Los valores de distancia deben ser números positivos en los siguientes campos:",
     "Size must be numeric value greater than zero in fields:"},
    {"Los siguientes campos deben contener valores numéricos crecientes:",
     "Next fields must contains increasing numeric values:"},
    {"Debe incluir el nombre del parámetro en la declaración de la función paramétrica.",
     "Cannot find parameter name in parametric definition."},
    {kRangoDemasiadoEstrecho, "Cannot graph because interval range is too small."},
    {kElementoNoEntendido, "Cannot understand expression: "},
    {kErrorDeSintaxis, "Syntax error."},
    {"ORV - Reporte de errores", "ORV - Error report"},
    {"No se pudieron cargar los datos en memoria correctamente.\r\n"
     "Memoria inestable.  Se recomienda reiniciar.",
     "Could not load data into memory. Restart program recommended."},
    {"Error: Se ha detectado un problema al probar alguna función en su sistema.\r\n"
     "Consecuencia: NO se puede iniciar el programa.\r\n"
     "\r\n"
     "Detalles de la prueba:",
     "Error detected while testing program functions.\r\n"
     "Cannot start system.\r\n"
     "Test details:"},
    {"No es posible cargar las funciones en memoria porque el formato del archivo no es el "
     "esperado.",
     "Cannot load file in memory because file format is incompatible."},
    {"¿Está seguro que desea borrar el elemento seleccionado?", "Confirm remove selected item?"},
    {"Un error en la configuración impidió que el programa se inicie correctamente.\r\n"
     "Si tenía instalada una versión anterior de este programa en la misma carpeta destino, "
     "debería elegir otra carpeta para la nueva instalación, o bien  desinstalar la versión vieja "
     "antes de instalar la nueva.\r\n"
     "Además, a fin de evitar errores, se recomienda borrar cualquier fichero que haya quedado en "
     "la carpeta antes de instalar la nueva versión.",
     "Startup error.\r\n"
     "If you have installed a previous version of this software, please make sure you have "
     "uninstalled it before installing the new version.\r\n"
     "Futhermore, after uninstalling it is advisable to remove any remaining file in the target "
     "folder before installing a new version."},
}};

// Sized by its rows, so that a row added needs no count changed.
constexpr auto kPropios = std::to_array<FilaMensaje>({
    {"La expresión es demasiado larga o tiene demasiados paréntesis anidados.",
     "The expression is too long or too deeply nested."},
    {"No hay ninguna impresora instalada.", "No printer is installed."},
    {"La impresora no informa el tamaño de la página.", "The printer does not tell its page size."},
    {"La página de la impresora no tiene tamaño.", "The printer's page has no size."},
    {"El gráfico no tiene imagen.", "The graphic has no picture."},
    {"No hay ningún gráfico para imprimir.", "There is no graphic to print."},
    {"El nombre de la imagen debe terminar en .png, .svg o .pdf.",
     "The picture's name must end in .png, .svg or .pdf."},
    // The question before unsaved graphs are discarded, and its buttons.
    {textoCambiosSinGuardar,
     "The graphs have unsaved changes. Do you want to save them before going on?"},
    {"&Guardar", "&Save"},
    {"&Descartar", "&Discard"},
    {"&Cancelar", "&Cancel"},
    {"Valores demasiado grandes para operar en los siguientes campos:",
     "Too big values to operate with in the following fields:"},
    // The Edit menu: its items and the edits they name.
    {"&Deshacer", "&Undo"},
    {"&Rehacer", "&Redo"},
    {"borrar %1", "remove %1"},
    {"agregar %1", "add %1"},
    {"modificar %1", "edit %1"},
    {"cambiar el rango", "change the range"},
    {"cambiar la escala", "change the ruler"},
    {"cambiar la calidad", "change the quality"},
    {"cambiar la proporcionalidad", "change keep proportion"},
    {"cambiar los ángulos", "change the angles"},
    {"cambiar las opciones de vista", "change the view options"},
    // Roots, intersections, tables, derivatives and integrals.
    {"y %1 más", "and %1 more"},
    {"Los gráficos coinciden de x=%1 a x=%2.", "The graphs coincide from x=%1 to x=%2."},
    {"La función vale 0 de x=%1 a x=%2: cada x de ese tramo es una raíz.",
     "The function is 0 from x=%1 to x=%2: every x there is a root."},
    {"De x=%1 a x=%2 los valores de la función son demasiado pequeños para distinguirlos de 0: "
     "allí no se distinguen sus raíces.",
     "From x=%1 to x=%2 the function's values are too small to tell from 0: the roots there "
     "cannot be told."},
    {"De x=%1 a x=%2 la diferencia de los gráficos es demasiado pequeña para distinguirla de 0: "
     "allí no se distingue dónde se cortan.",
     "From x=%1 to x=%2 the graphs differ by too little to tell from 0: where they meet there "
     "cannot be told."},
    {"La función no tiene valor en ninguna muestra del intervalo:",
     "The function has no value at any sample of the interval:"},
    {"Cerca de x=%1 la función cambia de signo más veces de las que la búsqueda distingue: "
     "allí faltan raíces.",
     "Near x=%1 the function changes sign more often than the search can tell apart: roots "
     "there are missing."},
    {"De x=%1 a x=%2 la función oscila más deprisa de lo que la búsqueda distingue: allí "
     "pueden faltar raíces.",
     "From x=%1 to x=%2 the function oscillates faster than the search can tell apart: roots "
     "there may be missing."},
    {"No hay ningún gráfico %1.", "There is no graph %1."},
    {"%1=%2 no es un miembro del haz %3: sus miembros van de %4 a %5 de %6 en %6.",
     "%1=%2 is not a member of sheaf %3: its members run from %4 to %5 in steps of %6."},
    {"El gráfico %1 es una curva paramétrica; el análisis trabaja con funciones de x.",
     "Graph %1 is a parametric curve; analysis works on functions of x."},
    {"El gráfico %1 es una cónica; elija su mitad superior (%1+) o inferior (%1-).",
     "Graph %1 is a conic; choose its upper half (%1+) or its lower half (%1-)."},
    {"El gráfico %1 no tiene mitades.", "Graph %1 has no halves."},
    {"La función falla en x=%1:", "The function fails at x=%1:"},
    {"La derivada no existe en x=%1: la función falla cerca,",
     "There is no derivative at x=%1: the function fails near it,"},
    {"La función no tiene derivada en x=%1.", "The function has no derivative at x=%1."},
    {"La función no tiene segunda derivada en x=%1.",
     "The function has no second derivative at x=%1."},
    {"No se puede calcular la derivada en x=%1: los valores de la función no cambian lo "
     "bastante cerca de x.",
     "The derivative at x=%1 cannot be computed: the function's values do not change enough "
     "near x."},
    {"La integral no converge cerca de x=%1: la función no está acotada allí o varía "
     "demasiado.",
     "The integral does not converge near x=%1: the function is unbounded there or varies too "
     "fast."},
    {"La función no está acotada cerca de x=%1: su integral no se calcula.",
     "The function is unbounded near x=%1: its integral is not computed."},
    {"Los extremos de la integral deben ser números finitos.",
     "The ends of the integral must be finite numbers."},
    {"El paso de la tabla debe ser un número positivo.",
     "The table's step must be a positive number."},
    {"El paso de la tabla es demasiado pequeño para mover x desde %1.",
     "The table's step is too small to move x on from %1."},
    {"El final de la tabla no puede ser menor que su comienzo.",
     "The table's end cannot be less than its start."},
    {"La tabla tendría más de %1 filas; elija un paso mayor o un rango menor.",
     "The table would have more than %1 rows; choose a larger step or a smaller range."},
    {textoPosicionGrafico, " of "},
    {textoSinNavegador, "Could not open %1: no web browser is available."},
    {textoSinCorreo, "Could not write to %1: no mail program is available."},
    {textoImprimirEnPdf, "With the \"Printer...\" button you can print to a PDF file."},
    {textoImpresoEnArchivo, "The page was printed to the file %1."},
    {textoReemplazarImpreso,
     "A page was printed to the file %1 before. Do you want to replace it?"},
    // The step of a parametric curve or a sheaf that does not move its value.
    // The references between graphs.
    {textoCicloDeReferencias, "A graph cannot use itself, directly or through others: %1"},
    {textoGraficosFaltantes,
     "The equation uses graphs that do not exist: %1.\r\nDo you want to accept it anyway?"},
    {textoGraficosQueUsan, "What is going to be removed is used by the graphs: %1."},
    {textoPasoSinAvance,
     "The step must be greater than zero and big enough to move over the whole range in the "
     "following fields:"},
    // The plot window's analysis box.
    {"Raíces", "Roots"},
    {"Intersecciones", "Intersections"},
    {"Tabla de valores", "Table of values"},
    {"Derivada", "Derivative"},
    {"Segunda derivada", "Second derivative"},
    {"Integral y área", "Integral and area"},
    {"Integral", "Integral"},
    {"Área", "Area"},
    {"Error estimado", "Estimated error"},
    {"No se encontró ninguno en la vista.", "None found in the view."},
    {"&Copiar", "&Copy"},
    {"Ce&rrar", "C&lose"},
    {"Elija al menos un gráfico para la tabla.", "Choose at least one graph for the table."},
    {"Segundo gráfico", "Second graph"},
    {"Todos los demás gráficos", "All other graphs"},
    {"El eje x", "The x axis"},
    {"Desde &a:", "From &a:"},
    {"hasta &b:", "to &b:"},
    {"Desde a", "From a"},
    {"Hasta b", "To b"},
    {"Calc&ular", "Comp&ute"},
    // The main window's list of graphs and menu bar, for a screen reader.
    {"Lista de gráficos", "List of graphs"},
    {"Barra de menús", "Menu bar"},
    // orv-cli, when its standard output is full or closed.
    {"No se pudo escribir la salida estándar.", "Cannot write the standard output."},
    // A document whose angle unit is none this program knows.
    {"La unidad de los ángulos de [VISTA PRINCIPAL] no es \"grados\" ni \"rad\":",
     "The angle unit in [VISTA PRINCIPAL] is neither \"grados\" nor \"rad\":"},
    // The value query on a polar curve.
    {"Ingrese un valor de t para evaluar la curva polar.",
     "Please enter a value for 't' in order to evaluate the polar curve."},
});

using Indice = std::unordered_map<std::string_view, std::string_view>;

// Texts are translated on every failed sample of a plot, so the row-by-row search is
// replaced by one hash lookup. emplace keeps the first row of a repeated key, which is the
// row the in-order search would stop at.
const Indice& indice() {
    // Built once, on the first lookup in English, since traducirVista returns before coming here
    // for other languages. The language rules guarantee that simultaneous first calls wait for a
    // single construction. The map holds views and no copies, so the characters of every row must
    // outlive it; the two tables above meet this with string literals.
    static const Indice mapa = [] {
        Indice m;
        // The sum of the three sizes is an upper bound, as repeated keys take no entry of their
        // own. Reserving it spares the map from rehashing while it is filled.
        m.reserve(kTabla.size() + kPropios.size() + motivosSistema().size());
        // The order of the three loops sets the precedence: the catalogue, then the program's own
        // rows, then the system causes. A second "Cerrar" added to kPropios would therefore change
        // nothing, and lookups would still give "Close".
        for (const FilaMensaje& f : kTabla) m.emplace(f.es, f.en);
        for (const FilaMensaje& f : kPropios) m.emplace(f.es, f.en);
        // The causes of failed file operations, kept beside the code that gives them.
        for (const MotivoSistema& f : motivosSistema()) m.emplace(f.es, f.en);
        return m;
    }();
    return mapa;
}

// A view of the translation: into the catalogue, or the given text itself. Lets
// esErrorCritico search without building strings.
std::string_view traducirVista(std::string_view idioma, std::string_view texto) {
    // The comparison is exact, so "en" or an empty language also gets the text back in Spanish.
    // This early return keeps the Spanish case free of any hashing.
    if (idioma != "EN") return texto;
    const Indice& m = indice();
    // The whole text must match a key byte for byte, with its accents, ampersands, trailing blanks
    // and line breaks. "Cerrar" gives "Close" and "Ce&rrar" gives "C&lose", but "cerrar" has no
    // row. Changing a Spanish text where it is used, without changing its row, silently loses the
    // translation.
    const auto it = m.find(texto);
    // A text without a row comes back as it is, which lets numbers, graph names and already
    // translated texts pass through. In that case the view points into the caller's characters and
    // is valid only as long as they are.
    return it == m.end() ? texto : it->second;
}

}  // namespace

std::span<const FilaMensaje> tablaMensajes() {
    // The span refers to the static array, so it stays valid for the whole run. It covers the
    // catalogue alone: someone checking every translatable text must also walk mensajesPropios and
    // motivosSistema.
    return kTabla;
}

std::span<const FilaMensaje> mensajesPropios() {
    // The span takes its length from the array, so rows added to kPropios reach callers and the
    // index with no other change.
    return kPropios;
}

std::string Traduccion::traducir(std::string_view texto) const {
    // The copy frees the result from the lifetime of the argument, which the view may still point
    // into when no translation was found.
    return std::string(traducirVista(idioma, texto));
}

std::string Traduccion::traducirConParametro(std::string_view texto, std::string_view valor) const {
    // The lookup comes before the replacement because the keys contain the mark itself: "borrar
    // %1" is a row, "borrar f" is not. A text filled in beforehand would come back in Spanish.
    const std::string_view plantilla = traducirVista(idioma, texto);
    constexpr std::string_view marca = "%1";
    std::string resultado;
    // Enough for a template with one mark; with several marks and a long value the string simply
    // grows. Only the speed depends on this figure.
    resultado.reserve(plantilla.size() + valor.size());
    // The value is inserted as it is: a "%1" inside it is not replaced again.
    std::size_t desde = 0;
    // In English, "borrar %1" with the value "f" becomes "remove %1", 9 characters with the mark
    // at 7. The pass appends "remove " and "f" and sets `desde` to 9, where the next search finds
    // nothing. Other marks are left alone: "x=%1 a x=%2" with "3" gives "x=3 a x=%2". A mark such
    // as "%10" would not work here, as its first two characters would be taken for "%1".
    for (std::size_t pos = plantilla.find(marca); pos != std::string_view::npos;
         pos = plantilla.find(marca, desde)) {
        // The piece between two marks is empty when the template starts with a mark or when two of
        // them touch; appending it then adds nothing.
        resultado.append(plantilla.substr(desde, pos - desde));
        resultado.append(valor);
        desde = pos + marca.size();
    }
    // Adds what follows the last mark, or the whole template when it has none. A mark at the very
    // end leaves `desde` equal to the size, which substr accepts and answers with an empty view.
    resultado.append(plantilla.substr(desde));
    return resultado;
}

std::string Traduccion::traducirLineas(std::string_view texto) const {
    constexpr std::string_view salto = "\r\n";
    std::string resultado;
    for (;;) {
        // Only the pair CR LF separates lines; a lone LF stays inside its line. Since the text is
        // cut here, rows whose key spans several lines, such as textoRangoCercano, can never match
        // and have to go through traducir.
        const std::size_t fin = texto.find(salto);
        // Each line is looked up whole. "Detalle\r\nx=3" in English gives "Detail\r\nx=3", as the
        // second line has no row and passes unchanged, whereas "Detalle x=3" on one line would
        // stay in Spanish.
        resultado += traducirVista(idioma, texto.substr(0, fin));
        // The last line is the one with no break after it, so this exit adds none. A text that
        // ends in CR LF takes one more pass with an empty rest, and its final break is kept.
        if (fin == std::string_view::npos) return resultado;
        resultado += salto;
        // Drops the line and its break, at least two characters, so the loop always ends. Only the
        // local view moves; the caller's text is untouched.
        texto.remove_prefix(fin + salto.size());
    }
}

bool esErrorCritico(const Traduccion& t, std::string_view texto) {
    // Each critical text is put into the language of `t` before the search, so the message must
    // already be in that language. With "EN", "Syntax error." is critical and "Error de sintaxis."
    // is not.
    for (std::string_view critico :
         {kElementoNoEntendido, kRangoDemasiadoEstrecho, kErrorDeSintaxis}) {
        // A search inside the message, not a comparison, because the critical text may have others
        // around it: "Error: No se entiende el elemento: " is meant to be followed by the element.
        // One hit is enough, so the order of the three does not affect the result.
        if (texto.find(traducirVista(t.idioma, critico)) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace orv
