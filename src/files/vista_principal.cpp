// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/vista_principal.h"
#include "base/texto.h"

#include <algorithm>
#include <charconv>

namespace orv {

namespace {

// The text field of a key, for a record or a const one.
template <class Vista>
auto campoTexto(Vista& v, std::string_view clave) -> decltype(&v.xi) {
    // Gives the field's address, so one list of keys serves both directions: valorVista reads
    // through a const pointer and fijarCampoVista writes through a plain one.
    if (clave == claveVista::xi) return &v.xi;
    if (clave == claveVista::xf) return &v.xf;
    if (clave == claveVista::yi) return &v.yi;
    if (clave == claveVista::yf) return &v.yf;
    if (clave == claveVista::escala_x) return &v.escala_x;
    if (clave == claveVista::escala_y) return &v.escala_y;
    // Null tells the callers that the key is no text field, and they go on to the other kinds.
    return nullptr;
}

}  // namespace

bool esClaveOpcion(std::string_view clave) {
    return std::find(clavesOpcionesVista.begin(), clavesOpcionesVista.end(), clave) !=
           clavesOpcionesVista.end();
}

std::string valorVista(const VistaPrincipal& vista, std::string_view clave) {
    const OpcionesVista& o = vista.opciones;
    // An option that is off gives an empty text, unlike "proporcional", which gives "0".
    if (clave == claveVista::numeros_ejes) return o.numerosEjes ? "1" : "";
    if (clave == claveVista::leyenda) return o.leyenda ? "1" : "";
    if (clave == claveVista::cuadricula) {
        if (o.cuadricula == Cuadricula::lineas) return "1";
        if (o.cuadricula == Cuadricula::puntos) return std::string(claveVista::cuadriculaPuntos);
        return {};
    }
    if (clave == claveVista::definicion) return std::to_string(vista.definicion);
    if (clave == claveVista::proporcional) return vista.proporcional ? "1" : "0";
    if (clave == claveVista::angulos)
        return std::string(vista.angulos == UnidadAngulo::radianes ? claveVista::angulosRadianes
                                                                   : claveVista::angulosGrados);
    if (const std::string* t = campoTexto(vista, clave)) return *t;
    return {};
}

CampoVista fijarCampoVista(VistaPrincipal& vista, std::string_view clave, std::string_view valor) {
    // Texts are accepted without a check, so "xi=abc" is aplicado; nothing here decides whether
    // they are numbers.
    if (std::string* t = campoTexto(vista, clave)) {
        t->assign(valor);
        return CampoVista::aplicado;
    }
    if (clave == claveVista::angulos) {
        // Letter case counts here: " rad " is accepted, "RAD" is invalido.
        const std::string_view v = sinEspaciosExteriores(valor);
        if (v == claveVista::angulosRadianes)
            vista.angulos = UnidadAngulo::radianes;
        else if (v == claveVista::angulosGrados)
            vista.angulos = UnidadAngulo::grados;
        else
            return CampoVista::invalido;
        return CampoVista::aplicado;
    }
    const bool esDefinicion = clave == claveVista::definicion;
    // Unknown keys leave before the value is read as a number, so a key that means nothing here is
    // desconocido whatever its value, not invalido.
    if (!esDefinicion && clave != claveVista::proporcional && !esClaveOpcion(clave))
        return CampoVista::desconocido;
    // Must come before leerEntero, which would reject the word "puntos".
    if (clave == claveVista::cuadricula &&
        igualSinMayusculas(sinEspaciosExteriores(valor), claveVista::cuadriculaPuntos)) {
        vista.opciones.cuadricula = Cuadricula::puntos;
        return CampoVista::aplicado;
    }
    std::int32_t n = 0;
    // No field has been written yet, so a bad value leaves the record whole. From here on a number
    // is never refused: "definicion=250" becomes 100, "definicion=-3" becomes 1, and any non-zero
    // "cuadricula" means lines.
    if (!leerEntero(valor, n)) return CampoVista::invalido;
    if (clave == claveVista::numeros_ejes)
        vista.opciones.numerosEjes = n != 0;
    else if (clave == claveVista::leyenda)
        vista.opciones.leyenda = n != 0;
    else if (clave == claveVista::cuadricula)
        vista.opciones.cuadricula = n != 0 ? Cuadricula::lineas : Cuadricula::ninguna;
    else if (esDefinicion)
        vista.definicion = std::clamp<int>(n, definicionMinima, definicionMaxima);
    else
        vista.proporcional = n != 0;
    return CampoVista::aplicado;
}

bool leerEntero(std::string_view texto, std::int32_t& valor) {
    texto = sinEspaciosExteriores(texto);
    // from_chars takes a "-" but not a "+".
    if (texto.size() > 1 && texto.front() == '+' && texto[1] != '-') texto.remove_prefix(1);
    if (texto.empty()) return false;
    std::int32_t n = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // Both tests are needed: "12abc" parses as 12 but stops at the "a", and "3000000000" is
    // consumed whole but overflows 32 bits.
    if (error != std::errc() || fin != texto.data() + texto.size()) return false;
    // Written only on success, so the caller's value survives a failure.
    valor = n;
    return true;
}

}  // namespace orv
