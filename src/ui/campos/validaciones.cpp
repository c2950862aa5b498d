// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/campos/validaciones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/texto.h"
#include "engine/lenguaje.h"
#include "engine/numeros.h"
#include "engine/redondeo.h"

namespace orv {

namespace {

// Filters keys and checks the texts of numeric fields, collecting the complaints in one error
// string that the caller passes from check to check. Nearly all the numeric checks read a field
// through valorNumerico, gather the names of the failing fields and append one block when there
// are any. Blocks differ in how they end, so the line breaks between them matter: nuevaLinea adds
// one only where the text so far lacks it. Some checks skip input that another one reports, so
// they are meant to be run together and their results combined.
constexpr std::string_view saltoLinea = "\r\n";

bool contiene(std::string_view texto, char c) {
    return texto.find(c) != std::string_view::npos;
}

constexpr std::string_view textoNoOperables =
    "Valores demasiado grandes para operar en los siguientes campos:";

// A block starts on a line of its own: the increasing-values check ends on its last name,
// without a line break, and the block after it would join that name.
void nuevaLinea(std::string& error) {
    if (!error.empty() && !std::string_view(error).ends_with(saltoLinea)) error += saltoLinea;
}

// A block of the distance checks: its heading, the names (each ending in a line break) and
// one more line break.
void agregarBloque(std::string_view encabezado, const std::string& nombres, const Traduccion& t,
                   std::string& error) {
    nuevaLinea(error);
    error += t.traducir(encabezado);
    error += saltoLinea;
    error += nombres;
    error += saltoLinea;
}

}  // namespace

// Each rule can only refuse; a key that no rule catches, such as a digit, passes. The filter does
// not ensure a valid number, which remains the task of valorNumerico.
bool filtrarTeclaNumerica(char16_t tecla, std::string_view texto, bool rechazarMenos) {
    const bool letra = (tecla >= u'A' && tecla <= u'Z') || (tecla >= u'a' && tecla <= u'z');
    if (tecla == u'-' && rechazarMenos) return false;
    if (tecla == u' ') return false;
    // The exponent mark needs some text before it and may appear once. The lower-case "e" is
    // refused with the other letters by the next rule.
    if (tecla == u'E' && (texto.empty() || contiene(texto, 'E'))) return false;
    if (letra && tecla != u'E') return false;
    // Comma and point count as the same separator, so "1,5" refuses a further "." too.
    if ((tecla == u',' || tecla == u'.') && (contiene(texto, ',') || contiene(texto, '.')))
        return false;
    // One minus is allowed in the whole text, whether it is the sign or belongs to the exponent.
    if (tecla == u'-' && contiene(texto, '-')) return false;
    return true;
}

std::string sinSeleccion(std::string_view texto, Seleccion seleccion) {
    // The start is clamped first so that the subtraction for the length cannot wrap below zero. On
    // "123", a selection from 1 with length 5 is cut to length 2 and leaves "1".
    const std::size_t desde = std::min(seleccion.desde, texto.size());
    const std::size_t largo = std::min(seleccion.largo, texto.size() - desde);
    std::string queda(texto.substr(0, desde));
    queda += texto.substr(desde + largo);
    return queda;
}

bool valorNumerico(std::string_view texto, double& valor) {
    return leerNumero(sinEspaciosExteriores(texto), valor);
}

bool esNumerico(std::string_view texto) {
    double valor;
    return valorNumerico(texto, valor);
}

std::string nombreCampo(std::string_view leyenda) {
    std::string nombre;
    for (char c : leyenda)
        if (c != '=' && c != '<' && c != '>') nombre += c;
    // Trimming has to come after the signs are removed: "<= t <=" first becomes " t ", whose
    // blanks were inner ones before.
    return std::string(sinEspaciosExteriores(nombre));
}

bool verificarVacio(const Campo& campo, const Traduccion& t, std::string& error) {
    const bool pasa = !sinEspaciosExteriores(campo.texto).empty();
    if (!pasa) error += t.traducirConParametro("El campo %1 no puede estar vacío.", campo.nombre);
    // This also closes the message just added, which has no line break of its own. If the text is
    // still empty, nothing is added.
    if (!error.empty()) error += saltoLinea;
    return pasa;
}

bool verificarParentesis(const Campo& campo, const Traduccion& t, std::string& error) {
    if (parentesisBalanceados(campo.texto)) return true;
    error += t.traducirConParametro("Error en paréntesis en el campo %1.", campo.nombre);
    error += saltoLinea;
    return false;
}

bool validarParametro(std::string_view texto, char letra, const Traduccion& t, std::string& error) {
    // Both sides are lowered, so the letter may be passed in either case.
    for (char c : texto)
        if (minusculaAscii(c) == minusculaAscii(letra)) return true;
    // The break is added even to an empty error text, so this block always begins with one, unlike
    // those that go through nuevaLinea.
    error += saltoLinea;
    error += t.traducir(
        "Debe incluir el nombre del parámetro en la declaración de la función paramétrica.");
    error += saltoLinea;
    return false;
}

bool validarCrecientes(const Campo& inferior, const Campo& superior, const Traduccion& t,
                       std::string& error) {
    double desde = 0, hasta = 0;
    // Equal values fail, as does a text that is not a number; the short circuit keeps an unread
    // value out of the comparison.
    if (valorNumerico(inferior.texto, desde) && valorNumerico(superior.texto, hasta) &&
        hasta > desde)
        return true;
    error += saltoLinea;
    error += t.traducir("Los siguientes campos deben contener valores numéricos crecientes:");
    error += saltoLinea;
    error += inferior.nombre;
    // The last name gets no line break here; a following block relies on nuevaLinea to supply it.
    if (superior.nombre != inferior.nombre) {
        error += saltoLinea;
        error += superior.nombre;
    }
    return false;
}

bool validarNumericos(std::span<const Campo> campos, const Traduccion& t, std::string& error) {
    std::string nombres;
    for (const Campo& c : campos)
        if (!esNumerico(c.texto)) nombres += c.nombre + std::string(saltoLinea);
    // The names double as the result: an empty list means every field passed, which is also the
    // outcome for an empty span.
    if (nombres.empty()) return true;
    nuevaLinea(error);
    error += t.traducir("Los siguientes campos deben contener valores numéricos:");
    error += saltoLinea;
    error += nombres;
    return false;
}

bool validarPositivos(std::span<const Campo> campos, const Traduccion& t, std::string& error) {
    std::string nombres;
    for (const Campo& c : campos) {
        double valor = 0;
        // Text that is not a number is listed here too, so such a field can appear both in this
        // block and in that of validarNumericos.
        if (!valorNumerico(c.texto, valor) || valor < 0)
            nombres += c.nombre + std::string(saltoLinea);
    }
    if (nombres.empty()) return true;
    agregarBloque("Los valores de distancia deben ser números positivos en los siguientes campos:",
                  nombres, t, error);
    return false;
}

bool validarAvance(const Campo& inicio, const Campo& fin, const Campo& paso, const Traduccion& t,
                   std::string& error) {
    double desde = 0, hasta = 0, variacion = 0;
    // Passing here means "not judged": these inputs belong to other checks, and a second complaint
    // would only repeat theirs. Writing !(hasta > desde) covers equal ends as well.
    if (!valorNumerico(inicio.texto, desde) || !valorNumerico(fin.texto, hasta) ||
        !valorNumerico(paso.texto, variacion) || !(hasta > desde) || variacion < 0)
        return true;
    // The sum must grow as a double and still differ after rounding to 15 digits. From 360, a step
    // of 1E-13 gives a larger double, yet both round to 360, so it does not count as moving.
    auto mueve = [variacion](double v) {
        const double siguiente = v + variacion;
        return siguiente > v && redondear15(siguiente) != redondear15(v);
    };
    // Both ends are tested because doubles lie further apart as their magnitude grows. On 0..360 a
    // step of 1E-300 moves the value from 0 but is lost when added to 360; on a negative range the
    // start can be the harder end.
    if (mueve(desde) && mueve(hasta)) return true;
    agregarBloque(textoPasoSinAvance, paso.nombre + std::string(saltoLinea), t, error);
    return false;
}

bool validarNoNulos(std::span<const Campo> campos, const Traduccion& t, std::string& error) {
    std::string nombres;
    for (const Campo& c : campos) {
        double valor = 0;
        // Text that is not a number is passed over, since validarPositivos already lists it. The
        // heading is the same as there because zero is the one value that check lets through.
        if (valorNumerico(c.texto, valor) && valor == 0)
            nombres += c.nombre + std::string(saltoLinea);
    }
    if (nombres.empty()) return true;
    agregarBloque("Los valores de distancia deben ser números positivos en los siguientes campos:",
                  nombres, t, error);
    return false;
}

// Wraps each field with the shared operation and hands the list to the other overload. distancia
// keeps its default of true, so negative values are skipped.
bool validarOperables(std::span<const Campo> campos, double (*operacion)(double),
                      const Traduccion& t, std::string& error) {
    std::vector<CampoOperable> operables;
    for (const Campo& c : campos) operables.push_back({c, operacion});
    return validarOperables(operables, t, error);
}

bool validarOperables(std::span<const CampoOperable> campos, const Traduccion& t,
                      std::string& error) {
    std::string nombres;
    for (const CampoOperable& c : campos) {
        double valor = 0;
        // With a square as the operation, 1E200 overflows to infinity and is listed, while 1E150
        // gives 1E300 and passes. A value of -1E200 is tested only when distancia is false.
        if (valorNumerico(c.campo.texto, valor) && (valor >= 0 || !c.distancia) &&
            !std::isfinite(c.operacion(valor)))
            nombres += c.campo.nombre + std::string(saltoLinea);
    }
    if (nombres.empty()) return true;
    agregarBloque(textoNoOperables, nombres, t, error);
    return false;
}

// No test is made here: the block is written even for an empty span, so the caller must have found
// the fields too big beforehand.
void listarNoOperables(std::span<const Campo> campos, const Traduccion& t, std::string& error) {
    std::string nombres;
    for (const Campo& c : campos) nombres += c.nombre + std::string(saltoLinea);
    agregarBloque(textoNoOperables, nombres, t, error);
}

}  // namespace orv
